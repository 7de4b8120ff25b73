// The consultation window: the question about one member of the other sex, the player's yes or no, and the time
// limit that answers for a player who says nothing.
#include "scenes/party/machicon/party_consultation.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "frame/model/player.h"
#include "frame/view/ui_function.h"
#include "scenes/party/machicon/party_show.h"

namespace Rux2App::MachiCon {
namespace {

using engine::Animator;
using engine::Color;
using engine::Handle;
using engine::Image;
using engine::Node;
using engine::Routine;
using engine::Time;
using engine::Vec3;

// Slots 0 to 3 are the men and 4 upward the women, the same split the floor uses.
bool isMan(int slot) {
    return slot < 4;
}

}  // namespace

void PartyConsultation::openConsultation() {
    show_.showNode(EventSoudan, true);
    show_.EventSoudanNameSet();
    show_.EventSoudanPartsDisp(false);
    show_.floor.NuvletAnimeAllSetIDLE();
    show_.host(JikkyouMesTable::JikkyouMesDispOff);
    // The slide-in runs as a routine of its own, beside consultationIn, which waits on the
    // window's animation and not on this movement.
    show_.startRoutine(SoudanNuvegoFlameIn());
}

Routine<> PartyConsultation::consultationIn() {
    co_await show_.each([this] {
        // The copy comes before the test, so the pictures are refreshed in the last frame of the
        // wait too. A window without an animator counts as done and ends the wait at once.
        SoudanNuvegoCharaSet();
        return animationDone(EventSoudan);
    });
}

void PartyConsultation::askConsultation() {
    SoudanMessageDisp();
    show_.EventSoudanPartsDisp(true);
    show_.host(JikkyouMesTable::JikkyouMesDisp07);
    // The time limit starts together with the question. It shares nothing with the waiting routine
    // but buttonFlag.
    show_.startRoutine(AppealTimeWait());
}

Routine<> PartyConsultation::consultationAnswered() {
    co_await show_.each([this] {
        SoudanNuvegoCharaSet();
        return buttonFlag;
    });
    if (Animator* window = animatorOf(EventSoudan)) window->setBool("waite", true);
    show_.EventSoudanPartsDisp(false);
    if (show_.MesDisp) show_.MesDisp->SoudanMesDisp(SoudanMesTable::SoudanMesDispOff, "", 1);
    show_.showNode(show_.floor.EventAppeal, true);
    show_._eventAppealSetActiveFlag = true;
}

// Moves 20 units per sixtieth of a second, so the way from 0 to -300 takes a quarter of a second.
// The clamp lands on -300 exactly, which is what lets the equality below end the loop.
Routine<> PartyConsultation::consultationDown() {
    co_await show_.each([this] {
        if (!EventSoudanNuvego) return true;
        Vec3 at = EventSoudanNuvego->localPosition();
        at.y = std::max(at.y - 20 * Time::delta * 60, -300.f);
        EventSoudanNuvego->setLocalPosition(at);
        return at.y == -300;
    });
    if (!EventSoudanNuvego) co_return;
    show_.showNode(EventSoudanChara, false);
    show_.floor.AppealPositionChangeInit();
    show_.floor.NuvletFukidashiOff();
    show_.host(JikkyouMesTable::JikkyouMesDispOff);
}

Routine<> PartyConsultation::SoudanTextDisp(int num) {
    Node* caption = EventSoudanCaption.get();
    Image* image = caption ? caption->get<Image>() : nullptr;
    if (caption) caption->setActive(true);
    float a = 0;
    const auto tint = [&] {
        if (image) image->color = Color{1, 1, 1, a / 255};
    };
    while (a != 255) {
        a = std::min(a + 5 * 60 * Time::delta, 255.f);
        tint();
        co_await nextFrame();
    }
    co_await seconds(2);
    while (a != 0) {
        a = std::max(a - 5 * 60 * Time::delta, 0.f);
        tint();
        co_await nextFrame();
    }
    if (caption) caption->setActive(false);
    show_.setJob(num);
}

Routine<> PartyConsultation::SoudanNuvegoFlameIn() {
    // Offsets for single frames, read from the last to the first. They add up to 0: the frame
    // rises 60 units, rests for six frames and sinks back to y = 0.
    static constexpr float bounce[26] = {-12, -9, -9, -6, -6, -6, -3, -3, -3, -3, 0, 0, 0,
                                         0,   0,  0,  3,  3,  3,  3,  6,  6,  6,  9, 9, 12};
    if (!EventSoudanNuvego) co_return;
    Handle<Node> frame = EventSoudanNuvego;
    show_.showNode(EventSoudanChara, true);
    Vec3 at = frame->localPosition();
    at.y = -400;
    frame->setLocalPosition(at);
    // Gives the start position a frame of its own before the rise begins at 1500 units a second.
    co_await nextFrame();
    while (frame) {
        at.y += 25 * 60 * Time::delta;
        if (at.y >= 0) at.y = 0;
        frame->setLocalPosition(at);
        co_await nextFrame();
        if (at.y == 0) break;
    }
    // One entry is spent per frame without scaling by the frame time, so the bounce lasts 26
    // frames at whatever rate. The handle is tested again after each wait because the node may
    // have gone meanwhile.
    for (int i = 25; i >= 0 && frame; --i) {
        at.y += bounce[i];
        frame->setLocalPosition(at);
        co_await nextFrame();
    }
}

Routine<> PartyConsultation::AppealTimeWait() {
    co_await seconds(PartyShow::APPEAL_LIMIT_TIME);
    // Ends the wait in consultationAnswered without recording a yes or no here.
    buttonFlag = true;
}

void PartyConsultation::SoudanMessageDisp() {
    if (!show_.MesDisp) return;
    const bool toyLinked = show_.muser1 && show_.muser1->utype == UserType::RUX2;
    SoudanMesTable kind =
        isMan(show_.playerNumber) ? SoudanMesTable::SoudanMesDispMan2 : SoudanMesTable::SoudanMesDispWoman2;
    if (toyLinked)
        kind = isMan(show_.playerNumber) ? SoudanMesTable::SoudanMesDispMan1 : SoudanMesTable::SoudanMesDispWoman1;
    const NuvCharaPtr chara = show_.charaOf(show_.playerNumber);
    // The toy index is toyFlag less one, so a toyFlag of 1 gives 0; without a first user it is -1.
    show_.MesDisp->SoudanMesDisp(kind, chara ? chara->wend : "", show_.muser1 ? show_.muser1->toyFlag - 1 : -1);
}

void PartyConsultation::SoudanNuvegoCharaSet() {
    if (!EventSoudanNuvego) return;
    // The slot indexes the floor's array unchecked and must be a valid member number; only an
    // empty picture is skipped.
    const auto copy = [this](int slot, const char* into) {
        if (show_.floor.CharaNuvego[std::size_t(slot)])
            UI::UIFunction::NuvletImageMove(*EventSoudanNuvego, *show_.floor.CharaNuvego[std::size_t(slot)], into);
    };
    copy(show_.playerNumber, "chara/");
    copy(targetNumber, "target/");
}

void PartyConsultation::LoveManWomanNumberSet(int Num) {
    const UserPtr& target = show_.userOf(targetNumber);
    // Scene numbers above 2 share the last entry: scene 5 writes to index 2. A target without a
    // user is stored with id 0.
    show_.maskdatas[std::size_t(std::min(show_.sceneNumber, 2))] = {targetNumber, target ? target->id() : 0,
                                                                    Num == 10 ? 1 : 0};
}

}  // namespace Rux2App::MachiCon
