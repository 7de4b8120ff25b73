/*
 * Drives a headless engine the way a finger and an eye would. An object is looked up by path or
 * name, its middle is turned into a screen pixel, and that pixel is tested against the interface
 * before pointer events are posted there. Posted input is followed by a stepped frame, so press,
 * moves and release fall in separate frames. Checks that fail add a non-fatal test failure and
 * return false or nothing, so the test runs on unless the caller asserts the result.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"

namespace nuvlet::testing {
namespace {

using engine::Node;
using engine::Vec2;

// Copies the raw pointer out before ownership moves to the caller; it stays valid as long as the
// returned painter lives.
std::unique_ptr<engine::ImagePainter> makePainter(engine::ImagePainter*& kept) {
    auto painter = std::make_unique<engine::ImagePainter>();
    kept = painter.get();
    return painter;
}

// Searches depth first, a parent before its children, so among objects of the same name the first
// in that order wins.
Node* findByName(Node& node, std::string_view name) {
    if (node.name() == name) return &node;
    for (Node& child : node.children())
        if (Node* found = findByName(child, name)) return found;
    return nullptr;
}

std::string describe(const Node* node) {
    return node ? node->path() : std::string("nothing");
}

// Queues the event without stepping; the callers step a frame afterwards.
void press(engine::Engine& engine, engine::InputEvent::Kind kind, Vec2 at) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = at;
    engine.post(event);
}

/// Where a world object shows: its collider's middle, else its own place, through the first camera of its scene that
/// draws its layer; with the camera.
std::optional<std::pair<Vec2, const engine::Camera*>> onCamera(const Node& node) {
    const engine::Scene& scene = node.scene();
    std::optional<std::pair<Vec2, const engine::Camera*>> found;
    // The lambda receives itself as `self` because a lambda cannot name itself to recurse.
    auto look = [&](const Node& at, auto& self) -> void {
        // An inactive node ends the search of its whole subtree, so a camera below it is not
        // considered. Once a camera is found, the remaining calls return here at once.
        if (found || !at.activeInHierarchy()) return;
        if (const auto* camera = at.get<engine::Camera>(); camera && camera->live() && camera->sees(node.layer())) {
            const auto* collider = node.get<engine::Collider>();
            found = {camera->worldToScreenPoint(collider ? collider->bounds().centre() : node.position()), camera};
            return;
        }
        for (const Node& child : at.children()) self(child, self);
    };
    for (const Node& root : scene.roots()) look(root, look);
    return found;
}

/// The collider nearer to the camera than the object's own, on the object's layer, at that pixel; null when none is.
const Node* inFront(engine::Engine& host, const Node& node, const engine::Camera& camera, Vec2 pixel) {
    if (!node.get<engine::Collider>()) return nullptr;
    // The mask keeps the ray to the object's own layer: layer 3 gives 1 << 3 = 8. Colliders on
    // other layers therefore do not count as standing in front.
    const auto hit = engine::Physics::raycast(host, camera.screenPointToRay(pixel), 1000, 1u << node.layer());
    if (!hit) return nullptr;
    const Node& struck = hit->collider->node();
    // Striking the object itself or one of its descendants still counts as reaching it.
    return &struck == &node || struck.isChildOf(node) ? nullptr : &struck;
}

/// `NUVLET_SHOT_SIZE=WxH` plays every test on a 16:9 screen on a screen of that size instead, so that the shots show
/// how each scene fits a squarer or a wider phone.
Harness::Options resized(Harness::Options options) {
    const char* size = std::getenv("NUVLET_SHOT_SIZE");
    // Integer test for 16:9 with a little slack. 1366x768 gives |12294 - 12288| = 6, within 1366 /
    // 50 = 27, so it is resized; 1024x768 gives 3072 against 20 and keeps the size its test chose.
    if (!size || std::abs(options.width * 9 - options.height * 16) > options.width / 50) return options;
    int width = 0, height = 0;
    // Both numbers must parse and reach the minimum, or the options stay as they were: "800x600"
    // is taken, "300x600" and "800" are ignored.
    if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width >= 320 && height >= 240) {
        options.width = width;
        options.height = height;
    }
    return options;
}

}  // namespace

// `painter_` must be declared before `host_`: members initialise in declaration order, so its null
// default is set first and then overwritten here. The other way round, the default would wipe the
// pointer.
Harness::Harness(Options options) : host_(makePainter(painter_), resized(std::move(options))) {}

bool Harness::waitFor(const std::function<bool()>& condition, int maxFrames, std::string_view what) {
    if (host_.stepUntil(condition, maxFrames)) return true;
    ADD_FAILURE() << "waited " << maxFrames << " frames for " << what << ", in vain";
    return false;
}

// Tries the engine's own lookup first, then a name search through the persistent scene, then the
// scenes by index. With duplicate names this order decides which object a test touches.
Node* Harness::find(std::string_view pathOrName) {
    engine::Scenes& scenes = engine().scenes();
    if (Node* found = scenes.findObject(pathOrName)) return found;
    for (Node& root : scenes.persistent().roots())
        if (Node* found = findByName(root, pathOrName)) return found;
    for (int i = 0; i < scenes.count(); ++i)
        for (Node& root : scenes.at(i).roots())
            if (Node* found = findByName(root, pathOrName)) return found;
    return nullptr;
}

std::optional<Vec2> Harness::aim(std::string_view pathOrName) {
    Node* node = find(pathOrName);
    if (!node) {
        ADD_FAILURE() << "no object " << pathOrName << " to tap";
        return std::nullopt;
    }
    if (!node->activeInHierarchy()) {
        ADD_FAILURE() << pathOrName << " is hidden";
        return std::nullopt;
    }
    engine::InterfaceFrame frame;
    frame.build(engine());
    std::optional<Vec2> at;
    // An object with a RectTransform is aimed at through its rectangle; anything else needs a
    // camera that sees its layer.
    if (const auto* rect = node->get<engine::RectTransform>()) {
        at = rect->toScreen()(rect->rect().centre());
    } else if (const auto seen = onCamera(*node)) {
        at = seen->first;
    }
    if (!at) {
        ADD_FAILURE() << pathOrName << " is on no canvas and before no camera";
        return std::nullopt;
    }
    const engine::Screen& screen = engine().screen();
    // The far edges are outside: on a screen 1280 wide, x = 1279.5 passes and x = 1280 fails.
    if (at->x < 0 || at->y < 0 || at->x >= float(screen.width) || at->y >= float(screen.height)) {
        ADD_FAILURE() << pathOrName << " is off screen, at " << at->x << ", " << at->y;
        return std::nullopt;
    }
    const std::vector<Node*> hits = frame.hitTest(*at);
    const bool onInterface = node->get<engine::RectTransform>() != nullptr;
    // A world object may have no interface hit at all, since nothing of the interface lies over
    // it; an interface object needs one.
    if (onInterface && hits.empty()) {
        ADD_FAILURE() << "a tap on " << pathOrName << " meets nothing that takes taps";
        return std::nullopt;
    }
    Node* top = hits.empty() ? nullptr : hits.front();
    // A hit on a descendant passes, so a button may be met through a label inside it.
    if (top && top != node && !top->isChildOf(*node)) {
        ADD_FAILURE() << pathOrName << " is covered by " << describe(top);
        return std::nullopt;
    }
    return at;
}

bool Harness::tap(std::string_view pathOrName) {
    const auto at = aim(pathOrName);
    if (!at) return false;
    // A finger on a world object meets first whatever stands before it.
    if (Node* node = find(pathOrName); node && !node->get<engine::RectTransform>())
        if (const auto seen = onCamera(*node))
            if (const Node* before = inFront(engine(), *node, *seen->second, *at)) {
                ADD_FAILURE() << pathOrName << " stands behind " << before->path();
                return false;
            }
    tapAt(*at);
    return true;
}

bool Harness::hold(std::string_view pathOrName) {
    // A failed aim leaves `held_` empty, which turns a later `release` into a no-op. One pixel is
    // remembered, so release before holding something else.
    held_ = aim(pathOrName);
    if (!held_) return false;
    press(engine(), engine::InputEvent::Kind::PointerDown, *held_);
    step();
    return true;
}

void Harness::release() {
    if (!held_) return;
    // The finger lifts where it went down, even if the object has moved since.
    press(engine(), engine::InputEvent::Kind::PointerUp, *held_);
    held_.reset();
    step();
}

void Harness::tapAt(Vec2 pixel) {
    press(engine(), engine::InputEvent::Kind::PointerDown, pixel);
    step();
    press(engine(), engine::InputEvent::Kind::PointerUp, pixel);
    step();
}

// The start is checked by `aim`; the end point is not, so a drag may finish off screen or over
// another object.
bool Harness::drag(std::string_view pathOrName, Vec2 by, int frames) {
    const auto from = aim(pathOrName);
    if (!from) return false;
    dragAt(*from, by, frames);
    return true;
}

void Harness::dragAt(Vec2 from, Vec2 by, int frames) {
    press(engine(), engine::InputEvent::Kind::PointerDown, from);
    step();
    // At least one move is sent, which also keeps the division below from dividing by zero.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        // Positions are computed from the start rather than summed, so the last move lands on the
        // release point. A `by` of (100, 0) over 4 frames moves to 25, 50, 75 and 100; with press
        // and release that takes 6 frames.
        press(engine(), engine::InputEvent::Kind::PointerMove, from + by * (float(i) / float(frames)));
        step();
    }
    press(engine(), engine::InputEvent::Kind::PointerUp, from + by);
    step();
}

bool Harness::type(std::string_view text) {
    if (!engine::InputField::focusedField()) {
        ADD_FAILURE() << "no field has the keyboard to type \"" << text << "\" into";
        return false;
    }
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::Text;
    // The whole text travels in one event, not one per character.
    event.text = std::string(text);
    engine().post(event);
    step();
    return true;
}

std::vector<std::string> Harness::visibleTexts() {
    // Built anew on each call, so the texts match the engine's present state.
    engine::InterfaceFrame frame;
    frame.build(engine());
    std::vector<std::string> texts;
    for (auto& [node, text] : frame.visibleTexts()) texts.push_back(std::move(text));
    return texts;
}

bool Harness::showsText(std::string_view part) {
    // Matching is case-sensitive and within one text at a time; a phrase split over two texts is
    // not found.
    for (const std::string& text : visibleTexts())
        if (text.find(part) != std::string::npos) return true;
    return false;
}

const std::vector<engine::PlayedSound>& Harness::sounds() {
    // Returns a reference, not a copy; copy the list or its size before stepping to compare before
    // and after.
    return engine().mixer().played();
}

bool Harness::saveScreenshot(const std::string& path) {
    // Painting comes first, so that the file shows the present state and not an earlier picture.
    host_.paint();
    if (painter_->savePng(path)) return true;
    ADD_FAILURE() << "could not write the screenshot " << path;
    return false;
}

bool Harness::screenshot(std::string_view name) {
    const char* folder = std::getenv("NUVLET_SHOTS");
    // An unset or empty variable counts as success, so tests can call this unconditionally.
    if (!folder || !*folder) return true;
    return saveScreenshot(std::string(folder) + "/" + std::string(name) + ".png");
}

bool shows(Harness& play, std::string_view pathOrName) {
    engine::Node* node = play.find(pathOrName);
    // A missing object simply answers false without failing the test, which suits use inside a
    // `waitFor` condition.
    return node && node->activeInHierarchy();
}

}  // namespace nuvlet::testing
