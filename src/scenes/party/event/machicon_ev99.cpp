/*
 * Runs the event party's show from scene entry to the way out. `receive` starts the loading of the
 * pictures and the twins, and when that work is over `update` launches one long sequence routine
 * that walks through the steps. The sequence starts side work such as timers, walks and the movie,
 * then waits on a flag raised at its end. A hold sets `mWaitFlag`, which `update` copies into
 * `frameHeld` so that nothing steps meanwhile. The overrides further down give the guest's seat
 * its own lines, question and heart.
 */
#include "scenes/party/event/machicon_ev99.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "net/resource_manager.h"
#include "scenes/party/event/message_ev99.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

using enum JOB_COUNT;

constexpr int partyMusic = 11;
// Slots 0 to 3 are the men's and 4 to 7 the women's; `isMan` and the choice of the consultation
// target rest on this split.
constexpr int firstWoman = 4;
/// Where the guest comes on from: the back of the stage, left of the middle.
constexpr Vec2 guestEntrance{-75, 100};
constexpr float guestSpeed = 400;

bool isMan(int slot) {
    return slot < firstWoman;
}

}  // namespace

// A name of exactly 20 characters stays whole. One of 21 is cut to 18 plus the two characters of
// "……", so the result is 20 long and no shown name exceeds that.
std::string userNicknameChange(const std::string& name) {
    if (engine::text::length(name) <= 20) return name;
    return engine::text::slice(name, 0, 18) + "……";
}

// ---- Entry.

void MachiConEv99::receive(const Values& parameter) {
    // A missing parameter, or one that is not an int, gives event id 0. The id is handed to
    // `beginMatching` when the sequence gets there.
    coraboid = !parameter.empty() && parameter[0].tryAs<int>() ? *parameter[0].tryAs<int>() : 0;
    Log::info("MachiCon receive");
    charaList = {};
    pchara = nullptr;
    showNode(curtain.EventCurtain, true);
    mresultinit = false;
    muser1 = ManagerObject::player;
    mkind = 0;
    mkind1 = 0;
    // True as well when there is no player object at all, not just for a user of another type.
    stampFlag = !muser1 || muser1->utype != UserType::RUX2;
    Parts::playBgm(partyMusic, true);
    host(JikkyouMesTable::JikkyouMesDispOff);
    startRoutine(dressScene());
    if (muser1 && muser1->chara2) {
        // A second character means the twins' choice comes first. `mready` stays down on this path
        // until `futagoCharaSet` has loaded both views, whereas a player without twins is ready at
        // once and enters the sequence at MatchingStart.
        mjcount = FutagoCheck;
        showNode(EventFutago, true);
        for (std::size_t i = 0; i < 2; ++i) {
            const NuvCharaPtr twin = muser1->GetCharaAt(int(i));
            if (CharaFutagoName[i])
                if (auto* text = CharaFutagoName[i]->get<Text>()) text->setText(twin ? twin->cname() : "");
            cbFutagoChara[i] = CharaFutago[i] ? CharaFutago[i]->get<CharaBehaviour>() : nullptr;
        }
        startRoutine(futagoCharaSet());
        return;
    }
    mjcount = MatchingStart;
    mready = true;
}

void MachiConEv99::start() {
    Log::info("MachiCon start");
}

// Asks for the event's package and waits for the answer, then hands the result to `dress`.
// `package` lives in the routine's frame, so the reply can write to it by reference while the
// routine is suspended.
Routine<> MachiConEv99::dressScene() {
    // The event's pictures come in its own package, which the town loaded on the way here.
    engine::PackagePtr package;
    if (ManagerObject::connect) {
        const std::string key =
            std::string(Lib::Net::ResourceManager::folder(Lib::Net::FL_INDEX::SCENES)) + "/machiconev99";
        co_await Parts::send(*this, CallLabel::GET_ASSET_BUNDLE, {key}, [&package](bool, const Value& data) {
            package = data.valueOr<engine::PackagePtr>(nullptr);
        });
        if (!package) Log::warning("MachiConEv99: no package {}", key);
    }
    if (dress) dress(package.get());
    // Raised even when no package came or there is no connection: `dress` then gets null, and
    // `ready` must still turn true or the party would not begin.
    mdressed = true;
}

