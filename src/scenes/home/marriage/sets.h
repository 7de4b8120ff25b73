#pragma once

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "scenes/home/marriage/show.h"

/// The sets of the wedding and the date, each a hidden group under the show with the animation that the show waits
/// for, handed back with the places where the show draws and moves the couple.
namespace Rux2App::Marriage::sets {

/// A set, and where its couple stands or walks.
struct Set {
    engine::Handle<engine::Node> part;
    Couple couple;
};

/// The grassland also holds the heart that rises between the couple.
struct Grassland : Set {
    engine::Handle<engine::Node> heart;
};

/// The ceremony also holds each side's sibling and pet, and the marker whose hops the families follow.
struct Finale : Set {
    engine::Handle<engine::Node> manSibling, womanSibling, manPet, womanPet, marker;
};

/// The couple meets on a spring meadow and hearts rise between them; about 21 s.
Grassland grassland(engine::Node& show);
/// A stroll down the town's main street.
Set town(engine::Node& show);
/// The fair, under the turning wheel.
Set park(engine::Node& show);
/// Along the shore, with the waves coming in.
Set beach(engine::Node& show);
/// A rest on the garden bench, with petals falling.
Set garden(engine::Node& show);
/// The ceremony before the chapel with both families; at least 15 s, so that the kiss and the hearts fit in.
Finale finale(engine::Node& show);

}  // namespace Rux2App::Marriage::sets
