// Another user's profile over the town: a like, saving the profile through the exchange overlay, and the proposal's
// panels, all played by taps.
#include <gtest/gtest.h>

#include "frame/game_event_handler.h"
#include "frame/model/player.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/town/profile/town_profile_window.h"
#include "tests/scenes/profile_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;

// Ends with a slash, so a test appends the child path directly: kWindow + "Button_update".
const std::string kWindow = "Canvas/TownProfileWindow/Window/Panel/";

// Opens the town with a visitor whose profile is not yet in the player's book. The connector plays
// the server and one listener plays the town, so a test only lays the profile over the scene,
// taps, and reads back calls, loaded scenes and visible objects.
class ProfileTownTest : public ProfileStage {
protected:
    ProfileTownTest() {
        open("Town", {});
        visitor = townUser(52, 15, 1);
        visitor->like = 3;
        visitor->likeRemain = 1;
        // The server saves the profile; the connector reloads the book into the player.
        connector->serves["ExchangeProfile"] = {0.5f, [this](GameCall& call) {
                                                    // The entry goes into the player's book before the
                                                    // call is answered, so whatever reacts to the answer
                                                    // already finds the visitor there. Without it the
                                                    // profile would have no reason to swap its exchange
                                                    // button for the update button.
                                                    ProfileBookData entry;
                                                    entry.id = 9;
                                                    entry.user = call.parameter()[1].as<UserPtr>();
                                                    player->profiles->push_back(entry);
                                                    call.answer(true, *player->profiles);
                                                }};
        // The town deletes the overlays it is asked to.
        GameEventHandler::OnRemoveSceneEvent.add(*connector, [this](const std::string& label) {
            // Only a request for the profile leads to a deletion here; a request for the proposal
            // passes this listener without effect.
            if (label == "Propose") return;
            if (label == "Profile_town") view->Delete(label);
        });
    }

    // The values go to the overlay in order: the user first, and third whether a proposal may be
    // offered. The list may stop after the user, as {visitor} does, and then no proposal is
    // offered. A failed wait leaves only this helper, not the calling test.
    void showProfile(Values parameter) {
        view->add("Profile_town", std::move(parameter));
        settle();
        // The family tree button serves as the sign that the window is up, because it does not
        // depend on the book or on the proposal. The 20 steps that follow give the window time to
        // come to rest before the first tap.
        ASSERT_TRUE(play.waitFor([&] { return shows(kWindow + "Button_familytree"); }, 300, "the town profile"));
        play.step(20);
    }
    /// The proposal's panel by its object, shown while it stands in place.
    bool panelUp(const char* name) {
        // A missing panel and one standing aside both read as closed. The comparison with 0 is
        // exact, so a panel that is still sliding is not up yet.
        const Node* panel = play.find(name);
        return panel && panel->localPosition().x == 0;
    }

    UserPtr visitor;
};

