/*
 * Runs the wedding as one looping routine: `start` launches `sequence`, which plays a `ceremony`,
 * shows the toy's answer and goes round again on a retry. The ceremony builds the figures, waits
 * for two taps, sends the marriage and plays the sets while the answer is outstanding. The answer
 * arrives in `mblekekkon`, which shares `mBleSuccess` (0 open, 1 done, 2 failed) and `waitCount`
 * with the routines and stops the ceremony on a failure. Side movements run beside the show,
 * several of them bounded by a flag such as `startFlag` or `finaleFlag`, and `copyFigures` carries
 * the actors into the sets every frame.
 */
#include "scenes/home/marriage/marriage.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/scene_label.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/ui_function.h"
#include "scenes/home/marriage/show_params.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Marriage {

using namespace engine;
using Lib::ManagerObject;
using Lib::Model::MotionLabel;
using Lib::Model::SceneLabel;
using Step = Marriage::statusJobCount;

namespace {

/// Moves `value` towards `target` by at most `by`, landing on it exactly.
Vec3 towards(Vec3 value, Vec3 target, float by) {
    // Returning `target` itself, not a computed sum, matters to callers whose loops end on an
    // exact comparison. With 0.5 as the limit, a gap of 10 shrinks by 0.5 and a gap of 0.3 closes
    // in one go.
    const Vec3 gap = target - value;
    const float length = glm::length(gap);
    return length <= by || length == 0 ? target : value + gap / length * by;
}

void place(Node* node, Vec3 at) {
    if (node) node->setLocalPosition(at);
}

void place(const Handle<Node>& node, Vec3 at) {
    place(node.get(), at);
}

}  // namespace

void Marriage::receive(const Values& parameter) {
    Log::info("Marriage receive");
    mparam = parameter;
}

void Marriage::start() {
    startRoutine(sequence());
}

Routine<> Marriage::setup() {
    Log::info("Marriage start");
    const ShowParams params = ShowParams::read(mparam);
    mkind = params.kind;
    muser1 = params.user1;
    mkind1 = params.kind1;
    muser2 = params.user2;
    mkind2 = params.kind2;
    jobCount = Step::marriageJobCount000;
    // Lowered here and raised on the last line; `ceremony` holds the show back on it. A retry
    // skips this routine, so the flag then stays up and the figures are used again.
    startEndFlag = false;
    waitCount = 1;

    man2AttendFlag = woman2AttendFlag = manPetAttendFlag = womanPetAttendFlag = false;
    jyunbiButtonFlag = false;
    for (const auto* part : {&EventStart, &EventTown, &EventPark, &EventBeach, &EventGarden, &EventFinale})
        Parts::setShown(*part, false);
    if (EventMarriage) EventMarriage->setLocalScale({kShowScale, kShowScale, 1});
    if (EventWait) EventWait->setLocalScale({2, 2, 1});

    // The marrying character of each side, then its sibling, who comes along to the ceremony.
    const auto bring = [](Handle<Lib::View::CharaBehaviour>& view, Lib::Model::NuvCharaPtr chara) -> Routine<> {
        if (view && chara) co_await view->init(std::move(chara));
    };
    if (muser1) {
        co_await bring(manChara1, takingPart(*muser1, mkind1));
        // The sibling is the other of the player's two characters: index 0 gives `chara2`,
        // anything else `chara1`. The flag rises only where there is one.
        if (auto sibling = mkind1 != 0 ? muser1->chara1 : muser1->chara2) {
            co_await bring(manChara2, sibling);
            man2AttendFlag = true;
        }
        if (muser1->pet && petChara1) {
            co_await petChara1->init(muser1->pet);
            manPetAttendFlag = true;
        }
    }
    if (muser2) {
        co_await bring(womanChara1, takingPart(*muser2, mkind2));
        if (auto sibling = mkind2 != 0 ? muser2->chara1 : muser2->chara2) {
            co_await bring(womanChara2, sibling);
            woman2AttendFlag = true;
        }
        if (muser2->pet && petChara2) {
            co_await petChara2->init(muser2->pet);
            womanPetAttendFlag = true;
        }
    }

    // Whoever stays at home leaves an empty place at the ceremony.
    const std::pair<bool, Handle<Node>> attendants[] = {{man2AttendFlag, extras.manSibling},
                                                        {woman2AttendFlag, extras.womanSibling},
                                                        {manPetAttendFlag, extras.manPet},
                                                        {womanPetAttendFlag, extras.womanPet}};
    for (const auto& [attends, image] : attendants) {
        if (attends || !image) continue;
        image->setLocalScale({0, 0, 0});
        image->setActive(false);
    }
    startEndFlag = true;
}