Routine<> MachiConEv99::futagoCharaSet() {
    for (std::size_t i = 0; i < 2; ++i)
        if (CharaBehaviour* view = cbFutagoChara[i].get()) co_await view->init(muser1->GetCharaAt(int(i)));
    // The views load one after the other, and the party becomes ready after the second; a view
    // that is absent is passed over.
    mready = true;
}

void MachiConEv99::mgetroominf(bool success, const Value& data) {
    const auto* room = success ? data.tryAs<PartyData>() : nullptr;
    // `mroominit` and the seat lookups index eight-member arrays with these values, so a wrong
    // count or an index outside 0 to 7 is turned away before anything is stored.
    const bool whole = room && int(room->members.size()) == memberCount && room->playerIndex >= 0 &&
                       room->playerIndex < memberCount && room->coraboCharaIndex >= 0 &&
                       room->coraboCharaIndex < memberCount;
    if (whole) {
        mpdata = *room;
        startRoutine(mroominit());
        return;
    }
    if (room) Log::warning("MachiConEv99.mgetroominf:a room without eight members or its guest");
    // A reply that carries an int shows that code; a room that failed the check carries none and
    // shows code 1.
    alert(data.tryAs<int>() ? *data.tryAs<int>() : 1);
}

Routine<> MachiConEv99::mroominit() {
    Log::info("mroominit");
    playerNumber = mpdata.playerIndex;
    mpMember1 = mpdata.members[std::size_t(playerNumber)];
    playerResultFlag = false;
    pchara = mpMember1.user ? mpMember1.user->GetCharaAt(mpMember1.index) : nullptr;
    charaList = {};
    for (int i = 0; i < memberCount; ++i) {
        const auto seat = std::size_t(i);
        mkindTable[seat] = mpdata.members[seat].index;
        floor.cbNuvegoChara[seat] = floor.CharaNuvego[seat] ? floor.CharaNuvego[seat]->get<CharaBehaviour>() : nullptr;
        charaList[seat] = charaOf(i);
        if (CharaBehaviour* view = floor.viewOf(i)) co_await view->init(charaList[seat]);
    }
    _nuvletWalkSEFlag = true;
    startRoutine(NuvletWalkSEPlay());
    // Raised last, after the eight seats are filled and their views loaded. The sequence waits for
    // it after the countdown, and `followFloor` draws no positions before it.
    mresultinit = true;
}

// ---- Each frame.

void MachiConEv99::update() {
    if (!ready()) return;
    // Held until shown otherwise, so that the return after the skip key leaves this frame without
    // a step.
    frameHeld = true;
    if (ManagerObject::app.debugCode != 0) {
        // Only for developers: in a product build (debug code 0) no key may skip the party.
        if (engine().input().keyPressed(Key('Z'))) {
            developerKeys();
            return;
        }
        if (engine().input().keyPressed(Key('X')) && pchara) {
            // The number is taken from the other side of the party: 7 lies among the women's
            // slots, 3 among the men's.
            const int guest = pchara->sex == 0 ? 7 : 3;
            forcekokuhaku(guest, 1, guest, 1);
        }
    }
    // Read once per frame, before the steps: a hold that ends later in this frame still keeps the
    // whole frame still, and stepping resumes with the next one.
    frameHeld = mWaitFlag;
    // A sequence already set is left alone, so the party is started from the top just once;
    // `forcedJump` puts in a shorter one.
    if (!sequencer) runSequence(sequence(), true);
}

bool MachiConEv99::stepsThisFrame() const {
    return !frameHeld;
}

void MachiConEv99::followFloor() {
    // Positions that change during a hold are drawn only once it is over.
    if (!frameHeld && mresultinit) floor.applyFloor();
}

void MachiConEv99::developerKeys() {
    switch (mjcount) {
        case MatchingCountDown:
            // The room may still be loading: the count only jumps to its end, and every routine goes on.
            curtain.countTime2 = 0;
            return;
        // The skipped routine is stopped below and can no longer raise its flag, so the flag is
        // raised here in its place. Without that the sequence would wait at this step for good.
        case CharaEnterWait: _openningNuvegoIdouFlag = true; break;
        case Talk1Wait: mtalk1flag = true; break;
        case JOB_COUNT::AppealTimeWait: mEndFlag = true; break;
        default: return;
    }
    stopRoutines();
}

