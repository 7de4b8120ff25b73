/*
 * Plays a marriage proposal as one routine, from the parameters handed to receive to either the
 * wedding or the overlay's removal. mainLoop sorts the two users into proposer (R) and asked (L),
 * waits for the town's answer when the player proposes, then plays the walk, the lines and the
 * heart. Messages and the back button never touch the routine directly: they set flags that
 * WaitTimer checks every frame. Meanwhile update copies the two live figures into the stage
 * pictures and drifts the clouds.
 */
#include "scenes/home/propose/propose.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/scene_label.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/ui_function.h"
#include "scenes/home/marriage/show.h"
#include "scenes/home/marriage/show_params.h"
#include "scenes/home/propose/propose_lines.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Propose {

using namespace engine;
using Lib::ManagerObject;
using Lib::Model::MotionLabel;
using Kind = ProposeLines::Kind;

namespace {

/// The row of lines a user's toy speaks: Japanese for a Japanese toy, English otherwise.
int languageRow(const Lib::Model::User& user) {
    // toyFlag 0 gives row 1, 1 gives row 0, and 2 or more gives row 1.
    return user.toyFlag == 0 ? 1 : std::clamp(user.toyFlag - 1, 0, 1);
}

// Lands exactly on the target once the gap is no longer than the step, which lets walkIn compare
// positions with !=. The zero test keeps the division below from a gap without length.
Vec3 towards(Vec3 value, Vec3 target, float by) {
    const Vec3 gap = target - value;
    const float length = glm::length(gap);
    return length <= by || length == 0 ? target : value + gap / length * by;
}

}  // namespace

void Propose::receive(const Values& parameter) {
    Log::info("Propose receive");
    // True means that the answer is still open. A type 1 overlay starts with mProposeResult false,
    // so a wait that runs out plays as a refusal.
    fProposeResult = true;
    fProposeOff = false;
    mready = false;
    for (float& speed : xSpd) speed = Random::range(0.5f, 1.f);
    mparam = parameter;
    const Values& values = *mparam;
    mProposeType = values[0].valueOr<int>(0);
    mProposeResult = mProposeType == 0 && values[1].valueOr<int>(0) != 0;
    mUser1 = Marriage::userOf(values[2]);
    mBrother1 = values[3].valueOr<int>(0);
    mUser2 = Marriage::userOf(values[4]);
    mBrother2 = values[5].valueOr<int>(0);
    if (CameraObj)
        if (auto* camera = CameraObj->get<Camera>()) camera->depth = float(values[6].valueOr<int>(2));
    startRoutine(mStart());
}

void Propose::OnReceiveMessage(const std::string& from, const std::string& message) {
    // The player's own answer is what a type 0 overlay shows, whatever the town hears meanwhile.
    if (from != "Town" || mProposeType != 1) return;
    // mProposeResult picks the ending, and clearing fProposeResult is what makes WaitTimer stop.
    if (message == "propose_ok") {
        mProposeResult = true;
        fProposeResult = false;
    } else if (message == "propose_ng") {
        mProposeResult = false;
        fProposeResult = false;
    }
}

void Propose::ButtonModoruClick() {
    if (fProposeOff) return;
    fProposeOff = true;
    Parts::playSe(17);
    Parts::setShown(stage.back, false);
}

Routine<> Propose::mStart() {
    // Half the root's width, for the clouds' turning point: a root 1300 units wide gives 650.
    if (EventRoot)
        if (const auto* rect = EventRoot->get<RectTransform>()) scrnOffX = rect->sizeDelta.x / 2;
    co_await mainLoop();
}

