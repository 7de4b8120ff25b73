// The moments that every party's main sequence passes through, in the order a party meets them. Each party decides
// when to take the next one: the ordinary party counts frames between them, the event party holds its whole step.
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

bool PartyShow::countDown() {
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
    if (countTime2 > 0) return false;
    if (Animator* title = animatorOf(EventTitle)) title->setBool("title", true);
    host(JikkyouMesTable::JikkyouMesDispOff);
    return true;
}

bool PartyShow::raiseCurtainOnStage() {
    EventTitleLightDisp(false);
    if (!EventCurtainPositionChange(curtainSpeed)) return false;
    showNode(EventTitle, false);
    posNumber = 0;
    return true;
}

void PartyShow::FlameInMessageDisp() {
    using J = JikkyouMesTable;
    host(posNumber == 0   ? J::JikkyouMesDisp02
         : posNumber < 4  ? J::JikkyouMesDisp03
         : posNumber == 4 ? J::JikkyouMesDisp04
                          : J::JikkyouMesDisp05);
    startRoutine(MessageDispOff(3));
}

bool PartyShow::startRound() {
    if (!EventCurtainPositionChange(-curtainSpeed)) return false;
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
    return true;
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

bool PartyShow::roundGone(int next) {
    if (!animationDone(EventPhase)) return false;
    showNode(EventPhase, false);
    startRoutine(SoudanTextDisp(next));
    return true;
}

void PartyShow::openConsultation() {
    showNode(EventSoudan, true);
    EventSoudanNameSet();
    EventSoudanPartsDisp(false);
    NuvletAnimeAllSetIDLE();
    host(JikkyouMesTable::JikkyouMesDispOff);
    startRoutine(SoudanNuvegoFlameIn());
}

bool PartyShow::consultationIn() {
    SoudanNuvegoCharaSet();
    return animationDone(EventSoudan);
}

void PartyShow::askConsultation() {
    SoudanMessageDisp();
    EventSoudanPartsDisp(true);
    host(JikkyouMesTable::JikkyouMesDisp07);
    startRoutine(AppealTimeWait());
}

bool PartyShow::consultationAnswered() {
    SoudanNuvegoCharaSet();
    if (!buttonFlag) return false;
    if (Animator* window = animatorOf(EventSoudan)) window->setBool("waite", true);
    EventSoudanPartsDisp(false);
    if (MesDisp) MesDisp->SoudanMesDisp(SoudanMesTable::SoudanMesDispOff, "", 1);
    showNode(EventAppeal, true);
    _eventAppealSetActiveFlag = true;
    return true;
}

bool PartyShow::consultationDown() {
    if (!EventSoudanNuvego) return true;
    Vec3 at = EventSoudanNuvego->localPosition();
    at.y -= 20 * Time::delta * 60;
    if (at.y > -300) {
        EventSoudanNuvego->setLocalPosition(at);
        return false;
    }
    at.y = -300;
    EventSoudanNuvego->setLocalPosition(at);
    if (Node* chara = EventSoudanNuvego->find("chara")) chara->setActive(false);
    AppealPositionChangeInit();
    NuvletFukidashiOff();
    host(JikkyouMesTable::JikkyouMesDispOff);
    return true;
}

bool PartyShow::openFloor() {
    if (!EventCurtainPositionChange(curtainSpeed)) return false;
    host(JikkyouMesTable::JikkyouMesDisp08);
    startRoutine(MessageDispOff(4));
    showMessageBubbles(true);
    TablePositionInit();
    Parts::playBgm(partyMusic, true);
    return true;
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

bool PartyShow::closeFloor() {
    if (!EventCurtainPositionChange(-curtainSpeed)) return false;
    NuvletAnimeAllSetIDLE();
    showNode(EventAppeal, false);
    _eventAppealSetActiveFlag = false;
    EventAppealTableHeartClear();
    return true;
}

void PartyShow::prepareConfession() {
    showNode(EventKokuhaku, true);
    KokuhakuPositionInit();
    KokuhakuTimeInit();
    Parts::playBgm(confessMusic, true);
}

bool PartyShow::openConfession() {
    if (!EventCurtainPositionChange(curtainSpeed)) return false;
    showNode(EventKokuhaku, false);
    host(JikkyouMesTable::JikkyouMesDisp10);
    kokuhakuTimeEndFlag = false;
    kokuhakuNuvegoSortFlag = false;
    startRoutine(kokuhakuNuvegoSort());
    return true;
}

bool PartyShow::showEnd() {
    if (!EventCurtainPositionChange(-curtainSpeed)) return false;
    host(JikkyouMesTable::JikkyouMesDisp15);
    showNode(EventEnd, true);
    if (Node* text = EventEnd ? EventEnd->find("text") : nullptr)
        if (auto* image = text->get<Image>()) image->color = image->color.withAlpha(0);
    kokuhakuNuvegoSortFlag = true;
    return true;
}

bool PartyShow::fadeInEnd() {
    Image* image = nullptr;
    if (Node* text = EventEnd ? EventEnd->find("text") : nullptr) image = text->get<Image>();
    const float alpha = image ? std::min(image->color.a + 0.02f, 1.f) : 1;
    if (image) image->color = image->color.withAlpha(alpha);
    return alpha >= 1;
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

bool PartyShow::marriageAnswered() {
    showCouple();
    if (!eventKakuninFlag) return false;
    showNode(EventKakunin, false);
    if (!playerResultFlag) showNode(EventEnd, false);
    return true;
}

bool PartyShow::riseMarriage() {
    Node* panel = EventEndMarriage ? EventEndMarriage->find("panel") : nullptr;
    if (!panel) return true;
    Vec3 at = panel->localPosition();
    at.y = std::min(at.y + 15 * Time::delta * 60, 425.f);
    panel->setLocalPosition(at);
    return at.y >= 425;
}

void PartyShow::leave() {
    showNode(EventEnd, false);
    auto [label, parameters] = handOff();
    ManagerObject::view->change(label, std::move(parameters));
}

void PartyShow::showMessageBubbles(bool shown) {
    for (int i = 0; i < memberCount; ++i)
        if (Node* message = bubble(i, "message")) message->setActive(shown);
}

void PartyShow::showCouple() {
    Node* couple = EventKakuninCouple.get();
    if (!couple || mpartner < 0) return;
    for (const auto& [slot, into] : {std::pair{playerNumber, "chara/"}, {mpartner, "partner/"}})
        if (const Node* view = CharaNuvego[std::size_t(slot)].get())
            UI::UIFunction::NuvletImageMove(*couple, *view, into);
}

}  // namespace Rux2App::MachiCon