void MachiConEv99::showCurtainHost(bool shown) {
    showNode(curtain.EventCurtainHost, shown);
}

void MachiConEv99::stopRoutines() {
    stopAllRoutines();
    // A stopped `WaitCountLoop` does not reach the line that lowers this flag, and a flag left up
    // would hold the frames that follow.
    mWaitFlag = false;
}

bool MachiConEv99::mayForce() const {
    // Relies on the numeric order of JOB_COUNT: from CharaEnter, number 6, onwards the room has
    // loaded and the curtain is up. A result already requested rules out a second jump.
    return int(mjcount) >= int(CharaEnter) && !mresultRequested;
}

void MachiConEv99::forcedJump() {
    mjcount = AppealTimeEnd;
    // The result goes out before the jump, since `confessionOn` later waits for `mresult`.
    sendRoomResult();
    // The answers have just stopped every routine, a running hold among them.
    mWaitFlag = false;
    runSequence(confessionOn(), true);
}

Routine<> MachiConEv99::to(JOB_COUNT step) {
    return PartyShow::to(int(step));
}

Routine<> MachiConEv99::hold(JOB_COUNT next, float sec) {
    // The step is set before the pause, so during a hold `jobCount` already tells the step that
    // comes after it.
    mjcount = next;
    co_await play(WaitCountLoop(sec));
}

Routine<> MachiConEv99::sequence() {
    // `receive` has chosen the entry point through `mjcount`; with any other value the twins' part
    // is skipped.
    if (mjcount == FutagoCheck) {
        // The player with twins says first which of them goes.
        buttonFutagoFlag = false;
        buttonFutagoNumber = 0;
        curtain.EventTitleLightDisp(false);
        showCurtainHost(false);
        co_await to(FutagoWait);
        co_await each([this] {
            copyTwins();
            return buttonFutagoFlag;
        });
        showNode(EventFutago, false);
        mkind1 = buttonFutagoNumber;
        co_await to(MatchingStart);
    }

    // The countdown while the room fills, then the curtain rises.
    beginMatching(coraboid);
    showCurtainHost(true);
    co_await to(MatchingCountDown);
    co_await countDown();
    co_await hold(MatchingWait, 1);
    // The countdown may finish before the room has loaded, so the curtain waits for `mroominit` to
    // be through.
    co_await each([this] { return mresultinit; });
    co_await to(MatchingEnd);
    co_await raiseCurtainOnStage();

    // The members walk in one by one; the guest is passed over here, to come on by itself after the movie.
    for (;;) {
        co_await to(CharaEnter);
        FlameInMessageDisp();
        startRoutine(OpenningNuvegoIdou());
        co_await to(CharaEnterWait);
        co_await each([this] { return _openningNuvegoIdouFlag; });
        // The guest's seat costs one extra step and no walk. With the guest in seat 3, the count
        // goes from 2 to 3 and on to 4; with the guest in seat 7, it goes from 6 to 7 to 8, which
        // ends the loop.
        if (++posNumber == guestSeat()) {
            co_await nextStep();
            ++posNumber;
        }
        if (posNumber == memberCount) break;
    }
    co_await to(Talk1Start);
    // Lowered before the movie is shown, because `endMovie` raises it and a late reset would wipe
    // out that signal.
    mtalk1flag = false;
    showNode(EventTalk1, true);
    co_await to(Talk1Wait);
    co_await each([this] { return mtalk1flag; });
    showNode(EventTalk1, false);
    mquilloflag = false;
    startRoutine(QuilloIdou());
    host(JikkyouMesTable::JikkyouMesDisp06);
    startRoutine(MessageDispOff(3));
    co_await to(Talk1End);
    co_await each([this] { return mquilloflag; });
    // Round number, counted from 0; `TargetRandomSet` uses it as the index under which the round's
    // target is recorded.
    sceneNumber = 0;
    co_await hold(SoundanStart, 2);

    // Two rounds of a consultation and a free walk.
    for (;;) {
        co_await startRound();
        // Times the star's turning: `mEndFlag` goes up after 1 second. The same timer later ends
        // the free walk after 15.
        startRoutine(FlagCountLoop(1));
        co_await to(SoundanAnim1);
        co_await each([this] {
            curtain.turnStar();
            return mEndFlag;
        });
        curtain.stampRound();
        co_await to(SoundanAnim2);
        co_await each([this] { return animationDone(curtain.EventPhase); });
        co_await hold(SoundanAnim3, 2);
        curtain.dismissRound();
        co_await to(SoundanAnim4);
        co_await curtain.roundGone();
        mjcount = SoundanAnim5;
        co_await play(consultation.SoudanTextDisp(int(SoundanAnim6)));
        consultation.openConsultation();
        co_await to(SoundanAnim7);
        co_await consultation.consultationIn();
        co_await to(SoundanView);
        consultation.askConsultation();
        co_await to(SoudanWait);
        co_await consultation.consultationAnswered();
        co_await to(SoundanAnim9);
        co_await consultation.consultationDown();
        co_await hold(SoundanEnd, 2);
        co_await openFloor();
        co_await hold(AppealTimeStart, 2);
        startFreeWalk();
        startRoutine(FlagCountLoop(15));
        co_await to(JOB_COUNT::AppealTimeWait);
        co_await each([this] {
            walkFloor();
            return mEndFlag;
        });
        // `endFreeWalk` decides whether the rounds are over; otherwise the loop goes back to the
        // consultation.
        if (endFreeWalk()) break;
        co_await to(SoundanStart);
    }
    co_await to(AppealTimeEnd);
    co_await confessionOn();
}

