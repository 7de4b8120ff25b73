/*
 * Checks the built content packages from the reader's side, and the builder that makes them. The
 * package tests open the content folder as built and compare names, counts and sizes, partly
 * directly and partly through the character composer and the toy's own data classes. The build
 * tests write to scratch folders and look at repeatable output and at the messages for bad
 * sources. The last test composes preview sheets for people and saves them under the source tree.
 * A Qt application is set up before the first test and taken down after the last.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>

#include <QGuiApplication>
#include <QPainter>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "content/builder/build.h"
#include "content/builder/plan.h"
#include "content/builder/source.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/draw/png.h"
#include "tests/content/chara_composer.h"
#include "toy/data/byte_management.h"
#include "toy/data/chara_management.h"
#include "toy/data/color_management.h"
#include "toy/data/sheets.h"

namespace content::testing {
namespace {

namespace fs = std::filesystem;

/// A folder of this run's own, so that builds running side by side never share one.
fs::path scratchFolder(std::string_view name) {
    // The process number keeps the names apart, but a later process can get the same number, so
    // callers clear the folder before they use it.
    return fs::temp_directory_path() / fmt::format("nuvlet-{}-{}", name, ::getpid());
}
using json = nlohmann::json;

/// The builder paints item icons with the emoji font, which needs an application.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        // Has to happen before the application is constructed, which is when Qt chooses its
        // platform. A platform already set in the environment is respected.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    // Destroys the application while `argc_` and `argv_` still exist; QGuiApplication refers to
    // them for as long as it lives.
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[8] = "content";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// Registered during static initialisation, so it is in place before the tests run. GoogleTest
// takes ownership of the environment and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kQt = ::testing::AddGlobalTestEnvironment(new QtApplication);

// Package keys and the keys in the list files are both relative to this folder.
const fs::path kAssets = fs::path(engine::BuildInfo::contentDir) / "asset/v7/Android";

struct ListLine {
    std::string key;
    std::uint32_t crc;
    std::string hash;
    std::size_t size;
};

// Reads `folder`/`folder`.csv with the columns key, crc, hash and size. A list that cannot be
// opened gives no lines rather than a failure, so the caller has to check how many it got.
std::vector<ListLine> readList(const std::string& folder) {
    std::vector<ListLine> lines;
    std::ifstream file(kAssets / folder / (folder + ".csv"));
    for (std::string line; std::getline(file, line);) {
        const auto columns = engine::text::split(line, ',');
        // ADD_FAILURE marks the test as failed but does not leave the function, so the rest of the
        // list is still read. The second test skips the line, whose columns would be out of range
        // below.
        if (columns.size() < 4) ADD_FAILURE() << "short list line: " << line;
        if (columns.size() < 4) continue;
        lines.push_back({columns[0], std::uint32_t(std::stoul(columns[1])), columns[2], std::stoul(columns[3])});
    }
    return lines;
}

// Gives a null json value when the package or the sheet is absent, which callers test with
// is_null() before they index into it.
json sheet(Packages& packages, const std::string& key, const std::string& name) {
    const auto package = packages.open(key);
    const auto asset = package ? package->textAsset(name) : nullptr;
    return asset ? json::parse(asset->text()) : json();
}

/// The offset that puts an accessory on a base, read from its anchor text as the app reads it.
std::array<int, 2> accessoryOffset(const std::string& anchors, int section, int baseFrame, int kind) {
    const auto lines = engine::text::split(anchors, '\n');
    const int first = section == 1 ? 84 : section == 2 ? 167 : 1;
    // Each base frame takes six lines. Section 0 with base frame 1 gives b = 1 + 6 = 7, so the
    // accessory's point is lines[6] and the anchor is lines[4] for the head or lines[3] for the
    // body.
    const int b = first + 6 * baseFrame;
    const auto point = [&](int line) {
        // A line or field that is not there throws from at(). Fields 2 and 3 have to be whole
        // numbers, since the results are dereferenced directly.
        const auto fields = engine::text::split(lines.at(std::size_t(line)), ',');
        return std::array<int, 2>{*engine::text::toInt(fields.at(2)), *engine::text::toInt(fields.at(3))};
    };
    const auto anchor = point(kind == 1 ? b - 3 : b - 4), accessory = point(b - 1);
    // The y difference changes sign because draw() adds it as whole rows to a bottom-up index,
    // where a larger value is higher.
    return {accessory[0] - anchor[0], -(accessory[1] - anchor[1])};
}

TEST(ContentPackages, EveryListedPackageOpensAndMatchesItsLine) {
    Packages packages(kAssets);
    int listed = 0;
    for (const std::string_view folder : kListFolders) {
        for (const ListLine& line : readList(std::string(folder))) {
            // Counted so that absent or empty lists cannot pass by giving the loop nothing to do.
            ++listed;
            EXPECT_TRUE(line.key.starts_with(std::string(folder) + "/")) << line.key;
            EXPECT_EQ(line.hash.size(), 32u) << line.key;
            // Read straight from disk first, so that size and checksum are taken over the stored
            // bytes; the package cache opens the same file afterwards.
            const auto bytes = engine::files::read((kAssets / line.key).string());
            ASSERT_TRUE(bytes) << line.key;
            EXPECT_EQ(bytes->size(), line.size) << line.key;
            EXPECT_EQ(engine::crc32(*bytes), line.crc) << line.key;
            const auto package = packages.open(line.key);
            ASSERT_NE(package, nullptr) << line.key;
            EXPECT_FALSE(package->assetNames().empty()) << line.key;
        }
    }
    EXPECT_GT(listed, 100);
}

TEST(ContentPackages, EveryCharacterHasEveryFrameItsMotionsUse) {
    Packages packages(kAssets);
    Composer composer(packages, readPalettes(packages));
    const json info = sheet(packages, "chara/settings", "CharaInfo");
    ASSERT_FALSE(info.is_null());
    // One sheet per line of characters. The sheet's name goes into the package path, so it has to
    // match the folder under chara/.
    ASSERT_EQ(info["sheets"].size(), 2u);
    int drawn = 0;
    for (const json& lineSheet : info["sheets"]) {
        const std::string line = lineSheet["name"];
        for (const json& row : lineSheet["list"]) {
            const int id = row["id"];
            Character c;
            c.line = line;
            // All four parts come from the character itself, so this draws it unmixed. Colours
            // stay at palette 0 and no accessory is set, which leaves only the part textures to be
            // found.
            c.parts = {id, id, id, id};
            // Ids run in order of growth: 1 is stage 1, 5 is stage 2, 11 is stage 3, and
            // everything from 12 up is adult.
            c.stage = id < 2 ? 1 : id < 6 ? 2 : id < 12 ? 3 : 4;
            // Such a character is drawn from a single 'c' texture per frame, so its table must be
            // the one with the other parts removed.
            c.whole = row["geneid"] == 441;
            c.bodyBehind = row["bodyindex"] == 1;
            for (const auto& [label, frames] : motionTable(c.stage, c.whole)) {
                for (const Frame& frame : frames) {
                    std::string missing;
                    const QImage picture = composer.draw(c, frame, &missing);
                    EXPECT_FALSE(picture.isNull()) << label << " of " << id << " misses " << missing;
                    // Counts attempts, not successes. An adult adds 22 frames and a younger
                    // character 5, so the limit below needs a few dozen characters.
                    ++drawn;
                }
            }
        }
    }
    EXPECT_GT(drawn, 1000);
}

TEST(ContentPackages, TheReferenceSheetsReadIntoTheReferenceData) {
    Packages packages(kAssets);
    const auto settings = packages.open("chara/settings");
    const auto accessories = packages.open("accessory/settings");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(accessories, nullptr);
    const auto text = [](const engine::PackagePtr& package, const char* name) {
        return std::string(package->textAsset(name)->text());
    };
    // The queries below are static and answer from the tables loaded here, so both init calls have
    // to come before them.
    Rux2App::CharaManagement::init(Rux2App::Entity_CharaInfo::fromJson(text(settings, "CharaInfo")),
                                   Rux2App::Entity_AccType2List::fromJson(text(accessories, "AccType2List")),
                                   Rux2App::ToyVerInfo::fromJson(text(settings, "ToyVerInfo")),
                                   Rux2App::Entity_LineCharas::fromJson(text(settings, "LineCharas")));
    Rux2App::ColorManagement::init(Rux2App::Entity_ColorPallete::fromJson(text(settings, "ColorPallete")));
    EXPECT_EQ(Rux2App::CharaManagement::GetCharaLabel(29), "nv16");
    EXPECT_EQ(Rux2App::CharaManagement::GetCharaLabel(34), "nv18");
    // Special characters are recognised by their set of parts: the mixed set gives 0, while 50 in
    // all four places gives 50.
    EXPECT_EQ(Rux2App::CharaManagement::GetSpCharaId(34, 0, {12, 13, 14, 15}), 0) << "ordinary parts make no special";
    EXPECT_EQ(Rux2App::CharaManagement::GetSpCharaId(34, 0, {50, 50, 50, 50}), 50);
    EXPECT_TRUE(Rux2App::CharaManagement::CheckBackBody(34, 22)) << "a cape hangs behind";
    EXPECT_FALSE(Rux2App::CharaManagement::CheckBackBody(34, 12));
    EXPECT_TRUE(Rux2App::CharaManagement::CheckPure(34, 1, 12));
    // The numbers are those of Character::accessoryKind, 1 for the head and 2 for the body. The
    // preview test sets the same kinds by hand.
    EXPECT_EQ(Rux2App::CharaManagement::getAccesoryType("nv18_ac16055"), 2);
    EXPECT_EQ(Rux2App::CharaManagement::getAccesoryType("nv18_ac10020"), 1);
    // a head accessory sits left of and below the top of the head, the same in every frame
    const auto anchors = packages.open("accessory/nv18/ac10020")->textAsset("nv18e8_ac10020");
    const auto lines = engine::text::split(anchors->text(), '\n');
    const engine::Vec2 offset = Rux2App::CharaManagement::getAccesoryPoint(34, "nv18_ac10020", 5, 12, 12, lines);
    EXPECT_EQ(offset, engine::Vec2(-7, -4));
    // Eight colours, one for each key tone that the composer replaces.
    EXPECT_EQ(Rux2App::ColorManagement::GetColorPallet(1, 3).size(), 8u);
}

TEST(ContentPackages, PetsAccessoriesAndToyPicturesAreComplete) {
    Packages packages(kAssets);
    for (const int body : {700, 701, 702}) {
        // The zero is part of the text, so 700 becomes c0700 and its first textures nv18_b0700_01
        // and nv18_m0700_01.
        const auto package = packages.open(fmt::format("pet/nv18/c0{}", body));
        ASSERT_NE(package, nullptr) << body;
        // A pet made from its number alone, as the fixtures make them, asks this package for its face as well.
        for (int frame = 1; frame <= 3; ++frame) {
            EXPECT_NE(package->texture(fmt::format("nv18_b0{}_{:02}", body, frame)), nullptr);
            EXPECT_NE(package->texture(fmt::format("nv18_m0{}_{:02}", body, frame)), nullptr);
        }
    }
    EXPECT_NE(packages.open("pet/nv18/c05")->texture("nv18_m05_01"), nullptr);

    // The anchor text can have another prefix than the package and its textures: accessory 10020
    // has textures named nv18 but a text named nv18e8. Ids are padded to five digits, so 63 is
    // ac00063.
    for (const auto& [id, prefix, anchors] :
         {std::tuple{63, "nv16", "nv16"}, {10020, "nv18", "nv18e8"}, {16055, "nv18", "nv18e8"}}) {
        const auto package = packages.open(fmt::format("accessory/{}/ac{:05}", prefix, id));
        ASSERT_NE(package, nullptr) << id;
        const auto text = package->textAsset(fmt::format("{}_ac{:05}", anchors, id));
        ASSERT_NE(text, nullptr) << id;
        EXPECT_GE(engine::text::split(text->text(), '\n').size(), 250u);
        // The motion tables use accessory frames 1 to 3, so all three must exist.
        for (int frame = 1; frame <= 3; ++frame)
            EXPECT_NE(package->texture(fmt::format("{}_ac{:05}_{}", prefix, id, frame)), nullptr);
    }
    const json types = sheet(packages, "accessory/settings", "AccType2List");
    ASSERT_FALSE(types.is_null());
    EXPECT_EQ(types["sheets"][0]["list"][0]["FileName"], "nv18_ac16055");

    // the slots of a character image: every part's pieces fit where the toy expects them
    constexpr int kSlots[4][3] = {{56, 228, 13392}, {76, 4, 6832}, {44, 12, 7936}, {64, 524, 3584}};
    const auto start = packages.open("chara/bin/00_start");
    ASSERT_NE(start, nullptr);
    EXPECT_LE(start->textAsset("00CharSet_Offset_Tbl")->bytes.size(), 16u);
    const auto bin = packages.open("chara/bin/c0123");
    // A package that was never built has to come back as null, not as an empty package.
    ASSERT_EQ(bin, nullptr) << "no character 123";
    const auto part = packages.open("chara/bin/c0012");
    ASSERT_NE(part, nullptr);
    const char letters[] = "BMAK";
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            static constexpr const char* kKinds[] = {"Offset", "Tbl", "Char"};
            // The number runs through all four parts of one kind before the next kind. Part M (i =
            // 1) and kind Char (j = 2) give 1 + 1 + 8 = 10, so the name is 10c0012_Char_M, with a
            // limit of 6832 bytes.
            const auto asset = part->textAsset(fmt::format("{:02}c0012_{}_{}", i + 1 + 4 * j, kKinds[j], letters[i]));
            ASSERT_NE(asset, nullptr) << i << j;
            EXPECT_LE(int(asset->bytes.size()), kSlots[i][j]);
        }
    }
    EXPECT_NE(part->textAsset("05c0012_Tbl_B_en"), nullptr);

    // the egg that scenes show before a character hatches ships with the app and stands like a base
    const auto eggFile = engine::files::read(fs::path(engine::BuildInfo::contentDir) / "app/chara/egg.png");
    ASSERT_TRUE(eggFile);
    const auto egg = engine::decodePng(*eggFile);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->texture->width(), 44);
    EXPECT_EQ(egg->texture->height(), 44);
    // Pivot 0 puts the origin on the bottom edge, and 44 pixels per unit make the 44 pixel picture
    // one unit tall.
    EXPECT_EQ(egg->pivot.y, 0.f);
    EXPECT_EQ(egg->pixelsPerUnit, 44.f);
}

TEST(ContentPackages, AvatarsHaveEveryPartAndThumbnailAndNoPureGreen) {
    Packages packages(kAssets);
    const auto sprites = packages.open("avatar/sprites");
    const auto thumbnails = packages.open("avatar/thumbnails");
    ASSERT_NE(sprites, nullptr);
    ASSERT_NE(thumbnails, nullptr);
    // The number of pictures per sex and group. The preview test repeats the counts of groups 3 to
    // 5 as hairs, tops and bottoms, so a change here belongs there too.
    const struct {
        int sex, group, count;
    } groups[] = {{1, 1, 3}, {1, 2, 3}, {1, 3, 12}, {1, 4, 10}, {1, 5, 10},
                  {2, 1, 3}, {2, 2, 3}, {2, 3, 6},  {2, 4, 7},  {2, 5, 6}};
    int parts = 0, thumbs = 0;
    for (const auto& g : groups) {
        for (int i = 1; i <= g.count; ++i) {
            // Sex 1, group 3, picture 12 gives 1000 + 300 + 12 = 1312.
            const int id = g.sex * 1000 + g.group * 100 + i;
            EXPECT_NE(thumbnails->sprite(std::to_string(id)), nullptr) << id;
            thumbs += thumbnails->sprite(std::to_string(id)) != nullptr;
            // Group 3 is the hair, which comes in two pieces: the preview paints _2 beneath
            // everything else and _1 on top. Its thumbnail is still a single picture.
            const std::vector<std::string> names =
                g.group == 3 ? std::vector<std::string>{fmt::format("{}_1", id), fmt::format("{}_2", id)}
                             : std::vector<std::string>{std::to_string(id)};
            for (const std::string& name : names) {
                const auto sprite = sprites->sprite(name);
                ASSERT_NE(sprite, nullptr) << name;
                ++parts;
                EXPECT_EQ(sprite->texture->width(), 54);
                EXPECT_EQ(sprite->texture->height(), 72);
                for (const engine::Color32 p : sprite->texture->pixels()) {
                    // Asserts rather than expects, so one bad picture stops the test at its first
                    // such pixel instead of reporting thousands.
                    ASSERT_FALSE(p.a == 255 && p.r == 0 && p.g == 255 && p.b == 0) << name << " has opaque pure green";
                }
            }
        }
    }
    // The counts add up to 63 ids, and the 18 hairs have a second piece each, which makes 81.
    EXPECT_EQ(parts, 81);
    EXPECT_EQ(thumbs, 63);
}

TEST(ContentPackages, ComputerUsersReadBackThroughTheToyReaders) {
    Packages packages(kAssets);
    const auto list = packages.open("npc/npclist");
    const auto bin = packages.open("npc/npcbin");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(bin, nullptr);
    const auto sheetAsset = list->textAsset("NpcList2");
    ASSERT_NE(sheetAsset, nullptr);
    // This local hides the sheet() helper for the rest of the test.
    const auto sheet = Rux2App::Entity_NpcList2::fromJson(sheetAsset->text());
    ASSERT_GE(sheet.sheets.front().list.size(), 55u) << "the town's 40 and the events' guests";
    int twins = 0, pets = 0, japanese = 0, women = 0;
    for (const auto& row : sheet.sheets.front().list) {
        const int uid = int(row.uid);
        const auto record = bin->textAsset(fmt::format("aplChara_{}", uid));
        ASSERT_NE(record, nullptr) << uid;
        const auto toy = Rux2App::ByteManagement::GetToyUserJson(record->bytes);
        // Parts are ordered base, face, head, body, so 0 and 2 are the base and the head. A record
        // without parts yields an empty vector, and at() then throws, which fails the test.
        EXPECT_EQ(toy.chara1.parts.value_or(std::vector<int>{}).at(0), int(row.c1base)) << uid;
        EXPECT_EQ(toy.chara1.parts.value_or(std::vector<int>{}).at(2), int(row.c1head)) << uid;
        // A second base above 0 in the sheet is what makes a user a twin.
        EXPECT_EQ(toy.enabledChara2, row.c2base > 0) << uid;
        EXPECT_EQ(toy.toylang, row.toyflag == 2 ? 2 : 1) << uid;
        EXPECT_TRUE(Rux2App::ByteManagement::GetVisitDataCheckResult(record->bytes)) << uid;
        // The comparisons above would also hold if no user had a twin or a pet, so these counts
        // make sure that both kinds occur.
        twins += toy.enabledChara2;
        pets += toy.enabledPet;
        japanese += toy.toylang == 1;
        women += row.c1sex == 1;
    }
    EXPECT_GT(twins, 0);
    EXPECT_GT(pets, 0);
    EXPECT_GT(japanese, 0);
    EXPECT_GT(women, 10);
}

TEST(ContentPackages, ItemsHaveIconsAndNamedRecords) {
    Packages packages(kAssets);
    const auto items = packages.open("item_en/nv18");
    ASSERT_NE(items, nullptr);
    for (const char* code : {"nv18_as16053_1", "nv18_as16055_1", "nv18_as16058_1", "nv18_gh16100_1"}) {
        const auto record = items->textAsset(code);
        ASSERT_NE(record, nullptr) << code;
        EXPECT_GE(record->bytes.size(), 336u);
        EXPECT_FALSE(Rux2App::ByteManagement::GetItemName(record->bytes).empty()) << code;
        const auto icon = items->sprite(code);
        ASSERT_NE(icon, nullptr) << code;
        const auto pixels = icon->texture->pixels();
        // An icon can exist and still have nothing painted on it, so its visible pixels are
        // counted as well.
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](engine::Color32 p) { return p.a > 0; }), 2000)
            << code << " icon is empty";
    }
    EXPECT_EQ(Rux2App::ByteManagement::GetItemName(items->textAsset("nv18_as16053_1")->bytes), "ＳＫＹ　ＢＯＷ");
    std::size_t count = 0;
    // Asset names include their extension here, so this counts the item records and leaves the
    // icons out.
    for (const std::string& name : items->assetNames()) count += name.ends_with(".bytes");
    EXPECT_GE(count, 24u);
}

TEST(ContentPackages, EveryAchievementStepHasItsIcon) {
    Packages packages(kAssets);
    const auto rewards = packages.open("scenes_en/achieve/rewards");
    ASSERT_NE(rewards, nullptr);
    const auto atlas = rewards->atlas("rewards");
    ASSERT_NE(atlas, nullptr);
    // The stand-in server's challenges and their step counts.
    const std::pair<int, int> steps[] = {{1, 3}, {2, 3}, {3, 3}, {4, 2}, {5, 3},
                                         {6, 3}, {7, 3}, {8, 2}, {9, 2}, {10, 2}};
    // The steps are numbered from 1, so the pair {4, 2} asks for challenge4_1 and challenge4_2.
    for (const auto& [id, count] : steps)
        for (int step = 1; step <= count; ++step)
            EXPECT_NE(atlas->find(fmt::format("challenge{}_{}", id, step)), nullptr) << id << "_" << step;
}

TEST(ContentPackages, SoundsCoverEveryIdAndShipTheStartUpOnes) {
    Packages packages(kAssets);
    const auto effects = packages.open("audio/se");
    ASSERT_NE(effects, nullptr);
    for (int id = 1; id <= 34; ++id) {
        const auto clip = effects->audioClip(fmt::format("se{:02}", id));
        ASSERT_NE(clip, nullptr) << id;
        EXPECT_GT(clip->seconds(), 0.02f);
        // Compares by magnitude, so that a deep negative swing counts as much as a positive one.
        const auto peak = *std::max_element(clip->samples.begin(), clip->samples.end(),
                                            [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(std::abs(peak), 32000) << "se" << id << " clips";
    }
    // Each piece of music has a package of its own, unlike the effects, which share one.
    for (int id = 1; id <= 22; ++id) {
        const auto name = fmt::format("bgm{:02}", id);
        const auto package = packages.open("audio/bgm/" + name);
        ASSERT_NE(package, nullptr) << name;
        EXPECT_NE(package->audioClip(name), nullptr) << name;
    }
    for (const char* shipped :
         {"app/audio/bgm01.wav", "app/audio/se11.wav", "app/audio/se17.wav", "app/fonts/LICENSES.txt"}) {
        // These are looked up as plain files beside the packages, because they ship with the app
        // itself.
        EXPECT_TRUE(fs::exists(fs::path(engine::BuildInfo::contentDir) / shipped)) << shipped;
    }
}

TEST(ContentBuild, TwoBuildsGiveTheSameListsAndAnUnchangedSourceIsKept) {
    const fs::path sources = fs::path(engine::BuildInfo::sourceDir) / "content";
    const fs::path first = scratchFolder("content-first"), second = scratchFolder("content-second");
    // Packages left by an earlier run could be kept by the builder, and the time measured below
    // would then not be that of a full build.
    fs::remove_all(first);
    fs::remove_all(second);
    // Two runs of the builder, as two builds of the project make them: what matters is that the bytes never change
    // from one build to the next, so that caches stay valid.
    const auto run = [&](const fs::path& output) {
        // Runs the builder program in a process of its own, so no state is carried from one build
        // to the next. The quotes allow spaces in the paths, and only normal output is discarded,
        // so errors stay visible.
        const std::string command = fmt::format("'{}/nuvlet-content' '{}' '{}' > /dev/null",
                                                engine::BuildInfo::programDir, sources.string(), output.string());
        return std::system(command.c_str());
    };
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run(first), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 60) << "a full content build";
    ASSERT_EQ(run(second), 0);
    for (const std::string_view folder : kListFolders) {
        const std::string list = fmt::format("asset/v7/Android/{0}/{0}.csv", folder);
        // Comparing the lists is enough to compare the packages, as each line holds a package's
        // checksum, hash and size.
        EXPECT_EQ(engine::files::read((first / list).string()), engine::files::read((second / list).string())) << list;
    }
    const fs::path third = scratchFolder("content-third");
    fs::remove_all(third);
    // The same sources and the same fingerprint must make nothing the second time and keep
    // everything made the first time. A different fingerprint stands for a changed builder and has
    // to remake everything, even though the sources are the same.
    const BuildReport made = build(planContent(sources), third, "fingerprint", 3);
    const BuildReport again = build(planContent(sources), third, "fingerprint", 3);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.kept, made.made);
    const BuildReport newBuilder = build(planContent(sources), third, "another builder", 3);
    EXPECT_EQ(newBuilder.made, made.made);
    for (const fs::path& folder : {first, second, third}) fs::remove_all(folder);
}

TEST(ContentBuild, ABadSourceStopsAtItsFileAndLine) {
    const fs::path folder = scratchFolder("bad-sources");
    const struct {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"chara/creatures.txt", "creature 12 Usako female\n  colors 1 2\n  piece wings\n",
         "creatures.txt:1: unknown head piece 'wings'"},
        {"chara/creatures.txt", "creature 12 Usako female\n  colors 1 2\n  eyes huge\n",
         "creatures.txt:3: unknown eyes 'huge'"},
        {"chara/creatures.txt", "  colors 1 2\n", "creatures.txt:1: an indented line before the first block"},
        {"chara/palettes.txt", "palette 0 cream fffdf5 fff1cf f2d7a6 7cc8f5 ff9fb8 d9536f ffffff 5b3a5\n",
         "palettes.txt:1: '5b3a5' is no colour"},
        {"sound/effects.txt", "effect 1 step\n  tempo 600\n  bass h3:1\n", "effects.txt:3: 'h3' is no note"},
        {"sound/music.txt", "music 1 title\n  lead c5:x\n", "music.txt:2: 'x' is not a whole number"},
    };
    for (const auto& bad : cases) {
        // Removes the previous case's bad file along with the rest. The copy needs this too, since
        // without an overwrite option fs::copy fails on files that already exist.
        fs::remove_all(folder);
        fs::copy(fs::path(engine::BuildInfo::sourceDir) / "content", folder, fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the planner reads it.
        std::ofstream(folder / bad.file, std::ios::trunc) << bad.text;
        try {
            planContent(folder);
            // Reached only when the planner accepted the bad file. An exception of any other type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << bad.file << " was taken";
        } catch (const SourceError& error) {
            EXPECT_TRUE(engine::text::contains(error.what(), bad.expected)) << error.what();
        }
    }
    fs::remove_all(folder);
}

// Pictures for people: the characters as the app will draw them, written to build/shots/preview-*.png.

QImage enlarged(const QImage& picture, int scale) {
    // Fast transformation repeats pixels instead of blending them, so the enlarged art keeps its
    // hard edges.
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void drawSheet(const std::string& name, const std::vector<QImage>& cells, int columns, int scale) {
    // Rows are rounded up: 40 cells in 12 columns give 51 / 12 = 4. A cell is 48 units wide, a 44
    // pixel picture with a margin of 2 on each side.
    const int rows = int(cells.size() + columns - 1) / columns, cell = 48 * scale;
    QImage sheet(columns * cell, rows * cell, QImage::Format_ARGB32);
    sheet.fill(QColor("#fff9ec"));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int x = int(i) % columns * cell, y = int(i) / columns * cell;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(91, 58, 82, 40));
        painter.drawEllipse(QRect(x + 12 * scale, y + 42 * scale, 24 * scale, 5 * scale));
        // A null picture leaves only the shadow, so a cell that could not be drawn stands out and
        // the later ones keep their places.
        if (!cells[i].isNull()) painter.drawImage(x + 2 * scale, y + 2 * scale, enlarged(cells[i], scale));
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    const fs::path shots = fs::path(engine::BuildInfo::sourceDir) / "build/shots";
    fs::create_directories(shots);
    sheet.save(QString::fromStdString((shots / name).string()));
}

TEST(ContentPreview, ComposesTheCharactersForPeopleToLookAt) {
    Packages packages(kAssets);
    Composer composer(packages, readPalettes(packages));
    const json info = sheet(packages, "chara/settings", "CharaInfo");
    ASSERT_FALSE(info.is_null());
    std::vector<Character> adults;
    std::vector<QImage> everyone;
    for (const json& row : info["sheets"][1]["list"]) {
        const int id = row["id"];
        const auto colours = engine::text::split(std::string(row["colors"]), ',');
        const int a = *engine::text::toInt(colours[0]), b = *engine::text::toInt(colours[1]);
        // The base takes the first colour and the body the second; the head follows the body only
        // if headcolor is 1. Colours "1,2" give {1, 2, 2} with it and {1, 1, 2} without.
        Character c{"nv18", {id, id, id, id}, {a, row["headcolor"] == 1 ? b : a, b}};
        c.stage = id < 2 ? 1 : id < 6 ? 2 : id < 12 ? 3 : 4;
        c.whole = row["geneid"] == 441;
        c.bodyBehind = row["bodyindex"] == 1;
        everyone.push_back(composer.draw(c, motionTable(c.stage, c.whole).at("idle").front()));
        // Whole characters are left out because they have no separate parts to mix.
        if (c.stage == 4 && !c.whole) adults.push_back(c);
    }
    // mixed children of the grown-ups, some with accessories
    std::mt19937 random(7);
    const int accessories[] = {63, 10020, 16055, 16058, 10021, 0};
    for (int i = 0; i < 24; ++i) {
        Character c = adults[random() % adults.size()];
        // The base stays that of the first character drawn; face, head and body may each come from
        // another. Whether the body hangs behind goes with the body, so that flag is taken from
        // the same donor.
        for (int p = 1; p < 4; ++p) {
            const Character& other = adults[random() % adults.size()];
            c.parts[p] = other.parts[p];
            if (p == 3) c.bodyBehind = other.bodyBehind;
        }
        c.colours = {int(random() % 32), int(random() % 32), int(random() % 32)};
        // Goes through the list in turn, so 24 children wear each accessory four times, and four
        // of them wear none.
        c.accessory = accessories[i % 6];
        if (c.accessory) {
            const std::string prefix = c.accessory > 9999 ? "nv18e8" : "nv16";
            const auto package =
                packages.open(fmt::format("accessory/{}/ac{:05}", c.accessory > 9999 ? "nv18" : "nv16", c.accessory));
            c.accessoryKind = c.accessory == 16055 || c.accessory == 16058 ? 2 : 1;
            // Base frame 1 is the one the first idle frame uses ("01"), so the offset fits the
            // picture drawn below.
            c.accessoryOffset =
                accessoryOffset(std::string(package->textAsset(fmt::format("{}_ac{:05}", prefix, c.accessory))->text()),
                                0, 1, c.accessoryKind);
        }
        everyone.push_back(composer.draw(c, motionTable(4, false).at("idle").front()));
    }
    drawSheet("preview-characters.png", everyone, 12, 4);

    std::vector<QImage> motions;
    for (const Character& c : {adults.front(), adults[4]}) {
        // Follows the label list and not the table, because a map would sort the motions
        // alphabetically.
        for (const std::string& label : motionLabels()) {
            // Has to be a copy: the table is a temporary that ends with this statement, and a
            // reference into it would dangle.
            const auto frames = motionTable(4, false).at(label);
            // Every motion gets two cells, the second blank if it has one frame. That makes 30
            // cells per character, so with 10 columns each one fills exactly three rows.
            for (std::size_t f = 0; f < 2; ++f)
                motions.push_back(f < frames.size() ? composer.draw(c, frames[f]) : QImage());
        }
    }
    drawSheet("preview-motions.png", motions, 10, 4);

    // avatars, layered as the avatar view layers them
    const auto sprites = packages.open("avatar/sprites");
    ASSERT_NE(sprites, nullptr);
    std::vector<QImage> avatars;
    for (int i = 0; i < 16; ++i) {
        const int sex = i % 2 ? 2 : 1, base = sex * 1000;
        const int hairs = sex == 1 ? 12 : 6, tops = sex == 1 ? 10 : 7, bottoms = sex == 1 ? 10 : 6;
        // The multipliers vary the outfits from one avatar to the next. For i = 2 the sex is 1,
        // the hair 1303, the top 1407 and the bottom 1501.
        const int hair = base + 301 + i % hairs, top = base + 401 + (i * 3) % tops,
                  bottom = base + 501 + (i * 5) % bottoms;
        QImage avatar(54, 72, QImage::Format_ARGB32);
        avatar.fill(Qt::transparent);
        QPainter painter(&avatar);
        // Some tops of sex 1 replace the bottom: 1409 hides any of them, while 1401, 1402, 1407
        // and 1408 hide only 1501 to 1504. The outfit for i = 2, 1407 over 1501, is therefore
        // drawn without its bottom.
        const bool hideBottoms =
            sex == 1 && (top == 1409 || ((top <= 1402 || top == 1407 || top == 1408) && bottom <= 1504));
        // Listed from back to front, so the order is what puts the top over the bottom and the
        // front hair over both.
        for (const std::string& key :
             {fmt::format("{}_2", hair), fmt::format("{}", base + 101 + i % 3), fmt::format("{}", base + 201 + i % 3),
              hideBottoms ? std::string() : fmt::format("{}", bottom), fmt::format("{}", top),
              fmt::format("{}_1", hair)}) {
            if (key.empty()) continue;
            const auto texture = sprites->texture(key);
            ASSERT_NE(texture, nullptr) << key;
            QImage layer(texture->width(), texture->height(), QImage::Format_ARGB32);
            for (int y = 0; y < texture->height(); ++y) {
                for (int x = 0; x < texture->width(); ++x) {
                    // The texture's row 0 is the bottom one, so rows are read in reverse to give
                    // an upright picture.
                    const auto c = texture->pixel(x, texture->height() - 1 - y);
                    layer.setPixel(x, y, qRgba(c.r, c.g, c.b, c.a));
                }
            }
            painter.drawImage(0, 0, layer);
        }
        painter.end();
        avatars.push_back(avatar.scaled(44, 58, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    drawSheet("preview-avatars.png", avatars, 8, 4);
}

}  // namespace
}  // namespace content::testing