Routine<> Propose::mainLoop() {
    // User1 is the proposer in type 1 and the one asked in type 0. The right side is the proposer
    // either way, so the steps below need not ask who the player is.
    const bool proposes = mProposeType == 1;
    userR = proposes ? mUser1 : mUser2;
    brotherR = proposes ? mBrother1 : mBrother2;
    userL = proposes ? mUser2 : mUser1;
    brotherL = proposes ? mBrother2 : mBrother1;
    if (!userR || !userL) {
        Log::error("Propose: a side has no user");
        co_return end();
    }
    // A named twin that is not there: the first character takes its place, here and at the wedding.
    auto charaR = Marriage::takingPart(*userR, brotherR);
    // The index may come back changed, so both are written back before the request and the wedding
    // parameters are built from them.
    auto charaL = Marriage::takingPart(*userL, brotherL);
    (proposes ? mBrother1 : mBrother2) = brotherR;
    (proposes ? mBrother2 : mBrother1) = brotherL;
    if (CharaNuvego[0] && charaR) co_await CharaNuvego[0]->init(charaR);
    if (CharaNuvego[1] && charaL) co_await CharaNuvego[1]->init(charaL);
    for (const auto& figure : CharaNuvego)
        if (figure) figure->gotoAndPlay(MotionLabel::IDLE);
    // Set only after both figures are initialised. It also lets update start the clouds.
    mready = true;
    if (EventSky) EventSky->setActive(true);
    if (EventWait) EventWait->setActive(true);

    if (proposes) {
        fProposeResult = true;
        // No reply is handled here; the answer comes later through OnReceiveMessage.
        Parts::send(*this, Lib::Model::CallLabel::SEND_PROPOSE,
                    {Lib::Model::UserPtr(mUser1), mBrother1, mUser2, mBrother2});
        if (Balloon* waiting = balloon(fukidashiLeftTable[0])) {
            if (waiting->text) waiting->text->setText("・・・");
            Parts::setShown(waiting->node, true);
        }
        co_await WaitTimer(30);
        if (Balloon* waiting = balloon(fukidashiLeftTable[0])) Parts::setShown(waiting->node, false);
    }
    // Leaving wins even if an answer has come in as well. Past this point the back button is
    // hidden and the scene plays to its end.
    if (fProposeOff) co_return end();
    Parts::setShown(stage.back, false);
    Parts::playBgm(16, true);
    co_await NuvletRightIdou(stage.charaR.get());
    if (mProposeResult)
        co_await NuvletProposeSuccess(stage.charaL.get());
    else
        co_await NuvletProposeMiss();

    if (mProposeResult) {
        Log::info("結婚へ・・・");
        // The users keep their received order, with the type beside them to tell who proposed.
        // This branch returns without end(), as the exit from the town takes over.
        const Values wedding{mProposeType, Lib::Model::UserPtr(mUser1), mBrother1, mUser2, mBrother2};
        Parts::send(*this, Lib::Model::CallLabel::EXIT_TOWN, {std::string(Lib::Model::SceneLabel::MARRIAGE), wedding});
        co_return;
    }
    end();
}

void Propose::end() {
    if (GEHandler) GEHandler->OnRemoveScene(Lib::Model::SceneLabel::PROPOSE);
}

// Returns on an answer, on the back button, or when time runs out. The count is tested before it
// is lowered, so 30 lasts 31 seconds: thirty to reach 0 and one more to return.
Routine<> Propose::WaitTimer(int _time) {
    int count = _time;
    float elapsed = 0;
    while (fProposeResult && !fProposeOff) {
        elapsed += Time::delta;
        if (elapsed >= 1) {
            // Taking off 1 instead of resetting keeps the fraction for the next second.
            elapsed -= 1;
            if (count == 0) co_return;
            --count;
        }
        co_await nextFrame();
    }
}

Routine<> Propose::walkIn(Node* _obj, Lib::View::CharaBehaviour* figure, Vec3 target) {
    if (!_obj) co_return;
    if (figure) {
        // WALK has to be set before the footsteps start, since they last only while it plays. The
        // caller ends them by choosing the next motion.
        figure->gotoAndPlay(MotionLabel::WALK);
        startRoutine(NuvletWalkSEPlay(figure));
    }
    // Only x decides the arrival. From 300 to 100 at 40 units a second the walk takes about five
    // seconds.
    while (_obj->localPosition().x != target.x) {
        _obj->setLocalPosition(towards(_obj->localPosition(), target, 40 * Time::delta));
        co_await nextFrame();
    }
}

Routine<> Propose::NuvletRightIdou(Node* _obj) {
    co_await walkIn(_obj, CharaNuvego[0].get(), {100, -50, 0});
    if (CharaNuvego[0]) CharaNuvego[0]->gotoAndPlay(MotionLabel::SHY1);
    speak(true, 1, fukidashiRightTable);
    co_await seconds(3);
}

Routine<> Propose::NuvletProposeSuccess(Node* _obj) {
    co_await walkIn(_obj, CharaNuvego[1].get(), {-100, -50, 0});
    hideBalloons(fukidashiRightTable);
    if (CharaNuvego[1]) CharaNuvego[1]->gotoAndPlay(Random::range(0, 1) ? MotionLabel::SHY3 : MotionLabel::SHY2);
    if (CharaNuvego[0]) CharaNuvego[0]->gotoAndPlay(MotionLabel::SHOCK);
    Parts::playJingle(17);
    speak(false, 2, fukidashiLeft2Table);
    co_await seconds(2);
    hideBalloons(fukidashiLeft2Table);
    NuvletRandomGlad();
    co_await seconds(3);
    co_await ProposeHeart(stage.heart.get(), 100, 1000);
}

