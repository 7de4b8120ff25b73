// Home with a player whose characters have hatched: they and the pet stand before the house, drawn from the built
// content's pictures, and idle there.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"
#include "scenes/home/home/home_layout.h"
#include "scenes/home/home/home_main.h"
#include "tests/scenes/stage_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;

// Runs Home over a connector that answers GetHomeInfo by itself. Whatever a test changes on the
// player or on the app's marks has to be set before `open`, so that the first pop-up chain already
// works with it.
class HomeTest : public StageTest {
protected:
    HomeTest() {
        play.engine().scenes().define("Home", Home::homeLayout);
        // The news already seen, and no event on: the help page is the only one of the first arrival.
        Lib::ManagerObject::app.checkedNews = "news";
        // The info served here matches the mark set above ("news" against "news"), which keeps the
        // news page shut. The board's page is "bbs", which a test can set against a different mark
        // of its own.
        connector->serves["GetHomeInfo"] = {0.1f, [](Lib::Events::GameCall& call) {
                                                Lib::Model::HomeInfoData info;
                                                info.infoHtml = "news";
                                                info.eventInfoHtml = "bbs";
                                                call.answer(true, info);
                                            }};
    }
    // Gives null both for a missing node and for a node without that view, so callers assert on
    // the result before using it.
    template <class View>
    View* viewAt(const char* path) {
        Node* node = play.find(path);
        return node ? node->get<View>() : nullptr;
    }
};

TEST_F(HomeTest, TheHatchedCharactersAndThePetStandBeforeTheHouseAndIdle) {
    open("Home", {});
    auto* first = viewAt<View::CharaBehaviour>("Canvas/Stage/Chara1/View");
    auto* second = viewAt<View::CharaBehaviour>("Canvas/Stage/Chara2/View");
    auto* pet = viewAt<View::PetBehaviour>("Canvas/Stage/Pet/View");
    // Checked before the wait, because the condition below calls `ready()` through all three
    // pointers.
    ASSERT_TRUE(first && second && pet);
    ASSERT_TRUE(play.waitFor([&] { return first->ready() && second->ready() && pet->ready(); }, 600, "the views"));
    play.step(10);
    // The casts give the braced list one element type; a loop over it could not deduce one from
    // two kinds of view pointer.
    for (const BaseBehaviour* view :
         {static_cast<BaseBehaviour*>(first), static_cast<BaseBehaviour*>(second), static_cast<BaseBehaviour*>(pet)}) {
        // A view with no label reads as "" and fails the comparison.
        EXPECT_EQ(view->nowlabel().value_or(""), "idle");
        EXPECT_TRUE(view->Layers[0]->get<Image>()->enabled()) << "the body is drawn";
    }
    // The help page goes, to see Home itself.
    Node* back = play.find("Register/Dialog webview/Window/Buttons_howto/Button_modoru_home");
    // `back` is looked up once, before the page shows; a null makes the wait run out and fail.
    ASSERT_TRUE(play.waitFor([&] { return back && back->activeInHierarchy(); }, 600, "the help page"));
    ASSERT_TRUE(play.tap("Register/Dialog webview/Window/Buttons_howto/Button_modoru_home"));
    play.step(60);
    play.screenshot("Home_hatched");
}

TEST_F(HomeTest, AMessagingUserMeetsTheNoticeFirstAndABoardWithoutAnEventOpensOnlyByItsButton) {
    auto& app = Lib::ManagerObject::app;
    player->utype = Lib::Model::UserType::LINE;
    app.checkedHelp = 1;
    // "old" differs from the served "bbs", so the board's page counts as unseen. It must still
    // stay shut while no event is on, and the same value shows at the end whether closing the page
    // overwrote the mark.
    app.checkedBbs = "old";
    open("Home", {});
    auto* home = play.find("Canvas")->get<Home::HomeMain>();
    ASSERT_TRUE(play.waitFor([&] { return home->state() == Home::HomeMain::PopUp::LineOpen; }, 600, "the notice"));
    play.step(10);
    EXPECT_TRUE(play.showsText("Welcome to Nuvlet!"));
    play.screenshot("Home_line_notice");
    // Sixty more steps with nobody tapping: the state may not move on by itself.
    play.step(60);
    EXPECT_EQ(home->state(), Home::HomeMain::PopUp::LineOpen) << "the chain waits for the notice";
    ASSERT_TRUE(play.tap("Canvas/LineView/Dialog/Panel/Button_close"));
    ASSERT_TRUE(play.waitFor([&] { return home->state() == Home::HomeMain::PopUp::Finished; }, 60, "the chain's end"));
    EXPECT_FALSE(shows("LineView"));
    EXPECT_FALSE(shows("Register/Dialog webview")) << "help ticked off, news seen, and no event for the board";

    // The board's own button still shows its page, and closing it there keeps the last mark.
    ASSERT_TRUE(play.tap("Canvas/add_bbs"));
    Node* back = play.find("Register/Dialog webview/Window/Button_back");
    ASSERT_TRUE(play.waitFor([&] { return back && back->activeInHierarchy(); }, 600, "the board"));
    ASSERT_TRUE(play.tap("Register/Dialog webview/Window/Button_back"));
    play.step(30);
    // Had closing the page stored the mark, both would read "bbs". The saved setting is checked
    // beside the app's field, and a missing key reads as "" and fails.
    EXPECT_EQ(app.checkedBbs, "old");
    EXPECT_EQ(play.host().settings().getString("CheckedBbs").value_or(""), "old");
}

}  // namespace
}  // namespace Rux2App::testing
