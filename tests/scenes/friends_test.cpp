/*
 * Takes the friends scene through finding, asking, accepting, refusing and deleting friends,
 * against a small server kept in the fixture. The fixture's lists are the server's state: the
 * handlers change them and answer with a fresh copy, and the tests then compare both the lists and
 * what the scene shows. Taps only send a request, so a test waits for the resulting text or row
 * before it checks anything that depends on the answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "frame/model/friend.h"
#include "frame/model/user.h"
#include "scenes/home/friends/friends.h"
#include "scenes/home/friends/friends_layout.h"
#include "scenes/scene_parts.h"
#include "tests/scenes/scene_fixture.h"

namespace Rux2App::testing {
namespace {

// Makes a user of the type asked for, with one character or two; without a second name chara2
// stays null. A Friend takes a second id in its constructor, here the first plus 1000, so the
// choice is made at compile time and each type compiles only the call it supports.
template <class T>
std::shared_ptr<T> someone(int id, const std::string& code, const std::string& first, const std::string& second = "") {
    std::shared_ptr<T> user;
    if constexpr (std::is_same_v<T, Model::Friend>)
        user = std::make_shared<Model::Friend>(id, id + 1000);
    else
        user = std::make_shared<T>(id);
    user->code = code;
    user->chara1 = std::make_shared<Model::NuvChara>(1, first);
    if (!second.empty()) user->chara2 = std::make_shared<Model::NuvChara>(2, second);
    return user;
}

/// The friends scene over a small server of its own: one resident to be found by code, requests that can be
/// accepted or refused, and app friends that can be deleted. Answers carry the codes the connector gives.
class FriendsTest : public SceneTest {
protected:
    FriendsTest() {
        // The setting is global and the last test turns it off, so it is set each time, before the
        // scene is built.
        ManagerObject::app.enabledViewSearchFriend = true;
        // One request is waiting from the start, and it has to be in the list before the scene
        // opens and asks for it.
        requests.push_back({7, someone<Model::User>(7, "MARK22467", "MARK")});
        // lists() is called when the request arrives, so a scene opened again gets the lists as
        // they are by then.
        serve("GetFriendInfo", [this](GameCall& call) { call.answer(true, lists()); });
        // An unknown code is answered as a success with an empty list, not as a failure; the scene
        // makes its not-found message from that.
        serve("SearchFriend", [](GameCall& call) {
            const std::string code = call.parameter()[0].as<std::string>();
            std::vector<Model::UserPtr> found;
            if (code == "BETTY2468") found.push_back(someone<Model::User>(5, code, "BETTY", "BOBO"));
            call.answer(true, found);
        });
        serve("ApplyFriend", [this](GameCall& call) {
            // With ten app friends or more the asking is refused with code 1 and nothing is noted
            // in `applied`.
            if (int(appFriends.size()) >= 10) return call.answer(false, 1);
            applied.push_back(call.parameter()[0].as<Model::UserPtr>()->id());
            call.answer(true);
        });
        serve("ReplyFriend", [this](GameCall& call) {
            const auto request = call.parameter()[0].as<Model::FriendData::ApplyUser>();
            // The second parameter is the player's yes or no. Only a yes makes a friend, but the
            // request leaves the list either way.
            if (call.parameter()[1].as<bool>()) {
                auto made = someone<Model::Friend>(request.user->id(), "MARK22467", "MARK");
                appFriends.push_back(made);
            }
            std::erase_if(requests, [&](const auto& one) { return one.aid == request.aid; });
            call.answer(true, lists());
        });
        serve("DeleteFriend", [this](GameCall& call) {
            // Friends are matched by id, because the scene may hand back another object than the
            // one in the list.
            const int id = call.parameter()[0].as<Model::FriendPtr>()->id();
            std::erase_if(appFriends, [&](const auto& one) { return one->id() == id; });
            call.answer(true, lists());
        });
        open("Friends", Friends::buildFriendsScene);
    }

    // The app friends go first and the requests third; the two lists left empty are not used by
    // these tests.
    Model::FriendData lists() const { return {appFriends, {}, requests, {}}; }
    /// The path of a part of a row, which a tap can aim at.
    std::string in(const std::string& row, const std::string& part) {
        // Names such as Button_red turn up in more than one row, so a tap needs the full path.
        // When the row or the part is missing, the plain "row/part" is returned, and a failed tap
        // then names what was looked for.
        engine::Node* found = play.find(row);
        engine::Node* inner = found ? Parts::part(found, part) : nullptr;
        return inner ? inner->path() : row + "/" + part;
    }
    Friends::Friends& friends() { return *play.find("Canvas")->get<Friends::Friends>(); }

    std::vector<Model::FriendPtr> appFriends;
    std::vector<Model::FriendData::ApplyUser> requests;
    std::vector<int> applied;
};

TEST_F(FriendsTest, FindsAUserByCodeAndAsksThemToBeFriends) {
    ASSERT_TRUE(play.showsText("Find friends"));
    ASSERT_TRUE(play.tap("BtnMenuSearch"));
    ASSERT_TRUE(play.tap("InputCode"));
    // Codes are capitals; a child's small letters are taken as capitals.
    play.type("betty246");
    play.step();
    EXPECT_FALSE(play.find("BtnSearchSearch")->get<Button>()->interactable) << "8 characters are no code";
    // The ninth character completes BETTY2468, and only then may the search button be used.
    play.type("8");
    play.step();
    EXPECT_EQ(play.find("InputCode")->get<InputField>()->text(), "BETTY2468");
    ASSERT_TRUE(play.find("BtnSearchSearch")->get<Button>()->interactable);
    ASSERT_TRUE(play.tap("BtnSearchSearch"));
    ASSERT_TRUE(play.waitFor([&] { return play.find("friendSearch0") != nullptr; }, 120, "the search result"));
    play.step(2);
    EXPECT_TRUE(play.showsText("BETTY2468"));
    EXPECT_TRUE(play.showsText("BETTY 1_1\nBOBO 1_2"));

    ASSERT_TRUE(play.tap(in("friendSearch0", "Button_red")));
    EXPECT_TRUE(play.showsText("Will you become friends with\nBETTY 1_1 & BOBO 1_2?"));
    ASSERT_TRUE(play.tap("Button_red_hai"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("has been contacted."); }, 120, "the result"));
    // The server noted one request, for id 5, so the yes was sent once and for the user that was
    // found.
    EXPECT_EQ(applied, std::vector<int>{5});
    EXPECT_TRUE(play.showsText("Request sent!"));
    play.step(2);
    EXPECT_EQ(play.find("friendSearch0"), nullptr) << "the asked user leaves the results";
    ASSERT_TRUE(play.tap("BtnResultBack"));
    EXPECT_FALSE(play.showsText("has been contacted."));

    // A code nobody has.
    ASSERT_TRUE(play.tap("BtnSearchInit"));
    ASSERT_TRUE(play.tap("InputCode"));
    // Nine letters again, so that the code is long enough to be sent and the refusal comes from
    // the server's empty answer.
    play.type("ZZZZZZZZZ");
    ASSERT_TRUE(play.tap("BtnSearchSearch"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("No one has that code."); }, 120, "the not-found message"));
    ASSERT_TRUE(play.tap("Button_blue_tojiru"));
    ASSERT_TRUE(play.tap("BtnSearchBack"));
    EXPECT_TRUE(play.showsText("Friend book"));
}

TEST_F(FriendsTest, TheNotebooksCardsShareTheListsWidthAtTheirOwnShapes) {
    // Two columns in a list 1460 wide, 18 between the cards and at the edges.
    struct Case {
        const char* notebook;
        float height;
    };
    // The width takes off three gaps, one at each edge and one between the cards: (1460 - 3 * 18)
    // / 2 = 703. The height follows from it by each book's own ratio, about 399 for the first and
    // 266 for the second.
    for (const Case& book : {Case{"EventNoteApp", 703 * 0.5677966f}, Case{"EventNoteRUX2", 703 * 0.37777779f}}) {
        const Vec2 cell = Parts::part(play.find(book.notebook), "List/Content")->get<engine::LayoutGroup>()->cellSize;
        EXPECT_FLOAT_EQ(cell.x, 703) << book.notebook;
        EXPECT_FLOAT_EQ(cell.y, book.height) << book.notebook;
    }
}

TEST_F(FriendsTest, ACodeHandedInFillsTheSearchField) {
    ASSERT_TRUE(play.tap("BtnMenuSearch"));
    // No code at all must leave the field empty.
    friends().eventSearchInputFieldSet(std::nullopt);
    EXPECT_EQ(play.find("InputCode")->get<InputField>()->text(), "");
    friends().eventSearchInputFieldSet("BETTY2468");
    // The button follows the field on the next frame, as it does after typing.
    play.step();
    EXPECT_TRUE(play.find("BtnSearchSearch")->get<Button>()->interactable);
    ASSERT_TRUE(play.tap("BtnSearchSearch"));
    EXPECT_TRUE(play.waitFor([&] { return play.find("friendSearch0") != nullptr; }, 120, "the search result"));
}

TEST_F(FriendsTest, AcceptsARequestThenDeletesTheFriend) {
    // This is the request the fixture put in before the scene opened.
    ASSERT_TRUE(play.find("renraku_ari")->activeInHierarchy()) << "a request is waiting";
    play.screenshot("Friends");
    ASSERT_TRUE(play.tap("BtnMenuTecho"));
    play.step(2);
    // An empty book says so, and how a friend comes, instead of showing a blank page.
    EXPECT_TRUE(play.showsText("No friends yet!"));
    play.screenshot("Friends-book-empty");
    // Each page of the book has tabs of its own, so the path names the page that is open:
    // EventNoteApp here, EventNoteRenraku on the way back.
    ASSERT_TRUE(play.tap("Canvas/EventNoteApp/daishi/tab3"));
    play.step(2);
    EXPECT_TRUE(play.showsText("MARK 1"));
    EXPECT_FALSE(play.showsText("No requests yet."));
    ASSERT_TRUE(play.tap(in("friendRenraku0", "Button_red")));
    EXPECT_TRUE(play.showsText("Do you want to become friends with\nMARK 1?"));
    play.screenshot("Friends-confirm");
    ASSERT_TRUE(play.tap("Button_red_hai"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("You have registered"); }, 120, "the result"));
    EXPECT_TRUE(play.showsText("MARK 1\nand it has been added to your Friends list"));
    ASSERT_TRUE(play.tap("BtnResultBack"));
    play.step(2);
    // The request was the only one, so the sign on the menu has to go together with the row.
    EXPECT_FALSE(play.find("renraku_ari")->activeInHierarchy());
    EXPECT_EQ(play.find("friendRenraku0"), nullptr);
    EXPECT_TRUE(play.showsText("No requests yet."));

    ASSERT_TRUE(play.tap("Canvas/EventNoteRenraku/daishi/tab1"));
    play.step(2);
    EXPECT_EQ(friends().appfriendsCount, 1);
    EXPECT_FALSE(play.showsText("No friends yet!"));
    EXPECT_EQ(friends().notes[0].counts[0]->text(), "1") << "the tab counts the friend";
    ASSERT_TRUE(play.tap(in("friendApp0", "Button_sakujo")));
    EXPECT_TRUE(play.showsText("Do you want to split up with\nMARK 1?"));
    // No keeps the friend; yes ends the friendship.
    takeSent();
    // The record of sent calls was emptied just before, so a deletion sent by this button would
    // show up in the next check.
    ASSERT_TRUE(play.tap("Button_blue_iie"));
    EXPECT_TRUE(takeSent("DeleteFriend").empty());
    // The no has closed the question but kept the row, so the deletion is asked for a second time
    // from the same place.
    ASSERT_TRUE(play.tap(in("friendApp0", "Button_sakujo")));
    ASSERT_TRUE(play.tap("Button_red_hai"));
    // The count falls only once the server's new lists have reached the scene, so its own list is
    // checked after this wait.
    ASSERT_TRUE(play.waitFor([&] { return friends().appfriendsCount == 0; }, 120, "the friend to go"));
    EXPECT_TRUE(appFriends.empty());
    play.step(2);
    EXPECT_TRUE(play.showsText("No friends yet!"));
    ASSERT_TRUE(play.tap("Back"));
    ASSERT_TRUE(play.tap("BtnMenuTojiru"));
    settle();
    EXPECT_TRUE(current("Home"));
}

TEST_F(FriendsTest, RefusesARequest) {
    ASSERT_TRUE(play.tap("BtnMenuTecho"));
    ASSERT_TRUE(play.tap("Canvas/EventNoteApp/daishi/tab3"));
    ASSERT_TRUE(play.tap(in("friendRenraku0", "Button_blue")));
    EXPECT_TRUE(play.showsText("You will not be friends with\nMARK 1."));
    ASSERT_TRUE(play.tap("Button_red_okay"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("You chose not to become friends with\nMARK 1."); }, 120,
                             "the result"));
    // A refusal uses up the request too, but unlike an acceptance it adds no friend.
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(appFriends.empty());
}

TEST_F(FriendsTest, AFullListIsToldAndTheParentsCanHideTheSearch) {
    // Twelve is two more than a notebook holds, so the count below shows that the scene cuts the
    // list at ten. The constructor has already opened the scene with an empty list, so it is
    // opened again to load these.
    for (int i = 0; i < 12; ++i) appFriends.push_back(someone<Model::Friend>(100 + i, "CODE", "PAL"));
    // Takes the place of the fixture's handler, which would accept the request however many
    // friends there are.
    serve("ReplyFriend", [](GameCall& call) { call.answer(false, 1); });
    open("Friends", Friends::buildFriendsScene);
    ASSERT_TRUE(play.tap("BtnMenuTecho"));
    play.step(2);
    EXPECT_EQ(friends().appfriendsCount, 10) << "a notebook holds ten";
    ASSERT_TRUE(play.tap("Canvas/EventNoteApp/daishi/tab3"));
    ASSERT_TRUE(play.tap(in("friendRenraku0", "Button_red")));
    ASSERT_TRUE(play.tap("Button_red_hai"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("your APP's Friends list is full."); }, 120, "the message"));
    EXPECT_TRUE(play.showsText("Cannot register"));
    // The failed answer leaves the request waiting, so it can still be accepted later.
    EXPECT_EQ(requests.size(), 1u);

    // The scene is opened again after the change, so that it is built with the search turned off.
    ManagerObject::app.enabledViewSearchFriend = false;
    open("Friends", Friends::buildFriendsScene);
    EXPECT_FALSE(play.find("BtnMenuSearch")->get<Button>()->interactable);
    EXPECT_TRUE(play.showsText("Ask a grown-up"));
    play.screenshot("Friends-search-off");
}

}  // namespace
}  // namespace Rux2App::testing
