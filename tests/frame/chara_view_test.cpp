#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/ui_function.h"
#include "tests/frame/chara_fixture.h"

namespace Rux2App::testing {
namespace {

using View::CharaBehaviour;
using View::ViewLook;

TEST_F(CharaViewTest, EveryStageAMixAnAccessoryAPetAndAnAvatarShowInTheWorldAndTheInterface) {
    connector->addFixtureArt();
    harness.host().step(1);
    const ViewLook world{.egg = art::egg()};
    const ViewLook panel{.image = true, .size = 132, .egg = art::egg()};
    struct Shown {
        const char* name;
        NuvCharaPtr chara;
    };
    const std::vector<Shown> shown{
        {"Egg", chara(-1)},
        {"Baby", chara(0, {}, {1, 1, 1})},
        {"Toddler", chara(3, {}, {2, 2, 2})},
        {"Child", chara(7, {}, {3, 3, 3})},
        {"Adult", chara(12, {}, {4, 4, 4})},
        {"Mixed", chara(12, {12, 13, 14, 13}, {1, 2, 5})},
        {"Dressed", chara(12, {12, 12, 12, 12}, {5, 1, 3}, 63)},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        CharaBehaviour& view = View::makeCharaView(*street, shown[i].name, world);
        view.node().setLocalPosition({-3.2f + 0.95f * float(i), 0.25f, 0});
        view.init(shown[i].chara);
        CharaBehaviour& framed = View::makeCharaView(*canvas, std::string(shown[i].name) + " panel", panel);
        framed.node().setLocalPosition({-540 + 150 * float(i), -250, 0});
        framed.init(shown[i].chara);
    }
    View::PetBehaviour& pet = View::makePetView(*street, "Pet", world);
    pet.node().setLocalPosition({3.3f, 0.25f, 0});
    auto nuvpet = std::make_shared<NuvPet>(700);
    nuvpet->parts = {700, 1};
    nuvpet->colors = {3};
    pet.init(nuvpet);
    harness.engine().scenes().persistent();
    ASSERT_TRUE(settle());
    harness.host().step(2);
    EXPECT_TRUE(leakedKeyColours().empty()) << ::testing::PrintToString(leakedKeyColours());
    harness.screenshot("chara-views");
}

}  // namespace
}  // namespace Rux2App::testing
