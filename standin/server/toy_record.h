#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

/// What the server needs to know of a toy user record, the bytes a toy sends when it is read.
namespace standin::toy {

/// The largest record a toy can send.
inline constexpr std::size_t maxRecordSize = 65535;

/// Whether the bytes make a toy user record that the app can read back.
bool readable(engine::ByteView record);
/// The record's family-tree rows, 44 bytes each, oldest generation first; the current generation is not among them.
std::vector<engine::Bytes> familyRows(engine::ByteView record);
/// The sex of the record's first character (0 male, 1 female), when the record can be read.
std::optional<int> firstSex(engine::ByteView record);
/// Identifies the record's first character, so that the album adds a frame only when it changed.
std::optional<engine::Bytes> characterKey(engine::ByteView record);

/// A name in the toys' own text form, in base64url, as pass-code characters carry it.
std::string nameText(std::string_view name);

}  // namespace standin::toy
