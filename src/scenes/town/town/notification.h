#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"
#include "scenes/town/town/town_event_handler.h"

namespace Rux2App::Town {

/// One notification: a proposal, a friend's arrival or a like.
struct NotificationData {
    int id = 0;
    int actionId = 0;
    Model::UserPtr fromuser;
    Model::UserPtr touser;
    std::any option;
    std::string message;
    engine::DateTime exTime;
};

/// The notifications of a town visit: each new one shows for 3 s in a balloon, the icon lights while any are kept,
/// and old ones expire.
class Notification : public engine::Component {
public:
    static constexpr int LIST_MAX = 30;
    static constexpr float kShowSeconds = 3, kLifeSeconds = 30, kGraceSeconds = 10;

    engine::Handle<TownEventHandler> handler;
    engine::Handle<engine::Node> HeartContainer, content, content2;
    engine::Handle<engine::Text> Fukidashi, Fukidashi2;

    void AddAction(int action_id, Model::UserPtr fromuser, Model::UserPtr touser, std::any data);
    void DeleteAction(int id);
    void DeleteActionAt(int index);
    void CheckList();
    const std::vector<NotificationData>& GetList() const { return list; }
    void checkIcon();

protected:
    void start() override;

private:
    engine::Routine<> balloons();
    engine::Routine<> show(engine::Handle<engine::Node> balloon, engine::Handle<engine::Text> text,
                           std::string message);

    std::vector<NotificationData> list, list1, list2;
    int mscount = 0;
};

/// The window that lists the notifications, proposals first, then likes, then arrivals, newest first in each.
class NotifyList : public engine::Component {
public:
    engine::Handle<TownEventHandler> handler;
    engine::Handle<engine::Node> window, listBase;
    /// Shown in place of the rows while there is nothing to list.
    engine::Handle<engine::Node> emptyNote;
    /// Builds one row under the parent.
    std::function<engine::Node&(engine::Node& parent)> InfoItemPrefab;
    int mcnt = 0;
    static constexpr std::array<int, 3> listsorts{4, 6, 5};

    void view(engine::Node& target, const std::vector<NotificationData>& list);
    void clickClose();
};

/// One row of the notification window, whose button hands the notification back to the town.
class InfoAct : public engine::Component {
public:
    engine::Handle<Lib::View::CharaBehaviour> chb1, chb2;
    engine::Handle<engine::Text> txtInfo;
    engine::Handle<engine::Node> btnMove, btnReply, btnProfile;
    engine::Handle<engine::Node> mtarget;
    NotificationData mdata;

    void init(engine::Node& target, const NotificationData& data);
    void clickButton(const std::string& kind);
};

}  // namespace Rux2App::Town
