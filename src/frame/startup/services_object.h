#pragma once

#include <string>

#include "engine/scene/node.h"
#include "frame/register.h"
#include "frame/view/sound_manager.h"
#include "net/connect_manager_driver.h"

namespace Rux2App::Title {

/// Builds the services object under `services`: the registry's `Register`, the view service with its covers, panel
/// and dialogs, the live connector on its signed transport and package cache, and the sound service. The start-up
/// scene makes one each time it loads; only the first survives (`Register` destroys the later ones), and it is kept
/// out of every scene so that it outlives them all. The character and colour tables are static and need no place.
void buildServicesObject(engine::Node& services, const Lib::ServerSettings& settings);

/// The sound service, with the few clips that ship with the app for the title.
Sounds::SoundManager& buildSoundService(engine::Node& services);
/// The pass-code countdown under `services`, started and stopped by the connector.
void buildCountdown(engine::Node& services, Net::ConnectManagerDriver& connector);

}  // namespace Rux2App::Title
