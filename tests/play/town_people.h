#pragma once

#include <string>

#include "tests/play/app_player.h"
#include "toy/data/toy_record_builder.h"

namespace nuvlet::testing::people {

/// A toy with one grown character of the sex given, as a child's toy sends it up.
Rux2App::ToyRecord grownUp(std::string nickname, std::string name, int sex, int seed);

/// Another child's phone: its toy's record sent up, and its characters standing in the town the app enters next.
AppPlayer::Phone inTown(AppPlayer& app, const Rux2App::ToyRecord& record);

/// That phone's child opens the town (again), and its characters stand there once more.
void enterTown(AppPlayer& app, const AppPlayer::Phone& phone);

/// Drags the street along until the user's character stands well inside the screen, then taps it, as a child who
/// wants that user's profile does.
void tapUser(AppPlayer& app, int user);

/// That phone answers the player's proposal, as its owner would from the reply window.
void answerProposal(AppPlayer& app, const AppPlayer::Phone& phone, bool yes);
/// That phone proposes to the player, its first character to the player's first.
void propose(AppPlayer& app, const AppPlayer::Phone& phone);

/// In the town, once another child's proposal has come: the bell's list, and the reply window opened from the
/// proposal's entry there.
void openProposal(Harness& play);

/// From another child's profile in the town: asks to exchange profiles, says yes, and waits while the exchange plays
/// over the profile (saved as the shot `shot`, when named) until it has given the profile back.
void exchangeProfiles(Harness& play, const std::string& shot = "");

/// The full path, from its scene's root, of the object named `name` beneath the one named `under`; "" when there is
/// none. For a tap on one of several objects of one name.
std::string pathUnder(Harness& play, std::string_view under, std::string_view name);

}  // namespace nuvlet::testing::people
