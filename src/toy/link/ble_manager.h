#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/model/records.h"
#include "toy/link/ble_connecter.h"
#include "toy/link/toy_turn.h"

namespace Rux2App::Lib::BLE {

/// The app's toy link: it starts the Bluetooth plug-in, scans, finds a toy by its address, and runs one transfer per
/// operation on a fresh object named "blethread". The connector holds it as its `IBLEConnecter`.
class BLEManager final : public engine::Component, public Net::IBLEConnecter {
public:
    /// The name toys advertise; only devices of exactly this name count as toys.
    static constexpr const char* DEVICE_NAME = "NVLT_plinks";
    /// How long the plug-in may take to start or to ask for the permission (the user may be reading the prompt), and
    /// to finish a scan, before the operation gives up.
    static constexpr float INIT_LIMIT = 120;
    static constexpr float SCAN_LIMIT = 30;

    using LinkAnswer = Net::LinkAnswer;

    engine::Routine<LinkAnswer> check() override;
    engine::Routine<LinkAnswer> scan() override;
    engine::Routine<LinkAnswer> visit(std::string uuid) override;
    engine::Routine<LinkAnswer> gift(std::vector<std::string> uuids, int getpp, engine::TextAssetPtr itemdata) override;
    engine::Routine<LinkAnswer> backhome(std::string uuid, engine::TexturePtr avatarTex) override;
    engine::Routine<LinkAnswer> kekkon(std::string uuid, int csex, int bkind, int pkind, engine::Bytes visitData,
                                       engine::Bytes charaData, engine::TexturePtr avatarTex, int bkind2) override;

    /// The running transfer's object, while there is one.
    engine::Node* transfer() const { return child.get(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// Starts the plug-in; false, with `errmsg` set, when it refused or never answered.
    engine::Routine<bool> startPlugin(bool permissionOnly);
    /// Polls the field until the plug-in's answer sets it; a wait past `limit` seconds sets it to 9 with `timeout`.
    engine::Routine<> answerOf(int BLEManager::* field, float limit, std::string timeout);
    /// Scans until a device with a sought address is listed, at most four times 1 s apart; sets `toychecked`.
    engine::Routine<> findToy();
    /// One toy operation: start, find the toy among `uuids`, run the transfer, report.
    engine::Routine<LinkAnswer> operate(std::vector<std::string> uuids, int command, engine::Values params,
                                        bool settle);
    void mGetByte(bool success, const engine::Value& data);

    void HandleOnBleDidInitializeEvent();
    void HandleOnBleDidInitializeErrorEvent(const std::string& message);
    void HandleOnBleDidCompletePeripheralScanEvent(const std::vector<std::string>& names,
                                                   const std::vector<std::string>& addresses);
    void HandleOnBleDidCompletePeripheralScanErrorEvent(const std::string& message);

    int minitble = 0;
    int mgetperiperals = 0;
    bool toychecked = false;
    int mget_byte = 0;
    engine::Bytes byteData;
    std::string errmsg;
    std::vector<std::string> muuids;
    int uuidcheck = -1;
    std::vector<Model::PeripheralJson> pJsons;
    engine::Handle<engine::Node> child;
    /// Held by the operation at work: they all share the fields above and the plug-in's one connection.
    bool moperating = false;

    engine::Event<>::Subscription initialized_;
    engine::Event<std::string>::Subscription initError_, scanError_;
    engine::Event<std::vector<std::string>, std::vector<std::string>>::Subscription scanned_;
};

}  // namespace Rux2App::Lib::BLE
