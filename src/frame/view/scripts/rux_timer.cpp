#include "frame/view/scripts/rux_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"

namespace Rux2App::Lib::View {

void RuxTimer::awake() {
    // The count runs on the wall clock through any time away; the log tells when that time began and ended.
    engine().platform().system.setActiveListener([self = engine::Handle<RuxTimer>(this)](bool active) {
        if (!self) return;
        engine::Log::info("{}",
                          active ? "applicationDidBecomeActive or onResume" : "applicationWillResignActive or onPause");
    });
}

void RuxTimer::CountStart(int min) {
    ManagerObject::PutLog("ruxtimer:count start:" + std::to_string(min));
    ticking_.stop();
    second_ = 0;
    startCount_ = min;
    startTime_ = engine::Time::now();
    showMinutes();
    ticking_ = startRoutine(tick());
}

void RuxTimer::stopCount() {
    ManagerObject::PutLog("ruxtimer:count stop");
    second_ = 0;
    startCount_ = 0;
    ticking_.stop();
}

engine::Routine<> RuxTimer::tick() {
    while (true) {
        co_await engine::seconds(1);
        if (second_ > startCount_) co_return;
        // A clock set back must not count time backwards, past the longest picture.
        second_ = std::max(0.0, engine::Time::now() - startTime_);
        showMinutes();
    }
}

void RuxTimer::showMinutes() {
    if (minList.empty() || !minCount) return;
    const float left = std::ceil(float(startCount_ - second_) / 60.f);
    const std::size_t index = std::min(std::size_t(std::max(left, 0.f)), minList.size() - 1);
    if (auto* image = minCount->get<engine::Image>()) image->sprite = minList[index];
}

}  // namespace Rux2App::Lib::View
