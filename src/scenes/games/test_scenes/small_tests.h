#pragma once

#include "engine/core/handle.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/component.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/view/chara/avatar_behaviour.h"

namespace Rux2App::Test {

/// Writes "True" to the log when its scene starts, and dresses its avatar once the services have its parts.
class AvatarTestMain final : public engine::Component, public Lib::Events::IReceiver {
public:
    engine::Handle<Lib::View::AvatarBehaviour> avatar;

    void receive(const engine::Values& parameter) override;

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
