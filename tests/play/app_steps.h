#pragma once

#include <string_view>

#include "tests/play/app_player.h"

namespace nuvlet::testing::steps {

/// Whether the object is there and shows.
bool shows(Harness& play, std::string_view name);

/// Starts the app and taps through the terms and the title to Home, and closes whatever Home opens first.
void toHome(AppPlayer& app);
/// From Home: links the simulated toy `index` (it alone nearby) in the toy-link scene, then back to Home.
void linkToy(AppPlayer& app, int index);
/// From Home with a toy linked: sends the characters home to it, then links it again, and stays on the link's
/// greeting, which shows the characters that came from the toy.
void relinkToy(AppPlayer& app);
/// From Home into the town: through the gate for a guest, then through any tutorial the town opens, until the town
/// takes taps.
void toTown(AppPlayer& app);

}  // namespace nuvlet::testing::steps
