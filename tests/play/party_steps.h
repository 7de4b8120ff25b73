#pragma once

#include <string>

#include "tests/play/app_player.h"

namespace Rux2App::MachiCon {
class MachiCon;
}

namespace nuvlet::testing::steps {

/// The consultation's answer that lets its time run out.
constexpr int noAnswer = -1;

/// The party's controller, while the party is loaded.
Rux2App::MachiCon::MachiCon* party(Harness& play);
/// In the town: the camera glides along the street to the party house, and a tap there walks in.
void enterParty(AppPlayer& app);
/// Answers this round's consultation with a tap on yes (1) or no (0), or lets its time run out.
void answerConsultation(Harness& play, int choice, const std::string& shot = "");

/// How a party ended: the scene it left for ("" when it never left), and what it last said of the player's pairing.
struct PartyEnd {
    std::string scene;
    bool paired = false;
    int partner = -1;
};
/// Steps on, closing the party's awards and answering the marriage question whenever they show, until the party
/// has left.
PartyEnd partyEnding(Harness& play, bool confirm = true, int seconds = 260);

}  // namespace nuvlet::testing::steps
