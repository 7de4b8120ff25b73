// The parents' corner, the sound settings and the account pages against the stand-in server: what a parent or a
// child sets takes effect at once and is still so after the app starts again.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/games/setting/setting_main.h"
#include "tests/journeys/at_home.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Lib::ManagerObject;

// Checks that choices made in the parents' corner, on the sound page and on the account pages
// change the running app and are known again at the next start. Each test goes from Home to its
// page by taps, then compares the shared ManagerObject state with what the scene or the mixer
// shows. The first two restart by calling toHome again on the same AppPlayer, and the account test
// restarts through the message its web page posts. After a restart the nodes must be looked up
// afresh.
bool searchOffered(Harness& play) {
    // Reads whether the button can be pressed, not whether it shows. The Friends scene must be
    // open, as the result of find is used unchecked.
    return play.find("BtnMenuSearch")->get<engine::Button>()->interactable;
}

TEST(SettingsJourney, AParentTurnsFriendSearchOffAndItStaysOff) {
    AppPlayer app;
    Harness& play = toHome(app);
    // The later checks mean something only if the search starts out allowed; a default of off
    // would pass them without any tap.
    ASSERT_TRUE(ManagerObject::app.enabledViewSearchFriend) << "a new player may search";
    ASSERT_TRUE(open(app, play, "PapaMama", "PapaMama"));
    ASSERT_TRUE(play.tap("SettingsButton"));
    const std::string panel = in(play, "PapaMama", "Settings") + "/Panel/";
    // One toggle is set in each of two groups, and the same two are looked at again after the
    // restart.
    ASSERT_TRUE(play.tap(panel + "Group1/Toggle0"));
    ASSERT_TRUE(play.tap(panel + "Group2/Toggle1"));
    // The flag is awaited instead of read straight after the taps, because it changes only when
    // the server has answered.
    ASSERT_TRUE(play.waitFor([] { return !ManagerObject::app.enabledViewSearchFriend; }, 300, "the server's yes"));
    ASSERT_TRUE(free(play));
    ASSERT_TRUE(play.tap("Button_close"));
    ASSERT_TRUE(play.tap("Button_home"));
    ASSERT_TRUE(app.reach("Home"));
    ASSERT_TRUE(open(app, play, "Friends", "Friends"));
    EXPECT_FALSE(searchOffered(play)) << "it takes effect at once";

    Harness& again = toHome(app);
    // Read before a page is opened in this run, so no settings page can have set it.
    EXPECT_FALSE(ManagerObject::app.enabledViewSearchFriend);
    EXPECT_EQ(ManagerObject::app.enabledStampArea, 1);
    ASSERT_TRUE(open(app, again, "Friends", "Friends"));
    EXPECT_FALSE(searchOffered(again)) << "and after a restart";
    ASSERT_TRUE(again.tap("BtnMenuTojiru"));
    ASSERT_TRUE(app.reach("Home"));
    ASSERT_TRUE(open(app, again, "PapaMama", "PapaMama"));
    ASSERT_TRUE(again.tap("SettingsButton"));
    const std::string shown = in(again, "PapaMama", "Settings") + "/Panel/";
    // The flags alone would not show that the page draws its toggles from the saved values, so the
    // toggles are checked too.
    EXPECT_TRUE(again.find(shown + "Group1/Toggle0")->get<engine::Toggle>()->isOn());
    EXPECT_TRUE(again.find(shown + "Group2/Toggle1")->get<engine::Toggle>()->isOn());
}

