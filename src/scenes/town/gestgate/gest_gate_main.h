#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "frame/interfaces/scene_entry.h"
#include "scenes/town/gestgate/gate_view.h"

namespace Rux2App::Town {

/// The guest gate: a player whose first character is still an egg takes a character made here into the town.
class GestGateMain : public engine::Component, public Events::IReceiver {
public:
    engine::Handle<GateView> mview;

    void receive(const engine::Values&) override {}

    /// Another character.
    void clickNo();
    /// This character: it is stored with the server, and the town opens.
    void clickYes();
    /// Back to Home.
    void clickBack();
    /// To the scene of that label.
    void clickButton(const std::string& label);

private:
    bool msaving = false;
};

}  // namespace Rux2App::Town
