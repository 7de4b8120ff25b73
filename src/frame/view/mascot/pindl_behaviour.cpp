/*
 * Switches the mascot's pose by turning one object on and the others off, pairing objects with
 * labels by position, so the two lists must keep the same order.
 */
#include "frame/view/mascot/pindl_behaviour.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Rux2App::Lib::View {

void PindlBehaviour::gotoAndPlay(const std::string& label) {
    if (label == mlabel_) return;
    mlabel_ = label;
    const auto found = std::find(labels.begin(), labels.end(), label);
    if (found == labels.end()) {
        engine::Log::error("PindlBehaviour:not found label {}", label);
        return;
    }
    const std::size_t index = std::size_t(found - labels.begin());
    for (std::size_t i = 0; i < mcList.size(); ++i)
        if (mcList[i]) mcList[i]->setActive(i == index);
}

}  // namespace Rux2App::Lib::View
