#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/model/preset_motions.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// A figure drawn as a stack of layer objects, one picture each, that steps through named animations. A frame names
/// one picture key per layer; the concrete view turns the keys into sprites (and the layers' places) when the frame
/// is first shown, and the frame keeps them from then on. The same view draws into the interface (each layer an
/// image) or into the world (each layer a sprite renderer).
///
/// Callers wait for `ready`, then play motions by label (see `MotionLabel`). Playing allocates nothing per frame: a
/// built frame only hands its sprites and places to the layers.
class BaseBehaviour : public engine::Component {
public:
    /// A built sprite and, for a base picture, the places of all layers in the frame it was built for.
    struct VSData {
        engine::SpritePtr sp;
        std::vector<engine::Vec3> points;
    };

    /// One picture per layer, and where each layer stands while it shows.
    struct AnimationFrame {
        explicit AnimationFrame(std::vector<std::optional<std::string>> keys) : Keys(std::move(keys)) {}

        /// One key per layer; an empty entry leaves the layer empty. Never longer than the layers.
        std::vector<std::optional<std::string>> Keys;
        /// One per key once built (null hides the layer); empty before.
        std::vector<engine::SpritePtr> Sprites;
        /// Each layer's local position while the frame shows; empty leaves them where they are.
        std::vector<engine::Vec3> Points;
    };
    using FramePtr = std::shared_ptr<AnimationFrame>;

    struct AnimationSequence {
        explicit AnimationSequence(std::vector<std::optional<std::string>> frameKeys) { Add(std::move(frameKeys)); }
        void Add(std::vector<std::optional<std::string>> frameKeys) {
            Frames.push_back(std::make_shared<AnimationFrame>(std::move(frameKeys)));
        }
        std::vector<FramePtr> Frames;
    };

    /// The layer objects, index = layer number: each carries an `Image` in image mode, a `SpriteRenderer` otherwise.
    std::vector<engine::Handle<engine::Node>> Layers;
    /// Draws into the interface rather than the world.
    bool ImageMode = false;
    /// Animations whose frames are built before the view reports ready, so that they show at once; none without it.
    Model::PreSetMotionsPtr Presets;
    /// Seconds that each frame stays on screen.
    float FrameTime = 0.5f;

    /// Starts the animation from its first frame, again and again when `loop`. Ignored until ready; a label the
    /// view lacks is a warning and changes nothing.
    void gotoAndPlay(const std::string& label, bool loop = true);
    /// Shows one frame of the animation and stays there, paused.
    void gotoAndStop(const std::string& label, int frameNum = 0);
    /// After `stop`: the current animation again from its first frame.
    void play(bool loop = true);
    /// Freezes the frame on screen.
    void stop();

    /// The animation last started or shown; none before the first.
    const std::optional<std::string>& nowlabel() const { return mCurrentAnimation; }
    bool ready() const { return mready; }
    /// The top of the drawn figure above the view's origin, in the view's parent's units.
    float height() const;
    /// The full width of the base, head and accessory layers' box around the origin, in the parent's units.
    float width() const;

    /// Appends a frame to the animation `key`, creating it when needed; more keys than layers is an error.
    void AddAnimation(const std::string& key, std::vector<std::optional<std::string>> image_keys);
    /// The animations known so far, by key.
    const std::map<std::string, AnimationSequence>& animations() const { return Animations; }

protected:
    void RemoveAnimation(const std::string& key);
    /// Shows the sprite on the layer; a null sprite hides it.
    void SetLayer(int layer_num, engine::SpritePtr sprite);
    /// Builds the frame if it has not been built yet, then shows it.
    engine::Routine<> SetupFrame(std::string anim_key, int frame_num);
    /// Builds every frame of the animation, one after the other.
    engine::Routine<> createframes(std::string anim_key);
    /// Builds the frames of the `Presets` animations, in order.
    engine::Routine<> presetsps();
    /// Fills the frame's sprites (and the places, for views that move their layers). This one builds nothing.
    virtual engine::Routine<> createframe(FramePtr item);
    /// Fills the frame's sprites layer by layer from `packages` (one per layer), each key fetched once per view and
    /// kept; a layer with no key or no package, or whose picture cannot be fetched, stays empty and loses its key.
    /// False when the frame has no keys, or (emptied then) when its base or the base's places are missing. `kind` and
    /// `id` name the view in its warnings.
    engine::Routine<bool> buildLayers(FramePtr item, std::span<const std::optional<std::string>> packages,
                                      std::string_view kind, int id);
    /// Turns a freshly fetched picture of a layer into its sprite; for the base layer it also fills the frame's places.
    virtual engine::Routine<engine::SpritePtr> buildLayer(int layer, std::string key, engine::TexturePtr texture,
                                                          AnimationFrame& item);
    /// Reports a picture that could not be built.
    virtual void warn(const std::string& message) const;
    /// Back to not ready with no animations and no sprites; every layer hidden.
    void resetData();

    /// The layer's picture component: an `Image` in image mode, a `SpriteRenderer` otherwise; null when missing.
    engine::Component* layerGraphic(int layer_num) const;
    /// The picture on the view's own object (a character's egg).
    void showOwnPicture(bool shown);
    /// The drawn size of what the layer shows, in the layer's parent's units.
    engine::Vec2 layerSize(int layer_num) const;
    int layerCount() const { return int(Layers.size()); }
    bool built(const AnimationFrame& frame) const { return int(frame.Sprites.size()) >= layerCount(); }

    void awake() override;
    void onDestroy() override;

    bool mready = false;
    bool mloop = false;
    bool mpaused = false;
    std::map<std::string, VSData> msprites;
    std::optional<std::string> mCurrentAnimation;
    std::map<std::string, AnimationSequence> Animations;

private:
    void SetFrame(const AnimationFrame& frame);
    engine::Routine<> playing(std::string label, bool loop);
    engine::Routine<> stopping(std::string label, int frameNum);
    void hideLayers();
};

}  // namespace Rux2App::Lib::View
