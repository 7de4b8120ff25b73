/*
 * Builds the profile overlay: a root with the scene's core component, a camera and canvas of its
 * own, and four proposal panels that wait off screen. The profile window itself is not created
 * here; the core gets a template whose callback fills a node with the buttons and hands them to a
 * `TownProfileWindow`. That window later finds the panels' buttons and name fields by node name
 * and shows a panel by moving it, so names, panel order and the parking place have to agree with
 * its code.
 */
#include "scenes/town/profile/town_profile_layout.h"

#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/home/profile/profile_cards.h"
#include "scenes/town/profile/town_profile_window.h"
#include "scenes/town/profile/town_scene_core.h"

namespace Rux2App::Profile::Town {

using namespace engine;
using namespace theme;
using Cards::bottomRow;

namespace {

// The window's code parks panels at this same position and shows them at the origin; a panel stays
// active while it is parked.
constexpr Vec3 kParked{5000, 0, 0};

UI::WindowTemplate townProfileTemplate() {
    return {"TownProfileWindow", [](Node& node) {
                Node& panel = Cards::window(node, "Profile", Tone::Sky);
                auto& window = node.add<TownProfileWindow>();
                // The panel's parent, not the panel, is what the window moves aside during a
                // proposal and brings back afterwards.
                window.BaseObj = *panel.parent();
                window.UserInfoElementPrefab = Cards::userInfo(panel, UserInfoElement::kTownMode);
                window.FamilyTreeWindowPrefab = Cards::familyTreeTemplate();
                window.FamilyTreeExceptionWindowPrefab = Cards::familyTreeExceptionTemplate();
                // The buttons of the bottom row are created without an action, because the window
                // adds its own tap listeners to the handles when it is set up.
                window.ShowFamilyTreeButton = button(panel, "Button_familytree",
                                                     {.at = bottomRow(0, 3),
                                                      .size = {300, 104},
                                                      .text = "Family tree",
                                                      .icon = "🌳",
                                                      .tone = Tone::Mint,
                                                      .textSize = 32},
                                                     nullptr);
                window.ProfileExchangeButton = button(panel, "Button_exchange",
                                                      {.at = bottomRow(1, 3),
                                                       .size = {300, 104},
                                                       .text = "Save",
                                                       .icon = "📥",
                                                       .tone = Tone::Lilac,
                                                       .textSize = 32},
                                                      nullptr);
                // Shares slot 1 of the row with the exchange button. `SetupUserData` turns on at
                // most one of the two: this one when the profile is already in the player's book,
                // the other when it can still be saved.
                window.ProfileUpdateButton = button(panel, "Button_update",
                                                    {.at = bottomRow(1, 3),
                                                     .size = {300, 104},
                                                     .text = "Update",
                                                     .icon = "🔄",
                                                     .tone = Tone::Lilac,
                                                     .textSize = 32},
                                                    nullptr);
                window.ProposeButton = button(panel, "Button_propose",
                                              {.at = bottomRow(2, 3),
                                               .size = {300, 104},
                                               .text = "Propose",
                                               .icon = "💍",
                                               .tone = Tone::Pink,
                                               .textSize = 32},
                                              nullptr);
                // Stays off until `SetupUserData` finds the proposal flag set, so a visit without
                // that flag never offers the button.
                window.ProposeButton->node().setActive(false);
                // `exchange` picks between these two questions by its mode: 0 asks to save the
                // profile, 1 asks to update it.
                window.ProfileExchangeDialog =
                    Cards::confirmTemplate("ProfileExchangeDialog", "Profile book",
                                           "Save this profile in your profile book?", "📚", "Save", "📥");
                window.ProfileUpdateDialog =
                    Cards::confirmTemplate("ProfileUpdateDialog", "Profile book",
                                           "Update this profile in your profile book?", "📚", "Update", "🔄");
                Cards::userCode(panel, window, "Code", [&window] { window.UserIDButtonClick(); });
                window.CloseButton = Cards::closeButton(panel);
                // Draws the choice panels' characters, one after the other; it is never seen itself.
                Node& hidden = group(node, "CharaSource", {5000, 0});
                // The view has to stay active to draw, so it is made transparent and deaf to taps
                // instead of being switched off.
                auto& veil = hidden.add<CanvasGroup>();
                veil.alpha = 0;
                veil.blocksRaycasts = false;
                window.CharaSource = View::makeCharaView(hidden, "View", {.image = true, .size = 176, .shadow = false});
            }};
}

// Returns the inner panel, to which the caller adds its contents, while the holder around it is
// what gets parked. The holder sits two levels above the returned node, so a caller that needs to
// move the whole dialog has to climb two parents.
Node& proposalPanel(Node& canvas, std::string name, const std::string& title, Vec2 size) {
    Node& holder = group(canvas, std::move(name));
    fill(holder);
    Node& panel = dialog(holder, "Dialog", {.size = size, .title = title, .tone = Tone::Pink});
    holder.setLocalPosition(kParked);
    return panel;
}

/// A choice between two characters: each a big button with the character's picture and name.
Node& choicePanel(Node& canvas, std::string name, const std::string& title) {
    Node& panel = proposalPanel(canvas, std::move(name), title, {1100, 720});
    // The window looks these names up as paths, such as "nameflame_l/Text" for the left name, so a
    // renamed node would leave its button without an action or its name without text. With centres
    // 500 apart and a width of 380, the two buttons keep a gap of 120.
    const struct {
        const char *button, *frame;
        float x;
    } sides[] = {{"Button_proposeL", "nameflame_l", -250}, {"Button_proposeR", "nameflame_r", 250}};
    for (const auto& side : sides) {
        Button& pick =
            button(panel, side.button, {.at = {side.x, 60}, .size = {380, 380}, .tone = Tone::Cream}, nullptr);
        View::makeCharaImage(pick.node(), 220, "", 176);
        // The name is filled in at run time by `NuvletCharaSet`, together with the picture on the
        // button above it.
        badge(panel, side.frame, {.at = {side.x, -190}, .size = {380, 88}, .text = "", .textSize = 34});
    }
    button(panel, "Button_blue_tojiru",
           {.at = {0, -285}, .size = {320, 100}, .text = "Back", .icon = "🔙", .tone = Tone::Cancel}, nullptr);
    return panel;
}

}  // namespace

void buildTownProfile(Scene& scene) {
    Node& root = scene.create("Profile_town");
    auto& core = root.add<TownSceneCore>();
    core.handler = root.add<Lib::Events::GameEventHandler>();
    Node& cameraNode = scene.create("CameraObj");
    auto& camera = cameraNode.add<Camera>();
    // `Propose0Button_hai` adds 1 to the depth of the window camera it is given, so a depth of 2
    // here puts the proposal scene at 3, above this overlay.
    camera.depth = 2;
    // A transparent clear colour leaves the town visible behind the window.
    camera.clearColor = Color::clear();
    core.cameraObj = cameraNode;

    Node& canvas = theme::canvas(scene, "Canvas", 20);
    canvas.get<Canvas>()->camera = camera;
    dimmer(canvas, "Veil", 0.3f);
    canvas.add<UI::UIManager>();
    // Only the recipe is stored; the window's nodes come into being when the template's callback
    // runs on a node.
    core.TownProfileWindowPrefab = townProfileTemplate();

    Node& question = proposalPanel(canvas, "ProposeQuestion", "A proposal", {1000, 560});
    label(question, "Icon", {.at = {0, 120}, .size = {160, 140}, .text = "💍", .textSize = 100, .bold = false});
    label(question, "Text", {.at = {0, -20}, .size = {880, 110}, .text = "Will you propose?", .textSize = 42});
    button(question, "Button_blue_iie",
           {.at = {-220, -180}, .size = {340, 104}, .text = "No", .icon = "✋", .tone = Tone::Cancel}, nullptr);
    button(question, "Button_red_hai",
           {.at = {220, -180}, .size = {340, 104}, .text = "Yes", .icon = "💖", .tone = Tone::Pink}, nullptr);
    // The two choices are the same panel under different names and titles. Their buttons carry
    // identical names, so code that looks one up has to start from the right panel.
    Node& mine = choicePanel(canvas, "ProposeMine", "Who will propose?");
    Node& theirs = choicePanel(canvas, "ProposeTheirs", "Propose to whom?");
    Node& spare = proposalPanel(canvas, "ProposeCheer", "Hooray!", {900, 480});
    button(spare, "Button_red_iine", {.at = {-200, -120}, .size = {320, 100}, .text = "Nice!", .icon = "💗"}, nullptr);
    button(spare, "Button_blue_u-n",
           {.at = {200, -120}, .size = {320, 100}, .text = "Hmm", .icon = "🤔", .tone = Tone::Cancel}, nullptr);
    const Node* panels[] = {&question, &mine, &theirs, &spare};
    // The index is the contract with the window's `Panel` enum: 0 question, 1 own choice, 2 the
    // other's choice, 3 the spare one. Each entry is the holder, reached by climbing two parents
    // from the panel that `proposalPanel` returned.
    for (std::size_t i = 0; i < 4; ++i) core.proposeWindow[i] = *panels[i]->parent()->parent();
}

}  // namespace Rux2App::Profile::Town
