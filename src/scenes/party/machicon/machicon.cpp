#include "scenes/party/machicon/machicon.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/ui_function.h"
#include "scenes/party/machicon/party_tables.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int partyMusic = 11, consultMusic = 12, confessMusic = 13;
constexpr float curtainSpeed = 15;

}  // namespace

using enum statusJobCount;

void MachiCon::awake() {
    GameEventHandler::OnRemoveSceneEvent.add(*this, [this](const std::string& label) { AchieveClearDelete(label); });
}

void MachiCon::receive(const Values& parameter) {
    Log::info("MachiCon receive");
    meventid = !parameter.empty() && parameter[0].tryAs<int>() ? *parameter[0].tryAs<int>() : 0;
    mkind1 = 0;
    muser1 = ManagerObject::player;
    jobCount = machiconJobCount020;
    screenFit();
    stampFlag = !muser1 || muser1->utype != UserType::RUX2;
    ManagerObject::sound->playBgm(partyMusic, true);
    host(JikkyouMesTable::JikkyouMesDispOff);
    if (muser1 && muser1->chara2) {
        jobCount = machiconJobCount000;
        startEndFutagoFlag = false;
        showNode(EventFutago, true);
        for (int i = 0; i < 2; ++i) {
            if (CharaFutagoName[std::size_t(i)])
                if (auto* text = CharaFutagoName[std::size_t(i)]->get<Text>()) text->setText("My Nuvlet");
            cbFutagoChara[std::size_t(i)] =
                CharaFutago[std::size_t(i)] ? CharaFutago[std::size_t(i)]->get<CharaBehaviour>() : nullptr;
        }
        startRoutine(futagoCharaSet());
    }
    mready = true;
}

void MachiCon::screenFit() {
    const auto* canvas = node().get<Canvas>();
    if (!canvas) return;
    const Vec2 size = canvas->size();
    const float aspect = std::max(size.x, size.y) / std::max(1.f, std::min(size.x, size.y));
    const float s = aspect > 1.33f && aspect < 1.34f ? 1 : 0.95f;
    for (const Handle<Node>& fit : FitNodes)
        if (fit) fit->setLocalScale({s, s, 1});
}

void MachiCon::update() {
    if (!mready) return;
    developerKeys();
    step();
    if (jobCount != machiconJobCountInit && mresultinit) applyFloor();
}

void MachiCon::developerKeys() {
    // Only for developers: in a product build (debug code 0) the key must not skip the party.
    if (ManagerObject::app.debugCode == 0 || !engine().input().keyPressed(Key('X'))) return;
    if (!mpMember1.user) return;
    const NuvCharaPtr chara = mpMember1.user->GetCharaAt(mpMember1.index);
    if (!chara) return;
    if (chara->sex == 1) forcekokuhaku(3, 1, 3, 1);
    if (chara->sex == 0) forcekokuhaku(7, 1, 7, 1);
}

bool MachiCon::mayForce() const {
    return jobCount != machiconJobCountInit && int(jobCount) >= int(machiconJobCount060) && !mresultRequested;
}

void MachiCon::forcedJump() {
    jobCount = machiconJobCount240;
    sendRoomResult();
}

void MachiCon::mgetroominf(bool success, const Value& data) {
    const auto* room = success ? data.tryAs<PartyData>() : nullptr;
    if (room && int(room->members.size()) == memberCount && room->playerIndex >= 0 && room->playerIndex < memberCount) {
        mpdata = *room;
        startRoutine(mstart());
        return;
    }
    if (room) Log::warning("MachiCon.mgetroominf:a room without eight members");
    alert(data.tryAs<int>() ? *data.tryAs<int>() : 1);
}

Routine<> MachiCon::mstart() {
    playerNumber = mpdata.playerIndex;
    mpMember1 = mpdata.members[std::size_t(playerNumber)];
    playerResultFlag = false;
    for (int i = 0; i < memberCount; ++i) {
        mkindTable[std::size_t(i)] = mpdata.members[std::size_t(i)].index;
        cbNuvegoChara[std::size_t(i)] =
            CharaNuvego[std::size_t(i)] ? CharaNuvego[std::size_t(i)]->get<CharaBehaviour>() : nullptr;
    }
    for (int i = 0; i < memberCount; ++i)
        if (CharaBehaviour* view = viewOf(i)) co_await view->init(charaOf(i));
    _nuvletWalkSEFlag = true;
    startRoutine(NuvletWalkSEPlay());
    mresultinit = true;
}

