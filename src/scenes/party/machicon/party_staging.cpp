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

constexpr int walkSound = 1, hopSound = 24, heartSound = 31;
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

Routine<> PartyShow::kokuhakuNuvegoSort() {
    return depthSort(&kokuhakuNuvegoSortFlag);
}

Routine<> PartyShow::MessageDispOff(float time) {
    co_await seconds(time);
    host(JikkyouMesTable::JikkyouMesDispOff);
}

Routine<> PartyShow::SoudanTextDisp(int num) {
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
    setJob(num);
}

Routine<> PartyShow::SoudanNuvegoFlameIn() {
    static constexpr float bounce[26] = {-12, -9, -9, -6, -6, -6, -3, -3, -3, -3, 0, 0, 0,
                                         0,   0,  0,  3,  3,  3,  3,  6,  6,  6,  9, 9, 12};
    if (!EventSoudanNuvego) co_return;
    Handle<Node> frame = EventSoudanNuvego;
    showNode(EventSoudanChara, true);
    Vec3 at = frame->localPosition();
    at.y = -400;
    frame->setLocalPosition(at);
    co_await nextFrame();
    while (frame) {
        at.y += 25 * 60 * Time::delta;
        if (at.y >= 0) at.y = 0;
        frame->setLocalPosition(at);
        co_await nextFrame();
        if (at.y == 0) break;
    }
    for (int i = 25; i >= 0 && frame; --i) {
        at.y += bounce[i];
        frame->setLocalPosition(at);
        co_await nextFrame();
    }
}

Routine<> PartyShow::AppealTimeWait() {
    co_await seconds(APPEAL_LIMIT_TIME);
    buttonFlag = true;
}

Routine<> PartyShow::KokuhakuAttackIdou(int _num, bool _sex, bool _mode) {
    const int c = _num;
    Vec2 target = tables::kokuhakuLineUp[std::size_t(c)];
    target.x += _sex ? -50 : 50;
    _KokuhakuAttackIdouFlag = false;
    NuvletAnimeSet(c, MotionLabel::WALK);
    co_await stepToward(c, target, 100, X);
    NuvletPatanChange(_sex ? 0 : 1, c);
    if (!_mode) {
        _KokuhakuAttackIdouFlag = true;
        co_return;
    }
    Node* shown = nullptr;
    if (stampFlag) {
        showStamp(c, RandomStreams::party().pick(tables::callStamps));
        shown = bubbles(c).stamp.get();
    } else {
        FukidashiMessageSetKokuhaku(c, KokuhakuManToWomanTable[std::size_t(c)] + 4);
        shown = bubbles(c).comment.get();
        if (shown) shown->setActive(true);
    }
    co_await seconds(2);
    if (shown) shown->setActive(false);
    _KokuhakuAttackIdouFlag = true;
}

Routine<> PartyShow::KokuhakuAttackIdou2(int _num) {
    const int c = _num;
    Vec2 target = tables::kokuhakuLineUp[std::size_t(c)];
    target.x -= 100;
    _KokuhakuAttackIdouFlag = false;
    NuvletAnimeSet(c, MotionLabel::WALK);
    co_await stepToward(c, target, 100, X);
    if (stampFlag)
        KokuhakuMessageDispStamp(c, true);
    else
        KokuhakuMessageDisp(c, true);
    co_await seconds(2);
    if (stampFlag)
        KokuhakuMessageDispStamp(c, false);
    else
        KokuhakuMessageDisp(c, false);
    _KokuhakuAttackIdouFlag = true;
}

Routine<> PartyShow::NuvletRivalJump(int num) {
    if (CharaBehaviour* view = viewOf(num)) view->gotoAndPlay(MotionLabel::SHOCK, true);
    co_await hop(num, 30, 250);
    for (int i = 0; i < 2; ++i) co_await hop(num, 5, 25);
}

Node* PartyShow::heartOf(int, int, float& fullSize) const {
    fullSize = 1;
    return NuvegoHeart.get();
}

