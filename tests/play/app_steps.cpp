/*
 * Drives the app from scene to scene by tapping named objects, and waits between taps until the
 * scene's controller or the screen shows the expected state. The controllers are looked up by
 * scene and node name at each poll, because a scene may load or go while frames run. The steps
 * chain: toHome launches the app, the steps for linking, friends, profile and town start from
 * Home, and those for a picker, a search or the street need their scene open already. A failed
 * ASSERT leaves just the function it stands in, so a caller that must stop there has to check for
 * the fatal failure itself.
 */
#include "tests/play/app_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "scenes/home/achieve/achieve.h"
#include "scenes/home/discover/discover_main.h"
#include "scenes/home/home/home_main.h"
#include "scenes/town/town/town_main.h"
#include "toy/scene/toy_link_main.h"

namespace nuvlet::testing::steps {
namespace {

using Rux2App::Home::HomeMain;

// Null until the scene is loaded and its canvas carries the controller, so pollers test the
// pointer before they use it.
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

/// Home once its pop-ups are done; each page a child closes with its back button.
void settleHome(Harness& play) {
    // Looks the controller up again on each call; a pointer kept across steps could outlive its
    // scene.
    const auto finished = [&] {
        HomeMain* hub = home(play);
        return hub && hub->ready() && hub->state() == HomeMain::PopUp::Finished;
    };
    const char* const closers[] = {"Button_back", "Button_modoru_home", "Button_modoru"};
    // Closes at most five pages. Running out of turns is no failure here: the wait after the loop
    // decides whether Home got to its end.
    for (int page = 0; page < 5 && !finished(); ++page) {
        play.host().stepUntil(
            [&] {
                return finished() || std::any_of(std::begin(closers), std::end(closers),
                                                 [&](const char* n) { return shows(play, n); });
            },
            600);
        play.step(10);
        // The first closer that shows is tapped, and only one in a turn, as that tap may change
        // which buttons are up. The finished state is checked again because it may have been
        // reached during the ten steps above.
        for (const char* name : closers)
            if (!finished() && shows(play, name)) {
                ASSERT_TRUE(play.tap(name));
                break;
            }
    }
    ASSERT_TRUE(play.waitFor(finished, 600, "Home's pop-ups"));
}

/// Closes the how-to page that a scene opens on entry until its box is ticked, when it comes.
void closeHowTo(Harness& play) {
    const std::string window = "Register/Dialog webview/Window/";
    // A page that does not come within the limit is a normal outcome, so this returns without a
    // failure.
    if (!play.host().stepUntil([&] { return shows(play, window); }, 60)) return;
    play.step(10);
    // Each name is joined to the window's path, as in "Register/Dialog
    // webview/Window/Button_back", so a button of the same name elsewhere is not taken for it. If
    // none of the three shows, nothing is tapped and the wait below fails.
    for (const char* close : {"Buttons_howto/Button_modoru_home", "Buttons_howto/Button_modoru", "Button_back"})
        if (shows(play, window + close)) {
            ASSERT_TRUE(play.tap(window + close));
            break;
        }
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, window); }, 120, "the how-to page to close"));
}

}  // namespace

// An empty name is answered with false without a search. The node must be active together with its
// parents and its button interactable; whether something else covers it is not checked.
bool pressable(Harness& play, std::string_view name) {
    engine::Node* node = name.empty() ? nullptr : play.find(name);
    auto* button = node ? node->get<engine::Button>() : nullptr;
    return node && node->activeInHierarchy() && button && button->interactable;
}

// The controller sits on the root named "Town" here, not on a "Canvas" as in the lookups above.
Rux2App::Town::TownMain* town(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Town");
    engine::Node* root = scene ? scene->find("Town") : nullptr;
    return root ? root->get<Rux2App::Town::TownMain>() : nullptr;
}

void toHome(AppPlayer& app) {
    Harness& play = app.launch();
    // Only the first start asks for the terms.
    if (play.host().stepUntil([&] { return shows(play, "doui") || shows(play, "tapstart"); }, 600) &&
        shows(play, "doui"))
        ASSERT_TRUE(play.tap("doui"));
    // On a start without the terms this holds at once; after the agree tap it waits for the title
    // to come up.
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 600, "the title"));
    // The prompt only signals that the title is ready; the tap itself goes to the view.
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    settleHome(play);
}

