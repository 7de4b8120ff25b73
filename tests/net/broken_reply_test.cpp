#include "connector_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using namespace Lib::Model;

/// One broken reply: the label that meets it, the command whose reply is replaced, and how the label must end.
struct Broken {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* label;
    // The command whose reply is replaced, which need not be the only one the label sends:
    // GetHomeInfo has rows for 12, 51 and 58.
    int command;
    const char* body;
    /// The panel's code, or empty when the label must still answer.
    const char* panel;
};

// A reply that is no JSON object or lacks its result code shows the command with a question mark,
// as in "12-?". A refusal shows its result, as in "12-3", except that 5 is reported as "m1".
// Details decide the rest: the number list "1,x" ends in 90900 while an empty one is answered, and
// the avatar "x" stops InitUser but not the profile of a town user.
const Broken cases[] = {
    {"Empty", "GetHomeInfo", 12, "", "12-?"},
    {"NotJson", "GetHomeInfo", 12, "<html>busy</html>", "12-?"},
    {"NotAnObject", "GetHomeInfo", 12, "[1,2]", "12-?"},
    {"NoResultCode", "GetHomeInfo", 12, R"({"c":12,"Point":5})", "12-?"},
    {"RefusedEchoingItsCommand", "GetHomeInfo", 12, R"({"ResultCode":3,"c":12})", "12-3"},
    {"Maintenance", "GetHomeInfo", 12, R"({"ResultCode":5,"c":12})", "m1"},
    {"FractionForANumber", "GetHomeInfo", 12, R"({"ResultCode":1.5,"c":12})", "90900"},
    {"TextThatIsNoNumber", "GetHomeInfo", 12, R"({"ResultCode":0,"c":12,"Point":"many"})", "90900"},
    {"UnreadableNumberList", "GetHomeInfo", 58, R"({"ResultCode":0,"c":58,"EventCollabAsset":"1,x"})", "90900"},
    {"ListOfTheWrongKind", "GetHomeInfo", 12, R"({"ResultCode":0,"c":12,"AchievementRewardList":[]})", ""},
    {"EntryThatIsNoObject", "GetHomeInfo", 12, R"({"ResultCode":0,"c":12,"AchievementRewardList":{"1":7}})", ""},
    {"MissingLists", "GetHomeInfo", 51, R"({"ResultCode":0,"c":51})", ""},
    {"EmptyNumberList", "GetHomeInfo", 58, R"({"ResultCode":0,"c":58,"EventCollabAsset":""})", ""},
    {"UndecodableRecordOfAnotherUser", "GetHomeInfo", 51,
     R"({"ResultCode":0,"c":51,"NotebookList":{"9":{"notebook_id":9,"profile_uid":100900,"profile_user_kind":4,
        "profile_user_lang":1,"profile_user_code":"2A4","address_code":"zz","avatar_data":"1,2",
        "chara_toy_key":"k1","chara_data":"AAAA"}}})",
     ""},
    {"ParentalFlagsWithoutResultCode", "GetInit", 30, "{}", "30-?"},
    {"LoginWithAnUnreadableVersion", "GetInit", 11,
     R"({"ResultCode":0,"c":11,"UserId":100001,"AppVersion":"one","TermsCount":1,"UserLang":"1"})", "11-?"},
    {"VisitDataWithABadAvatar", "InitUser", 46, R"({"ResultCode":0,"c":46,"ProfileAvatarData":"x"})", "90900"},
    {"AccountCodeOfTheWrongKind", "GetYzIdPass", 37, R"({"ResultCode":0,"c":37,"YzidLoginCode":[1]})", ""},
    {"TownWithoutItsLists", "EnterTown", 13, R"({"ResultCode":0,"c":13})", ""},
    {"TutorialListOfTheWrongKind", "EnterTown", 65, R"({"ResultCode":0,"c":65,"TutorialList":[1]})", ""},
    {"TownCastOfAnotherUserUndecodable", "EnterTown", 13,
     R"({"ResultCode":0,"c":13,"CastList":{"1":{"cast_kind":1,"cast_uid":"x"},"2":{"cast_kind":1,"cast_uid":7,
        "cast_user_kind":0,"cast_user_lang":1,"cast_toy_key":"0","cast_data":"$$"}}})",
     ""},
    {"TutorialWithADetail", "EnterTown", 65, R"({"ResultCode":0,"c":65,"ResultDetail":3})", "90800"},
    {"FriendsWithoutLists", "GetFriendInfo", 24, R"({"ResultCode":0,"c":24})", ""},
    {"PresentIdThatIsNoNumber", "GetPresents", 32,
     R"({"ResultCode":0,"c":32,"Point":1,"EventPoint":0,"PresentBoxList":{"x":{"item_id":"nv18_as16053_1"}}})", ""},
    {"PresentWithAShortItemCode", "GetPresents", 32,
     R"({"ResultCode":0,"c":32,"Point":1,"EventPoint":0,"PresentBoxList":{"3":{"item_id":"nv"}}})", "90610"},
    {"AchievementsWithoutTheirList", "GetAchieves", 55, R"({"ResultCode":0,"c":55})", ""},
    {"RoomPollRefused", "GetRoomInfo", 60, R"({"ResultCode":2,"c":60})", "60-2"},
    {"ProfileOfATownUserWithABadAvatar", "ViewTownProfileOfAUser", 47,
     R"({"ResultCode":0,"c":47,"UserCode":"2A4","ProfileAvatarData":"x","ProfileAddressCode":"?","UserLang":1})", ""},
};

