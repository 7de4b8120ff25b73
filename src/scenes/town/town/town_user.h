#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/model/user.h"
#include "scenes/town/town/town_event_handler.h"
#include "scenes/town/town/walkers.h"

namespace Rux2App::Town {

/// The holder of one town character: who it is, where it was placed, and the stamp, badge and like effects it shows.
class TownUser : public engine::Component, public IStamper, public ILikeGetter {
public:
    /// Builds the effect of a like received, under the character.
    std::function<engine::Node&(engine::Node& parent)> LikeGetPrefab;

    std::string castid;
    bool proposed = false;
    engine::Vec3 npos{0, 0, 0};
    int eid = 0;
    std::string ename;
    int rid = 0;
    engine::Handle<CharaAct> charaAct;
    engine::Handle<PetAct> petAct;

    const Model::UserPtr& user() const { return muser; }

    void init(const std::string& key, Model::UserPtr user, bool mv);
    void setpos(float rx, float rz);
    bool GetReady() const { return charaAct && charaAct->GetReady(); }

    void RankSelifStart(engine::Node& badge);
    void RankSelifDelete();

    void OnGetLikeStart() override;
    void OnGetLikeEnd() override { --mgetlike; }
    void OnStampStart(engine::Node& stamp) override;
    void OnStampDelete() override;
    void OnStampEnd() override { mstamp.reset(); }

    engine::Node* stamp() const { return mstamp.get(); }
    engine::Node* badge() const { return mrankselif.get(); }

    /// The ground line the characters stand on.
    static constexpr float kGround = -0.98f;

protected:
    void update() override;

private:
    Model::UserPtr muser;
    engine::Handle<engine::Node> mstamp;
    engine::Handle<engine::Node> mrankselif;
    int mgetlike = 0;
};

}  // namespace Rux2App::Town
