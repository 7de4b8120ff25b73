/*
 * Turns simulated toys and the phone's radio settings into JSON text and back, and supplies the
 * toys of a first start. `writeToy` and `readToy` share their key names, as do `writePhone` and
 * `readPhone`, so a key changed on one side must change on the other. Reading is lenient about
 * missing keys and strict about wrong types: most absent values fall back to a default, while a
 * value of the wrong kind makes the whole text unreadable. No function here touches a file; the
 * text is passed in and out.
 */
#include "standin/toy/simulated_toy.h"

#include <nlohmann/json.hpp>

namespace standin::toy {
namespace {

using Json = nlohmann::ordered_json;
using Rux2App::ToyRecord;
using Rux2App::ToyRecordCharacter;

// One id serves for all four parts, so a character made here is never a mix of several forms.
ToyRecordCharacter character(std::string name, int id, std::array<int, 3> palettes) {
    return {.parts = {id, id, id, id}, .palettes = palettes, .name = std::move(name)};
}

Json characterJson(const ToyRecordCharacter& chara) {
    return {{"name", chara.name}, {"parts", chara.parts}, {"palettes", chara.palettes}};
}

// Throws a `Json::exception` when a key is absent, has the wrong type or holds too short a list;
// `readToy` catches it and gives up the toy.
ToyRecordCharacter characterOf(const Json& json) {
    return {.parts = json.at("parts").get<std::array<int, 4>>(),
            .palettes = json.at("palettes").get<std::array<int, 3>>(),
            .name = json.at("name").get<std::string>()};
}

}  // namespace

// The bytes are built anew on each call, so a change to `record` shows in the next answer without
// any further step.
engine::Bytes SimulatedToy::recordBytes() const {
    return Rux2App::buildToyRecord(record);
}

// English toys write with their table's full-width capitals.
std::vector<SimulatedToy> firstToys() {
    // Only this toy is set nearby. The others keep the default `false`, and a scan passes over
    // them until that setting changes.
    SimulatedToy english{.address = "4E:56:4C:54:00:01", .settings = {.nearby = true}};
    english.record = {.toyVersion = 34,
                      .english = true,
                      .nickname = "ＭＩＡ",
                      .random1 = 4101,
                      .random3 = 917,
                      .sex = 1,
                      .age = 3,
                      .birthMonth = 5,
                      .birthDay = 14};
    english.record.chara1 = character("ＵＳＡＫＯ", 12, {0, 0, 2});

    SimulatedToy japanese{.address = "4E:56:4C:54:00:02"};
    japanese.record = {.toyVersion = 34,
                       .english = false,
                       .nickname = "はると",
                       .speechStyle = "げんき",
                       .wordEnding = "だよ",
                       .random1 = 2207,
                       .random3 = 3301,
                       .sex = 0,
                       .age = 2,
                       .birthMonth = 11,
                       .birthDay = 3};
    japanese.record.chara1 = character("くまた", 13, {7, 7, 5});

    SimulatedToy twins{.address = "4E:56:4C:54:00:03"};
    twins.record = {.toyVersion = 34,
                    .english = true,
                    .nickname = "ＳＡＭ",
                    .random1 = 5120,
                    .random3 = 64,
                    .sex = 1,
                    .age = 4,
                    .birthMonth = 8,
                    .birthDay = 21,
                    .petParts = {701, 3},
                    .petPalette = 8};
    // A filled `chara2` is what makes a toy one of twins; the other first toys leave it empty.
    twins.record.chara1 = character("ＡＭＥＦＵＲＩ", 21, {11, 11, 5});
    twins.record.chara2 = character("ＳＯＲＡＮＥ", 19, {3, 3, 9});

    SimulatedToy child{.address = "4E:56:4C:54:00:04"};
    child.record = {.toyVersion = 34,
                    .english = true,
                    .nickname = "ＫＡＩ",
                    .random1 = 777,
                    .random3 = 1234,
                    .sex = 0,
                    .age = 1,
                    .birthMonth = 2,
                    .birthDay = 2,
                    .gene = 2,
                    .genePattern = 3};
    child.record.chara1 = character("ＰＩＰＯ", 2, {5, 5, 5});
    return {english, japanese, twins, child};
}

// A field of the toy that has no key here is lost on saving and comes back with its default, so a
// new field needs a line both here and in `readToy`.
std::string writeToy(const SimulatedToy& toy) {
    const ToyRecord& r = toy.record;
    // `Json::array` keeps this a list even for a single character, as `readToy` takes the
    // characters by position.
    Json characters = Json::array({characterJson(r.chara1)});
    if (r.chara2) characters.push_back(characterJson(*r.chara2));
    // The ordered JSON type keeps the keys in the order written here, which keeps saved files
    // steady and easy to edit by hand. The pet is null unless its first part id is above 0: parts
    // 701 and 3 are written, parts 0 and 0 are not.
    const Json json = {
        {"address", toy.address},
        {"device name", toy.deviceName},
        {"nearby", toy.settings.nearby},
        {"bad checksum", toy.settings.badChecksum},
        {"silent at", toy.settings.silentAt},
        {"drops at", toy.settings.dropsAt},
        {"points", toy.points},
        {"items", toy.items},
        {"children born", toy.children},
        {"owner", r.nickname},
        {"english", r.english},
        {"toy version", r.toyVersion},
        {"speech style", r.speechStyle},
        {"word ending", r.wordEnding},
        {"random ids", {r.random1, r.random3}},
        {"sex", r.sex == 0 ? "male" : "female"},
        {"age", r.age},
        {"birthday", {r.birthMonth, r.birthDay}},
        {"generation", r.gene},
        {"gene pattern", r.genePattern},
        {"family row", r.familyRow},
        {"characters", characters},
        {"pet", r.petParts[0] > 0 ? Json{{"parts", r.petParts}, {"palette", r.petPalette}} : Json()},
    };
    return json.dump(2) + "\n";
}

std::optional<SimulatedToy> readToy(const std::string& text) {
    // With exceptions switched off, broken text gives a discarded value, which is no object; the
    // next line thus covers both bad syntax and a list or number at the top level.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        SimulatedToy toy;
        // The address and the characters are the two keys a toy cannot do without; `at` throws
        // when they are missing. The other keys are read with `value`, which gives the default for
        // an absent key but still throws for one of the wrong type.
        toy.address = json.at("address").get<std::string>();
        toy.deviceName = json.value("device name", toy.deviceName);
        toy.settings = {.nearby = json.value("nearby", false),
                        .badChecksum = json.value("bad checksum", false),
                        .silentAt = json.value("silent at", std::string()),
                        .dropsAt = json.value("drops at", std::string())};
        toy.points = json.value("points", 0);
        toy.items = json.value("items", std::vector<std::string>());
        toy.children = json.value("children born", 0);
        ToyRecord& r = toy.record;
        r.nickname = json.value("owner", std::string());
        r.english = json.value("english", true);
        r.toyVersion = json.value("toy version", 34);
        r.speechStyle = json.value("speech style", std::string());
        r.wordEnding = json.value("word ending", std::string());
        const auto ids = json.value("random ids", std::array<int, 2>{0, 0});
        r.random1 = ids[0];
        r.random3 = ids[1];
        // Any word other than "male" reads as 1, so a misspelt "Male" gives a female toy.
        r.sex = json.value("sex", std::string("male")) == "male" ? 0 : 1;
        r.age = json.value("age", 1);
        const auto birthday = json.value("birthday", std::array<int, 2>{1, 1});
        r.birthMonth = birthday[0];
        r.birthDay = birthday[1];
        r.gene = json.value("generation", 1);
        r.genePattern = json.value("gene pattern", 0);
        // A family row needs 44 numbers. A shorter list throws and the toy is refused, while an
        // absent key gives a row of zeros.
        r.familyRow = json.value("family row", std::array<std::uint8_t, 44>{});
        const Json& characters = json.at("characters");
        // An empty list throws at this point, so a toy that was read has at least one character.
        // Entries after the second are ignored.
        r.chara1 = characterOf(characters.at(0));
        if (characters.size() > 1) r.chara2 = characterOf(characters.at(1));
        // A null pet, as `writeToy` gives for a toy without one, leaves the record's pet fields at
        // their defaults. A pet object must have its parts; the palette may be absent.
        if (const auto pet = json.find("pet"); pet != json.end() && pet->is_object()) {
            r.petParts = pet->at("parts").get<std::array<int, 2>>();
            r.petPalette = pet->value("palette", 0);
        }
        return toy;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string writePhone(const PhoneSettings& phone) {
    Json others = Json::array();
    // Each pair becomes an object with two named fields, the shape that `readPhone` asks for.
    for (const auto& [name, address] : phone.otherDevices) others.push_back({{"name", name}, {"address", address}});
    const Json json = {
        {"bluetooth", phone.bluetooth}, {"location permission", phone.locationPermission}, {"other devices", others}};
    return json.dump(2) + "\n";
}

std::optional<PhoneSettings> readPhone(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        // The list of other devices starts empty on purpose of the braces, which replace the
        // default speaker of `PhoneSettings`: a file without that key means no other devices.
        PhoneSettings phone{.bluetooth = json.value("bluetooth", true),
                            .locationPermission = json.value("location permission", true),
                            .otherDevices = {}};
        for (const Json& other : json.value("other devices", Json::array()))
            phone.otherDevices.emplace_back(other.at("name").get<std::string>(),
                                            other.at("address").get<std::string>());
        return phone;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace standin::toy
