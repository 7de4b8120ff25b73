// A frame of the matchmaking party as the player sees it: the whole app against the stand-in server, from the
// countdown to the way out, each frame stepped and painted by the real painter at the window's first size.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "scenes/party/machicon/machicon.h"
#include "tests/play/app_steps.h"

int main() {
    using namespace nuvlet::testing;
    AppPlayer app;
    app.width = 1280;
    app.height = 720;
    app.store("CheckedHelp", 3);
    steps::toHome(app);
    steps::toTown(app);
    Harness& play = app.play();
    Rux2App::Lib::ManagerObject::view->change("MachiCon", {0});
    if (!app.reach("MachiCon")) return 1;

    std::vector<double> times;
    const auto inParty = [&] { return play.engine().scenes().find("MachiCon") != nullptr; };
    for (int frame = 0; frame < 60 * 300 && inParty(); ++frame) {
        // Say yes whenever asked, and to the wedding too.
        for (const char* button : {"EventSoudanYesNew", "Button_hai", "Button_blue_tojiru"})
            if (nuvlet::testing::shows(play, button) && frame % 30 == 0) play.tap(button);
        const auto start = std::chrono::steady_clock::now();
        play.step();
        play.host().paint();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (times.size() < 60 * 60) return 1;
    const std::size_t p99 = times.size() * 99 / 100;
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(p99), times.end());
    std::printf("party_frame_p99_ms %.3f\n", times[p99]);
}
