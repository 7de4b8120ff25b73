/*
 * Plays frame animations on a stack of layers, where a frame holds one sprite per layer and
 * optional layer positions. `AddAnimation` fills the table of sequences, and the `gotoAnd...`
 * calls start a routine that builds a frame when it is first needed and shows it through
 * `SetFrame`. Derived classes supply the building by overriding `createframe` and `buildLayer`,
 * and can use `buildLayers` to fetch textures and reuse sprites already made. The playback calls
 * do nothing until `mready` is set, and they stop the running routines before starting another.
 */
#include "frame/view/chara/base_behaviour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/chara/asset_fetch.h"

namespace Rux2App::Lib::View {

using namespace engine;

// A derived class must set `mready` after this has run, or the playback calls stay without effect.
void BaseBehaviour::awake() {
    showOwnPicture(false);
    mready = mloop = mpaused = false;
    hideLayers();
}

void BaseBehaviour::onDestroy() {
    mready = false;
    stopAllRoutines();
}

// Null stands for a bad index, an empty layer or a missing component, so callers need just one
// test. `ImageMode` picks between UI images and scene sprites.
Component* BaseBehaviour::layerGraphic(int layer_num) const {
    if (layer_num < 0 || layer_num >= layerCount()) return nullptr;
    const Node* layer = Layers[std::size_t(layer_num)].get();
    if (!layer) return nullptr;
    return ImageMode ? static_cast<Component*>(layer->get<Image>()) : layer->get<SpriteRenderer>();
}

void BaseBehaviour::showOwnPicture(bool shown) {
    Component* own = ImageMode ? static_cast<Component*>(node().get<Image>()) : node().get<SpriteRenderer>();
    if (own) own->setEnabled(shown);
}

void BaseBehaviour::hideLayers() {
    for (int i = 0; i < layerCount(); ++i)
        if (Component* graphic = layerGraphic(i)) graphic->setEnabled(false);
}

void BaseBehaviour::SetLayer(int layer_num, SpritePtr sprite) {
    Component* graphic = layerGraphic(layer_num);
    if (!graphic) return;
    // A null sprite switches the graphic off, which is how a frame leaves a layer empty.
    graphic->setEnabled(sprite != nullptr);
    if (auto* image = dynamic_cast<Image*>(graphic))
        image->sprite = std::move(sprite);
    else
        static_cast<SpriteRenderer*>(graphic)->sprite = std::move(sprite);
}

// A frame with more sprites than layers is refused whole. One with fewer leaves the remaining
// layers as they were, and a layer without a point keeps its position.
void BaseBehaviour::SetFrame(const AnimationFrame& frame) {
    const int count = int(frame.Sprites.size());
    if (count > layerCount()) {
        Log::warning("layer&sprites count no match. {}<{}", layerCount(), count);
        return;
    }
    const bool placed = !frame.Points.empty();
    for (int i = 0; i < count; ++i) {
        SetLayer(i, frame.Sprites[std::size_t(i)]);
        if (placed && std::size_t(i) < frame.Points.size())
            if (Node* layer = Layers[std::size_t(i)].get()) layer->setLocalPosition(frame.Points[std::size_t(i)]);
    }
}

void BaseBehaviour::AddAnimation(const std::string& key, std::vector<std::optional<std::string>> image_keys) {
    if (int(image_keys.size()) > layerCount()) {
        std::string listed;
        for (const auto& k : image_keys) listed += "\n" + k.value_or("");
        Log::error("Wrong layer number in animation! Must to be {}, but present {}\nPresented keys:{}", layerCount(),
                   image_keys.size(), listed);
        return;
    }
    // Keys for a known name go to the existing sequence, so repeated calls extend an animation
    // rather than replace it.
    if (const auto found = Animations.find(key); found != Animations.end())
        found->second.Add(std::move(image_keys));
    else
        Animations.emplace(key, AnimationSequence(std::move(image_keys)));
}

// A routine playing this animation ends at its next lookup, and the last picture stays up.
void BaseBehaviour::RemoveAnimation(const std::string& key) {
    Animations.erase(key);
}

void BaseBehaviour::resetData() {
    // Routines stop first, since one waiting for a texture would otherwise go on to fill the
    // tables emptied below.
    stopAllRoutines();
    msprites.clear();
    Animations.clear();
    mready = mloop = mpaused = false;
    hideLayers();
}

Routine<> BaseBehaviour::createframe(FramePtr) {
    co_await nextFrame();
}

Routine<bool> BaseBehaviour::buildLayers(FramePtr item, std::span<const std::optional<std::string>> packages,
                                         std::string_view kind, int id) {
    if (item->Keys.empty()) co_return false;
    item->Sprites.clear();
    item->Points.clear();
    // Each turn pushes exactly one sprite, null or not, so that the index in `Sprites` remains the
    // layer number.
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const std::optional<std::string> key = i < item->Keys.size() ? item->Keys[i] : std::nullopt;
        if (!key || !packages[i]) {
            item->Sprites.push_back(nullptr);
            continue;
        }
        if (const auto cached = msprites.find(*key); cached != msprites.end()) {
            item->Sprites.push_back(cached->second.sp);
            // The points come with layer 0. A cached sprite skips `buildLayer`, so they have to be
            // restored from the cache as well.
            if (i == 0) item->Points = cached->second.points;
            continue;
        }
        const std::string package = *packages[i];
        const TexturePtr texture = co_await fetchTexture(package, *key);
        if (!texture) {
            warn(fmt::format("{} tex2d failed:{}:{}", kind, package, *key));
            // Dropping the key means that a later build of this frame leaves the layer empty
            // instead of asking for the texture again.
            if (i < item->Keys.size()) item->Keys[i].reset();
            item->Sprites.push_back(nullptr);
            continue;
        }
        SpritePtr sprite = co_await buildLayer(int(i), *key, texture, *item);
        item->Sprites.push_back(sprite);
        msprites[*key] = VSData{std::move(sprite), i == 0 ? item->Points : std::vector<Vec3>()};
    }
    // Layer 0 and its points are required, while other layers may be missing. On failure the keys
    // go too, so another attempt returns false at once.
    if (!item->Sprites[0] || item->Points.empty()) {
        warn(fmt::format("{} base parts failed:{}", kind, id));
        item->Keys.clear();
        item->Sprites.clear();
        item->Points.clear();
        co_return false;
    }
    co_return true;
}

