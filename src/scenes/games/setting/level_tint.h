#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Rux2App::Setting {

/// The face colour of a level button: its normal colour, and the highlighted one while a finger is on it, so that an
/// unlit level shows faintly before it is chosen.
class LevelTint final : public engine::Component {
public:
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightedColor{1, 1, 1, 1};

    /// Puts the colour of the moment on the face at once.
    void apply() {
        const auto* button = node().get<engine::Button>();
        if (auto* face = node().get<engine::Image>())
            face->color = button && button->pressed() ? highlightedColor : normalColor;
    }

protected:
    void update() override { apply(); }
};

}  // namespace Rux2App::Setting
