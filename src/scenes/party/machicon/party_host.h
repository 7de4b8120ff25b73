#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/namespaces.h"

namespace Rux2App::MachiCon {

/// The host's situations, in the order the party meets them; the numbers are what the show passes.
enum class JikkyouMesTable {
    JikkyouMesDisp01 = 0,
    JikkyouMesDisp02,
    JikkyouMesDisp03,
    JikkyouMesDisp04,
    JikkyouMesDisp05,
    JikkyouMesDisp06,
    JikkyouMesDisp07,
    JikkyouMesDisp08,
    JikkyouMesDisp09,
    JikkyouMesDisp10,
    JikkyouMesDisp11,
    JikkyouMesDisp12,
    JikkyouMesDisp13,
    JikkyouMesDisp14,
    JikkyouMesDisp15,
    JikkyouMesDispOff = 15,
};

/// The host's faces.
enum class JikkyouImageTable { NORMAL = 0, GUIDE, HAPPY, SMILE, SURPRISE, CRY, TROUBLE };

/// The consultation questions: the player's own character speaks (1) or the host asks (2).
enum class SoudanMesTable {
    SoudanMesDispMan1 = 0,
    SoudanMesDispWoman1,
    SoudanMesDispMan2,
    SoudanMesDispWoman2,
    SoudanMesDispOff,
};

/// A woman's reply to a confession.
enum class KokuhakuMesTable { KokuhakuMesDispOK = 0, KokuhakuMesDispNo, KokuhakuMesDispOff };

/// What a party's show asks of its host: a line for each moment, the consultation question, and the lines the
/// characters say. Each party has a host of its own; the show only knows this face of it.
class PartyHost : public engine::Component {
public:
    /// Shows a line of the situation, or takes the host's line down for `JikkyouMesDispOff` and any unknown value.
    virtual void JikkyouMesDisp(JikkyouMesTable flag) = 0;
    /// Shows the consultation question in the player character's words, or hides it for `SoudanMesDispOff`.
    /// `lang` 0 is Japanese, 1 (and -1) English.
    virtual void SoudanMesDisp(SoudanMesTable flag, const std::string& gobi, int lang) = 0;
    /// A man's confession, in his words.
    virtual std::string KokuhakuMesDispMan(const std::string& gobi, int lang) = 0;
    /// A woman's reply, in her words; empty for `KokuhakuMesDispOff`.
    virtual std::string KokuhakuMesDisp(KokuhakuMesTable flag, const std::string& gobi, int lang) = 0;
    /// Shows or hides the host's face beside the line.
    virtual void KokuhakuCurtainJikkyouOnOff(bool flag) = 0;
    /// Gives the host the face of the line it says now. The host does so each frame before the party's sequence
    /// steps; the party calls this after each step too, so that a line the step gave shows its face in that frame.
    virtual void showFace() = 0;
};

}  // namespace Rux2App::MachiCon
