#pragma once

#include "engine/core/handle.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Rux2App::Test {

/// Writes "True" to the log when its scene starts.
class AvatarTestMain final : public engine::Component {
protected:
    void start() override;
};

/// Writes the size of the bounds of two sprite renderers to the log when its scene starts.
class TestBMain final : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> c1, c2;

protected:
    void start() override;
};

}  // namespace Rux2App::Test
