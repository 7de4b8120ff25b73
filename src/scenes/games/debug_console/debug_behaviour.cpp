/*
 * Switches the console window and its three panels, and passes log lines to the first of them.
 * `mindex` ties the actions together: clickTab sets it, clickDebug reopens on it and OnCopy copies
 * from it.
 */
#include "scenes/games/debug_console/debug_behaviour.h"

#include "engine/engine.h"
#include "scenes/games/debug_console/visit_dump.h"

namespace Rux2App::Title {

void DebugBehaviour::awake() {
    mindex = 0;
    for (const auto& panel : panels)
        if (panel) panel->node().setActive(false);
}

void DebugBehaviour::start() {
    if (panels[0]) panels[0]->node().setActive(true);
}

void DebugBehaviour::init() {
    if (window) window->setActive(false);
}

void DebugBehaviour::clickDebug() {
    if (!window) return;
    if (window->activeSelf()) {
        window->setActive(false);
        return;
    }
    window->setActive(true);
    // Going through clickTab runs the panel's init again, so reopening on the command panel clears
    // its input and output.
    clickTab(mindex);
}

void DebugBehaviour::clickTab(int index) {
    // A refused index changes nothing, so `mindex` stays a valid place in `panels`, which OnCopy
    // relies on when it indexes without a check.
    if (index < 0 || index >= int(panels.size()) || !panels[std::size_t(index)]) return;
    for (const auto& panel : panels)
        if (panel) panel->node().setActive(false);
    DebugPanel& chosen = *panels[std::size_t(index)];
    chosen.node().setActive(true);
    chosen.init();
    mindex = index;
}

void DebugBehaviour::OnCopy() {
    if (const auto& panel = panels[std::size_t(mindex)]) engine().platform().system.setClipboard(panel->getLog());
}

DebugPanel1* DebugBehaviour::log() const {
    return panels[0] ? dynamic_cast<DebugPanel1*>(panels[0].get()) : nullptr;
}

void DebugBehaviour::PutLog(const std::string& message, bool eflag) {
    if (DebugPanel1* panel = log()) panel->addlog(message, eflag);
}

void DebugBehaviour::logtext(const std::string& mes) {
    PutLog(mes, true);
}

void DebugBehaviour::visitput(const engine::Bytes& data) {
    for (const std::string& line : visitDump(data)) logtext(line);
}

}  // namespace Rux2App::Title
