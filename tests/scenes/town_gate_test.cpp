// The guest gate on its own: how a cycle opens the gate, and what characters it makes.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "scenes/town/gestgate/gate_view.h"
#include "scenes/town/gestgate/gest_gate_layout.h"
#include "tests/support/harness.h"

namespace Rux2App::Town {
namespace {

using nuvlet::testing::Harness;

// Loads the gate's scene by itself and runs one frame before looking anything up. The GateView
// pointer is borrowed from the scene, so it holds only as long as that scene stays loaded.
class GateTest : public ::testing::Test {
protected:
    void SetUp() override {
        play.engine().scenes().define("GestGate", gestGateLayout);
        play.engine().scenes().load("GestGate");
        play.step();
        gate = play.find("GateView")->get<GateView>();
    }
    bool pressable(const char* name) { return play.find(name)->get<engine::Button>()->interactable; }
    // Both pictures are asked: the gate counts as open only with the open one showing and the
    // closed one hidden, so a half-changed state reads as closed.
    bool open() { return play.find("openc1")->activeInHierarchy() && !play.find("closec1")->activeInHierarchy(); }

    Harness play;
    GateView* gate = nullptr;
};

TEST_F(GateTest, ACycleClosesTheGateThenOpensItWithTakingItLast) {
    EXPECT_FALSE(open());
    EXPECT_FALSE(pressable("Button_no") || pressable("Button_yes") || pressable("Button_back"));
    // At 60 frames a second, 70 steps are about 1.17 s, just short of the 1.25 s minimum.
    play.step(70);
    EXPECT_FALSE(open()) << "closed for 1.25 s at least";
    ASSERT_TRUE(play.waitFor([&] { return open(); }, 20, "the gate to open"));
    EXPECT_TRUE(pressable("Button_no") && pressable("Button_back"));
    EXPECT_FALSE(pressable("Button_yes")) << "half a second later than the others";
    play.step(31);
    EXPECT_TRUE(pressable("Button_yes"));
    play.screenshot("GestGate-alone");

    const Model::NuvCharaPtr first = gate->getChara();
    ASSERT_TRUE(play.tap("Button_no"));
    EXPECT_FALSE(open());
    EXPECT_TRUE(gate->busy());
    // Both calls come while the cycle is running, so they must be dropped and not queued; the 120
    // idle frames further down would reveal a queued one.
    gate->chageChara();
    gate->chageCharaTutorial();
    ASSERT_TRUE(play.waitFor([&] { return !gate->busy(); }, 200, "the cycle"));
    // Pointers are compared, so a new character object is required even if it happened to look the
    // same.
    EXPECT_NE(gate->getChara(), first);
    play.step(120);
    EXPECT_FALSE(gate->busy()) << "a draw asked for during a cycle starts none after it";
}

TEST_F(GateTest, EveryCharacterIsAGrownNuvletOfPartsAndColoursInRange) {
    std::set<int> sexes;
    // Forty draws, so that both sexes can be expected to turn up for the check after the loop.
    for (int round = 0; round < 40; ++round) {
        // The tap that ends each round closes the gate, so the next round has to wait for the
        // button to come back with the next character.
        ASSERT_TRUE(play.waitFor([&] { return pressable("Button_no"); }, 200, "the gate"));
        const Model::NuvCharaPtr chara = gate->getChara();
        ASSERT_TRUE(chara);
        const Model::CharaJson made = chara->toJson();
        ASSERT_TRUE(made.parts && made.parts->size() == 4u);
        const std::vector<int>& parts = *made.parts;
        for (const int part : parts) EXPECT_TRUE(part >= 16 && part <= 43) << part;
        EXPECT_NE(parts[2], parts[0]) << "the head never repeats the base";
        ASSERT_TRUE(made.palettes && made.palettes->size() == 3u);
        for (const int colour : *made.palettes) EXPECT_TRUE(colour >= 0 && colour <= 11) << colour;
        EXPECT_EQ(made.grow, 4);
        EXPECT_EQ(made.version, 30);
        EXPECT_EQ(made.name, std::string("Nuvlet"));
        sexes.insert(made.sex);
        ASSERT_TRUE(play.tap("Button_no"));
    }
    EXPECT_EQ(sexes, (std::set<int>{0, 1}));
}

TEST(GateCharacter, TheHeadTakesTheBodysColourOnlyWhereTheSheetSaysSo) {
    // Without the sheets loaded no character has the head colour flag: the head wears the base's colour.
    const Model::CharaJson made = GateView::make(23, 23, 19, 42, 5, 9, 1)->toJson();
    // The parts come out in the order given. Two colours become three entries: 5 is stored twice,
    // for base and head, and 9 is not taken for the head.
    EXPECT_EQ(made.parts, (std::vector<int>{23, 23, 19, 42}));
    EXPECT_EQ(made.palettes, (std::vector<int>{5, 5, 9}));
    EXPECT_EQ(made.sex, 1);
}

}  // namespace
}  // namespace Rux2App::Town
