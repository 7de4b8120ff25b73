/*
 * Reads and writes little-endian integers at byte offsets, with one shared bounds check. The
 * integer reads go through `range` and the integer writes through `putBytes`, so no access skips
 * that check.
 */
#include "toy/data/toy_bytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "frame/model/format_error.h"

namespace Rux2App {
namespace {

// The end may equal the size: in 10 bytes, 2 bytes at 8 pass and 2 at 9 throw.
void check(std::size_t size, std::int64_t at, std::int64_t count) {
    if (at < 0 || count < 0 || at + count > std::int64_t(size))
        throw FormatError(fmt::format("toy data: {} bytes at {} lie outside its {} bytes", count, at, size));
}

}  // namespace

std::uint16_t ToyBytes::u16(std::int64_t at) const {
    const engine::ByteView b = range(at, 2);
    return std::uint16_t(b[0] | b[1] << 8);
}

std::uint32_t ToyBytes::u32(std::int64_t at) const {
    const engine::ByteView b = range(at, 4);
    // The casts come before the shifts, since a byte shifted by 24 as an `int` could reach the
    // sign bit.
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

engine::ByteView ToyBytes::range(std::int64_t at, std::int64_t count) const {
    check(bytes_.size(), at, count);
    // The result is a view into the same memory, not a copy.
    return bytes_.subspan(std::size_t(at), std::size_t(count));
}

void putU16(engine::Bytes& bytes, std::int64_t at, std::uint16_t value) {
    putBytes(bytes, at, std::array{std::uint8_t(value), std::uint8_t(value >> 8)});
}

void putU32(engine::Bytes& bytes, std::int64_t at, std::uint32_t value) {
    putBytes(bytes, at,
             std::array{std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
                        std::uint8_t(value >> 24)});
}

void putBytes(engine::Bytes& bytes, std::int64_t at, engine::ByteView data) {
    // Checking first means a refused write changes nothing. The buffer is never grown.
    check(bytes.size(), at, std::int64_t(data.size()));
    std::ranges::copy(data, bytes.begin() + at);
}

}  // namespace Rux2App
