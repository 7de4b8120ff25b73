/*
 * Builds the clips and state machines that move the party's figures and panels. Small helpers make
 * clips and join them into a one-layer machine, and the public functions fill these with poses and
 * times. The scripts in macicon_scripts.cpp set the triggers, and events placed in the clips call
 * back into those scripts by name, so trigger, event and clip names must match on both sides. A
 * function with a static builds its controller on the first call and hands the same object to
 * later callers.
 */
#include "scenes/party/prototype/macicon_motion.h"

namespace Rux2App::Prototype::motion {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorControllerPtr;
using engine::Channel;
using Test = AnimatorController::Condition::Test;
using Clip = std::shared_ptr<AnimationClip>;

Clip clip(float length, bool loop = false) {
    auto made = std::make_shared<AnimationClip>();
    made->length = length;
    made->loop = loop;
    return made;
}

// The default z of 1 suits scales. Rotation keys put their angle in the first component and must
// pass 0 for z themselves.
glm::vec4 v(float x, float y, float z = 1) {
    return {x, y, z, 0};
}

glm::vec4 at(float x, float y) {
    return {x, y, 0, 0};
}

/// A state machine of one layer that starts in its first state. Each move leaves `from` ("" for anywhere) when its
/// trigger is set, or, with no trigger, once the state has played through.
struct Move {
    const char* from;
    const char* to;
    const char* trigger;
};

// `states` must not be empty, because its first entry names the starting state. The result is
// returned non-const so that a caller can still add what a `Move` can't express, as `phase` does.
std::shared_ptr<AnimatorController> machine(std::vector<std::pair<std::string, Clip>> states, std::vector<Move> moves) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController::Layer layer{"Base", states.front().first, {}, {}};
    for (auto& [name, made] : states) layer.states.push_back({name, made});
    for (const Move& move : moves) {
        // The 1.f is an exit time in clip lengths: a 0.4 second clip is left at 0.4 seconds. With
        // no condition, nothing else is waited for.
        if (!move.trigger) {
            layer.transitions.push_back({move.from, move.to, {}, 1.f});
            continue;
        }
        // Several moves may share a trigger, such as "w_end" in `soudan`, but the parameter is
        // declared once.
        if (!controller->parameter(move.trigger))
            controller->parameters.push_back({move.trigger, AnimatorController::ParameterType::Trigger, 0});
        // Without an exit time the move may cut the running clip short, which lets a looping state
        // such as the title's "Idle" be left at any moment.
        layer.transitions.push_back({move.from, move.to, {{move.trigger, Test::Trigger}}, std::nullopt});
    }
    controller->layers.push_back(std::move(layer));
    return controller;
}

/// Pops in from nothing, holds, and shrinks away.
Clip popInHoldOut(const std::string& path, float hold) {
    // The length is the 0.4 second entry, the hold and the 0.3 second exit. A hold of 0.9 gives
    // 1.6 seconds: full size from 0.4 to 1.3, then the shrink. Callers hang their closing event on
    // this length, so it fires once the shrink is done.
    auto made = clip(0.4f + hold + 0.3f);
    made->key(path, Channel::Scale,
              {{0, v(0.2f, 0.2f)},
               {0.28f, v(1.1f, 1.1f)},
               {0.4f, v(1, 1)},
               {0.4f + hold, v(1, 1)},
               {0.4f + hold + 0.3f, v(0.01f, 0.01f)}});
    return made;
}

// Hides by zero scale and leaves the active flag alone, so the object can wait in this state for
// its next trigger.
Clip hidden(const std::string& path) {
    auto made = clip(0.1f);
    made->key(path, Channel::Scale, {{0, v(0, 0)}});
    return made;
}

}  // namespace

AnimatorControllerPtr figure() {
    static const AnimatorControllerPtr made = [] {
        auto stand = clip(0.1f);
        stand->key("Picture", Channel::Position, {{0, at(0, 7)}});
        // The upright rotation is keyed here because "cry" tilts the picture, and a figure sent
        // back to "def" has to straighten up.
        stand->key("Picture", Channel::Rotation, {{0, v(0, 0, 0)}});
        // Both walking states share this clip, so it bobs in place. Neither the direction nor the
        // travel comes from here.
        auto walk = clip(0.36f, true);
        walk->key("Picture", Channel::Position, {{0, at(0, 7)}, {0.18f, at(0, 8.5f)}, {0.36f, at(0, 7)}});
        auto fun = clip(0.5f, true);
        // The hop lands at 0.4 and rests until 0.5, which leaves a short pause on the ground
        // before each repeat.
        fun->key("Picture", Channel::Position, {{0, at(0, 7)}, {0.2f, at(0, 10)}, {0.4f, at(0, 7)}, {0.5f, at(0, 7)}});
        auto cry = clip(0.8f, true);
        cry->key("Picture", Channel::Position, {{0, at(0, 6.2f)}});
        // The sway starts and ends at the same angle so that the loop has no jump.
        cry->key("Picture", Channel::Rotation, {{0, v(-6, 0, 0)}, {0.4f, v(6, 0, 0)}, {0.8f, v(-6, 0, 0)}});
        std::vector<Move> moves;
        // Every state is entered from anywhere by a trigger of its own name, so a new state needs
        // its name in this list as well as in the machine below.
        for (const char* name : {"def", "walk_r", "walk_l", "fun", "cry"}) moves.push_back({"", name, name});
        return machine({{"def", stand}, {"walk_r", walk}, {"walk_l", walk}, {"fun", fun}, {"cry", cry}}, moves);
    }();
    return made;
}

