// A child who taps anything: seeded random taps, drags and keys from Home through the whole app, for an hour of game
// time, while the server now and then fails or garbles a reply and the toy drops its link. The app must not crash or
// leak (the sanitizers' build runs this too) and must never leave a screen with no way on.
//
// Two seeds run by default; NUVLET_MONKEY_SEEDS=20 runs twenty, NUVLET_MONKEY_MINUTES shortens or lengthens each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"
#include "engine/ui/selectable.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int framesPerSecond = 60;
/// How long a screen may offer nothing to tap before it counts as stuck: longer than any wait the app shows on
/// purpose (a party's round, a game's count-down, a slow reply with its retry).
constexpr int stuckSeconds = 120;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::max(1, std::atoi(value)) : fallback;
}

/// Something a tap would press: the point to tap and the component that takes it.
struct Target {
    Vec2 at;
    engine::Component* handler = nullptr;
};

engine::Component* pressHandler(Node* node) {
    for (; node; node = node->parent())
        for (engine::Component* component : node->getAll<engine::Component>()) {
            auto* handler = dynamic_cast<engine::PointerHandler*>(component);
            if (handler && component->live() && handler->handlesPress()) return component;
        }
    return nullptr;
}

/// Every control on screen that a tap on its middle reaches, and that would take it: the ways on from here.
std::vector<Target> waysOn(Harness& play) {
    engine::InterfaceFrame frame;
    frame.build(play.engine());
    const engine::Screen& screen = play.engine().screen();
    const engine::Rect onScreen{{0, 0}, {float(screen.width - 1), float(screen.height - 1)}};
    std::vector<Target> found;
    std::set<engine::Component*> seen;
    for (const auto& element : frame.elements()) {
        if (element.kind != engine::InterfaceFrame::Element::Kind::Graphic || !element.catches) continue;
        const Vec2 at = element.toScreen(element.rect.centre());
        if (!onScreen.contains(at) || !element.clip.contains(at)) continue;
        const std::vector<Node*> hits = frame.hitTest(at);
        if (hits.empty() || (hits.front() != element.node && !hits.front()->isChildOf(*element.node))) continue;
        engine::Component* handler = pressHandler(hits.front());
        if (!handler || !seen.insert(handler).second) continue;
        if (auto* selectable = dynamic_cast<engine::Selectable*>(handler); selectable && !selectable->usable())
            continue;
        found.push_back({at, handler});
    }
    return found;
}

std::string scenesLoaded(Harness& play) {
    std::string names;
    for (int i = 0; i < play.engine().scenes().count(); ++i)
        names += (names.empty() ? "" : ", ") + play.engine().scenes().at(i).name();
    return names;
}

/// The monkey's hands and its bad luck, all from one seed.
class Monkey {
public:
    Monkey(AppPlayer& app, unsigned seed) : app_(app), random_(seed) {}

    /// The server's misfortunes: a few replies lost, refused or mangled.
    engine::HttpResponse spoil(engine::HttpResponse response) {
        const int roll = below(100);
        if (roll < 3) return {0, "connection reset", ""};
        if (roll < 5) return {500, "HTTP 500", "<html>Internal Server Error</html>"};
        if (roll < 7 && !response.body.empty()) {
            response.body.resize(std::size_t(below(int(response.body.size()))));
        } else if (roll < 8) {
            for (int i = 0; i < 8 && !response.body.empty(); ++i)
                response.body[std::size_t(below(int(response.body.size())))] = char(below(256));
        } else if (roll < 9) {
            response.body = R"({"ResultCode":"x","UserId":[],"Data":{}})";
        }
        return response;
    }

    /// One thing a child does, and then a little while of watching.
    void act() {
        Harness& play = app_.play();
        const engine::Screen& screen = play.engine().screen();
        const Vec2 anywhere{float(below(screen.width)), float(below(screen.height))};
        const int roll = below(100);
        if (roll < 70) {
            const std::vector<Target> targets = waysOn(play);
            if (!targets.empty()) play.tapAt(targets[std::size_t(below(int(targets.size())))].at);
        } else if (roll < 80) {
            play.tapAt(anywhere);
        } else if (roll < 90) {
            drag(anywhere, {float(below(800) - 400), float(below(600) - 300)});
        } else {
            press();
        }
        play.step(1 + below(framesPerSecond * 2));
    }

