#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// The states of an animator and the rules that move it between them, shared by every animator that uses it.
struct AnimatorController {
    enum class ParameterType { Bool, Int, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        /// What it holds at first and again each time the animator is reactivated; triggers start unset.
        int initial = 0;
    };
    struct State {
        std::string name;
        AnimationClipPtr clip;
        float speed = 1;
    };
    /// What must hold for a transition: a bool parameter is (not) set, an int compares with `value`, a trigger is set
    /// (and is used up by the transition).
    struct Condition {
        enum class Test { IsTrue, IsFalse, Equals, NotEquals, Greater, Less, Trigger };
        std::string parameter;
        Test test = Test::IsTrue;
        int value = 0;
    };
    struct Transition {
        /// "" leaves from any state.
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        /// Waits until the state's normalised time reaches this; none leaves as soon as the conditions hold.
        std::optional<float> exitTime;
    };
    struct Layer {
        std::string name;
        /// The first state's name when empty.
        std::string initialState;
        std::vector<State> states;
        std::vector<Transition> transitions;

        const State* find(std::string_view state) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    const Parameter* parameter(std::string_view name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// Plays the states of a controller on its node and the node's children. Each time it is activated its parameters
/// go back to their initial values and every layer starts over from its initial state, so that a panel shown again
/// plays its entrance again. It moves things after the updates and routines of the frame.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) {}

    const AnimatorControllerPtr& controller() const { return controller_; }
    void setController(AnimatorControllerPtr controller);
    /// Multiplies the states' speeds.
    float speed = 1;

    void setBool(std::string_view name, bool on);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int number);
    int getInteger(std::string_view name) const;
    /// Stays set until a transition uses it or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// Starts the state from `normalizedTime` now; an unknown state is reported and ignored.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// The current state's name, or "" when there is none.
    const std::string& currentState(int layer = 0) const;
    bool isInState(std::string_view state, int layer = 0) const { return currentState(layer) == state; }
    /// Time in the current state over its clip's length: 1 at the end of the first play, going on past it.
    float normalizedTime(int layer = 0) const;

    /// Calls `handler` with the event's text each time a clip raises the event of that name.
    void onEvent(std::string name, std::function<void(const std::string&)> handler);

protected:
    void onEnable() override { restart(); }
    void animate() override;

private:
    struct Playing {
        const AnimatorController::State* state = nullptr;
        float time = 0;
    };

    void restart();
    void enter(std::size_t layer, const AnimatorController::State* state, float time);
    bool holds(const AnimatorController::Condition& condition) const;
    void follow(std::size_t layer);
    void pose(const Playing& playing);
    void raise(const ClipEvent& event);
    int* value(std::string_view name, AnimatorController::ParameterType type);
    const int* value(std::string_view name, AnimatorController::ParameterType type) const;

    AnimatorControllerPtr controller_;
    std::vector<int> values_;
    std::vector<Playing> layers_;
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> handlers_;
};

}  // namespace engine
