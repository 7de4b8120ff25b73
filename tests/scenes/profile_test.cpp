// The player's own profile: its card, the set-up with the avatar and birthplace pickers, the family tree, the growth
// record and the profile book, all played by taps.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "frame/model/player.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "scenes/home/profile/family_tree.h"
#include "scenes/home/profile/profile_book.h"
#include "scenes/home/profile/profile_elements.h"
#include "scenes/home/profile/user_info_element.h"
#include "tests/scenes/profile_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using Lib::Model::AchieveData;

// The card's path is built from the profile's, so this constant has to stay above it: constants in
// one source file are initialised from top to bottom.
const std::string kProfile = "Canvas/SelfProfileWindow/Window/Panel/";
const std::string kCard = kProfile + "UserInfo/";
const std::string kSetup = "Canvas/ProfileSetupWindow/Window/Panel/";

AchieveData award(const std::string& title) {
    AchieveData data;
    data.atitle = title;
    return data;
}

class ProfileTest : public ProfileStage {
protected:
    ProfileTest() {
        // Home is opened first so that there is a scene to return to when the profile closes.
        open("Home", {});
        // The server keeps what it is sent, as the connector then holds it in the player.
        connector->serves["SetAvatar"] = {0.3f, [this](GameCall& call) {
                                              // The new avatar is stored in the player before the
                                              // call is answered, so whoever handles the answer
                                              // already finds it there. The birthplace below is
                                              // kept the same way, but its answer brings two
                                              // awards instead of one.
                                              player->avatar = call.parameter()[0].as<NuvAvatarPtr>();
                                              call.answer(true, std::vector<AchieveData>{award("Dressed up")});
                                          }};
        connector->serves["SetBPlace"] = {0.3f, [this](GameCall& call) {
                                              player->bplace = call.parameter()[0].as<int>();
                                              call.answer(true,
                                                          std::vector<AchieveData>{award("Hometown"), award("Map")});
                                          }};
    }

    void openProfile() {
        open("Profile", {});
        ASSERT_TRUE(play.waitFor([&] { return shows(kProfile + "Button_setup"); }, 300, "the profile window"));
        play.step(20);
    }
    std::string placeName(const std::string& card) { return textOf(card + "PlaceCard/PrefectureName"); }
    // Reads the hair from the avatar shown on the card and not from the player, so it proves that
    // the picture was refreshed. It gives 0 when the card has no avatar.
    int shownHair() {
        const Node* avatar = play.find(kCard + "AvatarCard/Avatar");
        return avatar ? avatar->get<View::AvatarBehaviour>()->hair() : 0;
    }
};

TEST_F(ProfileTest, TheCardShowsThePlayerAndItsBalloonsOpenAndClose) {
    openProfile();
    EXPECT_EQ(textOf(kCard + "AvatarCard/UserNameText/Text"), "MY AVATAR");
    EXPECT_EQ(textOf(kCard + "CharaCard/NuvNameText"), "My Kumata &\nMy Kumaji");
    EXPECT_EQ(placeName(kCard), "Lantern Lake");
    EXPECT_EQ(textOf(kCard + "IineObj/LikeCard/9999"), "12");
    EXPECT_EQ(textOf(kCard + "IineObj/LikeCard/99999"), "345");
    EXPECT_TRUE(shows(kCard + "IineObj/LikeCard/iine_off")) << "no like for oneself";
    EXPECT_FALSE(shows(kCard + "IineObj/LikeCard/iine_button"));
    EXPECT_TRUE(shows(kCard + "CharaCard/Pet1"));
    play.screenshot("Profile");

    ASSERT_TRUE(press(kProfile + "UserIDBalloon1/Button_userid"));
    // The two balloons take turns: opening shows the second with the code in it, and a tap on that
    // one brings the first back.
    EXPECT_TRUE(shows(kProfile + "UserIDBalloon2"));
    EXPECT_EQ(textOf(kProfile + "UserIDBalloon2/Button_userid_open/Content/Text"), "MIA777");
    ASSERT_TRUE(press(kProfile + "UserIDBalloon2/Button_userid_open"));
    EXPECT_TRUE(shows(kProfile + "UserIDBalloon1"));
    EXPECT_FALSE(shows(kProfile + "UserIDBalloon2"));
    ASSERT_TRUE(press(kCard + "CharaCard/KuchiguseBalloon1/Button_kuchiguse"));
    EXPECT_EQ(textOf(kCard + "CharaCard/KuchiguseBalloon2/Button_kuchiguse_open/Content/Text"), "Lovely day~");

    ASSERT_TRUE(press(kProfile + "Button_close", 30));
    EXPECT_EQ(loaded(), std::vector<std::string>{"Home"}) << "closing goes back";
}

