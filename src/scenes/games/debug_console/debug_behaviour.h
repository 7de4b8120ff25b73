#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/interfaces/debugger.h"
#include "scenes/games/debug_console/debug_panel.h"
#include "scenes/games/debug_console/debug_panel1.h"

namespace Rux2App::Title {

/// The debug console's window over every scene: three panels chosen by tabs (log, commands, status) and a copy
/// button. The log panel shows only what is put to it by those who hold the console: nothing hands it the engine's
/// log, and the registry's debug slot stays empty.
class DebugBehaviour final : public engine::Component, public Lib::Utils::IDebugger {
public:
    engine::Handle<engine::Node> window;
    /// The log, command and status panels.
    std::array<engine::Handle<DebugPanel>, 3> panels;

    /// Hides the window; the log and the chosen panel stay.
    void init();
    /// The console button: opens the window on the panel last chosen, or closes it.
    void clickDebug();
    void clickTab(int index);
    /// Puts the text of the chosen panel on the clipboard.
    void OnCopy();
    int index() const { return mindex; }

    void PutLog(const std::string& message, bool eflag) override;
    /// Writes a field-by-field dump of a toy's visit answer into the log.
    void visitput(const engine::Bytes& data) override;
    void logtext(const std::string& mes);

protected:
    void awake() override;
    void start() override;

private:
    DebugPanel1* log() const;

    int mindex = 0;
};

}  // namespace Rux2App::Title
