/*
 * Builds the item box's nodes and connects them to the `ItemBox` component on the canvas root.
 * Each builder makes one part of the screen, gives its buttons callbacks into `ItemBox` and stores
 * handles to the nodes that `ItemBox` later shows, hides or fills. The callbacks hold the
 * component by reference, so it must live as long as the buttons, which sit under the same root.
 * After the build, control rests with `ItemBox`: the nodes here decide nothing themselves.
 */
#include "scenes/home/itembox/item_box_layout.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "frame/view/widgets/reward_layout.h"
#include "scenes/home/itembox/item_box.h"
#include "scenes/scene_parts.h"

namespace Rux2App::ItemBox {
namespace {

using namespace theme;

/// A window in place of the menu: the room again, a cream panel and its title.
Node& window(Node& root, const char* name, Vec2 size, const char* title, const char* icon, Vec2 at = {0, -30}) {
    // The holder, not the panel, is returned, so moving or hiding it takes the room picture along
    // with the panel. Callers find the panel again as the child named "waku", so that name has to
    // match theirs.
    Node& holder = group(root, name);
    fill(holder);
    cover(holder, Scenery::Indoor);
    Node& panel = theme::panel(holder, "waku", {.at = at, .size = size});
    Text& heading =
        badge(panel, "Title",
              {.at = {0, 24}, .size = {520, 96}, .text = title, .icon = icon, .anchor = anchor::top, .textSize = 42});
    // The text's parent is the badge's plate. With the pivot in its middle, the 96-high plate is
    // centred 24 above the panel's top edge, reaching 72 above it and 24 below.
    heading.node().parent()->get<RectTransform>()->pivot = {0.5f, 0.5f};
    return holder;
}

/// A row of digits, each a text of its own, named by its place; the texts, in that order.
template <std::size_t N>
std::array<engine::Handle<Text>, N> digits(Node& parent, Vec2 at, const std::array<const char*, N>& places,
                                           float size) {
    std::array<engine::Handle<Text>, N> made;
    // Starts half a row to the left, so the row is centred on `at.x`. Three digits of size 48 are
    // 31.68 apart and land at -31.68, 0 and 31.68 from it.
    float x = at.x - float(N - 1) * size * 0.33f;
    for (std::size_t i = 0; i < N; ++i) {
        made[i] = label(parent, places[i],
                        {.at = {x, at.y}, .size = {size * 0.66f, size * 1.2f}, .text = "0", .textSize = size});
        x += size * 0.66f;
    }
    return made;
}

// `ItemBox` never hides the menu: the presents and points windows fill the canvas with their own
// room picture and cover it, so closing them brings it back into view.
void menu(Node& root, ItemBox& box) {
    Node& menu = group(root, "EventItemBoxMenu");
    fill(menu);
    roundButton(menu, "ButtonTojiru", {.at = {40, -30}, .icon = "🏠", .anchor = anchor::topLeft},
                [&box] { box.ButtonTojiruClick(); });
    badge(
        menu, "Title",
        {.at = {0, -40}, .size = {460, 100}, .text = "Item box", .icon = "🎁", .anchor = anchor::top, .textSize = 46});
    tile(menu, "ButtonPresent",
         {.at = {-420, -20}, .size = {400, 420}, .text = "Presents", .icon = "🎁", .tone = Tone::Lilac},
         [&box] { box.ButtonPresentClick(); });
    tile(menu, "ButtonPoint", {.at = {0, -20}, .size = {400, 420}, .text = "Points", .icon = "🪙", .tone = Tone::Sun},
         [&box] { box.ButtonPointClick(); });
    tile(menu, "ButtonGPS",
         {.at = {420, -20}, .size = {400, 420}, .text = "Treasure hunt", .icon = "🗺️", .tone = Tone::Mint},
         [&box] { box.ButtonGPSClick(); });
    mascot(menu, "Mascot", {.at = {-60, 30}, .height = 230, .anchor = anchor::bottomRight});
    label(menu, "Hint",
          {.at = {0, 90},
           .size = {900, 60},
           .text = "Send presents and points to your toy!",
           .textSize = 36,
           .anchor = anchor::bottom});
    box.EventItemBoxMenu = menu;
}

void presents(Node& root, ItemBox& box) {
    Node& holder = window(root, "EventPresent", {1560, 860}, "Presents", "🎁");
    Node& panel = *holder.findChild("waku");
    // The badge is used for its plate alone: it is given no text, and the digits go onto the
    // parent of the text it returns.
    Node& count =
        *badge(panel, "item_kazu", {.at = {-60, -30}, .size = {220, 84}, .anchor = anchor::topRight}).node().parent();
    box.parts.count = digits(count, {0, 4}, std::array{"100", "10", "1"}, 48);
    Node& tiles = list(panel, "Tiles", {.at = {0, -60}, .size = {1460, 640}});
    // The grid gets its columns, gaps and margins here but no cell size; `SetupWdth` fits the
    // cells when a box arrives.
    auto& grid = *tiles.get<LayoutGroup>();
    grid.kind = LayoutGroup::Kind::Grid;
    grid.columns = 4;
    grid.spacing = {18, 18};
    grid.padding = {18, 18, 18, 18};
    emptyNote(tiles,
              {.text = "No presents yet!\nPresents you get in the town and on treasure hunts wait here for your toy.",
               .icon = "📭"});
    box.ItemContainer = tiles;
    roundButton(holder, "ButtonPresentBack", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft},
                [&box] { box.ButtonPresentBackClick(); });
    box.EventPresent = holder;
    // Called by `PresentItemBoxSet` for each tile with a new node, which gets its RectTransform
    // before the widget. The index is captured by value so that each tile reports its own, and it
    // stays in step with `mPresentData.items` because a new box rebuilds all the tiles. The widget
    // goes back to the caller, which fills it in.
    box.WakuRUX2Prefab = [&box](Node& tile, int index) -> Model::ItemBehaviour& {
        tile.add<RectTransform>();
        Model::ItemBehaviour& item = View::itemWidget(tile, "ItemView", {});
        item.node().add<Button>().onClick.add([&box, index] { box.ButtonWakuClick(index); });
        return item;
    };
}

// Two nodes must be active for the stepper to be seen: the window and, inside its panel, the
// `EventTushinPoint` group with the digits and buttons. `ItemBox` switches them together.
void stepper(Node& root, ItemBox& box) {
    Node& holder = window(root, "EventPresentPoint", {1400, 860}, "Points", "🪙");
    Node& panel = *holder.findChild("waku");
    label(panel, "Have",
          {.at = {-200, -95}, .size = {360, 70}, .text = "You have", .textSize = 38, .anchor = anchor::top});
    box.parts.points = View::pointWidget(panel, "NuvliView", {.at = {190, -95}, .anchor = anchor::top});
    box.EventPresentPoint = holder;
    box.ButtonPointBack =
        roundButton(holder, "ButtonPointBack", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft}, [&box] {
            box.ButtonPointBackClick();
        }).node();

