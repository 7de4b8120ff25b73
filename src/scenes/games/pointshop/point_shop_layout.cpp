/*
 * Builds the point shop's scene and hands its nodes to the PointShop component, which drives them
 * afterwards. The grid starts empty: offer is passed on as the builder that PointShop calls for
 * each offer once the list has arrived. The guide's pictures and lines are stored by position, so
 * their order here must agree with the numbers and enums used there. Nodes that wait for their
 * moment, such as the buy button, the speech bubble and the got-item panel, start hidden or far
 * off the stage.
 */
#include "scenes/games/pointshop/point_shop_layout.h"

#include "engine/assets/shipped.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/mascot_art.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "frame/view/widgets/reward_layout.h"
#include "frame/view/widgets/reward_widgets.h"
#include "scenes/games/arcade/arcade_layout.h"
#include "scenes/games/pointshop/point_shop.h"

namespace Rux2App::PointShop {
namespace {

using namespace theme;
using Arcade::skinned;
using engine::Node;

/// An offer's card: its icon, its name and its price on a pill; the item's view and the price's text.
std::pair<Model::ItemBehaviour&, engine::Text&> offerFace(Node& face, Color fill, float outline) {
    // Both looks of a card come from this one function, so the icon, name and price stay in place
    // when a tap swaps one look for the other.
    skinned(face, skin::plate(fill, 34, outline));
    Node& view = group(face, "ItemView", {0, 10}, {230, 200});
    auto& item = view.add<Model::ItemBehaviour>();
    Node& icon = group(view, "Icon", {0, 60}, {100, 100});
    auto& image = icon.add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    item.itemImage = image;
    item.itemName = label(view, "Name", {.at = {0, -20}, .size = {230, 68}, .text = "", .textSize = 28});
    item.itemName->setWrap(true);
    Node& price = group(face, "item_num", {0, 12}, {170, 50}, anchor::bottom);
    skinned(price, skin::raised({.fill = palette::sun, .radius = 20, .lip = 6, .shine = false}));
    return {item, label(price, "Text", {.at = {0, 3}, .size = {160, 42}, .text = "", .textSize = 30})};
}

PointShop::OfferParts offer(Node& node) {
    PointShop::OfferParts parts;
    node.add<engine::RectTransform>().setAnchored(anchor::topLeft, {250, 250}, anchor::topLeft);
    // The picked look lies under the button, and shows when the button is put away.
    Node& picked = group(node, "Item_selected");
    fill(picked);
    const auto [pickedItem, pickedPrice] = offerFace(picked, palette::lighter(palette::sun, 0.45f), 8);
    label(picked, "Tick",
          {.at = {-8, -8}, .size = {60, 60}, .text = "✅", .textSize = 40, .bold = false, .anchor = anchor::topRight});
    Node& button = group(node, "Button_item");
    fill(button);
    const auto [item, price] = offerFace(button, palette::white, 5);
    // The image put on by offerFace is the surface that takes the tap, so this must come after
    // that call.
    button.get<engine::Image>()->raycastTarget = true;
    parts.tap = button.add<engine::Button>();
    parts.button = button;
    parts.selected = picked;
    // The button's face comes first and the picked one second, but PointShop fills both alike, so
    // the picked look needs no update on a tap.
    parts.views = {item, pickedItem};
    parts.prices = {price, pickedPrice};
    return parts;
}

// The order follows MessageTypeTable from MESS1 to MESS5: the third line answers too few points
// and the fourth a full item box. Moving a line here changes what the guide says.
const char* const lines[] = {
    "Welcome to the event shop!\nTrade your event points for prizes.",
    "Good choice!\nTap Buy to take it home.",
    "Oh no, not enough event points…\nPlay the café game to earn more!",
    "Your item box is full!\nSend some presents to your toy first.",
    "Thank you!\nHere you go!",
};

void guide(Node& root, PointShop& shop) {
    using theme::mascot_art::Pose;
    // The page wraps round the number of frames, so a pose with a single frame serves pages 0 and
    // 1 alike, and one without frames gives a null sprite.
    const auto frame = [](Pose pose, std::size_t page) {
        const auto& frames = theme::mascot_art::frames(pose);
        return frames.empty() ? nullptr : frames[page % frames.size()].sprite;
    };
    // PointShop picks these by index: GUIDE flips 4 and 5, HAPPY 5 and 6, SMILE 2 and 3, while
    // TROUBLE holds 7, SURPRISE 8 and CRY 9. Pictures repeat so that each mood finds its own slots
    // filled.
    shop.PindleImage = {frame(Pose::Idle, 0), frame(Pose::Idle, 1),  frame(Pose::Guide, 0), frame(Pose::Guide, 1),
                        frame(Pose::Idle, 0), frame(Pose::Guide, 1), frame(Pose::Jump, 0),  frame(Pose::Walk, 0),
                        frame(Pose::Jump, 1), frame(Pose::Idle, 1)};
    // The position and the scale below repeat guideHome and guideScale in point_shop.cpp. Change
    // them together, or the guide jumps when its first mood starts.
    Node& pindle =
        group(root, "PindleChara", {517, -153}, {float(theme::mascot_art::width), float(theme::mascot_art::height)});
    auto& image = pindle.add<engine::Image>(shop.PindleImage[4]);
    image.preserveAspect = true;
    image.raycastTarget = false;
    pindle.setLocalScale({5, 5, 1});
    shop.PindleChara = pindle;

    Node& bubble = panel(root, "FukidashiChara", {.at = {560, 140}, .size = {560, 220}});
    label(bubble, "Tail", {.at = {-60, -128}, .size = {80, 60}, .text = "▼", .textSize = 48, .color = palette::cream});
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        auto& line =
            label(bubble, "Mess" + std::to_string(i + 1), {.size = {520, 200}, .text = lines[i], .textSize = 32});
        line.setWrap(true);
        // Lines start hidden, since they lie on top of one another in the bubble; MessageJob shows
        // one at a time.
        line.node().setActive(false);
        shop.FukidashiMessage.emplace_back(line.node());
    }
    bubble.setActive(false);
    shop.FukidashiChara = bubble;
}

void gotItem(Node& root, PointShop& shop) {
    // Built 5000 to the right, the same place that ButtonClickClose sends it back to.
    // ShoppingPointJob shows the panel by moving it to the middle, so the node itself stays
    // active.
    Node& holder = group(root, "ItemGetEvent", {5000, 0}, {1820, 1024});
    dimmer(holder, "Dimmer");
    // Low enough that its ribbon clears the shop's sign.
    Node& window = panel(holder, "Panel", {.at = {0, -50}, .size = {900, 680}});
    ribbon(
        window, "Title",
        {.at = {0, 30}, .text = "You got it!", .icon = "🎉", .tone = Tone::Pink, .width = 520, .anchor = anchor::top});
    Node& item = group(holder, "Item", {0, 40}, {300, 330});
    shop.gotItem = View::itemWidget(item, "ItemView", {});
    item.add<Pulse>().amount = 0.03f;
    label(window, "Note",
          {.at = {0, -160}, .size = {800, 50}, .text = "It waits for you in the item box.", .textSize = 32});
    // Closing does more than hide the panel: ButtonClickClose also unlocks picking, so another way
    // of closing has to go through it too.
    button(window, "Button_blue_close",
           {.at = {0, -250}, .size = {340, 104}, .text = "Yay!", .icon = "👍", .tone = Tone::Confirm},
           [&shop] { shop.ButtonClickClose(); });
    shop.ItemGetEvent = holder;
}

}  // namespace

