/*
 * Tests the avatar view against the fixture's part lists, levels and pictures, then the helpers
 * that shorten names and merge rewards. The view tests first preload the resources through the
 * connector into static state, which is why one test can take them away again with a reset. Layers
 * are judged by whether their sprite renderers are enabled.
 */
#include <gtest/gtest.h>

#include "engine/draw/sprite_renderer.h"
#include "frame/view/ui_function.h"
#include "tests/frame/chara_fixture.h"

namespace Rux2App::testing {
namespace {

using View::AvatarBehaviour;

class AvatarViews : public CharaViewTest {
protected:
    AvatarViews() {
        // The art has to be in place before the preload asks for it, as the connector answers from
        // what it holds. The steps give the answer time to arrive.
        connector->addFixtureArt();
        Node& services = *scene->find("Services");
        services.get<AssetConnector>()->startRoutine(AvatarBehaviour::preload());
        harness.host().step(3);
    }
    AvatarBehaviour& show(const NuvAvatar& avatar) {
        AvatarBehaviour& view = View::makeAvatarView(*street, "Avatar", {});
        view.init(avatar);
        return view;
    }
    static bool shows(const AvatarBehaviour& view, int layer) {
        return view.Layers[std::size_t(layer)]->get<SpriteRenderer>()->enabled();
    }
};

TEST_F(AvatarViews, TopsDecideWhichBottomsShow) {
    AvatarBehaviour& view = show(NuvAvatar());
    EXPECT_TRUE(view.ready());
    for (int layer = 0; layer < 6; ++layer) EXPECT_TRUE(shows(view, layer)) << layer;  // 1401 over 1508
    struct Case {
        int tops, bottoms;
        bool shown;
    };
    // In the fixture's levels 1409 has 2, 1401 and 1501 have 1, and 1403 and 1505 have 0. The two
    // levels add up to 2 in the hidden cases and to 1 in the shown ones.
    for (const Case c :
         {Case{1409, 1505, false}, Case{1401, 1501, false}, Case{1401, 1505, true}, Case{1403, 1501, true}}) {
        view.change(0, 0, 0, 0, c.tops, c.bottoms);
        EXPECT_EQ(shows(view, 3), c.shown) << c.tops << " over " << c.bottoms;
    }
    EXPECT_EQ(view.enabledBottomsAll(),
              (std::vector<bool>{true, true, true, true, true, true, true, true, true, true}));

    view.chSex(AvatarBehaviour::ID_MALE);
    EXPECT_EQ(view.generateData().GetString(), "2,2101,2201,2301,2401,2501");
    view.chSex(AvatarBehaviour::ID_FEMALE);
    // 1508 is what the avatar began with, not the 1501 it wore in the last case.
    EXPECT_EQ(view.bottoms(), 1508);
    view.chPartsAt(AvatarBehaviour::ID_HAIR, 2);
    EXPECT_EQ(view.hair(), 1303);
}

TEST_F(AvatarViews, ASexWithoutListsHidesTheBottomsAndDrawsWhatItFinds) {
    NuvAvatar strange;
    // The fixture has no lists for sex 3, but the part ids are those of sex 1 and have pictures to
    // draw.
    strange.init("3,1101,1201,1301,1401,1508");
    AvatarBehaviour& view = show(strange);
    EXPECT_FALSE(shows(view, 3));
    EXPECT_TRUE(shows(view, 1));
    EXPECT_TRUE(holds(warnings, "tindex not found:1401"));
    EXPECT_TRUE(holds(warnings, "bindex not found:1508"));
    view.chSex(3);
    view.chPartsAt(AvatarBehaviour::ID_TOPS, 0);
    EXPECT_EQ(view.tops(), 1401);

    AvatarBehaviour::reset();
    warnings.clear();
    view.chHair(1302);
    EXPECT_FALSE(shows(view, 0));
    EXPECT_TRUE(holds(warnings, "mspa not key:1302_2"));
}

TEST(UIFunctionNames, LongNamesAreCutOrBroken) {
    const std::string twenty(20, 'a'), long21 = "あいうえおかきくけこさしすせそたちつてとな";
    EXPECT_EQ(UI::UIFunction::UserNicknameChange(nullptr), "");
    EXPECT_EQ(UI::UIFunction::UserNicknameChange(&twenty), twenty);
    // The length counts characters, not bytes: of 21 kana the first 18 stay and two ellipsis
    // characters follow, 20 in all.
    EXPECT_EQ(UI::UIFunction::UserNicknameChange(&long21), "あいうえおかきくけこさしすせそたちつ……");
    const std::string twelve(12, 'b'), thirteen = "abcdefghijklm";
    EXPECT_EQ(UI::UIFunction::UserNicknameRetInsert(&twelve), twelve);
    // Twelve letters stay whole, while thirteen are broken after the tenth.
    EXPECT_EQ(UI::UIFunction::UserNicknameRetInsert(&thirteen), "abcdefghij\nklm");
    EXPECT_EQ(UI::UIFunction::UserNicknameRetInsert(nullptr), "");
}

TEST(UIFunctionAchieves, BirthplaceRewardsComeFirstAndEmptyAnswersRaiseNoFlag) {
    using UI::UIFunction;
    UIFunction::ProfileAchieveClear();
    UIFunction::ProfileAchieveAvaterDataSet({});
    EXPECT_FALSE(UIFunction::ProfileAchieveFlagGet());
    UIFunction::ProfileAchieveAvaterDataSet({{.aid = 3}});
    UIFunction::ProfileAchieveBplaceDataSet({{.aid = 1}, {.aid = 2}});
    EXPECT_TRUE(UIFunction::ProfileAchieveFlagGet());
    std::vector<int> ids;
    for (const auto& achieve : UIFunction::ProfileAchieveMargeDataGet()) ids.push_back(achieve.aid);
    EXPECT_EQ(ids, (std::vector{1, 2, 3}));
    EXPECT_TRUE(UIFunction::ProfileAchieveFlagGet());
    UIFunction::ProfileAchieveClear();
    EXPECT_TRUE(UIFunction::ProfileAchieveMargeDataGet().empty());
}

}  // namespace
}  // namespace Rux2App::testing
