#pragma once

#include <memory>

#include "engine/ports/native_plugin.h"

namespace engine {

/// Where the app's native plug-in goes once there is one. Until it is filled, calls answer nothing and no message
/// comes, as on a computer without the radio.
class PluginSlot final : public NativePlugin {
public:
    /// The listener already set is handed to the new plug-in.
    void fill(std::unique_ptr<NativePlugin> plugin);
    std::string call(const std::string& method, const std::vector<std::string>& arguments) override;
    void setListener(Listener listener) override;

private:
    std::unique_ptr<NativePlugin> plugin_;
    Listener listener_;
};

}  // namespace engine
