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
    const Vec3 gap = target - value;
    const float length = glm::length(gap);
    return length <= by || length == 0 ? target : value + gap / length * by;
}

Node* under(const Handle<Node>& part, std::string_view path) {
    return part ? part->find(path) : nullptr;
}

void place(Node* node, Vec3 at) {
    if (node) node->setLocalPosition(at);
}

}  // namespace

void Marriage::receive(const Values& parameter) {
    Log::info("Marriage receive");
    mparam = parameter;
}

void Marriage::start() {
    startRoutine(setup());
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
    const std::pair<bool, const char*> attendants[] = {{man2AttendFlag, "bg/manChara2"},
                                                       {woman2AttendFlag, "bg/womanChara2"},
                                                       {manPetAttendFlag, "bg/manPet"},
                                                       {womanPetAttendFlag, "bg/womanPet"}};
    for (const auto& [attends, path] : attendants) {
        if (attends) continue;
        if (Node* image = under(EventFinale, path)) {
            image->setLocalScale({0, 0, 0});
            image->setActive(false);
        }
    }
    startEndFlag = true;
}

void Marriage::update() {
    job();
    copyFigures();
}

void Marriage::job() {
    switch (jobCount) {
        case Step::marriageJobCount000:
            Parts::setShown(EventNet, true);
            Parts::setShown(EventJyunbi, true);
            Parts::setShown(EventJyunbi2, false);
            Parts::setShown(EventSippai, false);
            Parts::setShown(EventSeikou, false);
            showPart({});
            jyunbiButtonFlag = false;
            waitCount = 1;
            jobCount = Step::marriageJobCount010;
            break;
        case Step::marriageJobCount010:
            if (!jyunbiButtonFlag) break;
            jyunbiButtonFlag = false;
            Parts::setShown(EventJyunbi, false);
            Parts::setShown(EventJyunbi2, true);
            jobCount = Step::marriageJobCount011;
            break;
        case Step::marriageJobCount011:
            if (jyunbiButtonFlag) jobCount = Step::marriageJobCount020;
            break;
        case Step::marriageJobCount020:
            if (!startEndFlag) break;
            Parts::playBgm(19, true);
            run(WaitMain());
            jobCount = Step::marriageJobCount030;
            bothPlay(MotionLabel::WALK);
            mBleSuccess = 0;
            sendKekkon();
            break;
        case Step::marriageJobCount030:
            Parts::setShown(EventMarriage, true);
            Parts::setShown(EventWait, false);
            Parts::setShown(CameraObj, false);
            Parts::setShown(CameraObjMarriage, true);
            Parts::setShown(PanelWhite, false);
            Parts::setShown(EventNet, false);
            Parts::setShown(EventJyunbi2, false);
            showPart(EventStart);
            Log::info("草原");
            startFlag = true;
            run(StartCharaIdou());
            run(StartHeartIdou());
            jobCount = Step::marriageJobCount040;
            break;
        case Step::marriageJobCount040:
            if (!partDone(*EventStart)) break;
            panelWhite2.alpha = 0;
            jobCount = Step::marriageJobCount041;
            break;
        case Step::marriageJobCount041:
            if (!panelWhite2.fadeOut()) break;
            showPart(EventTown);
            startFlag = false;
            Log::info("ぬぶタウン");
            townFlag = true;
            run(StripIdou(EventTown, -0.6f, townFlag));
            bothPlay(MotionLabel::WALK);
            jobCount = Step::marriageJobCount042;
            break;
        case Step::marriageJobCount042:
            if (panelWhite2.fadeIn()) jobCount = Step::marriageJobCount050;
            break;
        case Step::marriageJobCount050:
            if (!partDone(*EventTown)) break;
            panelWhite2.alpha = 0;
            jobCount = Step::marriageJobCount051;
            break;
        case Step::marriageJobCount051:
            if (!panelWhite2.fadeOut()) break;
            showPart(EventPark);
            townFlag = false;
            Log::info("遊園地");
            parkFlag = true;
            run(StripIdou(EventPark, 0.075f, parkFlag));
            bothPlay(MotionLabel::WALK);
            jobCount = Step::marriageJobCount052;
            break;
        case Step::marriageJobCount052:
            if (panelWhite2.fadeIn()) jobCount = Step::marriageJobCount060;
            break;
        case Step::marriageJobCount060:
            if (!partDone(*EventPark)) break;
            panelWhite2.alpha = 0;
            jobCount = Step::marriageJobCount061;
            break;
        case Step::marriageJobCount061:
            if (!panelWhite2.fadeOut()) break;
            showPart(EventBeach);
            parkFlag = false;
            Log::info("海岸");
            beachFlag = true;
            run(StripIdou(EventBeach, -0.6f, beachFlag));
            bothPlay(MotionLabel::WALK);
            jobCount = Step::marriageJobCount062;
            break;
        case Step::marriageJobCount062:
            if (panelWhite2.fadeIn()) jobCount = Step::marriageJobCount070;
            break;
        case Step::marriageJobCount070:
            if (!partDone(*EventBeach)) break;
            panelWhite2.alpha = 0;
            jobCount = Step::marriageJobCount071;
            break;
        case Step::marriageJobCount071:
            if (!panelWhite2.fadeOut()) break;
            showPart(EventGarden);
            beachFlag = false;
            Log::info("庭園");
            bothPlay(MotionLabel::SIT2);
            jobCount = Step::marriageJobCount072;
            break;
        case Step::marriageJobCount072:
            if (panelWhite2.fadeIn()) jobCount = Step::marriageJobCount080;
            break;
        case Step::marriageJobCount080:
            if (!partDone(*EventGarden)) break;
            panelWhite2.alpha = 0;
            jobCount = Step::marriageJobCount081;
            break;
        case Step::marriageJobCount081:
            if (!panelWhite2.fadeOut()) break;
            showPart(EventFinale);
            Log::info("結婚式");
            Parts::playBgm(20, false);
            bothPlay(MotionLabel::SHY1);
            if (omedetouPosition) posOmedetou = omedetouPosition->localPosition();
            finaleFlag = true;
            run(FinaleCharaIdou());
            if (man2AttendFlag && manChara2) manChara2->gotoAndPlay(MotionLabel::IDLE);
            if (woman2AttendFlag && womanChara2) womanChara2->gotoAndPlay(MotionLabel::IDLE);
            if (manPetAttendFlag && petChara1) petChara1->gotoAndPlay(MotionLabel::IDLE);
            if (womanPetAttendFlag && petChara2) petChara2->gotoAndPlay(MotionLabel::IDLE);
            jobCount = Step::marriageJobCount082;
            break;
        case Step::marriageJobCount082:
            if (panelWhite2.fadeIn()) jobCount = Step::marriageJobCount090;
            break;
        case Step::marriageJobCount090:
            if (!partDone(*EventFinale)) break;
            finaleFlag = false;
            jobCount = Step::marriageJobCount100;
            break;
        case Step::marriageJobCount100:
            eggBarScale = 0;
            eggBar = startRoutine(WaitEggBar());
            Parts::setShown(EventWait, true);
            Parts::setShown(EventMarriage, false);
            Parts::setShown(CameraObjMarriage, true);
            panelWhiteA = 255;
            Parts::setShown(PanelWhite, true);
            Parts::playBgm(20, true);
            jobCount = Step::marriageJobCount110;
            break;
        case Step::marriageJobCount110:
            panelWhiteA = std::max(panelWhiteA - 5, 0);
            if (PanelWhite)
                if (auto* image = PanelWhite->get<Image>())
                    image->color = Color::white().withAlpha(panelWhiteA / 255.f);
            if (panelWhiteA > 0) break;
            Parts::setShown(PanelWhite, false);
            jobCount = Step::marriageJobCount120;
            break;
        case Step::marriageJobCount120:
            retryFlag = false;
            if (mBleSuccess < 1) break;
            jobCount = mBleSuccess == 1 ? Step::marriageJobCount130 : Step::marriageJobCount140;
            waitCount = 10;
            // The toy has answered, so the egg is ready: the bar stops growing and shows full.
            eggBar.stop();
            eggBarScale = 1;
            if (EventEggBar) EventEggBar->setLocalScale({1, 1, 1});
            break;
        case Step::marriageJobCount130:
            if (--waitCount > 0) break;
            showResult(true);
            break;
        case Step::marriageJobCount140:
            if (--waitCount > 0) break;
            showResult(false);
            break;
        case Step::marriageJobCount150:
            if (!retryFlag) break;
            retryFlag = false;
            stopMovements();
            Parts::setShown(EventMarriage, true);
            Parts::setShown(CameraObj, true);
            Parts::setShown(CameraObjMarriage, false);
            showPart({});
            jobCount = Step::marriageJobCount000;
            break;
    }
    panelWhite2.paint(PanelWhite2.get());
}