void Marriage::update() {
    copyFigures();
}

Routine<> Marriage::to(Step step) {
    jobCount = step;
    co_await nextFrame();
}

// Counts before it tests: 10 gives nine frames of waiting, 1 gives none.
Routine<> Marriage::countDown() {
    while (--waitCount > 0) co_await nextFrame();
}

Routine<> Marriage::sequence() {
    for (bool first = true;; first = false) {
        ceremonyRun = startRoutine(ceremony(first));
        // Polling the handle catches both endings: the ceremony running out, and `mblekekkon`
        // stopping it from outside.
        co_await until([this] { return !ceremonyRun.running(); });
        // The toy has answered, at the end or cutting the show short; its panel comes ten frames on.
        co_await countDown();
        showResult(mBleSuccess == 1);
        // Yields before the first look at the flag. Only the retry button raises it; the other two
        // ways out change the scene.
        do co_await nextFrame();
        while (!retryFlag);
        retryFlag = false;
        stopMovements();
        Parts::setShown(EventMarriage, true);
        Parts::setShown(CameraObj, true);
        Parts::setShown(CameraObjMarriage, false);
        showPart({});
        co_await to(Step::marriageJobCount000);
    }
}

Routine<> Marriage::ceremony(bool first) {
    Parts::setShown(EventNet, true);
    Parts::setShown(EventJyunbi, true);
    Parts::setShown(EventJyunbi2, false);
    Parts::setShown(EventSippai, false);
    Parts::setShown(EventSeikou, false);
    showPart({});
    jyunbiButtonFlag = false;
    waitCount = 1;
    // The figures are built once, while the first prompts wait. Started from here, the set-up runs after the show
    // in each frame, so the show goes on in the frame after the figures are ready.
    if (first) startRoutine(setup());
    co_await to(Step::marriageJobCount010);

    co_await until([this] { return jyunbiButtonFlag; });
    // Both prompts raise the same flag. Left up, the first tap would pass the second prompt as
    // well.
    jyunbiButtonFlag = false;
    Parts::setShown(EventJyunbi, false);
    Parts::setShown(EventJyunbi2, true);
    co_await to(Step::marriageJobCount011);
    co_await until([this] { return jyunbiButtonFlag; });
    co_await to(Step::marriageJobCount020);

    co_await until([this] { return startEndFlag; });
    Parts::playBgm(19, true);
    run(WaitMain());
    // Written before the marriage goes: a toy that fails at once moves the step on itself.
    jobCount = Step::marriageJobCount030;
    bothPlay(MotionLabel::WALK);
    // Cleared before sending, because the answer may come back inside the call and must not be
    // wiped out afterwards.
    mBleSuccess = 0;
    sendKekkon();
    co_await nextFrame();

    Parts::setShown(EventMarriage, true);
    Parts::setShown(EventWait, false);
    Parts::setShown(CameraObj, false);
    Parts::setShown(CameraObjMarriage, true);
    Parts::setShown(PanelWhite, false);
    Parts::setShown(EventNet, false);
    Parts::setShown(EventJyunbi2, false);
    showPart(EventStart);
    Log::info("草原");
    // Raised before `StartCharaIdou` begins, whose loop runs only while it is up. `playLegs`
    // lowers it once the town is shown.
    startFlag = true;
    run(StartCharaIdou());
    run(StartHeartIdou());
    // The figures were copied before the grassland showed; this frame shows it with the couple in it.
    copyFigures();
    co_await to(Step::marriageJobCount040);
    co_await playedOut(EventStart);
    co_await to(Step::marriageJobCount041);

    // The town goes from 041 through 042 to 050 and then writes the park's 051; the garden, last
    // in line, ends on 081. The first 041 is written just above, since `playLegs` writes only the
    // fade-out steps of later legs. The garden has no strip and no flag, so nothing slides while
    // the couple sits.
    co_await playLegs(jobCount,
                      {
                          {Step::marriageJobCount041, Step::marriageJobCount042, Step::marriageJobCount050, EventTown,
                           "ぬぶタウン", MotionLabel::WALK, couples.town.strip, -0.6f, &townFlag},
                          {Step::marriageJobCount051, Step::marriageJobCount052, Step::marriageJobCount060, EventPark,
                           "遊園地", MotionLabel::WALK, couples.park.strip, 0.075f, &parkFlag},
                          {Step::marriageJobCount061, Step::marriageJobCount062, Step::marriageJobCount070, EventBeach,
                           "海岸", MotionLabel::WALK, couples.beach.strip, -0.6f, &beachFlag},
                          {Step::marriageJobCount071, Step::marriageJobCount072, Step::marriageJobCount080, EventGarden,
                           "庭園", MotionLabel::SIT2},
                      },
                      &startFlag, Step::marriageJobCount081);

    co_await veil.whiten(PanelWhite2);
    showPart(EventFinale);
    Log::info("結婚式");
    Parts::playBgm(20, false);
    bothPlay(MotionLabel::SHY1);
    // The resting place has to be taken before `FinaleCharaIdou` starts, which moves the families
    // by the marker's distance from it.
    if (omedetouPosition) posOmedetou = omedetouPosition->localPosition();
    finaleFlag = true;
    run(FinaleCharaIdou());
    if (man2AttendFlag && manChara2) manChara2->gotoAndPlay(MotionLabel::IDLE);
    if (woman2AttendFlag && womanChara2) womanChara2->gotoAndPlay(MotionLabel::IDLE);
    if (manPetAttendFlag && petChara1) petChara1->gotoAndPlay(MotionLabel::IDLE);
    if (womanPetAttendFlag && petChara2) petChara2->gotoAndPlay(MotionLabel::IDLE);
    co_await to(Step::marriageJobCount082);
    co_await veil.clear(PanelWhite2);
    co_await to(Step::marriageJobCount090);
    co_await until([this] { return !EventFinale || partDone(*EventFinale); });
    finaleFlag = false;
    co_await to(Step::marriageJobCount100);

    eggBarScale = 0;
    // Held in its own handle rather than among the movements, so that the answer can stop the bar
    // alone.
    eggBar = startRoutine(WaitEggBar());
    Parts::setShown(EventWait, true);
    Parts::setShown(EventMarriage, false);
    Parts::setShown(CameraObjMarriage, true);
    panelWhiteA = 255;
    Parts::setShown(PanelWhite, true);
    Parts::playBgm(20, true);
    co_await to(Step::marriageJobCount110);
    while (true) {
        // The first pass paints 250 and the fifty-first reaches 0, fifty frames later; dividing by
        // 255 turns the count into an alpha.
        panelWhiteA = std::max(panelWhiteA - 5, 0);
        if (PanelWhite)
            if (auto* image = PanelWhite->get<Image>()) image->color = Color::white().withAlpha(panelWhiteA / 255.f);
        if (panelWhiteA == 0) break;
        co_await nextFrame();
    }
    Parts::setShown(PanelWhite, false);
    co_await to(Step::marriageJobCount120);

    while (true) {
        retryFlag = false;
        if (mBleSuccess >= 1) break;
        co_await nextFrame();
    }
    jobCount = mBleSuccess == 1 ? Step::marriageJobCount130 : Step::marriageJobCount140;
    waitCount = 10;
    // The toy has answered, so the egg is ready: the bar stops growing and shows full.
    eggBar.stop();
    eggBarScale = 1;
    if (EventEggBar) EventEggBar->setLocalScale({1, 1, 1});
}

