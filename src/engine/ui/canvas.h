#pragma once

#include "engine/core/handle.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"

namespace engine {

/// The root of an interface. A root canvas fills the screen and scales it so that its reference height (by default)
/// always fits, whatever the window's shape; its own units run y up from the screen's centre. A canvas is drawn with
/// the camera it names, above that camera's sprites; one that names none draws with its own scene's frontmost camera,
/// so that a scene's interface always stays in its scene's place among the cameras; a scene without a camera has its
/// interface drawn where a camera stands by default. Only the persistent objects' canvases lie over every camera.
/// Among themselves canvases stack by `sortOrder`, then in the order of the scenes and their objects.
///
/// A canvas inside another one draws in its parent's units and place; with `overrideSorting` it stacks by its own
/// `sortOrder` among the canvases, so that a part of an interface can come to the front.
class Canvas : public Component {
public:
    Vec2 referenceSize{1820, 1024};
    /// 1 keeps the reference height, 0 the reference width; between them it leans one way or the other.
    float matchHeight = 1;
    /// Keeps the whole reference area in sight on any window, the extra room going to the longer side; it takes the
    /// place of `matchHeight`.
    bool expand = false;
    int sortOrder = 0;
    bool overrideSorting = false;
    /// Draws with that camera's scene; none means the frontmost camera of the canvas's own scene.
    Handle<Camera> camera;

    /// Screen pixels per canvas unit, for a root canvas.
    float scale() const;
    /// The canvas's extent in its own units.
    Vec2 size() const;
};

/// The outermost canvas that holds the node, whose scale the whole interface around it is drawn at; null for none.
const Canvas* rootCanvasOf(const Node& node);

/// Fades and switches off the taps of a whole interface subtree at once.
class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of everything below.
    float alpha = 1;
    /// Off lets taps through to what lies beneath.
    bool blocksRaycasts = true;
    /// Off makes the buttons and fields below ignore the pointer.
    bool interactable = true;
};

}  // namespace engine
