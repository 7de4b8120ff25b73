// The town at its busiest, in software at 1280x720: forty characters, each with a pet, walking the street. Measures
// the worst frame of the entry, the updates alone (the 99th percentile) and whole frames with their painting (the
// median and the 99th percentile), at 1280x720 and again at 2560x1440. The whole app runs against the stand-in server,
// reached by taps as a player would.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "frame/model/pet.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_player.h"

namespace {

using Clock = std::chrono::steady_clock;
using nuvlet::testing::AppPlayer;
using nuvlet::testing::Harness;
using Rux2App::Town::TownMain;

constexpr int kWidth = 1280, kHeight = 720, kLargeWidth = 2560, kLargeHeight = 1440, kSamples = 600;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> times, double share) {
    const auto at = times.begin() + std::ptrdiff_t(double(times.size() - 1) * share);
    std::nth_element(times.begin(), at, times.end());
    return *at;
}

bool until(Harness& play, const std::function<bool()>& condition, int frames) {
    return play.host().stepUntil(condition, frames);
}

TownMain* town(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Town");
    engine::Node* root = scene ? scene->find("Town") : nullptr;
    return root ? root->get<TownMain>() : nullptr;
}

/// Every character without a pet gets one, so that forty pets follow forty characters.
void givePets(TownMain& main) {
    for (auto& [key, holder] : main.cast()) {
        auto* user = holder ? holder->get<Rux2App::Town::TownUser>() : nullptr;
        if (!user || !user->user() || user->user()->pet || !user->petAct || !user->charaAct) continue;
        auto pet = std::make_shared<Rux2App::Lib::Model::NuvPet>(2);
        pet->init({.id = 2, .name = std::string("Pip"), .parts = std::vector{701, 2}, .palettes = std::vector{1}});
        user->user()->pet = pet;
        user->petAct->node().setActive(true);
        user->petAct->init(user->user(), user->charaAct->node());
    }
}

/// Sends every character that stands still on a walk along the street.
void keepWalking(TownMain& main) {
    for (auto& [key, holder] : main.cast()) {
        auto* user = holder ? holder->get<Rux2App::Town::TownUser>() : nullptr;
        if (!user || !user->charaAct || user->charaAct->state == 1) continue;
        const engine::Vec3 at = user->charaAct->node().position();
        user->charaAct->move(std::clamp(at.x + float(engine::Random::range(-6, 6)), -50.f, 50.f), at.y,
                             float(engine::Random::range(-40, 0)) / 10, nullptr);
    }
}

}  // namespace

int main() {
    AppPlayer app;
    app.script = [](int command) -> std::optional<std::string> {
        if (command == 65)
            return R"({"ResultCode":0,"c":65,"ResultDetail":0,"TutorialList":{"1":{"tutorial_flag":1}}})";
        return std::nullopt;
    };
    Harness& play = app.launch();
    play.engine().resize(kWidth, kHeight);
    if (!until(play, [&] { return shows(play, "doui"); }, 600) || !play.tap("doui")) return 1;
    if (!until(play, [&] { return shows(play, "tapstart"); }, 120) || !play.tap("View2")) return 1;
    if (!app.reach("Home")) return 1;
    for (int page = 0; page < 4; ++page) {
        if (!until(play, [&] { return shows(play, "Register/Dialog webview"); }, 60 * 20)) break;
        play.step(30);
        play.tap(shows(play, "Button_modoru_home") ? "Button_modoru_home" : "Button_back");
        play.step(60);
    }
    if (!play.tap("Town") || !app.reach("GestGate")) return 1;
    engine::Node* yes = nullptr;
    if (!until(play, [&] { return (yes = play.find("Button_yes")) && yes->get<engine::Button>()->interactable; }, 180))
        return 1;
    play.tap("Button_yes");

    // The entry: from the tap until the town has everybody in it and answers taps, each frame drawn.
    double worstEntry = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const auto start = Clock::now();
        play.step();
        play.host().paint();
        worstEntry = std::max(worstEntry, since(start));
        if (TownMain* main = town(play); main && main->tutorialStep() == 100) break;
    }
    TownMain* main = town(play);
    if (!main || main->tutorialStep() != 100) return 1;
    givePets(*main);
    play.step(60);

    std::vector<double> updates;
    for (int i = 0; i < kSamples; ++i) {
        if (i % 30 == 0) keepWalking(*main);
        const auto start = Clock::now();
        play.step();
        updates.push_back(since(start));
    }
    const auto frames = [&] {
        std::vector<double> times;
        for (int i = 0; i < kSamples; ++i) {
            if (i % 30 == 0) keepWalking(*main);
            const auto start = Clock::now();
            play.step();
            play.host().paint();
            times.push_back(since(start));
        }
        return times;
    };
    const std::vector<double> small = frames();
    // As many pixels as a 1280x720 window paints on a screen of twice the density. The window paints the frames after
    // it grows, as it does those of the entry before the first run: what the new size costs once is not the walk's.
    play.engine().resize(kLargeWidth, kLargeHeight);
    for (int i = 0; i < 60; ++i) {
        play.step();
        play.host().paint();
    }
    const std::vector<double> large = frames();
    std::printf("town_characters %d\n", int(main->cast().size()));
    std::printf("town_update_p99_ms %.3f\n", percentile(updates, 0.99));
    std::printf("town_frame_ms %.3f\n", percentile(small, 0.5));
    std::printf("town_frame_p99_ms %.3f\n", percentile(small, 0.99));
    std::printf("town_frame_1440p_ms %.3f\n", percentile(large, 0.5));
    std::printf("town_frame_1440p_p99_ms %.3f\n", percentile(large, 0.99));
    std::printf("town_entry_worst_frame_ms %.3f\n", worstEntry);
}
