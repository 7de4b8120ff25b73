/*
 * Reads the user descriptions in one pass and fills two views of each user side by side. The sheet
 * row keeps names as they are written in the file, while the toy record holds the same values in
 * the toy's spelling, so a value that both carry has to be set on both sides. planComputerUsers
 * reads the file while planning and shares the parsed list between two packages, one with the JSON
 * sheet and one with a binary record for each user. The checks call `fail`, and the code after
 * them relies on it not returning.
 */
#include <fmt/format.h>

#include "content/builder/modules.h"
#include "content/builder/source.h"
#include "engine/core/text.h"
#include "toy/data/sheets.h"
#include "toy/data/toy_record_builder.h"

/// The computer-run users (content/npc/users.txt): a sheet row each, and the toy record that the town reads their
/// characters from. Users 1 to 40 walk the town; later ids are the events' guests.
namespace content {
namespace {

struct User {
    // The row's uid also names the record's file, so the two stay together here.
    Rux2App::Entity_NpcList2::Param row;
    Rux2App::ToyRecord record;
};

constexpr int kTownUsers = 40;

/// An English toy spells with full-width capitals only.
std::string toyLetters(const std::string& name, bool english) {
    // Japanese names pass through unchanged.
    if (!english) return name;
    std::u32string wide;
    for (const char32_t c : engine::text::decode(name)) {
        if (c >= 'a' && c <= 'z')
            wide += char32_t(c - 'a' + 0xFF21);
        else if (c >= 'A' && c <= 'Z')
            wide += char32_t(c - 'A' + 0xFF21);
        else if (c >= '0' && c <= '9')
            wide += char32_t(c - '0' + 0xFF10);
        else
            wide += char32_t(0x3000);
    }
    return engine::text::encode(wide);
}

// The sex goes out through `sex`; the returned character holds just the four parts, the three
// palettes and the name as written, which the caller still has to respell.
Rux2App::ToyRecordCharacter characterOf(const Block& block, const Field& field, int& sex) {
    // chara NAME SEX BASE FACE HEAD BODY COLOUR COLOUR COLOUR
    if (field.values.size() != 9) block.fail(field, "'chara' takes a name, a sex, four part ids and three palettes");
    const auto number = [&](std::size_t i) { return toNumber(block.file, field.line, field.values[i]); };
    if (field.values[1] != "male" && field.values[1] != "female") block.fail(field, "the sex is 'male' or 'female'");
    sex = field.values[1] == "female" ? 1 : 0;
    return {{number(2), number(3), number(4), number(5)}, {number(6), number(7), number(8)}, field.values[0]};
}

std::vector<User> readUsers(const std::filesystem::path& file) {
    std::vector<User> users;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "user") block.fail("expected 'user ID NAME'");
        block.allowOnly({"toy", "chara", "twin", "pet", "avatar", "place", "spot", "married", "accessory", "ending"});
        User user;
        auto& row = user.row;
        row.uid = block.wordNumber(1);
        // Ids must run 1, 2, 3 without gaps or repeats, so the count of users also tells which ids
        // exist. That is what makes the check on the town's size at the end sufficient.
        if (int(row.uid) != int(users.size()) + 1)
            block.fail(fmt::format("users go in order: expected user {}", users.size() + 1));
        row.uname = block.word(2);
        const std::string toy = block.text("toy");
        if (toy != "en" && toy != "ja") block.fail("'toy' is 'en' or 'ja'");
        const bool english = toy == "en";
        row.toyflag = english ? 2 : 1;
        row.wend = block.text("ending", english ? "" : "だよ");
        row.marriage = block.has("married") ? 1 : 0;
        row.birthplace = block.number("place", 13);
        row.spot = block.number("spot", 0);
        row.acc = block.number("accessory", 0);

