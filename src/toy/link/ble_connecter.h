#pragma once

#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/bytes.h"
#include "engine/core/value.h"
#include "engine/draw/texture.h"
#include "engine/routine/routine.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::Net {

/// How one toy-link operation ended. On success `data` holds what the operation names; on failure it is the error
/// text: "bleoff" when Bluetooth is off, "csumerror" when the toy's data failed its checksum, "permoff" when the
/// location permission was refused, "busy" while another operation still works with the toy, or another text of the
/// link's own.
struct LinkAnswer {
    bool ok = false;
    engine::Value data;

    /// The failure text; empty on success or when the link gave none.
    std::string error() const { return ok ? std::string() : data.valueOr<std::string>(); }
};

/// The toy link: all radio work with a toy. Only the connector calls it. Each operation is a routine that the
/// connector awaits, and it ends with exactly one answer. One runs at a time: the toy has one connection.
class IBLEConnecter {
public:
    /// The failure text of an operation asked for while another still works with the toy.
    static constexpr const char* BUSY = "busy";

    virtual ~IBLEConnecter() = default;

    /// Whether the app may use the phone's location; success carries "".
    virtual engine::Routine<LinkAnswer> check() = 0;
    /// The toys nearby: a `std::vector<Model::PeripheralJson>`, possibly empty.
    virtual engine::Routine<LinkAnswer> scan() = 0;
    /// Reads the toy at that address: the toy user record it sent, as `engine::Bytes`.
    virtual engine::Routine<LinkAnswer> visit(std::string uuid) = 0;
    /// Writes points and an item's data record (null for points only) into whichever of these toys is nearby.
    virtual engine::Routine<LinkAnswer> gift(std::vector<std::string> uuids, int getpp,
                                             engine::TextAssetPtr itemdata) = 0;
    /// Writes the player's characters and the 54 × 72 avatar picture back into the toy.
    virtual engine::Routine<LinkAnswer> backhome(std::string uuid, engine::TexturePtr avatarTex) = 0;
    /// Writes a marriage into the linked toy: our marrying character's sex and which of ours it is (`bkind`), the
    /// match kind, the partner's toy user record and its marrying character's 32 KiB image, our avatar picture, and
    /// which of the partner's characters marries (`bkind2`).
    virtual engine::Routine<LinkAnswer> kekkon(std::string uuid, int csex, int bkind, int pkind,
                                               engine::Bytes visitData, engine::Bytes charaData,
                                               engine::TexturePtr avatarTex, int bkind2) = 0;
};

}  // namespace Rux2App::Lib::Net
