/*
 * Appends records to one buffer in call order: the constructor lays down the header and library,
 * callers add the objects, and `finish` closes the message and moves the buffer out, so it comes
 * last.
 */
#include "frame/model/serial/stream_writer.h"

namespace Rux2App::Lib::Utils::ObjectStream {

StreamWriter::StreamWriter() {
    record(Record::SerializedStreamHeader);
    i32(1);   // root
    i32(-1);  // header id
    i32(1);   // version 1.0
    i32(0);
    record(Record::BinaryLibrary);
    i32(kAppLibraryId);
    text(kAppLibrary);
}

void StreamWriter::i32(std::int32_t value) {
    const auto bits = std::uint32_t(value);
    bytes_.insert(bytes_.end(),
                  {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16), std::uint8_t(bits >> 24)});
}

void StreamWriter::text(std::string_view value) {
    for (auto length = std::uint32_t(value.size());; length >>= 7) {
        if (length < 0x80) {
            u8(std::uint8_t(length));
            break;
        }
        // The low seven bits go first, flagged by the top bit while more follow: 300 becomes AC
        // 02.
        u8(std::uint8_t(length | 0x80));
    }
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void StreamWriter::string(const NullableText& value) {
    if (!value) return null();
    if (const auto found = strings_.find(*value); found != strings_.end()) return reference(found->second);
    const std::int32_t id = newId();
    strings_.emplace(*value, id);
    record(Record::BinaryObjectString);
    i32(id);
    text(*value);
}

void StreamWriter::reference(std::int32_t id) {
    record(Record::MemberReference);
    i32(id);
}

engine::Bytes StreamWriter::finish() {
    record(Record::MessageEnd);
    // The end record is already counted: 256 bytes stay at 256, while 257 grow to 512.
    std::size_t capacity = 256;
    while (capacity < bytes_.size()) capacity *= 2;
    bytes_.resize(capacity);
    return std::move(bytes_);
}

}  // namespace Rux2App::Lib::Utils::ObjectStream
