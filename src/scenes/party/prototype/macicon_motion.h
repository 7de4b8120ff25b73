#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"

/// The animations of the prototype party's figures and panels. A panel's animation calls back into its script by
/// the events named here, which is how the party moves on from one stage to the next.
namespace Rux2App::Prototype::motion {

/// A figure: its picture "Picture" stands ("def"), bobs as it walks ("walk_r", "walk_l"), hops for joy ("fun") or
/// droops ("cry"). Each trigger leads to the state of its own name from wherever the figure is.
engine::AnimatorControllerPtr figure();
/// The countdown board: a gentle bob, then on "title" a pop and a shrink away.
engine::AnimatorControllerPtr title();
/// The curtain's halves "Left" and "Right": "carten_open" slides them apart, "carten_close" back together.
engine::AnimatorControllerPtr curtain();
/// The round banner: it pops in and holds, stamps its number "Number" on "phase", and leaves on "phaseend", raising
/// "showAnimationText" as it goes.
engine::AnimatorControllerPtr phase();
/// The round banner's ribbon "Ribbon" sways while the round is announced; the banner leaves only after it.
engine::AnimationClipPtr phaseSway();
/// The consultation window "Panel": it drops in and waits; after an answer ("waite") the figure thinks ("fukidasi")
/// and the window raises "waite_end"; nobody answering raises "push_end". On "w_end" it flies up and raises
/// "soudan_end".
engine::AnimatorControllerPtr soudan();
/// A rival's cut-in "Burst": on "start" it unfolds, holds and folds away, raising "cutinend".
engine::AnimatorControllerPtr cutin();
/// A banner that pops in as it is shown, holds, and shrinks away and hides, raising `ended`.
engine::AnimatorControllerPtr banner(const char* ended);
/// The couple's banner: on "seikou" it pops in, holds and shrinks away, raising "enend".
engine::AnimatorControllerPtr match();
/// The ending's panel: on "seikou" it shows "Couple" a moment and raises "particlestop"; on "sippai" it shows "Over"
/// and stays.
engine::AnimatorControllerPtr ending();

}  // namespace Rux2App::Prototype::motion
