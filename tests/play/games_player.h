#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/node.h"
#include "tests/play/app_player.h"

namespace Rux2App::Arcade {
class ArcadeGame;
}
namespace Rux2App::MiniGame2 {
class MiniGame2;
}

namespace nuvlet::testing {

/// Plays through the first start to Home, tapping as a player would; false, with a failure, when it cannot.
bool reachHome(AppPlayer& app);
/// Gives the player the characters a linked toy would bring: one, or twins when `twin` names a second.
void giveCharacters(int first, int twin = -1);
/// Opens a scene through the view service, as a town house or a menu does, and waits until it is ready to play.
bool openScene(AppPlayer& app, const std::string& label, engine::Values parameter = {});
/// Whether the clip has played since the engine started.
bool played(Harness& play, const std::string& clip);
/// Closes the award overlays that a game's result may bring, once each is up and nothing covers it.
void closeOverlays(Harness& play);
/// Whether no award overlay is loaded over the scene.
bool overlaysGone(Harness& play);
/// The order game's menu button of the treat the guest's bubble asks for (or, with `right` false, of another one),
/// or -1 while there is no order to read.
int orderShown(Harness& play, bool right);
/// The catch game's prizes in the air, by their canvas position, lowest first; the bad ones apart.
struct CatchSky {
    std::vector<engine::Vec3> good, bad;
};
CatchSky catchSky(Harness& play);
/// Where a good catcher sends the pet standing at `petX`: under the lowest prize it can reach, and away from a bomb
/// about to land on it; nothing when no prize is in reach.
std::optional<float> catchTarget(Harness& play, float petX);
/// The catch game's pet's x on the canvas.
float catchPetX(Harness& play);
/// Taps the screen at the x of a canvas position, halfway up, as a finger steering the pet would.
void tapCanvasX(Harness& play, float x);
/// Steers the catch game's pet as a child who chases the prizes would, until the play ends.
void catchWell(Harness& play, const Rux2App::Arcade::ArcadeGame& game);
/// Serves the order game's guests the treat each asks for, as soon as the order can be read, until the play ends.
void serveWell(Harness& play, const Rux2App::MiniGame2::MiniGame2& game);
/// Plays the result show on, closing its awards and its reward panel (the button `closeReward`), until its back button
/// is offered; false, with a failure, when it never is.
bool finishResult(Harness& play, const Rux2App::Arcade::ArcadeGame& game, const std::string& closeReward);

}  // namespace nuvlet::testing