void Marriage::showResult(bool success) {
    Parts::playSe(success ? 15 : 16);
    Parts::setShown(EventNet, true);
    Parts::setShown(EventJyunbi, false);
    Parts::setShown(EventSippai, !success);
    Parts::setShown(EventSeikou, success);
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
    mBleSuccess = 2;
    retryFlag = false;
    waitCount = 10;
    mBleErrorCode = data.valueOr<int>(1);
    jobCount = Step::marriageJobCount140;
}

void Marriage::showPart(const Handle<Node>& part) {
    for (const auto* each : {&EventStart, &EventTown, &EventPark, &EventBeach, &EventGarden, &EventFinale})
        Parts::setShown(*each, each->get() == part.get() && part);
}

void Marriage::bothPlay(const char* label, bool loop) {
    if (manChara1) manChara1->gotoAndPlay(label, loop);
    if (womanChara1) womanChara1->gotoAndPlay(label, loop);
}

void Marriage::copyFigures() {
    using UI::UIFunction;
    const auto& copy = copyFigure;
    copy(EventStart, manChara1, "bg1/manChara/");
    copy(EventStart, womanChara1, "bg1/womanChara/");
    copy(EventGarden, manChara1, "bg1/manChara/");
    copy(EventGarden, womanChara1, "bg1/womanChara/");
    for (const auto* part : {&EventTown, &EventPark, &EventBeach}) {
        copy(*part, manChara1, "Chara/manChara/");
        copy(*part, womanChara1, "Chara/womanChara/");
    }
    copy(EventFinale, manChara1, "bg/manChara/");
    copy(EventFinale, womanChara1, "bg/womanChara/");
    copy(EventFinale, manChara2, "bg/manChara2/");
    copy(EventFinale, womanChara2, "bg/womanChara2/");
    if (EventFinale && EventFinale->activeSelf()) {
        if (petChara1) UIFunction::NuvletPetImageMove(*EventFinale, petChara1->node(), "bg/manPet/");
        if (petChara2) UIFunction::NuvletPetImageMove(*EventFinale, petChara2->node(), "bg/womanPet/");
    }
}

