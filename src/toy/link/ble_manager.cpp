/*
 * Runs the toy operations as routines, one at a time, over the plug-in's event interface. Event
 * handlers store results in fields, and the routines poll those fields frame by frame: 0 means
 * still waiting, 1 success and 9 failure with the reason in `errmsg`. An operation on a toy takes
 * the turn, starts the plug-in, scans for the address, then leaves the transfer to a child object
 * that reports back once. Its number and parameters tell the child what to transfer.
 */
#include "toy/link/ble_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/interfaces/debugger.h"
#include "frame/manager_object.h"
#include "toy/data/byte_management.h"
#include "toy/link/ble_controller.h"
#include "toy/link/ble_controller_event_handler.h"
#include "toy/link/ble_read_child.h"

namespace Rux2App::Lib::BLE {
namespace {

using NuvletBLE::BLEController;
using NuvletBLE::BLEControllerEventHandler;

void log(std::string_view line) {
    ManagerObject::PutLog(line);
    engine::Log::info("BLEManager:{}", line);
}

/// Destroys the transfer's object when the operation ends in any way, so that a stopped operation leaves no transfer
/// listening to the radio.
struct TransferGuard {
    // A handle, not a pointer: when `mGetByte` has already destroyed the node, the destructor
    // finds it empty and does nothing.
    engine::Handle<engine::Node> node;
    ~TransferGuard() {
        if (node) node->destroy();
    }
};

}  // namespace

// The events are static and outlive this component, so each registration is kept for `onDisable`
// to remove.
void BLEManager::onEnable() {
    initialized_ =
        BLEControllerEventHandler::OnBleDidInitializeEvent.add(*this, [this] { HandleOnBleDidInitializeEvent(); });
    initError_ = BLEControllerEventHandler::OnBleDidInitializeErrorEvent.add(
        *this, [this](const std::string& message) { HandleOnBleDidInitializeErrorEvent(message); });
    scanned_ = BLEControllerEventHandler::OnBleDidCompletePeripheralScanEvent.add(
        *this, [this](const std::vector<std::string>& names, const std::vector<std::string>& addresses) {
            HandleOnBleDidCompletePeripheralScanEvent(names, addresses);
        });
    scanError_ = BLEControllerEventHandler::OnBleDidCompletePeripheralScanErrorEvent.add(
        *this, [this](const std::string& message) { HandleOnBleDidCompletePeripheralScanErrorEvent(message); });
}

void BLEManager::onDisable() {
    BLEControllerEventHandler::OnBleDidInitializeEvent.remove(initialized_);
    BLEControllerEventHandler::OnBleDidInitializeErrorEvent.remove(initError_);
    BLEControllerEventHandler::OnBleDidCompletePeripheralScanEvent.remove(scanned_);
    BLEControllerEventHandler::OnBleDidCompletePeripheralScanErrorEvent.remove(scanError_);
}

void BLEManager::HandleOnBleDidInitializeEvent() {
    log("HandleOnBleDidInitializeEvent");
    minitble = 1;
}

void BLEManager::HandleOnBleDidInitializeErrorEvent(const std::string& message) {
    log("HandleOnBleDidInitializeErrorEvent:" + message);
    minitble = 9;
    // The match is exact, down to the two spaces. Texts that match neither case are passed on
    // unchanged.
    if (message.find("bluetooth  off") != std::string::npos)
        errmsg = "bleoff";
    else if (message.find("permission denied") != std::string::npos)
        errmsg = "permoff";
    else
        errmsg = message;
}

void BLEManager::HandleOnBleDidCompletePeripheralScanEvent(const std::vector<std::string>& names,
                                                           const std::vector<std::string>& addresses) {
    // The list is rebuilt on each scan, so devices from an earlier attempt don't linger in the
    // answer.
    pJsons.clear();
    for (std::size_t i = 0; i < names.size() && i < addresses.size(); ++i) {
        for (const std::string& sought : muuids)
            if (addresses[i] == sought) {
                // This is the place in the plug-in's full list, which the connection needs, not
                // the place in the filtered `pJsons`. The break leaves just the inner loop, so
                // with several sought toys nearby the last one listed wins: sought C and A among
                // A, B, C gives 2.
                uuidcheck = int(i);
                break;
            }
        log(fmt::format("find device {}: {}", i, names[i]));
        if (names[i] == DEVICE_NAME) pJsons.push_back({addresses[i], names[i]});
    }
    // Finding no toy is still a success; `scan` then answers with an empty list.
    mgetperiperals = 1;
}

void BLEManager::HandleOnBleDidCompletePeripheralScanErrorEvent(const std::string& message) {
    log("HandleOnBleDidCompletePeripheralScanErrorEvent:" + message);
    mgetperiperals = 9;
    errmsg = message;
}

// Waits until an event handler sets the given field, or sets it to 9 itself once the limit has
// passed. The caller must zero the field before sending its request, or an old answer would end
// the wait at once. The limit is counted in frames: 2 seconds at 60 frames a second are 120 waits.
engine::Routine<> BLEManager::answerOf(int BLEManager::* field, float limit, std::string timeout) {
    const int frames = int(limit * engine::Time::framesPerSecond);
    // The field is tested before the first wait, so an answer given during the request itself
    // costs no frame.
    for (int waited = 0; this->*field == 0; ++waited) {
        if (waited >= frames) {
            this->*field = 9;
            errmsg = timeout;
            co_return;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine<bool> BLEManager::startPlugin(bool permissionOnly) {
    co_await engine::seconds(0.2f);
    // Clears the reason of the previous operation, and resets the field before the request so that
    // its answer can't be overwritten.
    errmsg.clear();
    minitble = 0;
    // Without the plug-in no answer would ever come.
    if (!BLEController::available()) {
        errmsg = "plugin unavailable";
        co_return false;
    }
    // Both requests are answered by the same initialize events, so one wait serves either.
    if (permissionOnly)
        BLEController::CheckGpsPermission();
    else
        BLEController::InitBLEFramework();
    co_await answerOf(&BLEManager::minitble, INIT_LIMIT, "init timeout");
    co_return minitble == 1;
}

engine::Routine<BLEManager::LinkAnswer> BLEManager::check() {
    // The turn is held in a local for the whole routine, so that a second operation meanwhile gets
    // the busy answer.
    const auto turn = ToyTurn::take(moperating);
    if (!turn) co_return LinkAnswer{false, std::string(BUSY)};
    if (!co_await startPlugin(true)) co_return LinkAnswer{false, errmsg};
    co_await engine::seconds(0.2f);
    co_return LinkAnswer{true, std::string()};
}

engine::Routine<BLEManager::LinkAnswer> BLEManager::scan() {
    const auto turn = ToyTurn::take(moperating);
    if (!turn) co_return LinkAnswer{false, std::string(BUSY)};
    if (!co_await startPlugin(false)) co_return LinkAnswer{false, errmsg};
    co_await engine::seconds(0.2f);
    // With no sought addresses the scan handler leaves `uuidcheck` alone and just collects the
    // toys.
    muuids.clear();
    for (int retry = 0;; ++retry) {
        mgetperiperals = 0;
        BLEController::ScanForPeripherals();
        co_await answerOf(&BLEManager::mgetperiperals, SCAN_LIMIT, "scan timeout");
        if (mgetperiperals == 1) co_return LinkAnswer{true, pJsons};
        // Only a failed scan is repeated, one second apart. `retry` runs from 0 to 3, so the
        // fourth failure is answered with the last error.
        if (retry >= 3) co_return LinkAnswer{false, errmsg};
        co_await engine::seconds(1);
    }
}

// Scans until one of the addresses in `muuids` turns up, which must be filled beforehand. In
// contrast to `scan`, a failed scan ends the search at once, while a successful one without the
// toy is repeated, up to four scans.
engine::Routine<> BLEManager::findToy() {
    toychecked = false;
    // 0 is a valid place in the device list, so -1 stands for not found.
    uuidcheck = -1;
    for (int retry = 0;; ++retry) {
        mgetperiperals = 0;
        BLEController::ScanForPeripherals();
        co_await answerOf(&BLEManager::mgetperiperals, SCAN_LIMIT, "scan timeout");
        if (mgetperiperals == 9) break;
        if (uuidcheck >= 0) {
            toychecked = true;
            co_return;
        }
        if (retry >= 3) break;
        co_await engine::seconds(1);
    }
    // Both ways out of the loop end with this text, which replaces a scan's own error.
    errmsg = "scan retry timeout";
}

engine::Routine<BLEManager::LinkAnswer> BLEManager::operate(std::vector<std::string> uuids, int command,
                                                            engine::Values params, bool settle) {
    const auto turn = ToyTurn::take(moperating);
    if (!turn) co_return LinkAnswer{false, std::string(BUSY)};
    if (!co_await startPlugin(false)) co_return LinkAnswer{false, errmsg};
    if (settle) co_await engine::seconds(0.2f);
    // The scan handler compares against this member, so it must be set before the search starts.
    muuids = std::move(uuids);
    co_await findToy();
    if (!toychecked) co_return LinkAnswer{false, errmsg};
    co_await engine::seconds(0.2f);

    // Reset before `ReadStart`, so that a report made during that call isn't lost.
    mget_byte = 0;
    engine::Node& thread = node().addChild("blethread", [](engine::Node& made) { made.add<BLEReadChild>(); });
    child = thread;
    // The guard lives in the routine's frame, so its destructor also runs when the routine is
    // stopped during the wait below.
    const TransferGuard guard{child};
    const engine::Handle<BLEManager> self(this);
    // The index belongs to the scan just made and is good only for that device list. The callback
    // holds a handle, so a report after this component is gone has no effect.
    thread.get<BLEReadChild>()->ReadStart(uuidcheck, command, std::move(params),
                                          [self](bool success, const engine::Value& data) {
                                              if (self) self->mGetByte(success, data);
                                          });
    co_await engine::until([this] { return mget_byte != 0; });
    if (mget_byte == 9) co_return LinkAnswer{false, errmsg};
    // Only a visit's record is put out, and only with bit 0x100 of the debug code set: 0x300 does
    // it, 0x200 doesn't.
    if (command == 1 && (ManagerObject::app.debugCode & 0x100)) {
        if (Utils::IDebugger* sink = ManagerObject::debug.get()) sink->visitput(byteData);
        ByteManagement::binput(engine().platform().dataDir, "visit_response", byteData);
    }
    co_return LinkAnswer{true, byteData};
}

// Ends the wait in `operate`. A success must carry `engine::Bytes`; a failure carries its text,
// and a value of another type leaves the reason empty. The bytes are cleared on failure so that an
// earlier toy's data doesn't remain.
void BLEManager::mGetByte(bool success, const engine::Value& data) {
    log(fmt::format("getbyte:{},{}", success ? "True" : "False", data.toString()));
    if (child) child->destroy();
    if (success) {
        log("thread success");
        mget_byte = 1;
        byteData = data.as<engine::Bytes>();
    } else {
        mget_byte = 9;
        byteData.clear();
        errmsg = data.valueOr<std::string>();
    }
}

engine::Routine<BLEManager::LinkAnswer> BLEManager::visit(std::string uuid) {
    return operate({std::move(uuid)}, 1, {}, false);
}

engine::Routine<BLEManager::LinkAnswer> BLEManager::backhome(std::string uuid, engine::TexturePtr avatarTex) {
    // The parameters travel untyped and by position, here and in the calls below, so their order
    // and the command number must agree with what `BLEReadChild` expects.
    return operate({std::move(uuid)}, 2, {0, avatarTex}, false);
}

engine::Routine<BLEManager::LinkAnswer> BLEManager::gift(std::vector<std::string> uuids, int getpp,
                                                         engine::TextAssetPtr itemdata) {
    // Several addresses may be given, and the gift goes to the one the search settles on. Only
    // this operation asks for the extra 0.2 second pause after the plug-in starts.
    return operate(std::move(uuids), 3, {getpp, itemdata}, true);
}

engine::Routine<BLEManager::LinkAnswer> BLEManager::kekkon(std::string uuid, int csex, int bkind, int pkind,
                                                           engine::Bytes visitData, engine::Bytes charaData,
                                                           engine::TexturePtr avatarTex, int bkind2) {
    // Both byte arrays are moved into the parameter list, so the partner's record and image aren't
    // copied again here.
    return operate({std::move(uuid)}, 4,
                   {csex, bkind, pkind, 0, std::move(visitData), std::move(charaData), avatarTex, bkind2}, false);
}

}  // namespace Rux2App::Lib::BLE
