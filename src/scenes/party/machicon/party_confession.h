#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "scenes/party/machicon/kokuhaku_count.h"

namespace Rux2App::MachiCon {

class PartyShow;

/// The confession round: the men step forward in slot order, rivals interrupt, the woman answers, a heart flies to
/// the one she takes, and the round's last word. The show plays `KokuhakuTimeMain` as a moment of its sequence.
class PartyConfession {
public:
    explicit PartyConfession(PartyShow& show) : show_(show) {}

    // ---- Scene objects, set by the layout.
    engine::Handle<engine::Node> EventWaitStop, EventResult, EventLastResult;
    /// The interruption's burst and the rival's picture in it.
    engine::Handle<engine::Node> EventWaitStopPanel, EventWaitStopImage;
    /// A yes (0) and a no (1): the answer's side with its heart, and the round's last word with its panel.
    std::array<engine::Handle<engine::Node>, 2> EventResultSide, EventResultHeart, EventLastResultSide,
        EventLastResultPanel;

    /// Puts everyone in the line-up, and reads who confesses to whom from the pairing.
    void KokuhakuPositionInit();
    void KokuhakuTimeInit();
    /// The round, man by man, naming each of its steps in `kokuhakuTimeLoopCount` as it passes; it ends in the frame
    /// after the one that marks the round over, where the party has always seen it end.
    engine::Routine<> KokuhakuTimeMain();
    /// Orders the members by height until the round's end card comes.
    engine::Routine<> kokuhakuNuvegoSort();

    // ---- State.
    statusKokuhakuCount kokuhakuTimeLoopCount = statusKokuhakuCount::kokuhakuCount000;
    std::array<int, 4> KokuhakuManToWomanTable{0, 1, 2, 3};
    std::array<int, 4> KokuhakuSeikouNumber{-1, -1, -1, -1};
    std::array<int, 4> kokuhakuManTable{0, 1, 2, 3};
    int kokuhakuManNumber = 0;
    int kokuhakuRivalNumber = 0;
    int kokuhakuWaitTime = 0;
    bool kokuhakuOkFlag = false;
    std::array<std::string, 4> kokuhakuManMessage;
    bool loveParamFlag = true;
    int loveParamManNumber = -1;
    std::array<bool, 4> loveParamManCryFlag{};
    float heartSize = 0;
    bool _KokuhakuAttackIdouFlag = false, _KokuhakuReturnIdouFlag = false, _kokuhakuHeartJumpFlag = false;
    bool _kokuhakuWomanReturnFlag = false, _kokuhakuManGotoWomanFlag = false, _kokuhakuManReturnFlag = false;
    bool kokuhakuTimeEndFlag = true, kokuhakuNuvegoSortFlag = false;

private:
    /// One man's turn: his call, the rivals who stop him, the confessions, her answer and the walk back; `n` is the
    /// turn, `m` the man.
    engine::Routine<> confessionTurn(int n, int m);
    /// A rival's interruption panel, then his walk out of the line-up; `first` is the number of its first step.
    engine::Routine<> rivalStandsUp(int rival, int first);
    /// Moves the round on to step `to`, in the next frame that steps.
    engine::Routine<> confessionStep(int to);
    /// Counts `kokuhakuWaitTime` down a frame at a time to 0.
    engine::Routine<> confessionCount();
    int KokuhakuRivalCheck() const;
    void KokuhakuRivalWaitStop(int num, bool flag);
    bool KokuhakuWaitStopAnimeEnd();
    void LoveParamCheck();
    void LoveResultDisp(bool flag);
    bool LoveResultDispHeart();
    void NuvletPatanChange(int patanNum, int nuvegoNum);
    void KokuhakuMessageDisp(int num, bool flag);
    void KokuhakuMessageDispStamp(int num, bool flag);
    void FukidashiMessageSetKokuhaku(int num, int targetNum);
    void FukidashiMessageSetKokuhakuWoman(int num, int targetNum);
    void FukidashiMessageKokuhakuReturn(int num, bool msgFlag);
    int currentWoman() const;

    // ---- Its moves.
    engine::Routine<> KokuhakuAttackIdou(int _num, bool _sex, bool _mode);
    engine::Routine<> KokuhakuAttackIdou2(int _num);
    engine::Routine<> NuvletRivalJump(int num);
    engine::Routine<> KokuhakuHartIdou();
    engine::Routine<> KokuhakuHaertJump();
    engine::Routine<> KokuhakuReturnIdou();
    engine::Routine<> KokuhakuWomanReturn();
    engine::Routine<> KokuhakuManGotoWoman();
    engine::Routine<> KokuhakuManReturn();
    /// Walks member `slot` back toward `target` until its x arrives.
    engine::Routine<> walkBack(int slot, engine::Vec2 target);

    PartyShow& show_;
};

}  // namespace Rux2App::MachiCon
