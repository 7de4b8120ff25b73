/*
 * Stores packed files in a temporary folder and checks when the cache gives them back, refuses
 * them or deletes them. A package is addressed by key and version hash, and its checksum is tested
 * both when it is stored and when it is found. Several tests write to the folder behind the
 * cache's back to imitate damage or an interrupted download. Each test gets its own folder,
 * removed afterwards.
 */
#include "engine/assets/package_cache.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>

#include "engine/core/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* hashA = "0123456789abcdef0123456789abcdef";
// Upper case on purpose, so that both cases of hex digits pass through the cache.
constexpr const char* hashB = "FEDCBA9876543210FEDCBA9876543210";

class PackageCacheTest : public ::testing::Test {
protected:
    PackageCacheTest() {
        // mkdtemp overwrites the trailing X characters in place, so it needs a writable string
        // rather than a literal.
        std::string pattern = (fs::temp_directory_path() / "package-cache-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~PackageCacheTest() override { fs::remove_all(folder); }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // Directory iteration has no specified order.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
    const Bytes file = Package::pack({{"sheets/chara.json", toBytes("{\"id\": 1}")}});
    // Must stay below file, from which it is initialised.
    const std::uint32_t crc = crc32(file);
};

TEST_F(PackageCacheTest, AStoredPackageIsFoundByLaterRunsWhileItMatchesItsList) {
    const auto stored = PackageCache(folder).store("chara/settings", hashA, crc, file);
    ASSERT_TRUE(stored.package) << stored.error;
    EXPECT_TRUE(stored.package->textAsset("chara"));

    // A second cache object over the same folder can know the package only from disk, as a later
    // run would.
    const PackageCache later(folder);
    const PackagePtr found = later.find("chara/settings", hashA, crc);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->textAsset("chara")->text(), "{\"id\": 1}");
    // Hash digits in either case name the same version.
    EXPECT_TRUE(later.find("chara/settings", "0123456789ABCDEF0123456789ABCDEF", crc));
    EXPECT_FALSE(later.find("chara/settings", hashB, crc));
    EXPECT_FALSE(later.find("chara/other", hashA, crc));
}

TEST_F(PackageCacheTest, ADownloadThatFailsItsTestIsNotKept) {
    const PackageCache cache(folder);
    Bytes garbled = file;
    // XOR with a nonzero value is sure to change the byte, and CRC-32 detects any change confined
    // to one byte.
    garbled[garbled.size() / 2] ^= 0x55;
    const struct {
        Bytes bytes;
        std::uint32_t crc;
        const char* hash;
        const char* says;
    } cases[] = {
        {garbled, crc, hashA, "checksum"},
        {file, crc + 1, hashA, "checksum"},
        {toBytes("<html>busy</html>"), crc32(asBytes("<html>busy</html>")), hashA, "not a package"},
        {file, crc, "0123", "version hash"},
        {file, crc, "../../../../tmp/evil-not-hex-xx", "version hash"},
    };
    // The HTML case carries its own correct checksum, so it gets past that test and fails only as
    // a package. The last two have good bytes but a bad hash: one is too short, and the other
    // would lead out of the folder if used in a file name.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.says);
        const auto stored = cache.store("common/fonts", test.hash, test.crc, test.bytes);
        EXPECT_FALSE(stored.package);
        EXPECT_NE(stored.error.find(test.says), std::string::npos) << stored.error;
    }
    // Nothing may remain after a refusal, not even a draft.
    EXPECT_TRUE(files().empty());
}

TEST_F(PackageCacheTest, ACopyDamagedOnDiskIsRemovedSoThatItIsFetchedAgain) {
    const PackageCache cache(folder);
    ASSERT_TRUE(cache.store("npc/npclist", hashA, crc, file).package);
    const std::string path = cache.pathOf("npc/npclist", hashA);
    // As a power cut can leave a file that was renamed before its content reached the disk.
    Bytes truncated(file.begin(), file.begin() + std::ptrdiff_t(file.size() / 2));
    // Writes to the cache's own path directly, avoiding the checks in store. The failed find must
    // then delete the file, and a new store must work again.
    ASSERT_TRUE(files::replace(path, truncated));
    EXPECT_FALSE(cache.find("npc/npclist", hashA, crc));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(cache.store("npc/npclist", hashA, crc, file).package);
    EXPECT_TRUE(cache.find("npc/npclist", hashA, crc));
}

TEST_F(PackageCacheTest, DraftsOfAKilledDownloadAreNeverTakenAndAreClearedLater) {
    const PackageCache cache(folder);
    const std::string draft = cache.pathOf("pet/pet1", hashA) + ".4242.part";
    ASSERT_TRUE(files::replace(draft, ByteView(file).first(file.size() / 2)));
    EXPECT_FALSE(cache.find("pet/pet1", hashA, crc));
    // A draft this young may belong to a download still running in another window.
    PackageCache{folder};
    EXPECT_TRUE(fs::exists(draft));
    // Age is judged by the last write time, so the draft is backdated instead of waiting.
    fs::last_write_time(draft, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Constructing a cache is what clears old drafts. The braces matter: with parentheses this
    // statement would declare a variable named folder.
    PackageCache{folder};
    EXPECT_FALSE(fs::exists(draft));
}

TEST_F(PackageCacheTest, OtherVersionsOfAKeyCanBeDropped) {
    const PackageCache cache(folder);
    // The same bytes and checksum serve for all four, so only key and hash tell them apart.
    // "item_en/10" and "item_en" would be lost or confused if keys were compared by prefix.
    for (const auto& [key, hash] : std::vector<std::pair<std::string, std::string>>{
             {"item_en/1", hashA}, {"item_en/1", hashB}, {"item_en/10", hashA}, {"item_en", hashA}}) {
        ASSERT_TRUE(cache.store(key, hash, crc, file).package);
    }
    cache.dropOtherVersions("item_en/1", hashB);
    EXPECT_FALSE(cache.find("item_en/1", hashA, crc));
    EXPECT_TRUE(cache.find("item_en/1", hashB, crc));
    EXPECT_TRUE(cache.find("item_en/10", hashA, crc));
    EXPECT_TRUE(cache.find("item_en", hashA, crc));
}

TEST_F(PackageCacheTest, FileNamesEncodeTheKeyAndNeverLeaveTheFolder) {
    const PackageCache cache(folder);
    std::set<std::string> names;
    // "a_2Fb" would collide with "a/b" if a slash were written as _2F and the underscore left
    // alone. The two longest keys differ only in length, so cutting names at 255 characters would
    // make them equal.
    for (const std::string& key :
         std::vector<std::string>{"../../etc/passwd", "a/b", "a_2Fb", "a.b", "Town", "town", "", "キャラ",
                                  std::string(300, 'k'), std::string(301, 'k')}) {
        const fs::path path = cache.pathOf(key, hashA);
        EXPECT_EQ(path.parent_path(), fs::path(folder)) << key;
        EXPECT_LE(path.filename().string().size(), 255u);
        names.insert(path.filename().string());
    }
    // Ten keys must give ten names, so no two of them share a file.
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(cache.pathOf("a/b", "not hex"), "");
}

}  // namespace
}  // namespace engine
