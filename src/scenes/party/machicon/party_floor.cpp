// The floor: where each character stands and how it faces, its bubbles, and the free walk among the four tables.
#include <cmath>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/view/ui_function.h"
#include "scenes/party/machicon/party_floor.h"

#include "frame/namespaces.h"
#include "frame/view/chara/motion_label.h"
#include "scenes/party/machicon/party_tables.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int firstWoman = 4;
// Values of posNuvegoTargetType beside the table numbers 0 to 3. The sidestep's 50 stands well
// apart from them, so a character that is only dodging is not taken for one at a table or at the
// cake.
constexpr int sideStep = 50, cakeSpot = 4;

bool isMan(int slot) {
    return slot < firstWoman;
}

void setSortingOrder(Node* node, int order) {
    if (Canvas* canvas = node ? node->get<Canvas>() : nullptr) canvas->sortOrder = order;
}

}  // namespace

CharaBehaviour* PartyFloor::viewOf(int slot) const {
    if (slot < 0 || slot >= memberCount) return nullptr;
    return cbNuvegoChara[std::size_t(slot)].get();
}

// Starts the idle motion afresh even for a character already idling, unlike NuvletAnimeSet.
void PartyFloor::NuvletAnimeAllSetIDLE() {
    for (int i = 0; i < memberCount; ++i)
        if (CharaBehaviour* view = viewOf(i)) view->gotoAndPlay(MotionLabel::IDLE, true);
}

// The movement code in this file changes posNuvego only; the nodes follow when this copies the
// positions over.
void PartyFloor::applyFloor() {
    for (int i = 0; i < memberCount; ++i)
        if (CharaNuvlet[std::size_t(i)]) CharaNuvlet[std::size_t(i)]->setLocalPosition(posNuvego[std::size_t(i)]);
}

void PartyFloor::showMessageBubbles(bool shown) {
    for (int i = 0; i < memberCount; ++i)
        if (Node* message = bubbles(i).message.get()) message->setActive(shown);
}

// Steps first and tests afterwards, so a target within reach is met without waiting a frame. With
// X or Y only that axis has to match: a move with `until` X whose x is already right ends after
// one step, wherever y is. The reference into posNuvego is held across frames, so other code that
// moves the same member meanwhile shares the position.
Routine<> PartyFloor::stepToward(int num, Vec2 target, float speed, int until) {
    Vec3& at = posNuvego[std::size_t(num)];
    for (;;) {
        const Vec2 next = moveTowards(Vec2{at.x, at.y}, target, speed * Time::delta);
        at.x = next.x;
        at.y = next.y;
        const bool arrived = until == X ? at.x == target.x : until == Y ? at.y == target.y : next == target;
        if (arrived) co_return;
        co_await nextFrame();
    }
}

Routine<> PartyFloor::hop(int num, float height, float speed) {
    // A copy, not a reference: the way down must aim at the starting height while stepToward
    // changes the stored one.
    const Vec3 at = posNuvego[std::size_t(num)];
    co_await stepToward(num, {at.x, at.y + height}, speed, Y);
    co_await stepToward(num, {at.x, at.y}, speed, Y);
}

// Gives order 1 to the highest y and counts up downward, so lower characters cover higher ones. On
// equal heights the later slot comes first: heights 30, -10 and 30 in slots 0, 1 and 2 rank as
// slot 2, slot 0, slot 1. The flag behind `stop` is read once a frame and must outlive the
// routine.
Routine<> PartyFloor::depthSort(const bool* stop) {
    while (!*stop) {
        std::array<float, memberCount> heights{};
        for (int i = 0; i < memberCount; ++i) heights[std::size_t(i)] = posNuvego[std::size_t(i)].y;
        for (int order = 1; order <= memberCount; ++order) {
            std::size_t best = 0;
            float top = -1000;
            for (std::size_t i = 0; i < heights.size(); ++i)
                if (heights[i] >= top) {
                    top = heights[i];
                    best = i;
                }
            // Marks the slot as taken; real heights have to stay above -1000 for this to work.
            heights[best] = -1000;
            if (Node* node = CharaNuvlet[best].get())
                if (auto* canvas = node->get<Canvas>()) canvas->sortOrder = order;
        }
        co_await nextFrame();
    }
}

