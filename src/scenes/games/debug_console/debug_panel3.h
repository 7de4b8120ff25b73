#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "scenes/games/debug_console/debug_panel.h"

namespace Rux2App::Title {

/// The status panel: the app's version and credentials (masked), the player and its characters and pet, refreshed
/// every second while it shows.
class DebugPanel3 final : public DebugPanel {
public:
    static constexpr const char* line = "-----\n";

    engine::Handle<engine::Text> view;

    void init() override;
    std::string getLog() const override { return configtext; }
    /// The status text as it stands now.
    static std::string createulog();

private:
    engine::Routine<> mloop();

    std::string configtext;
    engine::RoutineHandle cloop;
};

}  // namespace Rux2App::Title