/// Waits for the toy-link scene to show its view of that number, with no answer pending.
bool linkView(Harness& play, int number) {
    // The view number alone is not enough: the scene may already show the view while an answer is
    // pending, and a tap then could come too early.
    return play.waitFor([&] { return toyLink(play) && toyLink(play)->state() == number && !toyLink(play)->pending(); },
                        60 * 60, "toy-link view " + std::to_string(number));
}

// Walks the scene's views in the order 3, 13, 5, with the new-toy question between the last two
// when it comes. The flag `toHome` hides the function of that name inside this body.
void linkToy(AppPlayer& app, int index, bool toHome) {
    Harness& play = app.play();
    auto& toys = app.radio().toys();
    // Exactly one toy is left nearby: with index 1 of three toys the flags become false, true,
    // false. An index outside the list leaves none nearby, and the link cannot find its toy.
    for (std::size_t i = 0; i < toys.size(); ++i) toys[i].settings.nearby = int(i) == index;
    app.radio().save();
    // Home shows the link button under one of two names; the second is taken whenever the first
    // does not show.
    ASSERT_TRUE(play.tap(shows(play, "ToyLink") ? "ToyLink" : "ToyLink_new"));
    ASSERT_TRUE(app.reach("ToyLink"));
    const auto view = [&](int number) { return linkView(play, number); };
    ASSERT_TRUE(view(3));
    // closeHowTo reports with ASSERT, which returns from that function alone; the wrapper makes
    // its failure end this step too.
    ASSERT_NO_FATAL_FAILURE(closeHowTo(play));
    play.step(10);
    ASSERT_TRUE(play.tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(view(13));
    play.step(30);
    ASSERT_TRUE(play.tap("Canvas/View13/Card/Panel/yes"));
    // Only a toy this phone has never met asks whether to link it.
    ASSERT_TRUE(play.waitFor([&] { return toyLink(play)->kstate() == 8 || toyLink(play)->state() == 5; }, 60 * 30,
                             "the toy's characters or the new toy's question"));
    // When the scene went straight to view 5 there is no question to answer, and a tap on "yes"
    // would find no dialog.
    if (toyLink(play)->kstate() == 8) {
        play.step(20);
        ASSERT_TRUE(play.tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    }
    // Not a repeat of the wait above, which accepts view 5 with an answer still pending; this one
    // also waits for that answer.
    ASSERT_TRUE(view(5));
    play.step(30);
    if (!toHome) return;
    // The awards lie over the greeting, so they have to go before the home button is tapped.
    ASSERT_TRUE(closeAwards(play));
    ASSERT_TRUE(play.tap("Canvas/View5/Card/Panel/home"));
    ASSERT_TRUE(app.reach("Home"));
    // Coming back, Home opens no pop-ups.
    ASSERT_TRUE(play.waitFor([&] { return home(play) && home(play)->ready(); }, 600, "Home"));
}

// An award counts as up only while its dialog's base is active and stands at height 0. Between two
// awards the overlay scene stays loaded with the dialog elsewhere, so finding the scene alone
// would not tell.
bool awardUp(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Achieve_Clear");
    const Rux2App::Achieve::Achieve_clear* award = nullptr;
    // The first root that carries the component is kept; the roots after it are passed over.
    if (scene)
        for (engine::Node& root : scene->roots()) award = award ? award : root.get<Rux2App::Achieve::Achieve_clear>();
    engine::Node* base = award ? award->dialog.base.get() : nullptr;
    // Its reward's picture may still be on its way, under the busy cover.
    return base && base->activeInHierarchy() && base->localPosition().y == 0 && !shows(play, "Register/Busy");
}

// Does nothing when no award is up, so it can be called on each poll. The tap's result is ignored,
// as a later poll can try again.
void tapAward(Harness& play) {
    if (awardUp(play)) play.tap("Canvas/clear_dialog/base/Button_blue_tojiru");
}

// The condition has a side effect: each poll taps the award that is up, then asks whether the
// overlay scene has gone. With two awards it taps the first, polls idly while the dialog is out of
// sight, taps the second, and ends when the scene is unloaded. Without an overlay it returns true
// on the first poll.
bool closeAwards(Harness& play) {
    return play.waitFor(
        [&] {
            tapAward(play);
            return !play.engine().scenes().find("Achieve_Clear");
        },
        60 * 20, "the awards to close");
}

void befriend(AppPlayer& app, const std::string& code) {
    Harness& play = app.play();
    // Used after each server round trip, since the busy cover can still be up when the result is
    // already in place.
    const auto free = [&] { return play.waitFor([&] { return !shows(play, "Busy"); }, 600, "the busy cover to go"); };
    ASSERT_TRUE(play.tap("Friends"));
    ASSERT_TRUE(app.reach("Friends"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Find friends"); }, 300, "the friends menu"));
    ASSERT_TRUE(play.tap("BtnMenuSearch"));
    ASSERT_TRUE(play.tap("InputCode"));
    play.type(code);
    play.step(2);
    ASSERT_TRUE(play.tap("BtnSearchSearch"));
    ASSERT_TRUE(play.waitFor([&] { return play.find("friendSearch0") != nullptr; }, 600, code + " in the results"));
    ASSERT_TRUE(free());
    play.step(60);
    // The button is searched inside the first result and tapped by its full path, because its bare
    // name does not say which result it belongs to.
    ASSERT_TRUE(play.tap(play.find("friendSearch0")->find("Button_red")->path()));
    ASSERT_TRUE(play.tap("Button_red_hai"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("has been contacted."); }, 600, "the request to be sent"));
    ASSERT_TRUE(free());
    // The three panels are closed from the innermost outwards: result, search, menu.
    ASSERT_TRUE(play.tap("BtnResultBack"));
    ASSERT_TRUE(play.tap("BtnSearchBack"));
    ASSERT_TRUE(play.tap("BtnMenuTojiru"));
    ASSERT_TRUE(app.reach("Home"));
    ASSERT_TRUE(play.waitFor([&] { return home(play) && home(play)->ready(); }, 600, "Home"));
}

// Needs no scene of the app: the record goes straight to the server as that phone's own command.
// EXPECT is used because ASSERT cannot stand in a function that returns a value, so the phone is
// returned even when the upload failed.
AppPlayer::Phone childWithToy(AppPlayer& app, const Rux2App::ToyRecord& record) {
    const AppPlayer::Phone phone = app.join();
    const auto uploaded = app.send(phone, 43, {{"k", 4}, {"d", engine::toBase64Url(Rux2App::buildToyRecord(record))}});
    // The default of -1 makes a reply without a result code count as a failure.
    EXPECT_EQ(uploaded.value("ResultCode", -1), 0) << uploaded.dump();
    return phone;
}

void relinkToy(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap(shows(play, "ToyLink") ? "ToyLink" : "ToyLink_new"));
    ASSERT_TRUE(app.reach("ToyLink"));
    // Two first views are possible, 2 with characters in the app and 3 without, so the wait
    // accepts both and the branch below tells them apart.
    ASSERT_TRUE(
        play.waitFor([&] { return toyLink(play) && (toyLink(play)->state() == 2 || toyLink(play)->state() == 3); },
                     60 * 60, "the toy-link scene's first view"));
    // Characters still in the app go home first; after a wedding the toy already holds the family.
    if (toyLink(play)->state() == 2) {
        play.step(10);
        ASSERT_TRUE(play.tap("Canvas/View2/Card/Panel/returnrux2"));
        play.step(20);
        ASSERT_TRUE(play.tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
        // Sending the characters home passes through views 7 and 6 before the scene is back at 3,
        // where both ways meet.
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
    ASSERT_TRUE(closeAwards(play));
}

void toTown(AppPlayer& app, const std::string& shots) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap("Town"));
    // A guest gets the gate scene and others the town itself, so either one ends the wait.
    ASSERT_TRUE(play.waitFor([&] { return town(play) || play.engine().scenes().find("GestGate"); }, 60 * 30,
                             "the town or its gate"));
    if (play.engine().scenes().find("GestGate")) {
        // The button may show before it takes taps, hence pressable and not just shows.
        ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open"));
        ASSERT_TRUE(play.tap("Button_yes"));
    }
    ASSERT_TRUE(app.reach("Town"));
    // The first visit's cards: turned to their end and closed. The third tutorial's cards are a set of their own.
    const auto ready = [&] { return town(play) && town(play)->tutorialStep() == 100; };
    // The set photographed last, so that only the first card of each set is saved.
    std::string shown;
    for (int card = 0; card < 20 && !ready(); ++card) {
        std::string button, set;
        play.host().stepUntil(
            [&] {
                // Within a set "bt_next" is tried before "bt_close", so cards are turned for as
                // long as there is a next one. The paths look like
                // "Canvas/MainObj/tutorial1/bt_next".
                for (const char* tutorial : {"tutorial1", "tutorial2", "tutorial3", "tutorial"})
                    for (const char* name : {"bt_next", "bt_close"}) {
                        const std::string path = std::string("Canvas/MainObj/") + tutorial + "/" + name;
                        if (shows(play, path)) {
                            button = path;
                            set = tutorial;
                            return true;
                        }
                    }
                return ready();
            },
            60 * 20);
        // No button means that the town became ready or the wait ran out; the last wait of this
        // function tells which.
        if (button.empty()) break;
        play.step(20);
        // With shots "guest_" the first card of "tutorial1" is saved as "guest_tutorial1"; its
        // second card finds set equal to shown and is skipped.
        if (!shots.empty() && set != shown) play.screenshot(shots + set);
        shown = set;
        ASSERT_TRUE(play.tap(button));
        play.step(10);
    }
    ASSERT_TRUE(play.waitFor(ready, 60 * 30, "the town to take taps"));
}

void openProfile(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap("Profile"));
    ASSERT_TRUE(app.reach("Profile"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, ownProfile + "Button_setup"); }, 600, "the profile window"));
    play.step(20);
}

