/*
 * Turns each beat's text into a sound effect, or for "end" into a call of endMovie on the handlers
 * of the target node.
 */
#include "scenes/party/event/talk1_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "scenes/party/event/event_movie_handler.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int stepSound = 1, winSound = 34, bumpSound = 24;

}  // namespace

void Talk1Controller::PrintEvent(const std::string& s) {
    Log::info("PrintEvent: {} called at: {}", s, Time::realtime());
    if (s == "step") {
        Parts::playSe(stepSound);
    } else if (s == "win") {
        Parts::playSe(winSound);
    } else if (s == "jump" || s == "hit") {
        Parts::playSe(bumpSound);
    } else if (s == "end" && evtarget) {
        // Each handler on the node is told, not just the first; without a target, "end" is only
        // logged.
        for (IMachiConEventHandler* handler : evtarget->getAll<IMachiConEventHandler>()) handler->endMovie();
    }
}

}  // namespace Rux2App::MachiCon