void Marriage::run(Routine<> routine) {
    std::erase_if(movements, [](const RoutineHandle& handle) { return !handle.running(); });
    movements.push_back(startRoutine(std::move(routine)));
}

void Marriage::stopMovements() {
    for (const RoutineHandle& handle : movements) handle.stop();
    movements.clear();
    startFlag = townFlag = parkFlag = beachFlag = finaleFlag = false;
    panelWhite2.alpha = 0;
    panelWhite2.paint(PanelWhite2.get());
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
    startRoutine(WaitEgg());
}

// Movements ----------------------------------------------------------------------------------------------------------

Routine<> Marriage::StartCharaIdou() {
    Node* man = under(EventStart, "bg1/manChara");
    Node* woman = under(EventStart, "bg1/womanChara");
    if (!man || !woman) co_return;
    float x = 650;
    place(man, {x, 50, 0});
    place(woman, {-x, 50, 0});
    bool shy = false, met = false;
    while (startFlag) {
        x = std::max(x - 60 * Time::delta, 57.f);
        place(man, {x, 50, 0});
        place(woman, {-x, 50, 0});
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
    Node* heart = under(EventStart, "bg1/kiss/heartPG");
    Node* man = under(EventStart, "bg1/manChara");
    if (!heart || !man) co_return;
    const Vec3 from{3, -15, 0}, to{0, 5, 0};
    heart->setActive(false);
    place(heart, from);
    co_await until([man] { return man->localPosition().x == 57; });
    for (int i = 0; i < 4; ++i) {
        heart->setActive(true);
        run(StartHeartScaleUp(heart));
        while (heart->localPosition() != to) {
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
        heart->setLocalScale({scale, scale, 1});
        if (scale >= 0.1f) break;
        scale += 0.01f;
        if (scale >= 0.1f) scale = 0.1f;
        co_await nextFrame();
    }
}

Routine<> Marriage::StripIdou(Handle<Node> part, float perFrame, const bool& flag) {
    // Each set's couple starts from the set's own place, wherever an earlier showing left the strip.
    place(under(part, "Chara"), {0, 0, 0});
    return slideStrip(std::move(part), perFrame, flag);
}

Routine<> Marriage::FinaleCharaIdou() {
    _posCharaMan = {70, -120, 0};
    _posCharaWoman = {-50, -120, 0};
    run(FinaleCharaKiss());
    const Vec3 sibling1{60, 30, 0}, sibling2{-40, 30, 0}, pet1{65, -15, 0}, pet2{-45, -15, 0};
    while (finaleFlag) {
        const float d = omedetouPosition ? omedetouPosition->localPosition().y - posOmedetou.y : 0;
        place(under(EventFinale, "bg/manChara"), _posCharaMan);
        place(under(EventFinale, "bg/womanChara"), _posCharaWoman);
        place(under(EventFinale, "bg/manChara2"), sibling1 + Vec3(0, d / 2, 0));
        place(under(EventFinale, "bg/womanChara2"), sibling2 + Vec3(0, d / 2, 0));
        place(under(EventFinale, "bg/manPet"), pet1 + Vec3(0, d / 3, 0));
        place(under(EventFinale, "bg/womanPet"), pet2 + Vec3(0, d / 3, 0));
        co_await nextFrame();
    }
}

Routine<> Marriage::FinaleCharaKiss() {
    co_await seconds(9);
    const Vec3 meet{57, -120, 0};
    while (finaleFlag && _posCharaMan.x != meet.x) {
        const float before = _posCharaMan.x;
        _posCharaMan = towards(_posCharaMan, meet, 5 * Time::delta);
        _posCharaWoman.x += before - _posCharaMan.x;
        co_await nextFrame();
    }
    bothPlay(MotionLabel::SIT2);
    co_await seconds(2);
    if (manChara1) manChara1->gotoAndStop(MotionLabel::KISS, 0);
    if (womanChara1) womanChara1->gotoAndStop(MotionLabel::KISS, 0);
}

Routine<> Marriage::WaitMain() {
    waitFlag = false;
    co_await seconds(120);
    waitFlag = true;
}

Routine<> Marriage::WaitEggBar() {
    eggBarScale = 0;
    while (true) {
        if (waitFlag && mBleSuccess >= 1) co_return;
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
    Parts::setShown(EventEgg1, true);
    Parts::setShown(EventEgg2, false);
}

}  // namespace Rux2App::Marriage
