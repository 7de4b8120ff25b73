#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Rux2App::MachiCon {

class PartyShow;

/// The animator on `node`, if any.
engine::Animator* animatorOf(const engine::Handle<engine::Node>& node);
/// Whether the animation on `node` has played to its end; true for a node without one.
bool animationDone(const engine::Handle<engine::Node>& node);

/// The curtain and what it carries: the countdown over the party's title, the round banner, the confession round's
/// title and the end card. Each moves here a frame at a time; the show plays them as moments of its main sequence.
class PartyCurtain {
public:
    explicit PartyCurtain(PartyShow& show) : show_(show) {}

    // ---- Scene objects, set by the layout.
    engine::Handle<engine::Node> EventCurtain;
    engine::Handle<engine::Node> EventTitle, EventTitleClock, EventTitleText;
    std::vector<engine::SpritePtr> EventTitleSprite;
    /// The countdown's two rings of lights.
    std::array<engine::Handle<engine::Image>, 2> EventTitleLights;
    /// The host standing on the curtain, and its figure.
    engine::Handle<engine::Node> EventCurtainHost, EventCurtainHostFigure;
    engine::Handle<engine::Node> EventPhase, EventPhaseRing, EventPhasePTStar, EventPhaseCount;
    std::vector<engine::SpritePtr> EventPhaseSprite;
    engine::Handle<engine::Node> EventKokuhaku, EventEnd;
    /// The end card's picture.
    engine::Handle<engine::Image> EventEndText;

    /// The countdown: the second running, and the seconds left.
    float countTime1 = 0;
    int countTime2 = 10;

    /// One frame of the curtain; true once it is fully open (speed > 0) or closed.
    bool EventCurtainPositionChange(float speed);
    void EventTitleLightDisp(bool flag);

    // ---- Its moments.
    /// The curtain rises, or falls, doing `eachFrame` in each of its frames first.
    engine::Routine<> open(std::function<void()> eachFrame = {});
    engine::Routine<> close();
    /// The title comes with its lights on and the count at 10.
    void showTitle();
    /// The countdown, until it has reached 0; then the title takes its bow.
    engine::Routine<> countDown();
    /// One frame of the countdown; true once it has reached 0.
    bool countDownFrame();
    /// The banner of round `round` (0 or 1) comes, its star at the ring.
    void showRound(int round);
    /// One frame of the star circling the round banner.
    void turnStar();
    /// The round's number lands; then the banner leaves.
    void stampRound();
    void dismissRound();
    /// Until the banner has left.
    engine::Routine<> roundGone();
    /// The end card comes, its words still clear.
    void showEnd();
    /// The end card fades in until it shows fully.
    engine::Routine<> fadeInEnd();

private:
    PartyShow& show_;
};

}  // namespace Rux2App::MachiCon
