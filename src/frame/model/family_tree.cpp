/*
 * Fills one family generation, either by decoding the fixed 44-byte record or from given ids. The
 * record has flags in bytes 0 to 5, then 12-byte character blocks at 8, 20 and 32: the character,
 * the spouse, the twin.
 */
#include "frame/model/family_tree.h"

#include "engine/core/log.h"

namespace Rux2App::Lib::Model {
namespace {

// Low byte first: 0x34, 0x12 gives 0x1234.
int u16(engine::ByteView bytes, int at) {
    return bytes[at] | bytes[at + 1] << 8;
}
// The same two bytes as a signed number: 0xFF, 0xFF gives -1.
int i16(engine::ByteView bytes, int at) {
    return std::int16_t(u16(bytes, at));
}

int otherSex(int sex) {
    return sex == 1 ? 0 : 1;
}

// A character of the record: id and the three other part ids, then three palette numbers and their version.
NuvCharaPtr readCharacter(engine::ByteView block, int toyver, int sex, bool twins, int generation) {
    const int id = i16(block, 0);
    auto chara = std::make_shared<NuvChara>(id);
    // The growth stage is worked out from the unsigned id, while the stored id is signed.
    chara->init({.version = toyver,
                 .id = id,
                 .sex = sex,
                 .grow = NuvChara::GetGrow(u16(block, 0)),
                 .gene = generation,
                 .twins = twins,
                 .parts = std::vector{id, i16(block, 2), i16(block, 4), i16(block, 6)},
                 .palettes = std::vector<int>{block[8], block[9], block[10]},
                 .pver = block[11]});
    return chara;
}

}  // namespace

void FamilyTree::init(int toyver, engine::ByteView bytes) {
    // Checked before any field is set, so a short record leaves the object as it was.
    if (bytes.size() < kRecordSize) {
        engine::Log::warning("tree bytes failed length={}", bytes.size());
        return;
    }
    generation = i16(bytes, 0);
    sex = bytes[2];
    marriage = bytes[3] == 1;
    twins = bytes[4] == 1;
    // An unmarried generation counts as dead whatever byte 5 says.
    death = bytes[5] == 1 || !marriage;
    chara1 = readCharacter(bytes.subspan(8, 12), toyver, sex, twins, generation);
    if (marriage) chara3 = readCharacter(bytes.subspan(20, 12), toyver, otherSex(sex), twins, generation);
    if (twins) chara2 = readCharacter(bytes.subspan(32, 12), toyver, sex, twins, generation);
}

// All three characters are built whatever `marriage` and `twins` say.
void FamilyTree::init(int gene, int sex, bool death, bool marriage, bool twins, int cid1, int cid2, int cid3) {
    generation = gene;
    this->death = death;
    this->marriage = marriage;
    this->twins = twins;
    chara1 = std::make_shared<NuvChara>(cid1);
    chara1->sex = sex;
    chara2 = std::make_shared<NuvChara>(cid2);
    chara2->sex = sex;
    chara3 = std::make_shared<NuvChara>(cid3);
    chara3->sex = otherSex(sex);
}

}  // namespace Rux2App::Lib::Model
