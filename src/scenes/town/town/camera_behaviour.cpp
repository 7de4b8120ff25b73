/*
 * Runs the town's camera and resolves taps on the street. Each update reads the pointer, moves the
 * camera by following or gliding, and sets the arrows; a short tap goes to Ray, which starts a
 * walk or opens a dialog. A walk ends in mvend, enterHouse or touchChara, and the last two set
 * lockFlag, which stops input while a request or overlay is under way. Failed requests clear the
 * lock, and closeAddScene clears it and frees the characters that were held in a motion. mtuser
 * keeps the tapped character between the tap, the arrival and the reply.
 */
#include "scenes/town/town/camera_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/scene_label.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/system_dialogs.h"
#include "frame/view/theme/kit.h"
#include "scenes/scene_parts.h"
#include "scenes/town/town/town_main.h"

namespace Rux2App::Town {
namespace {

constexpr float kFollowRate = 2.5f, kGlideDecay = 1.05f, kFollowReach = 8;
/// Half a character's width: while that much of it shows, the player can find it.
constexpr float kCharaHalfWidth = 0.5f;

// A missing user or first character counts as growth 0, so it falls below any growth requirement.
int growthOf(const Model::UserPtr& user) {
    return user && user->chara1 ? user->chara1->grow() : 0;
}

}  // namespace

void CameraBehaviour::awake() {
    mtuser.reset();
}

void CameraBehaviour::start() {
    lockFlag = false;
    followChara = true;
    // These two are static and outlive a camera, so a press left over from an earlier one has to
    // be cleared here.
    buttonpush = tapcheck = false;
    RayFlag = true;
    pos = node().position();
}

void CameraBehaviour::update() {
    const Input& input = engine().input();
    if (!lockFlag) {
        const Vec2 at = input.pointerPosition();
        // A second finger cancels the press, so lifting the fingers afterwards is not taken for a
        // tap.
        if (input.touchCount() >= 2) {
            buttonpush = tapcheck = false;
            ctime = 0;
        } else if (input.pointerDown()) {
            // A press that began on a window is no tap on the street, even when the button it lands on closes
            // that window before the release is looked at here.
            buttonpush = true;
            tapcheck = !IsPanelHit(at);
            speed = 0;
            startpos = {at.x, at.y, 0};
            ctime = 0;
        } else if (input.pointerHeld() && buttonpush) {
            mvpos = {at.x, at.y, 0};
            const float d = startpos.x - mvpos.x;
            // Up to 20 pixels of movement still count as a tap. Beyond that the press becomes a
            // drag: it can no longer reach Ray, and the camera stops following the player.
            if (std::abs(d) > kDragPixels) {
                // The speed grows with the square of the drag's average pace since the press, and
                // copysign restores the direction lost by squaring. A finger moved 100 pixels left
                // in 0.1 s gives d = 100, rate = 100 / 0.1 * 0.0004 = 0.4 and speed = 0.16, so the
                // camera moves right. Taking at least one frame's time as divisor keeps a very
                // short press from inflating the result.
                const float rate = d / std::max(ctime, Time::delta) * 0.0004f;
                speed = std::clamp(std::copysign(rate * rate, d), -1.f, 1.f);
                tapcheck = false;
                followChara = false;
            }
        }
        if (tapcheck && input.pointerUp()) {
            buttonpush = tapcheck = false;
            if (RayFlag && ctime < kTapSeconds) Ray();
            ctime = 0;
        }
    }
    // the camera moves while locked too
    Node* player = tplayer && tplayer->charaAct ? &tplayer->charaAct->node() : nullptr;
    if (followChara && player) {
        // Closes part of the gap each frame: at 0.02 s per frame, 5% of it. The cap of 1 keeps a
        // long frame from carrying the camera past the player.
        pos.x += (player->position().x - pos.x) * std::min(1.f, Time::delta * kFollowRate);
    } else {
        // The glide loses about 5% of its speed per update, which halves it in roughly 14 updates.
        // The decay counts updates, not seconds.
        speed /= kGlideDecay;
        pos.x += speed;
    }
    pos.x = std::clamp(pos.x, xMin, xMax);
    node().setPosition(pos);
    pos = node().position();

    if (player) {
        const bool seen = playerInView(*player);
        // Both arrows are hidden while the player shows. Otherwise the one on the player's side
        // lights, and equal positions count as right, so the two are never lit together.
        if (arrowL) arrowL->setActive(!seen && pos.x > player->position().x);
        if (arrowR) arrowR->setActive(!seen && pos.x <= player->position().x);
    }
    // Added after the input was handled, so the release above is judged by the time gathered up to
    // the previous update.
    if (buttonpush) ctime += Time::delta;
}

bool CameraBehaviour::playerInView(const Node& player) const {
    // Reckoned from the camera's view rather than from the last picture drawn, so that the arrows are right from the
    // first frame, wherever the picture is drawn.
    if (!cam) return true;
    const Projection view = cam->projection();
    // Turns the half width into pixels. At 100 pixels per unit reach is 50, so a character centred
    // at x = -40 still counts as seen, while one at -60 does not.
    const float x = view.toScreen(player.position()).x, reach = kCharaHalfWidth * view.pixelsPerUnit();
    return x + reach >= 0 && x - reach <= view.screen.x;
}

bool CameraBehaviour::IsPanelHit(Vec2 pixel) const {
    InterfaceFrame frame;
    frame.build(engine());
    const std::vector<Node*> hits = frame.hitTest(pixel);
    // A loading cover, a dialog or an overlay scene over the town takes the tap, as covers take every tap.
    if (!hits.empty() && &hits.front()->scene() != &node().scene()) return true;
    // Within the town's own scene, a "Canvas" anywhere among the hits blocks the tap, not just in
    // front.
    return std::ranges::any_of(hits, [](const Node* hit) { return hit->name() == "Canvas"; });
}

void CameraBehaviour::releaseTouched() {
    // The motion is released before the handle is dropped, since afterwards nothing here would
    // know which character to free.
    if (TownUser* held = mtuser.get(); held && held->charaAct) held->charaAct->unrockmotion();
    mtuser.reset();
}

void CameraBehaviour::walkPlayerTo(Vec3 target, void (CameraBehaviour::*arrival)(bool)) {
    if (!tplayer || !tplayer->charaAct) return;
    CharaAct& walker = *tplayer->charaAct;
    // The walker keeps its own height; just x and z come from the target. The callback holds a
    // handle, so a walk that ends after the camera is gone calls nothing.
    walker.move(target.x, walker.node().position().y, target.z,
                [self = Handle<CameraBehaviour>(this), arrival](bool arrived) {
                    if (CameraBehaviour* camera = self.get()) (camera->*arrival)(arrived);
                });
}

void CameraBehaviour::Ray() {
    const Vec2 pixel = engine().input().pointerPosition();
    if (!cam) return;
    // The press was already tested, but a window may have come up under the pointer before the
    // release.
    if (IsPanelHit(pixel)) return;
    // The mask 1 << 8 limits the ray to colliders on the tap layer.
    const auto hit = Physics::raycast(engine(), cam->screenPointToRay(pixel), kRayLength, 1u << kTapLayer);
    if (!hit) return;
    // A character held by an earlier tap is let go before the new target is handled. Taps that
    // strike nothing return above and leave it held.
    releaseTouched();
    Node& struck = hit->collider->node();
    const std::string& tag = struck.tag();
    Node* parent = struck.parent();
    const std::string parentName = parent ? parent->name() : "";
    if (tag == "Street") {
        walkPlayerTo(hit->point, &CameraBehaviour::mvend);
    } else if (tag == "Kanban") {
        if (parentName == "News") handler->OnCallDialog("put_town_news", {});
        if (parentName == "Post") handler->OnCallDialog("put_town_post", {});
    } else if (tag == "House") {
        if (parentName == "nuvmachikon") enterBy("MachiCon", partyGate.get());
        if (parentName == "gamecenter") enterBy("Minigame1", gameGate.get());
        if (parentName == "coraboshop" && TownMain::info().shopFlag) enterBy("Minigame2", shopGate.get());
    } else if (tag == "Chara" && parent && parent->name() == "PlayerCharas") {
        Log::info("tapplayer");
        handler->OnCallDialog("stamp", {});
    } else if (tag == "Chara" && parent && parent->parent()) {
        TownUser* target = parent->parent()->get<TownUser>();
        // Checked before mtuser is set, so the code below and touchChara can rely on the target's
        // charaAct having existed at the tap.
        if (!target || !target->charaAct || !tplayer || !tplayer->charaAct) return;
        mtuser = target;
        CharaAct& other = *target->charaAct;
        if (!other.GetReady()) return;
        other.rockmotion(MotionLabel::SHY1);
        const float b = other.node().position().x, p = tplayer->charaAct->node().position().x, m = other.mtopos;
        const PetAct* pet =
            target->petAct && target->petAct->node().activeInHierarchy() ? target->petAct.get() : nullptr;
        // The player stops m short of the character on the side they come from, or m beyond it
        // when the pet stands on that side. With b = 10, p = 4 and m = 1, x is 9; with an active
        // pet at 9 it becomes 11.
        float x;
        if (b > p)
            x = pet && pet->node().position().x < b ? b + m : b - m;
        else
            x = pet && pet->node().position().x > b ? b - m : b + m;
        // A player with a second character stops 0.7 further out, on whichever side was chosen: 9
        // becomes 8.3 and 11 becomes 11.7.
        if (tplayer->user() && tplayer->user()->chara2) x += x < b ? -0.7f : 0.7f;
        walkPlayerTo({x, other.node().position().y, other.node().position().z}, &CameraBehaviour::touchChara);
    }
}

void CameraBehaviour::enterBy(const char* scene, Node* door) {
    // Kept in a member because the walk's callback carries no destination; enterHouse, mupdtown
    // and the final EXIT_TOWN read it from here.
    movescene = scene;
    if (!door) return;
    walkPlayerTo(door->position(), &CameraBehaviour::enterHouse);
}

void CameraBehaviour::mvend(bool) {
    if (speed > 0 || !tplayer || !tplayer->charaAct) return;
    const Vec3 a = node().position(), b = tplayer->charaAct->node().position();
    // Following resumes when the player ends within 8 units of the camera, so a view dragged far
    // away stays where the finger left it. Depth is left out of the distance.
    if (length(Vec2(a.x - b.x, a.y - b.y)) <= kFollowReach) followChara = true;
}

void CameraBehaviour::autoEnterParty() {
    // The lock is tested before movescene is overwritten, so an entry already under way keeps its
    // destination.
    if (!lockFlag) enterBy("MachiCon", partyGate.get());
}

void CameraBehaviour::autoEnterGame() {
    if (!lockFlag) enterBy("Minigame1", gameGate.get());
}

void CameraBehaviour::autoEnterShop() {
    if (!lockFlag) enterBy("Minigame2", shopGate.get());
}

void CameraBehaviour::enterHouse(bool) {
    // Something else may have locked the town during the walk, and this arrival then has no
    // effect.
    if (lockFlag) return;
    lockFlag = followChara = true;
    // The party needs growth 4 or more. The refusal returns with lockFlag still set, so the street
    // takes no taps until the lock is cleared, as closeAddScene does.
    if (movescene == "MachiCon" && growthOf(tplayer ? tplayer->user() : nullptr) < 4) {
        handler->OnCallDialog("dontinparty", {});
        return;
    }
    Parts::send(*this, CallLabel::UPDATE_TOWN_INFO, {movescene, TownMain::info()},
                [this](bool ok, const Value& data) { mupdtown(ok, data); });
}

void CameraBehaviour::mupdtown(bool success, const Value& data) {
    if (!success) {
        // Unlocks for every failure, including codes that have no dialog below. On success the
        // lock stays on through the exit animation.
        lockFlag = false;
        const int code = data.valueOr<int>(0);
        if (code == 1) handler->OnCallDialog("dontopenparty", Values{});
        if (code == 4) handler->OnCallDialog("endcoraboparty", Values{});
        if (code == 6) handler->OnCallDialog("endcoraboshop", Values{});
        return;
    }
    if (const auto* info = data.tryAs<Model::TownInfoData>()) TownMain::takeInfo(*info);
    if (Cover) Cover->setActive(true);
    if (tplayer && tplayer->charaAct) tplayer->charaAct->rockmotion(MotionLabel::GLAD1);
    Node* mask = Mask.get();
    if (!mask) return;
    mask->setActive(true);
    mask->setLocalScale(Vec3(6.5f));
    // The mask shrinks from 6.5 to 1 in 1.75 s, rests for 1.2 s, then closes to 0 in 1 s.
    // EXIT_TOWN is sent from the last callback, about 3.95 s after the start, so the town is
    // covered before it is left.
    Tweens::scale(*mask, Vec3(1), 1.75f).onComplete([this, mask] {
        Tweens::scale(*mask, Vec3(0), 1).setDelay(1.2f).setEase(Ease::InExpo).onComplete([this] {
            Parts::send(*this, CallLabel::EXIT_TOWN, {movescene, TownMain::info()});
        });
    });
}

bool CameraBehaviour::proposable(const TownUser& target) const {
    const Model::UserPtr me = tplayer ? tplayer->user() : nullptr;
    const Model::UserPtr& them = target.user();
    if (!me || !them || !me->chara1 || !them->chara1) return false;
    // Both must be RUX2 users whose first characters have growth 4 or more and differ in sex, and
    // the target must not be marked as proposed.
    return me->utype == Model::UserType::RUX2 && them->utype == Model::UserType::RUX2 && me->chara1->grow() >= 4 &&
           them->chara1->grow() >= 4 && me->chara1->sex != them->chara1->sex && !target.proposed;
}

void CameraBehaviour::sendProfile(TownUser& target) {
    // The order matches what TownSceneCore::receive reads: user, camera depth, proposal flag,
    // music.
    Parts::send(*this, CallLabel::VIEW_TOWN_PROFILE, {target.user(), 1, proposable(target), TownMain::music()});
}

void CameraBehaviour::touchChara(bool) {
    TownUser* target = mtuser.get();
    // The character may have left or stopped being ready during the walk, so the handle is looked
    // up again on arrival.
    if (!target || !target->GetReady()) return;
    Log::info("touched user chara. uid = {}", target->user() ? target->user()->id() : 0);
    lockFlag = followChara = true;
    target->charaAct->rockmotion(MotionLabel::GLAD1);
    if (tplayer && tplayer->charaAct) tplayer->charaAct->rockmotion(MotionLabel::GLAD1);
    // Without an event the profile opens at once. With a positive eid the reward is requested
    // first and mgetreward decides what to show.
    if (target->eid <= 0) {
        sendProfile(*target);
        return;
    }
    Parts::send(*this, CallLabel::GET_EVENT_REWARD, {target->user() ? target->user()->id() : 0, target->rid},
                [this](bool ok, const Value& data) { mgetreward(ok, data); });
}

void CameraBehaviour::lookprofile(TownUser& target) {
    // Opens a profile without a tap or a walk, so mtuser is left as it was.
    lockFlag = followChara = true;
    sendProfile(target);
}

void CameraBehaviour::mgetreward(bool, const Value& data) {
    TownUser* target = mtuser.get();
    // The type of the reply decides, not the success flag: a picture opens a dialog, a reward
    // opens the event view, and anything else, such as an error code, ends in closeAddScene so
    // that the town does not stay locked.
    if (data.is<SpritePtr>() && ManagerObject::view) {
        // The picture dialog shows whatever the template builds into its picture area.
        const Title::PictureTemplate picture = [sprite = data.as<SpritePtr>()](Node& area) {
            theme::fill(area);
            auto& image = area.add<engine::Image>(sprite);
            image.preserveAspect = true;
            image.raycastTarget = false;
        };
        // The dialog belongs to the manager's view and may close after this camera is gone, hence
        // the handle.
        ManagerObject::view->dialog("image", {picture}, [self = Handle<CameraBehaviour>(this)](int) {
            if (CameraBehaviour* camera = self.get()) camera->closeAddScene();
        });
    } else if (const auto* reward = data.tryAs<Model::RewardData>(); reward && target) {
        Parts::send(*this, CallLabel::VIEW_TOWN_EVENT, {target->ename, *reward, 1});
    } else {
        closeAddScene();
    }
}

void CameraBehaviour::closeAddScene() {
    // Undoes what touchChara set up: the input lock and the motions of both characters.
    // releaseTouched also empties mtuser, so touched() returns null afterwards.
    lockFlag = false;
    if (tplayer && tplayer->charaAct) tplayer->charaAct->unrockmotion();
    releaseTouched();
}

}  // namespace Rux2App::Town
