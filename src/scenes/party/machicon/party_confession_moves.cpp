// The confession round's walks, jumps and the flying heart, each a routine over several frames that says it is done
// through its flag.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/random_streams.h"
#include "scenes/party/machicon/party_confession.h"

#include "scenes/party/machicon/party_show.h"
#include "scenes/party/machicon/party_tables.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int hopSound = 24, heartSound = 31;

}  // namespace

// Hands the floor's routine the address of a member flag, so this object has to outlive that
// routine.
Routine<> PartyConfession::kokuhakuNuvegoSort() {
    return show_.floor.depthSort(&kokuhakuNuvegoSortFlag);
}

// The first walk out, 50 units from the line-up place: to the left for a man (`_sex` true), to the
// right for a woman. With `_mode` set he also calls her for two seconds before the flag goes up.
// Only a man may be sent with `_mode`, since the call looks his slot up in a table of four.
Routine<> PartyConfession::KokuhakuAttackIdou(int _num, bool _sex, bool _mode) {
    const int c = _num;
    Vec2 target = tables::kokuhakuLineUp[std::size_t(c)];
    target.x += _sex ? -50 : 50;
    _KokuhakuAttackIdouFlag = false;
    show_.floor.NuvletAnimeSet(c, MotionLabel::WALK);
    co_await show_.floor.stepToward(c, target, 100, PartyFloor::X);
    NuvletPatanChange(_sex ? 0 : 1, c);
    if (!_mode) {
        // Both ways out must raise the flag, because `confessionTurn` waits on it.
        _KokuhakuAttackIdouFlag = true;
        co_return;
    }
    // Remembers which bubble was opened, so that the same one is closed after the pause.
    Node* shown = nullptr;
    if (show_.stampFlag) {
        show_.floor.showStamp(c, RandomStreams::party().pick(tables::callStamps));
        shown = show_.floor.bubbles(c).stamp.get();
    } else {
        FukidashiMessageSetKokuhaku(c, KokuhakuManToWomanTable[std::size_t(c)] + 4);
        shown = show_.floor.bubbles(c).comment.get();
        if (shown) shown->setActive(true);
    }
    co_await seconds(2);
    if (shown) shown->setActive(false);
    _KokuhakuAttackIdouFlag = true;
}

// The second walk, to 100 units left of the line-up place, so 50 beyond where the first one ended.
// The confession stays up for two seconds, and the flag rises only after it is hidden.
Routine<> PartyConfession::KokuhakuAttackIdou2(int _num) {
    const int c = _num;
    Vec2 target = tables::kokuhakuLineUp[std::size_t(c)];
    target.x -= 100;
    _KokuhakuAttackIdouFlag = false;
    show_.floor.NuvletAnimeSet(c, MotionLabel::WALK);
    co_await show_.floor.stepToward(c, target, 100, PartyFloor::X);
    if (show_.stampFlag)
        KokuhakuMessageDispStamp(c, true);
    else
        KokuhakuMessageDisp(c, true);
    co_await seconds(2);
    if (show_.stampFlag)
        KokuhakuMessageDispStamp(c, false);
    else
        KokuhakuMessageDisp(c, false);
    _KokuhakuAttackIdouFlag = true;
}

// One high jump and two small ones. The shock pose is what `confessionTurn` looks for when it
// decides who jumps again and who needs a new pose.
Routine<> PartyConfession::NuvletRivalJump(int num) {
    if (CharaBehaviour* view = show_.floor.viewOf(num)) view->gotoAndPlay(MotionLabel::SHOCK, true);
    co_await show_.floor.hop(num, 30, 250);
    for (int i = 0; i < 2; ++i) co_await show_.floor.hop(num, 5, 25);
}

// Start this only when `LoveParamCheck` has found a man, as his slot is used as an index
// throughout. The woman speaks, the heart grows, flies, shrinks at his side while he jumps, and
// the two then walk to the couple's places.
Routine<> PartyConfession::KokuhakuHartIdou() {
    const int w = currentWoman() + 4;
    const int m = loveParamManNumber;
    Node* said = nullptr;
    if (show_.stampFlag) {
        show_.floor.showStamp(w, RandomStreams::party().pick(tables::callStamps));
        said = show_.floor.bubbles(w).stamp.get();
    } else {
        FukidashiMessageSetKokuhakuWoman(w, m);
        said = show_.floor.bubbles(w).comment.get();
        if (said) said->setActive(true);
    }
    if (CharaBehaviour* view = show_.floor.viewOf(w)) view->gotoAndPlay(MotionLabel::SHY1, true);

    float full = 1;
    Handle<Node> heart = show_.heartOf(m, w, full);
    float s = 0;
    // The heart may be missing; the timing runs on `s` and `at`, so the scene then plays on
    // without the picture.
    const auto place = [&](Vec2 at) {
        if (heart) heart->setLocalPosition({at.x, at.y, 0});
    };
    const auto scale = [&] {
        if (heart) heart->setLocalScale({s, s, s});
    };
    if (heart) heart->setActive(true);
    scale();
    Vec2 at{show_.floor.posNuvego[std::size_t(w)].x, show_.floor.posNuvego[std::size_t(w)].y - 35};
    place(at);
    // Grows by 2.4 a second, about 0.4 seconds for a full size of 1. The clamp makes `s` land
    // exactly on `full`, which the `!=` test depends on; the shrinking below relies on its clamp
    // to 0 in the same way.
    while (s != full) {
        s = std::min(s + 0.04f * 60 * Time::delta, full);
        scale();
        co_await nextFrame();
    }
    Parts::playSe(heartSound);
    for (;;) {
        const Vec2 goal{show_.floor.posNuvego[std::size_t(m)].x, show_.floor.posNuvego[std::size_t(m)].y - 35};
        at = moveTowards(at, goal, 200 * Time::delta);
        place(at);
        // Counts on the woman standing left of the man: the heart has arrived once its x reaches
        // his. Were she on his right, the flight would end on its first frame.
        if (at.x >= show_.floor.posNuvego[std::size_t(m)].x) break;
        co_await nextFrame();
    }
    Parts::playSe(hopSound);
    show_.startRoutine(KokuhakuHaertJump());
    while (s != 0) {
        s = std::max(s - 0.04f * 60 * Time::delta, 0.f);
        scale();
        co_await nextFrame();
    }
    if (heart) heart->setActive(false);
    if (said) said->setActive(false);
    // The jump began before the heart shrank, so its flag is already up here; the couple doesn't
    // set off until he has landed.
    co_await until([this] { return !_kokuhakuHeartJumpFlag; });

    for (int who : {w, m})
        if (CharaBehaviour* view = show_.floor.viewOf(who)) view->gotoAndPlay(MotionLabel::SHY4, true);
    for (;;) {
        const Vec2 woman =
            moveTowards(Vec2{show_.floor.posNuvego[std::size_t(w)]}, tables::coupleWoman, 200 * Time::delta);
        const Vec2 man = moveTowards(Vec2{show_.floor.posNuvego[std::size_t(m)]}, tables::coupleMan, 200 * Time::delta);
        show_.floor.posNuvego[std::size_t(w)] = {woman, 0};
        show_.floor.posNuvego[std::size_t(m)] = {man, 0};
        // Both must arrive, and arrival is judged by x alone, which works because the last step
        // lands exactly on the target.
        if (woman.x == tables::coupleWoman.x && man.x == tables::coupleMan.x) break;
        co_await nextFrame();
    }
    // Tells `confessionTurn` that the scene is over, so it has to stay the last thing done here.
    kokuhakuWaitTime = 1;
}

