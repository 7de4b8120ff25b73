// The prototype party's small effects and the copies of its panels for a stage without its controller, each on a
// bare stage of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "scenes/party/prototype/effects.h"
#include "scenes/party/prototype/macicon_motion.h"
#include "scenes/party/prototype/macicon_scripts.h"
#include "tests/engine/fixture.h"

namespace Rux2App::testing {
namespace {

using engine::Node;
using engine::Vec3;
using namespace Rux2App::Prototype;

class PrototypeEffects : public engine::testing::EngineTest {
protected:
    // Declared before the tap that writes into it, so it is constructed first and destroyed last.
    std::vector<std::string> lines;
    engine::Log::Tap logTap{[this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    // Compares whole lines, so a message with anything before or after the text does not count.
    bool logged(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    /// A template that makes an empty object of that name.
    static Template named(std::string name) {
        // The name is captured by value because the template is called long after the argument has
        // gone. The new object belongs to the parent it is given.
        return [name](Node& parent) -> Node& { return parent.addChild(name); };
    }
};

TEST_F(PrototypeEffects, TheCurtainHalvesNarrowFasterAndFasterAndStopPastAThird) {
    Node& stage = scene->create("Stage");
    // The right half is mirrored with a width of -1, so the two close in on 0 from opposite sides
    // and their limits are -0.3 and 0.3.
    Node &right = stage.addChild("caren_r"), &left = stage.addChild("caren_l");
    right.setLocalScale({-1, 1, 1});
    left.setLocalScale({1, 1, 1});
    auto& guest = stage.add<Guest>();
    guest.caren_r = right;
    guest.caren_l = left;
    std::vector<float> widths;
    for (int frame = 0; frame < 3; ++frame) {
        host.step(1);
        widths.push_back(left.localScale().x);
    }
    // Three widths give two differences, and the later one must be larger. A steady speed would
    // make them equal and fail.
    EXPECT_GT(widths[1] - widths[2], widths[0] - widths[1]) << "it speeds up";
    host.step(60);
    EXPECT_GT(right.localScale().x, -0.3f);
    EXPECT_LT(left.localScale().x, 0.3f);
    const float stoppedAt = left.localScale().x;
    host.step(10);
    EXPECT_EQ(left.localScale().x, stoppedAt);
    EXPECT_EQ(left.localScale().z, 0);
}

TEST_F(PrototypeEffects, TheHeartBubbleHopsOnceAndLands) {
    Node& bubble = scene->create("Bubble");
    Node& heart = bubble.addChild("hart");
    bubble.add<Fukidasi_hart>().hart_obj = heart;
    host.step(7);
    // The heart rests at 0.1, not at 0. After 7 steps it must be above that, and 30 steps later
    // exactly back on it.
    EXPECT_GT(heart.localPosition().y, 0.1f) << "in the air";
    host.step(30);
    EXPECT_FLOAT_EQ(heart.localPosition().y, 0.1f);
}

TEST_F(PrototypeEffects, TheSparkleFliesToItsTargetAndBurstsThere) {
    Node& stage = scene->create("Stage");
    Node& from = stage.addChild("From");
    Node& to = stage.addChild("To");
    to.setLocalPosition({2, 0, 0});
    auto& good = from.add<Good>();
    good.target_obj = to;
    good.good_pt1 = named("pt1");
    good.good_pt2 = named("pt2");
    host.step(1);
    Node* sparkle = stage.find("pt1");
    ASSERT_TRUE(sparkle);
    EXPECT_FLOAT_EQ(sparkle->position().y, 0.5f);
    host.step(60);
    EXPECT_FALSE(good.get());
    // After 61 steps at 60 a second the sparkle has covered about 1 of the 2 units. The tolerance
    // of 0.05 allows for three steps more or less, as one step is about 0.017.
    EXPECT_NEAR(sparkle->position().x, 1, 0.05f) << "one unit a second";
    host.step(60);
    // The second unit takes another 60 steps, so arrival is due now and not at the check before.
    EXPECT_TRUE(good.get());
    host.step(2);
    EXPECT_FALSE(stage.find("pt1")) << "gone after its effect's duration, which it has none of";
    ASSERT_TRUE(stage.find("pt2"));
    // The burst appears 1.5 above the target, which stands at height 0.
    EXPECT_EQ(stage.find("pt2")->position(), Vec3(2, 1.5f, 0));
}

TEST_F(PrototypeEffects, TheFlyingHeartTakesLongerTheNearerItsTargetThenFades) {
    struct Case {
        float apart;
        float flight;
    };
    // The flight is 100 / the whole distance between the points above the two objects; two that stand together
    // would never finish, so their heart arrives at once.
    for (const Case& c : {Case{100.5f, 1}, Case{50, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.apart);
        // Each case looks for the same log line, so one left from the case before would pass the
        // check too early.
        lines.clear();
        Node& stage = scene->create("Stage");
        Node& target = stage.addChild("Target");
        target.setLocalPosition({c.apart, -0.5f, 0});
        auto& flight = stage.addChild("From").add<Hart_Particle>();
        flight.targetobj = target;
        flight.loveobj = named("heart");
        flight.lovept = named("trail");
        host.step(1);
        ASSERT_TRUE(flight.heart());
        // The heart is renamed from the template's "heart", and the trail hangs below it so that
        // the two travel together.
        EXPECT_EQ(flight.heart()->name(), "Lovept");
        EXPECT_TRUE(flight.heart()->find("trail"));
        // Two steps more than the flight needs. A distance of 100.5 counts as 100 and gives 100 /
        // 100 = 1 second, so 62 steps; 50 gives 2 seconds, so 122; the pair that stands together
        // gets just the 2.
        host.step(int(c.flight * 60) + 2);
        EXPECT_EQ(flight.heart()->position(), Vec3(c.apart, 1.5f, 0));
        EXPECT_TRUE(logged("Destroy_obj"));
        host.step(70);
        // The faded heart is still there with a scale of 0, which is why it can be read after the
        // fade.
        EXPECT_EQ(flight.heart()->localScale(), Vec3(0));
        // The next case builds a stage of the same name, so this one is destroyed and given a step
        // to go.
        stage.destroy();
        host.step(1);
    }
}

TEST_F(PrototypeEffects, ThePanelCopiesPlayToTheirEndWithNoControllerToTell) {
    Node& front = scene->create("Front");
    // A real object that carries no controller. The panels get a valid reference, but find nobody
    // on it to tell about their end.
    Node& elsewhere = front.addChild("NoController");

    Node& cutinNode = front.addChild("Cutin");
    cutinNode.addChild("Burst");
    auto& cutin = cutinNode.add<MachiCon::Cutin>();
    cutin.controller = elsewhere;
    // The animation's event calls the script's method, so the end is reached only by playing the
    // clip through.
    cutinNode.add<engine::Animator>(motion::cutin()).onEvent("cutinend", [&](const std::string&) { cutin.cutinend(); });

    Node& bannerNode = front.addChild("Kokuhaku");
    auto& banner = bannerNode.add<MachiCon::Kokuhaku>();
    banner.controller = elsewhere;
    bannerNode.add<engine::Animator>(motion::banner("kokuhaku_end")).onEvent("kokuhaku_end", [&](const std::string&) {
        banner.kokuhaku_end();
    });

    Node& windowNode = front.addChild("Soudan");
    windowNode.addChild("Panel");
    auto& window = windowNode.add<MachiCon::Soudan>();
    window.controller = elsewhere;
    auto& windowAnimator = windowNode.add<engine::Animator>(motion::soudan());
    windowAnimator.onEvent("push_end", [&](const std::string&) { window.push_end(); });
    windowAnimator.onEvent("soudan_end", [&](const std::string&) { window.soudan_end(); });

    // The banner and the window hide themselves in their first step, so this has to run before
    // they are started.
    host.step(1);
    EXPECT_FALSE(bannerNode.activeSelf());
    EXPECT_FALSE(windowNode.activeSelf());
    cutin.cutin();
    banner.kokuhaku_start();
    window.Phasestart();
    // Five seconds is enough for all three, which run side by side. The first falls back to Idle
    // and stays active, the other two switch their objects off.
    host.step(60 * 5);
    EXPECT_TRUE(logged("cutinend"));
    EXPECT_EQ(cutinNode.get<engine::Animator>()->currentState(), "Idle");
    EXPECT_FALSE(bannerNode.activeSelf()) << "the banner hides itself at its end";
    EXPECT_FALSE(windowNode.activeSelf()) << "nobody answered, so the window closed by itself";
    EXPECT_TRUE(faults.empty());
}

}  // namespace
}  // namespace Rux2App::testing