TEST_F(ProfileTest, TheBirthplaceCodesLandOnThePanelsPictures) {
    // Among the codes tried, 1, 47 and 99 land one lower, at 0, 46 and 98, while 100, 165 and 199
    // keep their own number. The ends are special: 0 goes to 48 and 200 goes to 100.
    const std::pair<int, int> cases[] = {{0, 48},    {1, 0},     {47, 46},   {99, 98},
                                         {100, 100}, {165, 165}, {199, 199}, {200, 100}};
    for (const auto& [code, entry] : cases) EXPECT_EQ(Profile::UserInfoElement::PrefectureEntry(code), entry) << code;
    // An entry past the list shows its last picture, the others their own name.
    player->bplace = 199;
    openProfile();
    EXPECT_EQ(placeName(kCard), "Zephyr Heights");
}

TEST_F(ProfileTest, AnAvatarPartAndABirthplaceAreChosenSentAndAnnouncedOnce) {
    openProfile();
    ASSERT_TRUE(press(kProfile + "Button_setup", 20));
    EXPECT_FALSE(shows(kProfile + "Button_setup")) << "the set-up hides the profile";
    EXPECT_EQ(textOf(kSetup + "PlaceCard/PrefectureName"), "Lantern Lake");
    play.screenshot("Profile_setup");

    ASSERT_TRUE(press(kSetup + "PartsCard/Button_hair", 20));
    std::vector<Node*> hair = cells("AvatarElementSelectWindow", "Part");
    // The size is asserted because the test goes on to index the cells, and an empty list would
    // make that invalid.
    ASSERT_EQ(hair.size(), 12u) << "every hair of the female avatar";
    EXPECT_TRUE(hair[0]->get<UI::Elements::SpriteToggle>()->ControlComponent()->isOn()) << "hair 1301 to start";
    play.screenshot("Profile_setup_hair");
    // The cells follow the ids, starting at 1301, so index 4 is hair 1305, the number expected in
    // the player after the answer.
    ASSERT_TRUE(pressCell(hair[4]));
    ASSERT_TRUE(press("Canvas/AvatarElementSelectWindow/Window/Panel/Button_ok", 40));
    ASSERT_EQ(connector->count("SetAvatar"), 1);
    EXPECT_EQ(player->avatar->hair(), 1305);

    ASSERT_TRUE(press(kSetup + "PlaceCard/Button_birthplace", 20));
    std::vector<Node*> places = cells("PrefectureSelectWindow", "Place");
    ASSERT_EQ(places.size(), 66u);
    // A cell's index is the birthplace code less 100: the player's 112 is cell 12, and cell 5,
    // tapped below, is sent as 105.
    EXPECT_EQ(places[12]->find("Chip/Content/Name")->get<Text>()->text(), "Lantern Lake");
    play.screenshot("Profile_setup_birthplace");
    ASSERT_TRUE(pressCell(places[5]));
    ASSERT_TRUE(press("Canvas/PrefectureSelectWindow/Window/Panel/Button_ok", 40));
    EXPECT_EQ(connector->last("SetBPlace")->parameter()[0].as<int>(), 105);
    EXPECT_EQ(textOf(kSetup + "PlaceCard/PrefectureName"), "Fernwood");
    // Both answers have brought awards by now, but they are held back while the set-up is open and
    // must not be shown over it.
    EXPECT_TRUE(opened["Achieve_Clear"].empty()) << "nothing pops up over the set-up";

    ASSERT_TRUE(press(kSetup + "Button_done", 10));
    EXPECT_EQ(placeName(kCard), "Fernwood");
    EXPECT_EQ(shownHair(), 1305);
    ASSERT_TRUE(play.waitFor([&] { return !opened["Achieve_Clear"].empty(); }, 120, "the awards"));
    // One opening carries the awards of both changes. The list holds 3: two from the birthplace
    // and one from the avatar, although the avatar was sent first.
    ASSERT_EQ(opened["Achieve_Clear"].size(), 1u);
    const auto& awards = opened["Achieve_Clear"][0][0].as<std::vector<AchieveData>>();
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0].atitle, "Hometown") << "the birthplace's first, then the avatar's";
    EXPECT_EQ(awards[2].atitle, "Dressed up");
}