void Marriage::showResult(bool success) {
    Parts::playSe(success ? 15 : 16);
    Parts::setShown(EventNet, true);
    Parts::setShown(EventJyunbi, false);
    Parts::setShown(EventSippai, !success);
    Parts::setShown(EventSeikou, success);
    // Error code 7 shows this card as well as the failure card, so closing it leaves the choice
    // between finishing and trying again.
    Parts::setShown(EventBLESippai, !success && mBleErrorCode == 7);
    jobCount = Step::marriageJobCount150;
}

void Marriage::sendKekkon() {
    Parts::send(*this, Lib::Model::CallLabel::BLE_KEKKON,
                {mkind, Lib::Model::UserPtr(muser1), mkind1, Lib::Model::UserPtr(muser2), mkind2},
                [this](bool success, const Value& data) { mblekekkon(success, data); });
}

void Marriage::mblekekkon(bool success, const Value& data) {
    Log::info("Marriage mblekekkon:{},{}", success ? "True" : "False", data.toString());
    if (success) {
        mBleSuccess = 1;
        return;
    }
    // The results are written before the ceremony is stopped, since `sequence` reads them once it
    // sees the handle idle.
    mBleSuccess = 2;
    retryFlag = false;
    waitCount = 10;
    mBleErrorCode = data.valueOr<int>(1);
    jobCount = Step::marriageJobCount140;
    // Wherever the show stands, it goes no further; its movements play on under the panels.
    ceremonyRun.stop();
}

