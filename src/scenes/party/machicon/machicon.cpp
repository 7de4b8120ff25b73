/*
 * Runs the party from matching to the ending as one long routine that moves from step to step and
 * waits on flags and counters. receive resets the state and starts sequence; the room's data
 * arrives separately in mgetroominf, whose mstart builds the members' views and sets mresultinit,
 * which sequence needs before the curtain rises. confessionOn is the second half, reached either
 * at the end of sequence or straight from forcedJump. jobCount holds the current step and is read
 * outside the routine as well, by followFloor and mayForce.
 */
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
    // A missing first parameter, or one that is not an int, counts as event 0.
    meventid = !parameter.empty() && parameter[0].tryAs<int>() ? *parameter[0].tryAs<int>() : 0;
    mkind1 = 0;
    muser1 = ManagerObject::player;
    jobCount = machiconJobCount020;
    screenFit();
    // Also set when there is no player at all.
    stampFlag = !muser1 || muser1->utype != UserType::RUX2;
    Parts::playBgm(partyMusic, true);
    host(JikkyouMesTable::JikkyouMesDispOff);
    // Started before the twins' views, so that it sees them built a frame after they are, as a step always has.
    runSequence(sequence(), false);
    if (muser1 && muser1->chara2) {
        // The routine is already started, but it waits one step before it reads jobCount, so this
        // value still sends it to the choice of twins. Without twins it finds 020 and goes
        // straight to matching.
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

// Compares the long side with the short one, so orientation does not matter. 2048 by 1536 gives
// 1.333 and keeps scale 1; 1920 by 1080 gives 1.78 and gets 0.95. The inner max prevents a
// division by zero.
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
    if (mready) developerKeys();
}

