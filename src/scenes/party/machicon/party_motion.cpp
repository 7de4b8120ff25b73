/*
 * Describes the movements of the countdown title, the round banner, the consultation window and
 * the rival's burst as animator controllers. Each public function keys its clips and strings them
 * together with `chain`; whoever holds the animator moves it on by setting the named bools. A
 * controller is built on the first call and shared from then on, so changing one changes it for
 * every animator that uses it.
 */
#include "scenes/party/machicon/party_motion.h"

namespace Rux2App::MachiCon::motion {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorControllerPtr;
using engine::Channel;
using Condition = AnimatorController::Condition;

std::shared_ptr<AnimationClip> clip(float length, bool loop = false) {
    auto made = std::make_shared<AnimationClip>();
    made->length = length;
    made->loop = loop;
    return made;
}

// Scales can leave z at 1; positions and rotations pass 0 for it. A rotation carries its angle in
// x.
glm::vec4 v(float x, float y, float z = 1) {
    return {x, y, z, 0};
}

/// States in order, each moving on to the next when its bool is set.
AnimatorControllerPtr chain(std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> states,
                            std::vector<std::string> flags) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController::Layer layer{"Base", states.front().first, {}, {}};
    for (auto& [name, made] : states) layer.states.push_back({name, made});
    // Flag i leads from state i to state i + 1, so there must be at least one more state than
    // flags: "phase" goes from "In" to "Phase", "phaseend" from "Phase" to "End".
    for (std::size_t i = 0; i < flags.size(); ++i) {
        controller->parameters.push_back({flags[i], AnimatorController::ParameterType::Bool, 0});
        layer.transitions.push_back(
            {states[i].first, states[i + 1].first, {{flags[i], Condition::Test::IsTrue}}, std::nullopt});
    }
    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace

AnimatorControllerPtr title() {
    static const AnimatorControllerPtr made = [] {
        auto idle = clip(1.6f, true);
        idle->key("", Channel::Scale, {{0, v(1, 1)}, {0.8f, v(1.04f, 1.04f)}, {1.6f, v(1, 1)}});
        auto out = clip(0.5f);
        out->key("", Channel::Scale, {{0, v(1, 1)}, {0.15f, v(1.15f, 1.15f)}, {0.5f, v(0, 0)}});
        return chain({{"Idle", idle}, {"Out", out}}, {"title"});
    }();
    return made;
}

AnimatorControllerPtr phase() {
    static const AnimatorControllerPtr made = [] {
        auto in = clip(0.4f);
        in->key("", Channel::Scale, {{0, v(0, 0)}, {0.28f, v(1.12f, 1.12f)}, {0.4f, v(1, 1)}});
        // Keeps the count out of sight until "Phase" begins, where it drops in from three times
        // its size.
        in->key("EventPhaseCount", Channel::Scale, {{0, v(0, 0)}});
        auto stamp = clip(0.8f);
        stamp->key("EventPhaseCount", Channel::Scale, {{0, v(3, 3)}, {0.3f, v(0.9f, 0.9f)}, {0.42f, v(1, 1)}});
        stamp->key("EventPhaseRing", Channel::Rotation, {{0, v(-30, 0, 0)}, {0.42f, v(0, 0, 0)}});
        auto end = clip(0.5f);
        end->key("", Channel::Scale, {{0, v(1, 1)}, {0.15f, v(1.1f, 1.1f)}, {0.5f, v(0, 0)}});
        return chain({{"In", in}, {"Phase", stamp}, {"End", end}}, {"phase", "phaseend"});
    }();
    return made;
}

AnimatorControllerPtr soudan() {
    static const AnimatorControllerPtr made = [] {
        auto in = clip(0.6f);
        // Falls past its resting place by 30 and settles back.
        in->key("Window", Channel::Position, {{0, v(0, 900, 0)}, {0.42f, v(0, -30, 0)}, {0.6f, v(0, 0, 0)}});
        auto out = clip(0.5f);
        // Ends far above the screen, whatever its shape.
        out->key("Window", Channel::Position, {{0, v(0, 0, 0)}, {0.15f, v(0, -40, 0)}, {0.5f, v(0, 1400, 0)}});
        return chain({{"In", in}, {"Out", out}}, {"waite"});
    }();
    return made;
}

AnimatorControllerPtr waitStop() {
    static const AnimatorControllerPtr made = [] {
        auto show = clip(1.8f);
        // Ends squashed to no height, so the burst is gone after 1.8 seconds though no state
        // follows.
        show->key("Panel (1)", Channel::Scale,
                  {{0, v(1.68f, 0.1f)}, {0.15f, v(1.68f, 1.2f)}, {0.3f, v(1, 1)}, {1.5f, v(1, 1)}, {1.8f, v(1, 0)}});
        show->key("Panel (1)", Channel::Rotation,
                  {{0.3f, v(0, 0, 0)}, {0.45f, v(-6, 0, 0)}, {0.6f, v(6, 0, 0)}, {0.75f, v(0, 0, 0)}});
        return chain({{"Show", show}}, {});
    }();
    return made;
}

}  // namespace Rux2App::MachiCon::motion
