#pragma once

#include "engine/draw/camera.h"
#include "engine/draw/draw_writer.h"

namespace engine {

/// Paints the screen of `size` pixels over in the wipe's colour, all but its circle, whose edge is smooth at any
/// size: a picture of a round hole with the plain colour around it. A circle that holds the whole screen paints
/// nothing.
void drawCircleWipe(DrawWriter& out, const CircleWipe& wipe, Vec2 size);

}  // namespace engine