void Marriage::showPart(const Handle<Node>& part) {
    // The trailing test on `part` is for the empty handle: its null would otherwise equal that of
    // a set that is not wired.
    for (const auto* each : {&EventStart, &EventTown, &EventPark, &EventBeach, &EventGarden, &EventFinale})
        Parts::setShown(*each, each->get() == part.get() && part);
}

void Marriage::bothPlay(const char* label) {
    if (manChara1) manChara1->gotoAndPlay(label);
    if (womanChara1) womanChara1->gotoAndPlay(label);
}

// Called from `update` every frame, and once more by `ceremony` when the grassland appears after
// that frame's copy. The pets take another path than the people, so the finale is tested here
// before they are moved.
void Marriage::copyFigures() {
    copyCouple(EventStart, couples.start, manChara1, womanChara1);
    copyCouple(EventGarden, couples.garden, manChara1, womanChara1);
    for (const auto& [part, couple] : {std::pair{&EventTown, &couples.town}, std::pair{&EventPark, &couples.park},
                                       std::pair{&EventBeach, &couples.beach}})
        copyCouple(*part, *couple, manChara1, womanChara1);
    copyCouple(EventFinale, couples.finale, manChara1, womanChara1);
    copyFigure(EventFinale, extras.manSibling, manChara2);
    copyFigure(EventFinale, extras.womanSibling, womanChara2);
    if (EventFinale && EventFinale->activeSelf()) {
        if (petChara1 && extras.manPet) UI::UIFunction::NuvletPetImageMove(*extras.manPet, petChara1->node());
        if (petChara2 && extras.womanPet) UI::UIFunction::NuvletPetImageMove(*extras.womanPet, petChara2->node());
    }
}

void Marriage::run(Routine<> routine) {
    // Finished handles are dropped first, so the list does not grow with short routines such as
    // the heart's four scale-ups.
    std::erase_if(movements, [](const RoutineHandle& handle) { return !handle.running(); });
    movements.push_back(startRoutine(std::move(routine)));
}

void Marriage::stopMovements() {
    for (const RoutineHandle& handle : movements) handle.stop();
    movements.clear();
    // A stopped routine does not get to tidy up after itself, so the flags are lowered and the
    // veil cleared here. A failure in the middle of a fade would otherwise leave the cover partly
    // white in the next round.
    startFlag = townFlag = parkFlag = beachFlag = finaleFlag = false;
    veil.alpha = 0;
    veil.paint(PanelWhite2.get());
}

// Buttons ------------------------------------------------------------------------------------------------------------

void Marriage::ButtonJyunbiClick() {
    Parts::playSe(13);
    jyunbiButtonFlag = true;
}

void Marriage::ButtonSippaiEndClick() {
    Parts::playSe(17);
    if (auto* view = ManagerObject::view.get()) view->change(SceneLabel::TOWN, {});
}

void Marriage::ButtonSippaiRetryClick() {
    Parts::playSe(13);
    retryFlag = true;
}

void Marriage::ButtonSeikouClick() {
    Parts::playSe(17);
    if (auto* view = ManagerObject::view.get()) view->change(SceneLabel::HOME, {});
}

void Marriage::ButtonBLEClick() {
    Parts::playSe(13);
    Parts::setShown(EventBLESippai, false);
}

void Marriage::ButtonEggClick() {
    Parts::setShown(EventEgg1, false);
    // Started apart from the movements, so a retry does not stop it halfway with `EventEgg1` still
    // hidden.
    startRoutine(WaitEgg());
}

// Movements ----------------------------------------------------------------------------------------------------------

Routine<> Marriage::StartCharaIdou() {
    Node* man = couples.start.man.get();
    Node* woman = couples.start.woman.get();
    if (!man || !woman) co_return;
    float x = 650;
    place(man, {x, 50, 0});
    place(woman, {-x, 50, 0});
    bool shy = false, met = false;
    while (startFlag) {
        // Each figure closes in at 60 units a second: 650 to 57 takes about 9.9 seconds. The clamp
        // makes x land on exactly 57, the value `StartHeartIdou` waits for.
        x = std::max(x - 60 * Time::delta, 57.f);
        place(man, {x, 50, 0});
        place(woman, {-x, 50, 0});
        // `shy` and `met` let each pose start once. The first mark falls after 7.5 seconds, (650 -
        // 200) / 60. If one long frame crosses both marks, the later pose wins because it is
        // tested second.
        if (x <= 200 && !shy) {
            shy = true;
            bothPlay(MotionLabel::SHY4);
        }
        if (x <= 57 && !met) {
            met = true;
            bothPlay(MotionLabel::SHY1);
        }
        co_await nextFrame();
    }
}

