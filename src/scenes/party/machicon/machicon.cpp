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
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int partyMusic = 11;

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
    Parts::playBgm(partyMusic, true);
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
            copyTwins();
            EventTitleLightDisp(false);
            if (jobCount == machiconJobCount010 && buttonFutagoFlag) {
                showNode(EventFutago, false);
                mkind1 = buttonFutagoNumber;
                jobCount = machiconJobCount020;
            }
            break;
        case machiconJobCount020:
            beginMatching(meventid);
            jobCount = machiconJobCount030;
            break;
        case machiconJobCount030:
            if (!countDown()) break;
            waitTime = 60;
            jobCount = machiconJobCount040;
            break;
        case machiconJobCount040:
            if (WaitTimeSubLoop() && mresultinit) jobCount = machiconJobCount050;
            break;
        case machiconJobCount050:
            if (raiseCurtainOnStage()) jobCount = machiconJobCount060;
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
            if (!startRound()) break;
            WaitTimeSecInit(1);
            jobCount = machiconJobCount110;
            break;
        case machiconJobCount110:
            turnStar();
            if (!WaitTimeSecSubLoopZero()) break;
            stampRound();
            jobCount = machiconJobCount120;
            break;
        case machiconJobCount120:
            if (!animationDone(EventPhase)) break;
            waitTime = 60;
            jobCount = machiconJobCount130;
            break;
        case machiconJobCount130:
            if (!WaitTimeSubLoop()) break;
            dismissRound();
            jobCount = machiconJobCount140;
            break;
        case machiconJobCount140:
            if (roundGone(int(machiconJobCount160))) jobCount = machiconJobCount150;
            break;
        case machiconJobCount150: break;
        case machiconJobCount160:
            openConsultation();
            jobCount = machiconJobCount170;
            break;
        case machiconJobCount170:
            if (!consultationIn()) break;
            askConsultation();
            jobCount = machiconJobCount180;
            break;
        case machiconJobCount180:
            if (consultationAnswered()) jobCount = machiconJobCount190;
            break;
        case machiconJobCount190:
            if (!consultationDown()) break;
            waitTime = EventSoudanNuvego ? 90 : 0;
            jobCount = machiconJobCount200;
            break;
        case machiconJobCount200:
            if (WaitTimeSubLoop()) jobCount = machiconJobCount210;
            break;
        case machiconJobCount210:
            if (!openFloor()) break;
            WaitTimeSecInit(2);
            jobCount = machiconJobCount220;
            break;
        case machiconJobCount220:
            if (!WaitTimeSecSubLoop()) break;
            startFreeWalk();
            WaitTimeSecInit(15);
            jobCount = machiconJobCount230;
            break;
        case machiconJobCount230:
            walkFloor();
            if (!WaitTimeSecSubLoop()) break;
            jobCount = endFreeWalk() ? machiconJobCount240 : machiconJobCount100;
            break;
        case machiconJobCount240:
            if (!closeFloor()) break;
            waitTime = 60;
            jobCount = machiconJobCount250;
            break;
        case machiconJobCount250:
            if (!(WaitTimeSubLoop() && mresult)) break;
            prepareConfession();
            waitTime = 60;
            jobCount = machiconJobCount260;
            break;
        case machiconJobCount260:
            if (WaitTimeSubLoop()) jobCount = machiconJobCount270;
            break;
        case machiconJobCount270:
            if (!openConfession()) break;
            if (MesDisp) MesDisp->KokuhakuCurtainJikkyouOnOff(true);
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
            if (showEnd()) jobCount = machiconJobCount300;
            break;
        case machiconJobCount300:
            if (!fadeInEnd()) break;
            waitTime = 30;
            jobCount = machiconJobCount310;
            break;
        case machiconJobCount310:
            if (!WaitTimeSubLoop()) break;
            achievements();
            jobCount = machiconJobCount315;
            break;
        case machiconJobCount315:
            if (achieveDeleteFlag) jobCount = mayMarry() ? machiconJobCount320 : machiconJobCount360;
            break;
        case machiconJobCount320:
            askMarriage();
            jobCount = machiconJobCount330;
            break;
        case machiconJobCount330:
            if (marriageAnswered()) jobCount = playerResultFlag ? machiconJobCount340 : machiconJobCount360;
            break;
        case machiconJobCount340:
            showNode(EventEndMarriage, true);
            jobCount = machiconJobCount350;
            break;
        case machiconJobCount350:
            if (riseMarriage()) jobCount = machiconJobCount360;
            break;
        case machiconJobCount360:
            if (!WaitTimeSubLoop()) break;
            leave();
            jobCount = machiconJobCount370;
            break;
        default: break;
    }
}

}  // namespace Rux2App::MachiCon
