#pragma once

#include <functional>
#include <vector>

#include "scenes/party/machicon/job_count.h"
#include "scenes/party/machicon/party_show.h"

namespace Rux2App::MachiCon {

/// The matchmaking party: the countdown while the room fills, the introductions, two rounds of a consultation and a
/// free walk, the confession round from the server's pairing, the achievements the room brought, and the way out to
/// the wedding, the date or the town. One routine, `sequence`, plays it all from top to bottom over the shared show.
class MachiCon final : public PartyShow {
public:
    /// Scene entry: parameter 0, when present, is the event party's id (0 for none).
    void receive(const engine::Values& parameter) override;
    void AchieveClearDelete(const std::string& label);

    statusJobCount jobCount = statusJobCount::machiconJobCountInit;

    /// The nodes drawn a little smaller on screens that are not 4:3.
    std::vector<engine::Handle<engine::Node>> FitNodes;

protected:
    void awake() override;
    void update() override;

    void setJob(int state) override { jobCount = statusJobCount(state); }
    void followFloor() override;
    bool mayForce() const override;
    void forcedJump() override;

private:
    /// The whole party, from the twins' choice to the way out.
    engine::Routine<> sequence();
    /// From the floor's close to the way out: the rest of the party, where a forced answer jumps to.
    engine::Routine<> confessionOn();
    engine::Routine<> to(statusJobCount state);
    /// Counts `waitTime` down from `count`, a frame at a time.
    engine::Routine<> countFrames(int count);
    /// The second timer of `WaitTimeSecSubLoop` from `count`, doing `eachFrame` in each of its frames.
    engine::Routine<> countSeconds(int count, std::function<void()> eachFrame = {});
    /// The second timer of `WaitTimeSecSubLoopZero` from `count`, doing `eachFrame` in each of its frames.
    engine::Routine<> countSecondsZero(int count, std::function<void()> eachFrame);
    void mgetroominf(bool success, const engine::Value& data) override;
    engine::Routine<> mstart();
    engine::Routine<> futagoCharaSet();
    void achievements();
    void developerKeys();
    void screenFit();
    /// Frames: true at once when the counter is 0, else true when it counts down to 0.
    bool WaitTimeSubLoop();
    void WaitTimeSecInit(int n);
    /// Seconds: true n + 1 seconds after `WaitTimeSecInit`(n).
    bool WaitTimeSecSubLoop();
    /// Seconds: true n seconds after `WaitTimeSecInit`(n).
    bool WaitTimeSecSubLoopZero();

    int meventid = 0;
    int waitTime = 0;
    float _waitSecTime1 = 0;
    int _waitSecTime2 = 0;
    std::vector<AchieveData> achievesMargeData;
    bool achieveDeleteFlag = false;
};

}  // namespace Rux2App::MachiCon
