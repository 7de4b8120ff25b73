#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/register.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_layout.h"
#include "frame/view/view_manager.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/harness.h"

namespace Rux2App::testing {

/// One scene of the app, played through taps with the real view and sound services and a connector that answers from
/// a table. The scenes that it leads to are plain stand-ins.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        ManagerObject::clear();
        play.engine().resize(1820, 1024);
        for (const char* label :
             {"Title", "Home", "Town", "Profile", "Achieve_Clear", "Discover", "ItemBox", "Minigame2"})
            stand_in(label);
        scenes().define("Boot", [this](engine::Scene& scene) {
            scene.create("Register", [this](engine::Node& services) {
                reg = services.add<Register>();
                reg->settings.apiKey = "271828182845904";
                view = View::buildViewService(services);
                sound = services.add<Sounds::SoundManager>();
                connector = services.add<FakeConnector>();
            });
        });
        scenes().load("Boot");
        play.step(2);
    }
    ~SceneTest() override { ManagerObject::clear(); }

    engine::Scenes& scenes() { return play.engine().scenes(); }

    /// Makes `label` a scene built by `build`, opens it through the view service and waits until it shows.
    void open(const std::string& label, const std::function<void(engine::Scene&)>& build,
              engine::Values parameter = {}) {
        scenes().define(label, build);
        ManagerObject::view->change(label, std::move(parameter));
        settle();
    }
    /// A label that leads away from the scene under test: an empty scene.
    void stand_in(const std::string& label) {
        scenes().define(label, [label](engine::Scene& scene) { scene.create(label + " root"); });
    }
    /// Runs until the view service is idle.
    void settle(int frames = 600) {
        ASSERT_TRUE(play.waitFor([] { return View::ViewManager::lockedLabel().empty(); }, frames, "the view service"));
        play.step(3);
    }
    bool current(const std::string& label) {
        return scenes().count() > 0 && scenes().at(scenes().count() - 1).name() == label;
    }
    /// The calls sent so far, as "label:parameters", and forgets them; only those of `label` when one is given (the
    /// sound service fetches its clips through the connector too).
    std::vector<std::string> takeSent(const std::string& label = "") {
        std::vector<std::string> taken;
        for (std::string& call : std::exchange(connector->sent, {}))
            if (label.empty() || call.rfind(label + ":", 0) == 0) taken.push_back(std::move(call));
        return taken;
    }
    /// Answers `label` with this after `wait` seconds.
    void serve(const std::string& label, std::function<void(GameCall&)> answer, float wait = 0.2f) {
        connector->serves[label] = {wait, std::move(answer)};
    }

    nuvlet::testing::Harness play;
    engine::Handle<Register> reg;
    engine::Handle<View::ViewManager> view;
    engine::Handle<Sounds::SoundManager> sound;
    engine::Handle<FakeConnector> connector;
};

}  // namespace Rux2App::testing
