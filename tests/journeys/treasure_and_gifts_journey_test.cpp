// The treasure search and the item box against the stand-in server and the simulated toys: what a place gives lands
// in the item box, goes to the toy, and only then leaves the server's books.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/manager_object.h"
#include "frame/view/theme/digit_art.h"
#include "frame/view/widgets/reward_widgets.h"
#include "scenes/home/discover/discover_main.h"
#include "scenes/home/itembox/item_box.h"
#include "tests/journeys/at_home.h"
#include "tests/play/app_steps.h"
#include "tests/toy/radio_fixture.h"
#include "toy/link/ble_controller.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Discover::DiscoverMain;
using Rux2App::Lib::ManagerObject;

constexpr int BookItem = 33, BookPoints = 34;

template <class Controller>
Controller* controller(Harness& play, const char* scene) {
    engine::Scene* found = play.engine().scenes().find(scene);
    engine::Node* canvas = found ? found->find("Canvas") : nullptr;
    return canvas ? canvas->get<Controller>() : nullptr;
}

int count(const std::vector<int>& commands, int command) {
    return int(std::count(commands.begin(), commands.end(), command));
}

class TreasureJourney : public ::testing::Test {
protected:
    TreasureJourney() : play(toHome(app)), radio(play.host(), folder.path) {
        // The radio came after the start-up had asked the plug-in slot for it.
        NuvletBLE::BLEController::attach(&play.host().plugin());
        // The toy was linked on an earlier day; linking is the toy-link screen's own journey.
        ManagerObject::app.toys = {{1, radio.radio.toys().at(0).address, "My Nuvlet"}};
        play.host().location().setEnabled(true);
    }

    /// Changes the phone's settings as its owner would, in the radio's own files.
    template <class Change>
    void phone(Change change) {
        change(radio.radio.phone());
        radio.radio.save();
    }
    DiscoverMain& discover() { return *controller<DiscoverMain>(play, "Discover"); }
    Rux2App::ItemBox::ItemBox& box() { return *controller<Rux2App::ItemBox::ItemBox>(play, "ItemBox"); }
    /// The points the box's points panel shows, read from its digit pictures.
    int shownPoints() {
        engine::Node* panel = play.find(in(play, "ItemBox", "EventPresentPoint") + "/waku/NuvliView");
        const auto* points = panel ? panel->get<Rux2App::Lib::Model::NuvliBehaviour>() : nullptr;
        if (!points) return -1;
        const auto& sprites = Rux2App::theme::digit_art::digits();
        int value = 0, place = 1;
        for (const auto& image : points->numImages) {
            if (!image->node().activeSelf()) break;
            value += place * int(std::find(sprites.begin(), sprites.end(), image->sprite) - sprites.begin());
            place *= 10;
        }
        return value;
    }

    /// Searches at a place; answers the dialog it ended in (1 item, 2 points, 3 failed, 4 nothing), or 0 for the
    /// location error, after closing it.
    int searchAt(float latitude, float longitude) {
        const int shown = steps::searchAt(play, latitude, longitude);
        if (shown == 1 && !itemShot) {
            itemShot = true;
            play.step(60);
            play.screenshot("Discover-item");
        }
        steps::closeSearchDialog(play, shown);
        // The first find earns an award, which shows over the top view until it is closed.
        play.step(30);
        EXPECT_TRUE(free(play));
        if (play.engine().scenes().find("Achieve_Clear")) {
            play.step(60);
            play.screenshot("Discover-award");
            EXPECT_TRUE(play.tap(in(play, "Achieve_Clear", "Button_blue_tojiru")));
            EXPECT_TRUE(play.waitFor([&] { return !play.engine().scenes().find("Achieve_Clear"); }, 300, "the award"));
            EXPECT_TRUE(free(play));
        }
        return shown;
    }

    Rux2App::testing::ScratchFolder folder;
    AppPlayer app;
    Harness& play;
    Rux2App::testing::PluggedRadio radio;
    bool itemShot = false;
};

