#pragma once

/// The model's types that the service interfaces name without needing their insides.
namespace Rux2App::Lib::Model {
class Player;
struct TownActionData;
struct LikeRankingData;
struct ProposeData;
}  // namespace Rux2App::Lib::Model
