/*
 * Plays the toy's part in the packet exchange, apart from the radio itself. `refusal` checks a
 * packet, `take` applies a checked data packet to the toy and returns a log line, and `answer`
 * with `answerFrames` turns the toy's record into the frames sent back. `take` and its helpers
 * read fixed offsets without checking the packet again in full, so `refusal` must have returned ""
 * for that packet first. Numbers in packets and family rows are stored low byte first.
 */
#include "standin/toy/toy_packets.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "toy/data/byte_management.h"
#include "toy/data/toy_layout.h"

namespace standin::toy {
namespace {

namespace L = Rux2App::ToyLayout;
using Rux2App::ByteManagement;

// The bytes 10 27 00 00 give 0x2710, which is 10000. The top byte is widened to unsigned before
// the shift, since 0x80 or more shifted by 24 would not fit a signed int. The caller makes sure
// that four bytes exist at `at`.
std::uint32_t u32(engine::ByteView data, std::size_t at) {
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | std::uint32_t(data[at + 3]) << 24;
}
std::uint16_t u16(engine::ByteView data, std::size_t at) {
    return std::uint16_t(data[at] | data[at + 1] << 8);
}

/// The toy text of `size` bytes at `at`.
std::string text(engine::ByteView data, std::size_t at, std::size_t size) {
    return ByteManagement::GetNuvegoMoji(data.subspan(at, size));
}

// Points count only when the flag byte is 3; otherwise the balance stays as it is and the log line
// gains nothing.
std::string takePoints(SimulatedToy& toy, engine::ByteView packet) {
    if (packet[L::kPointsFlag] != 3) return "";
    const auto points = int(u32(packet, L::kPoints));
    toy.points += points;
    return fmt::format(", {} points", points);
}

std::string takeItem(SimulatedToy& toy, engine::ByteView packet) {
    const std::uint32_t at = u32(packet, L::kItemBlockAt);
    // Offset 0 means that the packet has no item. A block whose header would reach into the
    // checksum is passed over as well.
    if (at == 0 || at + L::kBlockHeaderSize > packet.size() - L::kChecksumSize) return "";
    // The length the block states is cut to what lies between its header and the checksum: 40
    // stated with 25 left gives 25.
    const std::size_t length = std::min<std::size_t>(u16(packet, at + 8), packet.size() - L::kChecksumSize - at - 12);
    const engine::ByteView item = packet.subspan(at + L::kBlockHeaderSize, length);
    std::string name;
    try {
        name = ByteManagement::GetItemName(item);
    } catch (const std::exception&) {
        // An item whose name cannot be read is still kept, under its size, so the item list grows
        // by one either way.
        name = fmt::format("item of {} bytes", item.size());
    }
    toy.items.push_back(name);
    return ", the item \"" + name + "\"";
}

/// One character of a family row: four part ids, three palettes and their version.
void putCharacter(std::array<std::uint8_t, 44>& row, std::size_t at, std::array<int, 4> parts,
                  std::array<int, 3> palettes) {
    // Part id 701 is 0x02BD and is stored as BD 02.
    for (std::size_t i = 0; i < 4; ++i) {
        row[at + 2 * i] = std::uint8_t(parts[i]);
        row[at + 2 * i + 1] = std::uint8_t(parts[i] >> 8);
    }
    for (std::size_t i = 0; i < 3; ++i) row[at + 8 + i] = std::uint8_t(palettes[i]);
}

/// The row the toy keeps of the wedding's generation: our character married to the partner the packet describes.
std::array<std::uint8_t, 44> parentsRow(const Rux2App::ToyRecord& record, const Rux2App::ToyRecordCharacter& parent,
                                        engine::ByteView packet) {
    // The row is 8 bytes of head and three characters of 12 bytes at 8, 20 and 32, which makes 44.
    // It starts as zeros, so the last 12 bytes stay zero for a toy without a second character.
    std::array<std::uint8_t, 44> row{};
    row[0] = std::uint8_t(record.gene);
    row[1] = std::uint8_t(record.gene >> 8);
    row[2] = std::uint8_t(record.sex);
    row[3] = 1;
    row[4] = record.chara2 ? 1 : 0;
    putCharacter(row, 8, parent.parts, parent.palettes);
    std::array<int, 4> partsOfPartner{};
    // Part ids are signed 16-bit numbers: FF FF is read as -1 and is written back as the same two
    // bytes.
    for (std::size_t i = 0; i < 4; ++i) partsOfPartner[i] = std::int16_t(u16(packet, L::kFirstCharaFields + 2 * i));
    putCharacter(row, 20, partsOfPartner,
                 {packet[L::kFirstPalettes], packet[L::kFirstPalettes + 1], packet[L::kFirstPalettes + 2]});
    if (record.chara2) putCharacter(row, 32, record.chara2->parts, record.chara2->palettes);
    return row;
}

/// The child of a marriage, grown up: its form comes from the eight genes sent, each front gene choosing whether a
/// colour comes from our character (below 8) or from the partner (8 and above).
std::string takeMarriage(SimulatedToy& toy, engine::ByteView packet) {
    // A packet too short for the gene fields leaves the toy untouched and adds nothing to the log
    // line.
    if (packet.size() < 256 + L::kChecksumSize) return "";
    Rux2App::ToyRecord& record = toy.record;
    // The second character marries only if the packet asks for it and the toy has one; otherwise
    // it is the first.
    const int own = packet[L::kOwnCharaIndex] > 0 && record.chara2 ? 1 : 0;
    const Rux2App::ToyRecordCharacter parent = own ? *record.chara2 : record.chara1;
    std::array<int, 8> genes{};
    for (int i = 0; i < 8; ++i) genes[std::size_t(i)] = packet[std::size_t(L::kGenes + i)];
    // The grown-ups' ids run from 12 to 43.
    const int id = 12 + std::accumulate(genes.begin(), genes.end(), 0) % 32;
    // Genes that add up to 70 leave 6 after division by 32, so all four parts get id 18. Name and
    // palettes start as the parent's.
    Rux2App::ToyRecordCharacter child{.parts = {id, id, id, id}, .palettes = parent.palettes, .name = parent.name};
    // Only the first three genes choose colours: 3, 9, 8 keeps the parent's first palette and
    // takes the partner's second and third.
    for (int k = 0; k < 3; ++k)
        if (genes[std::size_t(k)] >= 8) child.palettes[std::size_t(k)] = packet[std::size_t(L::kFirstPalettes + k)];
    const std::string partner = text(packet, L::kNickname, L::kNicknameSize);
    // The row must be made before the lines below replace the characters and raise the generation,
    // as it describes the parents at the wedding.
    record.familyRow = parentsRow(record, parent, packet);
    record.chara1 = child;
    record.chara2.reset();
    record.sex = packet[L::kChildSex] ? 1 : 0;
    record.age = 1;
    record.grow = 0;
    record.gene += 1;
    record.genePattern = packet[L::kGenePattern];
    ++toy.children;
    return fmt::format(", a marriage with {}'s character: generation {} is born", partner, record.gene);
}

}  // namespace

std::string refusal(engine::ByteView packet, int step, int operation) {
    // The size test comes first because the tests after it read at fixed offsets. The first failed
    // test decides the reason given.
    if (packet.size() < 256 + L::kChecksumSize) return "too short";
    if (!std::ranges::equal(packet.subspan(0, 6), ByteManagement::NuvegoCode)) return "bad magic";
    if (u32(packet, L::kTotalLength) != packet.size()) return "bad length";
    if (!std::ranges::equal(packet.subspan(L::kSecurityCode, 8), ByteManagement::securityCodes().one))
        return "bad security code";
    // The checksum covers everything except its own bytes at the end of the packet.
    if (!ByteManagement::GetCheckSumResult(packet, std::uint32_t(packet.size() - L::kChecksumSize)))
        return "bad checksum";
    const int op = packet[L::kOperation];
    if (op < L::kVisit || op > L::kGift) return "unknown operation";
    if (step == 2 && op != operation) return "operation differs from the start packet";
    const int version = packet[L::kVersion];
    // The two steps carry different version codes: `VersionCode` in the start packet,
    // `DataVersionCode` in the data packet.
    if (version != (step == 1 ? ByteManagement::VersionCode : ByteManagement::DataVersionCode)) return "bad version";
    return "";
}

std::string take(SimulatedToy& toy, engine::ByteView packet) {
    // C++ leaves open which call within one sum runs first. That does no harm as long as the
    // helpers change separate fields: points, items, or the record and the count of children.
    switch (packet[L::kOperation]) {
        case L::kVisit: return "a visit: characters read";
        case L::kReturnHome: return "the characters came home" + takePoints(toy, packet);
        case L::kGift: return "a gift" + takePoints(toy, packet) + takeItem(toy, packet);
        case L::kMarriage: return "a marriage" + takeMarriage(toy, packet) + takePoints(toy, packet);
        default: return "";
    }
}

engine::Bytes answer(const SimulatedToy& toy, bool refused) {
    engine::Bytes bytes = toy.recordBytes();
    if (refused) bytes[0] = 0xFF;
    // XOR with a value other than zero always changes the last byte, so the answer is sure to
    // differ from the correct one.
    if (toy.settings.badChecksum) bytes.back() ^= 0x5A;
    return bytes;
}

std::vector<engine::Bytes> answerFrames(engine::ByteView answer, std::size_t size) {
    std::vector<engine::Bytes> frames;
    // With 244 bytes a frame, 500 bytes go out as 244, 244 and 12. If bytes 244 and 245 were F0
    // 0D, the first frame would stop after 243 bytes, so that the pair falls inside the next
    // frame. `size` must be at least 2, as a shortened frame of 1 byte would be empty and the loop
    // would not move on.
    for (std::size_t at = 0; at < answer.size();) {
        std::size_t length = std::min(size, answer.size() - at);
        const std::size_t next = at + length;
        if (next + 1 < answer.size() && answer[next] == 0xF0 && (answer[next + 1] == 0x0D || answer[next + 1] == 0x4D))
            --length;
        frames.emplace_back(answer.begin() + long(at), answer.begin() + long(at + length));
        at += length;
    }
    return frames;
}

std::string spelled(engine::ByteView bytes) {
    std::string text;
    text.reserve(bytes.size() * 3);
    // The bytes F0 0C become "F0 0C " with the blank at the end kept.
    for (const std::uint8_t byte : bytes) text += fmt::format("{:02X} ", byte);
    return text;
}

}  // namespace standin::toy