// Waits for mresultinit because the members' views are not all built before that.
void MachiCon::followFloor() {
    if (jobCount != machiconJobCountInit && mresultinit) floor.applyFloor();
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

// Relies on the enum's values rising in the order of the party: a jump is possible from 060, the
// members' entrance, until the result has been requested.
bool MachiCon::mayForce() const {
    return jobCount != machiconJobCountInit && int(jobCount) >= int(machiconJobCount060) && !mresultRequested;
}

// Takes up the step sequence has when it enters confessionOn by itself. sendRoomResult comes first
// because confessionOn stops until mresult is set.
void MachiCon::forcedJump() {
    jobCount = machiconJobCount240;
    sendRoomResult();
    runSequence(confessionOn(), true);
}

void MachiCon::mgetroominf(bool success, const Value& data) {
    const auto* room = success ? data.tryAs<PartyData>() : nullptr;
    // mstart uses the player's index and the eight places without further checks, so a room that
    // does not fit exactly is turned away here.
    if (room && int(room->members.size()) == memberCount && room->playerIndex >= 0 && room->playerIndex < memberCount) {
        mpdata = *room;
        startRoutine(mstart());
        return;
    }
    if (room) Log::warning("MachiCon.mgetroominf:a room without eight members");
    // A failed call that carries an int shows that code; anything else, a room of the wrong size
    // included, shows 1.
    alert(data.tryAs<int>() ? *data.tryAs<int>() : 1);
}

Routine<> MachiCon::mstart() {
    playerNumber = mpdata.playerIndex;
    mpMember1 = mpdata.members[std::size_t(playerNumber)];
    playerResultFlag = false;
    for (int i = 0; i < memberCount; ++i) {
        mkindTable[std::size_t(i)] = mpdata.members[std::size_t(i)].index;
        floor.cbNuvegoChara[std::size_t(i)] =
            floor.CharaNuvego[std::size_t(i)] ? floor.CharaNuvego[std::size_t(i)]->get<CharaBehaviour>() : nullptr;
    }
    // The views are built one after another, and mresultinit is set only after the last, so the
    // curtain cannot rise on a half-built floor.
    for (int i = 0; i < memberCount; ++i)
        if (CharaBehaviour* view = floor.viewOf(i)) co_await view->init(charaOf(i));
    _nuvletWalkSEFlag = true;
    startRoutine(NuvletWalkSEPlay());
    mresultinit = true;
}

Routine<> MachiCon::futagoCharaSet() {
    for (int i = 0; i < 2; ++i) {
        if (CharaBehaviour* view = cbFutagoChara[std::size_t(i)].get()) {
            co_await view->init(muser1->GetCharaAt(i));
            // Fetched again after the wait, since the view may have been destroyed while init was
            // running.
            if (CharaBehaviour* built = cbFutagoChara[std::size_t(i)].get())
                built->gotoAndPlay(MotionLabel::IDLE, true);
        }
    }
    // Set even if a view is missing, so the choice of twins does not hang on a picture.
    startEndFutagoFlag = true;
}

// A count of 60 ends on the 60th call; 0 and 1 both end on the first.
bool MachiCon::WaitTimeSubLoop() {
    if (waitTime == 0) return true;
    return --waitTime == 0;
}

void MachiCon::WaitTimeSecInit(int n) {
    _waitSecTime1 = 0;
    _waitSecTime2 = n;
}

// Ends one second after the count has reached zero, so a count of 3 takes four seconds. Each call
// takes off one second at most and keeps the rest: 1.2 leaves 0.2 for the next.
bool MachiCon::WaitTimeSecSubLoop() {
    _waitSecTime1 += Time::delta;
    if (_waitSecTime1 < 1) return false;
    _waitSecTime1 -= 1;
    if (_waitSecTime2 == 0) return true;
    --_waitSecTime2;
    return false;
}

// Ends in the very second that brings the count to zero, so 1 takes one second. The count must be
// at least 1, as 0 would go to -1 and miss the end.
bool MachiCon::WaitTimeSecSubLoopZero() {
    _waitSecTime1 += Time::delta;
    if (_waitSecTime1 < 1) return false;
    _waitSecTime1 -= 1;
    return --_waitSecTime2 == 0;
}

void MachiCon::achievements() {
    achievesMargeData = mpdata.achieves;
    // With nothing to show the flag stays true and confessionOn passes its wait at once; otherwise
    // it is false until the "Achieve_Clear" scene has been removed.
    achieveDeleteFlag = true;
    if (achievesMargeData.empty()) return;
    showNode(curtain.EventEnd, false);
    achieveDeleteFlag = false;
    const auto* camera = MainCamera ? MainCamera->get<Camera>() : nullptr;
    // One above the main camera's depth, so that the scene is drawn over the party.
    ManagerObject::view->add("Achieve_Clear", {achievesMargeData, int(camera ? camera->depth + 1 : 1)});
}

// Called for each scene that is removed, so other labels must be ignored.
void MachiCon::AchieveClearDelete(const std::string& label) {
    if (label != "Achieve_Clear") return;
    achieveDeleteFlag = true;
    ManagerObject::view->Delete("Achieve_Clear");
}

Routine<> MachiCon::to(statusJobCount state) {
    return PartyShow::to(int(state));
}

Routine<> MachiCon::countFrames(int count) {
    // The counter is a member shared by all frame counts, so two of them must not run at the same
    // time; the two counts in seconds share theirs likewise.
    waitTime = count;
    co_await each([this] { return WaitTimeSubLoop(); });
}

Routine<> MachiCon::countSeconds(int count, std::function<void()> eachFrame) {
    WaitTimeSecInit(count);
    co_await each([this, &eachFrame] {
        if (eachFrame) eachFrame();
        return WaitTimeSecSubLoop();
    });
}

// Unlike countSeconds, this calls eachFrame without a check, so a function must be given.
Routine<> MachiCon::countSecondsZero(int count, std::function<void()> eachFrame) {
    WaitTimeSecInit(count);
    co_await each([this, &eachFrame] {
        eachFrame();
        return WaitTimeSecSubLoopZero();
    });
}

Routine<> MachiCon::sequence() {
    co_await nextStep();
    if (jobCount == machiconJobCount000) {
        // The player with twins says first which of them goes.
        co_await each([this] { return startEndFutagoFlag; });
        buttonFutagoFlag = false;
        buttonFutagoNumber = 0;
        jobCount = machiconJobCount010;
        // Repeats every frame until a twin's button has set the flag; buttonFutagoNumber then says
        // which one goes.
        co_await each([this] {
            copyTwins();
            curtain.EventTitleLightDisp(false);
            return buttonFutagoFlag;
        });
        showNode(EventFutago, false);
        mkind1 = buttonFutagoNumber;
        co_await to(machiconJobCount020);
    }

    // The countdown while the room fills, then the curtain rises.
    beginMatching(meventid);
    co_await to(machiconJobCount030);
    co_await countDown();
    co_await to(machiconJobCount040);
    co_await countFrames(60);
    // The 60 frames are the shortest wait; a room whose views take longer holds the curtain here.
    co_await each([this] { return mresultinit; });
    co_await to(machiconJobCount050);
    co_await raiseCurtainOnStage();

    // The members walk in one by one and introduce themselves.
    for (;;) {
        co_await to(machiconJobCount060);
        FlameInMessageDisp();
        co_await to(machiconJobCount070);
        startRoutine(OpenningNuvegoIdou());
        co_await to(machiconJobCount080);
        co_await each([this] { return _openningNuvegoIdouFlag; });
        // posNumber moves on only after the member has arrived, and the loop ends before an
        // entrance could start for an index past the last.
        if (++posNumber == memberCount) break;
    }
    host(JikkyouMesTable::JikkyouMesDisp06);
    startRoutine(MessageDispOff(3));
    sceneNumber = 0;
    co_await to(machiconJobCount090);
    co_await countSeconds(3);

    // Two rounds of a consultation and a free walk.
    do {
        co_await to(machiconJobCount100);
        co_await startRound();
        co_await to(machiconJobCount110);
        co_await countSecondsZero(1, [this] { curtain.turnStar(); });
        curtain.stampRound();
        co_await to(machiconJobCount120);
        co_await each([this] { return animationDone(curtain.EventPhase); });
        co_await to(machiconJobCount130);
        co_await countFrames(60);
        curtain.dismissRound();
        co_await to(machiconJobCount140);
        co_await curtain.roundGone();
        jobCount = machiconJobCount150;
        co_await play(consultation.SoudanTextDisp(int(machiconJobCount160)));
        consultation.openConsultation();
        co_await to(machiconJobCount170);
        co_await consultation.consultationIn();
        consultation.askConsultation();
        co_await to(machiconJobCount180);
        co_await consultation.consultationAnswered();
        co_await to(machiconJobCount190);
        co_await consultation.consultationDown();
        // Without the consultation's node there is nothing to settle, and a count of 0 passes at
        // the first check.
        const int settle = consultation.EventSoudanNuvego ? 90 : 0;
        co_await to(machiconJobCount200);
        co_await countFrames(settle);
        co_await to(machiconJobCount210);
        co_await openFloor();
        co_await to(machiconJobCount220);
        co_await countSeconds(2);
        startFreeWalk();
        co_await to(machiconJobCount230);
        // walkFloor runs in every frame of the walk, which lasts 16 seconds by this counter;
        // endFreeWalk then decides whether another round follows.
        co_await countSeconds(15, [this] { walkFloor(); });
    } while (!endFreeWalk());
    co_await to(machiconJobCount240);
    co_await confessionOn();
}

Routine<> MachiCon::confessionOn() {
    co_await closeFloor();
    co_await to(machiconJobCount250);
    co_await countFrames(60);
    // The confession is prepared from here on only, so a late result delays the show.
    co_await each([this] { return mresult; });
    prepareConfession();
    co_await to(machiconJobCount260);
    co_await countFrames(60);
    co_await to(machiconJobCount270);
    co_await openConfession();
    if (MesDisp) MesDisp->KokuhakuCurtainJikkyouOnOff(true);
    co_await to(machiconJobCount280);
    co_await confession.KokuhakuTimeMain();

    co_await to(machiconJobCount290);
    co_await showEnd();
    co_await to(machiconJobCount300);
    co_await curtain.fadeInEnd();
    co_await to(machiconJobCount310);
    co_await countFrames(30);
    achievements();
    co_await to(machiconJobCount315);
    co_await each([this] { return achieveDeleteFlag; });
    // The closing steps are handed over as plain numbers because the shared show counts its steps
    // as ints.
    co_await ending({.ask = int(machiconJobCount320),
                     .answer = int(machiconJobCount330),
                     .announce = int(machiconJobCount340),
                     .rise = int(machiconJobCount350),
                     .leave = int(machiconJobCount360),
                     .gone = int(machiconJobCount370)});
}

}  // namespace Rux2App::MachiCon