TEST(SettingsJourney, SoundLevelsApplyAndSurviveARestart) {
    AppPlayer app;
    Harness& play = toHome(app);
    ASSERT_TRUE(open(app, play, "Setting", "Setting"));
    ASSERT_TRUE(play.tap("Button_sound"));
    // The mixer's own level is kept for comparison, so the test needs no exact figure, only that
    // level 5 is louder than the starting level.
    const float before = play.engine().mixer().parameter("BgmVolume");
    ASSERT_TRUE(play.tap("Canvas/View2/Panel/BgmVolume/Level5"));
    ASSERT_TRUE(play.tap("Canvas/View2/Panel/SeVolume/Level1"));
    play.step(10);
    EXPECT_EQ(ManagerObject::app.bgmVolume, 5);
    EXPECT_EQ(ManagerObject::app.seVolume, 1);
    EXPECT_GT(play.engine().mixer().parameter("BgmVolume"), before) << "the music is louder at once";

    Harness& again = toHome(app);
    EXPECT_EQ(ManagerObject::app.bgmVolume, 5);
    EXPECT_EQ(ManagerObject::app.seVolume, 1);
    ASSERT_TRUE(open(app, again, "Setting", "Setting"));
    ASSERT_TRUE(again.tap("Button_sound"));
    again.step(2);
    // The level marks are told apart by alpha: the chosen music level 5 is lit, above 0.5, while
    // effects were set to 1, so the mark for level 2 must be fully clear at 0.
    EXPECT_GT(again.find("Canvas/View2/Panel/BgmVolume/Level5")->get<engine::Image>()->color.a, 0.5f);
    EXPECT_EQ(again.find("Canvas/View2/Panel/SeVolume/Level2")->get<engine::Image>()->color.a, 0.f);
}

/// Sends what the page's browser would send, and waits for the server's page.
std::string browse(Harness& play, engine::HttpRequest request) {
    // The optional tells "no answer yet" from an answer with an empty body. The callback fills it
    // while waitFor steps the app; after 120 steps without one the expectation fails and an empty
    // string is returned.
    std::optional<engine::HttpResponse> answer;
    play.host().http().send(std::move(request), [&](engine::HttpResponse response) { answer = std::move(response); });
    EXPECT_TRUE(play.waitFor([&] { return answer.has_value(); }, 120, "the page"));
    return answer ? answer->body : "";
}

TEST(SettingsJourney, AnAccountIdIsLinkedThroughItsPages) {
    AppPlayer app;
    Harness& play = toHome(app);
    ASSERT_TRUE(open(app, play, "Setting", "Setting"));
    ASSERT_TRUE(play.tap("Button_yzid"));
    auto* main = play.find("Canvas")->get<Rux2App::Setting::SettingMain>();
    // The last loaded address is read only after this wait, or it could still be that of an
    // earlier page.
    ASSERT_TRUE(play.waitFor([&] { return main->webView() == 3; }, 300, "the account page"));
    const std::string address = play.host().webViews().loads().back();
    const std::string page = std::string(AppPlayer::server) + "api/yzidjoin.php";
    // rfind from position 0 is a prefix test: the address must begin with the join page, with
    // login as its first parameter.
    ASSERT_EQ(address.rfind(page + "?login=", 0), 0u) << address;
    // Takes what stands between "login=", six characters long, and the first '&'. With "login=" at
    // position p and a code of abc, the '&' is at p + 9, so the length is p + 9 - p - 6 = 3.
    const std::string code = address.substr(address.find("login=") + 6, address.find('&') - address.find("login=") - 6);
    ASSERT_FALSE(code.empty()) << "the one-time code came from the server";
    const std::string back = in(play, "Setting", "YzIdView") + "/Button_webback";
    ASSERT_TRUE(play.waitFor([&] { return shows(play, back); }, 120, "the account page's way back"));

    // The page as its browser shows it: a form, which the child fills in and sends.
    EXPECT_NE(browse(play, {.url = address}).find("<form"), std::string::npos);
    // The request has room for one form field, so the name pair is folded into the field's name
    // ahead of the password key. The code is the one the form was fetched with, so showing the
    // form must not use it up.
    const std::string linked = browse(play, {.method = engine::HttpRequest::Method::Post,
                                             .url = page + "?login=" + code,
                                             .formField = "name=sunny_kid&password",
                                             .formValue = "secret1"});
    ASSERT_NE(linked.find("is linked"), std::string::npos) << linked;
    // The page must contain the very message that is posted by hand below.
    ASSERT_NE(linked.find("returntitle"), std::string::npos);

    // Its OK button starts the app again, which now knows the account.
    auto* view = play.host().webViews().views().back();
    // browse sent the form over plain HTTP, outside the app's web view, so the view has to be
    // given the page's message itself.
    view->post("returntitle");
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 600, "the title"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    // A player with no linked name gives an empty string here and fails the comparison.
    EXPECT_EQ(ManagerObject::player->myzidname.value_or(""), "sunny_kid");
}

}  // namespace
}  // namespace nuvlet::testing
