#pragma once

#include "tests/play/app_player.h"

namespace nuvlet::testing::steps {

/// In the town, where the partner's phone stands too: the player taps the partner's character, opens the proposal
/// from its profile and asks; that phone answers yes once its own poll has brought the question. Ends once the
/// wedding has begun. Neither side has twins, so there is no choice of who proposes to whom.
void proposeInTown(AppPlayer& app, const AppPlayer::Phone& partner);
/// The wedding played through by taps: both ready buttons, the whole show, the toy's egg, and Home.
void playWedding(AppPlayer& app);

}  // namespace nuvlet::testing::steps
