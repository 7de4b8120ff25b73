#pragma once

#include "engine/core/random.h"
#include "frame/namespaces.h"

/// The streams of the app's consumers of chance. Each is seeded from the app's seed, so a seeded test replays them all,
/// and a draw added in one of them leaves the others' sequences as they were.
namespace Rux2App::Lib::RandomStreams {

/// The town: where characters stand and walk, the stamps, the answers of the town's other children, the gate's
/// character of random parts.
inline engine::Random::Stream& town() {
    return engine::Random::stream("town");
}
/// The parties: the seating, the walks, the host's lines, the stamps, the pairing.
inline engine::Random::Stream& party() {
    return engine::Random::stream("party");
}
/// The arcade's games and the point shop.
inline engine::Random::Stream& games() {
    return engine::Random::stream("games");
}
/// The toy's genes: what a wedding's child inherits.
inline engine::Random::Stream& genes() {
    return engine::Random::stream("genes");
}

}  // namespace Rux2App::Lib::RandomStreams
