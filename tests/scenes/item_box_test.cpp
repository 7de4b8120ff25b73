/*
 * Plays the item box by its buttons, from picking a present or an amount of points to handing the
 * choice to the toy. The fixture keeps the player's belongings in `box`: GetPresents answers with
 * it, and BLESendGift notes the request in `gifts`, then either fails or takes the gift out of
 * `box` and answers with what is left. A test therefore sets `box` before `enter` and
 * `toyReachable` before the tap that sends. Afterwards it compares the scene's tiles and points
 * with what the booking should have left, and `gifts` with what was chosen.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "scenes/home/itembox/item_box.h"
#include "scenes/home/itembox/item_box_layout.h"
#include "scenes/scene_parts.h"
#include "tests/scenes/scene_fixture.h"

namespace Rux2App::testing {
namespace {

// The code is the version followed by the id, so item(2, "Ribbon") gets "nv012".
Model::ItemData item(int id, const std::string& title) {
    return {.id = id, .code = "nv01" + std::to_string(id), .version = "nv01", .title = title};
}

/// The item box over a connector that keeps a present box and hands out what the toy was sent.
class ItemBoxTest : public SceneTest {
protected:
    ItemBoxTest() {
        box.items = {item(1, "Cake"), item(2, "Ribbon")};
        box.gpt = 500;
        // One linked toy, without which the scene stops with an error where it would otherwise ask
        // for the toy.
        ManagerObject::app.toys = {{1, "AA:BB", "My Nuvlet"}};
        serve("GetPresents", [this](GameCall& call) { call.answer(true, box); });
        // The first parameter is the points; the second, the present, is there only when one was
        // chosen. 399 points with the Ribbon are noted as "399+Ribbon", 500 points alone as "500".
        serve("BLESendGift", [this](GameCall& call) {
            std::string gift = std::to_string(call.parameter()[0].as<int>());
            if (call.parameter().size() > 1) gift += "+" + call.parameter()[1].as<Model::ItemData>().title;
            gifts.push_back(gift);
            // The attempt is already noted by now, but the box is untouched, so a failed send
            // costs neither points nor present.
            if (!toyReachable) return call.answer(false, 7);
            box.gpt -= call.parameter()[0].as<int>();
            if (call.parameter().size() > 1) {
                const int id = call.parameter()[1].as<Model::ItemData>().id;
                // Removal goes by id, so two items sharing one would both go.
                std::erase_if(box.items, [id](const Model::ItemData& one) { return one.id == id; });
            }
            call.answer(true, box);
        });
    }
    void enter() { open("ItemBox", ItemBox::buildItemBoxScene); }
    // Looked up afresh on each call, since `enter` can run several times in a test. It needs an
    // entered scene.
    ItemBox::ItemBox& controller() { return *play.find("Canvas")->get<ItemBox::ItemBox>(); }
    // A missing or hidden digit reads as "-", which keeps the others in their places: a count of 2
    // gives "--2".
    static std::string shownText(const engine::Handle<Text>& text) {
        return text && text->node().activeInHierarchy() ? text->text() : "-";
    }
    /// The box's count as it shows, hundreds first.
    std::string count() {
        std::string digits;
        for (const auto& digit : controller().parts.count) digits += shownText(digit);
        return digits;
    }
    // The stepper's digits, thousands first. Unlike the count, it shows its leading zeros: 399
    // reads "0399".
    std::string amount() {
        std::string digits;
        for (const auto& digit : controller().parts.amount) digits += shownText(digit);
        return digits;
    }

    Model::PresentData box;
    // One entry for each attempt, failed ones included.
    std::vector<std::string> gifts;
    bool toyReachable = true;
};

TEST_F(ItemBoxTest, SendsAPresentWithPointsAfterTheToyIsConfirmed) {
    enter();
    play.screenshot("ItemBox");
    ASSERT_TRUE(play.tap("ButtonPresent"));
    play.step(2);
    EXPECT_EQ(count(), "--2") << "a count below ten shows one digit";
    EXPECT_TRUE(play.showsText("Ribbon"));
    EXPECT_FALSE(play.showsText("No presents yet!"));
    ASSERT_TRUE(play.tap("Waku1"));
    EXPECT_TRUE(play.showsText("Send this present to your toy?"));
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    EXPECT_TRUE(play.showsText("Send some points with it?"));
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    // The stepper: +1000 stops at what the player has; the send button waits for an amount.
    play.step(2);
    EXPECT_FALSE(play.find("ButtonTushinSend")->activeSelf());
    EXPECT_TRUE(play.find("ButtonTushinSendAll")->activeSelf());
    ASSERT_TRUE(play.tap("ButtonTushinUp0"));
    EXPECT_EQ(amount(), "0500");
    // The button's number picks the digit from the left: Down1 takes off 100 and Down3 takes off
    // 1, so 500 becomes 399.
    ASSERT_TRUE(play.tap("ButtonTushinDown1"));
    ASSERT_TRUE(play.tap("ButtonTushinDown3"));
    EXPECT_EQ(amount(), "0399");
    play.screenshot("ItemBox-points");
    ASSERT_TRUE(play.tap("ButtonTushinSend"));
    EXPECT_TRUE(play.showsText("Send these points to your toy?"));
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    EXPECT_TRUE(play.showsText("hold\nyour toy close"));
    ASSERT_TRUE(play.tap("ButtonToyKakuninYes"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Your toy got it!"); }, 120, "the toy's answer"));
    EXPECT_EQ(gifts, std::vector<std::string>{"399+Ribbon"});
    ASSERT_TRUE(play.tap("ButtonBackOK"));
    EXPECT_EQ(controller().tiles(), 1);
    // 500 less the 399 sent. The Ribbon has left the box too, which leaves one tile.
    EXPECT_EQ(controller().pointMax(), 101);
}

TEST_F(ItemBoxTest, AnEmptyBoxSaysSoAndWherePresentsComeFrom) {
    box.items.clear();
    enter();
    ASSERT_TRUE(play.tap("ButtonPresent"));
    play.step(2);
    EXPECT_TRUE(play.showsText("No presents yet!"));
    EXPECT_TRUE(play.showsText("treasure hunts"));
    play.screenshot("ItemBox-empty");
}

TEST_F(ItemBoxTest, AFailedSendIsRetriedWithTheSameChoice) {
    enter();
    toyReachable = false;
    ASSERT_TRUE(play.tap("ButtonPoint"));
    ASSERT_TRUE(play.tap("ButtonTushinSendAll"));
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    EXPECT_TRUE(play.showsText("Send a present with them?"));
    ASSERT_TRUE(play.tap("ButtonKakuninNo"));
    ASSERT_TRUE(play.tap("ButtonToyKakuninYes"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Could not reach your toy."); }, 120, "the failure"));
    EXPECT_EQ(controller().pointMax(), 500) << "nothing was booked";
    // The toy comes back within reach before the retry, which must send the kept choice without
    // asking the questions again.
    toyReachable = true;
    ASSERT_TRUE(play.tap("Button_mouichido"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Your toy got it!"); }, 120, "the toy's answer"));
    // Two entries, as the failed attempt was noted as well. The inner parentheses keep the macro
    // from splitting its arguments at the comma between the braces.
    EXPECT_EQ(gifts, (std::vector<std::string>{"500", "500"}));
    EXPECT_EQ(controller().pointMax(), 0);
}

TEST_F(ItemBoxTest, NoAtTheToyDropsTheChoiceAndWithoutAToyNothingIsSent) {
    enter();
    ASSERT_TRUE(play.tap("ButtonPoint"));
    ASSERT_TRUE(play.tap("ButtonTushinUp2"));
    ASSERT_TRUE(play.tap("ButtonTushinSend"));
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    ASSERT_TRUE(play.tap("ButtonKakuninNo"));
    ASSERT_TRUE(play.tap("ButtonToyKakuninNo"));
    EXPECT_EQ(controller().mode(), 0);
    EXPECT_EQ(controller().pointNow(), 0);
    // The stepper opens again showing the dropped amount as zero.
    ASSERT_TRUE(play.tap("ButtonPoint"));
    EXPECT_EQ(amount(), "0000");

    // The toy goes while the scene is open, so the check has to look at the list when sending and
    // not just on entry.
    ManagerObject::app.toys.clear();
    ASSERT_TRUE(play.tap("ButtonTushinUp3"));
    ASSERT_TRUE(play.tap("ButtonTushinSend"));
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    ASSERT_TRUE(play.tap("ButtonKakuninNo"));
    EXPECT_TRUE(play.showsText("Link your toy first"));
    ASSERT_TRUE(play.tap("ButtonErrorTojiru"));
    // Covers both halves of the test: neither the no nor the missing toy may reach BLESendGift.
    EXPECT_TRUE(gifts.empty());
}

TEST_F(ItemBoxTest, EachRoadThroughTheQuestionsSendsWhatWasChosen) {
    // `taps` leads up to the question about the toy, which the loop answers itself; `sent` is
    // written the way `gifts` notes it.
    struct Road {
        const char* name;
        int points;
        std::vector<const char*> taps;
        std::string sent;
    };
    // With 0 points the yes to the present leads straight to the toy; with 500 the question about
    // points comes between. On the third road Up2 sets 10, the first yes confirms the points, the
    // second asks for a present, and the last confirms the Ribbon.
    const Road roads[] = {
        {"a present with no points to add", 0, {"ButtonPresent", "Waku0", "ButtonKakuninYes"}, "0+Cake"},
        {"a present, and no to adding points",
         500,
         {"ButtonPresent", "Waku0", "ButtonKakuninYes", "ButtonKakuninNo"},
         "0+Cake"},
        {"points, then a present picked after them",
         500,
         {"ButtonPoint", "ButtonTushinUp2", "ButtonTushinSend", "ButtonKakuninYes", "ButtonKakuninYes", "Waku1",
          "ButtonKakuninYes"},
         "10+Ribbon"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // The road before has booked its gift out of the box, so the box is built anew and the
        // scene entered again.
        box = {};
        box.items = {item(1, "Cake"), item(2, "Ribbon")};
        box.gpt = road.points;
        gifts.clear();
        enter();
        for (const char* tap : road.taps) ASSERT_TRUE(play.tap(tap)) << tap;
        EXPECT_TRUE(play.showsText("hold\nyour toy close"));
        ASSERT_TRUE(play.tap("ButtonToyKakuninYes"));
        ASSERT_TRUE(play.waitFor([&] { return play.showsText("Your toy got it!"); }, 120, "the toy's answer"));
        EXPECT_EQ(gifts, std::vector<std::string>{road.sent});
    }
}

// Three limits meet here: 100 tiles, a count of 999, and 9999 points in one send.
TEST_F(ItemBoxTest, CountsThatOutgrowTheDigitsShowInRed) {
    struct Case {
        int presents;
        int tiles;
        std::string digits;
        bool red;
    };
    for (const Case& count :
         {Case{100, 100, "100", false}, Case{150, 100, "150", true}, Case{1200, 100, "999", true}}) {
        box.items.clear();
        for (int i = 0; i < count.presents; ++i) box.items.push_back(item(i, "Gift"));
        enter();
        EXPECT_EQ(controller().tiles(), count.tiles);
        // `this->` is needed because the loop's variable hides the method.
        EXPECT_EQ(this->count(), count.digits);
        // Index 2 is the ones digit, the last of the three. The colour is judged by bounds on red
        // and green, so the exact shade may change.
        const Color colour = controller().parts.count[2]->color;
        EXPECT_EQ(colour.r > 0.8f && colour.g < 0.4f, count.red) << count.presents;
    }
    box.gpt = 12345;
    enter();
    ASSERT_TRUE(play.tap("ButtonPoint"));
    ASSERT_TRUE(play.tap("ButtonTushinSendAll"));
    EXPECT_EQ(controller().pointNow(), 9999);
}

TEST_F(ItemBoxTest, TheTilesAreSquaresThatShareTheGridsWidth) {
    std::vector<std::string> lines;
    // Listens from before the scene opens, because the line looked for is written while it is
    // being built.
    engine::Log::Tap tap{[&lines](engine::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    enter();
    // Four columns in a list 1460 wide, 18 between the tiles and at the edges.
    const Vec2 cell = Parts::part(play.find("Canvas"), "Tiles/Content")->get<engine::LayoutGroup>()->cellSize;
    // Five gaps of 18 take 90 from 1460, and the remaining 1370 over four columns give 342.5.
    EXPECT_FLOAT_EQ(cell.x, 342.5f);
    EXPECT_FLOAT_EQ(cell.y, 342.5f);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "cellsize=342.5,342.5"), lines.end());
}

}  // namespace
}  // namespace Rux2App::testing
