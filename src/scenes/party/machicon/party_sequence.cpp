// The moments that every party's main sequence passes through, in the order a party meets them, and the steps that
// sequence them. Each party decides when to take the next one: the ordinary party counts frames between them, the
// event party holds its whole step.
#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/ui_function.h"
#include "scenes/party/machicon/party_show.h"
#include "scenes/party/machicon/party_tables.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int partyMusic = 11, consultMusic = 12, confessMusic = 13;

}  // namespace

// ---- Sequencing.

void PartyShow::runSequence(Routine<> sequence, bool now) {
    // The sequencer is added once and reused. Stopping its routines first ends the old sequence
    // together with its follower, so two followers never move the floor at once.
    if (!sequencer) sequencer = &node().add<PartySequence>();
    sequencer->stopAllRoutines();
    sequencer->startRoutine(std::move(sequence));
    // Started after the sequence, the floor and the host's face follow each of its frames before the staging routines
    // move anyone.
    sequencer->startRoutine([](PartyShow& show, bool at) -> Routine<> {
        // The lambda captures nothing: its parameters live in the coroutine's frame, while
        // captures would die with the temporary closure. With `at` false the first follow waits
        // one frame, with true it happens right away.
        if (!at) co_await nextFrame();
        for (;;) {
            show.followFloor();
            if (show.MesDisp) show.MesDisp->showFace();
            co_await nextFrame();
        }
    }(*this, now));
}

// The first wait is unconditional, so a step never shares the frame in which it was entered, even
// when that frame steps.
Routine<> PartyShow::nextStep() {
    co_await nextFrame();
    co_await until([this] { return stepsThisFrame(); });
}

Routine<> PartyShow::to(int state) {
    setJob(state);
    co_await nextStep();
}

// `step` is not called in frames that do not step, because `stepsThisFrame` is tested first.
Routine<> PartyShow::each(std::function<bool()> step) {
    co_await until([this, &step] { return stepsThisFrame() && step(); });
}

// The moment runs on the show, not on the sequencer. That is why `stopAllRoutines` in
// `forcekokuhaku` ends the moment but leaves the sequence waiting here, ready to go on.
Routine<> PartyShow::play(Routine<> moment) {
    // A moment stopped halfway (a skip, a forced answer) lets the sequence go on rather than wait for good.
    const RoutineHandle played = startRoutine(std::move(moment));
    co_await nextFrame();
    co_await until([this, &played] { return !played.running() && stepsThisFrame(); });
}

// `mayMarry` decides once whether to ask. `playerResultFlag` is read again after the answer
// because a "no" clears it, which skips the announcement and changes where `handOff` leads.
Routine<> PartyShow::ending(EndSteps steps) {
    if (mayMarry()) {
        co_await to(steps.ask);
        askMarriage();
        co_await to(steps.answer);
        co_await marriageAnswered();
        if (playerResultFlag) {
            co_await to(steps.announce);
            showNode(EventEndMarriage, true);
            co_await to(steps.rise);
            co_await riseMarriage();
        }
    }
    co_await to(steps.leave);
    leave();
    setJob(steps.gone);
}

// ---- The moments.

void PartyShow::copyTwins() {
    for (std::size_t i = 0; i < 2; ++i)
        if (CharaFutagoImage[i] && CharaFutago[i])
            UI::UIFunction::NuvletImageMove(*CharaFutagoImage[i], *CharaFutago[i], "");
}

void PartyShow::beginMatching(int eventId) {
    Parts::send(*this, "GetRoomInfo", {mkind1, eventId},
                [this](bool success, const Value& data) { mgetroominf(success, data); });
    host(JikkyouMesTable::JikkyouMesDisp01);
    curtain.showTitle();
    for (Vec3& at : floor.posNuvego) at = {tables::offstage, 0};
}

Routine<> PartyShow::countDown() {
    co_await curtain.countDown();
    host(JikkyouMesTable::JikkyouMesDispOff);
}

Routine<> PartyShow::raiseCurtainOnStage() {
    co_await curtain.open([this] { curtain.EventTitleLightDisp(false); });
    showNode(curtain.EventTitle, false);
    // The introductions start from member 0. The host's line, the bubble and the walk all read
    // this counter.
    posNumber = 0;
}

void PartyShow::FlameInMessageDisp() {
    using J = JikkyouMesTable;
    host(posNumber == 0   ? J::JikkyouMesDisp02
         : posNumber < 4  ? J::JikkyouMesDisp03
         : posNumber == 4 ? J::JikkyouMesDisp04
                          : J::JikkyouMesDisp05);
    startRoutine(MessageDispOff(3));
}

// The curtain is down before anything is swapped, so the floor is reset out of view. `sceneNumber`
// counts rounds from 0 and must already be this round's, since the target's record is stored under
// it.
Routine<> PartyShow::startRound() {
    co_await curtain.close();
    curtain.showRound(sceneNumber);
    TargetRandomSet();
    floor.NuvletAnimeAllSetIDLE();
    showNode(floor.EventAppeal, false);
    // While this flag is set `NuvletWalkSEPlay` stays silent, so clearing it lets footsteps be
    // heard again.
    _eventAppealSetActiveFlag = false;
    floor.EventAppealTableHeartClear();
    Parts::playBgm(consultMusic, true);
}

