#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Rux2App::MachiCon {

/// The talk movie's ear: the movie's animation calls it at its beats, it plays the sound of each beat, and at the
/// last one tells the party that the movie is over.
class Talk1Controller final : public engine::Component {
public:
    /// The object whose handlers hear the movie's end: the party's controller.
    engine::Handle<engine::Node> evtarget;

    /// One beat of the movie: "step", "win", "jump", "hit" or "end"; any other text is only logged.
    void PrintEvent(const std::string& s);
};

}  // namespace Rux2App::MachiCon