    Node& tushin = group(panel, "EventTushinPoint");
    fill(tushin);
    Node& waku = group(tushin, "waku");
    fill(waku);
    static constexpr const char* places[] = {"01000", "00100", "00010", "00001"};
    // Column 0 is the thousands and column 3 the ones, the order of `steps` in `ItemBox` and of
    // `parts.amount`. The columns stand at x -330, -110, 110 and 330. `i` is captured by value, as
    // the loop's variable is gone by the time a button is pressed.
    for (int i = 0; i < 4; ++i) {
        const float x = -330 + 220.f * float(i);
        theme::panel(waku, std::string("Plate") + places[i], {.at = {x, 10}, .size = {150, 130}});
        box.parts.amount[std::size_t(i)] =
            label(waku, places[i], {.at = {x, 14}, .size = {130, 110}, .text = "0", .textSize = 80});
        roundButton(waku, "ButtonTushinUp" + std::to_string(i),
                    {.at = {x, 140}, .icon = "🔼", .size = 96, .tone = Tone::Mint},
                    [&box, i] { box.ButtonTushinUp(i); });
        roundButton(waku, "ButtonTushinDown" + std::to_string(i),
                    {.at = {x, -120}, .icon = "🔽", .size = 96, .tone = Tone::Peach},
                    [&box, i] { box.ButtonTushinDown(i); });
    }
    // Both send buttons are kept as handles because `BtnTushinCheck` shows and hides them as the
    // amount changes.
    box.ButtonTushinSend = theme::button(waku, "ButtonTushinSend",
                                         {.at = {-400, 50},
                                          .size = {340, 100},
                                          .text = "Send",
                                          .icon = "📤",
                                          .tone = Tone::Confirm,
                                          .anchor = anchor::bottom},
                                         [&box] { box.ButtonTushinSendClick(); })
                               .node();
    box.ButtonTushinSendAll = theme::button(waku, "ButtonTushinSendAll",
                                            {.at = {-20, 50},
                                             .size = {340, 100},
                                             .text = "Send all",
                                             .icon = "💰",
                                             .tone = Tone::Sun,
                                             .anchor = anchor::bottom},
                                            [&box] { box.ButtonTushinSendAllClick(); })
                                  .node();
    theme::button(waku, "ButtonTushinBack",
                  {.at = {-40, 40},
                   .size = {300, 96},
                   .text = "Presents",
                   .icon = "🎁",
                   .tone = Tone::Lilac,
                   .anchor = anchor::bottomRight},
                  [&box] { box.ButtonTushinBackClick(); });
    box.EventTushinPoint = tushin;
}