Routine<> PartyShow::KokuhakuHartIdou() {
    const int w = currentWoman() + 4;
    const int m = loveParamManNumber;
    Node* said = nullptr;
    if (stampFlag) {
        showStamp(w, RandomStreams::party().pick(tables::callStamps));
        said = bubbles(w).stamp.get();
    } else {
        FukidashiMessageSetKokuhakuWoman(w, m);
        said = bubbles(w).comment.get();
        if (said) said->setActive(true);
    }
    if (CharaBehaviour* view = viewOf(w)) view->gotoAndPlay(MotionLabel::SHY1, true);

    float full = 1;
    Handle<Node> heart = heartOf(m, w, full);
    float s = 0;
    const auto place = [&](Vec2 at) {
        if (heart) heart->setLocalPosition({at.x, at.y, 0});
    };
    const auto scale = [&] {
        if (heart) heart->setLocalScale({s, s, s});
    };
    if (heart) heart->setActive(true);
    scale();
    Vec2 at{posNuvego[std::size_t(w)].x, posNuvego[std::size_t(w)].y - 35};
    place(at);
    while (s != full) {
        s = std::min(s + 0.04f * 60 * Time::delta, full);
        scale();
        co_await nextFrame();
    }
    Parts::playSe(heartSound);
    for (;;) {
        const Vec2 goal{posNuvego[std::size_t(m)].x, posNuvego[std::size_t(m)].y - 35};
        at = moveTowards(at, goal, 200 * Time::delta);
        place(at);
        if (at.x >= posNuvego[std::size_t(m)].x) break;
        co_await nextFrame();
    }
    Parts::playSe(hopSound);
    startRoutine(KokuhakuHaertJump());
    while (s != 0) {
        s = std::max(s - 0.04f * 60 * Time::delta, 0.f);
        scale();
        co_await nextFrame();
    }
    if (heart) heart->setActive(false);
    if (said) said->setActive(false);
    co_await until([this] { return !_kokuhakuHeartJumpFlag; });

    for (int who : {w, m})
        if (CharaBehaviour* view = viewOf(who)) view->gotoAndPlay(MotionLabel::SHY4, true);
    for (;;) {
        const Vec2 woman = moveTowards(Vec2{posNuvego[std::size_t(w)]}, tables::coupleWoman, 200 * Time::delta);
        const Vec2 man = moveTowards(Vec2{posNuvego[std::size_t(m)]}, tables::coupleMan, 200 * Time::delta);
        posNuvego[std::size_t(w)] = {woman, 0};
        posNuvego[std::size_t(m)] = {man, 0};
        if (woman.x == tables::coupleWoman.x && man.x == tables::coupleMan.x) break;
        co_await nextFrame();
    }
    kokuhakuWaitTime = 1;
}

Routine<> PartyShow::KokuhakuHaertJump() {
    const int m = loveParamManNumber;
    _kokuhakuHeartJumpFlag = true;
    if (CharaBehaviour* view = viewOf(m)) view->gotoAndPlay(MotionLabel::GLAD1, true);
    co_await hop(m, 30, 250);
    _kokuhakuHeartJumpFlag = false;
}

Routine<> PartyShow::KokuhakuReturnIdou() {
    _KokuhakuReturnIdouFlag = false;
    startRoutine(KokuhakuWomanReturn());
    startRoutine(KokuhakuManGotoWoman());
    startRoutine(KokuhakuManReturn());
    co_await until([this] { return _kokuhakuWomanReturnFlag && _kokuhakuManGotoWomanFlag && _kokuhakuManReturnFlag; });
    _KokuhakuReturnIdouFlag = true;
}

Routine<> PartyShow::KokuhakuWomanReturn() {
    _kokuhakuWomanReturnFlag = false;
    const int w = currentWoman() + 4;
    Vec2 target = tables::kokuhakuLineUp[std::size_t(w)];
    if (loveParamFlag) target.x -= 100;
    for (;;) {
        NuvletAnimeSet(w, MotionLabel::WALK);
        Vec3& at = posNuvego[std::size_t(w)];
        const Vec2 next = moveTowards(Vec2{at.x, at.y}, target, 200 * Time::delta);
        at = {next, 0};
        if (next.x == target.x) break;
        co_await nextFrame();
    }
    _kokuhakuWomanReturnFlag = true;
}

Routine<> PartyShow::KokuhakuManGotoWoman() {
    _kokuhakuManGotoWomanFlag = false;
    const int m = loveParamManNumber;
    if (loveParamFlag && m >= 0) {
        Vec2 target = tables::kokuhakuLineUp[std::size_t(currentWoman() + 4)];
        target.x += 90 - 100;
        for (;;) {
            NuvletAnimeSet(m, MotionLabel::WALK);
            Vec3& at = posNuvego[std::size_t(m)];
            const Vec2 next = moveTowards(Vec2{at.x, at.y}, target, 200 * Time::delta);
            at = {next, 0};
            if (next.x == target.x) break;
            co_await nextFrame();
        }
    }
    _kokuhakuManGotoWomanFlag = true;
}

Routine<> PartyShow::KokuhakuManReturn() {
    _kokuhakuManReturnFlag = false;
    for (;;) {
        bool all = true;
        for (int j = 0; j < 4; ++j) {
            if (!loveParamManCryFlag[std::size_t(j)]) continue;
            const Vec2 target = tables::kokuhakuLineUp[std::size_t(j)];
            Vec3& at = posNuvego[std::size_t(j)];
            if (at.x == target.x) continue;
            const Vec2 next = moveTowards(Vec2{at.x, at.y}, target, 200 * Time::delta);
            at = {next, 0};
            all = all && next.x == target.x;
        }
        if (all) break;
        co_await nextFrame();
    }
    _kokuhakuManReturnFlag = true;
}

}  // namespace Rux2App::MachiCon