// This flag runs opposite to the walks' flags: true while he is in the air, false once he is down.
Routine<> PartyConfession::KokuhakuHaertJump() {
    const int m = loveParamManNumber;
    _kokuhakuHeartJumpFlag = true;
    if (CharaBehaviour* view = show_.floor.viewOf(m)) view->gotoAndPlay(MotionLabel::GLAD1, true);
    co_await show_.floor.hop(m, 30, 250);
    _kokuhakuHeartJumpFlag = false;
}

// Joins three walks that run side by side. Each lowers its own flag at its start and raises it
// even when it has nobody to move, otherwise this wait would never end.
Routine<> PartyConfession::KokuhakuReturnIdou() {
    _KokuhakuReturnIdouFlag = false;
    show_.startRoutine(KokuhakuWomanReturn());
    show_.startRoutine(KokuhakuManGotoWoman());
    show_.startRoutine(KokuhakuManReturn());
    co_await until([this] { return _kokuhakuWomanReturnFlag && _kokuhakuManGotoWomanFlag && _kokuhakuManReturnFlag; });
    _KokuhakuReturnIdouFlag = true;
}

Routine<> PartyConfession::KokuhakuWomanReturn() {
    _kokuhakuWomanReturnFlag = false;
    const int w = currentWoman() + 4;
    Vec2 target = tables::kokuhakuLineUp[std::size_t(w)];
    // With a yes she stops 100 left of her place and the man 10 left of it (90 - 100), which puts
    // him 90 to her right.
    if (loveParamFlag) target.x -= 100;
    co_await walkBack(w, target);
    _kokuhakuWomanReturnFlag = true;
}

Routine<> PartyConfession::KokuhakuManGotoWoman() {
    _kokuhakuManGotoWomanFlag = false;
    const int m = loveParamManNumber;
    if (loveParamFlag && m >= 0) {
        Vec2 target = tables::kokuhakuLineUp[std::size_t(currentWoman() + 4)];
        target.x += 90 - 100;
        co_await walkBack(m, target);
    }
    _kokuhakuManGotoWomanFlag = true;
}

// Moves at 200 units a second and ends when x is reached. The position is fetched anew each frame,
// not held across the wait.
Routine<> PartyConfession::walkBack(int slot, Vec2 target) {
    for (;;) {
        show_.floor.NuvletAnimeSet(slot, MotionLabel::WALK);
        Vec3& at = show_.floor.posNuvego[std::size_t(slot)];
        const Vec2 next = moveTowards(Vec2{at.x, at.y}, target, 200 * Time::delta);
        at = {next, 0};
        if (next.x == target.x) co_return;
        co_await nextFrame();
    }
}

// Brings back the men marked as crying, without giving them the walking pose. The chosen man is
// never marked, so this and `KokuhakuManGotoWoman` don't pull on the same member.
Routine<> PartyConfession::KokuhakuManReturn() {
    _kokuhakuManReturnFlag = false;
    for (;;) {
        bool all = true;
        for (int j = 0; j < 4; ++j) {
            if (!loveParamManCryFlag[std::size_t(j)]) continue;
            const Vec2 target = tables::kokuhakuLineUp[std::size_t(j)];
            Vec3& at = show_.floor.posNuvego[std::size_t(j)];
            if (at.x == target.x) continue;
            const Vec2 next = moveTowards(Vec2{at.x, at.y}, target, 200 * Time::delta);
            at = {next, 0};
            // One man still on his way keeps the loop going: if man 0 arrives in this frame and
            // man 2 does not, `all` is false. With nobody marked it stays true and the routine
            // ends at once.
            all = all && next.x == target.x;
        }
        if (all) break;
        co_await nextFrame();
    }
    _kokuhakuManReturnFlag = true;
}
}  // namespace Rux2App::MachiCon
