#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/bytes.h"
#include "engine/core/value.h"
#include "engine/draw/texture.h"
#include "engine/routine/routine.h"

namespace Rux2App::Lib::BLE {

/// Where a toy operation reports: success and its data, or failure and a fixed text ("bleoff", "permoff",
/// "csumerror", "scan retry timeout", ...). Called exactly once, as the operation's last step.
using BLECallback = std::function<void(bool success, const engine::Value& data)>;

/// The toy link, as the connector sees it. Every operation is a routine that the caller awaits; one runs at a time,
/// since they share the radio's single connection.
class IBLEConnecter {
public:
    virtual ~IBLEConnecter() = default;

    /// Whether the app may use the phone's location; answers (true, "").
    virtual engine::Routine<> check(BLECallback callback) = 0;
    /// Looks for toys nearby; answers (true, std::vector<PeripheralJson>), which may be empty.
    virtual engine::Routine<> scan(BLECallback callback) = 0;
    /// Reads the toy with this address; answers (true, engine::Bytes): its toy user record.
    virtual engine::Routine<> visit(std::string uuid, BLECallback callback) = 0;
    /// Writes points and, when given, one item's data file into whichever of these toys is nearby; answers
    /// (true, engine::Bytes): the toy's answer.
    virtual engine::Routine<> gift(std::vector<std::string> uuids, int getpp, engine::TextAssetPtr itemdata,
                                   BLECallback callback) = 0;
    /// Sends the characters home with the user's avatar; answers (true, engine::Bytes).
    virtual engine::Routine<> backhome(std::string uuid, engine::TexturePtr avatarTex, BLECallback callback) = 0;
    /// Writes a marriage: the own character's sex, which own character marries (`bkind`), the match kind, the
    /// partner's toy user record and character image, the avatar, and which partner character marries (`bkind2`);
    /// answers (true, engine::Bytes).
    virtual engine::Routine<> kekkon(std::string uuid, int csex, int bkind, int pkind, engine::Bytes visitData,
                                     engine::Bytes charaData, engine::TexturePtr avatarTex, int bkind2,
                                     BLECallback callback) = 0;
};

}  // namespace Rux2App::Lib::BLE