void PartyFloor::AppealPositionChangeInit() {
    for (int i = 0; i < memberCount; ++i) {
        // A flipped character looks to the right, as when walking right, so the women face right
        // and the men left, towards each other.
        CharaNuvegoFlipChange(i, !isMan(i));
        posNuvego[std::size_t(i)] = {tables::walkStart[std::size_t(i)], 0};
        NuvletAnimeSet(i, MotionLabel::IDLE);
        setSortingOrder(CharaNuvlet[std::size_t(i)].get(), 1);
    }
    for (const Handle<Node>& table : EventAppealTable) setSortingOrder(table.get(), 0);
    // A count of 0 makes the next ApplealPositionChangeMain deal out the first targets.
    appealTimeCounter = 0;
}

// Has to run before the walk, which takes its targets, collisions and drawing order from these
// values. The men's place is right of the table and the women's left: a table at (100, -50) gives
// (170, -15) and (30, -15). A missing table counts as standing at the origin.
void PartyFloor::TablePositionInit() {
    for (int k = 0; k < 4; ++k) {
        const Node* table = EventAppealTable[std::size_t(k)].get();
        const Vec3 at = table ? table->localPosition() : Vec3{0, 0, 0};
        _tablePostionX[std::size_t(k)] = at.x;
        _tablePostionY[std::size_t(k)] = at.y + 35;
        posNuvegoTargetTableMan[std::size_t(k)] = {at.x + 70, at.y + 35};
        posNuvegoTargetTableWoman[std::size_t(k)] = {at.x - 70, at.y + 35};
    }
}

// Picks the next target and a speed that gets there in d steps. With `flag` set, both target kind
// and step count come from the prepared pattern; otherwise they are drawn. A way of 300 units in
// 150 steps gives a speed of 2 per sixtieth of a second.
void PartyFloor::NuvletIdouInit(int num, bool flag) {
    const std::size_t n = std::size_t(num);
    // Drawn in both cases, though the pattern does not use it. Moving it into the other branch
    // would shift the later draws from the party's random stream.
    const int c = RandomStreams::party().range(120, 179);
    int b = 0, d = 0;
    if (flag) {
        b = tables::walkPattern[std::size_t(nuvletIdouInitFlag)][n];
        d = tables::walkFrames[std::size_t(nuvletIdouInitFlag)][n];
    } else {
        b = RandomStreams::party().range(0, 7);
        d = c;
    }
    Vec2 target{0, 0};
    if (b >= 0 && b <= 3) {
        target = isMan(num) ? posNuvegoTargetTableMan[std::size_t(b)] : posNuvegoTargetTableWoman[std::size_t(b)];
    } else if (b == cakeSpot) {
        target = tables::cakeSpots[std::size_t(RandomStreams::party().range(0, 7))];
    } else {
        // The braces guarantee that x is drawn before y.
        target = {10.f * float(RandomStreams::party().range(-32, 31)),
                  10.f * float(RandomStreams::party().range(-20, 1))};
        // Kinds 5 and 6 may trade the random spot for one of three fixed ones; other draws of f
        // keep it.
        if (b == 5 || b == 6) {
            const int f = RandomStreams::party().range(0, 7);
            if (f == 0) target = {0, 105};
            if (f == 1) target = {80, 105};
            if (f == 2) target = {-80, 105};
        }
    }
    posNuvegoTargetType[n] = b;
    const Vec3 at = posNuvego[n];
    // A difference below 1 is dropped, which leaves that axis with speed 0. If both axes drop out,
    // the character stays put and, with no rest time left, picks again in the next frame.
    if (std::abs(target.x - at.x) < 1) target.x = at.x;
    if (std::abs(target.y - at.y) < 1) target.y = at.y;
    posNuvegoTargetX[n] = target.x;
    posNuvegoTargetY[n] = target.y;
    posNuvegoIdouXFlag[n] = target.x >= at.x;
    posNuvegoIdouYFlag[n] = target.y >= at.y;
    posNuvegoSpeedX[n] = std::abs(target.x - at.x) / float(d);
    posNuvegoSpeedY[n] = std::abs(target.y - at.y) / float(d);
}

