/*
 * Forwards calls by method name to the one attached native port and turns the text answers into
 * booleans, bytes or optional text. The port and the plug-in's name are shared by all callers
 * through one static bridge, so `attach` has to run before a call can have an effect. Later
 * results don't come back here but as messages to the event handler.
 */
#include "toy/link/ble_controller.h"

namespace NuvletBLE {
namespace {

// The port is borrowed: it isn't deleted here, and it must stay alive until it is detached or
// replaced.
struct Bridge {
    engine::NativePlugin* port = nullptr;
    /// The singleton's name as the plug-in gave it; empty when there is none.
    std::string blejo;
};

Bridge& bridge() {
    static Bridge held;
    return held;
}

}  // namespace

void BLEController::attach(engine::NativePlugin* port) {
    Bridge& held = bridge();
    held.port = port;
    // The name is asked for once and kept, so `available` doesn't have to call the port. A null
    // port leaves it empty.
    held.blejo = port ? port->call(INSTANCE_METHOD, {}) : "";
}

void BLEController::detach(engine::NativePlugin* port) {
    // A port that has already been replaced by another leaves the newer attachment alone.
    if (bridge().port == port) bridge() = {};
}

bool BLEController::available() {
    return bridge().port && !bridge().blejo.empty();
}

std::string BLEController::call(const char* method, std::vector<std::string> arguments) {
    return available() ? bridge().port->call(method, arguments) : "";
}

void BLEController::InitBLEFramework() {
    call("_InitBLEFramework");
}

void BLEController::CheckGpsPermission() {
    call("_CheckGpsPermission");
}

void BLEController::ScanForPeripherals() {
    call("_ScanForPeripherals");
}

std::string BLEController::GetListOfDevices() {
    return call("_GetListOfDevices");
}

bool BLEController::ConnectPeripheralAtIndex(int peripheralIndex) {
    // The comparison is exact, so the empty fallback text counts as false.
    return call("_ConnectPeripheralAtIndex", {std::to_string(peripheralIndex)}) == "True";
}

void BLEController::SendData(engine::ByteView data) {
    // The second argument counts bytes, not digits: the bytes 1, 10, 255 go out as "010AFF" and
    // "3".
    call("_SendData", {engine::toHex(data), std::to_string(data.size())});
}

void BLEController::SendBufferData(engine::ByteView bufferData, int iSleep) {
    call("_SendBufferData", {engine::toHex(bufferData), std::to_string(bufferData.size()), std::to_string(iSleep)});
}

std::optional<std::string> BLEController::GetOpenUrl() {
    std::string url = call("_GetOpenUrl");
    if (url.empty()) return std::nullopt;
    return url;
}

void BLEController::CheckBlePermission() {
    call("_CheckBlePermission");
}

bool BLEController::IsDeviceConnected() {
    return call("_IsDeviceConnected") == "True";
}

bool BLEController::SearchDevicesDidFinish() {
    return call("_SearchDevicesDidFinish") == "True";
}

bool BLEController::ConnectPeripheral(const std::string& device) {
    return call("_ConnectPeripheral", {device}) == "True";
}

engine::Bytes BLEController::GetData() {
    if (!available()) return engine::Bytes(3, 0);
    // An answer that isn't readable as hexadecimal becomes an empty array, distinct from the three
    // zero bytes given without a plug-in.
    return engine::fromHex(call("_GetData")).value_or(engine::Bytes());
}

void BLEController::ChooseFirmwareCodeBinFile() {
    call("_ChooseFirmwareCodeBinFile");
}

void BLEController::StartSPIUpdate(const std::string& path) {
    call("_StartSPIUpdate", {path});
}

void BLEController::StartEEPROMUpdate(const std::string& path) {
    call("_StartEEPROMUpdate", {path});
}

}  // namespace NuvletBLE
