#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/value.h"
#include "engine/ports/http.h"
#include "engine/scene/component.h"
#include "frame/game_call.h"
#include "frame/interfaces/viewer.h"
#include "net/package_store.h"
#include "net/system_fault.h"

namespace Rux2App::Lib::Net {

/// The asset folders, each with a package list of its own.
enum class FL_INDEX { COMMON, AUDIO, ACCESSORY, AVATAR, CHARA, INFOS, ITEM, NPC, PET, SCENES };

/// The lowest layer of the connector: the asset-package service with its package table and object cache, and the
/// frame every label routine runs in (the label table, the guard that turns a fault into the error panel, and
/// cancelling everything).
class ResourceManager : public engine::Component {
public:
    /// A label routine: it answers through the call, once.
    using Label = std::function<engine::Routine<>(Events::CallPtr)>;

    static constexpr const char* DEVICE_NAME = "NVLT_plinks";
    static constexpr std::array<const char*, 10> flist{"common",   "audio",   "accessory", "avatar", "chara",
                                                       "infos_en", "item_en", "npc",       "pet",    "scenes_en"};
    static const char* folder(FL_INDEX index) { return flist[std::size_t(index)]; }

    /// Where the service reaches the world: the asset server over the web, and the disk cache of packages.
    struct Ports {
        engine::Http* http = nullptr;
        PackageStore* cache = nullptr;
    };

    ResourceManager();
    ~ResourceManager() override;

    void setPorts(Ports ports) { ports_ = ports; }
    /// The way to the asset server, for a developer's download that bypasses this service.
    engine::Http* assetHttp() const { return ports_.http; }
    /// The error panel; set when the services object wakes.
    void setSystemViewer(View::ISystemViewer* viewer) { isysview = viewer; }

    /// Empties every table, fetches the package lists (unless the build is "local"), then loads the fonts.
    engine::Routine<> init();
    /// Makes sure the package is loaded: afterwards the table holds it, or nothing when it cannot be had.
    engine::Routine<> GetAssetBundle(std::string key);
    /// The package of the table, or null.
    engine::PackagePtr package(const std::string& key) const;
    /// Loads the package and gives it, or null.
    engine::Routine<engine::PackagePtr> LoadAssetBundle(std::string key);
    /// Unloads a package; what was loaded from it stays usable.
    engine::Routine<> DelAssetBundle(std::string key);

    /// One asset through the object cache; null when the package or the asset is missing. `cacheKey` replaces the
    /// usual key (package + "_" + asset + the kind's suffix).
    engine::Routine<engine::SpritePtr> GetSprite(std::string package, std::string asset, std::string cacheKey = {});
    engine::Routine<engine::TexturePtr> GetTexture(std::string package, std::string asset, std::string cacheKey = {});
    engine::Routine<engine::TextAssetPtr> GetText(std::string package, std::string asset, std::string cacheKey = {});
    engine::Routine<engine::SpriteAtlasPtr> GetAtlas(std::string package, std::string asset);
    engine::Routine<engine::AudioClipPtr> GetClip(std::string package, std::string asset);

    /// The list columns of every listed package, and their total size.
    const std::map<std::string, std::vector<std::string>>& getAllAssets() const { return mabinfos; }
    long long getAllSize() const { return mallsize; }
    /// Packages to fetch in advance: none.
    std::map<std::string, std::vector<std::string>> getNewAssets() const { return {}; }
    long long getNewSize() const { return 0; }

    /// Whether a key may name a package: keys go into addresses and file names.
    static bool safeKey(std::string_view key);

protected:
    /// Makes `label` start `routine`; a later layer's routine of the same label replaces an earlier one.
    void serve(const std::string& label, Label routine) { routines_[label] = std::move(routine); }
    const Label* routineOf(const std::string& label) const;
    /// Runs a label routine so that whatever fault escapes it ends on the error panel.
    engine::Routine<> guarded(Events::CallPtr call, engine::Routine<> body);
    /// Answers a label that names no routine, one frame later.
    engine::Routine<> geterr(Events::CallPtr call);
    /// Shows the fault and, unless it says otherwise, stops every routine of the connector.
    void fail(const SystemFault& fault);
    /// Stops every routine running on the connector: label routines, polls and what they wait for. Their callers
    /// get no answer. Lowers the busy overlay that they may have left up.
    void cancelAll();
    /// Lowers the busy overlay; the connector's upper layer knows the view service.
    virtual void hideBusyNow() {}

    View::ISystemViewer* isysview = nullptr;

private:
    template <class T>
    engine::Routine<std::shared_ptr<const T>> GetData(std::string package, std::string asset, std::string cacheKey,
                                                      const char* suffix,
                                                      std::function<std::shared_ptr<const T>(const engine::Package&)>);
    engine::Routine<> readList(const std::string& folder);
    void addListLine(std::string_view line);
    engine::Routine<engine::PackagePtr> download(const std::string& key);
    engine::Routine<> getAvatar(std::string package, std::string cacheKey, bool hairTwice);
    engine::Routine<> GetAvatarInfoLabel(Events::CallPtr call);
    engine::Routine<> GetAvatarResourceLabel(Events::CallPtr call);
    void serveAssetLabels();

    Ports ports_;
    std::map<std::string, Label> routines_;

    std::map<std::string, engine::PackagePtr> mablist;
    std::map<std::string, engine::Value> moblist;
    std::map<std::string, std::vector<std::string>> mabinfos;
    long long mallsize = 0;
    std::set<std::string> mablocks;
};

/// The avatar part ids: by sex (1, 2), by group (body, face, hair, tops, bottoms).
using AvatarIdTable = std::vector<std::vector<std::vector<int>>>;
const AvatarIdTable& avatarIds();
/// Which bottoms go with which tops: by sex, one level per tops (or bottoms) id in table order.
const std::vector<std::vector<int>>& avatarTopsLevels();
const std::vector<std::vector<int>>& avatarBottomsLevels();

}  // namespace Rux2App::Lib::Net