    /// Now and then the toy walks off in the middle of a link.
    void maybeDropToy() {
        if (below(100) < 2) app_.radio().dropLink();
    }

    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    void drag(Vec2 from, Vec2 by) {
        Harness& play = app_.play();
        post(engine::InputEvent::Kind::PointerDown, from);
        const int frames = 2 + below(20);
        for (int i = 1; i <= frames; ++i) {
            play.step();
            post(engine::InputEvent::Kind::PointerMove, from + by * (float(i) / float(frames)));
        }
        play.step();
        post(engine::InputEvent::Kind::PointerUp, from + by);
        play.step();
    }

    void press() {
        static constexpr engine::Key keys[] = {engine::Key::Escape, engine::Key::Enter, engine::Key::Backspace,
                                               engine::Key::Tab,    engine::Key::Space, engine::Key::Left};
        Harness& play = app_.play();
        if (engine::InputField::focusedField() && below(2) == 0) {
            static constexpr const char* words[] = {"a", "Mimi", "12345", "🐱", "'; --", "ねこ", "\t", ""};
            engine::InputEvent text;
            text.kind = engine::InputEvent::Kind::Text;
            text.text = words[below(int(std::size(words)))];
            play.engine().post(text);
            play.step();
            return;
        }
        engine::InputEvent key;
        key.key = keys[below(int(std::size(keys)))];
        key.kind = engine::InputEvent::Kind::KeyDown;
        play.engine().post(key);
        play.step();
        key.kind = engine::InputEvent::Kind::KeyUp;
        play.engine().post(key);
        play.step();
    }

    void post(engine::InputEvent::Kind kind, Vec2 at) {
        engine::InputEvent event;
        event.kind = kind;
        event.position = at;
        app_.play().engine().post(event);
    }

    AppPlayer& app_;
    std::mt19937 random_;
};

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, TapsThroughAnHourAndAlwaysFindsAWayOn) {
    const unsigned seed = unsigned(GetParam());
    const int minutes = fromEnvironment("NUVLET_MONKEY_MINUTES", 60);
    AppPlayer app;
    Monkey monkey(app, seed);
    steps::toHome(app);
    ASSERT_FALSE(HasFatalFailure());
    Harness& play = app.play();
    // Some toys are about, each behaving as its seed says.
    for (auto& toy : app.radio().toys()) toy.settings.nearby = monkey.below(2) == 0;
    app.radio().save();
    app.tamper = [&monkey](const engine::HttpRequest&, engine::HttpResponse response) {
        return monkey.spoil(std::move(response));
    };

    const double end = play.host().clock().realtime() + minutes * 60.0;
    double lastWayOn = play.host().clock().realtime();
    double nextToyMischief = 0;
    std::map<std::string, int> visits;
    std::string previous;
    while (play.host().clock().realtime() < end) {
        monkey.act();
        const double now = play.host().clock().realtime();
        if (now >= nextToyMischief) {
            monkey.maybeDropToy();
            nextToyMischief = now + 1;
        }
        const std::string scenes = scenesLoaded(play);
        if (scenes != previous) ++visits[scenes];
        previous = scenes;
        if (!waysOn(play).empty()) {
            lastWayOn = now;
        } else if (now - lastWayOn > stuckSeconds) {
            play.screenshot("monkey-stuck-" + std::to_string(seed));
            std::string texts;
            for (const std::string& text : play.visibleTexts()) texts += " [" + text + "]";
            FAIL() << "seed " << seed << ": nothing to tap for " << stuckSeconds << " s at " << int(now) << " s, in "
                   << scenes << "; showing" << texts;
        }
    }
    std::cout << "seed " << seed << " saw:";
    for (const auto& [scenes, times] : visits) std::cout << " {" << scenes << "} x" << times;
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1, 1 + fromEnvironment("NUVLET_MONKEY_SEEDS", 2)));

}  // namespace
}  // namespace nuvlet::testing