Routine<> Marriage::StartHeartIdou() {
    Node* heart = extras.heart.get();
    Node* man = couples.start.man.get();
    if (!heart || !man) co_return;
    const Vec3 from{3, -15, 0}, to{0, 5, 0};
    heart->setActive(false);
    place(heart, from);
    co_await until([man] { return man->localPosition().x == 57; });
    for (int i = 0; i < 4; ++i) {
        heart->setActive(true);
        run(StartHeartScaleUp(heart));
        while (heart->localPosition() != to) {
            // The path is about 20.2 units long, so at 12 units a second each heart rises for some
            // 1.7 seconds before the pause.
            place(heart, towards(heart->localPosition(), to, 12 * Time::delta));
            co_await nextFrame();
        }
        heart->setActive(false);
        place(heart, from);
        co_await seconds(0.8f);
    }
}

Routine<> Marriage::StartHeartScaleUp(Node* heart) {
    float scale = 0.01f;
    while (true) {
        // Drawn before the test, so the final 0.1 is shown too. The heart is full size after
        // roughly ten frames, and the cap absorbs rounding in the sum.
        heart->setLocalScale({scale, scale, 1});
        if (scale >= 0.1f) break;
        scale += 0.01f;
        if (scale >= 0.1f) scale = 0.1f;
        co_await nextFrame();
    }
}

Routine<> Marriage::FinaleCharaIdou() {
    // Set afresh for each showing and before the kiss starts: `FinaleCharaKiss` changes these two
    // positions, and the loop below puts the figures there.
    _posCharaMan = {70, -120, 0};
    _posCharaWoman = {-50, -120, 0};
    run(FinaleCharaKiss());
    const Vec3 sibling1{60, 30, 0}, sibling2{-40, 30, 0}, pet1{65, -15, 0}, pet2{-45, -15, 0};
    while (finaleFlag) {
        // How far the marker has risen since the ceremony began. With d at 30 the siblings go up
        // 15, to y 45, and the pets 10, to y -5.
        const float d = omedetouPosition ? omedetouPosition->localPosition().y - posOmedetou.y : 0;
        place(couples.finale.man, _posCharaMan);
        place(couples.finale.woman, _posCharaWoman);
        place(extras.manSibling, sibling1 + Vec3(0, d / 2, 0));
        place(extras.womanSibling, sibling2 + Vec3(0, d / 2, 0));
        place(extras.manPet, pet1 + Vec3(0, d / 3, 0));
        place(extras.womanPet, pet2 + Vec3(0, d / 3, 0));
        co_await nextFrame();
    }
}

Routine<> Marriage::FinaleCharaKiss() {
    co_await seconds(9);
    const Vec3 meet{57, -120, 0};
    while (finaleFlag && _posCharaMan.x != meet.x) {
        const float before = _posCharaMan.x;
        _posCharaMan = towards(_posCharaMan, meet, 5 * Time::delta);
        // The woman takes the man's step mirrored, so both arrive together: he goes from 70 to 57
        // and she from -50 to -37, in about 2.6 seconds.
        _posCharaWoman.x += before - _posCharaMan.x;
        co_await nextFrame();
    }
    bothPlay(MotionLabel::SIT2);
    co_await seconds(2);
    if (manChara1) manChara1->gotoAndStop(MotionLabel::KISS, 0);
    if (womanChara1) womanChara1->gotoAndStop(MotionLabel::KISS, 0);
}

// Until two minutes into the show, `waitFlag` keeps `WaitEggBar` from ending early on the toy's
// answer.
Routine<> Marriage::WaitMain() {
    waitFlag = false;
    co_await seconds(120);
    waitFlag = true;
}

Routine<> Marriage::WaitEggBar() {
    eggBarScale = 0;
    while (true) {
        if (waitFlag && mBleSuccess >= 1) co_return;
        // The bar gains a fifth every ten seconds and is full after fifty. The cap turns any
        // overshoot into exactly 1, which the test below needs.
        eggBarScale = std::min(eggBarScale, 1.f);
        if (EventEggBar) EventEggBar->setLocalScale({eggBarScale, 1, 1});
        if (eggBarScale == 1) co_return;
        eggBarScale += 0.2f;
        co_await seconds(10);
    }
}

Routine<> Marriage::WaitEgg() {
    Parts::setShown(EventEgg2, true);
    co_await nextFrame();
    co_await until([this] { return !EventEgg2 || partDone(*EventEgg2); });
    // The still egg returns before the wobbling one goes, so there is no moment without an egg.
    Parts::setShown(EventEgg1, true);
    Parts::setShown(EventEgg2, false);
}

}  // namespace Rux2App::Marriage
