// Another child's profile through the real town: a like, the profile saved into the book by the exchange, and the
// book at Home holding it, against the stand-in server and a second phone.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/play/app_steps.h"
#include "tests/play/town_people.h"

namespace nuvlet::testing {
namespace {

constexpr int kSendLike = 64, kTownProfile = 47;

bool open(Harness& play, const char* scene) {
    return play.engine().scenes().find(scene) != nullptr;
}

TEST(TownProfileJourney, ALikeThenTheProfileSavedIntoTheBookWhichHomeShows) {
    AppPlayer app;
    app.store("CheckedHelp", 3);
    ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
    const AppPlayer::Phone other = people::inTown(app, people::grownUp("ＫＥＮ", "ＴＡＲＯ", 0, 2));
    ASSERT_NO_FATAL_FAILURE(steps::toTown(app));
    Harness& play = app.play();

    // A like: it goes to the server, counts for the boy, and closes his profile.
    ASSERT_NO_FATAL_FAILURE(people::tapUser(app, other.user));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_iine"); }, 60 * 10, "the boy's profile"));
    play.step(30);
    EXPECT_TRUE(shows(play, "Button_exchange")) << "a real user's profile can be saved";
    EXPECT_FALSE(shows(play, "Button_update"));
    ASSERT_TRUE(play.tap("Button_iine"));
    ASSERT_TRUE(play.waitFor([&] { return !open(play, "Profile_town"); }, 60 * 10, "the profile to close"));
    ASSERT_TRUE(play.waitFor([&] { return app.requests(kSendLike).size() == 1; }, 60 * 5, "the like to go out"));
    play.step(30);
    EXPECT_EQ(app.send(other, kTownProfile, {{"o", other.user}}).value("LikeCount", -1), 1);

    // The exchange: asked once, played out, and the window then offers an update instead.
    play.step(60);
    ASSERT_NO_FATAL_FAILURE(people::tapUser(app, other.user));
    ASSERT_NO_FATAL_FAILURE(people::exchangeProfiles(play, "Profile_exchange"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_update"); }, 60 * 5, "the update button"));
    EXPECT_FALSE(shows(play, "Button_exchange"));
    play.screenshot("Profile_town-saved");

    // Home's profile book holds him.
    ASSERT_TRUE(play.tap(people::pathUnder(play, "TownProfileWindow", "Button_close")));
    ASSERT_TRUE(play.waitFor([&] { return !open(play, "Profile_town"); }, 60 * 5, "the profile to close"));
    play.step(30);
    ASSERT_TRUE(play.tap("Button_home"));
    ASSERT_TRUE(app.reach("Home"));
    play.step(30);
    ASSERT_TRUE(play.tap("Profile"));
    ASSERT_TRUE(app.reach("Profile"));
    const std::string book = "Canvas/SelfProfileWindow/Window/Panel/Button_book";
    ASSERT_TRUE(play.waitFor([&] { return shows(play, book); }, 600, "the profile"));
    play.step(20);
    ASSERT_TRUE(play.tap(book));
    const auto rows = [&] {
        int count = 0;
        if (engine::Node* grid = play.find("Canvas/FriendListWindow/Window/Panel/List/Content"))
            for (engine::Node& row : grid->children()) count += row.name() == "UserDataButton" && !row.destroying();
        return count;
    };
    ASSERT_TRUE(play.waitFor([&] { return rows() == 1; }, 60 * 5, "the boy in the book"));
    play.step(30);
    play.screenshot("Profile_book");
}

}  // namespace
}  // namespace nuvlet::testing