// The four questions share one Yes and one No button. `ItemBox` knows which question is being
// answered through `sendMode`, not from the page on screen, so the page and the mode have to
// change together.
void confirmation(Node& root, ItemBox& box) {
    Node& panel =
        dialog(root, "EventDialogKakunin",
               {.size = {1100, 720}, .at = {0, -70}, .title = "Send to your toy?", .tone = Tone::Lilac, .veil = 0.55f});
    Node& waku = group(panel, "waku");
    fill(waku);
    Node& present = group(waku, "1");
    fill(present);
    label(present, "Text",
          {.at = {0, 255}, .size = {980, 60}, .text = "Send this present to your toy?", .textSize = 40});
    box.parts.pagePresent = View::itemWidget(present, "ItemView", {.at = {0, 20}});
    Node& morePoints = group(waku, "2");
    fill(morePoints);
    label(morePoints, "Text", {.at = {0, 60}, .size = {980, 200}, .text = "Send some points with it?", .textSize = 44});
    Node& points = group(waku, "3");
    fill(points);
    label(points, "Text",
          {.at = {0, 170}, .size = {980, 60}, .text = "Send these points to your toy?", .textSize = 40});
    box.parts.pagePoints = View::pointWidget(points, "NuvliView", {.at = {0, 30}});
    Node& morePresent = group(waku, "4");
    fill(morePresent);
    label(morePresent, "Text",
          {.at = {0, 60}, .size = {980, 200}, .text = "Send a present with them?", .textSize = 44});
    // `showPage(n)` shows element n - 1, so the order is fixed: present, points as an extra,
    // points, present as an extra. Swapped entries would put a question on screen that differs
    // from what Yes does.
    box.parts.pages = {present, morePoints, points, morePresent};
    for (Node& page : waku.children()) page.setActive(false);
    theme::button(panel, "ButtonKakuninNo", {.at = {-230, -250}, .text = "No", .icon = "✖️", .tone = Tone::Cancel},
                  [&box] { box.ButtonKakuninNoClick(); });
    theme::button(panel, "ButtonKakuninYes", {.at = {230, -250}, .text = "Yes", .icon = "✔️", .tone = Tone::Confirm},
                  [&box] { box.ButtonKakuninYesClick(); });
    // The dialog is switched through the panel's parent, the same node that goes into the handle.
    // Were the panel itself hidden, showing the parent would not bring it back.
    panel.parent()->setActive(false);
    box.EventDialogKakunin = *panel.parent();
}

