#pragma once

#include <string>

#include "engine/scene/node.h"
#include "frame/view/theme/kit.h"
#include "frame/view/widgets/reward_widgets.h"

namespace Rux2App::Lib::View {

struct WidgetLook {
    engine::Vec2 at{0, 0};
    engine::Vec2 anchor = theme::anchor::centre;
};

/// An item card: its icon on a cream plate, its name beneath.
Model::ItemBehaviour& itemWidget(engine::Node& parent, std::string name, const WidgetLook& look);
/// A coin and the point count in digit pictures.
Model::NuvliBehaviour& pointWidget(engine::Node& parent, std::string name, const WidgetLook& look);
/// A ticket and the event point count.
Model::CPBehaviour& eventPointWidget(engine::Node& parent, std::string name, const WidgetLook& look);
/// The three in one place, of which the reward's kind shows.
RewardBehaviour& rewardWidget(engine::Node& parent, std::string name, const WidgetLook& look);

}  // namespace Rux2App::Lib::View
