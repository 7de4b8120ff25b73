#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"

namespace Rux2App::Profile {

/// The overlay "Profile_exchange": the player's characters and another user's meet and cheer while the other
/// user's profile is saved into the player's book, or refreshed there. Its parameters: [player, other user,
/// mode (1 refresh, else save; 0 when absent), camera depth (2 when absent)].
class ProfExcBehaviour final : public engine::Component, public Lib::Events::IReceiver {
public:
    engine::Handle<engine::Camera> mcamera;
    engine::Handle<Lib::Events::GameEventHandler> handler;
    /// The player's first and second character, and the other user's.
    engine::Handle<engine::Node> ch1_1, ch1_2, ch2_1, ch2_2;
    engine::Handle<engine::Text> endText;
    Model::UserPtr user1, user2;

    void receive(const engine::Values& parameter) override;

protected:
    void awake() override;
    void start() override;

private:
    void draw(engine::Handle<View::CharaBehaviour>& view, const Model::NuvCharaPtr& chara, engine::Node* holder);

    engine::Handle<View::CharaBehaviour> chb11, chb12, chb21, chb22;
    std::optional<engine::Values> mparam;
};

}  // namespace Rux2App::Profile

namespace Rux2App::Profile2 {

/// Hears the exchange animation's events: the characters walk, stop, idle and cheer, with their footsteps, and the
/// overlay asks to be closed at the end.
class EventController final : public engine::Component {
public:
    engine::Handle<Lib::Events::GameEventHandler> handler;
    engine::Handle<engine::Node> ch1_1, ch1_2, ch2_1, ch2_2;

    /// "walk", "stop", "idle", "glad" or "end"; any other text changes nothing.
    void PrintEvent(const std::string& s);

protected:
    void awake() override;
    /// A character drawn after its motion was asked for takes it up as soon as it can.
    void update() override;

private:
    engine::Routine<> walkse();
    void motion(const char* label);

    engine::Handle<View::CharaBehaviour> chb11, chb12, chb21, chb22;
    engine::RoutineHandle mwalk;
    const char* mmotion = nullptr;
};

}  // namespace Rux2App::Profile2
