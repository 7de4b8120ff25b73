/*
 * Records calls and answers them at once, while messages to the app are queued.
 */
#include "platform/headless/plugin_slot.h"

namespace engine::headless {

std::string PluginSlot::call(const std::string& method, const std::vector<std::string>& arguments) {
    calls_.push_back(method);
    return handler_ ? handler_(method, arguments) : "";
}

void PluginSlot::send(Message message) {
    courier_.deliver([this, message = std::move(message)] {
        // The listener is looked up on delivery, so one set after `send` still hears the message.
        if (listener_) listener_(message);
    });
}

}  // namespace engine::headless
