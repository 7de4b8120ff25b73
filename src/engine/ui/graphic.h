#pragma once

#include "engine/draw/draw_writer.h"
#include "engine/scene/component.h"

namespace engine {

/// Something the interface draws in its node's rectangle: an image or a text.
class Graphic : public Component {
public:
    Color color = Color::white();
    /// Whether it catches the pointer; only such graphics stop a tap from reaching what lies beneath.
    bool raycastTarget = true;

    /// `rect` is the node's rectangle in its own units, which `toScreen` maps onto the picture; `alpha` is what the
    /// canvas groups above it leave.
    virtual void draw(DrawWriter& out, const Affine& toScreen, const Rect& rect, float alpha) = 0;
};

}  // namespace engine
