// Friends against the stand-in server: a resident found by code and asked, who accepts at once, then the friendship
// ended from the friend book.
#include <gtest/gtest.h>

#include "frame/manager_object.h"
#include "frame/model/friend.h"
#include "frame/model/player.h"
#include "frame/view/chara/chara_behaviour.h"
#include "scenes/scene_parts.h"
#include "tests/journeys/at_home.h"

namespace nuvlet::testing {
namespace {

// The search, the request and the friend book are played in one session, because the friend
// removed at the end is the one made at the start.
TEST(FriendsJourney, FindAResidentByCodeAskThemAndEndTheFriendship) {
    AppPlayer app;
    Harness& play = toHome(app);
    ASSERT_TRUE(open(app, play, "Friends", "Friends"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Find friends"); }, 300, "the friends menu"));
    ASSERT_TRUE(play.tap("BtnMenuSearch"));
    ASSERT_TRUE(play.tap("InputCode"));
    // Typed in small letters on purpose, so that the request checked below shows the change to
    // capitals.
    play.type("betty2468");
    play.step(2);
    ASSERT_TRUE(play.tap("BtnSearchSearch"));
    ASSERT_TRUE(play.waitFor([&] { return play.find("friendSearch0") != nullptr; }, 600, "BETTY in the results"));
    ASSERT_EQ(app.requests(28).size(), 1u);
    EXPECT_EQ(app.requests(28)[0]["m"], "BETTY2468") << "the small letters went to the server as capitals";
    // The result can be listed while the busy cover is still up, so the cover has to go before the
    // next tap.
    ASSERT_TRUE(free(play));
    play.step(120);
    EXPECT_TRUE(play.showsText("BETTY2468"));
    play.screenshot("Friends-search");
    // The button is looked up inside the result's own row and tapped by its full path, since its
    // plain name could match a button elsewhere.
    ASSERT_TRUE(play.tap(play.find("friendSearch0")->find("Button_red")->path()));
    ASSERT_TRUE(play.tap("Button_red_hai"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("has been contacted."); }, 600, "the request to be sent"));
    ASSERT_TRUE(free(play));
    ASSERT_TRUE(play.tap("BtnResultBack"));
    ASSERT_TRUE(play.tap("BtnSearchBack"));

    // Residents accept at once: BETTY is in the friend book.
    ASSERT_TRUE(play.tap("BtnMenuTecho"));
    ASSERT_TRUE(play.waitFor([&] { return play.find("friendApp0") != nullptr; }, 600, "the new friend"));
    ASSERT_TRUE(free(play));
    auto* chara = Rux2App::Parts::part(play.find("friendApp0"), "CharaImg")->get<Rux2App::Lib::View::CharaBehaviour>();
    // The character becomes ready some time after its row appears, so the name and the picture
    // wait for it.
    ASSERT_TRUE(play.waitFor([&] { return chara->ready(); }, 600, "the friend's character"));
    EXPECT_TRUE(play.showsText("Nuvlet 1")) << "an English app names every character alike";
    play.screenshot("Friends-book");
    ASSERT_TRUE(play.tap(play.find("friendApp0")->find("Button_sakujo")->path()));
    ASSERT_TRUE(play.tap("Button_red_hai"));
    // The row's going is what shows the friendship's end on screen. The player's own list is
    // checked after it, so the screen and the model must agree.
    ASSERT_TRUE(play.waitFor([&] { return play.find("friendApp0") == nullptr; }, 600, "the friendship to end"));
    EXPECT_TRUE(Rux2App::Lib::ManagerObject::player->friends1.empty());
    EXPECT_FALSE(app.panelUp());
}

}  // namespace
}  // namespace nuvlet::testing
