/*
 * Fetches packages of assets, checks them and keeps the opened packages and the objects taken from
 * them in memory. init fills mabinfos from the lists, and download later looks up the checksum and
 * hash there, so init has to come first. A request for an object goes from GetData through
 * LoadAssetBundle and GetAssetBundle to download, with mablocks holding back a second load of the
 * same key. Faults end in fail, which reports them and may stop the running routines.
 */
#include "net/resource_manager.h"

#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "frame/manager_object.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "net/fetch.h"

namespace Rux2App::Lib::Net {

using namespace engine;

namespace {

/// Marks a package key as being loaded, and releases it however the load ends.
class LoadLock {
public:
    // The set must outlive the lock. The lock is a local of GetAssetBundle, so the key is also
    // released when that coroutine's frame is destroyed before the load is done.
    LoadLock(std::set<std::string>& locks, std::string key) : locks_(locks), key_(std::move(key)) {
        locks_.insert(key_);
    }
    LoadLock(const LoadLock&) = delete;
    LoadLock& operator=(const LoadLock&) = delete;
    ~LoadLock() { locks_.erase(key_); }

private:
    std::set<std::string>& locks_;
    std::string key_;
};

bool isHash(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(c); });
}

// Read as 64 bits because a checksum can exceed the range of int: 4294967295 is accepted,
// 4294967296 and -1 are not.
std::optional<std::uint32_t> readChecksum(std::string_view text) {
    const std::optional<std::int64_t> value = text::toInt64(text);
    if (!value || *value < 0 || *value > 0xffffffffLL) return std::nullopt;
    return std::uint32_t(*value);
}

}  // namespace

ResourceManager::ResourceManager() {
    serveAssetLabels();
}

ResourceManager::~ResourceManager() = default;

// Keys are appended to a web address in download. A leading slash, "..", a backslash, or a "?" or
// "#" that would begin a query or fragment is refused, so common/fonts passes and ../fonts does
// not.
bool ResourceManager::safeKey(std::string_view key) {
    if (key.empty() || key.front() == '/') return false;
    if (text::contains(key, "..")) return false;
    return key.find_first_of("\\?#") == std::string_view::npos;
}

const ResourceManager::Label* ResourceManager::routineOf(const std::string& label) const {
    const auto found = routines_.find(label);
    return found == routines_.end() ? nullptr : &found->second;
}

// The body is held by value, so its frame lives as long as this one. A SystemFault keeps its own
// code; other standard exceptions become 90900. The call is not answered on either of these paths.
Routine<> ResourceManager::guarded(Events::CallPtr call, Routine<> body) {
    try {
        co_await std::move(body);
    } catch (const SystemFault& fault) {
        fail(fault);
    } catch (const std::exception& error) {
        // Data from outside that a reader could not take: the same end as a malformed number.
        Log::warning("{}: {}", call->method(), error.what());
        fail(SystemFault::text("90900", "failed format data"));
    }
}

Routine<> ResourceManager::geterr(Events::CallPtr call) {
    co_await nextFrame();
    call->answer(false, "unknown call label:" + call->method());
}

// Without a system view the fault is just logged. The busy overlay comes down in both branches,
// since cancelAll lowers it as well.
void ResourceManager::fail(const SystemFault& fault) {
    Log::warning("connector: system error {}", fault.what());
    if (isysview) fault.report(*isysview);
    if (fault.cancelsAll())
        cancelAll();
    else
        hideBusyNow();
}

void ResourceManager::cancelAll() {
    stopAllRoutines();
    hideBusyNow();
}

PackagePtr ResourceManager::package(const std::string& key) const {
    const auto found = mablist.find(key);
    return found == mablist.end() ? nullptr : found->second;
}

