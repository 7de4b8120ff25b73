// The routines that move the show over several frames; each tells the main sequence it is done through its flag.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/random_streams.h"
#include "scenes/party/machicon/party_show.h"
#include "scenes/party/machicon/party_tables.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int walkSound = 1, hopSound = 24;
enum Until { X = 0, Y = 1, Both = 2 };

}  // namespace

Routine<> PartyShow::stepToward(int num, Vec2 target, float speed, int until) {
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

Routine<> PartyShow::hop(int num, float height, float speed) {
    const Vec3 at = posNuvego[std::size_t(num)];
    co_await stepToward(num, {at.x, at.y + height}, speed, Y);
    co_await stepToward(num, {at.x, at.y}, speed, Y);
}

Routine<> PartyShow::NuvletWalkSEPlay() {
    while (_nuvletWalkSEFlag) {
        if (!_eventAppealSetActiveFlag) {
            bool walking = false;
            for (int i = 0; i < memberCount; ++i)
                if (const CharaBehaviour* view = viewOf(i))
                    walking = walking || view->nowlabel() == std::optional<std::string>("walk") ||
                              view->nowlabel() == std::optional<std::string>("shy4");
            if (walking) Parts::playSe(walkSound);
        }
        co_await seconds(0.5f);
    }
}

Routine<> PartyShow::OpenningNuvegoIdou() {
    const int p = posNumber;
    const bool man = p < 4;
    _openningNuvegoIdouFlag = false;
    startRoutine(OpenningNuvegoSort());
    if (CharaBehaviour* view = viewOf(p)) view->gotoAndPlay(MotionLabel::WALK, true);
    CharaNuvegoFlipChange(p, !man);
    co_await stepToward(p, tables::centreStage, 200, Y);
    if (CharaBehaviour* view = viewOf(p)) view->gotoAndPlay(MotionLabel::IDLE, true);
    co_await seconds(0.1f);
    Parts::playSe(hopSound);
    co_await hop(p, 30, 250);

    FukidashiMessageSet();
    Node* shown = (stampFlag ? bubbles(p).stamp : bubbles(p).comment).get();
    if (shown) shown->setActive(true);
    co_await seconds(2);
    if (shown) shown->setActive(false);

    if (CharaBehaviour* view = viewOf(p)) view->gotoAndPlay(MotionLabel::WALK, true);
    CharaNuvegoFlipChange(p, man);
    co_await stepToward(p, tables::lineUp[std::size_t(p)], 200, Both);
    CharaNuvegoFlipChange(p, !man);
    if (CharaBehaviour* view = viewOf(p)) view->gotoAndPlay(MotionLabel::IDLE, true);
    _openningNuvegoIdouFlag = true;
}

Routine<> PartyShow::depthSort(const bool* stop) {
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
            heights[best] = -1000;
            if (Node* node = CharaNuvlet[best].get())
                if (auto* canvas = node->get<Canvas>()) canvas->sortOrder = order;
        }
        co_await nextFrame();
    }
}

Routine<> PartyShow::OpenningNuvegoSort() {
    return depthSort(&_openningNuvegoIdouFlag);
}

Routine<> PartyShow::MessageDispOff(float time) {
    co_await seconds(time);
    host(JikkyouMesTable::JikkyouMesDispOff);
}

Node* PartyShow::heartOf(int, int, float& fullSize) const {
    fullSize = 1;
    return NuvegoHeart.get();
}

}  // namespace Rux2App::MachiCon