// Turns an arrival into a rest, counted in frames: longest at a table, shorter at other spots,
// none after a sidestep, so that a new target follows in the next frame.
void PartyFloor::NuvegoChakusekiTimeSet(int num) {
    const std::size_t n = std::size_t(num);
    const int kind = posNuvegoTargetType[n];
    countTableChakusekiTime[n] = kind >= 0 && kind <= 3 ? RandomStreams::party().range(120, 179)
                                 : kind == sideStep     ? 0
                                                        : RandomStreams::party().range(30, 89);
    // Both axes are set because the arrival test looks at one only, and the seated test compares
    // both for equality.
    posNuvego[n].x = posNuvegoTargetX[n];
    posNuvego[n].y = posNuvegoTargetY[n];
    // Zero speeds are what sends the main loop into its resting branch.
    posNuvegoSpeedX[n] = posNuvegoSpeedY[n] = 0;
}

void PartyFloor::NuvletTableHitcheck(int num) {
    const Vec3 at = posNuvego[std::size_t(num)];
    for (int k = 0; k < 4; ++k) {
        const float x = _tablePostionX[std::size_t(k)], y = _tablePostionY[std::size_t(k)];
        // The seats lie 70 to either side of the table, outside this box of 40, so sitting down
        // does not count as a collision. The first table hit ends the search.
        if (x > at.x - 40 && x < at.x + 40 && y > at.y - 12 && y < at.y + 12) return HitCheckIdouSet(num, x, y);
    }
}

void PartyFloor::NuvegoHitCheck(int num) {
    const Vec3 at = posNuvego[std::size_t(num)];
    for (int other = 0; other < memberCount; ++other) {
        if (other == num) continue;
        const Vec3 there = posNuvego[std::size_t(other)];
        // Two characters facing each other across a table are 140 apart and stay clear of this box
        // of 55 by 15. Only `num` steps aside; the other one is left as it is.
        if (there.x > at.x - 55 && there.x < at.x + 55 && there.y > at.y - 15 && there.y < at.y + 15)
            return HitCheckIdouSet(num, there.x, there.y);
    }
}

// Replaces the current target by a point up to 30 units away from the obstacle on each axis,
// reached in 30 steps. With the obstacle at x = 120, the character at 100 and r1 = 15, the target
// is 85 and the speed 0.5. At equal coordinates the step goes in the positive direction.
void PartyFloor::HitCheckIdouSet(int num, float xPos, float yPos) {
    const std::size_t n = std::size_t(num);
    const Vec3 at = posNuvego[n];
    const float r1 = RandomStreams::party().range(0.f, 1.f) * 30, r2 = RandomStreams::party().range(0.f, 1.f) * 30;
    const float x = xPos > at.x ? at.x - r1 : at.x + r1;
    const float y = yPos > at.y ? at.y - r2 : at.y + r2;
    posNuvegoTargetType[n] = sideStep;
    posNuvegoTargetX[n] = x;
    posNuvegoTargetY[n] = y;
    posNuvegoIdouXFlag[n] = x >= at.x;
    posNuvegoIdouYFlag[n] = y >= at.y;
    posNuvegoSpeedX[n] = std::abs(x - at.x) / 30;
    posNuvegoSpeedY[n] = std::abs(y - at.y) / 30;
}

void PartyFloor::NuvegoPairCheck(int num) {
    const std::size_t n = std::size_t(num);
    const int table = posNuvegoTargetType[n];
    const auto seated = [this](std::size_t i) {
        // Seated means at rest, with time left, and exactly on the target; NuvegoChakusekiTimeSet
        // provides that exactness.
        return countTableChakusekiTime[i] != 0 && posNuvegoSpeedX[i] == 0 && posNuvegoSpeedY[i] == 0 &&
               posNuvego[i].x == posNuvegoTargetX[i] && posNuvego[i].y == posNuvegoTargetY[i];
    };
    if (table < 0 || table > 3 || !seated(n)) return;
    bool found = false;
    // Looks only among the four slots of the other sex.
    const int first = isMan(num) ? firstWoman : 0;
    for (int other = first; other < first + 4; ++other) {
        const std::size_t o = std::size_t(other);
        if (!seated(o) || posNuvegoTargetType[o] != table) continue;
        found = true;
        for (int who : {num, other})
            if (CharaBehaviour* view = viewOf(who); view && view->nowlabel() != std::optional<std::string>("glad1"))
                NuvletAnimeSet(who, MotionLabel::GLAD1);
        // Both take the shorter rest so that they get up together. With 100 and 140 left both go
        // on with 100; since each partner counts down in its own turn and shares the result, the
        // common time falls by two a frame.
        const int shorter = std::min(countTableChakusekiTime[n], countTableChakusekiTime[o]);
        if (shorter != 0) countTableChakusekiTime[n] = countTableChakusekiTime[o] = shorter;
    }
    if (found) Parts::setShown(EventAppealTableHeart[std::size_t(table)], true);
}

