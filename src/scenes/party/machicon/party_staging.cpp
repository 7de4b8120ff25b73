// The introductions' walks, the walking sound and the host's timers: the routines of the show itself that move it over
// several frames, each saying it is done through its flag.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/random_streams.h"
#include "scenes/party/machicon/party_show.h"
#include "scenes/party/machicon/party_tables.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int walkSound = 1, hopSound = 24;

}  // namespace

// The flag must be raised before this starts, or it returns at once. Clearing it ends the loop at
// the next check, up to half a second later.
Routine<> PartyShow::NuvletWalkSEPlay() {
    while (_nuvletWalkSEFlag) {
        if (!_eventAppealSetActiveFlag) {
            bool walking = false;
            for (int i = 0; i < memberCount; ++i)
                if (const CharaBehaviour* view = floor.viewOf(i))
                    walking = walking || view->nowlabel() == std::optional<std::string>("walk") ||
                              view->nowlabel() == std::optional<std::string>("shy4");
            // One sound serves the whole floor, however many members walk.
            if (walking) Parts::playSe(walkSound);
        }
        // The wait stands outside the test, so the loop also yields while silent.
        co_await seconds(0.5f);
    }
}

Routine<> PartyShow::OpenningNuvegoIdou() {
    // Kept as a local because the routine spans many frames and must move the same member
    // throughout.
    const int p = posNumber;
    const bool man = p < 4;
    // Lowered before the sort starts, since the sort is handed a pointer to this flag.
    _openningNuvegoIdouFlag = false;
    startRoutine(OpenningNuvegoSort());
    if (CharaBehaviour* view = floor.viewOf(p)) view->gotoAndPlay(MotionLabel::WALK, true);
    floor.CharaNuvegoFlipChange(p, !man);
    co_await floor.stepToward(p, tables::centreStage, 200, PartyFloor::Y);
    if (CharaBehaviour* view = floor.viewOf(p)) view->gotoAndPlay(MotionLabel::IDLE, true);
    co_await seconds(0.1f);
    Parts::playSe(hopSound);
    co_await floor.hop(p, 30, 250);

    // This reads `posNumber` rather than `p`, so the counter must not move on before the bubble is
    // filled.
    FukidashiMessageSet();
    // The node is chosen once, so the bubble that was shown is the one hidden 2 seconds later.
    Node* shown = (stampFlag ? floor.bubbles(p).stamp : floor.bubbles(p).comment).get();
    if (shown) shown->setActive(true);
    co_await seconds(2);
    if (shown) shown->setActive(false);

    if (CharaBehaviour* view = floor.viewOf(p)) view->gotoAndPlay(MotionLabel::WALK, true);
    floor.CharaNuvegoFlipChange(p, man);
    co_await floor.stepToward(p, tables::lineUp[std::size_t(p)], 200, PartyFloor::Both);
    floor.CharaNuvegoFlipChange(p, !man);
    if (CharaBehaviour* view = floor.viewOf(p)) view->gotoAndPlay(MotionLabel::IDLE, true);
    // Raised only once the member stands in line, facing the stage again.
    _openningNuvegoIdouFlag = true;
}

Routine<> PartyShow::OpenningNuvegoSort() {
    return floor.depthSort(&_openningNuvegoIdouFlag);
}

// The timer clears whatever line is up when it ends.
Routine<> PartyShow::MessageDispOff(float time) {
    co_await seconds(time);
    host(JikkyouMesTable::JikkyouMesDispOff);
}

}  // namespace Rux2App::MachiCon
