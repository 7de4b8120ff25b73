#include "tests/play/app_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "scenes/home/home/home_main.h"
#include "scenes/town/town/town_main.h"
#include "toy/scene/toy_link_main.h"

namespace nuvlet::testing::steps {
namespace {

using Rux2App::Home::HomeMain;

HomeMain* home(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Home");
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<HomeMain>() : nullptr;
}

Rux2App::ToyLink::ToyLinkMain* toyLink(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("ToyLink");
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<Rux2App::ToyLink::ToyLinkMain>() : nullptr;
}

Rux2App::Town::TownMain* town(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Town");
    engine::Node* root = scene ? scene->find("Town") : nullptr;
    return root ? root->get<Rux2App::Town::TownMain>() : nullptr;
}

bool pressable(Harness& play, std::string_view name) {
    engine::Node* node = play.find(name);
    auto* button = node ? node->get<engine::Button>() : nullptr;
    return node && node->activeInHierarchy() && button && button->interactable;
}

/// Home once its pop-ups are done; each page a child closes with its back button.
void settleHome(Harness& play) {
    const auto finished = [&] {
        HomeMain* hub = home(play);
        return hub && hub->ready() && hub->state() == HomeMain::PopUp::Finished;
    };
    const char* const closers[] = {"Button_back", "Button_modoru_home", "Button_modoru"};
    for (int page = 0; page < 5 && !finished(); ++page) {
        play.host().stepUntil(
            [&] {
                return finished() || std::any_of(std::begin(closers), std::end(closers),
                                                 [&](const char* n) { return shows(play, n); });
            },
            600);
        play.step(10);
        for (const char* name : closers)
            if (!finished() && shows(play, name)) {
                ASSERT_TRUE(play.tap(name));
                break;
            }
    }
    ASSERT_TRUE(play.waitFor(finished, 600, "Home's pop-ups"));
}

}  // namespace

bool shows(Harness& play, std::string_view name) {
    engine::Node* node = play.find(name);
    return node && node->activeInHierarchy();
}

void toHome(AppPlayer& app) {
    Harness& play = app.launch();
    // Only the first start asks for the terms.
    if (play.host().stepUntil([&] { return shows(play, "doui") || shows(play, "tapstart"); }, 600) &&
        shows(play, "doui"))
        ASSERT_TRUE(play.tap("doui"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 600, "the title"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    settleHome(play);
}

/// Waits for the toy-link scene to show its view of that number, with no answer pending.
bool linkView(Harness& play, int number) {
    return play.waitFor([&] { return toyLink(play) && toyLink(play)->state() == number && !toyLink(play)->pending(); },
                        60 * 60, "toy-link view " + std::to_string(number));
}

void linkToy(AppPlayer& app, int index) {
    Harness& play = app.play();
    auto& toys = app.radio().toys();
    for (std::size_t i = 0; i < toys.size(); ++i) toys[i].settings.nearby = int(i) == index;
    app.radio().save();
    ASSERT_TRUE(play.tap(shows(play, "ToyLink") ? "ToyLink" : "ToyLink_new"));
    ASSERT_TRUE(app.reach("ToyLink"));
    const auto view = [&](int number) { return linkView(play, number); };
    ASSERT_TRUE(view(3));
    play.step(10);
    ASSERT_TRUE(play.tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(view(13));
    play.step(30);
    ASSERT_TRUE(play.tap("Canvas/View13/Card/Panel/yes"));
    ASSERT_TRUE(play.waitFor([&] { return toyLink(play)->kstate() == 8; }, 60 * 30, "the new toy's question"));
    play.step(20);
    ASSERT_TRUE(play.tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    ASSERT_TRUE(view(5));
    play.step(30);
    ASSERT_TRUE(play.tap("Canvas/View5/Card/Panel/home"));
    ASSERT_TRUE(app.reach("Home"));
    // Coming back, Home opens no pop-ups.
    ASSERT_TRUE(play.waitFor([&] { return home(play) && home(play)->ready(); }, 600, "Home"));
}

void relinkToy(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap(shows(play, "ToyLink") ? "ToyLink" : "ToyLink_new"));
    ASSERT_TRUE(app.reach("ToyLink"));
    ASSERT_TRUE(
        play.waitFor([&] { return toyLink(play) && (toyLink(play)->state() == 2 || toyLink(play)->state() == 3); },
                     60 * 60, "the toy-link scene's first view"));
    // Characters still in the app go home first; after a wedding the toy already holds the family.
    if (toyLink(play)->state() == 2) {
        play.step(10);
        ASSERT_TRUE(play.tap("Canvas/View2/Card/Panel/returnrux2"));
        play.step(20);
        ASSERT_TRUE(play.tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
        ASSERT_TRUE(linkView(play, 7));
        play.step(20);
        ASSERT_TRUE(play.tap("Canvas/View7/Card/Panel/yes"));
        ASSERT_TRUE(linkView(play, 6));
        play.step(30);
        ASSERT_TRUE(play.tap("Canvas/View6/Card/Panel/ok"));
    }
    ASSERT_TRUE(linkView(play, 3));
    play.step(10);
    ASSERT_TRUE(play.tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(linkView(play, 13));
    play.step(20);
    ASSERT_TRUE(play.tap("Canvas/View13/Card/Panel/yes"));
    // A toy this phone has known may be asked about first.
    ASSERT_TRUE(play.waitFor(
        [&] { return toyLink(play)->kstate() == 8 || (toyLink(play)->state() == 5 && !toyLink(play)->pending()); },
        60 * 60, "the toy's characters"));
    if (toyLink(play)->kstate() == 8) {
        play.step(20);
        ASSERT_TRUE(play.tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    }
    ASSERT_TRUE(linkView(play, 5));
    play.step(30);
}

void toTown(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap("Town"));
    ASSERT_TRUE(play.waitFor([&] { return town(play) || play.engine().scenes().find("GestGate"); }, 60 * 30,
                             "the town or its gate"));
    if (play.engine().scenes().find("GestGate")) {
        ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open"));
        ASSERT_TRUE(play.tap("Button_yes"));
    }
    ASSERT_TRUE(app.reach("Town"));
    // The first visit's cards: turned to their end and closed.
    const auto ready = [&] { return town(play) && town(play)->ttstep == 100; };
    for (int card = 0; card < 20 && !ready(); ++card) {
        std::string button;
        play.host().stepUntil(
            [&] {
                for (const char* set : {"tutorial1", "tutorial2", "tutorial3"})
                    for (const char* name : {"bt_next", "bt_close"}) {
                        const std::string path = std::string("Canvas/MainObj/") + set + "/" + name;
                        if (shows(play, path)) {
                            button = path;
                            return true;
                        }
                    }
                return ready();
            },
            60 * 20);
        if (button.empty()) break;
        play.step(20);
        ASSERT_TRUE(play.tap(button));
        play.step(10);
    }
    ASSERT_TRUE(play.waitFor(ready, 60 * 30, "the town to take taps"));
}

}  // namespace nuvlet::testing::steps