// Entered at the end of the ordinary sequence and also straight from `forcedJump`, so it must not
// count on the two rounds having been played.
Routine<> MachiConEv99::confessionOn() {
    co_await closeFloor();
    co_await hold(KokuhakuReady, 1);
    // The confession is prepared from the result, so nothing below may move above this wait.
    co_await each([this] { return mresult; });
    prepareConfession();
    if (MesDisp) MesDisp->KokuhakuCurtainJikkyouOnOff(true);
    co_await hold(KokuhakuStart, 2);
    co_await openConfession();
    co_await hold(KokuhakuWait, 1);
    co_await confession.KokuhakuTimeMain();

    co_await to(KokuhakuEnd);
    co_await showEnd();
    co_await to(machiconJobCount300);
    co_await curtain.fadeInEnd();
    co_await hold(machiconJobCount310, 1);
    // The ending belongs to the shared show, which knows steps as plain ints, so it is told which
    // of this event's numbers to report at its six stages.
    co_await ending({.ask = int(machiconJobCount320),
                     .answer = int(machiconJobCount330),
                     .announce = int(machiconJobCount340),
                     .rise = int(machiconJobCount350),
                     .leave = int(machiconJobCount360),
                     .gone = int(machiconJobCount370)});
}

// ---- Routines of the event alone.

Routine<> MachiConEv99::WaitCountLoop(float sec) {
    mWaitFlag = true;
    co_await seconds(sec);
    mWaitFlag = false;
}

Routine<> MachiConEv99::FlagCountLoop(float sec) {
    // Still up from the previous timer, so it has to come down before the new count starts.
    mEndFlag = false;
    co_await seconds(sec);
    mEndFlag = true;
}

Routine<> MachiConEv99::QuilloIdou() {
    posNumber = guestSeat();
    // Kept in a local for the length of the walk, because `posNumber` is a field shared with other
    // routines.
    const int guest = posNumber;
    floor.posNuvego[std::size_t(guest)] = {guestEntrance, 0};
    const Vec3 target = _openningNuvegoPositionTable[std::size_t(guest)];
    _openningNuvegoIdouFlag = false;
    startRoutine(OpenningNuvegoSort());
    if (CharaBehaviour* view = floor.viewOf(guest)) view->gotoAndPlay(MotionLabel::WALK, true);
    // Turned by the direction of travel: seat 0 at x 90 lies right of the entrance at -75 and
    // gives true, seat 4 at -90 gives false. After the walk the test changes to the side of the
    // stage, so the guest ends up facing the middle.
    floor.CharaNuvegoFlipChange(guest, target.x > guestEntrance.x);
    co_await floor.stepToward(guest, {target.x, target.y}, guestSpeed, 2);
    floor.CharaNuvegoFlipChange(guest, target.x <= 0);
    if (CharaBehaviour* view = floor.viewOf(guest)) view->gotoAndPlay(MotionLabel::IDLE, true);
    _openningNuvegoIdouFlag = true;
    mquilloflag = true;
}