// The default makes no sprite, so `buildLayers` fails on layer 0 unless a derived class overrides
// this.
Routine<SpritePtr> BaseBehaviour::buildLayer(int, std::string, TexturePtr, AnimationFrame&) {
    co_return nullptr;
}

void BaseBehaviour::warn(const std::string& message) const {
    Log::warning("{}", message);
}

Routine<> BaseBehaviour::SetupFrame(std::string anim_key, int frame_num) {
    const auto found = Animations.find(anim_key);
    if (found == Animations.end() || frame_num < 0 || frame_num >= int(found->second.Frames.size())) {
        Log::error("Animation with key [{}] not exists!", anim_key);
        co_return;
    }
    // Holding the pointer keeps the frame alive during the wait, and `found` is not used after it,
    // as the table may have changed.
    const FramePtr frame = found->second.Frames[std::size_t(frame_num)];
    if (!built(*frame)) co_await createframe(frame);
    SetFrame(*frame);
}

// Builds the frames without showing them, so that later playback need not wait for them.
Routine<> BaseBehaviour::createframes(std::string anim_key) {
    const auto found = Animations.find(anim_key);
    if (found == Animations.end()) {
        Log::error("Animation with key [{}] not exists!", anim_key);
        co_return;
    }
    // A copy of the list: the frames stay alive even if the table changes while one is being built.
    const std::vector<FramePtr> frames = found->second.Frames;
    for (const FramePtr& frame : frames)
        if (!built(*frame)) co_await createframe(frame);
}

Routine<> BaseBehaviour::presetsps() {
    // A copy: the asset may be swapped while the frames are built.
    const std::vector<std::string> labels = Presets ? Presets->labels : std::vector<std::string>{};
    for (const std::string& label : labels) co_await createframes(label);
}