// Starts with an empty place in the book, saves the visitor through the exchange, and expects the
// same window to come back with the other button. The like comes last because it closes the
// profile.
TEST_F(ProfileTownTest, AProfileSavedThroughTheExchangeTurnsTheButtonIntoAnUpdateAndALikeIsSentOnce) {
    showProfile({visitor, 1, false, 5});
    EXPECT_EQ(textOf(kWindow + "UserInfo/AvatarCard/UserNameText/Text"), "NUV ORB USER");
    EXPECT_EQ(textOf(kWindow + "UserInfo/CharaCard/NuvNameText"), "Pipi");
    EXPECT_TRUE(shows(kWindow + "UserInfo/IineObj/LikeCard/iine_button")) << "likes are live in the town";
    EXPECT_FALSE(shows(kWindow + "Button_propose"));
    EXPECT_FALSE(shows(kWindow + "Button_update"));
    play.screenshot("Profile_town");

    ASSERT_TRUE(press(kWindow + "Button_exchange"));
    ASSERT_TRUE(press("Canvas/ProfileExchangeDialog/Confirm/Panel/Button_yes", 30));
    // This has to be an ASSERT: the next line dereferences the last call, which exists only if one
    // was made.
    ASSERT_EQ(connector->count("ExchangeProfile"), 1);
    const Values& sent = connector->last("ExchangeProfile")->parameter();
    EXPECT_EQ(sent[1].as<UserPtr>(), visitor);
    ASSERT_TRUE(play.waitFor([&] { return shows("Banner"); }, 300, "the meeting"));
    EXPECT_EQ(textOf("Canvas/Stage/Banner/Text"), "Profile saved!");
    play.step(30);
    play.screenshot("Profile_exchange");
    // The exchange lies over the profile, so the profile is the last loaded scene again once the
    // exchange has gone. The few steps after it let the window refresh its buttons.
    ASSERT_TRUE(play.waitFor([&] { return loaded().back() == "Profile_town"; }, 600, "the end of the exchange"));
    play.step(4);
    EXPECT_TRUE(shows(kWindow + "Button_update"));
    EXPECT_FALSE(shows(kWindow + "Button_exchange"));

    ASSERT_TRUE(press(kWindow + "UserInfo/IineObj/LikeCard/iine_button/Button_iine", 10));
    EXPECT_EQ(connector->count("SendLike"), 1);
    EXPECT_EQ(removed.back(), "Profile_town") << "a like closes the profile";
}

// Covers both reasons for a missing exchange button: the user is already in the book, or is an
// NPC. The NPC gets no update button either.
TEST_F(ProfileTownTest, AProfileInTheBookIsUpdatedAndAComputerRunOneCannotBeSaved) {
    ProfileBookData entry;
    entry.id = 3;
    entry.user = visitor;
    // Added before the window opens, so the update button must be there from the first setup,
    // without an exchange.
    player->profiles->push_back(entry);
    showProfile({visitor});
    EXPECT_TRUE(shows(kWindow + "Button_update"));
    ASSERT_TRUE(press(kWindow + "Button_update"));
    ASSERT_TRUE(press("Canvas/ProfileUpdateDialog/Confirm/Panel/Button_yes", 30));
    ASSERT_EQ(connector->count("UpdateProfile"), 1);
    ASSERT_TRUE(play.waitFor([&] { return shows("Banner"); }, 300, "the meeting"));
    EXPECT_EQ(textOf("Canvas/Stage/Banner/Text"), "The profile has been updated!");
    // The overlays are removed by hand, the upper one first, instead of waiting for the meeting to
    // end. The next profile uses the same object paths, so the old window must be gone before it
    // is opened.
    view->Delete("Profile_exchange");
    view->Delete("Profile_town");
    settle();

    UserPtr computer = townUser(5, 16, 1);
    computer->ukind = UserKind::NPC;
    showProfile({computer, 1, true, 5});
    EXPECT_FALSE(shows(kWindow + "Button_exchange"));
    EXPECT_FALSE(shows(kWindow + "Button_update"));
    // The update button is hidden but still in the tree, so its position can be read and compared.
    EXPECT_EQ(play.find(kWindow + "Button_propose")->localPosition(),
              play.find(kWindow + "Button_update")->localPosition())
        << "the proposal takes the free place";
}

