/*
 * Turns a Record into the app's binary object stream and back. decode() brings the text to one
 * base64 alphabet and passes the bytes to read(), which walks them once from front to back through
 * Reader and gives up at the first byte that differs from the one layout it knows. encode() writes
 * that same layout field by field, so a change to the order or constants in one must be made in
 * the other.
 */
#include "standin/server/flat_record.h"

#include <algorithm>

namespace standin::flat {
namespace {

constexpr const char* library = "Rux2App, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::uint8_t headerRecord = 0, classRecord = 5, libraryRecord = 12, endRecord = 11;
constexpr std::uint8_t primitiveType = 0, int32Type = 8;
constexpr int libraryId = 2;

// A cursor over bytes it does not own, which must outlive it. Each method returns false when the
// input is too short or malformed, and at_ never passes the end, so the subtractions from size()
// cannot wrap.
class Reader {
public:
    explicit Reader(engine::ByteView bytes) : bytes_(bytes) {}

    bool byte(std::uint8_t& out) {
        if (at_ >= bytes_.size()) return false;
        out = bytes_[at_++];
        return true;
    }
    bool int32(std::int32_t& out) {
        if (bytes_.size() - at_ < 4) return false;
        std::uint32_t v = 0;
        // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. The sum is unsigned so that a
        // high top byte does not overflow.
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        out = std::int32_t(v);
        return true;
    }
    bool text(std::string& out) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            // The length takes at most five bytes, with shifts 0 to 28; a sixth is refused before
            // its shift would reach past 32 bits.
            if (shift > 28 || !byte(b)) return false;
            length |= std::uint32_t(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        // Checked before the copy, so an invented length cannot cause a large allocation or a read
        // past the end.
        if (length > bytes_.size() - at_) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }
    bool expect(std::int32_t wanted) {
        std::int32_t v = 0;
        return int32(v) && v == wanted;
    }

private:
    engine::ByteView bytes_;
    std::size_t at_ = 0;
};

void putInt(engine::Bytes& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(std::uint32_t(value) >> (8 * i)));
}

// The length goes in groups of seven bits, lowest first, with the top bit set on all but the last
// byte: 200 becomes C8 01. The do loop writes one zero byte for an empty text.
void putText(engine::Bytes& out, std::string_view text) {
    auto length = std::uint32_t(text.size());
    do {
        std::uint8_t b = length & 0x7f;
        length >>= 7;
        out.push_back(length ? b | 0x80 : b);
    } while (length);
    out.insert(out.end(), text.begin(), text.end());
}

// The class name is returned unchecked, so a caller that wants a certain kind of record must
// compare type itself.
std::optional<Record> read(engine::ByteView bytes) {
    Reader in(bytes);
    std::uint8_t kind = 0;
    if (!in.byte(kind) || kind != headerRecord || !in.expect(1) || !in.expect(-1) || !in.expect(1) || !in.expect(0))
        return std::nullopt;
    std::string name;
    if (!in.byte(kind) || kind != libraryRecord || !in.expect(libraryId) || !in.text(name) || name != library)
        return std::nullopt;
    Record record;
    std::int32_t count = 0;
    // The bound stands before the resize, so the count in the input cannot ask for much memory,
    // and 2 * count below stays small.
    if (!in.byte(kind) || kind != classRecord || !in.expect(1) || !in.text(record.type) || !in.int32(count) ||
        count < 1 || count > 16)
        return std::nullopt;
    record.members.resize(std::size_t(count));
    for (auto& member : record.members)
        if (!in.text(member)) return std::nullopt;
    // The types come in two runs, not in pairs: two members give 0 0 8 8.
    for (int i = 0; i < 2 * count; ++i) {
        std::uint8_t type = 0;
        if (!in.byte(type) || type != (i < count ? primitiveType : int32Type)) return std::nullopt;
    }
    if (!in.expect(libraryId)) return std::nullopt;
    record.values.resize(std::size_t(count));
    for (auto& value : record.values)
        if (!in.int32(value)) return std::nullopt;
    // Reading stops here, so the padding that encode() adds is never looked at.
    if (!in.byte(kind) || kind != endRecord) return std::nullopt;
    return record;
}

}  // namespace

std::optional<std::int32_t> Record::value(std::string_view member) const {
    const auto found = std::ranges::find(members, member);
    if (found == members.end()) return std::nullopt;
    // Members and values are matched by position, so both lists must be equally long; read() sizes
    // them from one count.
    return values[std::size_t(found - members.begin())];
}

std::optional<Record> decode(std::string_view base64url) {
    // Phones send the padded standard form at times; both read alike.
    std::string text(base64url);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    while (!text.empty() && text.back() == '=') text.pop_back();
    const auto bytes = engine::fromBase64Url(text);
    if (!bytes) return std::nullopt;
    return read(*bytes);
}

// Only the number of members is written, so a record built by hand needs as many values, and 1 to
// 16 of them for decode() to accept it.
std::string encode(const Record& record) {
    engine::Bytes out{headerRecord};
    for (std::int32_t v : {1, -1, 1, 0}) putInt(out, v);
    out.push_back(libraryRecord);
    putInt(out, libraryId);
    putText(out, library);
    out.push_back(classRecord);
    putInt(out, 1);
    putText(out, record.type);
    putInt(out, std::int32_t(record.members.size()));
    for (const auto& member : record.members) putText(out, member);
    out.insert(out.end(), record.members.size(), primitiveType);
    out.insert(out.end(), record.members.size(), int32Type);
    putInt(out, libraryId);
    for (auto value : record.values) putInt(out, value);
    out.push_back(endRecord);
    // The app's serialiser hands over its whole buffer, which starts at 256 bytes and doubles.
    std::size_t capacity = 256;
    while (capacity < out.size()) capacity *= 2;
    // A stream of 300 bytes is filled up with zeros to 512.
    out.resize(capacity, 0);
    return engine::toBase64Url(out);
}

Record proposal(int pid, int from, int fromIndex, int to, int toIndex, int result) {
    return {proposeType,
            {"pid", "fromuid", "fromcindex", "touid", "tocindex", "result"},
            {pid, from, fromIndex, to, toIndex, result}};
}

}  // namespace standin::flat
