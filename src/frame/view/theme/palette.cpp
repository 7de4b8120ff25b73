/*
 * Mixes a colour towards white or ink; giving the target the colour's own alpha keeps its
 * transparency unchanged.
 */
#include "frame/view/theme/palette.h"

namespace Rux2App::theme::palette {

engine::Color lighter(engine::Color color, float amount) {
    return engine::lerpClamped(color, white.withAlpha(color.a), amount);
}

engine::Color darker(engine::Color color, float amount) {
    return engine::lerpClamped(color, ink.withAlpha(color.a), amount);
}

}  // namespace Rux2App::theme::palette
