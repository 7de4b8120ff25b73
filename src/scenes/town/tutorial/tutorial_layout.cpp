#include "scenes/town/tutorial/tutorial_layout.h"

#include "engine/ui/image.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"
#include "scenes/scene_parts.h"
#include "scenes/town/tutorial/tutorial_main.h"
#include "scenes/town/tutorial/tutorial_text.h"

namespace Rux2App::TownEvent {
namespace {

using namespace theme;

void plateImage(Node& node, Color fill) {
    auto& image = node.add<Image>(skin::plate(fill, 40, 6));
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
}

/// One slot of the guide, standing under the balloon.
Node& guide(Node& balloon, std::string name, Vec2 at, bool mirrored) {
    Node& slot = group(balloon, std::move(name), at, {150, 225});
    auto& image = slot.add<Image>(pindleImages()[5]);
    image.raycastTarget = false;
    image.preserveAspect = true;
    if (mirrored) slot.setLocalScale({-1, 1, 1});
    return slot;
}

/// One set of pages: the card with its title, the illustration on the left, the balloon with the note and the guide
/// on the right, and the page buttons.
Node& pageSet(TutorialMain& main, const std::string& name, bool turns) {
    Node& set = group(*main.MainObj, name);
    fill(set);
    auto& pages = set.add<tutorial_text>();
    main.pageSets.emplace_back(pages);
    Node& card = panel(set, "Card", {.at = {0, -20}, .size = {1500, 800}});
    Node& title =
        ribbon(card, "Title",
               {.at = {0, 30}, .text = " ", .icon = "🌟", .tone = Tone::Sun, .width = 900, .anchor = anchor::top});
    // The kit's ribbon keeps its words in its child "Text".
    pages.Titel = *title.findChild("Text")->get<Text>();

    Node& cut = group(card, "Cut", {-360, 0}, {600, 440});
    plateImage(cut, palette::cream);
    Node& art = group(cut, "Picture", {0, 0}, {560, 400});
    auto& picture = art.add<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    pages.Cut = cut;
    pages.Cut_img = picture;

    Node& speech = group(set, "fukidasi", {330, 40}, {640, 240});
    Node& bubble = group(speech, "Balloon", {0, 150}, {640, 250});
    plateImage(bubble, Color::hex(0xffffff));
    Text& note = label(bubble, "Note", {.size = {580, 220}, .text = "", .textSize = 34, .markup = true});
    pages.Note = note;
    pages.ch_c = guide(speech, "pindro", {0, -112}, false);
    pages.ch_l = guide(speech, "pindro_l", {-214, -112}, true);
    pages.ch_r = guide(speech, "pindro_r", {231, -112}, false);

    const float row = -350;
    if (turns) {
        pages.Buck = button(set, "bt_back",
                            {.at = {-480, row}, .size = {300, 104}, .text = "Back", .icon = "◀", .tone = Tone::Cancel},
                            [&pages] { pages.back(); })
                         .node();
        pages.Next = button(set, "bt_next",
                            {.at = {480, row}, .size = {300, 104}, .text = "Next", .icon = "▶", .tone = Tone::Sky},
                            [&pages] { pages.next(); })
                         .node();
    }
    pages.Close = button(set, "bt_close",
                         {.at = {480, row}, .size = {300, 104}, .text = "OK!", .icon = "✔", .tone = Tone::Confirm}, {})
                      .node();
    return set;
}

/// What the three scenes share: their own camera, a veil over the town, and the root of the page sets.
TutorialMain& frame(Scene& scene, int number) {
    // Named "Canvas", so that the town beneath takes no tap through it.
    Node& canvas = theme::canvas(scene, "Canvas", 10);
    Node& camera = Parts::sceneCamera(scene, canvas, 1);
    dimmer(canvas, "Dimmer");
    auto& main = canvas.add<TutorialMain>();
    main.number = number;
    main.GEHandler = canvas.add<GameEventHandler>();
    main.CameraObj = camera;
    main.PindleImage = pindleImages();
    Node& root = group(canvas, "MainObj");
    fill(root);
    main.MainObj = root;
    return main;
}

}  // namespace

void tutorial1Layout(Scene& scene) {
    TutorialMain& main = frame(scene, 1);
    pageSet(main, "tutorial1", true).setActive(false);
}

void tutorial2Layout(Scene& scene) {
    TutorialMain& main = frame(scene, 2);
    pageSet(main, "tutorial2", true).setActive(false);
    pageSet(main, "tutorial3", true).setActive(false);
}

void tutorial3Layout(Scene& scene) {
    TutorialMain& main = frame(scene, 3);
    pageSet(main, "tutorial", false);
}

}  // namespace Rux2App::TownEvent