void pointShopLayout(engine::Scene& scene) {
    const Arcade::Stage stage = Arcade::stage(scene);
    Node& root = stage.canvas;
    auto& shop = root.add<PointShop>();
    backdrop(root, Scenery::Indoor);

    Node& stall = group(root, "ItemSelectEvent", {0, 5}, {1240, 960}, anchor::left);
    stall.add<engine::Image>(engine::shippedSprite("games/shop/base")).raycastTarget = false;
    shop.ItemSelectEvent = stall;
    Node& comment =
        label(stall, "Comment", {.at = {0, 268}, .size = {900, 56}, .text = "Pick a prize!", .textSize = 40}).node();
    // Hidden until PrefabItemDataSet has put the offers in the grid.
    comment.setActive(false);
    shop.comment = comment;
    Node& grid = group(stall, "ItemContainer", {0, -80}, {1100, 560});
    auto& layout = grid.add<engine::LayoutGroup>(engine::LayoutGroup::Kind::Grid);
    // Four cards 250 wide with three gaps of 20 take 1060 of the grid's 1100, and two rows with a
    // gap of 30 take 530 of its 560. PointShop fits the cells again when the shop opens.
    layout.columns = 4;
    layout.spacing = {20, 30};
    layout.alignment = {0.5f, 1};
    shop.ItemContainer = grid;
    shop.PrefabItem = offer;

    guide(root, shop);
    auto& balance =
        badge(root, "PointNumber",
              {.at = {-40, -30}, .size = {400, 104}, .text = "0", .icon = "🎟️", .anchor = anchor::topRight});
    // badge returns its text, so the badge as a whole is the parent of that text's node.
    shop.PointNumber = balance.node().parent();
    shop.balanceText = balance;
    button(root, "ButtonModoru",
           {.at = {-40, -160},
            .size = {300, 104},
            .text = "Back",
            .icon = "↩️",
            .tone = Tone::Sky,
            .anchor = anchor::topRight},
           [&shop] { shop.ButtonClickModoru(); });
    auto& buy = button(
        root, "ButtonHai",
        {.at = {560, -380}, .size = {380, 120}, .text = "Buy!", .icon = "🛒", .tone = Tone::Pink, .textSize = 48},
        [&shop] { shop.ButtonClickHai(); });
    buy.node().add<Pulse>().amount = 0.04f;
    // ButtonClick shows it after a pick, so a purchase cannot start before an offer has been
    // chosen.
    buy.node().setActive(false);
    shop.ButtonHai = buy.node();
    // Built last, so that its dimmer lies over the stall, the guide and the buttons.
    gotItem(root, shop);
}

}  // namespace Rux2App::PointShop
