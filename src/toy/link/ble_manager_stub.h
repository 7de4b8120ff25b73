#pragma once

#include "engine/scene/component.h"
#include "toy/link/ble_connecter.h"

namespace Rux2App::Lib::BLE {

/// A toy link with no toy behind it, for test scenes: every operation waits one frame and succeeds. A scan finds one
/// toy, and a visit reads the toy user record that ships with the app ("toy/visit_hutago").
class BLEManagerStub final : public engine::Component, public Net::IBLEConnecter {
public:
    /// The address of the one toy a scan finds.
    static constexpr const char* address = "ASDFASDFASDF";

    engine::Routine<Net::LinkAnswer> check() override;
    engine::Routine<Net::LinkAnswer> scan() override;
    engine::Routine<Net::LinkAnswer> visit(std::string uuid) override;
    engine::Routine<Net::LinkAnswer> gift(std::vector<std::string> uuids, int getpp,
                                          engine::TextAssetPtr itemdata) override;
    engine::Routine<Net::LinkAnswer> backhome(std::string uuid, engine::TexturePtr avatarTex) override;
    engine::Routine<Net::LinkAnswer> kekkon(std::string uuid, int csex, int bkind, int pkind, engine::Bytes visitData,
                                            engine::Bytes charaData, engine::TexturePtr avatarTex, int bkind2) override;
};

}  // namespace Rux2App::Lib::BLE