Routine<> MachiCon::futagoCharaSet() {
    for (int i = 0; i < 2; ++i) {
        if (CharaBehaviour* view = cbFutagoChara[std::size_t(i)].get()) {
            co_await view->init(muser1->GetCharaAt(i));
            if (CharaBehaviour* built = cbFutagoChara[std::size_t(i)].get())
                built->gotoAndPlay(MotionLabel::IDLE, true);
        }
    }
    startEndFutagoFlag = true;
}

void MachiCon::FlameInMessageDisp() {
    using J = JikkyouMesTable;
    host(posNumber == 0   ? J::JikkyouMesDisp02
         : posNumber < 4  ? J::JikkyouMesDisp03
         : posNumber == 4 ? J::JikkyouMesDisp04
                          : J::JikkyouMesDisp05);
    startRoutine(MessageDispOff(3));
}

bool MachiCon::WaitTimeSubLoop() {
    if (waitTime == 0) return true;
    return --waitTime == 0;
}

void MachiCon::WaitTimeSecInit(int n) {
    _waitSecTime1 = 0;
    _waitSecTime2 = n;
}

bool MachiCon::WaitTimeSecSubLoop() {
    _waitSecTime1 += Time::delta;
    if (_waitSecTime1 < 1) return false;
    _waitSecTime1 -= 1;
    if (_waitSecTime2 == 0) return true;
    --_waitSecTime2;
    return false;
}

bool MachiCon::WaitTimeSecSubLoopZero() {
    _waitSecTime1 += Time::delta;
    if (_waitSecTime1 < 1) return false;
    _waitSecTime1 -= 1;
    return --_waitSecTime2 == 0;
}

void MachiCon::showMessageBubbles(bool shown) {
    for (int i = 0; i < memberCount; ++i)
        if (Node* message = bubble(i, "message")) message->setActive(shown);
}

void MachiCon::showCouple() {
    Node* couple = EventKakuninCouple.get();
    if (!couple || mpartner < 0) return;
    for (const auto& [slot, into] : {std::pair{playerNumber, "chara/"}, {mpartner, "partner/"}})
        if (const Node* view = CharaNuvego[std::size_t(slot)].get())
            UI::UIFunction::NuvletImageMove(*couple, *view, into);
}

void MachiCon::achievements() {
    achievesMargeData = mpdata.achieves;
    achieveDeleteFlag = true;
    if (achievesMargeData.empty()) return;
    showNode(EventEnd, false);
    achieveDeleteFlag = false;
    const auto* camera = MainCamera ? MainCamera->get<Camera>() : nullptr;
    ManagerObject::view->add("Achieve_Clear", {achievesMargeData, int(camera ? camera->depth + 1 : 1)});
}

void MachiCon::AchieveClearDelete(const std::string& label) {
    if (label != "Achieve_Clear") return;
    achieveDeleteFlag = true;
    ManagerObject::view->Delete("Achieve_Clear");
}