TEST_F(TreasureJourney, ASearchThatWaitsForAFixCanBeLeftAndTheNextOneFindsThePlace) {
    ASSERT_TRUE(open(app, play, "ItemBox", "ItemBox"));
    ASSERT_TRUE(play.tap("ButtonGPS"));
    ASSERT_TRUE(app.reach("Discover"));
    play.step(10);
    play.host().location().setFix(std::nullopt);
    ASSERT_TRUE(play.tap("ButtonSearch"));
    play.step(60 * 3);
    EXPECT_TRUE(play.showsText("Searching…"));
    ASSERT_TRUE(play.tap(in(play, "Discover", "View2") + "/Back"));
    EXPECT_TRUE(play.waitFor([&] { return discover().view() == 1; }, 120, "the top view"));
    play.step(60 * 40);
    EXPECT_EQ(play.host().location().status(), engine::Location::Status::Stopped);
    EXPECT_EQ(discover().dialog(), 0) << "the search left behind answers nothing";
    EXPECT_EQ(count(app.commands(), 56), 0);
    EXPECT_FALSE(app.panelUp());

    EXPECT_NE(searchAt(35.66f, 139.70f), 0);
    EXPECT_EQ(count(app.commands(), 56), 1);
}

TEST_F(TreasureJourney, AFoundPresentGoesToTheToyFirstAndWithBluetoothOffNothingIsBooked) {
    ASSERT_TRUE(open(app, play, "ItemBox", "ItemBox"));
    ASSERT_TRUE(play.tap("ButtonGPS"));
    ASSERT_TRUE(app.reach("Discover"));
    play.step(10);

    // The permission refused, then location switched off: each has its own message.
    phone([](auto& settings) { settings.locationPermission = false; });
    EXPECT_EQ(searchAt(35.66f, 139.70f), 3);
    phone([](auto& settings) { settings.locationPermission = true; });
    play.host().location().setEnabled(false);
    EXPECT_EQ(searchAt(35.66f, 139.70f), 0);
    play.host().location().setEnabled(true);

    // Every place gives something of its own each day; walk until a present and some points have turned up.
    bool present = false, points = false;
    for (int step = 0; step < 40 && !(present && points); ++step) {
        const int found = searchAt(35.60f + 0.011f * float(step), 139.70f);
        present = present || found == 1;
        points = points || found == 2;
    }
    ASSERT_TRUE(present && points) << "forty places gave neither";

    ASSERT_TRUE(play.tap(in(play, "Discover", "View1") + "/Back"));
    ASSERT_TRUE(app.reach("ItemBox"));
    ASSERT_TRUE(play.waitFor([&] { return box().ready(); }, 600, "the item box"));
    const int presents = box().tiles(), balance = box().pointMax();
    ASSERT_GE(presents, 1);
    ASSERT_GE(balance, 100);

    // Bluetooth off: the send fails and the server keeps everything.
    phone([](auto& settings) { settings.bluetooth = false; });
    ASSERT_TRUE(play.tap("ButtonPoint"));
    play.step(10);
    EXPECT_EQ(shownPoints(), balance) << "the panel says what the server holds and the stepper lets go";
    play.screenshot("ItemBox-points");
    ASSERT_TRUE(play.tap("ButtonTushinUp1"));
    ASSERT_TRUE(play.tap("ButtonTushinSend"));
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    ASSERT_TRUE(play.tap("ButtonKakuninNo"));
    ASSERT_TRUE(play.tap("ButtonToyKakuninYes"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "EventTushinNot"); }, 60 * 30, "the failed send"));
    EXPECT_EQ(count(app.commands(), BookPoints), 0);
    EXPECT_EQ(radio.radio.toys().at(0).points, 0);

    // Bluetooth on: the same choice again reaches the toy, then the server books it.
    phone([](auto& settings) { settings.bluetooth = true; });
    ASSERT_TRUE(play.tap("Button_mouichido"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "EventTushinOk"); }, 60 * 30, "the toy's answer"));
    EXPECT_EQ(radio.radio.toys().at(0).points, 100);
    EXPECT_EQ(count(app.commands(), BookPoints), 1);
    EXPECT_EQ(box().pointMax(), balance - 100);
    ASSERT_TRUE(free(play));
    ASSERT_TRUE(play.tap("ButtonBackOK"));

    // A present alone.
    ASSERT_TRUE(play.tap("ButtonPresent"));
    play.step(120);
    play.screenshot("ItemBox-presents");
    ASSERT_TRUE(play.tap(in(play, "ItemBox", "Waku0") + "/ItemView"));
    play.step(180);
    play.screenshot("ItemBox-confirm");
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    ASSERT_TRUE(play.tap("ButtonKakuninNo"));
    ASSERT_TRUE(play.tap("ButtonToyKakuninYes"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "EventTushinOk"); }, 60 * 30, "the toy's answer"));
    EXPECT_EQ(radio.radio.toys().at(0).items.size(), 1u);
    EXPECT_EQ(count(app.commands(), BookItem), 1);
    EXPECT_EQ(box().tiles(), presents - 1);
    EXPECT_FALSE(app.panelUp());
}

}  // namespace
}  // namespace nuvlet::testing
