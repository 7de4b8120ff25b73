#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/user.h"
#include "frame/view/ui/ui_window.h"

namespace Rux2App::Profile::Town {

class TownProfileWindow;

/// The overlay "Profile_town": another user's profile over the town, opened by tapping their character. Its
/// parameters: [user, camera depth (2), whether a proposal is allowed (false), the town's music (2)].
class TownSceneCore final : public engine::Component, public Lib::Events::IReceiver {
public:
    UI::WindowTemplate TownProfileWindowPrefab;
    engine::Handle<Lib::Events::GameEventHandler> handler;
    /// The proposal's panels: the question, the player's choice of character, the other's, and a spare.
    std::array<engine::Handle<engine::Node>, 4> proposeWindow;
    engine::Handle<engine::Node> cameraObj;
    Model::UserPtr muser;
    int mbgmid = 2;
    bool mproposeflag = false;
    engine::Handle<TownProfileWindow> tpwindow;

    void receive(const engine::Values& parameter) override;
    /// Asks the town to close the overlay, as a like does.
    static void SceneClose();

protected:
    void onDestroy() override;

private:
    engine::Routine<> mstart();
};

}  // namespace Rux2App::Profile::Town