void PartyFloor::NuvegoCakeCheck(int num) {
    const std::size_t n = std::size_t(num);
    if (posNuvegoTargetType[n] != cakeSpot || countTableChakusekiTime[n] == 0) return;
    if (posNuvego[n].x != posNuvegoTargetX[n] || posNuvego[n].y != posNuvegoTargetY[n]) return;
    NuvletFukidashiSet(num, nuvletFukidashiType::CAKE);
    // Keeps the bubble as long as the rest. Refreshed each frame, the wait reaches 0 in the frame
    // in which the rest ends, and the bubble loop then chooses anew.
    fukidashiNuvegoWait[n] = countTableChakusekiTime[n];
}

void PartyFloor::EventAppealTableHeartClear() {
    for (const Handle<Node>& heart : EventAppealTableHeart) Parts::setShown(heart, false);
}

// One frame of the free walk: bubbles, then each character in slot order, then the drawing order.
// A character walks while it has a speed, rests while it has time left, and otherwise gets a new
// target. Later slots already see the new positions of earlier ones. TablePositionInit and
// AppealPositionChangeInit come before the first call, and applyFloor is needed to show the
// result.
void PartyFloor::ApplealPositionChangeMain() {
    if (appealTimeCounter == 0) {
        // One row is drawn for all members, so the opening targets belong to the same pattern.
        nuvletIdouInitFlag = RandomStreams::party().range(0, 3);
        for (int i = 0; i < memberCount; ++i) NuvletIdouInit(i, true);
    }
    for (int i = 0; i < memberCount; ++i) {
        int& wait = fukidashiNuvegoWait[std::size_t(i)];
        if (--wait == 0) {
            wait = RandomStreams::party().range(45, 74);
            NuvletFukidashiSet(
                i, RandomStreams::party().range(0, 11) == 3 ? nuvletFukidashiType::MESSAGE : nuvletFukidashiType::OFF);
        }
    }
    // Hearts are cleared each frame and set again by NuvegoPairCheck for the couples still seated,
    // so a heart goes when its couple parts.
    EventAppealTableHeartClear();

    for (int i = 0; i < memberCount; ++i) {
        const std::size_t n = std::size_t(i);
        Vec3& at = posNuvego[n];
        const float step = Time::delta * 60;
        if (posNuvegoSpeedX[n] != 0 || posNuvegoSpeedY[n] != 0) {
            NuvletAnimeSet(i, MotionLabel::WALK);
            if (posNuvegoSpeedX[n] != 0) {
                const bool right = posNuvegoIdouXFlag[n];
                at.x += (right ? 1 : -1) * posNuvegoSpeedX[n] * step;
                // The clamp stops an overshoot and makes the coordinate equal to the target, which
                // the arrival test relies on.
                if (right ? at.x >= posNuvegoTargetX[n] : at.x <= posNuvegoTargetX[n]) at.x = posNuvegoTargetX[n];
                CharaNuvegoFlipChange(i, right);
            }
            if (posNuvegoSpeedY[n] != 0) {
                const bool up = posNuvegoIdouYFlag[n];
                at.y += (up ? 1 : -1) * posNuvegoSpeedY[n] * step;
                if (up ? at.y >= posNuvegoTargetY[n] : at.y <= posNuvegoTargetY[n]) at.y = posNuvegoTargetY[n];
            }
            // Both axes are given the same number of steps, so x stands for both when it moves at
            // all, and y decides for a purely vertical way.
            const bool arrived = posNuvegoSpeedX[n] != 0 ? at.x == posNuvegoTargetX[n] : at.y == posNuvegoTargetY[n];
            if (arrived) NuvegoChakusekiTimeSet(i);
            // These come after the arrival, so a character that ends up too close to something
            // steps aside instead of resting. The check against characters runs last and its
            // sidestep replaces the table's.
            NuvletTableHitcheck(i);
            NuvegoHitCheck(i);
        } else if (countTableChakusekiTime[n] != 0) {
            // Counted per call, not by time: 120 is two seconds at 60 frames a second.
            --countTableChakusekiTime[n];
            // Leaves "glad1" running, which NuvegoPairCheck may have started in an earlier frame.
            NuvletAnimeSetGRIDandIDLE(i, MotionLabel::IDLE);
            // Turns the character back to its table, since the walk may have left it facing the
            // other way.
            CharaNuvegoFlipChange(i, !isMan(i));
            NuvegoPairCheck(i);
            NuvegoCakeCheck(i);
        } else {
            NuvletIdouInit(i, false);
        }
    }

    // Back to front: whatever stands higher on the floor is drawn first, the tables among the characters.
    std::array<float, memberCount + 4> keys{};
    for (int i = 0; i < memberCount; ++i) keys[std::size_t(i)] = posNuvego[std::size_t(i)].y;
    for (int k = 0; k < 4; ++k) keys[std::size_t(memberCount + k)] = _tablePostionY[std::size_t(k)];
    for (int order = 1; order <= int(keys.size()); ++order) {
        std::size_t best = 0;
        // On equal keys the later entry wins, and the tables come after the characters. A seated
        // character has its table's exact height, so the table gets the lower order and the
        // character is drawn over it.
        for (std::size_t j = 0; j < keys.size(); ++j)
            if (keys[j] >= keys[best]) best = j;
        keys[best] = -1000;
        Node* node = best < std::size_t(memberCount) ? CharaNuvlet[best].get()
                                                     : EventAppealTable[best - std::size_t(memberCount)].get();
        setSortingOrder(node, order);
    }
    ++appealTimeCounter;
}