// Cells are picked by their place among the grid's children, counted from 0, so index 2 is the
// third child. An index past the end leaves the cell null and fails the step.
void pickCell(Harness& play, const std::string& window, int index) {
    engine::Node* grid = play.find("Canvas/" + window + "/Window/Panel/List/Content");
    ASSERT_NE(grid, nullptr);
    engine::Node* cell = nullptr;
    int at = 0;
    for (engine::Node& child : grid->children())
        if (at++ == index) cell = &child;
    ASSERT_NE(cell, nullptr);
    engine::InterfaceFrame frame;
    frame.build(play.engine());
    const auto* rect = cell->get<engine::RectTransform>();
    // The centre of the cell's own rectangle is turned into screen pixels, and the tap goes to
    // that point instead of to a name.
    play.tapAt(rect->toScreen()(rect->rect().centre()));
    play.step(4);
}

void chooseHair(Harness& play, int index) {
    ASSERT_TRUE(play.tap(profileSetup + "PartsCard/Button_hair"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/AvatarElementSelectWindow"); }, 120, "the hair"));
    play.step(4);
    pickCell(play, "AvatarElementSelectWindow", index);
    // The tap on the cell only marks the hair; this button keeps it and closes the picker.
    ASSERT_TRUE(play.tap("Canvas/AvatarElementSelectWindow/Window/Panel/Button_ok"));
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "Canvas/AvatarElementSelectWindow"); }, 60, "the picker to go"));
}

