#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "frame/model/nullable.h"
#include "frame/model/serial/object_stream.h"

namespace Rux2App::Lib::Utils::ObjectStream {

/// Writes the records of one message as the platform's standard serialiser does: a header with root 1, the app
/// library as id 2, then objects numbered from 3 on. Equal texts are written once and referred to after.
class StreamWriter {
public:
    /// The header and the app library.
    StreamWriter();

    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void i32(std::int32_t value);
    void boolean(bool value) { u8(value ? 1 : 0); }
    /// A length-prefixed text, as names and strings are written.
    void text(std::string_view value);
    void record(Record type) { u8(std::uint8_t(type)); }
    /// The next object id.
    std::int32_t newId() { return nextId_++; }
    /// A string member: null, a reference to the same text written before, or the text.
    void string(const NullableText& value);
    /// A reference to an object that follows later.
    void reference(std::int32_t id);
    void null() { record(Record::ObjectNull); }

    /// The message end and the zeros of the serialiser's working buffer, which grows from 256 bytes by doubling.
    engine::Bytes finish();

private:
    engine::Bytes bytes_;
    std::int32_t nextId_ = 3;
    std::map<std::string, std::int32_t, std::less<>> strings_;
};

}  // namespace Rux2App::Lib::Utils::ObjectStream
