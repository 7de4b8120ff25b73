#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "tests/play/app_player.h"
#include "toy/data/toy_record_builder.h"

namespace Rux2App::Town {
class TownMain;
}

namespace nuvlet::testing::steps {

/// Whether the object is a button that shows and takes taps.
bool pressable(Harness& play, std::string_view name);

/// The town's controller, while the town is loaded.
Rux2App::Town::TownMain* town(Harness& play);

/// Starts the app and taps through the terms and the title to Home, and closes whatever Home opens first.
void toHome(AppPlayer& app);
/// Whether an award shows; between two the dialog waits out of sight.
bool awardUp(Harness& play);
/// Taps the award away, when one shows.
void tapAward(Harness& play);
/// Taps each award away until their overlay is gone.
bool closeAwards(Harness& play);
/// From Home: links the simulated toy `index` (it alone nearby) in the toy-link scene, then closes the awards it
/// earned and goes back to Home; without `toHome` it stays on the link's greeting, awards and all.
void linkToy(AppPlayer& app, int index, bool toHome = true);
/// From Home: finds the user of the friend code in the friends scene and asks them, then back to Home.
void befriend(AppPlayer& app, const std::string& code);
/// Another child on a phone of its own, whose toy has sent its record up to the server.
AppPlayer::Phone childWithToy(AppPlayer& app, const Rux2App::ToyRecord& record);
/// From Home with a toy linked: sends the characters home to it, then links it again, and stays on the link's
/// greeting, which shows the characters that came from the toy.
void relinkToy(AppPlayer& app);
/// From Home into the town: through the gate for a guest, then through any tutorial the town opens, until the town
/// takes taps. With `shots`, each tutorial's first card is saved as a shot named by it and the tutorial.
void toTown(AppPlayer& app, const std::string& shots = "");

/// The own profile's window and its set-up window, as paths that button names are joined to.
inline const std::string ownProfile = "Canvas/SelfProfileWindow/Window/Panel/";
inline const std::string profileSetup = "Canvas/ProfileSetupWindow/Window/Panel/";
/// From Home: the own profile, once its window takes taps.
void openProfile(AppPlayer& app);
/// Taps the `index`th cell of the grid of the open picker `window`.
void pickCell(Harness& play, const std::string& window, int index);
/// In the profile's set-up: the hair picker opened, its `index`th hair chosen and kept.
void chooseHair(Harness& play, int index);

/// In the treasure search: searches where the phone stands now, at `latitude` and `longitude`, and waits for the
/// dialog the search ends in; answers which it is (1 item, 2 points, 3 failed, 4 nothing found, 0 the location
/// error), still open.
int searchAt(Harness& play, float latitude, float longitude);
/// Closes the treasure search's dialog `shown` by its button and waits for the search's top view.
void closeSearchDialog(Harness& play, int shown);

/// In the town: swipes the street along until the point of the world shows in the middle three fifths of the screen.
void lookAt(AppPlayer& app, engine::Vec3 point);
/// In the town: drags the street along until the piece whose collider stands at `path` (a house front, a board)
/// shows, waits until no walker stands in front of it, and taps its picture where the town's buttons leave it free.
void tapInTown(AppPlayer& app, const std::string& path);

}  // namespace nuvlet::testing::steps