namespace {

Rux2App::Discover::DiscoverMain* discover(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Discover");
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<Rux2App::Discover::DiscoverMain>() : nullptr;
}

}  // namespace

// The treasure search must be open, since the waits use its controller without a null check. A
// time-out is recorded as a failure but still returns a dialog number.
int searchAt(Harness& play, float latitude, float longitude) {
    using State = Rux2App::Discover::DiscoverMain::State;
    // The position has to be set before the tap that starts the search.
    play.host().location().setFix({{latitude, longitude}});
    EXPECT_TRUE(play.tap("ButtonSearch"));
    // A missing location ends in a state of its own with the dialog number still 0, so waiting for
    // a number other than 0 would miss that end.
    EXPECT_TRUE(
        play.waitFor([&] { return discover(play)->dialog() != 0 || discover(play)->state() == State::NoLocation; },
                     60 * 60, "the search's end"));
    play.step(40);
    return discover(play)->dialog();
}

// `shown` is the number searchAt returned and indexes the names directly, so it must lie between 0
// and 4: 1 closes "GetItemDialog", 3 closes "SearchFailed".
void closeSearchDialog(Harness& play, int shown) {
    const char* dialogs[] = {"LocationOff", "GetItemDialog", "GetNuvliDialog", "SearchFailed", "NothingFound"};
    engine::Node* dialog = play.find(dialogs[shown]);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(play.tap(dialog->path() + "/Panel/Close"));
    ASSERT_TRUE(play.waitFor([&] { return discover(play)->view() == 1; }, 120, "the top view"));
}

