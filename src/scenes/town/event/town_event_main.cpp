/*
 * Plays a town event from its opening parameters to the reward window. `receive` stores the reward
 * and starts mStart, which loads the package, dresses the scene and prepares the characters, then
 * hands over to mainLoop. mainLoop starts the story, sets `mready` and waits for the animation to
 * end. From then on `update` copies the template's state to the stage and watches the chests,
 * while mainSELoop plays the timed sounds beside it. With a variant the tables drive a separate
 * stage; without one the template itself is what is seen.
 */
#include "scenes/town/event/town_event_main.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/widgets/reward_widgets.h"
#include "net/resource_manager.h"
#include "scenes/scene_parts.h"

namespace Rux2App::TownEvent {
namespace {

using engine::Animator;
using engine::Handle;
using engine::Node;
using engine::Routine;
using engine::Value;
using engine::Values;
using engine::Vec3;

constexpr int kEndSound = 23, kCloseSound = 17;
/// Where the second view waits when the player has no second character.
constexpr Vec3 kOutOfSight{0, 5000, 0};

void copyPose(const Node& from, Node& to) {
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());
}

bool playing(const Lib::View::CharaBehaviour& view, const std::string& label) {
    // The label can be null, which counts as not playing.
    return view.nowlabel() && *view.nowlabel() == label;
}

}  // namespace

Model::RewardData sampleReward() {
    Model::RewardData reward;
    reward.kind = Model::RewardKind::ITEM;
    reward.item.code = "nv18_as16058_1";
    reward.item.version = "nv18";
    reward.item.title = "テストアイテム";
    return reward;
}

std::string TownEventMain::label() const {
    // A variant named "easter" gives "TownEvent_easter"; without a variant, TownEventName follows
    // with no underscore. The close button removes the scene by this name, so it must match the
    // one the scene was opened under.
    return variant ? "TownEvent_" + variant->name : "TownEvent" + TownEventName;
}

void TownEventMain::awake() {
    muser1 = nullptr;
    // Holds `update` back until mainLoop has set up the stage.
    mready = false;
    TreasureFlag = false;
}

void TownEventMain::receive(const Values& parameter) {
    mparam = parameter;
    // Opened without parameters, the scene supplies its own sample reward and a camera depth of 4,
    // so it can run alone.
    if (mparam.empty()) {
        mData = sampleReward();
        mparam = Values{Value(mData), Value(4)};
    } else {
        // The offline connector opens event scenes with nothing in the reward's place: that is no reward.
        mData = mparam[0].valueOr<Model::RewardData>({});
    }
    // The second parameter is the camera depth. It falls back to 2 when there is just a reward, or
    // when the value is not an int.
    const int depth = mparam.size() == 1 ? 2 : mparam[1].valueOr<int>(2);
    if (CameraObj)
        if (auto* camera = CameraObj->get<engine::Camera>()) camera->depth = float(depth);
    if (shown.reward) shown.reward->init(mData);
    startRoutine(mStart());
}

bool TownEventMain::twins() const {
    // False until mStart has taken over the player, so callers before that point see a single
    // character.
    return muser1 && muser1->chara2 != nullptr;
}

Routine<> TownEventMain::mStart() {
    Log::info(" mStart");
    muser1 = ManagerObject::player;
    if (shown.close) shown.close->onClick.add(*this, [this] { ButtonCloseClick(); });
    // A variant's characters keep the place the layout gave them.
    if (!variant && shown.charas) shown.charas->setLocalPosition(CharaNuvegoXYZ);
    for (std::size_t i = 0; i < CharaNuvego.size(); ++i)
        cbCharaNuvego[i] = CharaNuvego[i] ? CharaNuvego[i]->get<Lib::View::CharaBehaviour>() : nullptr;

    // The story's pictures come with the scene's package, which the connector has just loaded.
    engine::PackagePtr package;
    // Without a connector the wait is skipped altogether, because the empty handle that send
    // returns would hold this routine for good.
    if (ManagerObject::connect) {
        const std::string key = std::string(Lib::Net::ResourceManager::folder(Lib::Net::FL_INDEX::SCENES)) +
                                "/townevent" + (variant ? "_" + variant->name : TownEventName);
        // The answer writes into a local of this routine, which stays alive while the routine is
        // suspended here. A failed load leaves it null, and the scene goes on after a warning.
        co_await Parts::send(*this, CallLabel::GET_ASSET_BUNDLE, {key}, [&package](bool, const Value& data) {
            package = data.valueOr<engine::PackagePtr>(nullptr);
        });
        if (!package) Log::warning("{}: no package {}", label(), key);
    }
    // Has to come before mainLoop, which activates the template and looks for the Animator that
    // dressing adds.
    if (dress) dress(package.get());

    // The characters are prepared one after the other, and the idle motion starts after both, so
    // that twins begin it together.
    if (muser1 && cbCharaNuvego[0] && muser1->chara1) co_await cbCharaNuvego[0]->init(muser1->chara1);
    if (twins() && cbCharaNuvego[1]) co_await cbCharaNuvego[1]->init(muser1->chara2);
    if (cbCharaNuvego[0]) cbCharaNuvego[0]->gotoAndPlay(MotionLabel::IDLE, true);
    if (twins()) {
        if (cbCharaNuvego[1]) cbCharaNuvego[1]->gotoAndPlay(MotionLabel::IDLE, true);
    } else if (CharaNuvego[1]) {
        CharaNuvego[1]->setLocalPosition(kOutOfSight);
    }
    startRoutine(mainLoop());
}

