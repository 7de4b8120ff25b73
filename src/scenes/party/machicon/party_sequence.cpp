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
constexpr float curtainSpeed = 15;
constexpr int countFrom = 10;

}  // namespace

// ---- Sequencing.

void PartyShow::runSequence(Routine<> sequence, bool now) {
    if (!sequencer) sequencer = &node().add<PartySequence>();
    sequencer->stopAllRoutines();
    sequencer->startRoutine(std::move(sequence));
    // Started after the sequence, the floor and the host's face follow each of its frames before the staging routines
    // move anyone.
    sequencer->startRoutine([](PartyShow& show, bool at) -> Routine<> {
        if (!at) co_await nextFrame();
        for (;;) {
            show.followFloor();
            if (show.MesDisp) show.MesDisp->showFace();
            co_await nextFrame();
        }
    }(*this, now));
}

Routine<> PartyShow::nextStep() {
    co_await nextFrame();
    co_await until([this] { return stepsThisFrame(); });
}

Routine<> PartyShow::to(int state) {
    setJob(state);
    co_await nextStep();
}

Routine<> PartyShow::each(std::function<bool()> step) {
    co_await until([this, &step] { return stepsThisFrame() && step(); });
}

Routine<> PartyShow::play(Routine<> moment) {
    co_await startRoutine(std::move(moment));
    co_await until([this] { return stepsThisFrame(); });
}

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
    countTime1 = 0;
    countTime2 = countFrom;
    host(JikkyouMesTable::JikkyouMesDisp01);
    showNode(EventTitle, true);
    for (Vec3& at : posNuvego) at = {tables::offstage, 0};
    EventTitleLightDisp(true);
}

Routine<> PartyShow::countDown() {
    co_await each([this] { return countDownFrame(); });
    if (Animator* title = animatorOf(EventTitle)) title->setBool("title", true);
    host(JikkyouMesTable::JikkyouMesDispOff);
}

bool PartyShow::countDownFrame() {
    countTime1 += Time::delta;
    if (countTime1 >= 1) {
        countTime1 -= 1;
        // The board has no digit below 0: the count rests there until the step moves on.
        if (countTime2 > 0) --countTime2;
    }
    if (EventTitleClock)
        if (auto* clock = EventTitleClock->get<Image>()) clock->fillAmount = countTime1;
    if (EventTitleText && countTime2 >= 0 && countTime2 < int(EventTitleSprite.size()))
        if (auto* digit = EventTitleText->get<Image>()) digit->sprite = EventTitleSprite[std::size_t(countTime2)];
    return countTime2 <= 0;
}

