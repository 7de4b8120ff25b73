// The tutorials' page viewer and their guide, on the scenes alone: the pages' texts and buttons, where the guide
// stands, which dance it does, and how each scene asks to be closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/town/tutorial/tutorial_layout.h"
#include "scenes/town/tutorial/tutorial_main.h"
#include "scenes/town/tutorial/tutorial_text.h"
#include "tests/support/harness.h"

namespace Rux2App::TownEvent {
namespace {

using nuvlet::testing::Harness;

// Three pages chosen for their transitions: the guide goes from left (pos 0) to right (pos 2) with
// the same picture, then stays on the right with another. "@n" stands for a line break and "<c=r>"
// for red, and only the last page has no next.
const char* const kPages = R"([
    {"title": "One@nTwo", "note": "Tap <c=r>here</c>@nnow", "pos": 0, "pindle": "pindle_4", "next": true},
    {"title": "B", "note": "b", "pos": 2, "pindle": "pindle_4", "next": true},
    {"title": "C", "note": "c", "pos": 2, "pindle": "pindle_5", "next": false}
])";

class TutorialTest : public ::testing::Test {
protected:
    // Number 1 takes the first layout, any other the second. The label is both the scene's name
    // and what the controller must report when it asks to be closed.
    void open(int number) {
        const std::string label = "TownEvent_tutorial" + std::to_string(number);
        play.engine().scenes().define(label, number == 1 ? tutorial1Layout : tutorial2Layout);
        play.engine().scenes().load(label);
        main = play.find("Canvas")->get<TutorialMain>();
        main->receive({Model::RewardData{}, 1});
        // A test may open several scenes in turn, so reports from the previous one are dropped.
        closed.clear();
        GameEventHandler::OnRemoveSceneEvent.add(*main, [this](const std::string& label) { closed.push_back(label); });
        play.step(2);
    }
    /// The page set, filled with the pages above.
    tutorial_text& pages(const std::string& name) {
        // Pages are put in by hand: the texts first, then the guide's pictures started from page
        // 0, then the flag raised, and one frame run before anything is read.
        tutorial_text& viewer = set(name);
        viewer.load(nlohmann::json::parse(kPages), nullptr, pindleImages());
        viewer.setpindro(0);
        main->pindloFLag = true;
        play.step();
        return viewer;
    }
    /// The page set of that name, as the layout handed it to the controller.
    tutorial_text& set(const std::string& name) {
        const auto found =
            std::ranges::find_if(main->pageSets, [&](const auto& pages) { return pages->node().name() == name; });
        EXPECT_NE(found, main->pageSets.end()) << name;
        return **found;
    }
    // Looks at the parents too, so a button inside a hidden page set does not count as shown.
    static bool shows(const engine::Handle<Node>& node) { return node->activeInHierarchy(); }

    Harness play;
    TutorialMain* main = nullptr;
    std::vector<std::string> closed;
};

TEST_F(TutorialTest, PagesTurnWithTheirTextsButtonsAndGuide) {
    open(1);
    tutorial_text& viewer = pages("tutorial1");
    EXPECT_EQ(viewer.Titel->text(), "One\nTwo");
    EXPECT_EQ(viewer.Note->text(), "Tap <color=red>here</color>\nnow");
    EXPECT_TRUE(viewer.Note->markup());
    EXPECT_TRUE(shows(viewer.ch_l));
    EXPECT_FALSE(shows(viewer.ch_c) || shows(viewer.ch_r));
    EXPECT_FALSE(shows(viewer.Buck) || shows(viewer.Close));
    // Entry 1 of `animeFlag` goes with the left guide, entry 2 with the right.
    EXPECT_EQ(main->animeFlag[1], PindleAnimeTable::GUIDE);
    EXPECT_EQ(viewer.ch_l->localScale().x, -1) << "the left one mirrored";
    // Called directly because the back button is hidden on the first page; the page number must
    // not drop below 0.
    viewer.back();
    EXPECT_EQ(viewer.page, 0);

    // The left guide keeps its dance when its picture calls for the same one: it is not put back to its pose.
    Node& left = *viewer.ch_l;
    // An out-of-the-way position used as a marker: putting the guide back to its pose would
    // overwrite it.
    left.setLocalPosition({5, 5, 0});
    ASSERT_TRUE(play.tap("Canvas/MainObj/tutorial1/bt_next"));
    EXPECT_EQ(viewer.page, 1);
    EXPECT_TRUE(shows(viewer.ch_r) && shows(viewer.Buck));
    EXPECT_EQ(left.localPosition(), Vec3(5, 5, 0));
    EXPECT_EQ(main->animeFlag[2], PindleAnimeTable::GUIDE);

    // From the guiding wave to hopping: the right guide starts again from its pose, standing.
    Node& right = *viewer.ch_r;
    ASSERT_TRUE(play.tap("Canvas/MainObj/tutorial1/bt_next"));
    EXPECT_EQ(main->animeFlag[2], PindleAnimeTable::NORMAL);
    EXPECT_EQ(right.get<Image>()->sprite->name, "pindle_5");
    EXPECT_EQ(right.localPosition(), Vec3(231, -110, 0)) << "the first hop";
    // Five hops of 30 frames each, half a second a hop.
    play.step(5 * 30);
    EXPECT_EQ(right.localScale().x, -1) << "it turns about after five hops";
    // Past the end there is no button to tap, so the method itself is called to show that it stops
    // at page 2.
    viewer.next();
    EXPECT_EQ(viewer.page, 2) << "the last page stays";
    EXPECT_FALSE(shows(viewer.Next));

    ASSERT_TRUE(play.tap("Canvas/MainObj/tutorial1/bt_close"));
    // The whole list is compared, so a second request to close would fail as well.
    EXPECT_EQ(closed, (std::vector<std::string>{"TownEvent_tutorial1"}));
}

TEST_F(TutorialTest, TheSecondShowsToyPlayersTheirOwnPagesAndEitherCloseEndsIt) {
    struct Case {
        Model::UserType type;
        const char* shown;
        const char* hidden;
    };
    // Both page sets live in the same scene, and the player's type decides which one is active:
    // RUX2 gets "tutorial2", GEST "tutorial3".
    for (const Case& each : {Case{Model::UserType::RUX2, "tutorial2", "tutorial3"},
                             Case{Model::UserType::GEST, "tutorial3", "tutorial2"}}) {
        // The player has to be in place before the scene loads, since the choice of page set
        // depends on it.
        Lib::ManagerObject::player = std::make_shared<Model::Player>(5);
        Lib::ManagerObject::player->utype = each.type;
        open(2);
        EXPECT_TRUE(set(each.shown).node().activeInHierarchy());
        EXPECT_FALSE(set(each.hidden).node().activeInHierarchy());
        pages(each.shown);
        // Two taps lead from page 0 to the last of the three, where the close button shows.
        for (int page = 0; page < 2; ++page)
            ASSERT_TRUE(play.tap("Canvas/MainObj/" + std::string(each.shown) + "/bt_next"));
        ASSERT_TRUE(play.tap("Canvas/MainObj/" + std::string(each.shown) + "/bt_close"));
        EXPECT_EQ(closed, (std::vector<std::string>{"TownEvent_tutorial2"})) << each.shown;
        // The old scene goes before the next round, so that looking up "Canvas" finds the new one.
        play.engine().scenes().unload(*play.engine().scenes().find("TownEvent_tutorial2"));
        play.step();
    }
    // The player is shared by the whole process; clearing it keeps it out of the tests that
    // follow.
    Lib::ManagerObject::clear();
}

}  // namespace
}  // namespace Rux2App::TownEvent