// A number out of range gets an empty set, which spares the callers a range check of their own.
const PartyFloor::Bubbles& PartyFloor::bubbles(int num) const {
    static const Bubbles none;
    return num >= 0 && num < memberCount ? CharaBubbles[std::size_t(num)] : none;
}

void PartyFloor::setBubbleText(int num, const std::string& text) const {
    if (Text* shown = bubbles(num).commentText.get()) shown->setText(text);
}

void PartyFloor::showStamp(int num, int stamp) const {
    if (Image* picture = bubbles(num).stampImage.get(); picture && stamp >= 0 && stamp < int(StampImage.size()))
        picture->sprite = StampImage[std::size_t(stamp)];
    // Shown even when the stamp number is out of range; the picture then stays what it was.
    if (Node* node = bubbles(num).stamp.get()) node->setActive(true);
}

void PartyFloor::NuvletFukidashiSet(int num, nuvletFukidashiType type) {
    // A type outside 0 to 3 leaves the bubbles untouched. OFF matches none of the comparisons
    // below and so hides them all.
    if (int(type) < 0 || int(type) > 3) return;
    const Bubbles& shown = bubbles(num);
    Parts::setShown(shown.cake, type == nuvletFukidashiType::CAKE);
    Parts::setShown(shown.heart, type == nuvletFukidashiType::HEART);
    Parts::setShown(shown.message, type == nuvletFukidashiType::MESSAGE);
    Parts::setShown(shown.stamp, false);
}

void PartyFloor::NuvletFukidashiOff() {
    for (int i = 0; i < memberCount; ++i) NuvletFukidashiSet(i, nuvletFukidashiType::OFF);
}

void PartyFloor::NuvletAnimeSet(int num, const std::string& label) {
    CharaBehaviour* view = viewOf(num);
    // The walk calls this in every frame; without the comparison the motion would start over each
    // time and never get past its beginning.
    if (view && view->nowlabel() != std::optional<std::string>(label)) view->gotoAndPlay(label, true);
}

void PartyFloor::NuvletAnimeSetGRIDandIDLE(int num, const std::string& label) {
    CharaBehaviour* view = viewOf(num);
    if (!view) return;
    const std::optional<std::string>& now = view->nowlabel();
    if (now != std::optional<std::string>("glad1") && now != std::optional<std::string>("idle"))
        view->gotoAndPlay(label, true);
}

void PartyFloor::CharaNuvegoFlipChange(int num, bool flag) {
    if (num < 0 || num >= memberCount || !CharaNuvego[std::size_t(num)]) return;
    // Mirrors the picture through a negative x scale; `flag` true is the side facing right.
    CharaNuvego[std::size_t(num)]->setLocalScale({flag ? -1.f : 1.f, 1, 1});
}

}  // namespace Rux2App::MachiCon
