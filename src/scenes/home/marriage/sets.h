#pragma once

#include "engine/scene/node.h"

/// The sets of the wedding and the date, each a hidden group under the show with the animation that the show waits
/// for. The figures' places are named as the shows expect: "bg1/manChara" and "bg1/womanChara" where the couple
/// stands, "Chara/manChara" and "Chara/womanChara" inside the strip that carries a walking couple, and "bg/..." at
/// the ceremony.
namespace Rux2App::Marriage::sets {

/// The couple meets on a spring meadow and hearts rise between them; about 21 s.
engine::Node& grassland(engine::Node& show);
/// A stroll down the town's main street.
engine::Node& town(engine::Node& show);
/// The fair, under the turning wheel.
engine::Node& park(engine::Node& show);
/// Along the shore, with the waves coming in.
engine::Node& beach(engine::Node& show);
/// A rest on the garden bench, with petals falling.
engine::Node& garden(engine::Node& show);
/// The ceremony before the chapel with both families; at least 15 s, so that the kiss and the hearts fit in.
engine::Node& finale(engine::Node& show);

}  // namespace Rux2App::Marriage::sets
