#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The port for native code that lives outside the app, such as the radio link to a toy. The app calls its methods by
/// name with text arguments; it answers at once with text, and later through messages to a named object.
class NativePlugin {
public:
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };
    using Listener = std::function<void(const Message&)>;

    virtual ~NativePlugin() = default;
    /// "" when the method answers nothing.
    virtual std::string call(const std::string& method, const std::vector<std::string>& arguments) = 0;
    /// Messages are delivered between frames, never inside `call`.
    virtual void setListener(Listener listener) = 0;
};

}  // namespace engine
