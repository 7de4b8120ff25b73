#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "frame/model/prefs_utils.h"

namespace Rux2App {
namespace {

using engine::Bytes;
using Json = nlohmann::json;
namespace Stream = Lib::Utils::ObjectStream;

NullableText text(const Json& json) {
    return json.is_null() ? NullableText() : json.get<std::string>();
}
NullableInts ints(const Json& json) {
    return json.is_null() ? NullableInts() : json.get<std::vector<int>>();
}

CharaJson chara(const Json& j) {
    return {j["version"],  j["id"],         j["gest"],        j["kind"],
            j["sex"],      j["grow"],       j["age"],         text(j["we"]),
            text(j["ws"]), j["bm"],         j["bd"],          j["gene"],
            j["twins"],    text(j["name"]), ints(j["parts"]), ints(j["palettes"]),
            j["accesory"], j["toyver"],     j["pver"]};
}

struct Vector {
    std::string type;
    Json value;
    std::string base64;
};

std::vector<Vector> vectors() {
    std::ifstream file(NUVLET_FIXTURES "/object-streams.jsonl");
    std::vector<Vector> all;
    for (std::string line; std::getline(file, line);) {
        const Json json = Json::parse(line);
        all.push_back({json["type"], json["value"], json["base64"]});
    }
    return all;
}

SaveCharaJson saveChara(const Json& v) {
    return {v["enabledChara1"],
            v["enabledChara2"],
            v["enabledPet"],
            chara(v["chara1"]),
            chara(v["chara2"]),
            PetJson{v["pet"]["id"], text(v["pet"]["name"]), ints(v["pet"]["parts"]), ints(v["pet"]["palettes"])},
            text(v["nickname"])};
}

std::vector<ToyData> toys(const Json& v) {
    std::vector<ToyData> list;
    for (const Json& toy : v) list.push_back({toy["id"], text(toy["uuid"]), text(toy["title"])});
    return list;
}

TEST(ObjectStream, EveryVectorReadsAsItsValue) {
    const std::vector<Vector> all = vectors();
    ASSERT_EQ(all.size(), 10u);
    for (const auto& [type, value, base64] : all) {
        SCOPED_TRACE(type);
        if (type == "StampData") {
            EXPECT_EQ(PrefsUtils::Deserialize<StampData>(base64),
                      (StampData{value["sId"], value["time"], value["area"]}));
        } else if (type == "ProposeData") {
            EXPECT_EQ(PrefsUtils::Deserialize<ProposeData>(base64),
                      (ProposeData{value["pid"], value["fromuid"], value["fromcindex"], value["touid"],
                                   value["tocindex"], value["result"]}));
        } else if (type == "SaveCharaJson") {
            EXPECT_EQ(PrefsUtils::Deserialize<SaveCharaJson>(base64), saveChara(value));
        } else {
            EXPECT_EQ(PrefsUtils::Deserialize<std::vector<ToyData>>(base64), toys(value));
        }
    }
}

TEST(ObjectStream, OursWriteTheFlatRecordsByteForByteAndRoundTripTheRest) {
    for (const auto& [type, value, base64] : vectors()) {
        SCOPED_TRACE(type);
        if (type == "StampData") {
            EXPECT_EQ(PrefsUtils::Serialize(PrefsUtils::Deserialize<StampData>(base64)), base64);
        } else if (type == "ProposeData") {
            EXPECT_EQ(PrefsUtils::Serialize(PrefsUtils::Deserialize<ProposeData>(base64)), base64);
        } else if (type == "SaveCharaJson") {
            const SaveCharaJson record = saveChara(value);
            EXPECT_EQ(PrefsUtils::DeserializeBase64url<SaveCharaJson>(PrefsUtils::SerializeBase64url(record)), record);
        } else {
            const std::vector<ToyData> list = toys(value);
            EXPECT_EQ(PrefsUtils::Deserialize<std::vector<ToyData>>(PrefsUtils::Serialize(list)), list);
        }
    }
}

TEST(ObjectStream, EncodedTextCoversTheWholeWorkingBuffer) {
    const std::string standard = PrefsUtils::Serialize(StampData{1, 0, 0});
    const std::string url = PrefsUtils::SerializeBase64url(StampData{1, 0, 0});
    EXPECT_EQ(standard.size(), 344u);
    EXPECT_EQ(url.size(), 342u);
    EXPECT_EQ(PrefsUtils::DeserializeBase64url<StampData>(url), (StampData{1, 0, 0}));
    // The standard form with its padding kept, as a careless sender might pass it on.
    std::string padded = standard;
    std::ranges::replace(padded, '+', '-');
    std::ranges::replace(padded, '/', '_');
    EXPECT_EQ(PrefsUtils::DeserializeBase64url<StampData>(padded), (StampData{1, 0, 0}));
}

// A stamp as another writer may put it: members without types, each value a typed primitive record, and the
// library announced just before the class.
TEST(ObjectStream, ReadsOtherWritersForms) {
    Bytes stream{0, 1,  0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,   0, 0, 0, 0, 0, 0,
                 0, 12, 7, 0, 0, 0,    3,    'L',  'i',  'b', 3, 1, 0, 0, 0, 27};
    for (const char c : std::string_view("Rux2App.Lib.Model.StampData")) stream.push_back(std::uint8_t(c));
    stream.insert(stream.end(), {3, 0, 0, 0, 4, 'a', 'r', 'e', 'a', 3, 's', 'I', 'd', 4, 't', 'i', 'm', 'e', 7, 0, 0,
                                 0, 8, 8, 5, 0, 0,   0,   8,   8,   9, 0,   0,   0,   8, 8,   0,   0,   0,   0, 11});
    EXPECT_EQ(Stream::read<StampData>(stream), (StampData{9, 0, 5}));
}

TEST(ObjectStream, BrokenOrForeignStreamsAreCatchableErrors) {
    const Bytes stamp = Stream::write(StampData{3, 0, 1});
    const Bytes saved = Stream::write(SaveCharaJson{.chara1 = {.parts = std::vector{1, 2, 3, 4}}, .nickname = "n"});
    const auto patched = [](Bytes bytes, std::size_t at, Bytes with) {
        std::ranges::copy(with, bytes.begin() + std::ptrdiff_t(at));
        return bytes;
    };
    const auto find = [](const Bytes& bytes, std::string_view what) {
        return std::size_t(std::ranges::search(bytes, engine::asBytes(what)).begin() - bytes.begin());
    };
    // Where the list's _size and its array's length sit.
    const std::size_t items = find(saved, "_version") + 8 + 3 + 3 + 5;

    std::vector<Bytes> broken{
        Bytes(),
        Bytes(stamp.begin(), stamp.begin() + 158),                       // no message end
        patched(stamp, find(stamp, "StampData"), toBytes("StampDatb")),  // a class we do not know
        patched(saved, items, {5, 0, 0, 0}),                             // _size beyond its items
        patched(saved, items, {0xFF, 0xFF, 0xFF, 0xFF}),                 // negative _size
        patched(stamp, 1, {9, 0, 0, 0}),                                 // a root that is not there
    };
    // After the header and the library: an array longer than the input; arrays padded with runs of nulls that
    // together claim more elements than the input has bytes; inline objects nested without end.
    const Bytes start(stamp.begin(), stamp.begin() + std::ptrdiff_t(find(stamp, "=null") + 5));
    Bytes huge = start;
    huge.insert(huge.end(), {15, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x0F, 8, 11});
    broken.push_back(huge);
    Bytes nulls = start;
    for (int i = 0; i < 50; ++i)
        nulls.insert(nulls.end(), {16, std::uint8_t(i + 1), 0, 0, 0, 0xE8, 3, 0, 0, 14, 0xE8, 3, 0, 0});
    nulls.push_back(11);
    nulls.resize(nulls.size() + 1200);
    broken.push_back(nulls);
    Bytes deep = start;
    for (int i = 0; i < 40; ++i) deep.insert(deep.end(), {16, std::uint8_t(i + 1), 0, 0, 0, 1, 0, 0, 0});
    broken.push_back(deep);

    for (std::size_t i = 0; i < broken.size(); ++i)
        EXPECT_THROW(Stream::read<SaveCharaJson>(broken[i]), FormatError) << i;
    for (std::size_t cut = 0; cut < 230; ++cut)
        EXPECT_THROW(Stream::read<SaveCharaJson>(Bytes(saved.begin(), saved.begin() + std::ptrdiff_t(cut))),
                     FormatError);
    EXPECT_THROW(Stream::read<ProposeData>(stamp), FormatError);
    EXPECT_THROW(PrefsUtils::DeserializeBase64url<StampData>("AAEAA"), FormatError);
    EXPECT_THROW(PrefsUtils::Deserialize<StampData>("not base64"), FormatError);
}

}  // namespace
}  // namespace Rux2App
