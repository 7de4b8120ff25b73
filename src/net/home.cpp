// The home scene's information: points, newly earned achievements and the event flag.
#include "frame/manager_object.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

// Answers only after two exchanges, home first and events second, with any character reset or
// profile loading between them, so the scene receives its data when the player is already up to
// date.
Routine<> ConnectManager::GetHomeInfo(Events::CallPtr call) {
    const Reply home = co_await exchange(request(Command::HomeInfo));
    HomeInfoData info;
    info.infoHtml = mihtml;
    info.eventInfoHtml = meihtml;
    Player& player = me();
    // A total missing from the reply leaves the player's present one as it is.
    if (home.has("Point")) player.gcp = home.GetIntFJ("Point");
    if (home.has("EventPoint")) player.evp = home.GetIntFJ("EventPoint");
    info.achieves = co_await createAchieveRewardList(home.list("AchievementRewardList"));

    const std::string back = viewm ? viewm->GetBackLabel() : std::string();
    ManagerObject::PutLog("home prevlabel:" + back);
    const bool hatched = player.chara1 && !player.chara1->IsNuvego();
    if (back == "Marriage" || ((player.utype == UserType::GEST || player.utype == UserType::YZID) && hatched))
        co_await resetcharadata();
    if (!player.profiles) co_await setprofilebooks();

    const Reply events = co_await exchange(request(Command::EventInfo));
    const std::vector<int> collabs = events.GetIntArrayFJ("EventCollabAsset");
    // Only the first entry decides: [5, 0] sets the flag, while [0, 5] and an empty list do not.
    info.eventflag = !collabs.empty() && collabs[0] > 0;
    call->answer(true, info);
}

}  // namespace Rux2App::Lib::Net
