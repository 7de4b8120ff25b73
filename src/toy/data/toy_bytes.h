#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/bytes.h"

namespace Rux2App {

/// Little-endian reads from outside data, each checked against its end: a read past it throws `FormatError`.
class ToyBytes {
public:
    explicit ToyBytes(engine::ByteView bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    std::uint8_t u8(std::int64_t at) const { return range(at, 1)[0]; }
    std::uint16_t u16(std::int64_t at) const;
    std::int16_t i16(std::int64_t at) const { return std::int16_t(u16(at)); }
    std::uint32_t u32(std::int64_t at) const;
    /// `count` bytes from `at`.
    engine::ByteView range(std::int64_t at, std::int64_t count) const;

private:
    engine::ByteView bytes_;
};

/// Little-endian writes into a buffer that the writer has sized; a write past its end throws `FormatError`.
void putU16(engine::Bytes& bytes, std::int64_t at, std::uint16_t value);
void putU32(engine::Bytes& bytes, std::int64_t at, std::uint32_t value);
void putBytes(engine::Bytes& bytes, std::int64_t at, engine::ByteView data);

}  // namespace Rux2App
