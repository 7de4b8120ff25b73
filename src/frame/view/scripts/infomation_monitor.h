#pragma once

#include <map>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/scroll_view.h"
#include "frame/singleton_component.h"

namespace Rux2App::Lib {

/// A developer's overlay of named values, one row each, in a small scrolling box at the top left of its canvas. It
/// keeps values only while it is enabled.
class InfomationMonitor final : public SingletonComponent<InfomationMonitor> {
public:
    std::map<std::string, std::string> param;
    /// Whether a monitor is enabled now.
    static inline bool monitorEnable = false;
    /// How far the box is scrolled, in canvas units from its top left.
    engine::Vec2 scrollPositions{0, 0};

    /// Shows the value under the key, replacing the last one, while a monitor is enabled; otherwise does nothing.
    static void SetLabel(const std::string& key, const std::string& message);

protected:
    void onEnable() override;
    void onDisable() override;
    void animate() override;

private:
    /// The box and its rows, built on the first pass.
    void build();

    engine::Handle<engine::ScrollView> area_;
    engine::Handle<engine::Node> rows_;
};

}  // namespace Rux2App::Lib