Routine<> Propose::NuvletProposeMiss() {
    hideBalloons(fukidashiRightTable);
    speak(false, 3, fukidashiLeftTable);
    Parts::playJingle(18);
    if (CharaNuvego[0]) CharaNuvego[0]->gotoAndPlay(MotionLabel::SHOCK);
    co_await seconds(0.5f);
    if (CharaNuvego[0]) CharaNuvego[0]->gotoAndPlay(MotionLabel::CRY);
    co_await seconds(1);
    if (EventMiss) {
        EventMiss->setActive(true);
        // The part gets one frame to run after being shown before it is asked whether it is done.
        co_await nextFrame();
        co_await until([this] { return Marriage::partDone(*EventMiss); });
        EventMiss->setActive(false);
    }
    co_await seconds(2);
    co_await ProposeHeart(stage.heartBroken.get(), -100, -1000);
}

// Moves by a fixed amount per frame, and its sign tells which side of the limit ends it. From y
// 120, steps of 100 stop at 1020 after nine moves; steps of -100 with limit -1000 stop at -1080
// after twelve.
Routine<> Propose::ProposeHeart(Node* heart, float perFrame, float until) {
    if (!heart) co_return;
    heart->setActive(true);
    while (true) {
        Vec3 at = heart->localPosition();
        at.y += perFrame;
        heart->setLocalPosition(at);
        if (perFrame > 0 ? at.y >= until : at.y <= until) co_return;
        co_await nextFrame();
    }
}

Routine<> Propose::NuvletWalkSEPlay(Lib::View::CharaBehaviour* _cb) {
    Handle<Lib::View::CharaBehaviour> figure(_cb);
    while (figure && figure->nowlabel() == std::optional<std::string>(MotionLabel::WALK)) {
        Parts::playSe(1);
        co_await seconds(0.5f);
    }
}

// The user's row picks both the wording and the balloon, so the text and its balloon stay in one
// language. The second character speaks only if the index is not 0 and it exists, and the line
// takes the speaker's own ending. Without a first character nothing is said.
void Propose::speak(bool right, int table, const std::array<const char*, 2>& balloons) {
    const Lib::Model::UserPtr& user = right ? userR : userL;
    const int brother = right ? brotherR : brotherL;
    if (!user || !user->chara1) return;
    const int row = languageRow(*user);
    const auto speaker = brother != 0 && user->chara2 ? user->chara2 : user->chara1;
    const Kind kind = table == 1 ? Kind::Proposal : table == 2 ? Kind::Acceptance : Kind::Refusal;
    const std::string line = ProposeLines::line(kind, user->chara1->sex == 0, row, Random::range(0, 4), speaker->wend);
    Balloon* said = balloon(balloons[std::size_t(row)]);
    if (!said) return;
    if (said->text) said->text->setText(line);
    Parts::setShown(said->node, true);
}

// Hides both language rows, so the caller need not know which one spoke.
void Propose::hideBalloons(const std::array<const char*, 2>& balloons) {
    for (const char* name : balloons)
        if (Balloon* each = balloon(name)) Parts::setShown(each->node, false);
}

// Looks up without inserting: an unknown name gives null, and callers then skip that balloon.
Propose::Balloon* Propose::balloon(std::string_view name) {
    const auto found = stage.balloons.find(name);
    return found == stage.balloons.end() ? nullptr : &found->second;
}

void Propose::NuvletRandomGlad() {
    static constexpr const char* glad[] = {MotionLabel::GLAD1, MotionLabel::GLAD2, MotionLabel::GLAD3};
    for (const auto& figure : CharaNuvego)
        if (figure) figure->gotoAndPlay(glad[Random::range(0, 2)]);
}

void Propose::update() {
    if (stage.charaR && CharaNuvego[0]) UI::UIFunction::NuvletImageMove(*stage.charaR, CharaNuvego[0]->node());
    if (stage.charaL && CharaNuvego[1]) UI::UIFunction::NuvletImageMove(*stage.charaL, CharaNuvego[1]->node());
    // The clouds must wait for scrnOffX. While it is 0 the turning point would be 150, and a cloud
    // placed at 350 would jump to -150.
    if (mready) {
        CloudIdouLoop(0);
        CloudIdouLoop(1);
    }
}

void Propose::CloudIdouLoop(int _num) {
    Node* cloud = stage.clouds[std::size_t(_num)].get();
    if (!cloud) return;
    Vec3 at = cloud->localPosition();
    float& speed = xSpd[std::size_t(_num)];
    // With scrnOffX 650 a cloud leaves at 800 and comes back at -800 with a new speed. Speeds of
    // 0.5 to 1 mean 30 to 60 units a second.
    if (at.x >= scrnOffX + 150) {
        speed = Random::range(0.5f, 1.f);
        at.x = -(scrnOffX + 150);
    }
    at.x += speed * Time::delta * 60;
    cloud->setLocalPosition(at);
}

}  // namespace Rux2App::Propose
