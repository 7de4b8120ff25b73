/*
 * Builds the home scene's node tree and hands every tap in it to one HomeMain on the canvas.
 * homeLayout creates the camera and canvas first, then the controller, because the bar, menu and
 * notice builders bind their buttons to it. The player is read while the tree is built: characters
 * and pet go into a CharaStage, which draws them when it starts. The builders also leave the
 * controller handles to the camera, both link tiles and the notice, whose visibility it changes
 * later.
 */
#include "scenes/home/home/home_layout.h"

#include "engine/assets/shipped.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "scenes/home/home/chara_stage.h"
#include "scenes/home/home/home_main.h"
#include "scenes/home/home/home_scenery.h"

namespace Rux2App::Home {
namespace {

using namespace theme;
using engine::Node;

/// A menu button that hands its label to the controller.
auto to(HomeMain& home, std::string label) {
    // The closure owns its label but refers to the controller, so the HomeMain must live as long
    // as the button. Both hang under the same canvas here.
    return [&home, label = std::move(label)] { home.clickbutton(label); };
}

void house(Node& canvas) {
    Node& node = group(canvas, "House", {20, 250}, {760, 460}, anchor::bottomLeft);
    // The picture is decoration, so it is kept from being a target for taps.
    node.add<engine::Image>(houseScenery()).raycastTarget = false;
    label(node, "Sign", {.at = {0, 88}, .size = {100, 100}, .text = "🏡", .textSize = 64, .bold = false});
}

/// The player's characters and pet before the house. An egg waits on the grass until it hatches in the toy.
void stage(Node& canvas) {
    Node& node = group(canvas, "Stage", {60, 70}, {720, 260}, anchor::bottomLeft);
    auto& stage = node.add<CharaStage>();
    const auto& player = ManagerObject::player;
    // Without a player both entries are null, the loop below skips them and the stage stays empty.
    stage.charas = {player ? player->chara1 : nullptr, player ? player->chara2 : nullptr};
    for (std::size_t i = 0; i < stage.charas.size(); ++i) {
        if (!stage.charas[i]) continue;
        // The places start at 18 + 380 * i: the first covers 18 to 282, the second 398 to 662. A
        // lone second character keeps its own place, since the index is not compacted.
        Node& spot =
            group(node, "Chara" + std::to_string(i + 1), {18.f + 380.f * float(i), 20}, {264, 264}, anchor::bottomLeft);
        // Six screen units to a part pixel keeps the pixels square and crisp.
        auto& view =
            View::makeCharaView(spot, "View", {.image = true, .size = 264, .egg = engine::shippedSprite("chara/egg")});
        // CharaStage::start pairs views[i] with charas[i], so both arrays must use the same index.
        // The view has no character yet; show passes it in.
        stage.views[i] = view;
        // Only eggs bob, as they have no motion to play. The phases 0 and 0.4 keep two eggs from
        // moving in step.
        if (stage.charas[i]->IsNuvego()) view.node().add<Bob>().phase = 0.4f * float(i);
    }
    if (player && player->pet) {
        // Between the two, a little in front.
        Node& spot = group(node, "Pet", {250, -10}, {176, 176}, anchor::bottomLeft);
        // View and pet are set together, because start shows the pet only when both are present.
        stage.petView = View::makePetView(spot, "View", {.image = true, .size = 176});
        stage.pet = player->pet;
    }
}

// The nickname is read once, here; "Nuvlet" stands in when there is no player.
void topBar(Node& canvas, HomeMain& home) {
    const auto& player = ManagerObject::player;
    badge(canvas, "Name",
          {.at = {40, -36},
           .size = {480, 104},
           .text = player ? player->nickname() : "Nuvlet",
           .icon = "🌟",
           .anchor = anchor::topLeft});
    // Words as well as pictures: a newspaper or a pin alone says little to a child.
    struct Corner {
        // Serves as both the node's name and the text clickbutton compares, so renaming one here
        // means changing the controller too. The caption the player reads is `text`.
        const char* label;
        const char* text;
        const char* icon;
        Tone tone;
        float right, width;
    };
    // Offsets count leftwards from the right edge. Settings covers 40 to 290, Board 306 to 526 and
    // News starts at 542, which leaves gaps of 16; a new width means moving the buttons to its
    // left.
    const Corner corners[] = {{"add_news", "News", "📰", Tone::Sky, 542, 220},
                              {"add_bbs", "Board", "📌", Tone::Sun, 306, 220},
                              {"Setting", "Settings", "🔧", Tone::Cream, 40, 250}};
    for (const Corner& corner : corners) {
        button(canvas, corner.label,
               {.at = {-corner.right, -36},
                .size = {corner.width, 96},
                .text = corner.text,
                .icon = corner.icon,
                .tone = corner.tone,
                .anchor = anchor::topRight,
                .textSize = 32},
               to(home, corner.label));
    }
}

void menu(Node& canvas, HomeMain& home) {
    // Two big tiles span 44 to 510 and 535 to 1001 from the right edge, about the same width as
    // the row of four small ones beneath.
    const Vec2 big{466, 337};
    tile(canvas, "Town", {.at = {-535, -200}, .size = big, .text = "Town", .icon = "🎡", .anchor = anchor::topRight},
         to(home, "Town"));
    // The older toys and the newer one link in their own ways; the controller shows the one that fits.
    home.plinksBtns[0] = tile(canvas, "ToyLink",
                              {.at = {-44, -200},
                               .size = big,
                               .text = "Link your toy",
                               .icon = "📲",
                               .tone = Tone::Sun,
                               .anchor = anchor::topRight},
                              to(home, "ToyLink"))
                             .node();
    // Shares the place and size of the tile before it, so just one of the two may be active. Its
    // node name differs, yet both send "ToyLink".
    home.plinksBtns[1] = tile(canvas, "ToyLink_new",
                              {.at = {-44, -200},
                               .size = big,
                               .text = "My toy",
                               .icon = "📱",
                               .tone = Tone::Sun,
                               .anchor = anchor::topRight},
                              to(home, "ToyLink"))
                             .node();
    // Hidden until HomeMain::mstart knows the player's type and switches both tiles.
    home.plinksBtns[1]->setActive(false);

    struct Small {
        const char* label;
        const char* text;
        const char* icon;
        Tone tone;
    };
    // As in the top bar, the first string is what the controller receives: the tile reading
    // "Awards" sends "Achieves".
    const Small row[] = {{"Friends", "Friends", "💌", Tone::Mint},
                         {"Profile", "Profile", "📔", Tone::Sky},
                         {"ItemBox", "Item box", "🎁", Tone::Lilac},
                         {"Achieves", "Awards", "🏆", Tone::Peach}};
    for (int i = 0; i < 4; ++i) {
        // With i from 0 to 3 the offset runs -782, -536, -290, -44. Tiles 218 wide at steps of 246
        // leave 28 between them, and the last lines up with the link tile above.
        tile(canvas, row[i].label,
             {.at = {-782.f + 246.f * float(i), -570},
              .size = {218, 244},
              .text = row[i].text,
              .icon = row[i].icon,
              .tone = row[i].tone,
              .anchor = anchor::topRight},
             to(home, row[i].label));
    }
    button(canvas, "PapaMama",
           {.at = {-44, 68},
            .size = {380, 100},
            .text = "For parents",
            .icon = "👪",
            .tone = Tone::Cream,
            .anchor = anchor::bottomRight},
           to(home, "PapaMama"));
}

void lineNotice(Node& canvas, HomeMain& home) {
    Node& holder = group(canvas, "LineView");
    fill(holder);
    Node& window = dialog(holder, "Dialog", {.size = {980, 560}, .title = "Welcome to Nuvlet!", .tone = Tone::Mint});
    label(window, "Icon", {.at = {0, 130}, .size = {130, 130}, .text = "💬", .textSize = 90, .bold = false});
    label(window, "Text",
          {.at = {0, -20},
           .size = {860, 150},
           .text = "Your friend's character came along with you.\nLink your own toy to bring yours home!",
           .textSize = 36})
        .setWrap(true);
    // Bound directly rather than through `to`, so closing has its own sound and does not pass
    // clickbutton's ready check.
    button(window, "Button_close",
           {.at = {0, -190}, .size = {360, 104}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
           [&home] { home.ButtonCloseClick(); });
    // Starts hidden; popUpStep shows it when its turn comes and ButtonCloseClick hides it again.
    holder.setActive(false);
    home.LineView = holder;
}

}  // namespace

void homeLayout(engine::Scene& scene) {
    Node& camera = scene.create("Main Camera");
    // HomeMain::overlayDepth adds one to this depth, so the awards overlay gets 1.
    camera.add<engine::Camera>().depth = 0;
    Node& root = theme::canvas(scene, "Canvas");
    root.get<engine::Canvas>()->camera = *camera.get<engine::Camera>();
    auto& home = root.add<HomeMain>();
    home.CameraObj = camera;
    backdrop(root, Scenery::Meadow);
    house(root);
    stage(root);
    topBar(root, home);
    menu(root, home);
    lineNotice(root, home);
}

}  // namespace Rux2App::Home
