/*
 * Receives the native plug-in's text messages through one surviving component and raises them as
 * static events. A message is matched by object and method name, then its text is either
 * "Success", an error text or, for received data, hexadecimal bytes. A finished scan carries no
 * devices itself, so the handler asks the controller for the list and parses it before raising the
 * event. Listeners can subscribe without holding the component, because the events are static.
 */
#include "toy/link/ble_controller_event_handler.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "toy/link/ble_controller.h"

namespace NuvletBLE {
namespace {

constexpr std::string_view Success = "Success";

/// An array of texts, or nothing for any other value.
std::optional<std::vector<std::string>> texts(const nlohmann::json& array) {
    // One item that isn't text rejects the whole array; skipping it would shift the later names
    // against their addresses.
    if (!array.is_array()) return std::nullopt;
    std::vector<std::string> read;
    for (const auto& item : array) {
        if (!item.is_string()) return std::nullopt;
        read.push_back(item.get<std::string>());
    }
    return read;
}

}  // namespace

void BLEControllerEventHandler::awake() {
    // The return keeps a later copy from taking over the listener and the port while its object is
    // being destroyed.
    if (instance && instance.get() != this) {
        node().destroy();
        return;
    }
    instance = engine::Handle<BLEControllerEventHandler>(this);
    // Only an object without a parent is handed to the scene keeper; a child stays in its parent's
    // care.
    if (!node().parent()) engine().scenes().keep(node());
    engine::NativePlugin& port = engine().platform().plugin;
    const engine::Handle<BLEControllerEventHandler> self(this);
    // The listener holds a handle and tests it, so a message that arrives after the component is
    // gone is dropped. It is set before `attach`, which already calls into the plug-in.
    port.setListener([self](const engine::NativePlugin::Message& message) {
        if (self) self->dispatch(message);
    });
    BLEController::attach(&port);
}

void BLEControllerEventHandler::onDestroy() {
    // A destroyed copy also comes through here, and it must not remove the listener or the port of
    // the surviving instance.
    if (instance.get() != this) return;
    engine::NativePlugin& port = engine().platform().plugin;
    port.setListener(nullptr);
    BLEController::detach(&port);
    instance = {};
}

void BLEControllerEventHandler::dispatch(const engine::NativePlugin::Message& message) {
    // Messages addressed to another object are ignored without a log line, whereas an unknown
    // method for this object is logged.
    if (message.object != OBJECT_NAME) return;
    const std::string& text = message.text;
    if (message.method == "OnBleDidInitialize")
        OnBleDidInitialize(text);
    else if (message.method == "OnBleDidConnect")
        OnBleDidConnect(text);
    else if (message.method == "OnBleDidDisconnect")
        OnBleDidDisconnect(text);
    else if (message.method == "OnBleDidSendBufferData")
        OnBleDidSendBufferData(text);
    else if (message.method == "OnBleDidReceiveData")
        OnBleDidReceiveData(text);
    else if (message.method == "OnBleDidCompletePeripheralScan")
        OnBleDidCompletePeripheralScan(text);
    else
        engine::Log::warning("BLEControllerEventHandler:unknown message {}", message.method);
}

void BLEControllerEventHandler::OnBleDidInitialize(const std::string& message) {
    if (message == Success)
        OnBleDidInitializeEvent.raise();
    else
        OnBleDidInitializeErrorEvent.raise(message);
}

void BLEControllerEventHandler::OnBleDidConnect(const std::string& message) {
    if (message == Success)
        OnBleDidConnectEvent.raise();
    else
        OnBleDidConnectErrorEvent.raise(message);
}

void BLEControllerEventHandler::OnBleDidDisconnect(const std::string& message) {
    if (message == Success)
        OnBleDidDisconnectEvent.raise();
    else
        OnBleDidDisconnectErrorEvent.raise(message);
}

void BLEControllerEventHandler::OnBleDidSendBufferData(const std::string& message) {
    // There is no error event for a write: any other text raises nothing.
    if (message == Success) OnBleDidSendBufferDataEvent.raise();
}

void BLEControllerEventHandler::OnBleDidReceiveData(const std::string& message) {
    const std::optional<engine::Bytes> data = StringToByteArray(message);
    if (!data) {
        engine::Log::error("BLEControllerEventHandler:The binary key cannot have an odd number of digits");
        return;
    }
    OnBleDidReceiveDataEvent.raise(*data);
}

void BLEControllerEventHandler::OnBleDidCompletePeripheralScan(const std::string& message) {
    if (message != Success) {
        OnBleDidCompletePeripheralScanErrorEvent.raise(message);
        return;
    }
    // This calls back into the plug-in during its own message. A list that can't be used ends as
    // the same error event as a failed scan.
    auto read = ReadDeviceList(BLEController::GetListOfDevices());
    if (const auto* error = std::get_if<std::string>(&read))
        OnBleDidCompletePeripheralScanErrorEvent.raise(*error);
    else {
        const DeviceList& list = std::get<DeviceList>(read);
        OnBleDidCompletePeripheralScanEvent.raise(list.peripherals, list.uuid_addressPeripherals);
    }
}

std::optional<engine::Bytes> BLEControllerEventHandler::StringToByteArray(std::string_view hex) {
    // "0A-FF-" has 6 characters and gives two bytes, 0 × 16 + 10 = 10 and 15 × 16 + 15 = 255.
    // "0A-F" has 4 and is refused. An empty text gives an empty array, not a refusal.
    if (hex.size() % 3 == 1) return std::nullopt;
    engine::Bytes bytes(hex.size() / 3);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(GetHexVal(hex[3 * i]) * 16 + GetHexVal(hex[3 * i + 1]));
    return bytes;
}

int BLEControllerEventHandler::GetHexVal(char hex) {
    const int value = static_cast<unsigned char>(hex);
    // Digits lie below 58 and capitals start at 65, so '9' gives 57 - 48 = 9 and 'A' gives 65 - 55
    // = 10. The character must be a digit or a capital A to F, since it isn't checked.
    return value - (value < 58 ? 48 : 55);
}

std::variant<DeviceList, std::string> BLEControllerEventHandler::ReadDeviceList(const std::string& text) {
    if (text == "NO DEVICE FOUND") return std::string("no device found");
    std::string unreadable = "failed json string:" + text;
    // Parsing runs without exceptions, so bad text, including the empty one given without a
    // plug-in, comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return unreadable;
    if (json.empty()) return std::string("device list count zero");
    const nlohmann::json none = nlohmann::json::array();
    // A missing key is read as an empty array, as indexing a constant object by an absent key
    // isn't allowed. {"data":["a"]} thus has one name and no address, and is refused below.
    const auto names = texts(json.contains("data") ? json["data"] : none);
    const auto addresses = texts(json.contains("uuid_address") ? json["uuid_address"] : none);
    // The controller pairs the two by position, so lists that do not pair are no device list at all.
    if (!names || !addresses || names->size() != addresses->size()) return unreadable;
    return DeviceList{*names, *addresses};
}

}  // namespace NuvletBLE