Routine<> PartyShow::openFloor() {
    co_await curtain.open();
    host(JikkyouMesTable::JikkyouMesDisp08);
    startRoutine(MessageDispOff(4));
    floor.showMessageBubbles(true);
    floor.TablePositionInit();
    Parts::playBgm(partyMusic, true);
}

// The result is requested as the second round's walk begins (`sceneNumber` 1). Both rounds'
// targets are recorded by then, and the reply has the length of the walk to arrive.
void PartyShow::startFreeWalk() {
    floor.showMessageBubbles(false);
    applealWaitTime = 0;
    if (sceneNumber == 1) sendRoomResult();
}

void PartyShow::walkFloor() {
    floor.ApplealPositionChangeMain();
    // Scaling by 60 counts in 1/60 s whatever the frame rate, so the host speaks about every 3
    // seconds. At 30 frames per second each frame adds 2, and passing 180 takes about 90 frames.
    applealWaitTime += Time::delta * 60;
    if (applealWaitTime > 180) {
        applealWaitTime = 0;
        host(JikkyouMesTable::JikkyouMesDisp09);
    }
}

// The counter goes up before the test: after the first round it becomes 1 and the answer is false,
// after the second it becomes 2 and the answer is true. Only the first case readies the
// consultation window for another round.
bool PartyShow::endFreeWalk() {
    host(JikkyouMesTable::JikkyouMesDispOff);
    ++sceneNumber;
    floor.NuvletFukidashiOff();
    if (sceneNumber >= 2) {
        if (MesDisp) MesDisp->KokuhakuCurtainJikkyouOnOff(false);
        return true;
    }
    consultation.buttonFlag = false;
    showNode(consultation.EventSoudan, false);
    return false;
}

Routine<> PartyShow::closeFloor() {
    co_await curtain.close();
    floor.NuvletAnimeAllSetIDLE();
    showNode(floor.EventAppeal, false);
    _eventAppealSetActiveFlag = false;
    floor.EventAppealTableHeartClear();
}

// The `EventKokuhaku` node shown here stays up until `openConfession` has finished raising the
// curtain, then is hidden.
void PartyShow::prepareConfession() {
    showNode(curtain.EventKokuhaku, true);
    confession.KokuhakuPositionInit();
    confession.KokuhakuTimeInit();
    Parts::playBgm(confessMusic, true);
}

Routine<> PartyShow::openConfession() {
    co_await curtain.open();
    showNode(curtain.EventKokuhaku, false);
    host(JikkyouMesTable::JikkyouMesDisp10);
    // Both flags are lowered before the line-up routine starts. `showEnd` raises the sort flag
    // again.
    confession.kokuhakuTimeEndFlag = false;
    confession.kokuhakuNuvegoSortFlag = false;
    startRoutine(confession.kokuhakuNuvegoSort());
}

Routine<> PartyShow::showEnd() {
    co_await curtain.close();
    host(JikkyouMesTable::JikkyouMesDisp15);
    curtain.showEnd();
    confession.kokuhakuNuvegoSortFlag = true;
}

// This asks about the kind of both users, with null users ruled out first. The `canMarried` flags
// are a separate condition, read in `handOff`, so a couple that is asked here may still leave for
// the date.
bool PartyShow::mayMarry() const {
    const bool bothLinked = mpMember1.user && mpMember2.user && mpMember1.user->utype == UserType::RUX2 &&
                            mpMember2.user->utype == UserType::RUX2;
    return playerResultFlag && bothLinked;
}

void PartyShow::askMarriage() {
    showNode(EventKakunin, true);
    // The couple is painted in the question's first frame, so that it never opens empty.
    showCouple();
    // Clears an earlier press, so that `marriageAnswered` waits for a new one.
    eventKakuninFlag = false;
}

Routine<> PartyShow::marriageAnswered() {
    co_await each([this] {
        showCouple();
        return eventKakuninFlag;
    });
    showNode(EventKakunin, false);
    if (!playerResultFlag) showNode(curtain.EventEnd, false);
}

Routine<> PartyShow::riseMarriage() {
    co_await each([this] {
        Node* panel = EventEndMarriagePanel.get();
        if (!panel) return true;
        Vec3 at = panel->localPosition();
        // The speed is 15 units per 1/60 s, or 900 a second. The cap makes the last step land
        // exactly on 425, which ends the loop: from 400 at 60 frames per second, y becomes 415,
        // then 425. Without a panel the moment ends at once.
        at.y = std::min(at.y + 15 * Time::delta * 60, 425.f);
        panel->setLocalPosition(at);
        return at.y >= 425;
    });
}

void PartyShow::leave() {
    showNode(curtain.EventEnd, false);
    auto [label, parameters] = handOff();
    ManagerObject::view->change(label, std::move(parameters));
}

void PartyShow::showCouple() {
    Node* couple = EventKakuninCouple.get();
    // `mpartner` is -1 while there is no partner, and must not reach the cast to an array index
    // below.
    if (!couple || mpartner < 0) return;
    for (const auto& [slot, into] : {std::pair{playerNumber, "chara/"}, {mpartner, "partner/"}})
        if (const Node* view = floor.CharaNuvego[std::size_t(slot)].get())
            UI::UIFunction::NuvletImageMove(*couple, *view, into);
}

}  // namespace Rux2App::MachiCon