void lookAt(AppPlayer& app, engine::Vec3 point) {
    Harness& play = app.play();
    Rux2App::Town::TownMain* main = town(play);
    ASSERT_TRUE(main && main->cb && main->cb->cam) << "no town to look round";
    const engine::Camera& camera = *main->cb->cam;
    const float width = float(play.engine().screen().width), height = float(play.engine().screen().height);
    for (int drag = 0; drag < 30; ++drag) {
        // Measured anew before each swipe, so an error in the estimated glide is corrected by the
        // next one. On a screen 1820 wide the loop ends once x lies between 364 and 1456.
        const float x = camera.worldToScreenPoint(point).x;
        if (x > width * 0.2f && x < width * 0.8f) return;
        // A finger on the pavement swipes the street along, as far as the point is away: a swipe of s pixels over a
        // tenth of a second glides the camera about 0.00034 s² units, and the street stands still again.
        const float units = std::abs(x - width / 2) / camera.projection().pixelsPerUnit();
        // A point 4 units off gives sqrt(4 / 0.00034), about 108 pixels. The upper limit of 300
        // pixels glides about 30 units, so a farther point takes several swipes.
        const float swipe = std::clamp(std::sqrt(units / 0.00034f), 40.f, 300.f);
        // The street follows the finger: a point left of the middle needs a swipe to the right.
        play.dragAt({width / 2, height * 0.72f}, {x < width / 2 ? swipe : -swipe, 0}, 6);
        play.step(90);
    }
    ADD_FAILURE() << "the street never brought " << point.x << " into sight";
}

void tapInTown(AppPlayer& app, const std::string& path) {
    Harness& play = app.play();
    Rux2App::Town::TownMain* main = town(play);
    engine::Node* piece = play.find(path);
    auto* box = piece ? piece->get<engine::BoxCollider>() : nullptr;
    ASSERT_TRUE(main && main->cb && main->cb->cam && box) << "no " << path << " in the town";
    const engine::Camera& camera = *main->cb->cam;
    const float width = float(play.engine().screen().width), height = float(play.engine().screen().height);
    // The upper part of the picture first, over the heads of those who walk past.
    const auto spots = [&] {
        const engine::Bounds bounds = box->bounds();
        std::vector<engine::Vec2> at;
        // Nine candidates, the best first. For a box from x 2 to 6 and y 0 to 4 the first point is
        // (4, 3): the middle across, three quarters up.
        for (float up : {0.75f, 0.55f, 0.9f})
            for (float across : {0.5f, 0.3f, 0.7f}) {
                const engine::Vec3 point{bounds.min.x + (bounds.max.x - bounds.min.x) * across,
                                         bounds.min.y + (bounds.max.y - bounds.min.y) * up, bounds.centre().z};
                at.push_back(camera.worldToScreenPoint(point));
            }
        return at;
    };
    lookAt(app, box->bounds().centre());
    play.step(30);
    std::optional<engine::Vec2> free;
    ASSERT_TRUE(play.waitFor(
        [&] {
            engine::InterfaceFrame frame;
            frame.build(play.engine());
            for (const engine::Vec2 at : spots()) {
                // A spot off the screen or under any part of the interface is passed over, because
                // the tap would not reach the street there.
                if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height || !frame.hitTest(at).empty()) continue;
                const auto hit = engine::Physics::raycast(play.engine(), camera.screenPointToRay(at),
                                                          Rux2App::Town::CameraBehaviour::kRayLength,
                                                          1u << Rux2App::Town::CameraBehaviour::kTapLayer);
                // The ray must meet this very piece first. A walker in front is hit instead, and
                // then the next spot or a later poll gets its chance.
                if (hit && &hit->collider->node() == piece) {
                    free = at;
                    return true;
                }
            }
            return false;
        },
        60 * 10, path + " in sight and clear"));
    // Only reached with a spot found, as a time-out has already returned. No step is run in
    // between, so that no walker moves into the way.
    play.tapAt(*free);
}

}  // namespace nuvlet::testing::steps
