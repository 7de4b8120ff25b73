#pragma once

#include "frame/namespaces.h"

namespace Rux2App::Lib::Sounds {

/// Sound by id. Ids of 0 or less are ignored.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    /// A short effect, over any others.
    virtual void playSe(int id) = 0;
    /// A piece played once over the music, which is turned down meanwhile.
    virtual void playJingle(int id) = 0;
    /// Background music; the piece already playing is not restarted.
    virtual void playBgm(int id, bool loop) = 0;
    /// Stops the music and any jingle.
    virtual void stopBgm() = 0;
};

}  // namespace Rux2App::Lib::Sounds
