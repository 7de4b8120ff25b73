#pragma once

#include "engine/core/value.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::Events {

/// A scene's entry: the view service hands it the parameters of `change` or `add` right after loading.
class IReceiver {
public:
    virtual ~IReceiver() = default;
    virtual void receive(const engine::Values& parameter) = 0;
};

/// Keeps the loading cover up until the scene can be shown; the view service asks every 0.1 s.
class IReadyable {
public:
    virtual ~IReadyable() = default;
    virtual bool ready() const = 0;
};

}  // namespace Rux2App::Lib::Events
