#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/interface.h"

namespace engine {

class Camera;
class Renderer;
class Scene;

/// Composes the frame: each camera by depth (its clear colour, its scene's renderers sorted by sorting layer, order
/// and distance, then its canvases, then its material's wipe), the canvases of a scene without a camera where a camera
/// would stand by default, and the persistent objects' canvases on top. It keeps its lists from frame to frame, so a
/// steady scene allocates nothing.
class FrameComposer final : public FrameDrawer {
public:
    explicit FrameComposer(Engine& engine) : engine_(engine) {}
    void draw(DrawList& list) override;

private:
    struct Drawn {
        Renderer* renderer;
        const Scene* scene;
    };
    /// One camera's picture, or the interface of a scene that has no camera.
    struct Pass {
        const Camera* camera;
        const Scene* scene;
        float depth() const;
    };
    struct Sorted {
        int layer, order;
        float depth;
        std::size_t sequence;
        Renderer* renderer;
    };

    void scan(Scene& scene, Node& node);
    void drawCamera(DrawWriter& out, const Camera& camera);

    Engine& engine_;
    InterfaceFrame interface_;
    std::vector<Pass> passes_;
    std::vector<Drawn> renderers_;
    std::vector<Sorted> sorted_;
    std::vector<char> seen_;
};

}  // namespace engine
