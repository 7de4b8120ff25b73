/*
 * Steps a headless engine by whole frames, sixty to a second, and checks where animations, tweens
 * and particles stand after each stretch. AnimationTest adds a node with a child and an Animator
 * that runs the controller from banner(); the other engine tests build their own nodes. Expected
 * values follow from frame counts, so a changed duration or step means working both out again.
 */
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "fixture.h"

namespace engine::testing {
namespace {

using Condition = AnimatorController::Condition;

/// A banner that slides in over one second, waits for "leave", then slides out; the slide-in calls "Shown" at its end.
AnimatorControllerPtr banner() {
    auto slideIn = std::make_shared<AnimationClip>();
    slideIn->key("Panel", Channel::Position, {{0, {-100, 0, 0, 0}}, {1, {0, 0, 0, 0}}});
    slideIn->event(1, "Shown", "banner");
    auto slideOut = std::make_shared<AnimationClip>();
    slideOut->key("Panel", Channel::Position, {{0, {0, 0, 0, 0}}, {0.5f, {100, 0, 0, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"leave", AnimatorController::ParameterType::Bool, 0},
                              {"hop", AnimatorController::ParameterType::Trigger, 0}};
    controller->layers.push_back({"Base", "In", {{"In", slideIn}, {"Out", slideOut}}, {}});
    // The exit time of 1 holds "leave" back until the slide-in has run its whole length, however
    // early the bool is set. "hop" has no exit time and need not wait.
    controller->layers[0].transitions = {{"In", "Out", {{"leave", Condition::Test::IsTrue}}, 1.f},
                                         {"", "In", {{"hop", Condition::Test::Trigger}}, std::nullopt}};
    return controller;
}

class AnimationTest : public EngineTest {
protected:
    Node& holder = scene->create("Banner");
    Node& panel = holder.addChild("Panel");
    Animator& animator = holder.add<Animator>(banner());
};

TEST_F(AnimationTest, AnimatorStartsOverWhenReactivated) {
    std::vector<std::string> shown;
    animator.onEvent("Shown", [&](const std::string& argument) { shown.push_back(argument); });
    animator.setBool("leave", true);
    host.step(30);
    EXPECT_EQ(animator.currentState(), "In");  // the exit time holds it in until the slide-in is done
    // 61 frames in all, just past the one second of the slide-in: the event at its last key has
    // been raised once and the transition is free to go.
    host.step(31);
    EXPECT_EQ(animator.currentState(), "Out");
    EXPECT_EQ(shown, std::vector<std::string>{"banner"});
    // 40 frames are about 0.67 s against a clip of 0.5 s, a normalized time of about 1.3.
    host.step(40);
    EXPECT_GT(animator.normalizedTime(), 1.f);  // runs on past the end of a clip that does not loop
    EXPECT_EQ(panel.localPosition().x, 100.f);  // and holds its last key exactly

    // Switching the node off and on resets state, parameters, time and pose at once, with no frame
    // in between.
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_EQ(animator.currentState(), "In");
    EXPECT_FALSE(animator.getBool("leave"));
    EXPECT_EQ(animator.normalizedTime(), 0.f);
    EXPECT_EQ(panel.localPosition().x, -100.f);
    // 90 frames pass the exit time again, but "leave" went back to false with the reset, so the
    // state stays.
    host.step(90);
    EXPECT_EQ(animator.currentState(), "In");
    EXPECT_EQ(panel.localPosition().x, 0.f);
}

TEST_F(AnimationTest, TriggerIsUsedUpByItsTransition) {
    host.step(10);
    animator.setTrigger("hop");
    host.step();
    EXPECT_EQ(animator.currentState(), "In");
    // One frame into a one-second clip is at most about 0.017, while the ten frames before the
    // trigger had reached about 0.17. Were the trigger still set, each frame would enter the state
    // anew and the later check for 0.15 would fail.
    EXPECT_LT(animator.normalizedTime(), 0.05f);  // entered again from the start
    host.step(10);
    EXPECT_GT(animator.normalizedTime(), 0.15f);  // and not again and again
}

TEST_F(AnimationTest, ALegacyClipSaysWhetherItPlaysAndStartsOverWithItsObject) {
    auto sway = std::make_shared<AnimationClip>();
    sway->name = "Sway";
    sway->length = 0.5f;
    sway->key("Panel", Channel::Rotation, {{0, {0, 0, 0, 0}}, {0.5f, {10, 0, 0, 0}}});
    Node& holder = scene->create("Legacy");
    Node& part = holder.addChild("Panel");
    auto& legacy = holder.add<Animation>();
    legacy.add(sway);
    // Takes effect when the object is activated, which the second half of the test brings about.
    legacy.playAutomatically = "Sway";
    host.step(1);
    EXPECT_FALSE(legacy.isPlaying("Sway")) << "added after the object came to life, so nothing started it yet";
    legacy.play("Sway");
    EXPECT_TRUE(legacy.isPlaying("Sway"));
    EXPECT_FALSE(legacy.isPlaying("Other"));
    host.step(31);
    EXPECT_FALSE(legacy.isPlaying("Sway"));
    EXPECT_FLOAT_EQ(part.localEulerAngles().z, 10) << "held at its end";

    holder.setActive(false);
    holder.setActive(true);
    EXPECT_TRUE(legacy.isPlaying("Sway"));
    EXPECT_FLOAT_EQ(part.localEulerAngles().z, 0);
    legacy.play("Missing");
    EXPECT_TRUE(legacy.isPlaying("Sway")) << "an unknown clip changes nothing";
}

TEST_F(EngineTest, TweensLandExactlyAndChain) {
    Node& heart = scene->create("Heart");
    std::vector<std::string> told;
    Tween& hop = Tweens::jump(heart, {10, 0, 5}, 30, 2, 0.6f).setEase(Ease::Linear);
    hop.onComplete([&] { told.push_back("landed at " + std::to_string(int(heart.position().x))); });
    // Two hops share 0.6 s, so the first lasts 0.3 s and peaks at 0.15 s, which is 9 frames. The
    // 27 after it complete the 36 of the whole jump.
    host.step(9);  // a quarter of the way, the top of the first hop
    EXPECT_NEAR(heart.position().y, 30, 0.5f);
    host.step(27);
    EXPECT_EQ(heart.position(), Vec3(10, 0, 5));

    Tween& shrink = Tweens::sequence(heart);
    // The parts run one after another: 0.5 s shrinking, 1 s waiting, the callback, 0.2 s delay, 1
    // s shrinking. That is 2.7 s or 162 frames, checked at 90, when the callback has just run, and
    // at 162.
    shrink.append(Tweens::scale(heart, Vec3(0.5f), 0.5f))
        .appendInterval(1)
        .appendCallback([&] { told.push_back("waited"); })
        .append(Tweens::scale(heart, Vec3(0), 1).setEase(Ease::InExpo).setDelay(0.2f))
        .onComplete([&] { told.push_back("gone"); });
    host.step(90);
    EXPECT_EQ(told, (std::vector<std::string>{"landed at 10", "waited"}));
    EXPECT_EQ(heart.localScale(), Vec3(0.5f));
    host.step(72);
    EXPECT_EQ(heart.localScale(), Vec3(0));
    EXPECT_EQ(told.back(), "gone");
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enumerators by number, so a curve placed outside Linear to OutBounce is not
    // covered.
    for (int curve = int(Ease::Linear); curve <= int(Ease::OutBounce); ++curve) {
        EXPECT_EQ(ease(Ease(curve), 0), 0.f) << curve;
        EXPECT_EQ(ease(Ease(curve), 1), 1.f) << curve;
        // Time past the end is held at 1, so a late frame cannot overshoot.
        EXPECT_EQ(ease(Ease(curve), 2), 1.f) << curve;
    }
    EXPECT_LT(ease(Ease::InExpo, 0.5f), 0.05f);
}

TEST_F(EngineTest, ParticlesFadeOverTheirLifeAndReportTheStop) {
    Node& trail = scene->create("Trail");
    ParticleSystem& effect = trail.add<ParticleSystem>();
    effect.settings.duration = 0.5f;
    effect.settings.rate = 20;
    effect.settings.lifetimeMin = effect.settings.lifetimeMax = 1;
    effect.settings.colorOverLifetime.keys = {{0, Color::white()}, {1, Color::white().withAlpha(0)}};
    int stopped = 0;
    effect.onStopped.add([&] { ++stopped; });
    // Half a second ends the emission. The last particles, born shortly before that, live one
    // second more, to about frame 90, and the stop is reported once they are gone.
    host.step(30);
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_GT(effect.particleCount(), 5);
    host.step(60);
    EXPECT_EQ(stopped, 0);  // the last ones still fly
    host.step(2);
    EXPECT_EQ(effect.particleCount(), 0);
    EXPECT_EQ(stopped, 1);
    host.step(10);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace engine::testing
