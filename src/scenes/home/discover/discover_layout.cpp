/*
 * Builds the treasure hunt's node tree and wires it to one controller on the canvas. Every view
 * and window starts hidden and is entered in the controller's numbered arrays, so no view shows
 * until the controller picks one. Buttons call the controller directly, while the two clips speak
 * through named events: the listener hands each name to a component on the animated stage, which
 * passes it on to the handlers on the canvas node. Node names double as the clips' channel names,
 * so a renamed node needs its clip changed too.
 */
#include "scenes/home/discover/discover_layout.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "frame/view/widgets/reward_layout.h"
#include "scenes/home/discover/discover_main.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Discover {
namespace {

using namespace theme;

/// Plays one clip on the node, from its start each time the node is shown, and hands its events to `listener`.
void animate(Node& node, AnimationClipPtr clip, std::function<void(const std::string&)> listener) {
    // The controller has a single layer with a single state, so the clip needs no transition to
    // start. The clip names its targets relative to `node`, which must therefore be the parent of
    // the labels it moves.
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({.name = "Base", .states = {{.name = clip->name, .clip = clip}}});
    auto& animator = node.add<Animator>(controller);
    animator.onEvent("PrintEvent", std::move(listener));
}

/// The magnifier circles over the map; each round it chimes, then looks.
AnimationClipPtr searchClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Search";
    clip->length = 2;
    clip->loop = true;
    // Nine keys a quarter of a second apart draw an ellipse around (0, 60): i = 0 gives (170, 60),
    // i = 2 gives (0, 150) at 0.5 s. The ninth key, at 2 s, falls on the first again, so the loop
    // closes without a jump.
    std::vector<ClipKey> round;
    for (int i = 0; i <= 8; ++i) {
        const float angle = float(i) * 3.14159265f / 4;
        round.push_back({.time = float(i) * 0.25f, .value = {170 * std::cos(angle), 60 + 90 * std::sin(angle), 0, 0}});
    }
    clip->key("Glass", Channel::Position, round);
    // The tilt also ends at the angle it began with, for the same seamless loop.
    clip->key("Glass", Channel::Rotation, {{0, {-12, 0, 0, 0}}, {1, {12, 0, 0, 0}}, {2, {-12, 0, 0, 0}}});
    clip->event(0.05f, "PrintEvent", "se32");
    // The answer is looked at only here, at 1.5 s, 3.5 s, 5.5 s and so on. An answer that arrives
    // after 1 s waits half a second; one that arrives after 1.6 s waits for the next round. Moving
    // this key changes the shortest time a search can take.
    clip->event(1.5f, "PrintEvent", "check");
    return clip;
}

/// The chest leaps up, bursts open with sparkles and settles.
AnimationClipPtr getItemClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "GetItem";
    clip->length = 2.2f;
    // The scale overshoots to 1.25 at the top of the leap and is back at 1 when the chest lands at
    // 0.7 s.
    clip->key("Chest", Channel::Scale, {{0, {0.2f, 0.2f, 1, 0}}, {0.4f, {1.25f, 1.25f, 1, 0}}, {0.7f, {1, 1, 1, 0}}});
    clip->key("Chest", Channel::Position, {{0, {0, -80, 0, 0}}, {0.4f, {0, 60, 0, 0}}, {0.7f, {0, 20, 0, 0}}});
    // The sparkles come on at 0.5 s, the time of their first scale key, so they are first seen
    // small and then grow.
    clip->active("Sparkles", {{0, false}, {0.5f, true}});
    clip->key("Sparkles", Channel::Scale, {{0.5f, {0.6f, 0.6f, 1, 0}}, {1.2f, {1.2f, 1.2f, 1, 0}}});
    clip->event(0.3f, "PrintEvent", "se26");
    // The event sits on the clip's last moment. It is what starts the reward dialogs, so without
    // it the scene would stay on this view.
    clip->event(2.2f, "PrintEvent", "movieEnd");
    return clip;
}

