#include "scenes/home/marriage/egg_bar.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Rux2App::Marriage {

void EggBar::animate() {
    engine::Node* scaled = bar.get();
    engine::Node* shown = fill.get();
    if (!scaled || !shown) return;
    const float amount = std::clamp(scaled->localScale().x, 0.f, 1.f);
    auto* rect = shown->get<engine::RectTransform>();
    // Never narrower than it is high, so that even a sliver of progress is a round bead, not a thin stroke.
    const float width = std::max(rect->sizeDelta.y, length * amount);
    rect->sizeDelta.x = width;
    shown->setActive(amount > 0);
    if (engine::Node* heart = tip.get()) {
        heart->setActive(amount > 0);
        const engine::Vec3 at = heart->localPosition();
        heart->setLocalPosition({left + width - rect->sizeDelta.y * 0.5f, at.y, at.z});
    }
}

}  // namespace Rux2App::Marriage
