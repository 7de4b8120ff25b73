/*
 * Builds the hearts, likes, stamps and rank badges as nodes and runs them until they end. A make
 * function assembles the node, the caller places it, and init() on its act sets it going. Acts
 * keep their target as a handle, since it can vanish during a wait, and report back through
 * interfaces found on the target's node.
 */
#include "scenes/town/town/town_effects.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/assets/shipped.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "scenes/scene_parts.h"
#include "scenes/town/town/town_event_handler.h"
#include "scenes/town/town/walkers.h"

namespace Rux2App::Town {
namespace {

constexpr int kStamps = 12;
constexpr int kLikeSound = 18;

SpriteRenderer& picture(Node& node, const std::string& name) {
    auto& renderer = node.add<SpriteRenderer>(shippedSprite("town/" + name));
    return renderer;
}

// Calls every component on the node that implements the interface; a node that has gone is passed
// over without a call.
template <class Interface, class Call>
void tell(Node* holder, Call call) {
    if (!holder) return;
    for (Interface* one : holder->getAll<Interface>()) call(*one);
}

}  // namespace

int stampCount() {
    return kStamps;
}

// Keeps two targets: the heart flies to the character found below the node, but the like is
// reported to the node itself. Without a character the node serves as both.
void MoveLikeAct::init(Node& target) {
    mcallbacktarget = target;
    auto* group = target.getInChildren<CharaAct>();
    mendtarget = group ? &group->node() : &target;
    endflag = false;
}

void MoveLikeAct::update() {
    Node* holder = mcallbacktarget.get();
    Node* group = mendtarget.get();
    if (!holder || !group || endflag) return;
    const Vec3 to = group->position() + Vec3(0, 0.5f, 0);
    // Arrival counts from 0.9 units away, measured to a point half a unit above the character's
    // origin.
    if (length(to - node().position()) >= 0.9f) {
        node().setPosition(moveTowards(node().position(), to, m_speed * Time::delta));
        return;
    }
    // Set before anything else, because update() keeps running for the 0.1 seconds until the heart
    // is destroyed and would report the like again.
    endflag = true;
    tell<ILikeGetter>(holder, [](ILikeGetter& getter) { getter.OnGetLikeStart(); });
    Tweens::delayedCall(node(), 0.1f, [self = Handle<Node>(node())] {
        if (Node* heart = self.get()) heart->destroy();
    });
}

void GetLikeAct::init(Node& target) {
    mtarget = target;
    startRoutine(play());
}

Routine<> GetLikeAct::play() {
    co_await seconds(0.5f);
    Parts::playSe(kLikeSound);
    // Together with the half second before the sound this makes 2.5 seconds, the same as the 0.4
    // of growth and 2.1 of rest in makeGetLike(), so the end is reported as the picture starts to
    // shrink.
    co_await seconds(2);
    tell<ILikeGetter>(mtarget.get(), [](ILikeGetter& getter) { getter.OnGetLikeEnd(); });
    destroy();
}

void StampAct::init(Node& target, const Model::StampData& stamp) {
    mtarget = target;
    tell<IStamper>(&target, [this](IStamper& stamper) { stamper.OnStampStart(node()); });
    // makeStamp() loads twelve pictures, so ids 0 to 11 are valid. Any other id is logged, yet the
    // stamp still lives out its five seconds and reports its end.
    if (stamprender && stamp.sId >= 0 && stamp.sId < int(stampsps.size())) {
        stamprender->sprite = stampsps[std::size_t(stamp.sId)];
    } else {
        Log::warning("stamp id failed");
    }
    startRoutine(life());
}

Routine<> StampAct::life() {
    co_await seconds(5);
    // Told before the node is destroyed, so the stampers hear of the end while the stamp still
    // exists.
    tell<IStamper>(mtarget.get(), [](IStamper& stamper) { stamper.OnStampEnd(); });
    node().destroy();
}

void LikeRankAct::init(int rank, int point) {
    for (auto& face : {window1, window2, window3})
        if (face) face->setActive(false);
    // Any rank other than 1 or 2 shows the third face.
    Handle<Node> shown = rank == 1 ? window1 : rank == 2 ? window2 : window3;
    if (shown) shown->setActive(true);
    mcounter = point > 9999 ? "9999" : std::to_string(point);
    Node* counter = pointc.get();
    if (!counter) return;
    for (Node& digit : counter->children()) digit.destroy();
    const float width = 0.3f;
    // Centres the digits: "128" has three, so left is -0.3 * 2 / 2 = -0.3 and they stand at -0.3,
    // 0 and 0.3. Since the text is cut to "9999", there are at most four for a positive count.
    const float left = -width * float(mcounter.size() - 1) / 2;
    for (std::size_t i = 0; i < mcounter.size(); ++i) {
        Node& digit = counter->addChild(std::string(1, mcounter[i]));
        digit.setLocalPosition({left + width * float(i), 0, -0.001f});
        picture(digit, std::string("digit_") + mcounter[i]);
    }
}

Node& makeMoveLike(Node& parent) {
    Node& heart = parent.addChild("MoveLike");
    picture(heart, "heart");
    heart.add<MoveLikeAct>();
    return heart;
}

Node& makeGetLike(Node& parent) {
    Node& effect = parent.addChild("GetLike");
    picture(effect, "like");
    // It bursts out, stays while the like is played, and shrinks away when the effect is over.
    Tweens::sequence(effect)
        .append(Tweens::scale(effect, Vec3(1.2f), 0.4f).setEase(Ease::OutBack))
        .appendInterval(2.1f)
        .append(Tweens::scale(effect, Vec3(0), 0.3f));
    effect.setLocalScale(Vec3(0.2f));
    return effect;
}

Node& makeStamp(Node& parent) {
    Node& stamp = parent.addChild("Stamp");
    auto& act = stamp.add<StampAct>();
    auto& renderer = stamp.add<SpriteRenderer>();
    act.stamprender = renderer;
    for (int id = 0; id < kStamps; ++id) act.stampsps.push_back(shippedSprite("town/stamp_" + std::to_string(id)));
    return stamp;
}

// The rank given here only names the node. All three faces are built hidden, and
// LikeRankAct::init() shows the right one.
Node& makeLikeRank(Node& parent, int rank) {
    Node& badge = parent.addChild("LikeRank" + std::to_string(rank));
    auto& act = badge.add<LikeRankAct>();
    const char* faces[] = {"rank1", "rank2", "rank3"};
    Handle<Node>* slots[] = {&act.window1, &act.window2, &act.window3};
    for (int i = 0; i < 3; ++i) {
        Node& face = badge.addChild(std::string("window") + std::to_string(i + 1));
        face.setLocalPosition({-0.32f, 0, 0});
        face.setLocalScale(Vec3(0.7f));
        picture(face, faces[i]);
        face.setActive(false);
        *slots[i] = face;
    }
    Node& counter = badge.addChild("pointc");
    counter.setLocalPosition({0.42f, 0.38f, 0});
    act.pointc = counter;
    return badge;
}

}  // namespace Rux2App::Town
