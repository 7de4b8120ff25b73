#pragma once

#include <concepts>
#include <memory>

#include "engine/core/handle.h"

namespace Rux2App::Lib {

/// Where the registry keeps one service: a weak reference to an object implementing the interface, so that a service
/// that has gone (its object destroyed, or a test's engine shut down) reads as absent instead of dangling.
template <class Interface>
class ServiceSlot {
public:
    template <class T>
        requires(std::derived_from<T, Interface> && std::derived_from<T, engine::Trackable>)
    void set(T& service) {
        service_ = &service;
        life_ = service.lifetime();
    }
    /// For a service reached through its interface: `owner` is the object whose life it shares.
    void set(Interface& service, const engine::Trackable& owner) {
        service_ = &service;
        life_ = owner.lifetime();
    }
    void reset() { *this = ServiceSlot(); }

    /// Null when none was set or it has gone.
    Interface* get() const { return life_.expired() ? nullptr : service_; }
    explicit operator bool() const { return get() != nullptr; }
    Interface* operator->() const { return get(); }

private:
    Interface* service_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace Rux2App::Lib
