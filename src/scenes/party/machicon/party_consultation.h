#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace Rux2App::MachiCon {

class PartyShow;

/// The consultation window of each round: one member of the other sex, the question in the player character's words
/// or the host's, the yes and no, and the time limit. The show plays its moments in its sequence; what a variant asks
/// and names differently stays with the show's hooks.
class PartyConsultation {
public:
    explicit PartyConsultation(PartyShow& show) : show_(show) {}

    // ---- Scene objects, set by the layout.
    engine::Handle<engine::Node> EventSoudan, EventSoudanNuvego, EventSoudanNuvegoNameNew, EventSoudanAvaterNameNew;
    engine::Handle<engine::Node> EventSoudanYesNew, EventSoudanNoNew, EventSoudanKumo, PrgCanvas;
    /// The two names, the caption, and the player's and the target's pictures.
    engine::Handle<engine::Text> EventSoudanNuvegoNameText, EventSoudanAvaterNameText;
    engine::Handle<engine::Node> EventSoudanCaption, EventSoudanChara, EventSoudanTarget;

    /// The member the player is asked about this round.
    int targetNumber = 0;
    /// The consultation was answered, or its time ran out.
    bool buttonFlag = false;

    /// Writes the player's answer about the target: 10 is a yes, anything else a no.
    void LoveManWomanNumberSet(int Num);

    // ---- Its moments.
    /// The caption fades in and out, and then the sequence goes on to `num`.
    engine::Routine<> SoudanTextDisp(int num);
    void openConsultation();
    /// Until the window is in.
    engine::Routine<> consultationIn();
    /// The question, the two buttons and the answer's time limit.
    void askConsultation();
    /// Until the consultation is answered or its time is up.
    engine::Routine<> consultationAnswered();
    /// The couple slides down out of sight, and the floor is made ready.
    engine::Routine<> consultationDown();

private:
    void SoudanMessageDisp();
    /// Paints the player and the target into the window.
    void SoudanNuvegoCharaSet();
    engine::Routine<> SoudanNuvegoFlameIn();
    engine::Routine<> AppealTimeWait();

    PartyShow& show_;
};

}  // namespace Rux2App::MachiCon
