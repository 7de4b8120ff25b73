#pragma once

#include "engine/scene/component.h"

/// Small endless motions that keep a still screen alive. Each moves only its own node, around where the layout put it,
/// and counts game time, so that a test sees the same picture on every run.
namespace Rux2App::theme {

/// Swells and shrinks, as a prompt that asks to be tapped.
class Pulse final : public engine::Component {
public:
    /// The largest growth, as a fraction of the size.
    float amount = 0.06f;
    float period = 1.2f;

protected:
    void animate() override;
};

/// Hops up and down, as a character waiting happily.
class Bob final : public engine::Component {
public:
    /// In the parent's units.
    float height = 18;
    float period = 0.9f;
    /// Where in its hop it starts, from 0 to 1, so that a row of them does not move as one.
    float phase = 0;

protected:
    void start() override;
    void animate() override;

private:
    float baseY_ = 0;
};

}  // namespace Rux2App::theme
