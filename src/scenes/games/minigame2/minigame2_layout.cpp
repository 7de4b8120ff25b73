/*
 * Builds the whole node tree of the order game once and leaves handles to the parts that change in
 * the game component. The entry function at the bottom puts that component on the canvas root
 * first, then passes it to one builder after another, which fill in its fields and bind its click
 * methods. Nothing here runs the play: panels start hidden, characters start far outside the view,
 * and texts and pictures hold starting values. Taps travel from a button's lambda straight into
 * the game component, which lives on the root above all these buttons.
 */
#include "scenes/games/minigame2/minigame2_layout.h"

#include "engine/assets/shipped.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/manager_object.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "scenes/games/arcade/arcade_layout.h"
#include "scenes/games/minigame2/minigame2.h"

namespace Rux2App::MiniGame2 {
namespace {

using namespace theme;
using Arcade::charaPicture;
using Arcade::picture;
using Arcade::skinned;
using engine::Node;

/// How far the guests' ground stands above the middle of the screen. The queue's second row lies 550 below that
/// ground's middle and a guest stands 95 below its place, so at this height a 16:9 screen shows the whole of it.
constexpr float kQueueLift = 150;

// Prefixes the name with this game's picture folder, so art("bg") loads "games/order/bg".
engine::SpritePtr art(const std::string& name) {
    return engine::shippedSprite("games/order/" + name);
}

/// The treats' places on the menu, two rows of four.
Vec2 menuPlace(int item) {
    // The remainder picks the column and the comparison picks the row: item 5 gives column 1, so x
    // is -690 + 180 = -510, and y is -30. The grid holds items 0 to 7 only; an item 8 would land
    // exactly on item 4.
    return {-690.f + 180.f * float(item % 4), item < 4 ? 150.f : -30.f};
}

void backdrop(Node& root, MiniGame2& game) {
    // The zero size is only a start, since fill sizes the picture to its parent. Keeping the
    // aspect is switched off so that no bars remain on screens of other proportions; the picture
    // stretches instead.
    Node& bg = picture(root, "bg", art("bg"), {0, 0}, {0, 0});
    fill(bg);
    bg.get<engine::Image>()->preserveAspect = false;
    bg.setActive(false);
    game.cafe.backdrop = bg.get<engine::Image>();
}

/// The parents' title: the café's sign, play, help and the way back.
void titlePanel(Node& root, MiniGame2& game) {
    game.EventTitle = Arcade::titlePanel(root,
                                         {.start = "Button_start",
                                          .help = "Button_help",
                                          .close = "Button_close",
                                          .hint = "Serve each guest the treat they ask for!",
                                          .closeText = "Back",
                                          .closeIcon = "↩️",
                                          .top = 230,
                                          .buttons = -120,
                                          .foot = -310},
                                         art("title"), {960, 290}, game);
    // The kit's title panel holds its picture as "title".
    game.cafe.title = game.EventTitle->findChild("title")->get<engine::Image>();
}

/// The town's title: the event's banner, the player's event points, play, the shop, help and the way back.
void colaboPanel(Node& root, MiniGame2& game) {
    // Everything below hangs from the banner, so the offsets count from its middle at y 300. The
    // lower buttons at -610 therefore stand at -310 on the canvas, the same height as the foot
    // given to the parents' title.
    Node& panel = picture(root, "colaboshop", art("banner"), {0, 300}, {1120, 240});
    Node& points = group(panel, "Point", {0, -220}, {520, 110});
    skinned(points, skin::raised({.fill = palette::cream, .radius = 40, .lip = 10}));
    label(points, "Icon", {.at = {-190, 4}, .size = {90, 90}, .text = "🎟️", .textSize = 56, .bold = false});
    // The handle goes to the text itself, so the game can write the points without searching the
    // tree; "0" stands until it does.
    game.cafe.points = label(points, "points_text",
                             {.at = {40, 4}, .size = {340, 90}, .text = "0", .textSize = 56, .color = palette::pink});
    label(panel, "Caption", {.at = {0, -300}, .size = {900, 50}, .text = "Your event points", .textSize = 32});
    button(panel, "Button_red_b_game",
           {.at = {-250, -440}, .size = {440, 130}, .text = "Play!", .icon = "▶️", .tone = Tone::Pink, .textSize = 52},
           [&game] { game.ButtonStartClick(); })
        .node()
        .add<Pulse>()
        .amount = 0.03f;
    button(panel, "Button_red_b_change",
           {.at = {250, -440}, .size = {440, 130}, .text = "Shop", .icon = "🛍️", .tone = Tone::Sun, .textSize = 52},
           [&game] { game.ButtonChangeClick(); });
    button(panel, "Button_red_help",
           {.at = {-250, -610}, .size = {420, 104}, .text = "How to play", .icon = "💡", .tone = Tone::Mint},
           [&game] { game.ButtonHelpClick(); });
    button(panel, "Button_blue_close",
           {.at = {250, -610}, .size = {420, 104}, .text = "Town", .icon = "🏠", .tone = Tone::Sky},
           [&game] { game.ButtonCloseClick(); });
    Arcade::rulesButton(panel, {720, 0}, anchor::centre, game);
    // Hidden from the start, and reached later through the handle stored next.
    panel.setActive(false);
    game.EventColaboShop = panel;
}

/// The characters stand outside the panels, so that the guests walk in during the start animation: the hosts at the
/// top, the guests queueing below them.
void characters(Node& root, MiniGame2& game) {
    Node& stage = group(root, "Stage");
    fill(stage);
    const View::ViewLook host{.image = true, .size = 88};
    for (std::size_t i = 0; i < game.cbCharaNuvegoMain.size(); ++i) {
        auto& view = View::makeCharaView(stage, "CharaNuvegoMain" + std::to_string(i), host);
        view.node().setLocalScale({2, 2, 1});
        // Parked far off the screen, so a view stays out of sight until the game gives it a place.
        // The guests below and the result figures start the same way.
        view.node().setLocalPosition({5000, 5000, 0});
        game.cbCharaNuvegoMain[i] = view;
    }
    for (std::size_t i = 0; i < game.cbCharaNuvegoNpc.size(); ++i) {
        auto& view = View::makeCharaView(stage, "CharaNuvegoNpc" + std::to_string(i), host);
        view.node().setLocalScale({2, 2, 1});
        view.node().setLocalPosition({5000, 5000, 0});
        game.cbCharaNuvegoNpc[i] = view;
    }
    Node& queue = group(stage, "Guests");
    fill(queue);
    // Set after fill, and on the group alone, so guests can use path coordinates that know nothing
    // of the lift. The lowest stand at 150 - 550 - 95 = -495 from the middle of the screen.
    queue.setLocalPosition({0, kQueueLift, 0});
    const View::ViewLook guest{.image = true, .size = 30};
    // All twelve views are built whatever number of guests a game uses; those it doesn't place
    // remain parked. Size 30 at scale 6 gives 180, close to the hosts' 88 at scale 2, which is
    // 176.
    for (std::size_t k = 0; k < game.cbCharaNuvegoGuest.size(); ++k) {
        auto& view = View::makeCharaView(queue, "CharaNuvegoGuest" + std::to_string(k), guest);
        view.node().setLocalScale({6, 6, 1});
        view.node().setLocalPosition({5000, 5000, 0});
        game.cbCharaNuvegoGuest[k] = view;
    }
}

/// A treat on the menu: a small picture that the game shows four times as large, with the verdict's mark on it.
Node& menuButton(Node& menu, MiniGame2& game, int item) {
    const Vec2 at = menuPlace(item);
    // Node names count from 1 while pictures, handles and clicks count from 0: "menu1" shows
    // item_0 and calls ButtonMenu0Click.
    Node& node = group(menu, "menu" + std::to_string(item + 1), at, {40, 40});
    node.add<engine::Image>(art("item_" + std::to_string(item)));
    auto& button = node.add<engine::Button>();
    // The position in this table is the treat's number, so the order matters. If kMenu grew
    // without new entries here, the rest would be null pointers and a tap on such a button would
    // call through one.
    static constexpr void (MiniGame2::* clicks[MiniGame2::kMenu])() = {
        &MiniGame2::ButtonMenu0Click, &MiniGame2::ButtonMenu1Click, &MiniGame2::ButtonMenu2Click,
        &MiniGame2::ButtonMenu3Click, &MiniGame2::ButtonMenu4Click, &MiniGame2::ButtonMenu5Click,
        &MiniGame2::ButtonMenu6Click, &MiniGame2::ButtonMenu7Click};
    // The item is copied because it is the builder's own parameter and is gone by the time of a
    // tap; the game is held by reference. The table is static, so it needs no capture.
    button.onClick.add(button, [&game, item] { (game.*clicks[item])(); });
    // The mark is a child of the button and shares its scale of 4: 26 units appear as 104, and the
    // offset of 10 as 40.
    Node& mark = picture(node, "hantei", art("right"), {10, 10}, {26, 26});
    mark.setActive(false);
    game.cafe.marks[std::size_t(item)] = mark;
    node.setLocalScale({4, 4, 1});
    return node;
}

void playPanel(Node& root, MiniGame2& game) {
    Node& panel = group(root, "game");
    fill(panel);
    // The plate is a sibling of the menu, so it stays put when the menu's node moves. It spans x
    // from -810 to 10, and the treats, 40 units at scale 4, lie within it from -770 to -70.
    Node& counter = group(panel, "Counter", {-400, 60}, {820, 440});
    skinned(counter, skin::plate(palette::lighter(palette::peach, 0.55f), 40, 5));
    label(counter, "Caption",
          {.at = {0, -28}, .size = {700, 44}, .text = "Menu", .textSize = 32, .anchor = anchor::top});

    Node& menu = group(panel, "menu");
    fill(menu);
    game.EventGameMenu = menu;
    // Emptied first so that the index in this vector equals the treat's number, as it does in
    // ButtonMenu.
    game.MenuImage.clear();
    for (int item = 0; item < MiniGame2::kMenu; ++item) {
        game.ButtonMenu[std::size_t(item)] = menuButton(menu, game, item);
        game.MenuImage.push_back(art("item_" + std::to_string(item)));
    }
    // Two nodes share the name "score": the outer group is what gets shown and moved as a whole,
    // the inner label holds the text. It hangs under the menu, so it also moves with it.
    Node& popUp = group(menu, "score", {0, 0}, {260, 100});
    game.cafe.score = label(popUp, "score", {.size = {260, 100}, .text = "", .textSize = 64, .color = palette::pink});
    popUp.setActive(false);
    game.EventGameScore = popUp;

    // Over the head of the queue.
    Node& bubble = group(panel, "fukidashi", {290, kQueueLift - 10}, {250, 250});
    // The three pictures are separate nodes, so shape, treat and verdict can change independently.
    // Their first pictures are just starting values, and here they are hidden only along with the
    // panel.
    game.cafe.bubble = picture(bubble, "fukidashi", art("bubble_0"), {0, 0}, {250, 250});
    game.cafe.bubbleMenu = picture(bubble, "menu", art("item_0"), {0, 22}, {150, 150});
    game.cafe.bubbleMark = picture(bubble, "hantei", art("right"), {80, 90}, {110, 110});
    game.EventGameFukidashi = bubble;
    for (int shape = 0; shape < 4; ++shape)
        game.FukidashiImage[std::size_t(shape)] = art("bubble_" + std::to_string(shape));
    // The order is fixed: index 0 is the right mark and index 1 the wrong one.
    game.CheckImage = {art("right"), art("wrong")};

    // No handle to this badge or the next is kept here, so their names are what other code can
    // find them by. They stack from the bottom left: this one ends at 40 + 104 = 144, and the next
    // starts at 160.
    badge(panel, "timer",
          {.at = {40, 40}, .size = {300, 104}, .text = "0", .icon = "⏰", .anchor = anchor::bottomLeft});
    badge(panel, "points",
          {.at = {40, 160}, .size = {380, 104}, .text = "0", .icon = "⭐", .anchor = anchor::bottomLeft});
    button(panel, "Button_yameru",
           {.at = {360, 40},
            .size = {220, 104},
            .text = "Stop",
            .icon = "✋",
            .tone = Tone::Cream,
            .anchor = anchor::bottomLeft},
           [&game] { game.ButtonYameruClick(); });
    panel.setActive(false);
    game.EventGame = panel;
}

}  // namespace

void minigame2Layout(engine::Scene& scene) {
    const Arcade::Stage stage = Arcade::stage(scene);
    Node& root = stage.canvas;
    // Must come before the builders, because each stores handles in this component and many bind
    // lambdas that refer to it.
    auto& game = root.add<MiniGame2>();
    game.CameraObj = stage.camera;
    game.MinigameRoot = root;

    backdrop(root, game);
    titlePanel(root, game);
    colaboPanel(root, game);
    characters(root, game);
    Node& start = Arcade::startPanel(root, "start", 3.2f);
    label(start, "Hint",
          {.at = {0, -40}, .size = {1200, 60}, .text = "Tap the treat each guest asks for!", .textSize = 44});
    game.EventStart = start;
    playPanel(root, game);
    game.EventEnd = Arcade::endPanel(root, "end", game);
    Node& result = Arcade::resultPanel(root, "result", game);
    // The position in this list is the index in cafe.results, so "charaF" is 4 and "chara" is 5.
    // The six names exactly fill that array; a seventh would write past its end.
    const char* groups[] = {"chara0", "chara1", "chara2", "chara3", "charaF", "chara"};
    for (std::size_t i = 0; i < std::size(groups); ++i) {
        Node& figure = charaPicture(result, groups[i], {5000, 5000}, 88);
        figure.setLocalScale({2, 2, 1});
        game.cafe.results[i] = figure;
    }
    game.EventResult = result;
    game.EventItemget = Arcade::rewardPanel(root, "itemget", game);
    // The address is put together while the scene is built, so serverUrl1 has to hold its value
    // before this function runs.
    Arcade::helpPanel(root, ManagerObject::serverUrl1 + "page/en_howto_minigame2.html", game);
}

}  // namespace Rux2App::MiniGame2
