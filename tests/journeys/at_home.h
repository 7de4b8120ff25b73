#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scenes/home/home/home_main.h"
#include "tests/play/app_player.h"

namespace nuvlet::testing {

/// The object's full path in its scene, found by name, for a tap that must not meet a namesake elsewhere.
inline std::string in(Harness& play, const std::string& scene, const std::string& name) {
    engine::Scene* found = play.engine().scenes().find(scene);
    if (!found) return name;
    std::string path;
    for (engine::Node& root : found->roots())
        root.visit([&](const engine::Node& node) {
            if (path.empty() && node.name() == name) path = node.path();
            return path.empty();
        });
    return path.empty() ? name : path;
}

/// Waits until the connector's busy cover has gone, as a child waits before tapping again.
inline bool free(Harness& play) {
    return play.waitFor([&] { return !shows(play, "Busy"); }, 600, "the busy cover to go");
}

/// Starts the app and plays it through the terms, the title and Home's pop-ups, to a Home at rest.
inline Harness& toHome(AppPlayer& app) {
    Harness& play = app.launch();
    for (int frame = 0; frame < 600 && !shows(play, "tapstart"); ++frame) {
        if (shows(play, "doui")) play.tap("doui");
        play.step();
    }
    EXPECT_TRUE(play.tap("View2"));
    EXPECT_TRUE(app.reach("Home"));
    engine::Scene* scene = play.engine().scenes().find("Home");
    auto* hub = scene ? scene->find("Canvas")->get<Rux2App::Home::HomeMain>() : nullptr;
    EXPECT_NE(hub, nullptr);
    if (!hub) return play;
    using PopUp = Rux2App::Home::HomeMain::PopUp;
    EXPECT_TRUE(play.waitFor([&] { return hub->ready(); }, 600, "Home to be ready"));
    // Whatever pop-ups the arrival brings are closed the way a child would close them.
    for (int frame = 0; frame < 60 * 60 && hub->state() != PopUp::Finished; ++frame) {
        if (hub->state() == PopUp::None && frame > 120) break;
        for (const char* close : {"Button_modoru_home", "Button_modoru", "Button_back", "Button_blue_tojiru"})
            if (shows(play, close)) {
                play.step(20);
                play.tap(close);
                break;
            }
        play.step();
    }
    play.step(10);
    return play;
}

/// Taps a Home menu button and waits for its scene.
inline bool open(AppPlayer& app, Harness& play, const std::string& button, const std::string& scene) {
    return play.tap(in(play, "Home", button)) && app.reach(scene);
}

}  // namespace nuvlet::testing
