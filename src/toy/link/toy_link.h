#pragma once

#include "engine/scene/node.h"
#include "toy/link/ble_manager.h"

namespace Rux2App::Lib::BLE {

/// Builds the toy link under the services object: the plug-in's message handler and the link controller, each on an
/// object of its own. The connector takes the controller as its `IBLEConnecter`.
BLEManager& buildToyLink(engine::Node& services);

}  // namespace Rux2App::Lib::BLE
