/*
 * Turns a block of binary data into readable lines, and masks credentials for display. visitDump
 * first makes sure that the whole header is there, prints it row by row from a table through
 * value, then follows five offsets stored in the header to the sections behind it. Reader's field
 * methods do no checking of their own, so a call to has must cover the range before they are used.
 */
#include "scenes/games/debug_console/visit_dump.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace Rux2App::Title {
namespace {

/// Reads little-endian fields of the data; every read is checked against its length first.
class Reader {
public:
    explicit Reader(engine::ByteView data) : data_(data) {}

    // The sum is made in long long, so a large offset cannot wrap round and pass. Negative offsets
    // and lengths are refused outright.
    bool has(long long offset, long long length) const {
        return offset >= 0 && length >= 0 && offset + length <= (long long)data_.size();
    }
    unsigned byte(int offset) const { return unsigned(data_[std::size_t(offset)]); }
    // The low byte comes first: bytes 34 12 (hex) give 0x1234, shown as 4660.
    unsigned u16(int offset) const { return byte(offset) | byte(offset + 1) << 8; }
    std::uint32_t u32(int offset) const { return std::uint32_t(u16(offset)) | std::uint32_t(u16(offset + 2)) << 16; }
    // Pairs of digits are joined by dashes, so bytes 0A FF become "0A-FF"; a length of 0 gives an
    // empty string.
    std::string hex(int offset, int length) const {
        std::string out;
        for (int i = 0; i < length; ++i) out += fmt::format("{}{:02X}", i ? "-" : "", byte(offset + i));
        return out;
    }

private:
    engine::ByteView data_;
};

enum class Field { Hex, U16, U32, Byte };

// The offset also serves as the row's label in the dump. Only Hex uses the length; the other kinds
// read their own fixed width, so the two must agree in the table.
struct HeaderField {
    int offset;
    int length;
    Field shown;
};

// The last table row starts at 248 and is 8 long, ending exactly here. One check of this size
// therefore covers each row, and the section offsets too; a row reaching further would need a
// larger size.
constexpr int headerSize = 256;

// The header as it is shown; bytes 180 to 203 are reserved and left out.
constexpr HeaderField header[] = {
    {0, 6, Field::Hex},    {6, 2, Field::U16},    {8, 28, Field::Hex},   {36, 10, Field::Hex},  {46, 1, Field::Byte},
    {47, 1, Field::Byte},  {48, 8, Field::Hex},   {56, 4, Field::Hex},   {60, 4, Field::Hex},   {64, 1, Field::Byte},
    {65, 1, Field::Byte},  {66, 3, Field::Hex},   {69, 3, Field::Hex},   {72, 4, Field::U32},   {76, 1, Field::Byte},
    {77, 1, Field::Byte},  {78, 4, Field::U32},   {82, 8, Field::Hex},   {90, 4, Field::U32},   {94, 1, Field::Byte},
    {95, 1, Field::Byte},  {96, 16, Field::Hex},  {112, 2, Field::U16},  {114, 2, Field::U16},  {116, 2, Field::U16},
    {118, 2, Field::U16},  {120, 1, Field::Byte}, {121, 1, Field::Byte}, {122, 2, Field::U16},  {124, 1, Field::Byte},
    {125, 1, Field::Byte}, {126, 4, Field::U32},  {130, 1, Field::Byte}, {131, 1, Field::Byte}, {132, 2, Field::U16},
    {134, 2, Field::U16},  {136, 1, Field::Byte}, {137, 1, Field::Byte}, {138, 2, Field::Hex},  {140, 1, Field::Byte},
    {141, 1, Field::Byte}, {142, 2, Field::U16},  {144, 2, Field::Hex},  {146, 1, Field::Byte}, {147, 1, Field::Byte},
    {148, 1, Field::Byte}, {149, 3, Field::Hex},  {152, 4, Field::Hex},  {156, 4, Field::Hex},  {160, 1, Field::Byte},
    {161, 1, Field::Byte}, {162, 3, Field::Hex},  {165, 8, Field::Hex},  {173, 1, Field::Byte}, {174, 1, Field::Byte},
    {175, 1, Field::Byte}, {176, 2, Field::U16},  {178, 2, Field::U16},  {204, 4, Field::U32},  {208, 4, Field::U32},
    {212, 4, Field::U32},  {216, 4, Field::U32},  {220, 4, Field::U32},  {224, 4, Field::U32},  {228, 4, Field::U32},
    {232, 4, Field::U32},  {236, 4, Field::U32},  {240, 4, Field::U32},  {244, 4, Field::U32},  {248, 8, Field::Hex},
};

// Offset 138 is tested before the switch because its table row says Hex: bytes 1 and 2 come out as
// "1/2" instead of "01-02".
std::string value(const Reader& read, const HeaderField& field) {
    // The one field shown as its two bytes apart.
    if (field.offset == 138) return fmt::format("{}/{}", read.byte(138), read.byte(139));
    switch (field.shown) {
        case Field::Hex: return read.hex(field.offset, field.length);
        case Field::U16: return std::to_string(read.u16(field.offset));
        case Field::U32: return std::to_string(read.u32(field.offset));
        case Field::Byte: return std::to_string(read.byte(field.offset));
    }
    return {};
}

// Each number takes two bytes: four of them from o + 12 end at o + 19, which is why the next list
// starts at o + 20.
std::string u16s(const Reader& read, int offset, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(read.u16(offset + 2 * i));
    return out;
}

// Reads 56 bytes from o, the last three being the reserve at o + 53. The size given for this
// section in visitDump must grow with any field added here.
void charaSection(const Reader& read, int o, std::vector<std::string>& lines) {
    lines.push_back("data kind:" + std::to_string(read.u32(o)));
    lines.push_back("data num:" + std::to_string(read.u32(o + 4)));
    lines.push_back("data size:" + std::to_string(read.u32(o + 8)));
    lines.push_back("chara1 parts:" + u16s(read, o + 12, 4));
    lines.push_back("chara1 parts_ura:" + u16s(read, o + 20, 4));
    lines.push_back("chara2 parts:" + u16s(read, o + 28, 4));
    lines.push_back("chara2 parts_ura:" + u16s(read, o + 36, 4));
    lines.push_back("pet parts:" + u16s(read, o + 44, 2));
    lines.push_back("acce no:" + std::to_string(read.u32(o + 48)));
    lines.push_back("toy ver:" + std::to_string(read.byte(o + 52)));
    lines.push_back("reserve:" + read.hex(o + 53, 3));
}

// Reads 16 bytes from o: three numbers and the first four bytes of the data, the dots standing for
// the rest. The size in visitDump must match.
void plainSection(const Reader& read, int o, std::vector<std::string>& lines) {
    lines.push_back("data kind:" + std::to_string(read.u32(o)));
    lines.push_back("data num:" + std::to_string(read.u32(o + 4)));
    lines.push_back("data size:" + std::to_string(read.u32(o + 8)));
    lines.push_back("data:" + read.hex(o + 12, 4) + "...");
}

}  // namespace

