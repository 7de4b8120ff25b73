// The avatar's part pictures and thumbnails, built once a run and shared by every caller.
#include "engine/core/log.h"
#include "frame/model/records.h"
#include "net/resource_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;

namespace {

// Both ends are included: range(1101, 1103) gives 1101, 1102, 1103. A first above last gives an
// empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

using SpriteMap = std::map<std::string, SpritePtr>;
using SpriteMapPtr = std::shared_ptr<const SpriteMap>;

// Counted from 1, while the loop in getAvatar counts groups from 0, so it matches index 2: the ids
// from 1301 and from 2301.
constexpr int hairGroup = 3;

}  // namespace

// Indexed by sex, then by part group. The table is built on the first call, and callers share it
// by reference.
const AvatarIdTable& avatarIds() {
    static const AvatarIdTable table{
        {range(1101, 1103), range(1201, 1203), range(1301, 1312), range(1401, 1410), range(1501, 1510)},
        {range(2101, 2103), range(2201, 2203), range(2301, 2306), range(2401, 2407), range(2501, 2506)},
    };
    return table;
}

// One row per sex and one level per id of the fourth group: ten for 1401 to 1410, seven for 2401
// to 2407. A changed id range needs a row of the same new length here.
const std::vector<std::vector<int>>& avatarTopsLevels() {
    static const std::vector<std::vector<int>> levels{{1, 1, 0, 0, 0, 0, 1, 1, 2, 0}, std::vector<int>(7, 0)};
    return levels;
}

// Runs parallel to the fifth id group in the same way: ten entries for 1501 to 1510, six for 2501
// to 2506.
const std::vector<std::vector<int>>& avatarBottomsLevels() {
    static const std::vector<std::vector<int>> levels{{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, std::vector<int>(6, 0)};
    return levels;
}

Routine<> ResourceManager::getAvatar(std::string packageKey, std::string cacheKey, bool hairTwice) {
    const PackagePtr loaded = co_await LoadAssetBundle(packageKey);
    auto sprites = std::make_shared<SpriteMap>();
    for (const auto& sex : avatarIds())
        for (std::size_t group = 0; group < sex.size(); ++group)
            for (const int id : sex[group]) {
                std::vector<std::string> names;
                // With hairTwice, hair id 1301 is looked up as "1301_1" and "1301_2"; other
                // groups, and thumbnails, use the plain number.
                if (hairTwice && int(group) + 1 == hairGroup)
                    names = {fmt::format("{}_1", id), fmt::format("{}_2", id)};
                else
                    names = {std::to_string(id)};
                for (const std::string& name : names) {
                    SpritePtr sprite = loaded ? loaded->sprite(name) : nullptr;
                    if (!sprite) Log::error("asset not sprite. key={}", name);
                    (*sprites)[name] = std::move(sprite);
                }
            }
    // Two callers can both find the key absent while the package loads; try_emplace keeps the
    // first map and drops the second. The pointer is converted to the const form because the label
    // routines read it back as SpriteMapPtr.
    moblist.try_emplace(cacheKey, SpriteMapPtr(sprites));
    co_await nextFrame();
}

Routine<> ResourceManager::GetAvatarInfoLabel(Events::CallPtr call) {
    if (!moblist.contains("avatar_thumbs")) co_await getAvatar("avatar/thumbnails", "avatar_thumbs", false);
    Model::AvatarInfoData info;
    info.thumbs = *moblist["avatar_thumbs"].as<SpriteMapPtr>();
    info.idlist = avatarIds();
    call->answer(true, info);
}

Routine<> ResourceManager::GetAvatarResourceLabel(Events::CallPtr call) {
    if (!moblist.contains("avatar_parts")) co_await getAvatar("avatar/sprites", "avatar_parts", true);
    Model::AvatarResourceData resource;
    resource.parts = *moblist["avatar_parts"].as<SpriteMapPtr>();
    resource.idlist = avatarIds();
    resource.tlevels = avatarTopsLevels();
    resource.blevels = avatarBottomsLevels();
    call->answer(true, resource);
}

}  // namespace Rux2App::Lib::Net
