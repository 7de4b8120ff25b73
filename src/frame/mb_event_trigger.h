#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib {

namespace detail {

/// Takes the engine's hooks for the relay below, whose event has the name of one of them.
class LifeHooks : public engine::Component {
protected:
    virtual void born() = 0;
    virtual void gone() = 0;
    void awake() final { born(); }
    void onDestroy() final { gone(); }
};

}  // namespace detail

/// Tells whoever a layout wired to it when its object comes to life and when it goes.
class MBEventTrigger final : public detail::LifeHooks {
public:
    engine::Event<> onAwake;
    engine::Event<> onDestroy;

private:
    void born() override { onAwake.raise(); }
    void gone() override { onDestroy.raise(); }
};

}  // namespace Rux2App::Lib
