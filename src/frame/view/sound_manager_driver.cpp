/*
 * Meets the sound interface by writing one log line per request; it keeps no state, and the line
 * for music leaves out the loop flag.
 */
#include "frame/view/sound_manager_driver.h"

#include "engine/core/log.h"

namespace Rux2App::Lib::Sounds {

namespace Log = engine::Log;

void SoundManagerDriver::playSe(int id) {
    Log::info("SoundManager.playSe:{}", id);
}

void SoundManagerDriver::playJingle(int id) {
    Log::info("SoundManager.playJingle:{}", id);
}

void SoundManagerDriver::playBgm(int id, bool) {
    Log::info("SoundManager.playBgm:{}", id);
}

void SoundManagerDriver::stopBgm() {
    Log::info("SoundManager.stopBgm");
}

}  // namespace Rux2App::Lib::Sounds
