#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/user.h"
#include "frame/view/ui/ui_window.h"

namespace Rux2App::Profile {

/// The scene of the player's own profile. Whatever it is opened with, it shows the player; closing the profile
/// goes back to the scene before.
class SceneCore final : public engine::Component, public Lib::Events::IReceiver {
public:
    UI::WindowTemplate SelfProfileWindowPrefab;

    void receive(const engine::Values& parameter) override;
    void CloseAction();
    /// Deletes the achievements' overlay when it asks to go.
    void AchieveClearDelete(const std::string& label);
    /// A made-up user to look at while developing.
    static Model::UserPtr GetSampleUser();

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine<> mstart();

    std::optional<engine::Values> mparam;
};

/// Fetches the avatar's shared part pictures when nothing has fetched them yet: the profile cannot show an avatar
/// without them.
engine::Routine<> ensureAvatarParts();

}  // namespace Rux2App::Profile
