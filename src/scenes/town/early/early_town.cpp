/*
 * Fills a static table of ten test players and runs three small effects: a mask that shrinks, a
 * camera dragged by the pointer, and a banner that widens. The two mask scripts share one tween
 * sequence and differ in what follows it. Camera and banner advance a step per update from state
 * kept between frames, and the banner's start must have measured its window before that window can
 * open.
 */
#include "scenes/town/early/early_town.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace Rux2App {
namespace {

using engine::Tweens;

/// The gate's mask closes to a third, waits, and vanishes; `done` follows.
void shrink(engine::Node& mask, std::function<void()> done) {
    // The second tween is created when the first completes, so the steps run in turn: 2.5 to reach
    // 0.3, a delay of 1.2, then 1 down to zero. `done` therefore comes 4.7 after the call.
    Tweens::scale(mask, engine::Vec3(0.3f), 2.5f).onComplete([&mask, done = std::move(done)] {
        Tweens::scale(mask, engine::Vec3(0), 1).setDelay(1.2f).setEase(engine::Ease::InExpo).onComplete(done);
    });
}

}  // namespace

namespace Town {

void Uicont::start() {
    constexpr const char* names[] = {"ぷるん", "もこ", "ぴぴ",   "ころん", "ふわり",
                                     "ちゃこ", "てん", "みるく", "ぽぽ",   "りん"};
    constexpr const char* places[] = {"東京都", "千葉県", "沖縄県", "鳥取県", "奈良県",
                                      "新潟県", "青森県", "北海道", "岐阜県", "神奈川県"};
    constexpr const char* looks[] = {"c1_1", "c2", "c3", "c4_1", "c5", "c6", "c7", "c8", "c9", "c10_1"};
    constexpr const char* partners[] = {"c1_2", "c1_2", "c3_2", "c1_2", "c5_2",
                                        "c6_2", "c7_2", "c1_2", "c1_2", "c10_2"};
    constexpr int sexes[] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, twins[] = {0, 0, 1, 0, 1, 0, 1, 0, 0, 1};
    // One index is one player across these parallel arrays, so a new row needs an entry in each of
    // them and a larger bound here. A partner look is filled in even where `futago` is 0, as in
    // row 0. The fields are static, so another instance rewrites the same rows.
    for (std::size_t i = 0; i < 10; ++i) {
        username[i] = "プレイヤー" + std::to_string(i + 1);
        nvltname[i] = names[i];
        address[i] = places[i];
        objfilname[i] = looks[i];
        objfilname_p[i] = partners[i];
        osumesu[i] = sexes[i];
        futago[i] = twins[i];
    }
}

void town_objpush::awake() {
    // Taken from this component's own node, replacing whatever was assigned earlier. Without a
    // CameraBehaviour there, the push still shrinks the mask and logs, but locks nothing.
    mcamb = node().get<CameraBehaviour>();
}

void town_objpush::nuvmatikonpush() {
    engine::Log::info("town_objpush:nuvmatikonpush");
    if (!Mask) return;
    shrink(*Mask, [this] {
        if (mcamb) mcamb->lockFlag = true;
        engine::Log::info("change machicon");
    });
}

void town_objpush::chpush(int) {
    engine::Log::info("town_objpush:chpush");
}

void town_objpush::nuvmatikonmaskend() {
    engine::Log::info("town_objpush:nuvmatikonmaskend");
}

}  // namespace Town

namespace EarlyTown {

void town_objpush::nuvmatikonpush() {
    engine::Log::info("nuvmatikonpush");
    if (Mask) shrink(*Mask, [] { engine::Log::info("openwindow"); });
}

void town_objpush::chpush(int number) {
    engine::Log::info("{}#{}", node().name(), number);
    engine::Log::info("openwindow");
}

void town_objpush::nuvmatikonmaskend() {
    engine::Log::info("pushnuvmatikon");
}

void MainCamera_town::update() {
    const engine::Input& input = engine().input();
    if (input.pointerDown()) {
        pushflag = true;
        start = input.pointerPosition();
    }
    // Release is tested after the press, so a press and release within one frame leave no drag
    // running.
    if (input.pointerUp()) {
        pushflag = false;
    } else if (pushflag) {
        end = input.pointerPosition();
        // Measured from the point of the press, not from the last frame: holding the pointer 100
        // to the left of it keeps the camera moving right at 100 units a second.
        deltaX = start.x - end.x;
    }
    if (!mainCamera) return;
    engine::Vec3 at = mainCamera->localPosition();
    // Past either end of its band the camera creeps back, whatever the drag says.
    if (at.x < -50) deltaX = 1;
    // The band runs from -50 to 31. At 35 the speed becomes -1, so the camera returns by one unit
    // a second.
    if (at.x > 31) deltaX = -1;
    mainCamera->setLocalPosition({at.x + deltaX * engine::Time::delta, at.y, at.z});
    // While the drag lasts, the next update replaces this value, so the damping shows after
    // release: 100, 80, 64 and so on.
    deltaX *= 0.8f;
}

void Notification::start() {
    // The laid-out size is the target of the opening, so it has to be read before the width is set
    // to zero below.
    y = window->sizeDelta.y;
    max_x = window->sizeDelta.x;
    engine::Log::info("notification width {}", max_x);
    x = 2;
    window->sizeDelta = {0, y};
    if (textobj) textobj->setActive(false);
    if (img) img->sprite = _off;
    // The banner opens by itself once at the start, without waiting for a button.
    windowopen();
}

void Notification::windowopen() {
    x = 2;
    window->sizeDelta = {0, y};
    if (img) img->sprite = _on;
    openflag = true;
}

void Notification::update() {
    if (!openflag) return;
    // With max_x at 640 the width goes 4, 8, 16 and on to 1024 in nine frames, and the tenth shows
    // the text and stops the growth.
    if (x <= max_x) {
        x *= 2;
        window->sizeDelta = {x, y};
    } else {
        if (textobj) textobj->setActive(true);
        openflag = false;
    }
}

}  // namespace EarlyTown
}  // namespace Rux2App
