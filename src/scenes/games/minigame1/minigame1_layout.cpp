/*
 * Builds the catch game's whole node tree once, under the stage's canvas, and leaves in the game
 * component a handle to each part the play must reach. The component and its core go onto the root
 * first, because the panel builders then write into the one and tie buttons to it. The panels
 * share one root, "base", and are added from the backdrop forward. Prizes, score pop-ups and
 * cheers are not built here: the game receives functions that dress an empty node as one of them.
 */
#include "scenes/games/minigame1/minigame1_layout.h"

#include "engine/assets/shipped.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/manager_object.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "scenes/games/arcade/arcade_layout.h"
#include "scenes/games/minigame1/minigame1.h"

namespace Rux2App::MiniGame1 {
namespace {

using namespace theme;
using Arcade::charaPicture;
using Arcade::picture;
using Arcade::skinned;
using engine::Node;

/// The scores of the kinds, the last the bad one: the top rank takes some luck and a quick finger.
constexpr int kindScores[] = {10, 10, 20, 30, 50, -1};
// The size before the figures' scale of 2 in charas, which shows them at 176.
constexpr float charaSize = 88;

engine::SpritePtr item(int kind) {
    return engine::shippedSprite("games/catch/item_" + std::to_string(kind));
}

// A kind is its place in this list, and the same number picks its picture, its entry in the play's
// looks and, for the first five, in the legend. A further kind therefore needs a picture and
// larger arrays in the game too.
std::vector<GameItem> kinds() {
    std::vector<GameItem> all;
    for (int kind = 0; kind < int(std::size(kindScores)); ++kind) all.push_back({kindScores[kind], item(kind)});
    return all;
}

void garland(Node& panel, MiniGame1& game) {
    Node& node =
        picture(panel, "momiji", engine::shippedSprite("games/catch/momiji"), {0, 0}, {300, 300}, anchor::topLeft);
    // The pivot is the picture's own top left corner, so the offset of 0, 0 lays that corner
    // exactly on the panel's.
    node.get<engine::RectTransform>()->pivot = {0, 1};
    game.season.garlands.emplace_back(node.get<engine::Image>());
}

/// The pet, its twin and the four visitors' pictures, under "nuvego"; the pet's and the twin's.
std::pair<Node&, Node&> charas(Node& panel) {
    Node& nuvego = group(panel, "nuvego");
    fill(nuvego);
    // Visitors start far above the panel and the twin far to its side, out of view until something
    // places them. Only the pet begins in sight, and as the last child.
    for (const char* name : {"chara0", "chara1", "chara2", "chara3"})
        charaPicture(nuvego, name, {0, 5000}, charaSize).setLocalScale({2, 2, 1});
    Node& twin = charaPicture(nuvego, "charaF", {5000, 5000}, charaSize);
    twin.setLocalScale({2, 2, 1});
    Node& pet = charaPicture(nuvego, "chara", {0, -320}, charaSize);
    pet.setLocalScale({2, 2, 1});
    return {pet, twin};
}

void backdrop(Node& base, MiniGame1& game) {
    Node& bg = picture(base, "bg", engine::shippedSprite("games/catch/bg"), {0, 0}, {0, 0});
    game.season.backdrop = bg.get<engine::Image>();
    // The size given above is zero because the picture is stretched over its parent here; for that
    // it must also give up its proportions.
    fill(bg);
    bg.get<engine::Image>()->preserveAspect = false;
    const struct {
        const char* name;
        Vec2 at;
        float size;
    } clouds[] = {{"cloud1", {-520, 330}, 340}, {"cloud2", {380, 390}, 260}};
    for (const auto& cloud : clouds) {
        Node& node = picture(bg, cloud.name, engine::shippedSprite("games/catch/kumo"), cloud.at,
                             {cloud.size, cloud.size * 0.52f});
        game.season.clouds.emplace_back(node.get<engine::Image>());
        auto& bob = node.add<Bob>();
        bob.height = 10;
        bob.period = 5;
        // The right cloud starts at another phase than the left one, so the two do not rise and
        // sink together.
        bob.phase = cloud.at.x > 0 ? 0.5f : 0;
    }
    bg.setActive(false);
}

void titlePanel(Node& base, MiniGame1& game) {
    Node& panel = Arcade::titlePanel(base,
                                     {.start = "Button_red_start",
                                      .help = "Button_red_help",
                                      .close = "Button_red_close",
                                      .hint = "Catch the treats — but not the 💣!",
                                      .closeText = "Town",
                                      .closeIcon = "🏠"},
                                     engine::shippedSprite("games/catch/title"), {940, 320}, game);
    // The kit's title panel holds its picture as "title".
    game.season.title = panel.findChild("title")->get<engine::Image>();
    garland(panel, game);
    game.EventTitle = panel;
}

void startPanel(Node& base, MiniGame1& game) {
    Node& panel = Arcade::startPanel(base, "start", 2.4f);
    garland(panel, game);
    charas(panel);
    Node& legend = group(panel, "Legend", {0, -10}, {1100, 200});
    // Five of the six kinds: the bad one, with its score of -1, is left out and would not fit the
    // legend's array. The places are centred on the panel, from -440 for kind 0 to 440 for kind 4.
    for (int kind = 0; kind < 5; ++kind) {
        const float x = -440.f + 220.f * float(kind);
        game.season.legend[std::size_t(kind)] =
            picture(legend, "item_" + std::to_string(kind), item(kind), {x, 20}, {120, 120}).get<engine::Image>();
        label(legend, "Score" + std::to_string(kind),
              {.at = {x, -65}, .size = {180, 50}, .text = "+" + std::to_string(kindScores[kind]), .textSize = 40});
    }
    label(panel, "Hint",
          {.at = {0, -140}, .size = {1200, 56}, .text = "Tap to walk there, tap twice to jump!", .textSize = 36});
    game.EventStart = panel;
}

void playPanel(Node& base, MiniGame1& game) {
    Node& panel = group(base, "game");
    fill(panel);
    garland(panel, game);
    // These pictures stay inactive and out of sight. They hold the sprite of each kind where the
    // game can reach it through a handle.
    for (int kind = 0; kind < 6; ++kind) {
        Node& look = picture(panel, "item_" + std::to_string(kind), item(kind), {0, 5000}, {10, 10});
        look.setActive(false);
        game.playNodes.looks[std::size_t(kind)] = look.get<engine::Image>();
    }
    // The order of the children matters from here: the figures come first, then the holders of
    // prizes, scores and cheers, then the score board and the button, each later one in front of
    // the earlier.
    const auto [pet, twin] = charas(panel);
    game.playNodes.pet = pet;
    game.playNodes.twin = twin;
    MiniGame1::PlayNodes& holders = game.playNodes;
    for (auto [name, holder] :
         {std::pair{"Items", &holders.items}, {"Scores", &holders.scores}, {"Messages", &holders.messages}}) {
        Node& made = group(panel, name);
        fill(made);
        *holder = made;
    }
    Arcade::scoreBoard(panel);
    button(
        panel, "Button_yameru",
        {.at = {0, -30}, .size = {260, 96}, .text = "Stop", .icon = "✋", .tone = Tone::Cream, .anchor = anchor::top},
        [&game] { game.ButtonYameruClick(); });
    panel.setActive(false);
    game.EventGame = panel;

    game.PrefabItem = [](Node& node) {
        node.add<engine::RectTransform>().setAnchored(anchor::centre, {124, 124});
        node.setLocalPosition({0, 600, 0});
        // A falling prize must not take the tap meant for the panel under it. The first kind's
        // picture is only a start, as the template does not know which kind it will be.
        node.add<engine::Image>(item(0)).raycastTarget = false;
    };
    game.PrefabScore = [](Node& node) {
        node.add<engine::RectTransform>().setAnchored(anchor::centre, {200, 80});
        node.setLocalPosition({0, 1000, 0});
        label(node, "Text", {.size = {200, 80}, .text = "", .textSize = 56, .color = palette::pink});
    };
    game.PrefabMessage = [](Node& node) {
        std::array<engine::Handle<Node>, 3> types;
        node.add<engine::RectTransform>().setAnchored(anchor::centre, {300, 96});
        node.setLocalPosition({0, 2000, 0});
        const struct {
            const char* name;
            const char* text;
            Tone tone;
        } cheers[] = {
            {"type01", "Nice! ✨", Tone::Sun}, {"type02", "Yummy! 😋", Tone::Mint}, {"type03", "Wow! 💖", Tone::Lilac}};
        for (std::size_t i = 0; i < std::size(cheers); ++i) {
            Node& type = group(node, cheers[i].name, {0, 0}, {300, 96});
            skinned(type, skin::raised({.fill = colorOf(cheers[i].tone), .radius = 40, .lip = 8}));
            label(type, "Text", {.at = {0, 4}, .size = {280, 70}, .text = cheers[i].text, .textSize = 40});
            // All three cheers lie on the same spot, so they start hidden and go back as handles
            // for the game to show one.
            type.setActive(false);
            types[i] = type;
        }
        return types;
    };
}

}  // namespace

void minigame1Layout(engine::Scene& scene) {
    const Arcade::Stage stage = Arcade::stage(scene);
    Node& root = stage.canvas;
    // Both components are added before any panel, since the builders below take the game by
    // reference and their buttons keep that reference.
    auto& game = root.add<MiniGame1>();
    auto& core = root.add<GameCore>();
    core.GameItems = kinds();
    game.pgGameCore = core;
    game.CameraObj = stage.camera;
    game.MinigameRoot = root;

    Node& base = group(root, "base");
    fill(base);
    game.playNodes.base = base;
    backdrop(base, game);
    titlePanel(base, game);
    startPanel(base, game);
    playPanel(base, game);
    Node& end = Arcade::endPanel(base, "end", game);
    garland(end, game);
    game.EventEnd = end;
    Node& result = Arcade::resultPanel(base, "result", game);
    garland(result, game);
    charas(result);
    game.EventResult = result;
    game.EventItemget = Arcade::rewardPanel(base, "itemget", game);
    Arcade::helpPanel(base, ManagerObject::serverUrl1 + "page/en_howto_minigame1.html", game);
    // The views hang on the canvas root, not on "base", and get the plain size without the scale
    // of 2.
    Arcade::charaViews(root, game, charaSize);
}

}  // namespace Rux2App::MiniGame1
