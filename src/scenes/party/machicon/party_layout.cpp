/*
 * Builds the node trees a party's show plays on: floor, curtain, consultation window, confession
 * panels and dialogs. Each builder hangs its nodes under the parent it is given, switches off the
 * parts that come later, and leaves handles to them in the show's fields. No builder reads what
 * another has stored, so they share only the show itself and the small helpers at the top. Button
 * callbacks hold the show by reference, so it must outlive the nodes. Some node names also serve
 * as paths for the clips in party_motion.cpp and must match them.
 */
#include "scenes/party/machicon/party_layout.h"

#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"
#include "scenes/party/machicon/fade_with.h"
#include "scenes/party/machicon/party_art.h"
#include "scenes/party/machicon/party_motion.h"

namespace Rux2App::MachiCon::layout {

using namespace theme;
using engine::Node;

namespace {

/// Where the floor's units sit on the screen: its back (the cake spots, y 105) meets the stage's wall, its front
/// (the start spots, y -200) the bottom of the screen, and y -420 lies out of sight below.
constexpr Vec2 floorAt{0, -255};
// Floor units become stage units as y * 1.2 - 255: the cake spots at 105 land at -129, the start
// spots at -200 land at -495, and the waiting spot at -420 lands at -759.
constexpr float floorScale = 1.2f;
/// The side of a character's part picture on the floor: three times the pixel art's 44.
constexpr float charaSize = 132;
/// Two rows of two, a table's height apart, so that none hides another.
constexpr std::array<Vec2, 4> tablePlaces{{{-150, 75}, {150, 75}, {-150, -60}, {150, -60}}};

}  // namespace

// The result of `get` is used at once, so `theme::canvas` has to return a node that already
// carries a Canvas.
Node& root(engine::Scene& scene, const char* name, int sortOrder, engine::Camera& camera) {
    Node& node = theme::canvas(scene, name, sortOrder);
    node.get<engine::Canvas>()->camera = camera;
    return node;
}

// Returns the image and not its node, so that a caller can go on to change its type or fill;
// `node()` leads back to the node when a handle to that is wanted.
engine::Image& picture(Node& parent, std::string name, engine::SpritePtr sprite, Vec2 at, Vec2 size) {
    Node& node = group(parent, std::move(name), at, size);
    auto& image = node.add<engine::Image>(std::move(sprite));
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

/// A canvas of its own inside the floor, so that the show can stack it among the others.
void ownCanvas(Node& node, int sortOrder) {
    // The override makes this canvas follow its own `sortOrder` instead of its parent's place in
    // the stack. On the floor the tables start at 0, the characters at 1 and the effects at 20.
    auto& canvas = node.add<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortOrder = sortOrder;
}

/// A plate with rounded corners; a `radius` of half the height or more makes a disc of a square.
Node& plateWith(Node& parent, std::string name, Vec2 at, Vec2 size, engine::Color fill, float radius) {
    Node& node = group(parent, std::move(name), at, size);
    // The radius is capped at half the height: 1000 on a 360 square gives 180, a full circle,
    // while the default 40 on a plate 60 high gives 30. The width is not looked at, so a plate
    // should be at least as wide as it is high.
    auto& image = node.add<engine::Image>(skin::plate(fill, std::min(size.y * 0.5f, radius), 5));
    // Slicing keeps the rounded corners at their drawn size while the middle stretches to the
    // node's size.
    image.type = engine::Image::Type::Sliced;
    image.raycastTarget = false;
    return node;
}

namespace {

/// The bubbles over one character: three small pictures, a stamp and a line of words.
PartyFloor::Bubbles bubbles(Node& nuvlet) {
    // The character's picture reaches from 0 to 132 above its node, so this group's origin sits 25
    // above the head.
    Node& fukidashi = group(nuvlet, "fukidashi", {0, charaSize + 25});
    PartyFloor::Bubbles made;
    // Each row pairs a node name and glyph with the address of the handle to fill. The addresses
    // point into `made`, so the rows are good only while this function runs.
    const std::tuple<const char*, const char*, engine::Handle<Node>*> small[] = {
        {"cake", "🍰", &made.cake}, {"heart", "💗", &made.heart}, {"message", "🎵", &made.message}};
    for (const auto& [name, glyph, into] : small) {
        Node& node = plateWith(fukidashi, name, {0, 0}, {86, 86});
        icon(node, "Icon", {.glyph = glyph, .size = 50});
        node.setActive(false);
        *into = node;
    }
    Node& stamp = plateWith(fukidashi, "stamp", {0, 10}, {120, 120});
    // The first stamp fills the picture from the start, so the stamp list must not be empty.
    made.stampImage = &picture(stamp, "Image", art::stamps()[0], {0, 0}, {100, 100});
    stamp.setActive(false);
    made.stamp = stamp;
    Node& comment = plateWith(fukidashi, "comment", {0, 20}, {330, 112});
    // The text box leaves 15 units free at each side of the plate and 6 above and below; a longer
    // line wraps inside it.
    engine::Text& text = label(comment, "text", {.size = {300, 100}, .text = "", .textSize = 28});
    text.setWrap(true);
    comment.setActive(false);
    made.comment = comment;
    made.commentText = &text;
    return made;
}

}  // namespace

void floor(Node& stage, PartyShow& show) {
    Node& floorNode = group(stage, "Floor", floorAt);
    // One scale on the parent lets everything below it, tables, characters and effects alike, be
    // placed in plain floor units.
    floorNode.setLocalScale({floorScale, floorScale, 1});

    Node& appeal = group(floorNode, "EventAppeal");
    for (int k = 0; k < 4; ++k) {
        // Node names count from 1 while the arrays count from 0, so "table1" is entry 0 in the
        // show.
        Node& table = group(appeal, "table" + std::to_string(k + 1), tablePlaces[std::size_t(k)], {160, 130});
        ownCanvas(table, 0);
        picture(table, "Picture", art::table(), {0, -25}, {160, 130});
        // The table's picture spans y -90 to 40 and the heart 77 to 143, so the two never overlap.
        Node& heart = group(table, "heart", {0, 110}, {70, 66});
        heart.add<engine::Image>(art::heart()).raycastTarget = false;
        heart.setActive(false);
        show.floor.EventAppealTable[std::size_t(k)] = table;
        show.floor.EventAppealTableHeart[std::size_t(k)] = heart;
    }
    // Switches off all four tables at once. The hearts have switches of their own, so turning
    // `EventAppeal` on brings the tables back without them.
    appeal.setActive(false);
    show.floor.EventAppeal = appeal;

    for (int i = 0; i < PartyShow::memberCount; ++i) {
        // All eight start on the same spot below the screen and stay active, so they need only be
        // moved to come into sight.
        Node& nuvlet = group(floorNode, "CharaNuvlet" + std::to_string(i), {0, -420});
        ownCanvas(nuvlet, 1);
        CharaBehaviour& view = makeCharaView(nuvlet, "CharaNuvego", {.image = true, .size = charaSize});
        // Lifted by half its height, so that the feet and not the middle stand on the character's
        // node. The node's y is then the spot on the floor where the character stands, which is
        // what ordering by height relies on.
        view.node().setLocalPosition({0, charaSize * 0.5f, 0});
        show.floor.CharaBubbles[std::size_t(i)] = bubbles(nuvlet);
        show.floor.CharaNuvlet[std::size_t(i)] = nuvlet;
        // The view's x scale carries the facing. The bubbles hang on its parent instead, so
        // turning a character round does not mirror their words.
        show.floor.CharaNuvego[std::size_t(i)] = view.node();
    }

    Node& effect = group(floorNode, "NuvegoEffect");
    // Starts above the tables' 0 and the characters' 1, so that the heart flies in front of the
    // couple and not behind it.
    ownCanvas(effect, 20);
    Node& heart = group(effect, "Heart", {0, 0}, {96, 90});
    heart.add<engine::Image>(art::heart()).raycastTarget = false;
    heart.setActive(false);
    show.floor.NuvegoEffect = effect;
    show.floor.NuvegoHeart = heart;
}

namespace {

void countdown(Node& curtain, PartyShow& show, const std::string& name) {
    Node& title = group(curtain, "EventTitle", {0, 20}, {600, 600});
    // Both rings of bulbs share one place and size, so the show can change from one to the other
    // without anything shifting.
    show.curtain.EventTitleLights = {&picture(title, "Light1", art::bulbs(false), {0, 0}, {440, 440}),
                                     &picture(title, "Light2", art::bulbs(true), {0, 0}, {440, 440})};
    // Larger than half of any plate here, so `plateWith` cuts it down to a full circle: 180 for
    // the face, 115 for the inner plate.
    constexpr float disc = 1000;
    Node& face = plateWith(title, "Face", {0, 0}, {360, 360}, palette::lilac, disc);
    engine::Image& clock = picture(face, "EventTitleClock", art::clockRing(), {0, 0}, {320, 320});
    // A radial fill draws only a share of the ring, and 0 starts it empty. The inner plate, 230
    // across, covers the middle of the 320 ring and leaves a band of at most 45 units to see.
    clock.type = engine::Image::Type::Filled;
    clock.fillMethod = engine::geometry::FillMethod::Radial360;
    clock.fillAmount = 0;
    plateWith(face, "Inner", {0, 0}, {230, 230}, palette::cream, disc);
    // Entry 10 is the first picture shown, so the list needs at least eleven entries. The same
    // list goes to the show as `EventTitleSprite`.
    engine::Image& digit = picture(face, "EventTitleText", art::countdownDigits()[10], {0, 0}, {150, 150});
    ribbon(title, "Title", {.at = {0, 250}, .text = name, .icon = "💕", .tone = Tone::Sun});
    ribbon(title, "Gathering", {.at = {0, -250}, .text = "Gathering the guests…", .tone = Tone::Cream});
    title.add<engine::Animator>(motion::title());
    title.setActive(false);
    show.curtain.EventTitle = title;
    show.curtain.EventTitleClock = clock.node();
    show.curtain.EventTitleText = digit.node();
    show.curtain.EventTitleSprite = art::countdownDigits();
}

void banner(Node& curtain, PartyShow& show) {
    Node& phase = group(curtain, "EventPhase", {0, 20}, {700, 600});
    ribbon(phase, "Title", {.at = {0, 200}, .text = "Round", .icon = "🎀", .tone = Tone::Pink});
    // Ring and count are siblings on the same spot, not nested, because the "Phase" clip turns the
    // ring while it scales the count. That clip finds both by name as children of `phase`, so
    // renaming or moving either one here needs the same change in `motion::phase`.
    Node& ring = plateWith(phase, "EventPhaseRing", {0, -20}, {240, 240}, palette::sun, 1000);
    engine::Image& count = picture(phase, "EventPhaseCount", art::roundDigits()[0], {0, -20}, {130, 130});
    engine::Image& star = picture(phase, "EventPhasePTStar", art::star(), {0, 130}, {70, 70});
    ribbon(phase, "Caption", {.at = {0, -230}, .text = "Who do you like?", .tone = Tone::Cream});
    phase.add<engine::Animator>(motion::phase());
    phase.setActive(false);
    show.curtain.EventPhase = phase;
    show.curtain.EventPhaseRing = ring;
    show.curtain.EventPhaseCount = count.node();
    show.curtain.EventPhasePTStar = star.node();
    show.curtain.EventPhaseSprite = art::roundDigits();
}

}  // namespace

void curtain(Node& canvas, PartyShow& show, engine::SpritePtr host, const std::string& name) {
    Node& curtainNode = group(canvas, "EventCurtain", {0, 0}, {2800, 1100});
    // The curtain takes the taps, unlike the pictures on it, so that what lies beneath cannot be
    // pressed while it covers the stage.
    curtainNode.add<engine::Image>(art::curtain()).raycastTarget = true;
    Node& stand = group(curtainNode, "Host", {470, -330});
    stand.setLocalScale({5, 5, 1});
    Node& figure = group(stand, "EventJikkyouPindi1", {0, 0}, {1.2f, 1.2f});
    figure.add<engine::Image>(std::move(host)).raycastTarget = false;
    show.curtain.EventCurtainHost = stand;
    show.curtain.EventCurtainHostFigure = figure;
    // The countdown, the round banner, the confession title and the end card each leave their
    // builder switched off; the curtain and its host stay on. A party therefore opens on the plain
    // curtain.
    countdown(curtainNode, show, name);
    banner(curtainNode, show);

    Node& kokuhaku = group(curtainNode, "EventKokuhaku", {0, 20}, {900, 400});
    picture(kokuhaku, "Heart", art::heart(), {0, 30}, {260, 244});
    ribbon(kokuhaku, "Title", {.at = {0, -150}, .text = "Confession time!", .icon = "💘", .tone = Tone::Pink});
    kokuhaku.setActive(false);
    show.curtain.EventKokuhaku = kokuhaku;

    Node& end = group(curtainNode, "EventEnd", {0, 20}, {900, 420});
    Node& text = group(end, "text", {0, 0}, {860, 300});
    auto& card = text.add<engine::Image>(skin::raised({.fill = palette::cream, .radius = 44, .lip = 12}));
    card.type = engine::Image::Type::Sliced;
    card.raycastTarget = false;
    engine::Text& thanks =
        label(text, "Thanks", {.at = {0, 40}, .size = {800, 90}, .text = "Thanks for coming!", .textSize = 56});
    // The show receives only the card, as `EventEndText`. Both lines of words are tied to it here,
    // since the show gets no handle to them.
    thanks.node().add<FadeWith>(card);
    engine::Text& see = label(
        text, "SeeYou", {.at = {0, -50}, .size = {800, 70}, .text = "See you at the next party ♪", .textSize = 36});
    see.node().add<FadeWith>(card);
    end.setActive(false);
    show.curtain.EventEnd = end;
    show.curtain.EventEndText = &card;
    show.curtain.EventCurtain = curtainNode;
}

Node& consultation(Node& canvas, PartyShow& show, engine::Handle<engine::Text>& question) {
    Node& prg = group(canvas, "PrgCanvas");
    fill(prg);
    Node& soudan = group(prg, "soudan");
    fill(soudan);

    // The caption is a sibling of the window and not a part of it, so it can be shown while the
    // window is still off.
    Node& caption = group(soudan, "txt_soudan", {0, 40}, {820, 160});
    auto& ribbonFace = caption.add<engine::Image>(skin::raised({.fill = palette::pink, .radius = 70, .lip = 12}));
    ribbonFace.type = engine::Image::Type::Sliced;
    ribbonFace.raycastTarget = false;
    label(caption, "Text",
          {.at = {40, 4}, .size = {640, 100}, .text = "Discussion time!", .textSize = 60, .color = palette::white})
        .node()
        .add<FadeWith>(ribbonFace);
    icon(caption, "Icon", {.at = {-330, 4}, .glyph = "💭", .size = 80}).node().add<FadeWith>(ribbonFace);
    caption.setActive(false);
    show.consultation.EventSoudanCaption = caption;

    Node& window = group(soudan, "nuvlet", {0, -40}, {1000, 660});
    // The clips move only the child named "Window". `Stage` is that panel's sibling, so the pair
    // on it does not ride along when the panel slides.
    window.add<engine::Animator>(motion::soudan());
    Node& panelNode = panel(window, "Window", {.size = {1000, 660}});
    ribbon(panelNode, "Title",
           {.at = {0, 30}, .text = "Let's talk it over", .icon = "💬", .tone = Tone::Lilac, .anchor = anchor::top});

    Node& kumo = plateWith(panelNode, "EventSoudanKumo", {-170, 190}, {560, 120}, palette::white);
    engine::Text& questionText = label(kumo, "EventSoudanText", {.size = {520, 104}, .text = "", .textSize = 30});
    questionText.setWrap(true);
    // The show gets the cloud to switch on and off, while the text inside goes to the caller's
    // handle.
    question = engine::Handle<engine::Text>(&questionText);
    Node& name = plateWith(panelNode, "EventSoudanNuvegoNameNew", {230, -170}, {380, 70}, palette::pink);
    show.consultation.EventSoudanNuvegoNameText =
        &label(name, "text", {.size = {360, 60}, .text = "", .textSize = 30, .color = palette::white});
    Node& avatarName = plateWith(panelNode, "EventSoudanAvaterNameNew", {230, -230}, {380, 60});
    show.consultation.EventSoudanAvaterNameText =
        &label(avatarName, "text", {.size = {360, 50}, .text = "", .textSize = 28});
    engine::Button& yes =
        button(panelNode, "EventSoudanYesNew",
               {.at = {-170, -270}, .size = {300, 100}, .text = "Yes", .icon = "💗", .tone = Tone::Confirm},
               [&show] { show.ButtneYesClick(); });
    engine::Button& no =
        button(panelNode, "EventSoudanNoNew",
               {.at = {170, -270}, .size = {300, 100}, .text = "No", .icon = "🙅", .tone = Tone::Cancel},
               [&show] { show.ButtonNoClick(); });

    Node& stageView = group(window, "Stage", {0, -10}, {900, 280});
    // Cuts the pair off at the edges of the 900 by 280 stage. The mask takes its shape from the
    // image added next, which stays unseen itself.
    stageView.add<engine::Mask>().showGraphic = false;
    stageView.add<engine::Image>().color = palette::white.withAlpha(0);
    Node& pair = group(stageView, "EventSoudanNuvego", {0, 0}, {900, 280});
    Node& chara = group(pair, "chara", {-230, 10}, {220, 220});
    makeCharaImage(chara, 220, "", charaSize);
    icon(pair, "Between", {.at = {0, 20}, .glyph = "💞", .size = 70});
    Node& target = group(pair, "target", {230, 10}, {220, 220});
    makeCharaImage(target, 220, "", charaSize);
    show.consultation.EventSoudanChara = chara;
    show.consultation.EventSoudanTarget = target;

    // These have their own switches besides the window's. Turning the window on shows only the
    // panel with its title, the first character and the icon between; the show adds the rest step
    // by step.
    for (Node* part : {&kumo, &name, &avatarName, &yes.node(), &no.node(), &target}) part->setActive(false);
    window.setActive(false);
    show.consultation.PrgCanvas = prg;
    show.consultation.EventSoudan = window;
    show.consultation.EventSoudanNuvego = pair;
    show.consultation.EventSoudanNuvegoNameNew = name;
    show.consultation.EventSoudanAvaterNameNew = avatarName;
    show.consultation.EventSoudanYesNew = yes.node();
    show.consultation.EventSoudanNoNew = no.node();
    show.consultation.EventSoudanKumo = kumo;
    return window;
}

void confessionPanels(Node& canvas, PartyShow& show) {
    // Over the men's line and drawn above every character on the floor, its cry on a ribbon beneath it.
    Node& waitStop = group(canvas, "EventWaitStop", {250, 170}, {320, 320});
    ownCanvas(waitStop, 40);
    // The clip in `motion::waitStop` looks for this exact name. The rival and the ribbon are
    // children of the burst, so they stretch and shake with it.
    Node& burst = group(waitStop, "Panel (1)", {0, 0}, {320, 320});
    burst.add<engine::Image>(art::burst()).raycastTarget = false;
    Node& rival = group(burst, "Image", {0, 10}, {44, 44});
    makeCharaImage(rival, 44, "", charaSize);
    show.confession.EventWaitStopPanel = burst;
    show.confession.EventWaitStopImage = rival;
    ribbon(burst, "Text", {.at = {0, -135}, .text = "Wait!", .icon = "❗", .tone = Tone::Peach});
    waitStop.add<engine::Animator>(motion::waitStop());
    waitStop.setActive(false);
    show.confession.EventWaitStop = waitStop;

    Node& result = group(canvas, "EventResult", {0, 150});
    for (const auto& [name, broken] : {std::pair{"yes", false}, {"no", true}}) {
        Node& side = group(result, name);
        Node& heart = group(side, "heart", {0, 0}, {100, 94});
        heart.add<engine::Image>(art::heart(broken)).raycastTarget = false;
        // At scale zero, switching a side on shows nothing until its heart is scaled up.
        heart.setLocalScale({0, 0, 0});
        side.setActive(false);
        // Entry 0 is the yes side and entry 1 the no side, here and in the last result below.
        show.confession.EventResultSide[broken ? 1 : 0] = side;
        show.confession.EventResultHeart[broken ? 1 : 0] = heart;
    }
    show.confession.EventResult = result;

    Node& last = group(canvas, "EventLastResult");
    for (const auto& [name, text, tone] :
         {std::tuple{"yes", "New couples were born!", Tone::Pink}, {"no", "No couples this time…", Tone::Sky}}) {
        Node& side = group(last, name);
        // Starts far below the middle of the canvas: at y -1100 with a height of 220, its top edge
        // is at -990.
        Node& panelNode = group(side, "panel", {0, -1100}, {1100, 220});
        auto& face = panelNode.add<engine::Image>(skin::raised({.fill = colorOf(tone), .radius = 60, .lip = 12}));
        face.type = engine::Image::Type::Sliced;
        face.raycastTarget = false;
        label(panelNode, "Text",
              {.at = {40, 4}, .size = {900, 120}, .text = text, .textSize = 64, .color = palette::white});
        // Made a string so that the characters are compared; `==` on two plain pointers would
        // compare addresses.
        const bool yes = std::string(name) == "yes";
        icon(panelNode, "Icon", {.at = {-440, 4}, .glyph = yes ? "🎉" : "🌧", .size = 90});
        side.setActive(false);
        show.confession.EventLastResultSide[yes ? 0 : 1] = side;
        show.confession.EventLastResultPanel[yes ? 0 : 1] = panelNode;
    }
    show.confession.EventLastResult = last;

    Node& marriage = group(canvas, "EventEndMarriage", {0, -300});
    // The parent marks a place at y -300 and the panel starts 500 below it, at -800 with its top
    // edge at -700. Bringing the panel's own y to 0 lifts the banner to that place.
    Node& panelNode = group(marriage, "panel", {0, -500}, {940, 200});
    auto& face = panelNode.add<engine::Image>(skin::raised({.fill = palette::pink, .radius = 60, .lip = 12}));
    face.type = engine::Image::Type::Sliced;
    face.raycastTarget = false;
    label(panelNode, "Text",
          {.at = {40, 4}, .size = {760, 110}, .text = "Off to the wedding!", .textSize = 60, .color = palette::white});
    icon(panelNode, "Icon", {.at = {-380, 4}, .glyph = "💍", .size = 90});
    marriage.setActive(false);
    show.EventEndMarriage = marriage;
    show.EventEndMarriagePanel = panelNode;
}

void dialogs(Node& canvas, PartyShow& show) {
    Node& kakunin = group(canvas, "EventKakunin");
    fill(kakunin);
    dimmer(kakunin, "Dimmer");
    Node& window = panel(kakunin, "window_kakunin", {.size = {900, 520}});
    ribbon(window, "Title",
           {.at = {0, 30}, .text = "A new couple!", .icon = "💞", .tone = Tone::Pink, .anchor = anchor::top});
    // The two of them, side by side, over the question.
    Node& couple = group(window, "Couple", {0, 95}, {600, 170});
    // The show is handed only `Couple`, so the two pictures are told apart by their node names
    // beneath it.
    for (const auto& [name, x] : {std::pair{"chara", -150.f}, {"partner", 150.f}})
        makeCharaImage(group(couple, name, {x, 0}, {170, 170}), 170, "", charaSize);
    icon(couple, "Between", {.at = {0, 10}, .glyph = "💞", .size = 70});
    label(window, "Text", {.at = {0, -40}, .size = {800, 80}, .text = "Will you two get married?", .textSize = 44});
    // The refusal stands on the left here and on the right in the consultation window, so go by
    // the callback and not by the side when changing either.
    button(window, "Button_iie",
           {.at = {-200, -160}, .size = {320, 104}, .text = "Not yet", .icon = "🙅", .tone = Tone::Cancel},
           [&show] { show.ButtonKakuninNoClick(); });
    button(window, "Button_hai",
           {.at = {200, -160}, .size = {320, 104}, .text = "Yes!", .icon = "💍", .tone = Tone::Confirm},
           [&show] { show.ButtonKakuninYesClick(); });
    kakunin.setActive(false);
    show.EventKakunin = kakunin;
    show.EventKakuninCouple = couple;

    Node& futago = group(canvas, "EventFutago");
    fill(futago);
    dimmer(futago, "Dimmer");
    Node& chooser = panel(futago, "Window", {.size = {1000, 660}});
    ribbon(chooser, "Title",
           {.at = {0, 30}, .text = "Who goes to the party?", .icon = "👯", .tone = Tone::Mint, .anchor = anchor::top});
    for (int i = 0; i < 2; ++i) {
        // The callback copies `i`, which is gone by the time of a tap, and refers to the show,
        // which must still be there.
        engine::Button& pick =
            button(chooser, "EventFutagoButton" + std::to_string(i),
                   {.at = {i == 0 ? -220.f : 220.f, -30}, .size = {380, 460}, .text = "", .tone = Tone::Cream},
                   [&show, i] { i == 0 ? show.ButtonFutagoChara1() : show.ButtonFutagoChara2(); });
        Node& image = group(pick.node(), "CharaFutagoImage", {0, 50}, {264, 264});
        makeCharaImage(image, 264);
        engine::Text& name = label(pick.node(), "CharaFutagoName",
                                   {.at = {0, -160}, .size = {340, 60}, .text = "My Nuvlet", .textSize = 36});
        CharaBehaviour& view = makeCharaView(futago, "CharaFutago" + std::to_string(i), {.image = true, .size = 264});
        // Parked far out of sight: what the player sees on the button is `CharaFutagoImage`, not
        // this view.
        view.node().setLocalPosition({0, -4000, 0});
        show.EventFutagoButton[std::size_t(i)] = pick.node();
        show.CharaFutagoImage[std::size_t(i)] = image;
        show.CharaFutagoName[std::size_t(i)] = name.node();
        show.CharaFutago[std::size_t(i)] = view.node();
    }
    futago.setActive(false);
    show.EventFutago = futago;
}

}  // namespace Rux2App::MachiCon::layout
