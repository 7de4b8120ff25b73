#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "scenes/home/marriage/show.h"

namespace Rux2App::Marriage {

/// One leg of a couple's day out: the set, where the couple walks or sits, behind a white fade. `fadeOut`, `fadeIn`
/// and `done` are the steps its scene publishes while the show whitens into the set, clears, and waits for the set's
/// animation to end.
template <class Step>
struct Leg {
    Step fadeOut, fadeIn, done;
    engine::Handle<engine::Node> part;
    /// The set's name in the log.
    const char* place;
    /// What both figures play there.
    const char* motion;
    /// The strip that carries the couple, and how far it slides each sixtieth of a second; none where they sit.
    engine::Handle<engine::Node> strip;
    float slide = 0;
    /// Holds while the strip slides; the next leg clears it.
    bool* walking = nullptr;
};

/// The day out that the wedding and the date both play: legs through the sets one after another. Each scene keeps
/// its own start and end, and what the legs ask of it.
class DayOut {
protected:
    ~DayOut() = default;

    /// Shows the set and hides the others; an empty handle hides them all.
    virtual void showPart(const engine::Handle<engine::Node>& part) = 0;
    /// Both figures take up the motion.
    virtual void bothPlay(const char* motion) = 0;
    /// Starts one of the show's movements.
    virtual void move(engine::Routine<> movement) = 0;
    /// The cover the veil is painted on.
    virtual engine::Handle<engine::Node> veilCover() const = 0;

    /// Waits until the set's animation has played to its end; the veil starts afresh from clear.
    engine::Routine<> playedOut(engine::Handle<engine::Node> part) {
        co_await engine::until([part] { return part && partDone(*part); });
        veil.alpha = 0;
        veil.paint(veilCover().get());
    }

    /// Plays the legs, writing each step to `jobCount` as the show reaches it, and `then` once the last set has
    /// played out. `walked` is the flag of the set shown before the first leg.
    template <class Step>
    engine::Routine<> playLegs(Step& jobCount, std::vector<Leg<Step>> legs, bool* walked, Step then) {
        for (std::size_t i = 0; i < legs.size(); ++i) {
            const Leg<Step>& leg = legs[i];
            co_await veil.whiten(veilCover());
            showPart(leg.part);
            if (walked) *walked = false;
            Log::info("{}", leg.place);
            walked = leg.walking;
            if (leg.walking) {
                *leg.walking = true;
                // Each set's couple starts from the set's own place, wherever an earlier showing left the strip.
                if (leg.strip) leg.strip->setLocalPosition({0, 0, 0});
                move(slideStrip(leg.strip, leg.slide, *leg.walking));
            }
            bothPlay(leg.motion);
            jobCount = leg.fadeIn;
            co_await engine::nextFrame();
            co_await veil.clear(veilCover());
            jobCount = leg.done;
            co_await engine::nextFrame();
            co_await playedOut(leg.part);
            jobCount = i + 1 < legs.size() ? legs[i + 1].fadeOut : then;
            co_await engine::nextFrame();
        }
    }

    /// The white veil between two sets.
    WhiteVeil veil;
};

}  // namespace Rux2App::Marriage