AnimatorControllerPtr title() {
    static const AnimatorControllerPtr made = [] {
        auto idle = clip(1.6f, true);
        idle->key("", Channel::Scale, {{0, v(1, 1)}, {0.8f, v(1.04f, 1.04f)}, {1.6f, v(1, 1)}});
        // Nothing leads out of "Out", so the board stays at zero scale. The clip takes 0.6
        // seconds, within the one second `Title::update` waits before starting the party.
        auto out = clip(0.6f);
        out->key("", Channel::Scale, {{0, v(1, 1)}, {0.2f, v(1.15f, 1.15f)}, {0.6f, v(0, 0)}});
        return machine({{"Idle", idle}, {"Out", out}}, {{"Idle", "Out", "title"}});
    }();
    return made;
}

// The resting states also have moves to themselves. A repeated "carten_open" while open only
// replays a clip whose two keys are equal, so the halves don't move.
AnimatorControllerPtr curtain() {
    static const AnimatorControllerPtr made = [] {
        constexpr float shut = 480, apart = 1400;
        // The halves mirror each other about x = 0. Opening takes the left one from -480 to -1400
        // and the right one from 480 to 1400. Equal ends give a resting pose.
        const auto halves = [](float from, float to, float length) {
            auto made = clip(length);
            made->key("Left", Channel::Position, {{0, at(-from, 0)}, {length, at(-to, 0)}});
            made->key("Right", Channel::Position, {{0, at(from, 0)}, {length, at(to, 0)}});
            return made;
        };
        // A curtain told to open while it opens or is open stays as it is, rather than snapping shut to open again.
        return machine({{"Closed", halves(shut, shut, 0.1f)},
                        {"Opening", halves(shut, apart, 1.2f)},
                        {"Open", halves(apart, apart, 0.1f)},
                        {"Closing", halves(apart, shut, 1.2f)}},
                       {{"Closed", "Opening", "carten_open"},
                        {"Closing", "Opening", "carten_open"},
                        {"Opening", "Closing", "carten_close"},
                        {"Open", "Closing", "carten_close"},
                        {"Opening", "Open", nullptr},
                        {"Closing", "Closed", nullptr},
                        {"Open", "Open", "carten_open"},
                        {"Closed", "Closed", "carten_close"}});
    }();
    return made;
}

AnimatorControllerPtr phase() {
    static const AnimatorControllerPtr made = [] {
        auto in = clip(0.4f);
        in->key("", Channel::Scale, {{0, v(0.2f, 0.2f)}, {0.28f, v(1.12f, 1.12f)}, {0.4f, v(1, 1)}});
        in->key("Number", Channel::Scale, {{0, v(1, 1)}});
        // The number has landed by 0.42 seconds, but the clip runs to 1.2, which leaves about 0.8
        // seconds to read it before the banner may leave.
        auto stamp = clip(1.2f);
        stamp->key("Number", Channel::Scale, {{0, v(2.4f, 2.4f)}, {0.3f, v(0.9f, 0.9f)}, {0.42f, v(1, 1)}});
        auto leave = clip(0.4f);
        leave->key("", Channel::Scale, {{0, v(1, 1)}, {0.12f, v(1.1f, 1.1f)}, {0.4f, v(0.01f, 0.01f)}});
        // The clip switches its own object off at the end, so `Phase::Phasestart` has to switch it
        // on again for the next round.
        leave->active("", {{0, true}, {0.4f, false}});
        leave->event(0.4f, "showAnimationText");
        auto gone = clip(0.1f);
        gone->key("", Channel::Scale, {{0, v(0.01f, 0.01f)}});
        auto controller = machine({{"In", in}, {"Phase", stamp}, {"End", leave}, {"Gone", gone}},
                                  {{"In", "Phase", "phase"}, {"End", "Gone", nullptr}});
        // The number stays up until it has landed, however early the banner is told to go.
        auto& layer = controller->layers.front();
        // This move needs both a trigger and an exit time. `machine` gives a move only one of the
        // two, so it is added by hand.
        layer.transitions.push_back({"Phase", "End", {{"phaseend", Test::Trigger}}, 1.f});
        // `machine` declares only the triggers it sees in its moves, so this one has to be
        // declared here.
        controller->parameters.push_back({"phaseend", AnimatorController::ParameterType::Trigger, 0});
        return AnimatorControllerPtr(controller);
    }();
    return made;
}