Routine<> BaseBehaviour::playing(std::string label, bool loop) {
    if (!Animations.contains(label)) {
        Log::error("Animation with key [{}] not exists!", label);
        co_return;
    }
    // Read once, so a changed `FrameTime` counts from the next start. Four frames at 0.1 take
    // about 0.4 s a pass, plus any building; the last frame gets its full time too.
    const float frameTime = FrameTime;
    mCurrentAnimation = label;
    mpaused = false;
    mloop = loop;
    bool shown = true;
    // `shown` ends the loop when a pass finds no frame. Without it, a looping animation that was
    // emptied or removed would spin here with no wait in between.
    while (shown) {
        shown = false;
        // Looked up afresh at every frame, so that a table changed meanwhile is followed, not read stale.
        for (std::size_t i = 0;; ++i) {
            const auto found = Animations.find(label);
            if (found == Animations.end() || i >= found->second.Frames.size()) break;
            const FramePtr frame = found->second.Frames[i];
            if (!built(*frame)) co_await createframe(frame);
            SetFrame(*frame);
            shown = true;
            co_await seconds(frameTime);
        }
        if (!mloop) break;
    }
}

// Sets the paused state that `play` asks for, then shows the single frame.
Routine<> BaseBehaviour::stopping(std::string label, int frameNum) {
    if (!Animations.contains(label)) {
        Log::error("Animation with key [{}] not exists!", label);
        co_return;
    }
    mloop = false;
    mpaused = true;
    mCurrentAnimation = label;
    co_await SetupFrame(label, frameNum);
}

void BaseBehaviour::gotoAndPlay(const std::string& label, bool loop) {
    if (!mready) return;
    if (!Animations.contains(label)) {
        Log::warning("dont set motion label={}", label);
        return;
    }
    // Two playing routines would overwrite each other's layers, so the old one goes first. The new
    // one begins at frame 0.
    stopAllRoutines();
    startRoutine(playing(label, loop));
}

void BaseBehaviour::gotoAndStop(const std::string& label, int frameNum) {
    if (!mready) return;
    if (!Animations.contains(label)) {
        Log::warning("dont set motion label={}", label);
        return;
    }
    stopAllRoutines();
    startRoutine(stopping(label, frameNum));
}

// Resumes the last label after a stop, from its first frame rather than the one where it paused.
void BaseBehaviour::play(bool loop) {
    if (!mready) return;
    if (!mCurrentAnimation) {
        Log::warning("dont set motion label");
        return;
    }
    if (!mpaused) {
        Log::warning("dont paused");
        return;
    }
    stopAllRoutines();
    startRoutine(playing(*mCurrentAnimation, loop));
}

// The current frame stays on the layers, as nothing is hidden.
void BaseBehaviour::stop() {
    if (!mready) return;
    if (mpaused) {
        Log::warning("already paused");
        return;
    }
    mpaused = true;
    stopAllRoutines();
}

Vec2 BaseBehaviour::layerSize(int layer_num) const {
    const Component* graphic = layerGraphic(layer_num);
    if (!graphic) return {0, 0};
    if (ImageMode) {
        const auto* rect = graphic->node().get<RectTransform>();
        if (!rect) return {0, 0};
        // An empty rectangle has no usable size, so the set `sizeDelta` stands in for it.
        return rect->rect().empty() ? rect->sizeDelta : rect->rect().size();
    }
    return static_cast<const SpriteRenderer*>(graphic)->size();
}

// Layer 0 counts with its full height above its position, layers 2 and 4 with half, as if centred.
// With layer 0 at y 0 and 800 high, and layer 2 at y 600 and 300 high, the tops are 800 and 750;
// at scale 0.5 the result is 400.
float BaseBehaviour::height() const {
    float top = 0;
    const auto reach = [&](int layer_num, float share) {
        if (layer_num >= layerCount() || !Layers[std::size_t(layer_num)]) return;
        top = std::max(top, Layers[std::size_t(layer_num)]->localPosition().y + layerSize(layer_num).y * share);
    };
    reach(0, 1);
    reach(2, 0.5f);
    reach(4, 0.5f);
    return top * node().localScale().y;
}

// Takes the farthest reach to either side and doubles it, so the width is symmetric about the
// node. A layer at x -150 and 200 wide reaches 250, which gives 500. The absolute scale keeps a
// mirrored figure's width positive.
float BaseBehaviour::width() const {
    float half = 0;
    for (const int layer_num : {0, 2, 4}) {
        if (layer_num >= layerCount() || !Layers[std::size_t(layer_num)]) continue;
        half =
            std::max(half, std::abs(Layers[std::size_t(layer_num)]->localPosition().x) + layerSize(layer_num).x * 0.5f);
    }
    return 2 * half * std::abs(node().localScale().x);
}

}  // namespace Rux2App::Lib::View