void MachiCon::step() {
    switch (jobCount) {
        case machiconJobCount000:
            if (!startEndFutagoFlag) break;
            buttonFutagoFlag = false;
            buttonFutagoNumber = 0;
            jobCount = machiconJobCount010;
            [[fallthrough]];
        case machiconJobCount010:
            for (int i = 0; i < 2; ++i)
                if (CharaFutagoImage[std::size_t(i)] && CharaFutago[std::size_t(i)])
                    UI::UIFunction::NuvletImageMove(*CharaFutagoImage[std::size_t(i)], *CharaFutago[std::size_t(i)],
                                                    "");
            EventTitleLightDisp(false);
            if (jobCount == machiconJobCount010 && buttonFutagoFlag) {
                showNode(EventFutago, false);
                mkind1 = buttonFutagoNumber;
                jobCount = machiconJobCount020;
            }
            break;
        case machiconJobCount020: {
            auto call = GameCall::create("GetRoomInfo", {mkind1, meventid});
            call->add(*this, [this](bool success, const Value& data) { mgetroominf(success, data); });
            ManagerObject::connect->send(call);
            countTime1 = 0;
            countTime2 = 10;
            host(JikkyouMesTable::JikkyouMesDisp01);
            showNode(EventTitle, true);
            for (Vec3& at : posNuvego) at = {tables::offstage, 0};
            EventTitleLightDisp(true);
            jobCount = machiconJobCount030;
            break;
        }
        case machiconJobCount030:
            countTime1 += Time::delta;
            if (countTime1 >= 1) {
                countTime1 -= 1;
                --countTime2;
            }
            if (EventTitleClock)
                if (auto* clock = EventTitleClock->get<Image>()) clock->fillAmount = countTime1;
            if (EventTitleText && countTime2 >= 0 && countTime2 < int(EventTitleSprite.size()))
                if (auto* digit = EventTitleText->get<Image>())
                    digit->sprite = EventTitleSprite[std::size_t(countTime2)];
            if (countTime2 <= 0) {
                if (Animator* title = animatorOf(EventTitle)) title->setBool("title", true);
                waitTime = 60;
                host(JikkyouMesTable::JikkyouMesDispOff);
                jobCount = machiconJobCount040;
            }
            break;
        case machiconJobCount040:
            if (WaitTimeSubLoop() && mresultinit) jobCount = machiconJobCount050;
            break;
        case machiconJobCount050:
            EventTitleLightDisp(false);
            if (EventCurtainPositionChange(curtainSpeed)) {
                showNode(EventTitle, false);
                posNumber = 0;
                jobCount = machiconJobCount060;
            }
            break;
        case machiconJobCount060:
            FlameInMessageDisp();
            jobCount = machiconJobCount070;
            break;
        case machiconJobCount070:
            startRoutine(OpenningNuvegoIdou());
            jobCount = machiconJobCount080;
            break;
        case machiconJobCount080:
            if (!_openningNuvegoIdouFlag) break;
            if (++posNumber < memberCount) {
                jobCount = machiconJobCount060;
                break;
            }
            host(JikkyouMesTable::JikkyouMesDisp06);
            startRoutine(MessageDispOff(3));
            sceneNumber = 0;
            WaitTimeSecInit(3);
            jobCount = machiconJobCount090;
            break;
        case machiconJobCount090:
            if (WaitTimeSecSubLoop()) jobCount = machiconJobCount100;
            break;
        case machiconJobCount100:
            if (!EventCurtainPositionChange(-curtainSpeed)) break;
            showNode(EventPhase, true);
            showNode(EventPhasePTStar, true);
            if (EventPhaseCount && sceneNumber < int(EventPhaseSprite.size()))
                if (auto* count = EventPhaseCount->get<Image>())
                    count->sprite = EventPhaseSprite[std::size_t(sceneNumber)];
            WaitTimeSecInit(1);
            TargetRandomSet();
            NuvletAnimeAllSetIDLE();
            showNode(EventAppeal, false);
            _eventAppealSetActiveFlag = false;
            EventAppealTableHeartClear();
            ManagerObject::sound->playBgm(consultMusic, true);
            jobCount = machiconJobCount110;
            break;
        case machiconJobCount110:
            if (EventPhasePTStar && EventPhaseRing) {
                // The star circles the ring's middle, a full turn a second.
                const Vec3 centre = EventPhaseRing->localPosition();
                const Vec3 at = EventPhasePTStar->localPosition() - centre;
                const float turn = glm::radians(360.f * Time::delta);
                const Vec3 turned{at.x * std::cos(turn) - at.y * std::sin(turn),
                                  at.x * std::sin(turn) + at.y * std::cos(turn), at.z};
                EventPhasePTStar->setLocalPosition(centre + turned);
            }
            if (WaitTimeSecSubLoopZero()) {
                showNode(EventPhasePTStar, false);
                if (Animator* phase = animatorOf(EventPhase)) phase->setBool("phase", true);
                jobCount = machiconJobCount120;
            }
            break;
        case machiconJobCount120:
            if (animationDone(EventPhase)) {
                waitTime = 60;
                jobCount = machiconJobCount130;
            }
            break;
        case machiconJobCount130:
            if (!WaitTimeSubLoop()) break;
            if (Animator* phase = animatorOf(EventPhase)) phase->setBool("phaseend", true);
            jobCount = machiconJobCount140;
            break;
        case machiconJobCount140:
            if (!animationDone(EventPhase)) break;
            showNode(EventPhase, false);
            startRoutine(SoudanTextDisp(int(machiconJobCount160)));
            jobCount = machiconJobCount150;
            break;
        case machiconJobCount150: break;
        case machiconJobCount160:
            showNode(EventSoudan, true);
            EventSoudanNameSet();
            EventSoudanPartsDisp(false);
            NuvletAnimeAllSetIDLE();
            host(JikkyouMesTable::JikkyouMesDispOff);
            startRoutine(SoudanNuvegoFlameIn());
            jobCount = machiconJobCount170;
            break;
        case machiconJobCount170:
            SoudanNuvegoCharaSet();
            if (!animationDone(EventSoudan)) break;
            SoudanMessageDisp();
            EventSoudanPartsDisp(true);
            host(JikkyouMesTable::JikkyouMesDisp07);
            startRoutine(AppealTimeWait());
            jobCount = machiconJobCount180;
            break;
        case machiconJobCount180:
            SoudanNuvegoCharaSet();
            if (!buttonFlag) break;
            if (Animator* window = animatorOf(EventSoudan)) window->setBool("waite", true);
            EventSoudanPartsDisp(false);
            if (MesDisp) MesDisp->SoudanMesDisp(SoudanMesTable::SoudanMesDispOff, "", 1);
            showNode(EventAppeal, true);
            _eventAppealSetActiveFlag = true;
            jobCount = machiconJobCount190;
            break;
        case machiconJobCount190: {
            if (!EventSoudanNuvego) {
                jobCount = machiconJobCount200;
                break;
            }
            Vec3 at = EventSoudanNuvego->localPosition();
            at.y -= 20 * Time::delta * 60;
            if (at.y > -300) {
                EventSoudanNuvego->setLocalPosition(at);
                break;
            }
            at.y = -300;
            EventSoudanNuvego->setLocalPosition(at);
            if (Node* chara = EventSoudanNuvego->find("chara")) chara->setActive(false);
            AppealPositionChangeInit();
            NuvletFukidashiOff();
            waitTime = 90;
            host(JikkyouMesTable::JikkyouMesDispOff);
            jobCount = machiconJobCount200;
            break;
        }
        case machiconJobCount200:
            if (WaitTimeSubLoop()) jobCount = machiconJobCount210;
            break;
        case machiconJobCount210:
            if (!EventCurtainPositionChange(curtainSpeed)) break;
            host(JikkyouMesTable::JikkyouMesDisp08);
            startRoutine(MessageDispOff(4));
            showMessageBubbles(true);
            TablePositionInit();
            WaitTimeSecInit(2);
            ManagerObject::sound->playBgm(partyMusic, true);
            jobCount = machiconJobCount220;
            break;
        case machiconJobCount220:
            if (!WaitTimeSecSubLoop()) break;
            showMessageBubbles(false);
            WaitTimeSecInit(15);
            applealWaitTime = 0;
            if (sceneNumber == 1) sendRoomResult();
            jobCount = machiconJobCount230;
            break;
        case machiconJobCount230:
            ApplealPositionChangeMain();
            applealWaitTime += Time::delta * 60;
            if (applealWaitTime > 180) {
                applealWaitTime = 0;
                host(JikkyouMesTable::JikkyouMesDisp09);
            }
            if (!WaitTimeSecSubLoop()) break;
            host(JikkyouMesTable::JikkyouMesDispOff);
            ++sceneNumber;
            NuvletFukidashiOff();
            if (sceneNumber >= 2) {
                if (MesDisp) MesDisp->KokuhakuCurtainJikkyouOnOff(false);
                jobCount = machiconJobCount240;
            } else {
                buttonFlag = false;
                showNode(EventSoudan, false);
                jobCount = machiconJobCount100;
            }
            break;
        case machiconJobCount240:
            if (!EventCurtainPositionChange(-curtainSpeed)) break;
            waitTime = 60;
            NuvletAnimeAllSetIDLE();
            showNode(EventAppeal, false);
            _eventAppealSetActiveFlag = false;
            EventAppealTableHeartClear();
            jobCount = machiconJobCount250;
            break;
        case machiconJobCount250:
            if (!(WaitTimeSubLoop() && mresult)) break;
            showNode(EventKokuhaku, true);
            waitTime = 60;
            KokuhakuPositionInit();
            KokuhakuTimeInit();
            ManagerObject::sound->playBgm(confessMusic, true);
            jobCount = machiconJobCount260;
            break;
        case machiconJobCount260:
            if (WaitTimeSubLoop()) jobCount = machiconJobCount270;
            break;
        case machiconJobCount270:
            if (!EventCurtainPositionChange(curtainSpeed)) break;
            showNode(EventKokuhaku, false);
            host(JikkyouMesTable::JikkyouMesDisp10);
            if (MesDisp) MesDisp->KokuhakuCurtainJikkyouOnOff(true);
            kokuhakuTimeEndFlag = false;
            kokuhakuNuvegoSortFlag = false;
            startRoutine(kokuhakuNuvegoSort());
            jobCount = machiconJobCount280;
            break;
        case machiconJobCount280:
            if (kokuhakuTimeEndFlag) {
                jobCount = machiconJobCount290;
                break;
            }
            KokuhakuTimeMain();
            break;
        case machiconJobCount290:
            if (!EventCurtainPositionChange(-curtainSpeed)) break;
            host(JikkyouMesTable::JikkyouMesDisp15);
            showNode(EventEnd, true);
            if (Node* text = EventEnd ? EventEnd->find("text") : nullptr)
                if (auto* image = text->get<Image>()) image->color = image->color.withAlpha(0);
            kokuhakuNuvegoSortFlag = true;
            jobCount = machiconJobCount300;
            break;
        case machiconJobCount300: {
            Image* image = nullptr;
            if (Node* text = EventEnd ? EventEnd->find("text") : nullptr) image = text->get<Image>();
            const float alpha = image ? std::min(image->color.a + 0.02f, 1.f) : 1;
            if (image) image->color = image->color.withAlpha(alpha);
            if (alpha >= 1) {
                waitTime = 30;
                jobCount = machiconJobCount310;
            }
            break;
        }
        case machiconJobCount310:
            if (!WaitTimeSubLoop()) break;
            achievements();
            jobCount = machiconJobCount315;
            break;
        case machiconJobCount315: {
            if (!achieveDeleteFlag) break;
            const bool bothLinked = mpMember1.user && mpMember2.user && mpMember1.user->utype == UserType::RUX2 &&
                                    mpMember2.user->utype == UserType::RUX2;
            jobCount = playerResultFlag && bothLinked ? machiconJobCount320 : machiconJobCount360;
            break;
        }
        case machiconJobCount320:
            showNode(EventKakunin, true);
            eventKakuninFlag = false;
            jobCount = machiconJobCount330;
            break;
        case machiconJobCount330:
            showCouple();
            if (!eventKakuninFlag) break;
            showNode(EventKakunin, false);
            if (playerResultFlag) {
                jobCount = machiconJobCount340;
            } else {
                showNode(EventEnd, false);
                jobCount = machiconJobCount360;
            }
            break;
        case machiconJobCount340:
            showNode(EventEndMarriage, true);
            jobCount = machiconJobCount350;
            break;
        case machiconJobCount350: {
            Node* panel = EventEndMarriage ? EventEndMarriage->find("panel") : nullptr;
            if (!panel) {
                jobCount = machiconJobCount360;
                break;
            }
            Vec3 at = panel->localPosition();
            at.y = std::min(at.y + 15 * Time::delta * 60, 425.f);
            panel->setLocalPosition(at);
            if (at.y >= 425) jobCount = machiconJobCount360;
            break;
        }
        case machiconJobCount360: {
            if (!WaitTimeSubLoop()) break;
            showNode(EventEnd, false);
            auto [label, parameters] = handOff();
            ManagerObject::view->change(label, std::move(parameters));
            jobCount = machiconJobCount370;
            break;
        }
        default: break;
    }
}

}  // namespace Rux2App::MachiCon