TEST_F(ProfileTest, OpeningTheSetUpAloneChangesNeitherTheShownBirthplaceNorTheNames) {
    // A code from an older version, which the set-up window cannot show; and an egg, whose names make room.
    player->bplace = 7;
    player->chara1 = std::make_shared<NuvChara>(-1, "Egg");
    player->chara2 = nullptr;
    openProfile();
    EXPECT_EQ(placeName(kCard), "A faraway land");
    EXPECT_FALSE(shows(kCard + "IineObj/seibetsu")) << "an egg has no sex";
    // The place of the names is noted before the set-up is opened. Going in and out five times
    // would add up any small shift made on each refresh, and the exact comparison at the end would
    // show it.
    const float x = play.find(kCard + "CharaCard/NuvNameText")->localPosition().x;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(press(kProfile + "Button_setup", 10));
        ASSERT_TRUE(press(kSetup + "Button_done", 10));
    }
    EXPECT_EQ(placeName(kCard), "A faraway land");
    EXPECT_EQ(play.find(kCard + "CharaCard/NuvNameText")->localPosition().x, x);
    // Closing the set-up without picking a place must send nothing, or the old code 7 would be
    // overwritten by one the player never chose.
    EXPECT_EQ(connector->count("SetBPlace"), 0);
}

TEST_F(ProfileTest, TheFamilyTreeListsTheGenerationsAndScrollsToTheCurrentOne) {
    connector->serves["GetFamilyTree"] = {
        0.2f, [this](GameCall& call) {
            // The answer fills the player's own tree as well as the call. The last row uses the
            // player's present characters, which makes it the current generation, captioned "My
            // Nuv" instead of with a number.
            player->ftrees =
                std::vector<FamilyTreePtr>{generation(1, charaOf(16, 0, "Granpa", 1), charaOf(17, 1, "Granma", 1)),
                                           generation(2, charaOf(18, 1, "Mama", 2), charaOf(21, 0, "Papa", 2)),
                                           generation(3, player->chara1, nullptr, player->chara2)};
            call.answer(true, *player->ftrees);
        }};
    openProfile();
    ASSERT_TRUE(press(kProfile + "Button_familytree", 30));
    std::vector<Node*> rows = cells("FamilyTreeWindow", "FamilyTreeRow");
    ASSERT_EQ(rows.size(), 3u);
    const auto row = [&](int i) { return rows[std::size_t(i)]->get<Profile::Elements::FamilyTreeElement>(); };
    EXPECT_EQ(row(0)->GenerationText->text(), "1 GEN");
    EXPECT_EQ(row(1)->GenerationText->text(), "2 GEN");
    EXPECT_EQ(row(2)->GenerationText->text(), "My Nuv");
    // Neighbouring rows differ in their background: the second is white and the first is not.
    EXPECT_EQ(row(1)->BG->color, Color::white());
    EXPECT_NE(row(0)->BG->color, Color::white());
    // The line upwards joins a row to the parents above it, so the first row has none, while the
    // second has one because the first generation was married.
    EXPECT_FALSE(row(0)->TopEdge->activeSelf());
    EXPECT_TRUE(row(1)->TopEdge->activeSelf()) << "the parents above were married";
    EXPECT_TRUE(row(1)->LeftEdge->activeSelf());
    // A twin takes the right place and leaves the left one empty, as this generation has no
    // spouse.
    EXPECT_TRUE(row(2)->RightCharacter->node().activeSelf()) << "the twin";
    EXPECT_FALSE(row(2)->LeftCharacter->node().activeSelf());
    play.step(20);
    // A normalized position of 0 is the lower end of the list, where the last and current
    // generation stands.
    EXPECT_EQ(play.find("Canvas/FamilyTreeWindow/Window/Panel/List")->get<ScrollView>()->verticalNormalizedPosition(),
              0);
    play.screenshot("Profile_tree");
}

