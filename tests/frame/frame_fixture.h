#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/interfaces/connector.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/manager_object.h"
#include "frame/register.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_layout.h"
#include "platform/desktop/paint/image_painter.h"
#include "platform/headless/headless_host.h"

namespace Rux2App::testing {

using namespace engine;

/// Serves calls from a table of handlers, each answering after its own wait, as the real connector does.
class FakeConnector final : public Component, public Net::IConnector {
public:
    struct Serve {
        float wait = 0;
        std::function<void(GameCall&)> answer;
    };
    std::map<std::string, Serve> serves;
    std::vector<std::string> sent;

    RoutineHandle send(CallPtr call) override {
        sent.push_back(call->method() + ":" + call->paramToString());
        return startRoutine(serve(std::move(call)));
    }

private:
    Routine<> serve(CallPtr call) {
        const auto found = serves.find(call->method());
        if (found == serves.end()) co_return call->answer(false, "unknown call label:" + call->method());
        const Serve serve = found->second;
        co_await seconds(serve.wait);
        serve.answer(*call);
    }
};

/// A scene's controller that hears its parameters and is ready when told.
class Controller final : public Component, public IReceiver, public IReadyable {
public:
    std::vector<Values> received;
    bool isReady = true;

    void receive(const Values& parameter) override { received.push_back(parameter); }
    bool ready() const override { return isReady; }
};

/// A headless app frame: the services object with the real view and sound services and a fake connector, and scenes
/// with a controller each.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() {
        ManagerObject::clear();
        host.engine().resize(1820, 1024);
        for (const char* label : {"Title", "Home", "Town", "Profile", "Achieve_Clear", "Propose"}) defineScene(label);
        scenes().define("Boot", [this](Scene& scene) {
            scene.create("Register", [this](Node& services) {
                reg = services.add<Register>();
                reg->settings.apiKey = "271828182845904";
                view = View::buildViewService(services);
                sound = services.add<Sounds::SoundManager>();
                connector = services.add<FakeConnector>();
            });
        });
        scenes().load("Boot");
    }
    ~FrameTest() override { ManagerObject::clear(); }

    Scenes& scenes() { return host.engine().scenes(); }

    /// A scene with a backdrop of its own colour, so that a shot shows which one is up.
    void defineScene(const std::string& label, bool ready = true) {
        scenes().define(label, [label, ready](Scene& scene) {
            Node& root = scene.create(label + " root");
            root.add<RectTransform>().setStretched();
            root.add<Canvas>();
            root.add<Image>().color = Color::hex(0xb8e6c8);
            root.add<Controller>().isReady = ready;
        });
    }
    Controller* controllerOf(const std::string& label) {
        Scene* scene = scenes().find(label);
        return scene ? scene->root(0).get<Controller>() : nullptr;
    }
    /// Runs until the view service is idle: no operation holds the lock.
    void settle(int maxFrames = 600) {
        ASSERT_TRUE(host.stepUntil([] { return View::ViewManager::lockedLabel().empty(); }, maxFrames));
        host.step(2);
    }
    std::vector<std::string> loadedScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < scenes().count(); ++i) names.push_back(scenes().at(i).name());
        return names;
    }

    /// The middle of an interface object on screen, as last laid out.
    Vec2 centreOf(const Node& node) {
        host.paint();
        const auto* rect = node.get<RectTransform>();
        return rect->toScreen()(rect->rect().centre());
    }
    /// Presses and releases the pointer over the object, through the interface's own hit test; fails when something
    /// else lies on top of it there.
    void tap(const Node& node) {
        const Vec2 at = centreOf(node);
        const std::vector<Node*> hits = hitTest(host.engine(), at);
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits.front() == &node || hits.front()->isChildOf(node)) << hits.front()->path();
        host.engine().post(InputEvent{.kind = InputEvent::Kind::PointerDown, .position = at});
        host.step();
        host.engine().post(InputEvent{.kind = InputEvent::Kind::PointerUp, .position = at});
        host.step();
    }
    /// Saves the screen as `name`.png when NUVLET_SHOTS names a folder.
    void shot(const std::string& name) {
        host.paint();
        if (const char* folder = std::getenv("NUVLET_SHOTS"); folder && *folder)
            EXPECT_TRUE(painter->savePng(std::string(folder) + "/" + name + ".png"));
    }

    std::vector<std::string> warnings;
    Log::Tap tap_{[this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) warnings.emplace_back(line);
    }};
    ImagePainter* painter = nullptr;
    headless::HeadlessHost host{[this] {
        auto made = std::make_unique<ImagePainter>();
        painter = made.get();
        return made;
    }()};
    Handle<Register> reg;
    Handle<View::ViewManager> view;
    Handle<Sounds::SoundManager> sound;
    Handle<FakeConnector> connector;
};

}  // namespace Rux2App::testing
