#pragma once

#include <array>
#include <functional>

#include "engine/assets/package.h"
#include "scenes/party/event/event_job.h"
#include "scenes/party/event/event_movie_handler.h"
#include "scenes/party/machicon/party_show.h"

namespace Rux2App::MachiCon {

class MessageEv99;

/// The party of a seasonal event: the ordinary party's show with the event's guest seated among the eight, a talk
/// movie after the introductions that brings the guest in, the event's own host and Japanese names in the bubbles.
/// Its main sequence, one routine, pauses with holds rather than counted frames: while a hold runs, nothing steps.
class MachiConEv99 final : public PartyShow, public IReadyable, public IMachiConEventHandler {
public:
    /// Scene entry: parameter 0, when present, is the event's id.
    void receive(const engine::Values& parameter) override;
    /// True once the twins (if any) have loaded and the event's pictures are on.
    bool ready() const override { return mready && mdressed; }
    /// The talk movie has played to its end.
    void endMovie() override { mtalk1flag = true; }

    JOB_COUNT jobCount() const { return mjcount; }
    void jobCount(JOB_COUNT step) { mjcount = step; }
    /// The seat of the event's guest.
    int guestSeat() const { return mpdata.coraboCharaIndex; }
    bool holding() const { return mWaitFlag; }
    int countLeft() const { return curtain.countTime2; }
    bool roomLoaded() const { return mresultinit; }

    /// The talk movie, shown between the introductions and the guest's walk-in.
    engine::Handle<engine::Node> EventTalk1;
    /// The guest's own heart, which flies for a couple with the guest in it.
    engine::Handle<engine::Node> NuvegoHeart99;
    /// The event's line-up: where each member stands after walking in.
    static constexpr std::array<engine::Vec3, memberCount> _openningNuvegoPositionTable{{{90, -200, 0},
                                                                                         {175, -180, 0},
                                                                                         {260, -160, 0},
                                                                                         {345, -140, 0},
                                                                                         {-90, -200, 0},
                                                                                         {-175, -180, 0},
                                                                                         {-260, -160, 0},
                                                                                         {-345, -140, 0}}};
    /// Puts the event's pictures on the scene once its package is here; null when it could not be had.
    std::function<void(const engine::Package*)> dress;

protected:
    void start() override;
    void update() override;

    void setJob(int state) override { mjcount = JOB_COUNT(state); }
    bool stepsThisFrame() const override;
    void followFloor() override;
    bool mayForce() const override;
    void forcedJump() override;
    void mgetroominf(bool success, const engine::Value& data) override;
    void TargetRandomSet() override;
    void EventSoudanNameSet() override;
    void EventSoudanPartsDisp(bool flag) override;
    void FukidashiMessageSet() override;
    std::string kokuhakuCall(int targetNum) const override;
    std::string confessionLine(int man) override;
    std::string replyLine(int woman, bool accepted) override;
    engine::Node* heartOf(int man, int woman, float& fullSize) const override;

private:
    /// The whole party, from the twins' choice to the way out.
    engine::Routine<> sequence();
    /// From the floor's close to the way out: the rest of the party, where a forced answer jumps to.
    engine::Routine<> confessionOn();
    engine::Routine<> to(JOB_COUNT step);
    /// Moves on to `next` behind a hold of `sec` seconds.
    engine::Routine<> hold(JOB_COUNT next, float sec);
    void developerKeys();
    /// Stops every staging routine of the show, holds and timers among them; the main sequence, which runs beside them,
    /// goes on past a stopped hold.
    void stopRoutines();
    /// The host standing on the curtain; out of the way while the twins are chosen.
    void showCurtainHost(bool shown);
    MessageEv99* eventHost() const;
    /// "name's\ncharacter": a member's name and character name as the event's bubbles show them.
    std::string memberLine(int slot) const;
    std::string shownName(int slot) const;
    std::string characterName(int slot) const;

    engine::Routine<> dressScene();
    engine::Routine<> mroominit();
    engine::Routine<> futagoCharaSet();
    engine::Routine<> QuilloIdou();
    /// The hold: the main sequence does nothing for `sec` seconds.
    engine::Routine<> WaitCountLoop(float sec);
    /// The timer: `mEndFlag` is raised `sec` seconds from now.
    engine::Routine<> FlagCountLoop(float sec);

    JOB_COUNT mjcount = JOB_COUNT::FutagoCheck;
    int coraboid = 0;
    bool mtalk1flag = false;
    bool mquilloflag = false;
    bool mWaitFlag = false;
    bool mEndFlag = false;
    bool mdressed = false;
    /// This frame takes no step: a hold was running as it began, or the developer's skip key went down in it.
    bool frameHeld = false;
    NuvCharaPtr pchara;
    std::array<NuvCharaPtr, memberCount> charaList{};
};

/// Keeps the first 18 characters of a name longer than 20 and adds "……"; shorter names stay whole.
std::string userNicknameChange(const std::string& name);

}  // namespace Rux2App::MachiCon
