#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::MarriageDate {

/// Builds the date: the fair, the beach and the garden of the wedding's show, the field where the couple parts, and
/// the white cover between them.
void buildMarriageDate(engine::Scene& scene);

}  // namespace Rux2App::MarriageDate