Routine<> ResourceManager::init() {
    mallsize = 0;
    mablocks.clear();
    mablist.clear();
    moblist.clear();
    // The avatar views share sprites of the packages dropped here; they must not outlive them.
    View::AvatarBehaviour::reset();
    mabinfos.clear();
    if (ManagerObject::app.build != "local") {
        for (const char* name : flist) {
            // The random value makes the address differ between requests, so that an HTTP cache
            // does not answer with an old list.
            const std::string address =
                fmt::format("{}/{}/{}.csv?t={}", ManagerObject::abUrl, name, name, Random::value());
            Log::info("load ablist:{}", address);
            const HttpResponse response = co_await fetch(*ports_.http, {.url = address});
            if (!response.ok()) {
                Log::warning("ResourceManager:csv load error:{}",
                             response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error);
                fail(SystemFault::text("99000", "load csv error:" + address));
                co_return;
            }
            for (const std::string& line : text::split(response.body, '\n')) addListLine(line);
            co_await nextFrame();
        }
    }
    // The start-up runs this in its own routine, so a failed package is reported here rather than thrown at it.
    try {
        co_await GetAssetBundle("common/fonts");
    } catch (const SystemFault& fault) {
        fail(fault);
    }
}

// The columns are key, checksum, hash, size and a flag, the last two optional. A line with flag 9
// is dropped without a warning. download relies on the checks made here when it takes columns 1
// and 2 without testing them.
void ResourceManager::addListLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    const std::vector<std::string> columns = text::split(line, ',');
    if (columns.size() >= 5 && text::toInt(columns[4]) == 9) return;
    if (columns.size() < 3 || !safeKey(columns[0]) || !readChecksum(columns[1]) || !isHash(columns[2])) {
        Log::warning("ResourceManager: unreadable list line skipped: {}", line);
        return;
    }
    // Checked before the size is added, so a repeated key does not count twice in mallsize.
    if (mabinfos.contains(columns[0])) {
        Log::warning("ResourceManager: {} listed twice; the first line counts", columns[0]);
        return;
    }
    mabinfos[columns[0]] = columns;
    if (columns.size() >= 4) mallsize += text::toInt64(columns[3]).value_or(0);
    if (ports_.cache) ports_.cache->prune(columns[0], columns[2]);
}

// A routine that waited finds the package the other one stored and returns without a second
// download. A null result is stored too but reads as not loaded, so the next call tries again.
Routine<> ResourceManager::GetAssetBundle(std::string key) {
    co_await until([this, key] { return !mablocks.contains(key); });
    if (package(key)) co_return;
    // No co_await may come between the check above and this lock, or two routines could load the
    // same key. The lock is released at the end of the routine, after mablist is set.
    LoadLock lock(mablocks, key);
    PackagePtr loaded = co_await download(key);
    mablist[key] = std::move(loaded);
}

Routine<PackagePtr> ResourceManager::LoadAssetBundle(std::string key) {
    co_await GetAssetBundle(key);
    co_return package(key);
}

// Gives null for an unlisted key outside debugging and for content that stays unusable, and throws
// 99020 when the request for a listed package fails. The key is a reference, so the caller must
// keep its string until the routine ends, as GetAssetBundle does by awaiting it at once.
Routine<PackagePtr> ResourceManager::download(const std::string& key) {
    const std::string address = ManagerObject::abUrl + "/" + key;
    const auto listed = mabinfos.find(key);
    if (listed == mabinfos.end()) {
        if (ManagerObject::app.debugCode <= 0 || !safeKey(key)) co_return nullptr;
        const HttpResponse response = co_await fetch(*ports_.http, {.url = address});
        if (!response.ok()) {
            Log::warning("{}:{} error:{}", address, response.status, response.error);
            co_return nullptr;
        }
        co_return Package::open(asBytes(response.body));
    }
    // Copied, because an init that runs while this routine waits clears mabinfos.
    const std::string hash = listed->second[2];
    const std::uint32_t checksum = *readChecksum(listed->second[1]);
    // A kept file is checked again here: a store that lost or damaged it only costs a download.
    if (ports_.cache)
        if (std::optional<Bytes> cached = ports_.cache->load(key, hash, checksum); cached && crc32(*cached) == checksum)
            if (PackagePtr opened = Package::open(*cached)) co_return opened;

    // The repeat is for bodies that arrive but fail the checksum or do not open; a failed request
    // throws on the spot. Five bad bodies take five one-second waits and end in null.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const HttpResponse response = co_await fetch(*ports_.http, {.url = address});
        if (response.ok()) {
            const ByteView bytes = asBytes(response.body);
            if (crc32(bytes) == checksum)
                if (PackagePtr opened = Package::open(bytes)) {
                    if (ports_.cache) ports_.cache->store(key, hash, bytes);
                    co_return opened;
                }
            Log::warning("{}:{} error:checksum or content failed", address, response.status);
            co_await seconds(1.0f);
            continue;
        }
        Log::warning("{}:{} error:{}", address, response.status, response.error);
        throw SystemFault::text("99020", "uwr error:" + address);
    }
    co_return nullptr;
}

