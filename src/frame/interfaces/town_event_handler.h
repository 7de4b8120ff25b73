#pragma once

#include <optional>
#include <vector>

#include "frame/records_fwd.h"

namespace Rux2App::Lib::Events {

/// What the connector tells the open town. Sent to every component of the town's event object that implements it.
class ITownEventHandler {
public:
    virtual ~ITownEventHandler() = default;
    /// The player proposed to this user.
    virtual void OnProposeAct(int toUserId) = 0;
    virtual void OnRemoveInfoAct(int notifyid) = 0;
    /// The town's news, applied in list order; either list may be absent.
    virtual void OnGetActions(const std::optional<std::vector<Model::TownActionData>>& list,
                              const std::optional<std::vector<Model::LikeRankingData>>& ranks) = 0;
    virtual void OnMoveTown(int index, int from_uid) = 0;
    virtual void OnLike(int index, int from_uid) = 0;
    /// The player liked this user.
    virtual void OnSendLike(int from_uid) = 0;
    virtual void OnProposeReply(int index, const Model::ProposeData& data) = 0;
    /// The player is leaving; nothing more is sent after it.
    virtual void OnDestroyTown() = 0;
};

}  // namespace Rux2App::Lib::Events
