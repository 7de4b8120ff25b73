#pragma once

#include <vector>

#include "scenes/party/machicon/job_count.h"
#include "scenes/party/machicon/party_show.h"

namespace Rux2App::MachiCon {

/// The matchmaking party: the countdown while the room fills, the introductions, two rounds of a consultation and a
/// free walk, the confession round from the server's pairing, the achievements the room brought, and the way out to
/// the wedding, the date or the town. One state machine, stepped once a frame, drives it all over the shared show.
class MachiCon final : public PartyShow {
public:
    /// Scene entry: parameter 0, when present, is the event party's id (0 for none).
    void receive(const engine::Values& parameter) override;
    void AchieveClearDelete(const std::string& label);

    statusJobCount jobCount = statusJobCount::machiconJobCountInit;

    /// The pictures of the player's character and its partner in the marriage confirmation.
    engine::Handle<engine::Node> EventKakuninCouple;
    /// The nodes drawn a little smaller on screens that are not 4:3.
    std::vector<engine::Handle<engine::Node>> FitNodes;

protected:
    void awake() override;
    void update() override;

    void setJob(int state) override { jobCount = statusJobCount(state); }
    bool mayForce() const override;
    void forcedJump() override;

private:
    void step();
    void mgetroominf(bool success, const engine::Value& data);
    engine::Routine<> mstart();
    engine::Routine<> futagoCharaSet();
    void FlameInMessageDisp();
    void achievements();
    /// Paints the couple into the marriage confirmation.
    void showCouple();
    void developerKeys();
    void screenFit();
    /// Frames: true at once when the counter is 0, else true when it counts down to 0.
    bool WaitTimeSubLoop();
    void WaitTimeSecInit(int n);
    /// Seconds: true n + 1 seconds after `WaitTimeSecInit`(n).
    bool WaitTimeSecSubLoop();
    /// Seconds: true n seconds after `WaitTimeSecInit`(n).
    bool WaitTimeSecSubLoopZero();
    void showMessageBubbles(bool shown);

    int meventid = 0;
    float countTime1 = 0;
    int countTime2 = 10;
    int waitTime = 0;
    float _waitSecTime1 = 0;
    int _waitSecTime2 = 0;
    std::vector<AchieveData> achievesMargeData;
    bool achieveDeleteFlag = false;
};

}  // namespace Rux2App::MachiCon