        int sex = 0, twinSex = 0;
        auto& record = user.record;
        record.english = english;
        record.nickname = toyLetters(row.uname, english);
        record.wordEnding = toyLetters(row.wend, english);
        // Derived from the id instead of drawn at random, so equal sources give equal bytes: user
        // 7 gets 1007 and 2007.
        record.random1 = 1000 + int(row.uid);
        record.random3 = 2000 + int(row.uid);
        record.chara1 = characterOf(block, *block.find("chara"), sex);
        // Copied before the record's name is respelled below; the other way round, the sheet would
        // show full-width capitals for English toys.
        row.c1name = record.chara1.name;
        row.c1sex = sex;
        std::tie(row.c1base, row.c1face, row.c1head, row.c1body) =
            std::tuple(record.chara1.parts[0], record.chara1.parts[1], record.chara1.parts[2], record.chara1.parts[3]);
        std::tie(row.c1color1, row.c1color2, row.c1color3) =
            std::tuple(record.chara1.palettes[0], record.chara1.palettes[1], record.chara1.palettes[2]);
        record.chara1.name = toyLetters(record.chara1.name, english);
        // Without a twin, the record's second character stays unset and the row's second set of
        // columns keeps its defaults.
        if (const Field* twin = block.find("twin")) {
            record.chara2 = characterOf(block, *twin, twinSex);
            row.c2name = record.chara2->name;
            row.c2sex = twinSex;
            std::tie(row.c2base, row.c2face, row.c2head, row.c2body) = std::tuple(
                record.chara2->parts[0], record.chara2->parts[1], record.chara2->parts[2], record.chara2->parts[3]);
            std::tie(row.c2color1, row.c2color2, row.c2color3) =
                std::tuple(record.chara2->palettes[0], record.chara2->palettes[1], record.chara2->palettes[2]);
            record.chara2->name = toyLetters(record.chara2->name, english);
        }
        record.sex = sex;
        // Spread over the users by id, so that builds repeat exactly. Ages run from 3 to 7, months
        // from 1 to 12, and days are 1, 8, 15 or 22: user 7 is 5 years old, born on day 22 of
        // month 8.
        record.age = 3 + int(row.uid) % 5;
        record.birthMonth = 1 + int(row.uid) % 12;
        record.birthDay = 1 + int(row.uid) * 7 % 28;
        record.accessory = int(row.acc);
        record.charaToyVersion = record.toyVersion;
        // The row takes the pet's body and palette only; the face goes into the record alone.
        if (block.has("pet")) {
            const std::vector<int> pet = block.numbers("pet");
            if (pet.size() != 3) block.fail(*block.find("pet"), "'pet' takes a body, a face and a palette");
            record.petParts = {pet[0], pet[1]};
            record.petPalette = pet[2];
            row.pid = pet[0];
            row.pcolor = pet[2];
        }
        const std::vector<int> avatar = block.numbers("avatar");
        if (avatar.size() != 6) block.fail(*block.find("avatar"), "'avatar' takes the sex (1 or 2) and five part ids");
        std::tie(row.asex, row.abase, row.aface, row.ahair, row.atops, row.abottoms) =
            std::tuple(avatar[0], avatar[1], avatar[2], avatar[3], avatar[4], avatar[5]);
        users.push_back(std::move(user));
    }
    // More than the town's number is fine, since later ids are guests, but fewer would leave town
    // ids without a user.
    if (users.size() < std::size_t(kTownUsers))
        throw SourceError(file, 0, fmt::format("the town needs {} users", kTownUsers));
    return users;
}

}  // namespace

void planComputerUsers(Plan& plan) {
    const auto file = plan.source("npc/users.txt");
    const auto users = std::make_shared<const std::vector<User>>(readUsers(file));
    plan.package("npc/npclist", {file}, [users] {
        Rux2App::Entity_NpcList2 sheet;
        sheet.sheets.push_back({"users", {}});
        for (const User& user : *users) sheet.sheets.front().list.push_back(user.row);
        return engine::Package::Entries{{"NpcList2.json", engine::toBytes(sheet.toJson())}};
    });
    plan.package("npc/npcbin", {file}, [users] {
        engine::Package::Entries entries;
        for (const User& user : *users) {
            // User 7 becomes `aplChara_7.bytes`.
            entries.emplace(fmt::format("aplChara_{}.bytes", int(user.row.uid)), Rux2App::buildToyRecord(user.record));
        }
        return entries;
    });
}

}  // namespace content
