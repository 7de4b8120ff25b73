/*
 * Fills the reward widgets with data. RewardBehaviour picks the view for the reward's kind and
 * passes the data on to the widget within. The two point widgets draw at once, while ItemBehaviour
 * asks the connector for its icon and has to cope with answers that come late. Unset handles are
 * skipped throughout.
 */
#include "frame/view/widgets/reward_widgets.h"

#include <utf8.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"

namespace Rux2App::Lib::Model {

void ItemBehaviour::reset() {
    // Makes the answer to a request still under way stale, so it cannot bring an icon back.
    ++mrequest_;
    showIcon(nullptr);
    if (itemName) itemName->setText("");
}

void ItemBehaviour::init(const ItemData& item) {
    if (itemName) itemName->setText(item.title);
    // Each request carries its own number. If item A went out as 2 and item B as 3, A's late
    // answer compares 2 with 3 and is dropped.
    const int request = ++mrequest_;
    if (!ManagerObject::connect) return;
    auto call = Events::GameCall::create("GetSprite", {"item_en/" + item.version, item.code});
    // The flag is not read: whatever is not a picture clears the icon.
    call->add(*this, [this, request](bool, const engine::Value& data) {
        if (request != mrequest_) return;
        // The value may hold either pointer type. The texture that the "GetSprite" label returns
        // with a failure is neither, so it clears the icon.
        const auto* icon = data.tryAs<std::shared_ptr<engine::Sprite>>();
        const auto* shown = data.tryAs<engine::SpritePtr>();
        showIcon(icon ? *icon : shown ? *shown : nullptr);
    });
    ManagerObject::connect->send(call);
}

NullableText ItemBehaviour::ConvertToFullWidth(std::string_view basetext) {
    if (basetext.empty()) return std::nullopt;
    std::u16string units;
    // Conversion ends at the first invalid byte, and the text after it is left out.
    utf8::utf8to16(basetext.begin(), utf8::find_invalid(basetext.begin(), basetext.end()), std::back_inserter(units));
    for (char16_t& unit : units) {
        // "A" is 0x41 and becomes 0xFF21. The halves of a surrogate pair are shifted separately:
        // 0xD83D 0xDE00 turns into 0xD71D 0xDCE0, and the second is then replaced below.
        unit = char16_t(unit + 0xFEE0);
        // A shifted unit that lands among the surrogates has no character of its own and would make the text
        // unreadable.
        if (unit >= 0xD800 && unit <= 0xDFFF) unit = u'\uFFFD';
    }
    std::string wide;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(wide));
    return wide;
}

void ItemBehaviour::showIcon(engine::SpritePtr icon) {
    if (!itemImage) return;
    // An image without a sprite would draw a plain block.
    itemImage->setEnabled(icon != nullptr);
    itemImage->sprite = std::move(icon);
}

void NuvliBehaviour::init(int nuvli) {
    int v = std::clamp(nuvli, 0, 99999);
    for (std::size_t i = 0; i < numImages.size(); ++i) {
        const auto& image = numImages[i];
        if (!image) continue;
        // v holds the digits still to be drawn. 305 puts 5, 0 and 3 into images 0 to 2, then v is
        // 0 and images 3 and 4 go dark; the inner zero shows because the 3 is still to come. Image
        // 0 is exempt, so that a count of 0 shows one zero.
        const bool shown = i == 0 || v > 0;
        image->node().setActive(shown);
        if (!shown) continue;
        if (std::size_t(v % 10) < numSprites.size()) image->sprite = numSprites[std::size_t(v % 10)];
        v /= 10;
    }
}

void CPBehaviour::init(int cp) {
    if (cptext) cptext->setText("CP\u3000" + std::to_string(std::min(cp, 99999)));
}

}  // namespace Rux2App::Lib::Model

namespace Rux2App::Lib::View {
namespace {

void show(const engine::Handle<engine::Node>& node, bool visible) {
    if (node) node->setActive(visible);
}

// Null for an unset handle, so callers test the result.
template <class Widget>
Widget* widgetOf(const engine::Handle<engine::Node>& node) {
    return node ? node->getInChildren<Widget>(true) : nullptr;
}

}  // namespace

void RewardBehaviour::awake() {
    show(itemView, false);
    show(nuvliView, false);
    show(cpView, false);
}

void RewardBehaviour::init(const Model::RewardData& reward) {
    using Model::RewardKind;
    if (reward.kind != RewardKind::ITEM && reward.kind != RewardKind::NUVLI_PT && reward.kind != RewardKind::EVENT_PT)
        return;
    // The view is switched before it is filled: ItemBehaviour::awake resets the widget, and an
    // awake that ran after init would wipe the name and make the icon request stale.
    show(itemView, reward.kind == RewardKind::ITEM);
    show(nuvliView, reward.kind == RewardKind::NUVLI_PT);
    show(cpView, reward.kind == RewardKind::EVENT_PT);
    if (reward.kind == RewardKind::ITEM) {
        if (auto* item = widgetOf<Model::ItemBehaviour>(itemView)) item->init(reward.item);
    } else if (reward.kind == RewardKind::NUVLI_PT) {
        if (auto* points = widgetOf<Model::NuvliBehaviour>(nuvliView)) points->init(reward.point);
    } else if (auto* points = widgetOf<Model::CPBehaviour>(cpView)) {
        // EVENT_PT is the only kind left here, as the check at the top returned for the others.
        points->init(reward.point);
    }
}

}  // namespace Rux2App::Lib::View