/// A message window with its buttons; hidden until the controller shows it.
Node& message(Node& root, const char* name, const char* title, const char* text, Tone tone) {
    Node& panel = dialog(root, name, {.size = {1000, 560}, .at = {0, -70}, .title = title, .tone = tone});
    label(panel, "Text", {.at = {0, 50}, .size = {900, 240}, .text = text, .textSize = 40});
    panel.parent()->setActive(false);
    return panel;
}

void results(Node& root, ItemBox& box) {
    Node& toy =
        message(root, "ToyKakunin", "Your toy", "Turn on Bluetooth and hold\nyour toy close to the phone.", Tone::Sky);
    theme::button(toy, "ButtonToyKakuninNo", {.at = {-230, -180}, .text = "No", .icon = "✖️", .tone = Tone::Cancel},
                  [&box] { box.ButtonToyKakuninNoClick(); });
    theme::button(toy, "ButtonToyKakuninYes", {.at = {230, -180}, .text = "Send", .icon = "📡", .tone = Tone::Confirm},
                  [&box] { box.ButtonToyKakuninYesClick(); });
    box.ToyKakunin = *toy.parent();

    // The message's own text is left empty; the words sit in the group "3", which is hidden
    // separately. `PresentSendJob` shows both nodes and `ButtonErrorTojiruClick` hides both.
    Node& error = message(root, "EventDialogError", "No toy yet", "", Tone::Peach);
    Node& noToy = group(error, "3");
    fill(noToy);
    label(noToy, "Text",
          {.at = {0, 50}, .size = {900, 240}, .text = "Link your toy first,\nthen send it presents.", .textSize = 40});
    noToy.setActive(false);
    box.parts.noToy = noToy;
    theme::button(error, "ButtonErrorTojiru", {.at = {0, -180}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
                  [&box] { box.ButtonErrorTojiruClick(); });
    box.EventDialogError = *error.parent();

    // Has no button: it stays up until the answer to the sending reaches `mBleSendGift`, which
    // hides it.
    Node& sending = message(root, "EventTushinTime", "Sending", "Sending to your toy…\nKeep it close!", Tone::Sky);
    label(sending, "Icon", {.at = {0, -150}, .size = {160, 160}, .text = "📡", .textSize = 100, .bold = false});
    box.EventTushinTime = *sending.parent();

    Node& ok = message(root, "EventTushinOk", "Sent!", "Your toy got it!\nHave a look at your toy.", Tone::Mint);
    theme::button(ok, "ButtonBackOK", {.at = {0, -180}, .text = "OK", .icon = "🎉", .tone = Tone::Confirm},
                  [&box] { box.ButtonBackOKClick(); });
    box.EventTushinOk = *ok.parent();

    Node& failed = message(root, "EventTushinNot", "Not sent",
                           "Could not reach your toy.\nIs Bluetooth on and the toy close?", Tone::Peach);
    theme::button(failed, "ButtonBackNot", {.at = {-230, -180}, .text = "Close", .icon = "✖️", .tone = Tone::Cancel},
                  [&box] { box.ButtonBackNotClick(); });
    theme::button(failed, "Button_mouichido", {.at = {230, -180}, .text = "Again", .icon = "🔁", .tone = Tone::Sun},
                  [&box] { box.ButtonRetryClick(); });
    box.EventTushinNot = *failed.parent();
}

}  // namespace

void buildItemBoxScene(engine::Scene& scene) {
    Node& root = canvas(scene, "Canvas");
    backdrop(root, Scenery::Indoor);
    // The component comes before the builders because each of them stores handles in it and
    // captures it in callbacks.
    ItemBox& box = root.add<ItemBox>();
    menu(root, box);
    presents(root, box);
    stepper(root, box);
    // `stepper` sets this handle, so the line has to follow it. The presents window is not hidden
    // here: `ItemBox` parks it out of view when the scene receives its parameters.
    box.EventPresentPoint->setActive(false);
    confirmation(root, box);
    results(root, box);
}

}  // namespace Rux2App::ItemBox
