#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// Counts down how long a character linked by pass code may stay, and shows the whole minutes left as a picture. It
/// counts by the wall clock, so time spent with the app in the background counts too.
class RuxTimer final : public engine::Component {
public:
    /// Carries the image that shows the minutes.
    engine::Handle<engine::Node> minCount;
    /// Entry n shows n minutes.
    std::vector<engine::SpritePtr> minList;

    /// Starts a count of `min` seconds (the name is the callers'), from now.
    void CountStart(int min);
    /// Seconds left; 0 or less once the count has run out.
    double GetCount() const { return startCount_ - second_; }
    /// Ends the count; the picture stays as it was.
    void stopCount();

private:
    void awake() override;
    engine::Routine<> tick();
    void showMinutes();

    engine::DateTime startTime_;
    int startCount_ = 0;
    double second_ = 0;
    engine::RoutineHandle ticking_;
};

}  // namespace Rux2App::Lib::View
