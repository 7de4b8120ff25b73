#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/handle.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/game_call.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/interfaces/town_event_handler.h"
#include "frame/model/records.h"
#include "scenes/town/town/camera_behaviour.h"
#include "scenes/town/town/notification.h"
#include "scenes/town/town/street.h"
#include "scenes/town/town/town_user.h"

namespace Rux2App::Town {

/// The names of the street's pieces whose pictures a season, month or event replaces, in the settings' order.
const std::array<const char*, 97>& spolist();

/// The controller of the town: it enters, builds the street and its people, follows the server's actions, opens the
/// town's dialogs, runs the tutorial's steps and leaves.
///
/// Its topics live in three files: entering and dressing the street in town_main.cpp, the server's actions, the
/// dialogs and the buttons in town_actions.cpp, and the tutorial in town_tutorial.cpp.
class TownMain : public engine::Component,
                 public Events::IReceiver,
                 public Events::IReadyable,
                 public Events::ITownEventHandler {
public:
    static constexpr int TOWN_MAX = 40;
    static constexpr std::array<int, 5> bgmids{2, 2, 3, 4, 5};

    /// Which town window each entry of `windows` holds; the entries between are never used.
    enum class Window : std::size_t { Notifications = 0, Stamps = 3, MoveQuestion = 4, Alert = 5, ProposalReply = 6 };

    // Wiring, set by the layout.
    std::vector<engine::Handle<engine::Node>> mContainers;
    engine::Handle<engine::Node> readycover, blackcover;
    /// The roots of the town's windows, by `Window`.
    std::array<engine::Handle<engine::Node>, 7> windows;
    engine::Handle<TownUser> tplayer;
    engine::Handle<CameraBehaviour> cb;
    /// Builds a character's holder under the parent.
    std::function<engine::Node&(engine::Node& parent, const std::string& name)> TownUserPrefab;
    /// Build the heart that flies to the player, a stamp's balloon and a like-rank badge under the parent.
    std::function<engine::Node&(engine::Node& parent)> MoveLikePrefab, StampPrefab;
    std::function<engine::Node&(engine::Node& parent, int rank)> LikeRankPrefab;
    engine::Handle<engine::Node> TownUserParent, root_ceffect, root_pack;
    std::vector<engine::Handle<engine::Node>> btniconlist, touchlist;
    engine::Handle<Notification> notifiy;
    /// The street, whose pieces the town's settings name; they come from the street's file.
    engine::Handle<engine::Node> street;
    /// Brings the street's pictures; the town is dressed for its season once they are all in place.
    engine::Handle<StreetPictures> streetPictures;
    /// Builds the town's windows; the town does so once the street has its pictures, so that no frame of the entry
    /// takes long.
    std::function<void()> buildWindows;

    /// The root of one of the town's windows; empty until the windows are built.
    engine::Handle<engine::Node>& window(Window which) { return windows[std::size_t(which)]; }

    // What the town shows of itself to those who watch it.
    /// The tutorial's step: 100 once the town takes taps.
    int tutorialStep() const { return ttstep; }
    /// Every character in the town by its cast key.
    const std::map<std::string, engine::Handle<engine::Node>>& cast() const { return casts; }
    /// The computer-run characters counted now.
    int computerRunCount() const { return npcCount; }
    /// The town's information, as the server last gave it.
    static const Model::TownInfoData& info() { return townInfo; }
    /// The town's music now playing.
    static int music() { return townBgmId; }
    /// Takes the town's information as the server gave it back after a gate was asked about.
    static void takeInfo(const Model::TownInfoData& info) { townInfo = info; }

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }

    void OnProposeAct(int toUserId) override;
    void OnRemoveInfoAct(int notifyid) override;
    void OnGetActions(const std::optional<std::vector<Model::TownActionData>>& list,
                      const std::optional<std::vector<Model::LikeRankingData>>& ranks) override;
    void OnMoveTown(int index, int from_uid) override;
    void OnLike(int index, int from_uid) override;
    void OnSendLike(int from_uid) override;
    void OnProposeReply(int index, const Model::ProposeData& data) override;
    void OnDestroyTown() override;

    engine::Vec3 getfreepos();
    engine::Node& createtownuser(Model::UserPtr user, const std::string& label, float rx, float rz, bool move);
    void createnpc(int id);

    void OnCallDialog(const std::string& label, const engine::Values& parameter);
    void OnDialogReturn(const std::string& label, int ret);
    void OnStampPut(const Model::StampData& stamp);
    void OnStampCancel();
    void OnNotifyListAdd();
    void OnNotifyListRemove();
    void OnRemoveScene(const std::string& label);
    void clickButton(const std::string& label);
    void chageScene(const std::string& label);
    void movedTown(bool success, const engine::Value& data);

    void setrankselif(engine::Node& holder, int rank, int like);
    void setstamp(engine::Node& holder, const Model::StampData& stamp);
    void setmovelike();

    TownUser* castUser(const std::string& key) const;

    /// Puts up a season's pictures of the street's pieces, by `spolist`'s order, one a frame; the shop's front only
    /// with `shopFlag`.
    engine::Routine<> mspset(std::vector<std::string> spList, engine::PackagePtr package, bool shopFlag);
    /// Retints the grass and the pavement as the settings say.
    engine::Routine<> matset(TownSettings settings);
    /// Gives the named pieces the pictures at the same places of the two lists, one a frame.
    engine::Routine<> mevset(std::vector<std::string> names, std::vector<engine::SpritePtr> sprites);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    /// The whole visit: the town is built, the tutorial runs when it is not done yet, and then the town takes taps.
    engine::Routine<> visit(std::vector<Model::TownActionData> castList);
    engine::Routine<> townspset(std::vector<Model::TownActionData> castList);
    engine::Routine<> mtownupdate(engine::PackagePtr package, std::string key, bool shopFlag);
    engine::Routine<> autoclose(std::string label);
    engine::Routine<> tutorial();
    /// Opens one of the tutorial's scenes and waits for it to be removed.
    engine::Routine<> tutorialScene(std::string name);
    engine::Routine<> liketest();
    engine::Routine<> CheckLoop();
    engine::Routine<> hideContainers();
    void entered(const engine::Value& data);
    void departure(const Model::TownActionData& action);
    void arrival(const Model::TownActionData& action);
    /// Creates a wandering character in a free slot, shifted away from the event's guests when there are some.
    engine::Node& createInSlot(Model::UserPtr user, const std::string& label);
    void freeSlot(const std::string& key);
    /// Shows a town window, dimming the town and locking its camera; null when the windows are not built yet.
    engine::Node* openWindow(Window which);
    void hideWindow(Window which);
    /// The street's piece of that name; a warning when there is none.
    engine::Node* streetPiece(const std::string& name);
    /// The picture of the street's piece of that name; a warning when there is no such piece.
    engine::SpriteRenderer* pieceRenderer(const std::string& name);

    std::vector<engine::Vec3> cplist;
    int ttstep = 0;
    bool tutorialFlag = false;
    bool buttonflag = false;
    std::map<std::string, engine::Handle<engine::Node>> casts;
    int npcCount = 0;
    std::vector<engine::Handle<engine::Node>> rankers;
    engine::Value mparam;
    bool mready = false;
    CallPtr mCallMove;

    static inline Model::TownInfoData townInfo;
    static inline int townBgmId = 0;

    std::vector<std::function<void()>> unsubscribe_;
    /// The user the player proposed to last, whose answer alone goes on to the proposal; 0 when none is awaited.
    int mproposedTo = 0;
};

}  // namespace Rux2App::Town