Routine<> TownEventMain::mainLoop() {
    Log::info("mainLoop Start");
    const engine::Screen& screen = engine().screen();
    // Height over width, with the width held at 1 or more to keep the division valid. A screen of
    // 2400 by 960 gives 0.4 and a scale of 0.8; at 2000 by 1000 the scale is exactly 1, so there
    // is no jump at the limit.
    const float r = float(screen.height) / float(std::max(screen.width, 1));
    // Screens wider than two to one shrink the stage, so that the story fits across.
    const float s = r < 0.5f ? 2 * r : 1;
    if (variant && EventBase) EventBase->setActive(true);
    // The template is scaled only when there is no variant. A variant's template has a scale of
    // zero to stay unseen, and scaling it here would make it appear.
    for (Node* node : {EventScene.get(), EventItemWindow.get(), variant ? nullptr : EventBase.get()})
        if (node) node->setLocalScale({s, s, 1});
    if (variant) {
        if (EventScene) EventScene->setLocalPosition({0, 0, 0});
    } else if (EventBase) {
        EventBase->setActive(true);
    }
    // Set after the template is active and the stage is in place, so the first copy in `update`
    // finds both ready.
    mready = true;
    // Started together with the story, since the sound times count from this moment. It runs on
    // its own and is not stopped when this loop ends.
    startRoutine(mainSELoop());

    for (;;) {
        // Waiting first gives the story a frame before its progress is read.
        co_await nextFrame();
        Animator* story = EventBase ? EventBase->get<Animator>() : nullptr;
        // A template without its animation has nothing to tell: the reward shows at once.
        if (story && story->normalizedTime(0) < 1) continue;
        if (variant) {
            // The stage goes on copying the template's own flags and poses, so it keeps the story's last frame.
            if (EventBase) EventBase->setActive(false);
        } else if (story) {
            // Without a variant the template is what the player sees, so its animation is switched
            // off and the node stays visible in its last pose.
            story->setEnabled(false);
        }
        // Brings the reward window in from where the layout parked it.
        if (EventItem) EventItem->setLocalPosition({0, 0, 0});
        Parts::playSe(kEndSound);
        co_return;
    }
}

Routine<> TownEventMain::mainSELoop() {
    for (const TownEventSETable& entry : variant ? variant->sounds : TownEventSEData) {
        // Each time is a pause after the entry before it, not a moment in the story: times of 1.5
        // and 2 play at 1.5 and 3.5 seconds.
        co_await seconds(entry.time);
        Parts::playSe(entry.number);
    }
}

void TownEventMain::update() {
    if (!mready) return;
    if (!variant) {
        if (TreasureChestClose) TreasureNuvegoAnimeMove(*TreasureChestClose, false);
        if (TreasureChestOpen) TreasureNuvegoAnimeMove(*TreasureChestOpen, true);
        return;
    }
    // The order matters where entries share a target: pairs in `afterChests` are copied last, so
    // they override what the mirrors and the chests wrote in the same frame.
    for (const MirrorPair& pair : variant->mirrors) SpriteAnimeMove(pair);
    for (const BubbleSpec& bubble : variant->bubbles) FukidashiTextSet(bubble);
    TreasureAnimeMove("takara", false);
    TreasureAnimeMove("takara_op", true);
    for (const MirrorPair& pair : variant->afterChests) SpriteAnimeMove(pair);
}

// The story's objects are found by the names in the variant's tables: the names its animation moves in the template,
// which the copies on the stage bear too.

