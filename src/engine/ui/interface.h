#pragma once

#include <string>
#include <vector>

#include "engine/draw/draw_writer.h"
#include "engine/ui/graphic_effect.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Graphic;
class GraphicEffect;
struct GraphicCopy;
class Node;
class Scene;

/// One frame's interface, laid out: every canvas's graphics in drawing order, grouped into stacks that are
/// composited by camera and sort order. Drawing and hit tests both read it, so a tap meets exactly what is shown.
class InterfaceFrame {
public:
    struct Element {
        enum class Kind { Graphic, PushClip, PopClip };
        Kind kind = Kind::Graphic;
        Node* node = nullptr;
        Graphic* graphic = nullptr;
        const GraphicEffect* effect = nullptr;
        Affine toScreen;
        Rect rect;
        float alpha = 1;
        /// Whether taps may stop here: a raycast target not under a canvas group that lets them through.
        bool catches = false;
        /// The screen's box that the masks above leave, in pixels.
        Rect clip;
    };
    /// The graphics of one canvas, or of a nested canvas that sorts apart.
    struct Stack {
        Canvas* canvas = nullptr;
        /// What it draws with: the camera it names, else its scene's frontmost one; null in a scene without a camera.
        const Camera* camera = nullptr;
        /// Null for the persistent objects' canvases, which lie over every camera.
        const Scene* scene = nullptr;
        int sortOrder = 0;
        std::size_t begin = 0, end = 0;

        bool overlay() const { return !camera && !scene; }
        /// A scene without a camera takes the place a camera gets by default.
        float depth() const;
    };

    /// Lays out every active canvas of the loaded and the persistent scenes at the engine's screen size.
    void build(Engine& engine);
    /// Bottom up, sorted: the stacks of each camera and of each scene without one, by depth, then the overlays.
    const std::vector<Stack>& stacks() const { return stacks_; }
    const std::vector<Element>& elements() const { return elements_; }

    /// Writes the stacks drawn with `camera`, through the camera's material; with no camera, those of `scene`, which
    /// has none (null: the persistent objects' overlays).
    void draw(DrawWriter& out, const Camera* camera, const Scene* scene = nullptr);
    /// Whether some of the scene's canvases have no camera to draw with, and so need a turn of their own.
    bool drawsWithoutCamera(const Scene& scene) const;
    /// The objects whose graphics catch taps at the pixel, topmost first.
    std::vector<Node*> hitTest(Vec2 pixel) const;
    /// Each visible text on screen with its object, bottom up.
    std::vector<std::pair<Node*, std::string>> visibleTexts();

private:
    struct Pending {
        Node* node;
        const Camera* camera;
        const Scene* scene;
        Affine parentToScreen;
        Rect parentRect;
        float alpha;
        bool catches;
        Rect clip;
    };
    struct State {
        float alpha;
        bool catches;
        Rect clip;
    };

    void findCanvases(Node& node);
    void walkStack(Pending start);
    void drawCopies(DrawWriter& out, const Element& element);
    void walk(Node& node, const Affine& parentToScreen, const Rect& parentRect, State state, bool stackRoot);

    Rect screen_;
    Vec2 screenSize_{0, 0};
    std::vector<Element> elements_;
    std::vector<Stack> stacks_;
    std::vector<Pending> pending_;
    const Camera* currentCamera_ = nullptr;
    const Scene* currentScene_ = nullptr;
    /// The frontmost camera of the scene being searched, which its canvases that name none draw with.
    const Camera* sceneCamera_ = nullptr;
    std::vector<GraphicCopy> copies_;
};

/// Whether `pixel` falls inside `rect` under `toScreen`.
bool containsPixel(const Affine& toScreen, const Rect& rect, Vec2 pixel);

}  // namespace engine