std::vector<std::string> visitDump(engine::ByteView data) {
    const Reader read(data);
    std::vector<std::string> lines{"### visit bytes print start ###"};
    if (!read.has(0, headerSize)) {
        lines.push_back(fmt::format("----header---- too short: {} bytes", data.size()));
        lines.push_back("### visit bytes print end ###");
        return lines;
    }
    lines.push_back("----header----");
    for (const HeaderField& field : header) lines.push_back(fmt::format("{}:{}", field.offset, value(read, field)));

    struct Section {
        const char* title;
        int at;
        int size;
        bool chara;
    };
    // The offsets come from the toy: each is checked before anything is read where it points.
    for (const Section section :
         {Section{"---chara info---", 204, 56, true}, Section{"---user profile---", 208, 16, false},
          Section{"---family tree---", 224, 16, false}, Section{"---parent data---", 236, 16, false},
          Section{"---friend list---", 244, 16, false}}) {
        lines.emplace_back(section.title);
        // Made signed so that an offset with its top bit set turns negative and is refused:
        // FFFFFFFF is reported as -1.
        const auto offset = std::int32_t(read.u32(section.at));
        // The whole section must fit: with 300 bytes of data, a 56-byte section may start at 244
        // but not at 245. A refused one is skipped and the sections after it are still dumped.
        if (!read.has(offset, section.size)) {
            lines.push_back(fmt::format("offset {} lies outside the data", offset));
            continue;
        }
        if (section.chara)
            charaSection(read, offset, lines);
        else
            plainSection(read, offset, lines);
    }
    lines.push_back("### visit bytes print end ###");
    return lines;
}

// Counts decoded characters, not bytes, so a character of several bytes gets one asterisk and is
// never cut in half. The length stays visible: "abcdefg" becomes "***defg".
std::string masked(std::string_view secret) {
    const std::u32string characters = engine::text::decode(secret);
    // A secret too short to keep four characters back is hidden whole: it is never shown in full.
    if (characters.size() <= 4) return std::string(characters.size(), '*');
    return std::string(characters.size() - 4, '*') + engine::text::encode(characters.substr(characters.size() - 4));
}

}  // namespace Rux2App::Title