// ---- What the event says and shows differently.

MessageEv99* MachiConEv99::eventHost() const {
    // Null when there is no host or the host is of another kind; the line methods then answer with
    // an empty string.
    return dynamic_cast<MessageEv99*>(MesDisp.get());
}

std::string MachiConEv99::shownName(int slot) const {
    const UserPtr& user = userOf(slot);
    return user ? userNicknameChange(user->nickname()) : "";
}

std::string MachiConEv99::characterName(int slot) const {
    const NuvCharaPtr chara = charaOf(slot);
    return chara && !chara->cname().empty() ? chara->cname() : "ぬぶれっとネーム";
}

std::string MachiConEv99::memberLine(int slot) const {
    return shownName(slot) + "の\n" + characterName(slot);
}

void MachiConEv99::TargetRandomSet() {
    const int guest = guestSeat();
    // The guest becomes the target when the event is on and sits on the other side from the
    // player: player 1 and guest 5 qualify, player 1 and guest 2 do not and get the ordinary draw.
    if (!(mpdata.coraboFlag && isMan(guest) != isMan(playerNumber))) {
        PartyShow::TargetRandomSet();
        return;
    }
    // The guest is the one everybody came for: the player is asked about it in both rounds.
    consultation.targetNumber = guest;
    const UserPtr& target = userOf(guest);
    maskdatas[std::size_t(sceneNumber)] = {guest, target ? target->id() : 0, 2};
}

void MachiConEv99::EventSoudanNameSet() {
    if (consultation.EventSoudanAvaterNameText)
        consultation.EventSoudanAvaterNameText->setText(shownName(consultation.targetNumber));
    if (consultation.EventSoudanNuvegoNameText)
        consultation.EventSoudanNuvegoNameText->setText(characterName(consultation.targetNumber));
}

void MachiConEv99::EventSoudanPartsDisp(bool flag) {
    PartyShow::EventSoudanPartsDisp(flag);
    showNode(consultation.EventSoudanAvaterNameNew, flag);
}

void MachiConEv99::FukidashiMessageSet() {
    PartyShow::FukidashiMessageSet();
    // Set after the base has filled the bubble, so that the event's two-row name is the text that
    // stays.
    floor.setBubbleText(posNumber, memberLine(posNumber));
}

std::string MachiConEv99::kokuhakuCall(int targetNum) const {
    return memberLine(targetNum) + "さん";
}

std::string MachiConEv99::confessionLine(int man) {
    MessageEv99* said = eventHost();
    if (!said) return "";
    // The guest's confession takes no word ending, unlike the other men's lines; a missing
    // character gives an empty ending.
    if (man == guestSeat()) return said->KokuhakuMesDispCorabo();
    const NuvCharaPtr chara = charaOf(man);
    return said->KokuhakuMesDispMan(chara ? chara->wend : "");
}

std::string MachiConEv99::replyLine(int woman, bool accepted) {
    MessageEv99* said = eventHost();
    if (!said) return "";
    const NuvCharaPtr chara = charaOf(woman);
    const auto kind = accepted ? KokuhakuMesTable::KokuhakuMesDispOK : KokuhakuMesTable::KokuhakuMesDispNo;
    const std::string gobi = chara ? chara->wend : "";
    return woman == guestSeat() ? said->ReturnMesDispCorabo(kind, gobi) : said->ReturnMesDisp(kind, gobi);
}

engine::Node* MachiConEv99::heartOf(int man, int woman, float& fullSize) const {
    // A heart with the guest in it is the event's own, and larger.
    const bool guest = guestSeat() == man || guestSeat() == woman;
    // Written for the caller along with the returned node. With the guest in seat 7, the pair 2
    // and 7 gets 1.25 and the pair 2 and 5 gets 1.
    fullSize = guest ? 1.25f : 1;
    return (guest ? NuvegoHeart99 : floor.NuvegoHeart).get();
}

}  // namespace Rux2App::MachiCon
