#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Rux2App::Marriage {

/// The egg screen's bar as a child sees it. The wedding sets the bar's length as a horizontal scale of its node, and a
/// rounded picture scaled that way would squash its round ends flat; so the scaled node stays unseen, and this draws a
/// rounded fill of the same length beside it, with a heart riding the fill's tip.
class EggBar final : public engine::Component {
public:
    /// The node the wedding scales: 0 empty, 1 full.
    engine::Handle<engine::Node> bar;
    /// The rounded fill, pivoted at its left end, and the heart's holder, both children of the same track.
    engine::Handle<engine::Node> fill, tip;
    /// The full length and the fill's left end, in the track's units.
    float length = 500, left = -250;

protected:
    void animate() override;
};

}  // namespace Rux2App::Marriage
