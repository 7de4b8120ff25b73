#include "scenes/games/debug_console/debug_panel1.h"

#include "engine/core/text.h"
#include "engine/scene/node.h"

namespace Rux2App::Title {

void DebugPanel1::addlog(const std::string& log, bool eflag) {
    putlog += log;
    if (eflag) putlog += "\n";
    // Counted in characters, so that a cut never splits one.
    const std::u32string characters = engine::text::decode(putlog);
    if (characters.size() > keep) putlog = engine::text::encode(characters.substr(characters.size() - keep));
    // A routine refused on a panel on its way out would say so in the log, which comes straight back here.
    if (ready && node().activeInHierarchy() && !destroying()) {
        refresh();
        startRoutine(putlogend());
    }
}

void DebugPanel1::onEnable() {
    ready = true;
    refresh();
    startRoutine(putlogend());
}

void DebugPanel1::onDisable() {
    ready = false;
}

engine::Routine<> DebugPanel1::putlogend() {
    co_await engine::seconds(0.2f);
    if (scrollRect) scrollRect->setVerticalNormalizedPosition(0);
}

void DebugPanel1::refresh() {
    if (view) DebugPanel::show(*view, putlog);
}

}  // namespace Rux2App::Title
