/*
 * Runs the overlay's two halves. ProfExcBehaviour takes the two users, sends the save or refresh
 * call once in start, and draws their characters, hiding the holder of one that does not exist.
 * EventController hears the animation's words and turns them into motions, sounds and the request
 * to remove the scene. The halves do not call each other; they meet in the character nodes, whose
 * active state tells the controller which characters to move.
 */
#include "scenes/home/profile/profile_exchange.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "frame/call_label.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/test_user.h"
#include "frame/scene_label.h"
#include "frame/view/chara/motion_label.h"
#include "scenes/home/marriage/show_params.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Profile {

using namespace engine;

namespace {

Handle<View::CharaBehaviour> viewOn(const Handle<Node>& node) {
    return node ? Handle<View::CharaBehaviour>(node->get<View::CharaBehaviour>()) : Handle<View::CharaBehaviour>();
}

}  // namespace

void ProfExcBehaviour::awake() {
    chb11 = viewOn(ch1_1);
    chb12 = viewOn(ch1_2);
    chb21 = viewOn(ch2_1);
    chb22 = viewOn(ch2_2);
}

// Just stores the list: start reads it, so parameters that come after start change nothing.
void ProfExcBehaviour::receive(const Values& parameter) {
    mparam = parameter;
}

void ProfExcBehaviour::start() {
    // Opened on its own, as while developing it, the overlay refreshes a made-up user's profile.
    if (!mparam)
        mparam = Values{ManagerObject::player,
                        Model::TestUser(1, Model::UserKind::ANOTHER, Model::UserType::RUX2, 1, 16, 18), 1, 2};
    // Both users are expected at places 0 and 1; mode and depth may be left out.
    const Values& values = *mparam;
    user1 = Marriage::userOf(values[0]);
    user2 = Marriage::userOf(values[1]);
    const int mode = values.size() >= 3 ? values[2].valueOr<int>(0) : 0;
    const int depth = values.size() >= 4 ? values[3].valueOr<int>(2) : 2;
    if (mcamera) mcamera->depth = float(depth);
    Parts::send(*this, mode == 1 ? Model::CallLabel::UPDATE_PROFILE : Model::CallLabel::EXCHANGE_PROFILE,
                {user1, user2});
    if (endText) endText->setText(mode == 1 ? "The profile has been updated!" : "Profile saved!");
    draw(chb11, user1 ? user1->chara1 : nullptr, ch1_1.get());
    draw(chb12, user1 ? user1->chara2 : nullptr, ch1_2.get());
    draw(chb21, user2 ? user2->chara1 : nullptr, ch2_1.get());
    draw(chb22, user2 ? user2->chara2 : nullptr, ch2_2.get());
}

// A missing character switches its holder off, which EventController::update takes as the sign to
// skip it.
void ProfExcBehaviour::draw(Handle<View::CharaBehaviour>& view, const Model::NuvCharaPtr& chara, Node* holder) {
    if (holder) holder->setActive(chara != nullptr);
    if (view && chara) view->init(chara);
}

}  // namespace Rux2App::Profile

namespace Rux2App::Profile2 {

using namespace engine;

namespace {

constexpr int SE_Step = 1, SE_Joy = 15;

}  // namespace

void EventController::awake() {
    stopAllRoutines();
    const auto viewOn = [](const Handle<Node>& node) {
        return node ? Handle<View::CharaBehaviour>(node->get<View::CharaBehaviour>()) : Handle<View::CharaBehaviour>();
    };
    chb11 = viewOn(ch1_1);
    chb12 = viewOn(ch1_2);
    chb21 = viewOn(ch2_1);
    chb22 = viewOn(ch2_2);
}

void EventController::PrintEvent(const std::string& s) {
    Log::info("PrintEvent: {} called at: {}", s, Time::time());
    if (s == "stop") {
        mwalk.stop();
        motion(Model::MotionLabel::IDLE);
    } else if (s == "idle") {
        // Unlike "stop", this leaves the footsteps running.
        motion(Model::MotionLabel::IDLE);
    } else if (s == "walk") {
        // Ends a walk already sounding, else a second "walk" would lay two rows of footsteps over
        // each other.
        mwalk.stop();
        mwalk = startRoutine(walkse());
        motion(Model::MotionLabel::WALK);
    } else if (s == "glad") {
        Parts::playSe(SE_Joy);
        motion(Model::MotionLabel::GLAD1);
    } else if (s == "end") {
        if (handler) handler->OnRemoveScene(Model::SceneLabel::PROFILE_EXCHANGE);
    }
}

void EventController::motion(const char* label) {
    mmotion = label;
    // Applied at once rather than at the next frame; later updates go on trying for views that are
    // not ready yet.
    update();
}

void EventController::update() {
    if (!mmotion) return;
    const std::pair<Handle<View::CharaBehaviour>*, Handle<Node>*> shown[] = {
        {&chb11, &ch1_1}, {&chb12, &ch1_2}, {&chb21, &ch2_1}, {&chb22, &ch2_2}};
    for (const auto& [view, holder] : shown) {
        View::CharaBehaviour* chara = view->get();
        if (!chara || !*holder || !(*holder)->activeSelf() || !chara->ready()) continue;
        // Compares the label's text, so a motion already playing is not started again from its
        // beginning at each update.
        if (chara->nowlabel() != std::optional<std::string>(mmotion)) chara->gotoAndPlay(mmotion, true);
    }
}

Routine<> EventController::walkse() {
    co_await nextFrame();
    // Has no end of its own and runs until it is stopped. With "walk" at 0.1 and "stop" at 2.4
    // seconds, the steps sound at about 0.1, 0.6, 1.1, 1.6 and 2.1.
    for (;;) {
        Parts::playSe(SE_Step);
        co_await seconds(0.5f);
    }
}

}  // namespace Rux2App::Profile2