// Makes a view that fills the canvas, hides it and files it under `number`. The number indexes the
// array unchecked, so it must stay within 1 to 3, and it must be the one the controller passes to
// `changeview`.
Node& view(Node& root, DiscoverMain& main, int number, const char* name) {
    Node& node = group(root, name);
    fill(node);
    node.setActive(false);
    main.views[std::size_t(number)] = node;
    return node;
}

void topView(Node& root, DiscoverMain& main) {
    Node& top = view(root, main, 1, "View1");
    roundButton(top, "Back", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft}, [&main] { main.clickBack(); });
    badge(top, "Title",
          {.at = {0, -40},
           .size = {520, 100},
           .text = "Treasure hunt",
           .icon = "🗺️",
           .anchor = anchor::top,
           .textSize = 46});
    // The string is what `clickButton` compares against; any other label would only play the click
    // sound.
    tile(top, "ButtonSearch",
         {.at = {0, 10}, .size = {560, 460}, .text = "Search here!", .icon = "🔍", .tone = Tone::Sun},
         [&main] { main.clickButton("search"); });
    mascot(top, "Mascot", {.at = {-420, -120}, .height = 300});
    // On a plate of its own: the meadow's flowers behind it would break the words up.
    plate(top, "HintPlate", {.at = {0, 58}, .size = {980, 134}, .tone = Tone::Cream, .anchor = anchor::bottom});
    label(top, "Hint",
          {.at = {0, 70},
           .size = {900, 110},
           .text = "Treasures hide all over town.\nSearch a new place every day!",
           .textSize = 36,
           .anchor = anchor::bottom});
}

void searchView(Node& root, DiscoverMain& main) {
    Node& search = view(root, main, 2, "View2");
    roundButton(search, "Back", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft},
                [&main] { main.clickBack(); });
    Node& stage = panel(search, "Stage", {.at = {0, 20}, .size = {900, 640}, .tone = Tone::Mint});
    label(stage, "Map", {.at = {0, 40}, .size = {420, 420}, .text = "🗺️", .textSize = 300, .bold = false});
    label(stage, "Glass", {.at = {0, 60}, .size = {220, 220}, .text = "🔍", .textSize = 150, .bold = false});
    badge(stage, "Searching",
          {.at = {0, 40}, .size = {440, 96}, .text = "Searching…", .icon = "✨", .anchor = anchor::bottom});
    // The component sits on the stage, but its target is the canvas node, where the controller
    // that implements the event interface lives.
    auto& controller = stage.add<SearchAnimController>();
    controller.mtarget = main.node();
    // `controller` is itself a reference, so the lambda refers to the component and not to a local
    // that ends with this function.
    animate(stage, searchClip(), [&controller](const std::string& name) { controller.PrintEvent(name); });
}

void getItemView(Node& root, DiscoverMain& main) {
    Node& found = view(root, main, 3, "View3");
    Node& stage = panel(found, "Stage", {.at = {0, 20}, .size = {900, 640}, .tone = Tone::Sun});
    label(stage, "Sparkles", {.at = {0, 80}, .size = {600, 400}, .text = "✨🎊✨", .textSize = 130, .bold = false});
    label(stage, "Chest", {.at = {0, 20}, .size = {340, 340}, .text = "🎁", .textSize = 240, .bold = false});
    badge(stage, "Found",
          {.at = {0, 40}, .size = {660, 96}, .text = "You found a treasure!", .icon = "🎉", .anchor = anchor::bottom});
    // The same chain as in the search view, ending in `OnMovieEnd` in place of `OnCheckTreasure`.
    auto& controller = stage.add<GetItemAnimController>();
    controller.mtarget = main.node();
    animate(stage, getItemClip(), [&controller](const std::string& name) { controller.PrintEvent(name); });
}

