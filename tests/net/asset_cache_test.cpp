/*
 * Starts the asset service several times against an in-memory cache and counts which packages it
 * downloads. A request handler plays the asset server: it builds the list files from the published
 * packages and counts each package request. Every start adds a new ResourceManager, while the
 * store, the packages and the counts belong to the fixture and so last for one test. A test
 * therefore starts once to fill the cache, changes a package or a kept file, starts again and
 * compares the counts.
 */
#include <map>

#include "engine/core/bytes.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "net/resource_manager.h"
#include "net_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using Lib::Net::PackageStore;
using Lib::Net::ResourceManager;

/// Keeps packages in memory, as the disk cache keeps them between runs; it trusts what it holds.
class MemoryStore final : public PackageStore {
public:
    // Key and hash must both match, so a package kept under an older hash counts as missing. The
    // bytes come back unchecked, which leaves it to the service to notice damage.
    std::optional<Bytes> load(std::string_view key, std::string_view hash, std::uint32_t) override {
        const auto found = kept.find({std::string(key), std::string(hash)});
        return found == kept.end() ? std::nullopt : std::optional<Bytes>(found->second);
    }
    void store(std::string_view key, std::string_view hash, ByteView bytes) override {
        kept[{std::string(key), std::string(hash)}] = Bytes(bytes.begin(), bytes.end());
    }
    void prune(std::string_view key, std::string_view keepHash) override {
        std::erase_if(kept,
                      [&](const auto& entry) { return entry.first.first == key && entry.first.second != keepHash; });
    }
    std::map<std::pair<std::string, std::string>, Bytes> kept;
};

/// An asset server with two packages; a test may change a package and its list line.
class AssetCacheTest : public NetTest {
protected:
    // The handler answers from the packages as they are at the time of the request, so a later
    // publish shows up in the next start with a matching checksum and size.
    AssetCacheTest() {
        Lib::ManagerObject::abUrl = "http://127.0.0.1:8642/asset";
        Lib::ManagerObject::app.build = "product";
        publish("common/fonts", "a", 1);
        publish("chara/settings", "b", 1);
        host.http().setHandler([this](const HttpRequest& request) {
            const std::string path = request.url.substr(0, request.url.find('?'));
            // The extra one skips the slash after the base address, which leaves the package key,
            // such as "common/fonts".
            const std::string below = path.substr(Lib::ManagerObject::abUrl.size() + 1);
            if (below.ends_with(".csv")) {
                std::string list;
                for (const auto& [key, package] : packages)
                    if (below.starts_with(key.substr(0, key.find('/')) + "/"))
                        list += fmt::format("{},{},{},{}\r\n", key, crc32(package.bytes), package.hash,
                                            package.bytes.size());
                return HttpResponse{200, "", list};
            }
            // List requests have returned by now, so only packages are counted.
            ++downloads[below];
            return HttpResponse{200, "", std::string(asText(packages.at(below).bytes))};
        });
    }

    struct Published {
        Bytes bytes;
        std::string hash;
    };
    // The hash is the version as 32 hex digits and does not depend on the content. A test that
    // changes the content must raise the version too, or the list would show the old hash.
    void publish(const std::string& key, const std::string& content, int version) {
        packages[key] = {Package::pack({{"data/sheet.json", toBytes(content)}}), fmt::format("{:032x}", version)};
    }

    /// One start-up of the asset service, in a fresh connector, as after a relaunch.
    void start() {
        auto& service = scene->create("Register").add<ResourceManager>();
        service.setPorts({.http = &host.http(), .cache = &store});
        bool done = false;
        // The service and the flag are passed as parameters, not captured: a coroutine keeps its
        // parameters, but the captures would go with the temporary lambda while the routine is
        // still running.
        runner.startRoutine([](ResourceManager& service, bool& done) -> Routine<> {
            co_await service.init();
            co_await service.GetAssetBundle("chara/settings");
            done = true;
        }(service, done));
        stepUntil([&] { return done; });
        // Only chara/settings was asked for by name; common/fonts must be there as well.
        EXPECT_TRUE(service.package("common/fonts"));
        EXPECT_TRUE(service.package("chara/settings"));
    }

    std::map<std::string, Published> packages;
    std::map<std::string, int> downloads;
    MemoryStore store;
};

TEST_F(AssetCacheTest, ASecondStartDownloadsNoPackage) {
    start();
    EXPECT_EQ(downloads, (std::map<std::string, int>{{"common/fonts", 1}, {"chara/settings", 1}}));
    start();
    EXPECT_EQ(downloads, (std::map<std::string, int>{{"common/fonts", 1}, {"chara/settings", 1}}));
}

TEST_F(AssetCacheTest, AChangedHashFetchesOnlyThatPackageAndDropsItsOldVersion) {
    start();
    publish("chara/settings", "b2", 2);
    start();
    EXPECT_EQ(downloads, (std::map<std::string, int>{{"common/fonts", 1}, {"chara/settings", 2}}));
    // Two entries, not three: the version under the old hash was pruned.
    EXPECT_EQ(store.kept.size(), 2u);
}

TEST_F(AssetCacheTest, ACorruptKeptFileIsFetchedAgain) {
    start();
    // The map is sorted, so its first entry is chara/settings. The XOR with 0xff is sure to change
    // the byte, while key and hash stay the same, so only a check of the content can find the
    // damage.
    store.kept.begin()->second[10] ^= 0xff;
    start();
    EXPECT_EQ(downloads[store.kept.begin()->first.first], 2);
    EXPECT_EQ(downloads.size(), 2u);
}

TEST_F(AssetCacheTest, AStartForgetsTheAvatarPartsOfTheLastRun) {
    using Lib::View::AvatarBehaviour;
    // The map is empty but the pointer is not null, so the null seen after the start proves a
    // reset. Both fields are static and would otherwise outlive the service.
    AvatarBehaviour::mspa = std::make_shared<const std::map<std::string, SpritePtr>>();
    AvatarBehaviour::midlist = {{{1101}}};
    start();
    EXPECT_FALSE(AvatarBehaviour::mspa);
    EXPECT_TRUE(AvatarBehaviour::midlist.empty());
}

TEST_F(AssetCacheTest, UnsafeListLinesAreSkipped) {
    // The key check is called directly, with no list served. It refuses parent folders, a leading
    // slash, backslashes and the characters that end a URL's path, yet allows nested folders,
    // digits and underscores.
    EXPECT_FALSE(ResourceManager::safeKey("../etc/passwd"));
    EXPECT_FALSE(ResourceManager::safeKey("/root"));
    EXPECT_FALSE(ResourceManager::safeKey("chara\\x"));
    EXPECT_FALSE(ResourceManager::safeKey("chara/x?y"));
    EXPECT_FALSE(ResourceManager::safeKey("chara/x#y"));
    EXPECT_TRUE(ResourceManager::safeKey("scenes_en/town/season3"));
}

}  // namespace
}  // namespace Rux2App::testing
