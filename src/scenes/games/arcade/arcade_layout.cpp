/*
 * Builds the node trees that the arcade games share and ties them to an ArcadeGame: the camera and
 * canvas, the character views, and the panels from title to reward. Some builders store handles in
 * the game, such as resultNodes, EventEndSprite and EventHelp, and the panel builders also return
 * their node for the caller to keep. The panels come out hidden, and the game's states and buttons
 * show them. Button callbacks hold a reference to the game, so it must outlive the nodes. Some
 * starting places matter to the result show, which moves the title and the chest from where they
 * are put here.
 */
#include "scenes/games/arcade/arcade_layout.h"

#include "engine/anim/animator.h"
#include "engine/assets/shipped.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "frame/view/widgets/reward_layout.h"
#include "scenes/games/arcade/help_web_view.h"

namespace Rux2App::Arcade {
namespace {

using namespace theme;
using engine::Node;

/// A clip that pops each listed child in, one after the other, and holds it.
struct Pop {
    // Looked up from the node that carries the animator, so it must match the child's name.
    const char* path;
    // Seconds into the clip. `to` may lie past the clip's length, and then the child is still
    // showing when the clip ends.
    float from, to;
};

// Each child is off until `from`, then grows from a fifth of its size to 1.15 in a quarter of a
// second and settles at 1 after 0.4. The one state sits on layer 0, the layer that animationDone()
// reads, so `length` sets how long the game waits on the panel.
void playOnShow(Node& node, std::string name, float length, const std::vector<Pop>& pops) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    for (const Pop& pop : pops) {
        clip->active(pop.path, {{0, false}, {pop.from, true}, {pop.to, false}});
        clip->key(pop.path, engine::Channel::Scale,
                  {{pop.from, {0.2f, 0.2f, 1, 0}},
                   {pop.from + 0.25f, {1.15f, 1.15f, 1, 0}},
                   {pop.from + 0.4f, {1, 1, 1, 0}}});
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->layers.push_back({.name = "Base", .states = {{.name = name, .clip = clip}}});
    node.add<engine::Animator>(std::move(controller));
}

/// A word on a glossy pill, large.
Node& sign(Node& parent, std::string name, const std::string& text, Tone tone, Vec2 at, Vec2 size, float textSize) {
    Node& node = group(parent, std::move(name), at, size);
    // The corner radius follows the height: a sign 170 high gets 61.2. The word is lifted by 6,
    // half of the lip's 12.
    skinned(node, skin::raised({.fill = colorOf(tone), .radius = size.y * 0.36f, .lip = 12}));
    label(node, "Text", {.at = {0, 6}, .size = {size.x - 40, size.y - 20}, .text = text, .textSize = textSize});
    return node;
}

}  // namespace

void skinned(Node& node, engine::SpritePtr face) {
    auto& image = node.add<engine::Image>(std::move(face));
    // Sliced drawing stretches the middle of the face and keeps its corners, so one skin fits many
    // sizes. The face takes no taps itself.
    image.type = engine::Image::Type::Sliced;
    image.raycastTarget = false;
}

// The camera is made first because the canvas is tied to it. Its depth of 0 is the base from which
// the game counts the depths of its overlays.
Stage stage(engine::Scene& scene) {
    Node& camera = scene.create("Main Camera");
    camera.add<engine::Camera>().depth = 0;
    Node& canvas = theme::canvas(scene, "Canvas");
    canvas.get<engine::Canvas>()->camera = *camera.get<engine::Camera>();
    return {canvas, camera};
}

Node& picture(Node& parent, std::string name, engine::SpritePtr sprite, Vec2 at, Vec2 size, Vec2 anchor) {
    Node& node = group(parent, std::move(name), at, size, anchor);
    auto& image = node.add<engine::Image>(std::move(sprite));
    image.raycastTarget = false;
    // The sprite keeps its proportions within `size` instead of being stretched to fill it.
    image.preserveAspect = true;
    return node;
}

// The views stay active but are parked far outside the picture, since the games show copies of
// their images in the panels. Both handle arrays of the game are filled here, two views for the
// player and four for the visitors.
void charaViews(Node& root, ArcadeGame& game, float size) {
    Node& holder = group(root, "Views", {5000, 5000});
    const View::ViewLook look{.image = true, .size = size, .shadow = false};
    for (std::size_t i = 0; i < game.cbCharaNuvegoMain.size(); ++i)
        game.cbCharaNuvegoMain[i] = View::makeCharaView(holder, "CharaNuvego" + std::to_string(i), look);
    for (std::size_t i = 0; i < game.cbCharaNuvegoNpc.size(); ++i)
        game.cbCharaNuvegoNpc[i] = View::makeCharaView(holder, "CharaNuvegoNpc" + std::to_string(i), look);
}

Node& charaPicture(Node& parent, std::string name, Vec2 at, float size) {
    Node& node = group(parent, std::move(name), at, {size, size});
    // The shadow scales with the picture: at a size of 200 it lies 92 below the centre and
    // measures 140 by 32.
    Node& shadow = group(node, "Shadow", {0, -size * 0.46f}, {size * 0.7f, size * 0.16f});
    shadow.add<engine::Image>(skin::shadow()).raycastTarget = false;
    View::makeCharaImage(node, size);
    // A pet that has not hatched yet comes along as its egg.
    label(node, "Egg",
          {.at = {0, -size * 0.1f}, .size = {size, size}, .text = "🥚", .textSize = size * 0.7f, .bold = false})
        .node()
        .setActive(false);
    return node;
}

// The offsets point inwards from the top corners, so the badges keep their margins whatever the
// width of the panel.
void scoreBoard(Node& panel) {
    badge(panel, "points",
          {.at = {-40, -30}, .size = {380, 104}, .text = "0", .icon = "⭐", .anchor = anchor::topRight});
    badge(panel, "timer", {.at = {40, -30}, .size = {300, 104}, .text = "0", .icon = "⏰", .anchor = anchor::topLeft});
}

// Positions come from `look`, so each game can arrange its own title; the hint hangs 200 below the
// title picture's centre. The help button calls the game's own ButtonHelpClick(), while the round
// rules button opens the help panel inside the scene.
Node& titlePanel(Node& root, const TitleLook& look, engine::SpritePtr title, engine::Vec2 titleSize, ArcadeGame& game) {
    Node& panel = group(root, "title");
    fill(panel);
    picture(panel, "title", std::move(title), {0, look.top}, titleSize).add<Pulse>().amount = 0.02f;
    label(panel, "Hint", {.at = {0, look.top - 200}, .size = {1200, 60}, .text = look.hint, .textSize = 40});
    button(
        panel, look.start,
        {.at = {0, look.buttons}, .size = {480, 140}, .text = "Play!", .icon = "▶️", .tone = Tone::Pink, .textSize = 56},
        [&game] { game.ButtonStartClick(); })
        .node()
        .add<Pulse>()
        .amount = 0.03f;
    // The two lower buttons are 420 wide and stand 250 to either side of the middle, which leaves
    // a gap of 80 between them.
    button(panel, look.help,
           {.at = {-250, look.foot}, .size = {420, 104}, .text = "How to play", .icon = "💡", .tone = Tone::Mint},
           [&game] { game.ButtonHelpClick(); });
    button(
        panel, look.close,
        {.at = {250, look.foot}, .size = {420, 104}, .text = look.closeText, .icon = look.closeIcon, .tone = Tone::Sky},
        [&game] { game.ButtonCloseClick(); });
    rulesButton(panel, {-90, -90}, anchor::topRight, game);
    panel.setActive(false);
    return panel;
}

// The page area is 1152 wide in a dialog of 1240, a margin of 44 on either side. Its lower edge is
// at -278 and the back button's top at -320, so the page does not cover the button.
Node& helpPanel(Node& root, const std::string& url, ArcadeGame& game) {
    Node& panel = dialog(root, "help", {.size = {1240, 900}, .at = {0, -30}, .title = "How to play"});
    // The page itself lies over this frame; the frame only shows while it loads or where it cannot.
    Node& page = group(panel, "Page", {0, 53}, {1152, 662});
    skinned(page, skin::plate(palette::cream, 24, 4));
    label(page, "Wait", {.size = {900, 60}, .text = "Loading…", .textSize = 36});
    page.add<HelpWebView>().Url = url;
    button(panel, "Button_help_modoru",
           {.at = {0, -372}, .size = {360, 104}, .text = "Back", .icon = "↩️", .tone = Tone::Sky},
           [&game] { game.ButtonHelpModoruClick(); });
    // dialog() hands back the inner panel. Its parent is what gets hidden and stored in EventHelp,
    // so that opening and closing take the whole dialog along and not just the card.
    Node& holder = *panel.parent();
    holder.setActive(false);
    game.EventHelp = holder;
    return holder;
}

void rulesButton(Node& panel, Vec2 at, Vec2 anchor, ArcadeGame& game) {
    roundButton(panel, "Button_rules", {.at = at, .icon = "📖", .size = 110, .tone = Tone::Sun, .anchor = anchor},
                [&game] { game.showHelpPanel(); });
}

// `seconds` is the length of the clip and so of the start animation. With 3, "Ready?" shows from
// 0.1 to 1.86 and "Go!" takes over at that moment. Its end at 4 lies past the clip, so the word
// stays until the game hides the panel.
Node& startPanel(Node& root, std::string name, float seconds) {
    Node& panel = group(root, std::move(name));
    fill(panel);
    sign(panel, "Ready", "Ready?", Tone::Sun, {0, 120}, {620, 170}, 92);
    sign(panel, "Go", "Go!", Tone::Pink, {0, 120}, {520, 190}, 120);
    playOnShow(panel, "Start", seconds, {{"Ready", 0.1f, seconds * 0.62f}, {"Go", seconds * 0.62f, seconds + 1}});
    panel.setActive(false);
    return panel;
}

Node& endPanel(Node& root, std::string name, ArcadeGame& game) {
    Node& panel = group(root, std::move(name));
    fill(panel);
    dimmer(panel, "Veil", 0.2f);
    sign(panel, "finish", "Finish!", Tone::Sky, {0, 230}, {600, 160}, 88);
    Node& ranks = group(panel, "gameend", {0, -90}, {1000, 360});
    struct Rank {
        const char* words;
        const char* stars;
        Tone tone;
    };
    const Rank looks[5] = {{"Nice try!", "⭐", Tone::Mint},
                           {"Good!", "⭐⭐", Tone::Sky},
                           {"Great!", "⭐⭐⭐", Tone::Lilac},
                           {"Super!", "⭐⭐⭐⭐", Tone::Peach},
                           {"Amazing!", "👑⭐⭐⭐⭐⭐", Tone::Pink}};
    // The index is the rank that rankOf() answers, so the order of the looks must run from the
    // lowest rank to the highest. They share one place and start hidden; the game switches on the
    // one that was earned.
    for (int rank = 0; rank < 5; ++rank) {
        Node& look = group(ranks, "rank" + std::to_string(rank), {0, 0}, {1000, 360});
        sign(look, "Words", looks[rank].words, looks[rank].tone, {0, -70}, {700, 180}, 96);
        label(look, "Stars",
              {.at = {0, 110}, .size = {900, 120}, .text = looks[rank].stars, .textSize = 86, .bold = false});
        look.setActive(false);
        game.EventEndSprite[std::size_t(rank)] = look;
    }
    // "Finish!" comes first and the rank follows at 0.9. Both are held until 4, beyond the clip's
    // 2.6 seconds, so neither vanishes before the game moves on. The clip switches the group, not
    // the looks in it, and so leaves the game's choice of rank alone.
    playOnShow(panel, "End", 2.6f, {{"finish", 0.05f, 4}, {"gameend", 0.9f, 4}});
    panel.setActive(false);
    return panel;
}

// Fills resultNodes, which the result show works on. The parts need not be hidden one by one here,
// because the show does that before it starts to move anything.
Node& resultPanel(Node& root, std::string name, ArcadeGame& game) {
    Node& panel = group(root, std::move(name));
    fill(panel);
    ArcadeGame::ResultNodes& nodes = game.resultNodes;
    // The height of 700 is the one the game puts the title and the chest back to before each
    // round, so a change here has to be made there too.
    nodes.title = sign(panel, "result_text", "🎉 Results 🎉", Tone::Sun, {0, 700}, {620, 140}, 64);
    nodes.caption =
        label(panel, "point_text", {.at = {0, -30}, .size = {400, 50}, .text = "Your score", .textSize = 36}).node();
    Node& points = group(panel, "points", {0, -120}, {400, 124});
    nodes.points = points;
    skinned(points, skin::raised({.fill = palette::cream, .radius = 44, .lip = 10}));
    // The score roll writes into this label directly, so it must be the text inside the badge.
    nodes.score =
        label(points, "Text", {.at = {0, 6}, .size = {360, 104}, .text = "0", .textSize = 84, .color = palette::pink});
    nodes.chest = picture(panel, "treasure", engine::shippedSprite("games/chest"), {0, 700}, {240, 240});
    // Its height of -330 is also where the falling chest stops; moving this picture moves the
    // landing.
    Node& open = picture(panel, "treasure_open", engine::shippedSprite("games/chest_open"), {-70, -330}, {280, 280});
    nodes.openChest = open;
    open.add<Pulse>().amount = 0.04f;
    nodes.back = button(panel, "Button_blue_modoru",
                        {.at = {-50, 50},
                         .size = {320, 104},
                         .text = "Back",
                         .icon = "↩️",
                         .tone = Tone::Sky,
                         .anchor = anchor::bottomRight},
                        [&game] { game.ButtonModoruClick(); })
                     .node();
    panel.setActive(false);
    return panel;
}

// Stores rewardView, which the result show fills with the prize once the panel is up. The two
// buttons lead different ways: one changes to the item box, the other lets the show go on.
Node& rewardPanel(Node& root, std::string name, ArcadeGame& game) {
    Node& holder = group(root, std::move(name));
    fill(holder);
    // Snug around the prize, its words and its buttons, so that the prize is not lost in an empty card.
    dialog(holder, "Panel", {.size = {1100, 720}, .at = {0, -60}, .title = "🎁 You got a prize!", .tone = Tone::Sun});
    game.rewardView = View::rewardWidget(holder, "RewardView", {.at = {0, 40}});
    const struct {
        const char* name;
        const char* text;
    } notes[] = {{"getitem_text", "A present for your Nuvlet!\nSend it to your toy from the item box."},
                 {"getpoints_text", "Nuv points for your Nuvlet!"},
                 {"getcolabo_text", "Event points! Spend them in the event shop."}};
    // The three notes lie on the same spot, so showRewardNotes() has to leave just the fitting one
    // visible.
    for (const auto& note : notes)
        label(holder, note.name, {.at = {0, -190}, .size = {980, 110}, .text = note.text, .textSize = 36})
            .setWrap(true);
    button(holder, "Button_red_takuhai",
           {.at = {-250, -330}, .size = {380, 104}, .text = "Item box", .icon = "🎁", .tone = Tone::Pink},
           [&game] { game.ButtonTakuhaiClick(); });
    button(holder, "Button_blue_tojiru",
           {.at = {250, -330}, .size = {340, 104}, .text = "Yay!", .icon = "👍", .tone = Tone::Sky},
           [&game] { game.ButtonTojiruClick(); });
    // The holder is hidden rather than the dialog, since the prize, the notes and the buttons are
    // its children as well.
    holder.setActive(false);
    return holder;
}

}  // namespace Rux2App::Arcade
