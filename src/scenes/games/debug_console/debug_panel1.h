#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "scenes/games/debug_console/debug_panel.h"

namespace Rux2App::Title {

/// The log panel: developers' lines, the newest 15000 characters of them, kept whether the panel shows or not.
class DebugPanel1 final : public DebugPanel {
public:
    static constexpr std::size_t keep = 15000;

    engine::Handle<engine::Text> view;
    engine::Handle<engine::ScrollView> scrollRect;

    /// Appends the line, and a line break when `eflag`; drops the oldest characters beyond `keep`.
    void addlog(const std::string& log, bool eflag);
    std::string getLog() const override { return putlog; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// Shows the newest line a moment after it came.
    engine::Routine<> putlogend();
    void refresh();

    std::string putlog;
    bool ready = false;
};

}  // namespace Rux2App::Title