Routine<> PartyShow::raiseCurtainOnStage() {
    co_await each([this] {
        EventTitleLightDisp(false);
        return EventCurtainPositionChange(curtainSpeed);
    });
    showNode(EventTitle, false);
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

Routine<> PartyShow::startRound() {
    co_await each([this] { return EventCurtainPositionChange(-curtainSpeed); });
    showNode(EventPhase, true);
    showNode(EventPhasePTStar, true);
    if (EventPhaseCount && sceneNumber < int(EventPhaseSprite.size()))
        if (auto* count = EventPhaseCount->get<Image>()) count->sprite = EventPhaseSprite[std::size_t(sceneNumber)];
    TargetRandomSet();
    NuvletAnimeAllSetIDLE();
    showNode(EventAppeal, false);
    _eventAppealSetActiveFlag = false;
    EventAppealTableHeartClear();
    Parts::playBgm(consultMusic, true);
}

void PartyShow::turnStar() {
    if (!EventPhasePTStar || !EventPhaseRing) return;
    // The star circles the ring's middle, a full turn a second.
    const Vec3 centre = EventPhaseRing->localPosition();
    const Vec3 at = EventPhasePTStar->localPosition() - centre;
    const float turn = glm::radians(360.f * Time::delta);
    const Vec3 turned{at.x * std::cos(turn) - at.y * std::sin(turn), at.x * std::sin(turn) + at.y * std::cos(turn),
                      at.z};
    EventPhasePTStar->setLocalPosition(centre + turned);
}

void PartyShow::stampRound() {
    showNode(EventPhasePTStar, false);
    if (Animator* phase = animatorOf(EventPhase)) phase->setBool("phase", true);
}

void PartyShow::dismissRound() {
    if (Animator* phase = animatorOf(EventPhase)) phase->setBool("phaseend", true);
}

Routine<> PartyShow::roundGone() {
    co_await each([this] { return animationDone(EventPhase); });
    showNode(EventPhase, false);
}

void PartyShow::openConsultation() {
    showNode(EventSoudan, true);
    EventSoudanNameSet();
    EventSoudanPartsDisp(false);
    NuvletAnimeAllSetIDLE();
    host(JikkyouMesTable::JikkyouMesDispOff);
    startRoutine(SoudanNuvegoFlameIn());
}

Routine<> PartyShow::consultationIn() {
    co_await each([this] {
        SoudanNuvegoCharaSet();
        return animationDone(EventSoudan);
    });
}

void PartyShow::askConsultation() {
    SoudanMessageDisp();
    EventSoudanPartsDisp(true);
    host(JikkyouMesTable::JikkyouMesDisp07);
    startRoutine(AppealTimeWait());
}

Routine<> PartyShow::consultationAnswered() {
    co_await each([this] {
        SoudanNuvegoCharaSet();
        return buttonFlag;
    });
    if (Animator* window = animatorOf(EventSoudan)) window->setBool("waite", true);
    EventSoudanPartsDisp(false);
    if (MesDisp) MesDisp->SoudanMesDisp(SoudanMesTable::SoudanMesDispOff, "", 1);
    showNode(EventAppeal, true);
    _eventAppealSetActiveFlag = true;
}

Routine<> PartyShow::consultationDown() {
    co_await each([this] {
        if (!EventSoudanNuvego) return true;
        Vec3 at = EventSoudanNuvego->localPosition();
        at.y = std::max(at.y - 20 * Time::delta * 60, -300.f);
        EventSoudanNuvego->setLocalPosition(at);
        return at.y == -300;
    });
    if (!EventSoudanNuvego) co_return;
    showNode(EventSoudanChara, false);
    AppealPositionChangeInit();
    NuvletFukidashiOff();
    host(JikkyouMesTable::JikkyouMesDispOff);
}

Routine<> PartyShow::openFloor() {
    co_await each([this] { return EventCurtainPositionChange(curtainSpeed); });
    host(JikkyouMesTable::JikkyouMesDisp08);
    startRoutine(MessageDispOff(4));
    showMessageBubbles(true);
    TablePositionInit();
    Parts::playBgm(partyMusic, true);
}

void PartyShow::startFreeWalk() {
    showMessageBubbles(false);
    applealWaitTime = 0;
    if (sceneNumber == 1) sendRoomResult();
}

void PartyShow::walkFloor() {
    ApplealPositionChangeMain();
    applealWaitTime += Time::delta * 60;
    if (applealWaitTime > 180) {
        applealWaitTime = 0;
        host(JikkyouMesTable::JikkyouMesDisp09);
    }
}

bool PartyShow::endFreeWalk() {
    host(JikkyouMesTable::JikkyouMesDispOff);
    ++sceneNumber;
    NuvletFukidashiOff();
    if (sceneNumber >= 2) {
        if (MesDisp) MesDisp->KokuhakuCurtainJikkyouOnOff(false);
        return true;
    }
    buttonFlag = false;
    showNode(EventSoudan, false);
    return false;
}

Routine<> PartyShow::closeFloor() {
    co_await each([this] { return EventCurtainPositionChange(-curtainSpeed); });
    NuvletAnimeAllSetIDLE();
    showNode(EventAppeal, false);
    _eventAppealSetActiveFlag = false;
    EventAppealTableHeartClear();
}

void PartyShow::prepareConfession() {
    showNode(EventKokuhaku, true);
    KokuhakuPositionInit();
    KokuhakuTimeInit();
    Parts::playBgm(confessMusic, true);
}

Routine<> PartyShow::openConfession() {
    co_await each([this] { return EventCurtainPositionChange(curtainSpeed); });
    showNode(EventKokuhaku, false);
    host(JikkyouMesTable::JikkyouMesDisp10);
    kokuhakuTimeEndFlag = false;
    kokuhakuNuvegoSortFlag = false;
    startRoutine(kokuhakuNuvegoSort());
}

Routine<> PartyShow::showEnd() {
    co_await each([this] { return EventCurtainPositionChange(-curtainSpeed); });
    host(JikkyouMesTable::JikkyouMesDisp15);
    showNode(EventEnd, true);
    if (EventEndText) EventEndText->color = EventEndText->color.withAlpha(0);
    kokuhakuNuvegoSortFlag = true;
}

Routine<> PartyShow::fadeInEnd() {
    co_await each([this] {
        Image* image = EventEndText.get();
        const float alpha = image ? std::min(image->color.a + 0.02f, 1.f) : 1;
        if (image) image->color = image->color.withAlpha(alpha);
        return alpha >= 1;
    });
}

bool PartyShow::mayMarry() const {
    const bool bothLinked = mpMember1.user && mpMember2.user && mpMember1.user->utype == UserType::RUX2 &&
                            mpMember2.user->utype == UserType::RUX2;
    return playerResultFlag && bothLinked;
}

void PartyShow::askMarriage() {
    showNode(EventKakunin, true);
    // The couple is painted in the question's first frame, so that it never opens empty.
    showCouple();
    eventKakuninFlag = false;
}

Routine<> PartyShow::marriageAnswered() {
    co_await each([this] {
        showCouple();
        return eventKakuninFlag;
    });
    showNode(EventKakunin, false);
    if (!playerResultFlag) showNode(EventEnd, false);
}

Routine<> PartyShow::riseMarriage() {
    co_await each([this] {
        Node* panel = EventEndMarriagePanel.get();
        if (!panel) return true;
        Vec3 at = panel->localPosition();
        at.y = std::min(at.y + 15 * Time::delta * 60, 425.f);
        panel->setLocalPosition(at);
        return at.y >= 425;
    });
}

void PartyShow::leave() {
    showNode(EventEnd, false);
    auto [label, parameters] = handOff();
    ManagerObject::view->change(label, std::move(parameters));
}

void PartyShow::showMessageBubbles(bool shown) {
    for (int i = 0; i < memberCount; ++i)
        if (Node* message = bubbles(i).message.get()) message->setActive(shown);
}

void PartyShow::showCouple() {
    Node* couple = EventKakuninCouple.get();
    if (!couple || mpartner < 0) return;
    for (const auto& [slot, into] : {std::pair{playerNumber, "chara/"}, {mpartner, "partner/"}})
        if (const Node* view = CharaNuvego[std::size_t(slot)].get())
            UI::UIFunction::NuvletImageMove(*couple, *view, into);
}

}  // namespace Rux2App::MachiCon
