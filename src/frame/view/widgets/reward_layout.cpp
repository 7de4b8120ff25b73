/*
 * Builds the widgets that show rewards. Each builder makes the nodes, adds the behaviour, fills
 * its public handles and returns it, so that the caller only has to call init with data.
 * rewardWidget is put together from the other three builders.
 */
#include "frame/view/widgets/reward_layout.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/digit_art.h"
#include "frame/view/theme/skin.h"

namespace Rux2App::Lib::View {

using engine::Node;

Model::ItemBehaviour& itemWidget(Node& parent, std::string name, const WidgetLook& look) {
    Node& card = theme::panel(parent, std::move(name), {.at = look.at, .size = {300, 330}, .anchor = look.anchor});
    auto& item = card.add<Model::ItemBehaviour>();
    Node& frame = theme::plate(card, "Frame", {.at = {0, 45}, .size = {200, 200}, .tone = theme::Tone::Sky});
    Node& icon = theme::group(frame, "Icon", {0, 0}, {160, 160});
    auto& image = icon.add<engine::Image>();
    // Pictures of other proportions keep their shape inside the 160 x 160 square.
    image.preserveAspect = true;
    item.itemImage = image;
    item.itemName = theme::label(card, "Name", {.at = {0, -110}, .size = {270, 80}, .textSize = 30});
    return item;
}

Model::NuvliBehaviour& pointWidget(Node& parent, std::string name, const WidgetLook& look) {
    Node& pill = theme::panel(parent, std::move(name), {.at = look.at, .size = {440, 130}, .anchor = look.anchor});
    auto& points = pill.add<Model::NuvliBehaviour>();
    theme::icon(pill, "Coin", {.at = {50, 4}, .glyph = "🪙", .size = 56, .anchor = theme::anchor::left});
    Node& digits = theme::group(pill, "Digits", {50, 4}, {300, 80});
    auto& row = digits.add<engine::LayoutGroup>(engine::LayoutGroup::Kind::Row);
    row.alignment = {0.5f, 0.5f};
    row.spacing = {4, 0};
    const auto& sprites = theme::digit_art::digits();
    // The order is kept, because NuvliBehaviour uses the digit itself as the index.
    points.numSprites.assign(sprites.begin(), sprites.end());
    // Left to right, so the ones come last.
    for (int i = 4; i >= 0; --i) {
        // The name and the array index both give the power of ten: for 42, Digit0 takes the 2 and
        // Digit1 the 4, while NuvliBehaviour::init switches off Digit2 to Digit4.
        Node& digit = theme::group(digits, "Digit" + std::to_string(i), {0, 0}, {56, 72});
        points.numImages[std::size_t(i)] = digit.add<engine::Image>(sprites[0]);
    }
    return points;
}

Model::CPBehaviour& eventPointWidget(Node& parent, std::string name, const WidgetLook& look) {
    Node& node = theme::group(parent, std::move(name), look.at, {440, 110}, look.anchor);
    auto& points = node.add<Model::CPBehaviour>();
    points.cptext = theme::badge(node, "Badge", {.size = {440, 110}, .icon = "🎟️", .textSize = 42});
    return points;
}

RewardBehaviour& rewardWidget(Node& parent, std::string name, const WidgetLook& look) {
    Node& node = theme::group(parent, std::move(name), look.at, {440, 330}, look.anchor);
    auto& reward = node.add<RewardBehaviour>();
    // With an empty look all three views lie on the same centre, so RewardBehaviour has to show
    // one at a time. It gets nodes, not components, as it switches whole views and finds the
    // component inside when it fills one.
    reward.itemView = itemWidget(node, "Item", {}).node();
    reward.nuvliView = pointWidget(node, "Nuvli", {}).node();
    reward.cpView = eventPointWidget(node, "CP", {}).node();
    return reward;
}

}  // namespace Rux2App::Lib::View
