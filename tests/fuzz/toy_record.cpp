// Toy user records come from toys, the server and other users: any bytes must read or fail cleanly, also as the
// partner of a marriage.
#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"

using namespace Rux2App;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ByteView bytes(data, size);
    try {
        ByteManagement::GetToyUserJson(bytes);
    } catch (const FormatError&) {
    }
    ByteManagement::GetVisitDataCheckResult(bytes);
    try {
        static const engine::Bytes image(32768);
        ByteManagement::GetProposeBytes(34, 1, 0, 0, 0, 0, bytes, image, std::nullopt, nullptr);
    } catch (const FormatError&) {
    }
    try {
        ByteManagement::GetItemName(bytes);
    } catch (const FormatError&) {
    }
    ByteManagement::GetNuvegoMoji(bytes);
    return 0;
}
