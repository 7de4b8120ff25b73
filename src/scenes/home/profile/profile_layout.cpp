/*
 * Builds the Profile scene and the templates of its windows. A template is a name with a builder,
 * and its nodes come into being when the builder is run on a node. buildProfile sets up canvas,
 * camera, room and UIManager and hands SceneCore the player's window; that window's builder makes
 * the templates of the windows it can open, and the book's builder in turn that of a saved
 * profile. The builders add a component to the node and fill its handles, while the buttons in the
 * rows are created without an action.
 */
#include "scenes/home/profile/profile_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/home/profile/family_tree.h"
#include "scenes/home/profile/profile_book.h"
#include "scenes/home/profile/profile_cards.h"
#include "scenes/home/profile/profile_window.h"
#include "scenes/home/profile/scene_core.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Profile {

using namespace engine;
using namespace theme;
using Cards::bottomRow;

namespace {

/// One frame of the growth record: a photo card with a character, or a pair.
void albumFrame(Node& panel, GrowthRecordWindow& record, int i) {
    // Counts from the centre: frame 2 stands at 0, frame 0 at -472 and frame 4 at 472. A frame is
    // 220 wide, so a step of 236 leaves a gap of 16.
    const float x = (float(i) - 2) * 236;
    Node& frame = group(panel, "Frame" + std::to_string(i), {x, 10}, {220, 420});
    auto& image = frame.add<Image>(
        skin::plate(i % 2 ? palette::lighter(palette::sun, 0.6f) : palette::lighter(palette::sky, 0.6f), 26, 5));
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    label(frame, "Number", {.at = {0, 165}, .size = {200, 56}, .text = "No. " + std::to_string(i + 1), .textSize = 30});
    // The frame number is also the place in the record's three arrays, so `i` has to stay below
    // kFrames. The second view is smaller, 132 against 176, and stands below the first.
    record.Character1[std::size_t(i)] = Cards::charaView(frame, "Character1", {0, 40}, 176);
    record.Character2[std::size_t(i)] = Cards::charaView(frame, "Character2", {0, -120}, 132);
    record.Frames[std::size_t(i)] = frame;
}

UI::WindowTemplate growthRecordTemplate() {
    return {"GrowthRecordWindow", [](Node& node) {
                Node& panel = Cards::window(node, "Growth record", Tone::Sun);
                auto& record = node.add<GrowthRecordWindow>();
                label(panel, "Text",
                      {.at = {0, 300}, .size = {1000, 60}, .text = "How your Nuvlets grew up", .textSize = 34});
                for (int i = 0; i < GrowthRecordWindow::kFrames; ++i) albumFrame(panel, record, i);
                record.CloseButton = Cards::closeButton(panel);
            }};
}

/// A saved profile in the book: a card with its character and name.
UI::WindowTemplate bookRowTemplate() {
    return {"UserDataButton", [](Node& cell) {
                auto& row = cell.add<Elements::UserDataButton>();
                Button& button = tile(cell, "Button", {.size = {360, 300}, .tone = Tone::Sky}, nullptr);
                fill(button.node());
                // "Content" and, below, "Plate/Text" are nodes that `tile` makes. Both results are
                // dereferenced at once, so these names must go on matching the kit's.
                Node& content = *button.node().find("Content");
                row.Character = Cards::charaView(content, "Character", {0, 50}, 176);
                row.UserNameCaption = content.find("Plate/Text")->get<Text>();
                row._ControlComponent = button;
            }};
}

UI::WindowTemplate friendProfileTemplate() {
    return {
        "FriendProfileWindow", [](Node& node) {
            Node& panel = Cards::window(node, "Saved profile", Tone::Lilac);
            auto& window = node.add<FriendProfileWindow>();
            window.UserInfoElementPrefab = Cards::userInfo(panel, "");
            window.FamilyTreeWindowPrefab = Cards::familyTreeTemplate();
            window.FamilyTreeExceptionWindowPrefab = Cards::familyTreeExceptionTemplate();
            window.ShowFamilyTreeButton = button(
                panel, "Button_familytree",
                {.at = bottomRow(0, 2), .size = {290, 100}, .text = "Family tree", .icon = "🌳", .tone = Tone::Mint},
                nullptr);
            window.RemoveFriendButton = button(
                panel, "Button_remove",
                {.at = bottomRow(1, 2), .size = {290, 100}, .text = "Take out", .icon = "🗑️", .tone = Tone::Peach},
                nullptr);
            window.RemoveFriendConfirmPrefab = Cards::confirmTemplate(
                "RemoveFriendConfirm", "Profile book", "Take this profile out of your book?", "📚", "Yes", "🗑️");
            window.CloseButton = Cards::closeButton(panel);
        }};
}

UI::WindowTemplate friendListTemplate() {
    return {"FriendListWindow", [](Node& node) {
                Node& panel = Cards::window(node, "Profile book", Tone::Lilac);
                auto& book = node.add<FriendListWindow>();
                Node& view = group(panel, "List", {0, -30}, {1200, 720});
                // A clear image and a mask whose graphic is not shown: the list cuts off its rows
                // at 1200 by 720 without painting anything over the panel.
                view.add<Image>().color = Color::clear();
                view.add<Mask>().showGraphic = false;
                // Starts with no height, hung from the top left; fitContent lets it grow with the
                // rows, and that height is what the scroll view has to scroll.
                Node& grid = group(view, "Content", {0, 0}, {1200, 0}, anchor::topLeft);
                auto& layout = grid.add<LayoutGroup>(LayoutGroup::Kind::Grid);
                // Of the width of 1200, the padding takes 40 and the two gaps take 48, which
                // leaves 1112 for three cells, about 370 each.
                layout.columns = 3;
                layout.spacing = {24, 24};
                layout.padding = Edges::all(20);
                layout.fitContent = true;
                view.add<ScrollView>().content = grid.get<RectTransform>();
                // No rows are made here: the book gets the grid to put them in and the template to
                // make them from.
                book.Container = grid;
                book.ElementTemplate = bookRowTemplate();
                book.GridRatio = 0.82f;
                book.FriendProfileWindowPrefab = friendProfileTemplate();
                book.EmptyNote = group(panel, "EmptyNote", {0, 0}, {1000, 300});
                label(*book.EmptyNote, "Icon",
                      {.at = {0, 80}, .size = {160, 140}, .text = "📚", .textSize = 100, .bold = false});
                label(*book.EmptyNote, "Text",
                      {.at = {0, -60},
                       .size = {1000, 120},
                       .text = "No profiles yet.\nSave your friends' profiles in the town!",
                       .textSize = 36});
                book.CloseButton = Cards::closeButton(panel);
            }};
}

UI::WindowTemplate selfProfileTemplate() {
    return {"SelfProfileWindow", [](Node& node) {
                Node& panel = Cards::window(node, "My profile", Tone::Sky);
                auto& window = node.add<SelfProfileWindow>();
                window.UserInfoElementPrefab = Cards::userInfo(panel, "");
                window.FamilyTreeWindowPrefab = Cards::familyTreeTemplate();
                window.FamilyTreeExceptionWindowPrefab = Cards::familyTreeExceptionTemplate();
                window.ProfileSetupWindowPrefab = profileSetupTemplate();
                window.GrowthRecordWindowPrefab = growthRecordTemplate();
                window.FriendListWindowPrefab = friendListTemplate();
                // Looks, names and fields run in parallel: entry i of the three describes one
                // button. A fifth button needs an entry in all three, and both the loop's bound
                // and the count given to bottomRow must follow.
                const ButtonLook looks[] = {
                    {.text = "Set up", .icon = "✏️", .tone = Tone::Pink},
                    {.text = "Growth", .icon = "📸", .tone = Tone::Sun},
                    {.text = "Family tree", .icon = "🌳", .tone = Tone::Mint},
                    {.text = "Book", .icon = "📚", .tone = Tone::Lilac},
                };
                const char* names[] = {"Button_setup", "Button_growth", "Button_familytree", "Button_book"};
                Handle<Button>* fields[] = {&window.SetupProfileButton, &window.ShowGrowthRecordButton,
                                            &window.ShowFamilyTreeButton, &window.ShowFriendListButton};
                for (int i = 0; i < 4; ++i) {
                    // The table holds what differs between the buttons; place, size and text size
                    // follow one rule and are set on a copy.
                    ButtonLook look = looks[i];
                    look.at = bottomRow(i, 4);
                    look.size = {290, 104};
                    look.textSize = 30;
                    *fields[i] = button(panel, names[i], look, nullptr);
                }
                // The window is passed as the balloon holder as well. The action keeps a plain
                // reference to it, so the balloon's button must not outlive the window component;
                // both hang below the same node.
                Cards::userCode(panel, window, "My code", [&window] { window.UserIDButtonClick(); });
                window.CloseButton = Cards::closeButton(panel);
            }};
}

}  // namespace

void buildProfile(Scene& scene) {
    Node& root = theme::canvas(scene, "Canvas");
    Parts::sceneCamera(scene, root, 0, "Main Camera");
    backdrop(root, Scenery::Indoor);
    root.add<UI::UIManager>();
    auto& core = root.add<SceneCore>();
    // SceneCore gets the template, not a window: no node of the profile window has been made by
    // this function when it returns.
    core.SelfProfileWindowPrefab = selfProfileTemplate();
}

}  // namespace Rux2App::Profile