// Objects taken from the package stay in moblist, so GetData still answers them without loading it
// again.
Routine<> ResourceManager::DelAssetBundle(std::string key) {
    mablist.erase(key);
    co_await nextFrame();
}

// Looks in moblist first and loads the package when the object is not there. With no cacheKey
// given, sprite profileimg_7 of npc/npcprof is kept under npc/npcprof_profileimg_7_sp; the suffix
// keeps a sprite, a texture and a text of one name apart.
template <class T>
Routine<std::shared_ptr<const T>> ResourceManager::GetData(
    std::string package, std::string asset, std::string cacheKey, const char* suffix,
    std::function<std::shared_ptr<const T>(const Package&)> load) {
    using Ptr = std::shared_ptr<const T>;
    if (cacheKey.empty()) cacheKey = package + "_" + asset;
    cacheKey += suffix;
    if (const auto cached = moblist.find(cacheKey); cached != moblist.end())
        if (const Ptr* object = cached->second.template tryAs<Ptr>()) co_return *object;
    const PackagePtr loaded = co_await LoadAssetBundle(package);
    if (!loaded) {
        Log::warning("{} not abkey={}", package, package);
        co_return nullptr;
    }
    Ptr object = load(*loaded);
    if (!object) {
        Log::warning("{} not assetkey={}", package, asset);
        co_return nullptr;
    }
    // Another routine may have stored the object while this one waited. The earlier object is then
    // returned, so that callers share one instance.
    const auto [entry, added] = moblist.try_emplace(cacheKey, object);
    if (const Ptr* earlier = entry->second.template tryAs<Ptr>(); !added && earlier) co_return *earlier;
    co_return object;
}

// This is no coroutine: its parameters are gone once it returns, so the lambda keeps its own copy
// of asset. The argument is copied and not moved because the lambda may be built after it, from
// the same variable.
Routine<SpritePtr> ResourceManager::GetSprite(std::string package, std::string asset, std::string cacheKey) {
    return GetData<Sprite>(std::move(package), asset, std::move(cacheKey), "_sp",
                           [asset](const Package& p) { return p.sprite(asset); });
}

Routine<TexturePtr> ResourceManager::GetTexture(std::string package, std::string asset, std::string cacheKey) {
    return GetData<Texture>(std::move(package), asset, std::move(cacheKey), "_t2d",
                            [asset](const Package& p) { return p.texture(asset); });
}

Routine<TextAssetPtr> ResourceManager::GetText(std::string package, std::string asset, std::string cacheKey) {
    return GetData<TextAsset>(std::move(package), asset, std::move(cacheKey), "_ta",
                              [asset](const Package& p) { return p.textAsset(asset); });
}

// Without a suffix an atlas and a clip of one name share a key. The type test in GetData tells
// them apart, and the one stored first stays cached.
Routine<SpriteAtlasPtr> ResourceManager::GetAtlas(std::string package, std::string asset) {
    return GetData<SpriteAtlas>(std::move(package), asset, {}, "",
                                [asset](const Package& p) { return p.atlas(asset); });
}

Routine<AudioClipPtr> ResourceManager::GetClip(std::string package, std::string asset) {
    return GetData<AudioClip>(std::move(package), asset, {}, "",
                              [asset](const Package& p) { return p.audioClip(asset); });
}

}  // namespace Rux2App::Lib::Net