engine::AnimationClipPtr phaseSway() {
    static const engine::AnimationClipPtr made = [] {
        // It must not loop: `Phase::update` sends "phaseend" only once this clip has stopped
        // playing.
        auto sway = clip(3);
        // `Phase::update` asks for the clip by this exact name. If the two differ, the sway no
        // longer holds the banner back.
        sway->name = "Phase 0";
        sway->key("Ribbon", Channel::Rotation,
                  {{0, v(0, 0, 0)}, {0.75f, v(-4, 0, 0)}, {1.5f, v(4, 0, 0)}, {2.25f, v(-4, 0, 0)}, {3, v(0, 0, 0)}});
        return engine::AnimationClipPtr(sway);
    }();
    return made;
}

AnimatorControllerPtr soudan() {
    static const AnimatorControllerPtr made = [] {
        // Nobody answers in the prototype, so the window gives up by itself a few seconds after it has dropped in.
        auto in = clip(3.6f);
        // The window has settled by 0.6 seconds, which leaves three seconds for an answer before
        // "push_end" at 3.6. An answer moves the machine to "Waite" first, so that event is then
        // not reached.
        in->key("Panel", Channel::Position, {{0, at(0, 900)}, {0.42f, at(0, -30)}, {0.6f, at(0, 0)}});
        in->event(3.6f, "push_end");
        auto think = clip(1.4f);
        think->key("Panel", Channel::Position, {{0, at(0, 0)}});
        think->event(0.1f, "fukidasi", "…");
        // `Soudan::waite_end` answers this with "w_end", the same trigger that `push_end` sets, so
        // both ways through the window meet in "Out".
        think->event(1.4f, "waite_end");
        auto out = clip(0.5f);
        out->key("Panel", Channel::Position, {{0, at(0, 0)}, {0.15f, at(0, -40)}, {0.5f, at(0, 1400)}});
        out->event(0.5f, "soudan_end");
        auto away = clip(0.1f);
        // Holds the panel where "Out" left it, above the screen.
        away->key("Panel", Channel::Position, {{0, at(0, 1400)}});
        return machine(
            {{"In", in}, {"Waite", think}, {"Out", out}, {"Away", away}},
            {{"In", "Waite", "waite"}, {"In", "Out", "w_end"}, {"Waite", "Out", "w_end"}, {"Out", "Away", nullptr}});
    }();
    return made;
}

AnimatorControllerPtr cutin() {
    static const AnimatorControllerPtr made = [] {
        auto show = popInHoldOut("Burst", 0.9f);
        // The shake runs from 0.4 to 0.85 seconds, inside the hold that lasts until 1.3, so it
        // never overlaps the growing or shrinking.
        show->key("Burst", Channel::Rotation,
                  {{0.4f, v(0, 0, 0)}, {0.55f, v(-6, 0, 0)}, {0.7f, v(6, 0, 0)}, {0.85f, v(0, 0, 0)}});
        show->event(show->length, "cutinend");
        return machine({{"Idle", hidden("Burst")}, {"Cutin", show}},
                       {{"Idle", "Cutin", "start"}, {"Cutin", "Idle", nullptr}});
    }();
    return made;
}

AnimatorControllerPtr banner(const char* ended) {
    auto show = popInHoldOut("", 1.6f);
    show->active("", {{0, true}, {show->length, false}});
    show->event(show->length, ended);
    return machine({{"In", show}}, {});
}

// Returning to "Idle" by itself makes the banner ready for the next "seikou", which is accepted
// only from there.
AnimatorControllerPtr match() {
    static const AnimatorControllerPtr made = [] {
        auto show = popInHoldOut("", 1.6f);
        show->event(show->length, "enend");
        return machine({{"Idle", hidden("")}, {"Seikou", show}},
                       {{"Idle", "Seikou", "seikou"}, {"Seikou", "Idle", nullptr}});
    }();
    return made;
}

AnimatorControllerPtr ending() {
    static const AnimatorControllerPtr made = [] {
        auto couple = popInHoldOut("", 1.5f);
        // Both children are set in each of the two clips, so either state shows the right one
        // whatever was shown before.
        couple->active("Couple", {{0, true}});
        couple->active("Over", {{0, false}});
        couple->event(couple->length, "particlestop");
        auto over = clip(0.4f);
        over->key("", Channel::Scale, {{0, v(0.2f, 0.2f)}, {0.28f, v(1.1f, 1.1f)}, {0.4f, v(1, 1)}});
        over->active("Couple", {{0, false}});
        over->active("Over", {{0, true}});
        // "sippai" is taken from any state, so the end can interrupt a couple's moment. No move
        // leads out of "Sippai", which keeps the closing panel up.
        return machine({{"Idle", hidden("")}, {"Seikou", couple}, {"Sippai", over}},
                       {{"Idle", "Seikou", "seikou"}, {"Seikou", "Idle", nullptr}, {"", "Sippai", "sippai"}});
    }();
    return made;
}

}  // namespace Rux2App::Prototype::motion
