/*
 * Runs a controller's state machines, one for each layer, on a node. The controller describes
 * parameters, states and transitions; the animator holds what changes: the parameter values, each
 * layer's state and time, and the event handlers. Each frame `animate` advances a layer's clip,
 * poses the node, raises the events it passed and then lets `follow` try the transitions.
 * `values_` and `layers_` match the controller's lists by index, and `restart` rebuilds both.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Type = AnimatorController::ParameterType;
using Test = AnimatorController::Condition::Test;

float clipLength(const AnimatorController::State& state) {
    return state.clip ? state.clip->length : 0;
}

}  // namespace

const AnimatorController::State* AnimatorController::Layer::find(std::string_view state) const {
    for (const State& one : states)
        if (one.name == state) return &one;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::parameter(std::string_view name) const {
    for (const Parameter& one : parameters)
        if (one.name == name) return &one;
    return nullptr;
}

void Animator::setController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    if (live()) restart();
}

void Animator::restart() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    // A trigger starts unset whatever its initial value says.
    for (const auto& parameter : controller_->parameters)
        values_.push_back(parameter.type == Type::Trigger ? 0 : parameter.initial);
    // All layers exist before the first is entered, because entering can raise an event whose
    // handler plays a state on another layer.
    layers_.resize(controller_->layers.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const auto& layer = controller_->layers[i];
        // The named initial state wins, then the first one listed. A layer with no states, or with
        // an initial name it does not know, starts with no state.
        const auto* first = layer.initialState.empty() ? (layer.states.empty() ? nullptr : &layer.states.front())
                                                       : layer.find(layer.initialState);
        enter(i, first, 0);
    }
}

int* Animator::value(std::string_view name, Type type) {
    // The const overload does the search. Casting the result back is sound because this overload
    // runs on a non-const animator.
    return const_cast<int*>(std::as_const(*this).value(name, type));
}

const int* Animator::value(std::string_view name, Type type) const {
    if (controller_) {
        // The second bound covers a controller whose values have not been filled yet; its
        // parameters then count as missing.
        for (std::size_t i = 0; i < controller_->parameters.size() && i < values_.size(); ++i) {
            const auto& parameter = controller_->parameters[i];
            // Name and type must both match, so `setBool` on an integer parameter logs a warning
            // and changes nothing.
            if (parameter.name == name && parameter.type == type) return &values_[i];
        }
    }
    Log::warning("animator on {}: no parameter {}", node().name(), name);
    return nullptr;
}

void Animator::setBool(std::string_view name, bool on) {
    if (int* held = value(name, Type::Bool)) *held = on;
}
bool Animator::getBool(std::string_view name) const {
    const int* held = value(name, Type::Bool);
    return held && *held != 0;
}
void Animator::setInteger(std::string_view name, int number) {
    if (int* held = value(name, Type::Int)) *held = number;
}
int Animator::getInteger(std::string_view name) const {
    const int* held = value(name, Type::Int);
    return held ? *held : 0;
}
void Animator::setTrigger(std::string_view name) {
    if (int* held = value(name, Type::Trigger)) *held = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (int* held = value(name, Type::Trigger)) *held = 0;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || std::size_t(layer) >= layers_.size()) return;
    const auto* found = controller_->layers[std::size_t(layer)].find(state);
    if (!found) {
        Log::warning("animator on {}: no state {}", node().name(), state);
        return;
    }
    // The start is given as a share of the clip: 0.5 of a 2 second clip enters at 1 second. A
    // state without a clip enters at 0.
    enter(std::size_t(layer), found, normalizedTime * clipLength(*found));
}

const std::string& Animator::currentState(int layer) const {
    // A static string, so that the returned reference stays valid when there is no state.
    static const std::string none;
    if (layer < 0 || std::size_t(layer) >= layers_.size() || !layers_[std::size_t(layer)].state) return none;
    return layers_[std::size_t(layer)].state->name;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || std::size_t(layer) >= layers_.size() || !layers_[std::size_t(layer)].state) return 0;
    const Playing& playing = layers_[std::size_t(layer)];
    const float length = clipLength(*playing.state);
    // Time is not wrapped for loops, so 3 seconds into a 2 second clip gives 1.5. A state with no
    // length counts as finished, which lets transitions with an exit time of up to 1 leave it at
    // once.
    return length > 0 ? playing.time / length : 1;
}

void Animator::onEvent(std::string name, std::function<void(const std::string&)> handler) {
    handlers_[std::move(name)] = std::move(handler);
}

void Animator::enter(std::size_t layer, const AnimatorController::State* state, float time) {
    // Recorded before any event is raised, so a handler that asks for the current state sees the
    // new one.
    layers_[layer] = {state, time};
    if (!state || !state->clip) return;
    pose(layers_[layer]);
    // Events at the very start of the state fire as it is entered.
    state->clip->eventsBetween(-1, time, [&](const ClipEvent& event) { raise(event); });
}

bool Animator::holds(const AnimatorController::Condition& condition) const {
    // The parameter's own type is looked up first, since `value` finds nothing under another type.
    // A condition on an unknown parameter fails.
    const auto* parameter = controller_->parameter(condition.parameter);
    if (!parameter) return false;
    const int* held = value(condition.parameter, parameter->type);
    if (!held) return false;
    switch (condition.test) {
        case Test::IsTrue:
        case Test::Trigger: return *held != 0;
        case Test::IsFalse: return *held == 0;
        case Test::Equals: return *held == condition.value;
        case Test::NotEquals: return *held != condition.value;
        case Test::Greater: return *held > condition.value;
        case Test::Less: return *held < condition.value;
    }
    return false;
}

void Animator::follow(std::size_t layer) {
    const Playing& playing = layers_[layer];
    // Layer -1 is out of range, so this yields the shared empty name. A layer without a state can
    // then leave only by a transition whose `from` is empty.
    const std::string& current = playing.state ? playing.state->name : currentState(-1);
    for (const auto& transition : controller_->layers[layer].transitions) {
        // An empty `from` matches whatever state is current, even the one the transition leads to.
        if (!transition.from.empty() && transition.from != current) continue;
        // Time adds up in steps of 1/60, which miss a round end by a hair.
        if (transition.exitTime && normalizedTime(int(layer)) < *transition.exitTime - 1e-4f) continue;
        // A transition with no conditions passes this test and depends on its exit time alone.
        bool all = true;
        for (const auto& condition : transition.conditions) all = all && holds(condition);
        if (!all) continue;
        // Triggers are spent once all the conditions hold. If another condition fails, the trigger
        // stays set for a later transition or frame. Layers share the values, so a trigger spent
        // here is gone for the layers after this one.
        for (const auto& condition : transition.conditions)
            if (condition.test == Test::Trigger) resetTrigger(condition.parameter);
        const auto* next = controller_->layers[layer].find(transition.to);
        if (!next) {
            Log::warning("animator on {}: no state {}", node().name(), transition.to);
            return;
        }
        // The first transition that fits is taken and the search ends, so a layer changes state
        // here at most once a frame.
        enter(layer, next, 0);
        return;
    }
}

void Animator::animate() {
    if (!controller_) return;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        Playing& playing = layers_[layer];
        if (playing.state && playing.state->clip) {
            const AnimationClip& clip = *playing.state->clip;
            // The old time is kept so that events between two frames are found: going from 0.95 to
            // 1.05 passes an event at 1.0.
            const float before = playing.time;
            playing.time += Time::delta * speed * playing.state->speed;
            pose(playing);
            clip.eventsBetween(before, playing.time, [&](const ClipEvent& event) { raise(event); });
        }
        // Runs for states without a clip too, so they can be left. It looks the layer up afresh,
        // since an event handler may have called `play`.
        follow(layer);
    }
}

void Animator::pose(const Playing& playing) {
    // Needs a state with a clip; both callers check this first.
    poseClip(node(), *playing.state->clip, playing.time);
}

void Animator::raise(const ClipEvent& event) {
    const auto found = handlers_.find(event.name);
    if (found == handlers_.end()) {
        Log::warning("animator on {}: nothing hears the event {}", node().name(), event.name);
        return;
    }
    // A copy, since the handler may replace itself.
    const auto handler = found->second;
    handler(event.argument);
}

}  // namespace engine