void TownEventMain::SpriteAnimeMove(const MirrorPair& pair) {
    Node* from = EventBase ? EventBase->find(pair.from) : nullptr;
    Node* to = EventScene ? EventScene->find(pair.to) : nullptr;
    if (!from || !to) return;
    auto* source = from->get<engine::Image>();
    auto* target = to->get<engine::Image>();
    // A Picture pair takes over the sprite alone and leaves pose and visibility to other pairs.
    if (pair.copy == MirrorPair::Copy::Picture) {
        if (source && target) target->sprite = source->sprite;
        return;
    }
    if (pair.copy == MirrorPair::Copy::ColourAndPose && source && target) target->color = source->color;
    copyPose(*from, *to);
    // Copies the node's own flag, not its visibility in the tree, so hiding the whole template at
    // the end does not hide the stage.
    to->setActive(from->activeSelf());
}

void TownEventMain::FukidashiTextSet(const BubbleSpec& bubble) {
    Node* markers = EventBase ? EventBase->find(bubble.markerParent) : nullptr;
    Node* shown = EventScene ? EventScene->find(bubble.shown) : nullptr;
    if (!markers || !shown) return;
    // The parent of the markers decides whether the bubble shows at all; the markers inside it
    // decide what it says.
    if (!markers->activeSelf()) {
        shown->setActive(false);
        return;
    }
    shown->setActive(true);
    std::string candidate;
    engine::Align align = engine::Align::Centre;
    // The last active marker wins: with markers 0 and 2 on, the bubble shows message 2. With none
    // on the text becomes empty.
    for (std::size_t i = 0; i < bubble.markers.size(); ++i) {
        const Node* marker = EventBase->find(bubble.markers[i]);
        if (!marker || !marker->activeSelf()) continue;
        // Messages are matched to markers by index, and a marker beyond the list gives an empty
        // text. The alignment stays centred in this case, since it is read only from a marker's
        // own text.
        if (!bubble.messages.empty()) {
            candidate = i < bubble.messages.size() ? bubble.messages[i] : "";
        } else if (const auto* text = marker->get<engine::Text>()) {
            candidate = text->text();
            align = text->horizontal();
        }
    }
    Node* field = EventScene->find(bubble.text);
    auto* text = field ? field->get<engine::Text>() : nullptr;
    if (!text) return;
    // This runs every frame, so text and alignment are written only when they differ.
    if (text->text() != candidate) text->setText(candidate);
    if (bubble.alignment && text->horizontal() != align) text->setAlignment(align);
}

void TownEventMain::TreasureAnimeMove(const std::string& _name, bool _flag) {
    Node* from = EventBase ? EventBase->find(_name) : nullptr;
    Node* to = EventScene ? EventScene->find(_name) : nullptr;
    if (!from || !to) return;
    // A hidden chest returns before chestShown, so it sets off neither sound nor motion.
    if (!from->activeSelf()) {
        to->setActive(false);
        return;
    }
    // The pose is copied first, because chestShown reads the height of the stage's chest to tell
    // whether it has landed.
    copyPose(*from, *to);
    to->setActive(true);
    chestShown(*to, _flag);
}

void TownEventMain::TreasureNuvegoAnimeMove(Node& _objBase, bool _flag) {
    if (!_objBase.activeSelf()) return;
    chestShown(_objBase, _flag);
}

void TownEventMain::chestShown(const Node& chest, bool _flag) {
    if (!_flag) {
        // A landing height delays the sound until the falling chest reaches it: with -100 it is
        // silent at -60 and sounds at -100 or below. Without one, the chest counts as landed as
        // soon as it shows.
        const bool landed =
            !variant || !variant->closedChestLanding || chest.localPosition().y <= *variant->closedChestLanding;
        // The flag limits the sound to one time, though this method is reached on every frame the
        // chest is visible.
        if (!TreasureFlag && landed) {
            TreasureFlag = true;
            Parts::playSe(variant ? variant->closedChestSound : 22);
        }
        return;
    }
    auto* first = cbCharaNuvego[0].get();
    // Checking the current motion keeps the glad motion from restarting each frame. The opening
    // sound is tied to the same check, so it plays when the first character changes to that
    // motion, and not at all without a first view.
    if (first && !playing(*first, MotionLabel::GLAD1)) {
        first->gotoAndPlay(MotionLabel::GLAD1, true);
        Parts::playSe(variant ? variant->openChestSound : 18);
    }
    auto* second = cbCharaNuvego[1].get();
    // The second character joins in without a sound of its own.
    if (twins() && second && !playing(*second, MotionLabel::GLAD1)) second->gotoAndPlay(MotionLabel::GLAD1, true);
}

void TownEventMain::ButtonCloseClick() {
    Parts::playSe(kCloseSound);
    // Both the reward window's button and the skip button end here, so a story cut short closes in
    // the same way as a finished one.
    if (GEHandler) GEHandler->OnRemoveScene(label());
}

}  // namespace Rux2App::TownEvent