// Joins the connector fixture with the parameter interface, so the same set-up serves both the
// table and the plain test at the end.
class BrokenReplyTest : public ConnectorTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenReplyTest, EndsInAnAnswerOrThePanelAndTheNextRequestGoesThrough) {
    const Broken& broken = GetParam();
    // Login and set-up need the server's real replies. The script entry is therefore added only
    // afterwards, or the rows for GetInit and InitUser would already fail here.
    joinServer();
    loadAssetLists();
    Lib::ManagerObject::player->profiles.reset();  // so that the home information also reads the profile book
    script[broken.command] = broken.body;

    Values parameter;
    // Sends the user id and key code of the login just made, where joinServer sent 0 and an empty
    // key to get a new user.
    if (std::string_view(broken.label) == "GetInit")
        parameter = {Lib::ManagerObject::app.userId, std::string("1.0.0"), Lib::ManagerObject::app.keycode};
    if (std::string_view(broken.label) == "InitUser") parameter = {Value()};
    if (std::string_view(broken.label) == "EnterTown") parameter = {townRoot()};
    if (std::string_view(broken.label) == "GetRoomInfo") parameter = {0};
    std::string label = broken.label;
    // The table holds only text, so this label stands for ViewTownProfile with a user of kind
    // ANOTHER, who must be built here.
    if (label == "ViewTownProfileOfAUser") {
        auto user = std::make_shared<User>(100000);
        user->ukind = UserKind::ANOTHER;
        parameter = {user, 2, true, 5};
        label = "ViewTownProfile";
    }
    const std::size_t errors = panel.codes.size();
    auto answers = send(label, parameter);
    const std::size_t views = viewer.asked.size();
    // Any of the three outcomes ends the wait. The limit is 3600 steps, a minute at the 60 steps
    // per second that the fixture counts with.
    host.stepUntil([&] { return !answers->empty() || panel.codes.size() > errors || viewer.asked.size() > views; },
                   60 * 60);
    // Two more seconds give a second error or a late answer time to arrive; the exact counts below
    // would then fail.
    host.step(120);

    // Tests the first character, so an empty code takes the other branch.
    if (*broken.panel) {
        ASSERT_EQ(panel.codes.size(), errors + 1);
        EXPECT_EQ(panel.codes.back(), broken.panel);
        EXPECT_TRUE(answers->empty()) << "a failure is not also answered";
    } else {
        // The message is built only when the counts differ. An error has then been added, so
        // back() has an element to return.
        EXPECT_EQ(panel.codes.size(), errors) << panel.codes.back();
        // A label that answers by adding a scene has answered when the scene is asked for.
        if (viewer.asked.size() == views) {
            ASSERT_EQ(answers->size(), 1u);
            EXPECT_TRUE(answers->front().success);
        }
    }
    EXPECT_TRUE(faults.empty());
    EXPECT_FALSE(api.busy()) << "the transport is free";

    // After the panel's reboot the start-up talks to the server again.
    script.clear();
    // With the script still filled, a row that breaks a GetHomeInfo command would fail here again.
    // call gives no value when the panel shows instead of an answer, hence the check before
    // success is read.
    const auto again = call("GetHomeInfo");
    ASSERT_TRUE(again && again->success) << ::testing::PrintToString(panel.codes);
}

INSTANTIATE_TEST_SUITE_P(Replies, BrokenReplyTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The avatars and address codes are readable here, so only the character data sends these entries
// to the fallback. The rest of each entry must still arrive, such as the toy key "k1" and
// birthplace 7 from address code "7".
TEST_F(ConnectorTest, AnUndecodableCharacterOfAnotherUserGivesTheFallbackRecord) {
    joinServer();
    // Without a profile book, GetHomeInfo also sends command 51, whose reply is scripted below.
    Lib::ManagerObject::player->profiles.reset();
    script[51] = R"({"ResultCode":0,"c":51,"NotebookList":{"9":{"notebook_id":9,"profile_uid":100900,
        "profile_user_kind":4,"profile_user_lang":1,"profile_user_code":"2A4","address_code":"7",
        "avatar_data":"1,1101,1201,1301,1401,1508","chara_toy_key":"k1","chara_data":"AAAA"},
        "10":{"notebook_id":10,"profile_uid":100901,"profile_user_kind":0,"profile_user_lang":1,
        "profile_user_code":"2A5","address_code":"8","avatar_data":"1,1101,1201,1301,1401,1508",
        "chara_toy_key":"","chara_data":"-_-_"}}})";
    ASSERT_TRUE(call("GetHomeInfo"));
    // The book was emptied above, so it may be read only once the call has been answered. Entry 9
    // is expected before entry 10, although "10" sorts before "9" as text.
    const auto& book = *Lib::ManagerObject::player->profiles;
    ASSERT_EQ(book.size(), 2u);
    // The fallback records hold one egg; with the app in English every character read gets the default name.
    EXPECT_TRUE(book[0].user->chara1->IsNuvego());
    EXPECT_FALSE(book[0].user->chara2);
    EXPECT_EQ(book[0].user->toyKey, "k1");
    EXPECT_EQ(book[0].user->bplace, 7) << "the birthplace survives the character loader";
    EXPECT_TRUE(book[1].user->chara1->IsNuvego());
    EXPECT_TRUE(panel.codes.empty());
}

}  // namespace
}  // namespace Rux2App::testing
