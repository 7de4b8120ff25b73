#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/event.h"
#include "engine/ports/native_plugin.h"
#include "engine/scene/component.h"

namespace NuvletBLE {

/// The devices of one scan: names and addresses, at the places that `ConnectPeripheralAtIndex` takes.
struct DeviceList {
    std::vector<std::string> peripherals;
    std::vector<std::string> uuid_addressPeripherals;
};

/// Hears the plug-in's messages and raises them as static events. It sits on a persistent object, and only one lives:
/// a later copy destroys its own object.
class BLEControllerEventHandler final : public engine::Component {
public:
    /// The object the plug-in sends its messages to.
    static constexpr const char* OBJECT_NAME = "BLEControllerEventHandler";

    static inline engine::Handle<BLEControllerEventHandler> instance;

    static inline engine::Event<> OnBleDidSendBufferDataEvent;
    static inline engine::Event<> OnBleDidConnectEvent;
    static inline engine::Event<> OnBleDidDisconnectEvent;
    static inline engine::Event<engine::Bytes> OnBleDidReceiveDataEvent;
    static inline engine::Event<> OnBleDidInitializeEvent;
    static inline engine::Event<std::vector<std::string>, std::vector<std::string>> OnBleDidCompletePeripheralScanEvent;
    static inline engine::Event<std::string> OnBleDidInitializeErrorEvent;
    static inline engine::Event<std::string> OnBleDidConnectErrorEvent;
    static inline engine::Event<std::string> OnBleDidDisconnectErrorEvent;
    static inline engine::Event<std::string> OnBleDidCompletePeripheralScanErrorEvent;

    // The plug-in's messages, each with its one text.
    void OnBleDidInitialize(const std::string& message);
    void OnBleDidConnect(const std::string& message);
    void OnBleDidDisconnect(const std::string& message);
    void OnBleDidSendBufferData(const std::string& message);
    void OnBleDidReceiveData(const std::string& message);
    void OnBleDidCompletePeripheralScan(const std::string& message);

    /// Received bytes as the plug-in writes them: two upper-case hexadecimal digits and one separator a byte. A text
    /// whose length leaves 1 over a multiple of 3 is refused (nothing); an incomplete last byte is dropped.
    static std::optional<engine::Bytes> StringToByteArray(std::string_view hex);
    static int GetHexVal(char hex);
    /// The device list text read into names and addresses, or the scan error it makes.
    static std::variant<DeviceList, std::string> ReadDeviceList(const std::string& text);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void dispatch(const engine::NativePlugin::Message& message);
};

}  // namespace NuvletBLE
