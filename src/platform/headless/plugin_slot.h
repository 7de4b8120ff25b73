#pragma once

#include "engine/ports/native_plugin.h"
#include "platform/headless/courier.h"

namespace engine::headless {

/// Where native code would be: a test or the simulated toy answers the calls and sends the messages.
class PluginSlot final : public NativePlugin {
public:
    using Handler = std::function<std::string(const std::string& method, const std::vector<std::string>& arguments)>;

    explicit PluginSlot(const Courier& courier) : courier_(courier) {}

    /// "" while nothing fills the slot.
    std::string call(const std::string& method, const std::vector<std::string>& arguments) override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    void fill(Handler handler) { handler_ = std::move(handler); }
    /// The native side sends a message; it arrives between frames.
    void send(Message message);
    /// Every call made, as the method's name, oldest first.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    const Courier& courier_;
    Handler handler_;
    Listener listener_;
    std::vector<std::string> calls_;
};

}  // namespace engine::headless
