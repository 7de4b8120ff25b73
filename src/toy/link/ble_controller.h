#pragma once

#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/ports/native_plugin.h"

/// The app's whole boundary to the native Bluetooth plug-in.
namespace NuvletBLE {

/// Calls the plug-in's methods by name. Bytes travel as upper-case hexadecimal text and numbers as decimal text.
/// While no plug-in is attached, or the attached port has no plug-in behind it, every call does nothing and answers
/// its fallback, as on a phone without the radio.
class BLEController {
public:
    BLEController() = delete;

    /// The name of the plug-in's singleton, asked for once when a port is attached; a port that answers nothing holds
    /// no plug-in.
    static constexpr const char* INSTANCE_METHOD = "getInstance";
    /// The pause between written chunks that the transfer always asks for; its unit belongs to the plug-in.
    static constexpr int SEND_SLEEP = 19;

    /// The message handler attaches its engine's port when it wakes and detaches it when it goes.
    static void attach(engine::NativePlugin* port);
    static void detach(engine::NativePlugin* port);
    /// Whether a plug-in answers: the fallbacks are taken otherwise.
    static bool available();

    /// Starts the plug-in; it answers with `OnBleDidInitialize`.
    static void InitBLEFramework();
    /// Asks for the location permission; it answers with `OnBleDidInitialize` as well.
    static void CheckGpsPermission();
    /// It answers with `OnBleDidCompletePeripheralScan`.
    static void ScanForPeripherals();
    /// "NO DEVICE FOUND" or a JSON object of the arrays "data" (names) and "uuid_address"; "" without the plug-in.
    static std::string GetListOfDevices();
    /// Whether the request was taken; the connection itself is reported by `OnBleDidConnect`.
    static bool ConnectPeripheralAtIndex(int peripheralIndex);
    /// A short control frame.
    static void SendData(engine::ByteView data);
    /// A whole packet; the plug-in reports the end of the write with `OnBleDidSendBufferData`.
    static void SendBufferData(engine::ByteView bufferData, int iSleep);
    /// The address that opened the app, asked of the plug-in's activity; nothing without one.
    static std::optional<std::string> GetOpenUrl();

    // Calls the app's scenes never make, offered for the plug-in's other uses.

    /// Asks whether Bluetooth may be used; it answers with `OnBleDidInitialize`.
    static void CheckBlePermission();
    /// Whether a toy is connected now; false without the plug-in.
    static bool IsDeviceConnected();
    /// Whether the last scan has finished; false without the plug-in.
    static bool SearchDevicesDidFinish();
    /// Connects to the device of that address; whether the request was taken, false without the plug-in.
    static bool ConnectPeripheral(const std::string& device);
    /// The last frame the toy sent; three zero bytes without the plug-in.
    static engine::Bytes GetData();
    /// Lets the user pick a firmware file for the toy.
    static void ChooseFirmwareCodeBinFile();
    /// Writes the firmware file at that path into the toy's flash chip, or into its settings memory.
    static void StartSPIUpdate(const std::string& path);
    static void StartEEPROMUpdate(const std::string& path);

private:
    static std::string call(const char* method, std::vector<std::string> arguments = {});
};

}  // namespace NuvletBLE
