/*
 * Reads the few facts the server needs from a toy's raw bytes. Character data comes from the app's
 * own parser through read(), while the family tree is walked by hand from offsets in the record.
 * Records that fail the checks give an empty result instead of an exception.
 */
#include "standin/server/toy_record.h"

#include <algorithm>

#include "toy/data/byte_management.h"
#include "toy/data/toy_bytes.h"
#include "toy/data/toy_layout.h"

namespace standin::toy {
namespace {

using Rux2App::ByteManagement;
namespace Layout = Rux2App::ToyLayout;

// The app refuses anything of 256 bytes or fewer as a toy user record.
constexpr std::size_t minRecordSize = 257;
constexpr int familyTreeKind = 4;
constexpr std::size_t familyRowSize = 44;

// Accepts 257 to 65535 bytes; a parser exception becomes an empty result, so callers test only for
// that.
std::optional<Rux2App::Lib::Model::ToyUserJson> read(engine::ByteView record) {
    if (record.size() < minRecordSize || record.size() > maxRecordSize) return std::nullopt;
    try {
        return ByteManagement::GetToyUserJson(record);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Little-endian: 2C 01 00 00 gives 300. A read past the end gives 0, which lets callers follow
// unchecked offsets.
std::uint32_t u32(engine::ByteView bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

}  // namespace

bool readable(engine::ByteView record) {
    // read() goes first because its size check ensures there are bytes for first() to take.
    return read(record) &&
           std::ranges::equal(record.first(ByteManagement::NuvegoCode.size()), ByteManagement::NuvegoCode);
}

std::vector<engine::Bytes> familyRows(engine::ByteView record) {
    std::vector<engine::Bytes> rows;
    if (!readable(record)) return rows;
    const std::size_t block = u32(record, Layout::kFamilyTreeBlockAt);
    // An offset that points into the header is no block, and one past the end reads as kind 0;
    // both give no rows.
    if (block < Layout::kHeaderSize || u32(record, block) != familyTreeKind) return rows;
    const std::size_t length = u32(record, block + 8) & 0xffff;
    const std::size_t start = block + Layout::kBlockHeaderSize;
    if (start + length > record.size()) return rows;
    // Takes whole rows only: a length of 100 gives rows at 0 and 44, and the last 12 bytes are
    // left out.
    for (std::size_t at = start; at + familyRowSize <= start + length; at += familyRowSize) {
        const auto row = record.subspan(at, familyRowSize);
        // A toy leaves the rows of generations that never were blank.
        if (std::ranges::any_of(row, [](std::uint8_t b) { return b != 0; })) rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

// Goes through read() alone, so unlike readable() it does not compare the leading code bytes.
std::optional<int> firstSex(engine::ByteView record) {
    const auto user = read(record);
    if (!user) return std::nullopt;
    return user->chara1.sex;
}

// Joins id, grow, gene and name, as in "5/2/3/ANN"; a change in one of them gives a new key. A
// missing name counts as an empty one.
std::optional<engine::Bytes> characterKey(engine::ByteView record) {
    const auto user = read(record);
    if (!user) return std::nullopt;
    const auto& c = user->chara1;
    const std::string key =
        std::to_string(c.id) + "/" + std::to_string(c.grow) + "/" + std::to_string(c.gene) + "/" + c.name.value_or("");
    return engine::toBytes(key);
}

std::string nameText(std::string_view name) {
    return ByteManagement::Bin2Base64url(ByteManagement::getNuvegoMojiBytes(name, "en"));
}

}  // namespace standin::toy