TEST_F(ProfileTest, AGhostStandsForAChildThatDiedAndAnEmptyTreeShowsTheCharacterAlone) {
    // Both rows are marked as dead and differ in growth: stage 3 here, stage 4 in the next. Only
    // the first must turn into a ghost, which takes the place of the character and drops the line
    // to the spouse.
    FamilyTreePtr died = generation(1, charaOf(16, 0, "Baby", 1, 3), charaOf(17, 1, "Spouse"));
    died->death = true;
    FamilyTreePtr grown = generation(2, charaOf(18, 0, "Old", 2, 4));
    grown->death = true;
    std::vector<FamilyTreePtr> tree{died, grown};
    // The tree is captured by reference, so emptying it further down changes what the next request
    // is answered with.
    connector->serves["GetFamilyTree"] = {0, [&](GameCall& call) {
                                              player->ftrees = tree;
                                              call.answer(true, tree);
                                          }};
    openProfile();
    ASSERT_TRUE(press(kProfile + "Button_familytree", 20));
    std::vector<Node*> rows = cells("FamilyTreeWindow", "FamilyTreeRow");
    ASSERT_EQ(rows.size(), 2u);
    const auto* ghost = rows[0]->get<Profile::Elements::FamilyTreeElement>();
    EXPECT_TRUE(ghost->Wispo->activeSelf());
    EXPECT_FALSE(ghost->MiddleCharacter->node().activeSelf());
    EXPECT_FALSE(ghost->LeftEdge->activeSelf());
    EXPECT_TRUE(rows[1]->get<Profile::Elements::FamilyTreeElement>()->MiddleCharacter->node().activeSelf());
    ASSERT_TRUE(press("Canvas/FamilyTreeWindow/Window/Panel/Button_close", 10));

    // With no generations to list, a separate window with the character opens in place of the
    // list.
    tree.clear();
    ASSERT_TRUE(press(kProfile + "Button_familytree", 20));
    EXPECT_TRUE(shows("Canvas/FamilyTreeExceptionWindow/Window/Panel/Chara"));
}

TEST_F(ProfileTest, TheGrowthRecordShowsItsFramesOrThePresentCharacters) {
    // Each entry is a character and a twin. The second entry has no twin, so its frame must show
    // the first character alone.
    player->calbums = {{charaOf(16, 0, "First"), charaOf(17, 1, "Twin")}, {charaOf(18, 1, "Second"), nullptr}};
    openProfile();
    ASSERT_TRUE(press(kProfile + "Button_growth", 20));
    const std::string frames = "Canvas/GrowthRecordWindow/Window/Panel/Frame";
    EXPECT_TRUE(shows(frames + "0/Character2"));
    EXPECT_TRUE(shows(frames + "1/Character1"));
    EXPECT_FALSE(shows(frames + "1/Character2"));
    // Two entries fill frames 0 and 1, and the remaining three of the five stay hidden.
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(shows(frames + std::to_string(i)));
    ASSERT_TRUE(press("Canvas/GrowthRecordWindow/Window/Panel/Button_close", 10));

    // Without any record the first frame falls back to the player's present characters, twin
    // included, and the second frame stays hidden.
    player->calbums.clear();
    ASSERT_TRUE(press(kProfile + "Button_growth", 20));
    EXPECT_TRUE(shows(frames + "0/Character2")) << "the player's twin";
    EXPECT_FALSE(shows(frames + "1"));
}

TEST_F(ProfileTest, AProfileTakenOutOfTheBookLeavesTheOthersWithTheirNumbers) {
    for (int i = 0; i < 3; ++i) {
        ProfileBookData entry;
        // The ids 40, 41 and 42 differ from the positions 0, 1 and 2, so the check on the deleted
        // entry can tell an id from an index.
        entry.id = 40 + i;
        entry.user = townUser(60 + i, 15 + i, 1);
        entry.user->chara1->SetCName(std::string("Pal") + char('A' + i));
        player->profiles->push_back(entry);
    }
    openProfile();
    ASSERT_TRUE(press(kProfile + "Button_book", 20));
    std::vector<Node*> rows = cells("FriendListWindow", "UserDataButton");
    ASSERT_EQ(rows.size(), 3u);
    const auto caption = [](Node* row) {
        return row->get<Profile::Elements::UserDataButton>()->UserNameCaption->text();
    };
    // The caption is the character's name followed by a number, here 2 for the second entry.
    EXPECT_EQ(caption(rows[1]), "PalB2");
    play.screenshot("Profile_book");

    ASSERT_TRUE(pressCell(rows[1], 20));
    ASSERT_TRUE(press("Canvas/FriendProfileWindow/Window/Panel/Button_remove", 6));
    ASSERT_TRUE(press("Canvas/RemoveFriendConfirm/Confirm/Panel/Button_yes", 6));
    // The request must carry the entry of the tapped row, id 41, and not merely some entry of the
    // book.
    EXPECT_EQ(connector->last("DeleteProfile")->parameter()[0].as<ProfileBookData>().id, 41);
    ASSERT_EQ(player->profiles->size(), 2u) << "the book is the player's own list";
    // The cells are fetched again, as the list has changed and the old pointers may lead to cells
    // that are gone.
    rows = cells("FriendListWindow", "UserDataButton");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(caption(rows[0]), "PalA1");
    // The third entry keeps its 3 although it now stands second, so numbers are not handed out
    // anew after a removal.
    EXPECT_EQ(caption(rows[1]), "PalC3");
}

}  // namespace
}  // namespace Rux2App::testing
