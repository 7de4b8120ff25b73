/*
 * Forwards to a plug-in that may arrive late, and keeps the listener so that the two are joined
 * whichever of them is set first.
 */
#include "platform/desktop/plugin_slot.h"

namespace engine {

void PluginSlot::fill(std::unique_ptr<NativePlugin> plugin) {
    plugin_ = std::move(plugin);
    if (plugin_ && listener_) plugin_->setListener(listener_);
}

std::string PluginSlot::call(const std::string& method, const std::vector<std::string>& arguments) {
    return plugin_ ? plugin_->call(method, arguments) : "";
}

void PluginSlot::setListener(Listener listener) {
    listener_ = std::move(listener);
    if (plugin_) plugin_->setListener(listener_);
}

}  // namespace engine