/// A message window, hidden until the controller opens it.
Node& message(Node& root, const char* name, const char* title, const char* text, Tone tone) {
    // `dialog` returns the inner panel, and the window to show or hide is its parent. The panel is
    // returned so that callers can add buttons to it, while they register the parent with the
    // controller.
    Node& panel = dialog(root, name, {.size = {1000, 600}, .at = {0, -70}, .title = title, .tone = tone});
    label(panel, "Text", {.at = {0, 60}, .size = {900, 260}, .text = text, .textSize = 40});
    panel.parent()->setActive(false);
    return panel;
}

void dialogs(Node& root, DiscoverMain& main) {
    // One handler serves several close buttons because `clickBack` decides by the controller's
    // state: among the rewards it only closes the dialog, after a search without a find it also
    // returns to the top view.
    auto back = [&main] { main.clickBack(); };

    Node& item =
        dialog(root, "GetItemDialog", {.size = {1000, 700}, .at = {0, -70}, .title = "A treasure!", .tone = Tone::Sun});
    // The component goes on the parent, the very node registered below, because the controller
    // looks for `IInitiarizable` on the node it activates and not among its children. On the panel
    // it would never be given its treasure.
    auto& itemDialog = item.parent()->add<GetItemDialog>();
    itemDialog.itemBehaviour = View::itemWidget(item, "ItemView", {.at = {0, 60}});
    itemDialog.placetext = label(item, "Place", {.at = {0, -150}, .size = {900, 60}, .textSize = 34});
    theme::button(item, "Close", {.at = {0, -250}, .text = "Yay!", .icon = "🎉", .tone = Tone::Confirm}, back);
    item.parent()->setActive(false);
    main.dialogs[1] = *item.parent();

    Node& points = message(root, "GetNuvliDialog", "Points!", "You found points!", Tone::Sun);
    auto& pointsDialog = points.parent()->add<GetNuvliDialog>();
    pointsDialog.nuvliBehaviour = View::pointWidget(points, "NuvliView", {.at = {0, -30}});
    // Raises the text from the height of 60 that `message` gives it to 110, to make room for the
    // point widget below.
    points.findChild("Text")->setLocalPosition({0, 110, 0});
    theme::button(points, "Close", {.at = {0, -220}, .text = "Yay!", .icon = "🎉", .tone = Tone::Confirm}, back);
    main.dialogs[2] = *points.parent();

    Node& failed = message(root, "SearchFailed", "Where are you?",
                           "Your place could not be found.\nTry again, out in the open.", Tone::Peach);
    theme::button(failed, "Close", {.at = {-230, -200}, .text = "Close", .icon = "✖️", .tone = Tone::Cancel}, back);
    // Retrying keeps the search view up and sends a new request, whereas Close gives up and goes
    // back to the top view.
    theme::button(failed, "Retry", {.at = {230, -200}, .text = "Again", .icon = "🔁", .tone = Tone::Sun},
                  [&main] { main.clickButton("retry"); });
    main.dialogs[3] = *failed.parent();

    Node& nothing =
        message(root, "NothingFound", "Nothing here", "No treasure here today.\nTry another place!", Tone::Lilac);
    theme::button(nothing, "Close", {.at = {0, -200}, .text = "OK", .icon = "👌", .tone = Tone::Confirm}, back);
    main.dialogs[4] = *nothing.parent();

    Node& off = message(root, "LocationOff", "Location is off",
                        "Turn on location in the phone's\nsettings to hunt for treasure.", Tone::Peach);
    // This button needs `clickClose`: in the state that goes with this message `clickBack` does
    // nothing, and it never closes errors.
    theme::button(off, "Close", {.at = {0, -200}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
                  [&main] { main.clickClose(); });
    main.errors[1] = *off.parent();
}

}  // namespace

void buildDiscoverScene(engine::Scene& scene) {
    Node& root = canvas(scene, "Canvas");
    Parts::sceneCamera(scene, root, 0);
    backdrop(root, Scenery::Meadow);
    // The controller is added before the views because each builder writes its nodes into it and
    // binds its buttons to it.
    DiscoverMain& main = root.add<DiscoverMain>();
    topView(root, main);
    searchView(root, main);
    getItemView(root, main);
    dialogs(root, main);
}

}  // namespace Rux2App::Discover