// Walks through the three panels in order: the player's character, the visitor's character, the
// question. It then checks what the proposal overlay receives and that the offer does not return
// during this visit.
TEST_F(ProfileTownTest, AProposalPicksThePairAsksAndIsNotOfferedAgainInTheSameVisit) {
    visitor->chara1->sex = 1;
    // Gives the visitor a second grown-up character, so the second panel has a pair to choose from
    // as well.
    visitor->chara2 = grownUp(18, 1, "Popo");
    showProfile({visitor, 1, true, 5});
    ASSERT_TRUE(shows(kWindow + "Button_propose"));
    ASSERT_TRUE(press(kWindow + "Button_propose"));
    EXPECT_TRUE(panelUp("ProposeMine")) << "the player has a twin to choose from";
    ASSERT_TRUE(press("Canvas/ProposeMine/Dialog/Panel/Button_blue_tojiru"));
    EXPECT_FALSE(panelUp("ProposeMine"));
    EXPECT_TRUE(shows(kWindow + "Button_propose")) << "closing a panel keeps the proposal";

    ASSERT_TRUE(press(kWindow + "Button_propose"));
    // R stands for index 1 and L for index 0. Tapping R here and L on the next panel must
    // therefore arrive as asked[3] == 1 and asked[5] == 0.
    ASSERT_TRUE(press("Canvas/ProposeMine/Dialog/Panel/Button_proposeR"));
    EXPECT_TRUE(panelUp("ProposeTheirs"));
    play.screenshot("Profile_town_propose");
    ASSERT_TRUE(press("Canvas/ProposeTheirs/Dialog/Panel/Button_proposeL"));
    EXPECT_TRUE(panelUp("ProposeQuestion"));
    ASSERT_TRUE(press("Canvas/ProposeQuestion/Dialog/Panel/Button_red_hai", 20));
    ASSERT_EQ(loaded().back(), "Propose");
    // Exactly one opening is expected, which also guards the index on the next line.
    ASSERT_EQ(opened["Propose"].size(), 1u);
    const Values& asked = opened["Propose"][0];
    EXPECT_EQ(asked[0].as<int>(), 1);
    EXPECT_EQ(asked[3].as<int>(), 1) << "the player's twin proposes";
    EXPECT_EQ(asked[4].as<UserPtr>(), visitor);
    EXPECT_EQ(asked[5].as<int>(), 0);
    EXPECT_EQ(asked[6].as<int>(), 2) << "above the overlay's own camera, at 1";
    // The proposal overlay is over; it asks to go, as it does when it was refused.
    Lib::Events::GameEventHandler::OnRemoveSceneEvent.raise("Propose");
    // The request to go takes effect over the following steps, so the scene list and the buttons
    // are read only after settling.
    settle();
    EXPECT_NE(loaded().back(), "Propose");
    EXPECT_FALSE(shows(kWindow + "Button_propose"));
    EXPECT_TRUE(shows(kWindow + "Button_familytree"));

    // An exchange sets the window up again: the proposal stays gone.
    ASSERT_TRUE(press(kWindow + "Button_exchange"));
    ASSERT_TRUE(press("Canvas/ProfileExchangeDialog/Confirm/Panel/Button_yes", 30));
    ASSERT_TRUE(play.waitFor([&] { return loaded().back() == "Profile_town"; }, 900, "the end of the exchange"));
    play.step(4);
    EXPECT_FALSE(shows(kWindow + "Button_propose"));
}

TEST_F(ProfileTownTest, ASexWithoutAnIconHidesTheIcon) {
    visitor->chara1->sex = 7;
    showProfile({visitor});
    EXPECT_FALSE(shows(kWindow + "UserInfo/IineObj/seibetsu"));
    // The flag is read through the class and not from a window. The list passed above has no third
    // value, and the flag must then be false.
    EXPECT_FALSE(UI::UIManager::proposeFlagGet()) << "no proposal without the town's leave";
}

TEST_F(ProfileTownTest, AnotherUsersCodeStaysInItsClosedBalloon) {
    visitor->code = "VISIT2468";
    showProfile({visitor, 1, false, 5});
    EXPECT_FALSE(shows(kWindow + "UserIDBalloon1"));
    EXPECT_FALSE(shows(kWindow + "UserIDBalloon2"));
    // The button toggles only a balloon that shows alone, and the town shows neither.
    auto* window = play.find("TownProfileWindow")->get<Profile::Town::TownProfileWindow>();
    // Counted before the click, so that an ignored click can also be shown to be silent.
    const std::size_t sounds = play.sounds().size();
    // Called directly because the test is about the method's own check: with both balloons hidden
    // it must neither open the second one nor reveal the code.
    window->UserIDButtonClick();
    play.step();
    EXPECT_FALSE(shows(kWindow + "UserIDBalloon2"));
    EXPECT_FALSE(play.showsText("VISIT2468"));
    EXPECT_EQ(play.sounds().size(), sounds);
}

}  // namespace
}  // namespace Rux2App::testing
