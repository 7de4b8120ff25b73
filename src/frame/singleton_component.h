#pragma once

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib {

/// A component of which one lives at a time: the first of type `T` to come to life is the instance, and any other
/// created while it lives removes itself (the component only, not its object). `T` derives from this with itself.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// The tags of the objects searched when no instance has registered.
    static constexpr std::array<std::string_view, 1> findTags{"GameController"};

    /// The instance; when none has registered, the first `T` on an active object carrying one of `findTags`, and
    /// otherwise null with a warning.
    static T* Instance() {
        if (instance) return instance.get();
        std::erase_if(live_, [](const engine::Handle<T>& one) { return !one; });
        for (const std::string_view tag : findTags)
            for (const engine::Handle<T>& one : live_)
                if (one->node().tag() == tag && one->node().activeInHierarchy() && !one->destroying()) {
                    instance = one;
                    return instance.get();
                }
        engine::Log::warning("{} is not found", typeName());
        return nullptr;
    }

protected:
    /// The creation hook. A type that adds its own calls this first.
    void awake() override {
        live_.emplace_back(self());
        CheckInstance();
    }
    bool isInstance() const { return instance.get() == static_cast<const T*>(this); }
    /// Registers this one when there is none; otherwise keeps it only if it is the instance already.
    bool CheckInstance() {
        if (!instance) {
            instance = self();
            return true;
        }
        if (Instance() == &self()) return true;
        destroy();
        return false;
    }

private:
    // Only `T` itself can be made this way, so that no type derives from it with another's name.
    SingletonComponent() = default;
    friend T;

    T& self() { return static_cast<T&>(*this); }
    static std::string typeName() {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
        return status == 0 && readable ? std::string(readable.get()) : typeid(T).name();
    }

    static inline engine::Handle<T> instance;
    /// Every `T` that came to life, for the search by tag.
    static inline std::vector<engine::Handle<T>> live_;
};

}  // namespace Rux2App::Lib
