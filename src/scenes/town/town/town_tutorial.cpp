// The town's tutorial: three scenes over the town, with practice likes between the first two.
#include <algorithm>

#include "frame/call_label.h"
#include "scenes/scene_parts.h"
#include "scenes/town/town/town_main.h"

namespace Rux2App::Town {

Routine<> TownMain::visit(std::vector<Model::TownActionData> castList) {
    co_await townspset(std::move(castList));
    // Without time left the town is on its way Home, and takes no step of its own any more.
    if (ttstep != 0) co_await tutorial();
}

Routine<> TownMain::tutorial() {
    // The town takes one step a frame at most: each in the frame after the one that led to it, or in the very frame
    // a tutorial scene went.
    co_await nextFrame();
    if (ttstep == 1) {
        tutorialFlag = true;
        if (cb) cb->lockFlag = true;
        buttonflag = false;
        co_await tutorialScene("tutorial1");
        ++ttstep;
        // The hearts fly from a routine of their own, started as the step is taken, so that their chances are drawn
        // among the walkers' in the same turn; waiting on it, the town takes the next step in the frame after the last.
        co_await startRoutine(liketest());
        co_await tutorialScene("tutorial2");
        Parts::send(*this, CallLabel::END_TUTORIAL, {1});
        const auto& ids = townInfo.eventIds;
        const bool closing = std::find(ids.begin(), ids.end(), 11) != ids.end();
        ttstep = closing ? 8 : 10;
        co_await nextFrame();
        if (closing) co_await tutorialScene("tutorial3");
    }
    tutorialFlag = false;
    if (cb) cb->lockFlag = false;
    buttonflag = true;
    startRoutine(CheckLoop());
    ttstep = 100;
}

Routine<> TownMain::tutorialScene(std::string name) {
    Parts::send(*this, CallLabel::VIEW_TOWN_EVENT, {std::move(name), 1});
    const int shown = ++ttstep;
    // Any scene's removal takes the step on while the tutorial runs (`OnRemoveScene`).
    co_await until([this, shown] { return ttstep != shown; });
}

Routine<> TownMain::liketest() {
    for (int i = 0; i < 10; ++i) {
        co_await seconds(0.2f);
        setmovelike();
    }
    co_await seconds(5);
    ++ttstep;
}

Routine<> TownMain::CheckLoop() {
    while (true) {
        co_await seconds(10);
        if (notifiy) notifiy->CheckList();
    }
}

}  // namespace Rux2App::Town
