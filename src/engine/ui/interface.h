#pragma once

#include <string>
#include <vector>

#include "engine/draw/draw_writer.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Graphic;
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
        /// Null for an overlay.
        const Camera* camera = nullptr;
        int sortOrder = 0;
        std::size_t begin = 0, end = 0;
    };

    /// Lays out every active canvas of the loaded and the persistent scenes at the engine's screen size.
    void build(Engine& engine);
    /// Bottom up, sorted: the stacks of each camera, then the overlays.
    const std::vector<Stack>& stacks() const { return stacks_; }
    const std::vector<Element>& elements() const { return elements_; }

    /// Writes the stacks drawn with `camera` (null: the overlays).
    void draw(DrawWriter& out, const Camera* camera) const;
    /// The objects whose graphics catch taps at the pixel, topmost first.
    std::vector<Node*> hitTest(Vec2 pixel) const;
    /// Each visible text on screen with its object, bottom up.
    std::vector<std::pair<Node*, std::string>> visibleTexts() const;

private:
    struct Pending {
        Node* node;
        const Camera* camera;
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
    void walk(Node& node, const Affine& parentToScreen, const Rect& parentRect, State state, bool stackRoot);

    Rect screen_;
    Vec2 screenSize_{0, 0};
    std::vector<Element> elements_;
    std::vector<Stack> stacks_;
    std::vector<Pending> pending_;
    const Camera* currentCamera_ = nullptr;
};

/// Whether `pixel` falls inside `rect` under `toScreen`.
bool containsPixel(const Affine& toScreen, const Rect& rect, Vec2 pixel);

}  // namespace engine
