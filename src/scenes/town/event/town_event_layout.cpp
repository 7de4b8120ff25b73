/*
 * Builds a town event scene as two parallel trees: a template that the animation moves unseen, and
 * a stage whose nodes copy it frame by frame. The variant's tables name the nodes on both sides,
 * so the paths created here must match those TownEventMain looks up. The stage and the reward
 * window start parked out of sight and are brought in by TownEventMain. Pictures and the animation
 * clip are missing at first, because they need the scene's package; the `dress` callback stored
 * here supplies them once TownEventMain has asked for it.
 */
#include "scenes/town/event/town_event_layout.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"
#include "frame/view/widgets/reward_layout.h"
#include "scenes/scene_parts.h"
#include "scenes/town/event/town_event_main.h"
#include "scenes/town/event/town_event_stories.h"

namespace Rux2App::TownEvent {
namespace {

using engine::Image;
using engine::Node;
using engine::Scene;
using engine::Vec2;
using namespace theme;

/// Where the reward window waits until the story has ended.
constexpr float kParked = 5000;
/// A pixel character on the stage: five pictures of 44 pixels.
constexpr float kCharaSize = 220;

/// The node at `path` below `root`, made with its parents when missing.
Node& at(Node& root, const std::string& path) {
    // Walks the path one name at a time and reuses what exists, so paths with a common beginning
    // share their parents. For "a/b" the first round takes "a" and moves `start` to 2, the second
    // takes "b" and moves it to 4, past the length of 3, which ends the loop.
    Node* node = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        // When no slash is left, find returns npos, the largest value, and min turns it into the
        // end of the path.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        Node* child = node->findChild(name);
        node = child ? child : &group(*node, name);
        start = slash + 1;
    }
    return *node;
}

Image& pictureOn(Node& node, Vec2 size) {
    // The node is centred in its parent and has no sprite yet; for the stage, `dress` fills that
    // in by name.
    node.get<engine::RectTransform>()->setAnchored(anchor::centre, size);
    auto& image = node.add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

/// A white speech bubble with a small tail, and its text field "Text".
void bubble(Node& stage, const StageBubble& look) {
    Node& node = group(stage, look.name, look.at, look.size);
    // `tail` sets the side and distance of the tail. With -1 and a bubble of 400 by 200 it lands
    // at x = -120, y = -96, just inside the lower edge.
    Node& tail = group(node, "Tail", {look.tail * look.size.x * 0.3f, -look.size.y / 2 + 4}, {44, 44});
    // The turned square becomes a diamond, whose lower corner sticks out as the tail.
    tail.setLocalEulerAngles({0, 0, 45});
    auto& point = tail.add<Image>(skin::plate(engine::Color::hex(0xffffff), 8, 6));
    point.raycastTarget = false;
    auto& face = node.add<Image>(skin::plate(engine::Color::hex(0xffffff), 60, 6));
    face.type = Image::Type::Sliced;
    face.raycastTarget = false;
    // The text area leaves 30 free at the left and right and 18 above and below, so a bubble of
    // 400 by 200 gets 340 by 164.
    label(node, "Text", {.size = look.size - Vec2{60, 36}, .text = "", .textSize = 36});
    // Hidden until the story switches on the marker parent that FukidashiTextSet watches.
    node.setActive(false);
}

/// The story's template: bare objects that the animation moves, under names that the variant mirrors. It is shrunk
/// to nothing, so that only the stage shows what it does.
Node& storyTemplate(Node& canvas, const EventVariant& variant, const Story& story) {
    Node& base = group(canvas, "EventBase");
    fill(base);
    base.setLocalScale({0, 0, 1});
    // Both mirror tables need their source nodes here, since a mirror whose source cannot be found
    // is skipped without a message.
    for (const auto* pairs : {&variant.mirrors, &variant.afterChests})
        for (const MirrorPair& pair : *pairs) at(base, pair.from);
    // These sources need an Image for the animation to write to and the mirror to read from. Their
    // size of 10 by 10 has no effect on the stage, as sizes are not copied.
    for (const std::string& path : story.pictureSources) pictureOn(at(base, path), {10, 10});
    for (const std::string& path : story.colourSources) pictureOn(at(base, path), {10, 10});
    for (const BubbleSpec& wanted : variant.bubbles)
        for (const std::string& marker : wanted.markers) at(base, marker);
    // A marker's own words and alignment are used for bubbles whose variant lists no messages.
    for (const MarkerText& marker : story.markerTexts) {
        auto& words = at(base, marker.path).add<engine::Text>(marker.text);
        words.setAlignment(marker.align);
    }
    at(base, "takara");
    at(base, "takara_op");
    // Kept inactive until mainLoop switches it on, so the story does not begin while the package
    // and the characters are still loading.
    base.setActive(false);
    return base;
}

void rewardWindow(Node& canvas, TownEventMain& main) {
    Node& item = group(canvas, "EventItem");
    fill(item);
    item.setLocalPosition({0, kParked, 0});
    Node& window = dialog(item, "Reward", {.size = {820, 600}, .title = "A present for you!", .tone = Tone::Sun});
    // The outer node is the one moved into view, while the window inside it is the one scaled for
    // wide screens.
    main.EventItem = item;
    main.EventItemWindow = window;
    main.shown.reward = Lib::View::rewardWidget(window, "RewardView", {.at = {0, 30}});
    // The click handler is left empty here; mStart connects the button to ButtonCloseClick.
    main.shown.close = button(window, "Button_blue_close",
                              {.at = {0, 60},
                               .size = {320, 104},
                               .text = "Thanks!",
                               .icon = "💖",
                               .tone = Tone::Confirm,
                               .anchor = anchor::bottom},
                              {});
}

}  // namespace

void townEventLayout(Scene& scene, const std::string& event) {
    // Null for an event without a variant. No template is built then, and TownEventMain takes its
    // branches for scenes without one.
    const EventVariant* variant = findVariant(event);
    const Story& story = storyOf(event);
    Node& canvas = theme::canvas(scene, "Canvas", 10);
    // A provisional depth: `receive` replaces it with the one from the scene's parameters.
    Node& camera = Parts::sceneCamera(scene, canvas, 1);
    auto& main = canvas.add<TownEventMain>();
    main.variant = variant;
    main.GEHandler = canvas.add<GameEventHandler>();
    main.CameraObj = camera;

    backdrop(canvas, Scenery::Meadow);
    Node& sky = group(canvas, "Backdrop", {0, 0}, {2400, 1024});
    auto& sceneryImage = sky.add<Image>();
    sceneryImage.raycastTarget = false;

    Node& stage = group(canvas, "EventScene");
    fill(stage);
    stage.setLocalPosition({0, kParked, 0});
    main.EventScene = stage;
    // Remembers which picture belongs to which image, so that `dress` can fill them in later. The
    // handles let it pass over images that are gone by then.
    std::vector<std::pair<engine::Handle<Image>, std::string>> pictures;
    for (const StageActor& actor : story.actors) {
        Image& image = pictureOn(at(stage, actor.path), actor.size);
        pictures.emplace_back(image, actor.picture);
        // The story switches the actors on; their parts stay on with them.
        if (actor.path.find('/') == std::string::npos) image.node().setActive(false);
    }
    // The closed and the open chest bear the same names as in the template, because
    // TreasureAnimeMove looks up both sides with one name.
    for (const char* chest : {"takara", "takara_op"}) {
        Image& image = pictureOn(at(stage, chest), {300, 286});
        pictures.emplace_back(image, chest);
        image.node().setActive(false);
    }
    Node& charas = group(stage, "Chara", {story.charaAt.x, story.charaAt.y});
    main.shown.charas = charas;
    const Lib::View::ViewLook look{.image = true, .size = kCharaSize};
    main.CharaNuvego[0] = Lib::View::makeCharaView(charas, "Nuvego1", look).node();
    main.CharaNuvego[1] = Lib::View::makeCharaView(charas, "Nuvego2", look).node();
    // The second character stands 200 to the left and 20 higher within the group; mStart moves it
    // far away when the player has no second character.
    main.CharaNuvego[1]->setLocalPosition({-200, 20, 0});
    for (const StageBubble& shape : story.bubbles) bubble(stage, shape);

    if (variant) main.EventBase = storyTemplate(canvas, *variant, story);
    rewardWindow(canvas, main);
    // The story may be cut short: the scene closes as the reward window's button would close it.
    roundButton(canvas, "Button_skip", {.at = {-40, -40}, .icon = "✖", .size = 110, .anchor = anchor::topRight},
                [&main] { main.ButtonCloseClick(); });

    // The callback keeps a pointer to the story, so what storyOf returns must outlive the scene.
    // The list of pictures is copied into it, since the local one ends with this function.
    main.dress = [&main, &sceneryImage, pictures, story = &story](const engine::Package* package) {
        const PictureOf picture = [package](const std::string& name) {
            // Without a package the pictures come out null and the scene still runs, only without
            // its art.
            return package ? package->sprite(name) : nullptr;
        };
        sceneryImage.sprite = picture("bg");
        for (const auto& [image, name] : pictures)
            if (image) image->sprite = picture(name);
        // Without a template or a clip no Animator is added, and mainLoop then goes straight to
        // the reward.
        if (!main.EventBase || !story->clip) return;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->layers.push_back(
            {.name = "Base",
             .states = {{.name = "story", .clip = std::make_shared<engine::AnimationClip>(story->clip(picture))}}});
        // Added while the template is still inactive; mainLoop finds it by type and reads its
        // progress to know when the story is over.
        main.EventBase->add<engine::Animator>(std::move(controller));
    };
}

}  // namespace Rux2App::TownEvent
