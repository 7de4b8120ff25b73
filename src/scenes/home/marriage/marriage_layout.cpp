/*
 * Builds the wedding's node tree and wires its nodes into the `Marriage` component.
 * `buildMarriage` creates the component first, then three canvases: the show with its own camera,
 * the egg screen above it, and the panels on top. The helpers return nodes or store them straight
 * into the component's handles, and the buttons call back into it. The scaled bar, its visible
 * fill and `EggBar` share the same measurements, so these have to change together.
 */
#include "scenes/home/marriage/marriage_layout.h"

#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "scenes/home/marriage/egg_bar.h"
#include "scenes/home/marriage/marriage.h"
#include "scenes/home/marriage/sets.h"
#include "scenes/home/marriage/show.h"

namespace Rux2App::Marriage {

using namespace engine;
using namespace theme;

namespace {

// Hands back the node rather than the camera, as `Marriage` switches whole nodes on and off.
Node& camera(Scene& scene, std::string name, float depth, Color clear) {
    Node& node = scene.create(std::move(name));
    auto& camera = node.add<Camera>();
    camera.depth = depth;
    camera.clearColor = clear;
    return node;
}

/// A white sheet over the whole screen, clear until a fade needs it.
Node& whiteCover(Node& parent, std::string name) {
    Node& cover = group(parent, std::move(name));
    // The negative inset lets the sheet reach 2000 units past its parent on each side, so no edge
    // shows on an unusual screen shape.
    cover.get<RectTransform>()->setStretched(Edges::all(-2000));
    cover.add<Image>().color = Color::white().withAlpha(0);
    cover.setActive(false);
    return cover;
}

/// The character views the sets copy from: live, but drawn nowhere themselves.
void actors(Node& canvas, Marriage& marriage) {
    Node& actors = group(canvas, "Actors", {5000, 0});
    // Hidden by alpha and by the offset, not by switching the nodes off, so the views stay active
    // as a source for `copyFigures`. With raycasts off they catch no touches.
    auto& hidden = actors.add<CanvasGroup>();
    hidden.alpha = 0;
    hidden.blocksRaycasts = false;
    const Lib::View::ViewLook look{.image = true, .size = kFigure, .shadow = false};
    marriage.manChara1 = Lib::View::makeCharaView(actors, "manChara1", look);
    marriage.womanChara1 = Lib::View::makeCharaView(actors, "womanChara1", look);
    marriage.manChara2 = Lib::View::makeCharaView(actors, "manChara2", look);
    marriage.womanChara2 = Lib::View::makeCharaView(actors, "womanChara2", look);
    marriage.petChara1 = Lib::View::makePetView(actors, "petChara1", look);
    marriage.petChara2 = Lib::View::makePetView(actors, "petChara2", look);
}

/// The egg of the new couple, waiting to hatch in the toy, and the bar that fills while the toy listens. Laid out at
/// half size: the screen shows it twice as large.
void eggScreen(Node& canvas, Marriage& marriage) {
    Node& wait = group(canvas, "EventWait");
    marriage.EventWait = wait;
    // `Marriage::setup` applies the scale of 2, so this backdrop of 1196 by 512 covers 2392 by
    // 1024.
    picture(wait, "Backdrop", "nest", {0, 0}, {1196, 512});
    label(wait, "Caption",
          {.at = {0, 200}, .size = {640, 60}, .text = "Your egg is on its way to the toy!", .textSize = 28});

    Node& egg1 = group(wait, "EventEgg1", {0, 10}, {180, 220});
    marriage.EventEgg1 = egg1;
    Node& eggImage = picture(egg1, "Image", "egg", {0, 0}, {180, 220});
    eggImage.get<Image>()->raycastTarget = true;
    eggImage.add<Button>().onClick.add(marriage, [&marriage] { marriage.ButtonEggClick(); });

    Node& egg2 = group(wait, "EventEgg2", {0, 10}, {180, 220});
    marriage.EventEgg2 = egg2;
    Node& wobble = picture(egg2, "Image", "egg", {0, -100}, {180, 220});
    // The pivot at the foot makes the egg rock on its base rather than turn about its middle.
    wobble.get<RectTransform>()->pivot = {0.5f, 0};
    AnimationClip clip;
    clip.length = 1;
    // The swings die down over the clip, 14, -14, 9, -5, and end upright, so the swap back to
    // `EventEgg1` shows no jump in angle.
    clip.key("Image", Channel::Rotation,
             {{0, {0, 0, 0, 0}},
              {0.2f, {14, 0, 0, 0}},
              {0.4f, {-14, 0, 0, 0}},
              {0.6f, {9, 0, 0, 0}},
              {0.8f, {-5, 0, 0, 0}},
              {1, {0, 0, 0, 0}}});
    play(egg2, std::move(clip));
    egg2.setActive(false);

    // A rounded groove that a glossy pink fill runs along while the toy listens, a heart hopping at its tip.
    Node& track = group(wait, "EggBarFrame", {0, -192}, {540, 56});
    track.add<Image>(skin::raised({.fill = palette::cream, .radius = 28, .outline = 5, .lip = 6, .shine = false}))
        .type = Image::Type::Sliced;
    // Carries no picture: `WaitEggBar` sets its horizontal scale and `EggBar` reads it to size the
    // fill.
    Node& scaled = group(track, "EventEggBar", {-254, 3}, {508, 38});
    scaled.get<RectTransform>()->pivot = {0, 0.5f};
    scaled.setLocalScale({0, 1, 1});
    marriage.EventEggBar = scaled;
    // As wide as it is high, 38, the least width `EggBar` lets it have.
    Node& fill = group(track, "Fill", {-254, 3}, {38, 38});
    fill.get<RectTransform>()->pivot = {0, 0.5f};
    fill.add<Image>(skin::raised({.fill = palette::pink, .radius = 19, .outline = 4, .lip = 5, .shine = true})).type =
        Image::Type::Sliced;
    Node& tip = group(track, "Tip", {-254, 36}, {70, 70});
    // The hop belongs to the heart inside the holder, because `EggBar` writes the holder's own
    // position as the bar moves.
    icon(tip, "Heart", {.glyph = "💗", .size = 50}).node().add<Bob>().height = 8;
    auto& look = track.add<EggBar>();
    look.bar = scaled;
    look.fill = fill;
    look.tip = tip;
    // These two replace the defaults and have to agree with the fill's left end at -254. At a
    // scale of 0.2 the fill is 101.6 wide and the tip sits at -254 + 101.6 - 19 = -171.4.
    look.length = 508;
    look.left = -254;
}

/// A prompt that fills the screen with a sunset and a card.
Node& prompt(Node& net, std::string name, const std::string& title, const std::string& text) {
    // Returns the card, not the screen, so callers can add buttons to it; they climb to the screen
    // through its parents.
    Node& screen = group(net, std::move(name));
    fill(screen);
    backdrop(screen, Scenery::Sunset);
    Node& card = dialog(screen, "Card", {.size = {1000, 560}, .title = title, .dim = false});
    label(card, "Text", {.at = {0, 60}, .size = {860, 220}, .text = text, .textSize = 40});
    return card;
}

/// A card laid over whatever shows beneath it.
Node& notice(Node& net, std::string name, const std::string& title, const std::string& text, Tone tone) {
    Node& card = dialog(net, std::move(name), {.size = {1000, 560}, .title = title, .tone = tone});
    label(card, "Text", {.at = {0, 60}, .size = {860, 220}, .text = text, .textSize = 40});
    return card;
}

void panels(Node& canvas, Marriage& marriage) {
    Node& net = group(canvas, "EventNet");
    fill(net);
    marriage.EventNet = net;

    Node& ready = prompt(net, "EventJyunbi", "A wedding!",
                         "Your Nuvlet toy will keep the wedding.\nSwitch it on and hold it close to the phone.");
    button(ready, "Button_jyunbi",
           {.at = {0, -170}, .size = {380, 110}, .text = "Ready!", .icon = "💍", .tone = Tone::Confirm},
           [&marriage] { marriage.ButtonJyunbiClick(); });
    // Two levels up from the card lies the screen with the sunset; hiding anything lower would
    // leave the backdrop standing.
    marriage.EventJyunbi = *ready.parent()->parent();

    Node& ready2 = prompt(net, "EventJyunbi2", "Nearly there!",
                          "Keep the toy close until the egg has arrived.\nTap Start when you are ready.");
    button(ready2, "Button_jyunbi",
           {.at = {0, -170}, .size = {380, 110}, .text = "Start", .icon = "💒", .tone = Tone::Confirm},
           [&marriage] { marriage.ButtonJyunbiClick(); });
    marriage.EventJyunbi2 = *ready2.parent()->parent();

    Node& success = notice(net, "EventSeikou", "Congratulations!",
                           "The wedding is in your toy.\nLook after the new egg!", Tone::Pink);
    button(success, "ButtonSeikou",
           {.at = {0, -170}, .size = {380, 110}, .text = "Home", .icon = "🏠", .tone = Tone::Confirm},
           [&marriage] { marriage.ButtonSeikouClick(); });
    // A notice has no backdrop screen around it, so its named node is one level up.
    marriage.EventSeikou = *success.parent();

    Node& failure = notice(net, "EventSippai", "Oh no!", "The wedding could not reach your toy.", Tone::Peach);
    button(failure, "ButtonSippaiEnd",
           {.at = {-220, -170}, .size = {380, 110}, .text = "Finish", .icon = "🚪", .tone = Tone::Cancel},
           [&marriage] { marriage.ButtonSippaiEndClick(); });
    button(failure, "ButtonSippaiRetry",
           {.at = {220, -170}, .size = {380, 110}, .text = "Try again", .icon = "🔁", .tone = Tone::Confirm},
           [&marriage] { marriage.ButtonSippaiRetryClick(); });
    marriage.EventSippai = *failure.parent();

    // Appears together with the failure card, so its button merely closes it and the retry is left
    // to the other card.
    Node& bluetooth = notice(net, "EventBLESippai", "Bluetooth is off",
                             "Switch Bluetooth on in the phone's settings, then try again.", Tone::Sky);
    button(bluetooth, "Button_blue_tojiru",
           {.at = {0, -170}, .size = {320, 110}, .text = "OK", .icon = "👌", .tone = Tone::Sky},
           [&marriage] { marriage.ButtonBLEClick(); });
    marriage.EventBLESippai = *bluetooth.parent();
    for (const auto* each :
         {&marriage.EventJyunbi2, &marriage.EventSeikou, &marriage.EventSippai, &marriage.EventBLESippai})
        (*each)->setActive(false);
}

}  // namespace

void buildMarriage(Scene& scene) {
    Node& root = scene.create("Marriage");
    Marriage& marriage = root.add<Marriage>();
    Node& panelCamera = camera(scene, "CameraObj", 0, Color::hex(0xffd9c7));
    Node& showCamera = camera(scene, "CameraObjMarriage", 1, Color::hex(0xffd9c7));
    marriage.CameraObj = panelCamera;
    marriage.CameraObjMarriage = showCamera;

    // The show draws with its own camera; the egg screen and the panels lie over every camera.
    Node& showCanvas = canvas(scene, "ShowCanvas", 0);
    showCanvas.get<Canvas>()->camera = *showCamera.get<Camera>();
    Node& show = group(showCanvas, "EventMarriage");
    marriage.EventMarriage = show;
    const sets::Grassland grassland = sets::grassland(show);
    const sets::Set town = sets::town(show), park = sets::park(show), beach = sets::beach(show),
                    garden = sets::garden(show);
    const sets::Finale finale = sets::finale(show);
    marriage.EventStart = grassland.part;
    marriage.EventTown = town.part;
    marriage.EventPark = park.part;
    marriage.EventBeach = beach.part;
    marriage.EventGarden = garden.part;
    marriage.EventFinale = finale.part;
    // Both lists are filled by position, in the order of `Couples` and `Extras`. Entries of the
    // same type can be swapped without a compile error, and the figures would then turn up in the
    // wrong set.
    marriage.couples = {grassland.couple, town.couple, park.couple, beach.couple, garden.couple, finale.couple};
    marriage.extras = {grassland.heart, finale.manSibling, finale.womanSibling, finale.manPet, finale.womanPet};
    // `FinaleCharaIdou` reads how far this marker rises and lifts the families by a part of it.
    marriage.omedetouPosition = finale.marker;
    // Made after the sets on the same canvas, so that it covers them. This is the veil between the
    // sets, while `PanelWhite` below clears over the egg screen.
    marriage.PanelWhite2 = whiteCover(showCanvas, "PanelWhite2");

    Node& waitCanvas = canvas(scene, "WaitCanvas", 1);
    // Kept outside `EventMarriage` and `EventWait`, which are both switched off during the scene,
    // so the figures stay live throughout.
    actors(waitCanvas, marriage);
    eggScreen(waitCanvas, marriage);
    marriage.PanelWhite = whiteCover(waitCanvas, "PanelWhite");

    panels(canvas(scene, "PanelCanvas", 2), marriage);
}

}  // namespace Rux2App::Marriage
