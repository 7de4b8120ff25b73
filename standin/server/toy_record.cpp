#include "standin/server/toy_record.h"

namespace standin::toy {
namespace {

// The app refuses anything of 256 bytes or fewer as a toy user record.
constexpr std::size_t minRecordSize = 257;

}  // namespace

bool readable(engine::ByteView record) {
    return record.size() >= minRecordSize && record.size() <= maxRecordSize;
}

std::vector<engine::Bytes> familyRows(engine::ByteView) {
    return {};
}

std::optional<int> firstSex(engine::ByteView) {
    return std::nullopt;
}

std::optional<engine::Bytes> characterKey(engine::ByteView record) {
    if (!readable(record)) return std::nullopt;
    return engine::sha256(record);
}

std::string nameText(std::string_view) {
    return {};
}

}  // namespace standin::toy
