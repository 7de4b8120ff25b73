/*
 * Builds the templates of the profile set-up window and of its two pickers, one for avatar parts
 * and one for birthplaces. A template pairs a name with a function that fills a given node, so the
 * layout work waits until that function runs. Each window's function lays out a panel, adds the
 * window component to the node and stores the pieces it makes in that component's fields. The
 * buttons get no action here; the window classes reach them through those fields. The pickers
 * share the cell, the scrolling grid and the button row made by the helpers.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"
#include "scenes/home/profile/profile_cards.h"
#include "scenes/home/profile/profile_layout.h"
#include "scenes/home/profile/profile_setup.h"

namespace Rux2App::Profile {

using namespace engine;
using namespace theme;

namespace {

// With raycastTarget off the plate takes no taps of its own. Callers use the returned node as the
// parent of the card's content, whose positions then count from the card and not from the panel.
Node& section(Node& parent, std::string name, Vec2 at, Vec2 size, Color tone) {
    Node& node = group(parent, std::move(name), at, size);
    auto& image = node.add<Image>(skin::plate(palette::lighter(tone, 0.72f), 34, 4));
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    return node;
}

// The AvatarElement component sits on the parent itself, while the drawn avatar is a new child of
// it, moved to `at` once it exists. The returned element is what a window keeps in its
// AvatarPrefab field.
Elements::AvatarElement& avatarPreview(Node& parent, Vec2 at) {
    auto& avatar = parent.add<Elements::AvatarElement>();
    avatar.AvatarPrefab = View::makeAvatarView(parent, "Avatar", {.image = true, .size = 288});
    avatar.AvatarPrefab->node().setLocalPosition({at.x, at.y, 0});
    return avatar;
}

/// A picker's cell: a chip that lights up while chosen, holding a picture and, when `named`, a name beneath.
UI::WindowTemplate pictureCell(bool named) {
    // `named` is captured by value because the function runs later, once per cell, when
    // pictureCell has long returned.
    return {named ? "Place" : "Part", [named](Node& cell) {
                Toggle& chip = theme::chip(cell, "Chip", {.text = "", .tone = named ? Tone::Peach : Tone::Pink});
                fill(chip.node());
                // The picture goes inside the chip's own Content node. theme::chip must have made
                // a node of that name, since the result is dereferenced at once.
                Node& content = *chip.node().find("Content");
                Node& shown =
                    group(content, "Picture", {0, named ? 24.f : 0.f}, named ? Vec2{236, 148} : Vec2{120, 120});
                fill(shown);
                // Set after fill, so that these insets are the ones that last. With a name, the 62
                // keeps a strip free for the label anchored at the bottom; without one, the
                // picture stays 18 away from every side.
                shown.get<RectTransform>()->setStretched(named ? Edges{18, 62, 18, 14} : Edges::all(18));
                auto& image = shown.add<Image>();
                image.preserveAspect = true;
                image.raycastTarget = false;
                if (named)
                    label(content, "Name",
                          {.at = {0, 20}, .size = {340, 44}, .text = "", .textSize = 30, .anchor = anchor::bottom});
                // The element ties the cell together: the chip is the control that is toggled and
                // the image is where the sprite goes. Both the image and the name label start out
                // blank.
                auto& element = cell.add<UI::Elements::SpriteToggle>();
                element._ControlComponent = chip;
                element.ImageDataComponent = image;
            }};
}

/// A grid of cells in a scrolling view; the grid is returned.
Node& scrollingGrid(Node& panel, Vec2 at, Vec2 size, int columns) {
    // The image is clear and the mask does not show its graphic, so the view clips the cells
    // without painting anything itself.
    Node& view = group(panel, "List", at, size);
    view.add<Image>().color = Color::clear();
    view.add<Mask>().showGraphic = false;
    // The grid starts with no height and grows with its cells through fitContent, hanging from the
    // top left corner of the view. Its width is fixed: at 800 with 4 columns, padding and spacing
    // leave (800 - 2 * 18 - 3 * 18) / 4 = 177.5 for each column.
    Node& grid = group(view, "Content", {0, 0}, {size.x, 0}, anchor::topLeft);
    auto& layout = grid.add<LayoutGroup>(LayoutGroup::Kind::Grid);
    layout.columns = columns;
    layout.spacing = {18, 18};
    layout.padding = Edges::all(18);
    layout.fitContent = true;
    view.add<ScrollView>().content = grid.get<RectTransform>();
    return grid;
}

// Both buttons share the height `y` and stand evenly about the middle: centred at -210 and 210 and
// 340 wide, they end at -40 and begin at 40, which leaves a gap of 80.
void pickerButtons(Node& panel, PictureChoice& picker, float y) {
    picker.CloseButton =
        button(panel, "Button_cancel",
               {.at = {-210, y}, .size = {340, 100}, .text = "Back", .icon = "✖", .tone = Tone::Cancel}, nullptr);
    picker.AcceptButton =
        button(panel, "Button_ok",
               {.at = {210, y}, .size = {340, 100}, .text = "OK", .icon = "✔", .tone = Tone::Confirm}, nullptr);
}

// The preview spans -620 to -260 across the panel and the grid -200 to 600, so a change to either
// width has to respect the 60 between them.
UI::WindowTemplate avatarPickerTemplate() {
    return {"AvatarElementSelectWindow", [](Node& node) {
                Node& panel = Cards::window(node, "Dress up my avatar", Tone::Pink);
                auto& picker = node.add<AvatarElementSelectWindow>();
                Node& stage = section(panel, "Preview", {-440, 30}, {360, 620}, palette::sky);
                picker.AvatarPrefab = avatarPreview(stage, {0, 0});
                Node& grid = scrollingGrid(panel, {200, 30}, {800, 620}, 4);
                // The container must be the grid and not the view around it, so that added cells
                // are laid out in columns and scroll.
                picker.Container = grid;
                picker.ElementTemplate = pictureCell(false);
                picker.GridRatio = 1;
                pickerButtons(panel, picker, -352);
            }};
}

// With no preview beside it the grid takes the full 1220. Three columns leave (1220 - 2 * 18 - 2 *
// 18) / 3, about 382, for each cell, enough for the 340 wide name label.
UI::WindowTemplate birthplacePickerTemplate() {
    return {"PrefectureSelectWindow", [](Node& node) {
                Node& panel = Cards::window(node, "Where were you born?", Tone::Peach);
                auto& picker = node.add<PrefectureSelectWindow>();
                Node& grid = scrollingGrid(panel, {0, 30}, {1220, 620}, 3);
                picker.Container = grid;
                picker.ElementTemplate = pictureCell(true);
                picker.GridRatio = 0.62f;
                pickerButtons(panel, picker, -352);
            }};
}

}  // namespace

// Three cards stand side by side: the avatar from -620 to -260, the parts from -240 to 200 and the
// birthplace from 235 to 615.
UI::WindowTemplate profileSetupTemplate() {
    return {"ProfileSetupWindow", [](Node& node) {
                Node& panel = Cards::window(node, "Set up my profile", Tone::Pink);
                auto& setup = node.add<ProfileSetupWindow>();

                Node& me = section(panel, "AvatarCard", {-440, 30}, {360, 620}, palette::sky);
                setup.AvatarPrefab = avatarPreview(me, {0, 90});
                // The two frames lie on the same spot, and so do the two sex buttons below them.
                // The frame tells the present sex and the button offers the other one, so "Boy"
                // belongs with "Be a girl". Nothing is hidden here; the window has to show one of
                // each pair through the handles stored below.
                Node& male = plate(me, "MaleFrame", {.at = {0, -150}, .size = {300, 76}, .tone = Tone::Sky});
                label(male, "Text", {.size = {280, 70}, .text = "👦 Boy", .textSize = 34});
                Node& female = plate(me, "FemaleFrame", {.at = {0, -150}, .size = {300, 76}, .tone = Tone::Pink});
                label(female, "Text", {.size = {280, 70}, .text = "👧 Girl", .textSize = 34});
                setup.MaleFrame = male;
                setup.FemaleFrame = female;
                setup.SetFemaleSexButton = button(me, "Button_female",
                                                  {.at = {0, -250},
                                                   .size = {320, 96},
                                                   .text = "Be a girl",
                                                   .icon = "👧",
                                                   .tone = Tone::Pink,
                                                   .textSize = 32},
                                                  nullptr);
                setup.SetMaleSexButton = button(me, "Button_male",
                                                {.at = {0, -250},
                                                 .size = {320, 96},
                                                 .text = "Be a boy",
                                                 .icon = "👦",
                                                 .tone = Tone::Sky,
                                                 .textSize = 32},
                                                nullptr);

                Node& parts = section(panel, "PartsCard", {-20, 30}, {440, 620}, palette::mint);
                label(parts, "Heading", {.at = {0, 262}, .size = {400, 56}, .text = "Dress up", .textSize = 36});
                // `field` points at the handle in the set-up window that receives the row's
                // button. The pointers are used only while this function runs.
                struct Part {
                    const char* name;
                    const char* text;
                    const char* icon;
                    Tone tone;
                    Handle<Button>* field;
                };
                // The order here is the order on screen, from top to bottom, and differs from that
                // of PartType. Rows can be moved freely, since each button finds its field by
                // pointer and not by position.
                const Part rows[] = {
                    {"Button_hair", "Hair", "💇", Tone::Pink, &setup.SetHairButton},
                    {"Button_face", "Face", "😊", Tone::Sun, &setup.SetFaceButton},
                    {"Button_body", "Skin", "🖐️", Tone::Peach, &setup.SetBodyButton},
                    {"Button_tops", "Tops", "👕", Tone::Sky, &setup.SetTopsButton},
                    {"Button_bottoms", "Bottoms", "👖", Tone::Lilac, &setup.SetBottomsButton},
                };
                // Rows are 100 apart, from 178 for the first down to 178 - 400 = -222 for the
                // fifth; at a height of 96 that leaves 4 between them. The bound must match the
                // number of rows.
                for (int i = 0; i < 5; ++i)
                    *rows[i].field = button(parts, rows[i].name,
                                            {.at = {0, 178.f - 100.f * float(i)},
                                             .size = {380, 96},
                                             .text = rows[i].text,
                                             .icon = rows[i].icon,
                                             .tone = rows[i].tone,
                                             .textSize = 34},
                                            nullptr);

                Node& home = section(panel, "PlaceCard", {425, 30}, {380, 620}, palette::peach);
                label(home, "Heading", {.at = {0, 262}, .size = {340, 56}, .text = "🏡 Birthplace", .textSize = 34});
                auto& place = home.add<Elements::PrefectureElement>();
                place.PrefecturePlaceList = Elements::Birthplaces::choosable();
                place.PrefectureNames = Elements::Birthplaces::choosableNames();
                Node& shown = group(home, "PrefecturePlace", {0, 100}, {336, 210});
                auto& image = shown.add<Image>();
                image.preserveAspect = true;
                image.raycastTarget = false;
                place.PrefecturePlace = image;
                place.PrefectureName =
                    label(home, "PrefectureName", {.at = {0, -50}, .size = {350, 80}, .text = "", .textSize = 34});
                setup.PrefectureElementPrefab = place;
                setup.SetupPrefectureButton =
                    button(home, "Button_birthplace",
                           {.at = {0, -200}, .size = {320, 100}, .text = "Change", .icon = "📍", .tone = Tone::Peach},
                           nullptr);
                // Only templates are stored, so neither picker has any nodes until it is shown.
                setup.PrefectureSelectWindowPrefab = birthplacePickerTemplate();
                setup.AvatarElementSelectWindowPrefab = avatarPickerTemplate();

                // The single button is the CloseButton; this window sets no AcceptButton, unlike
                // the pickers. SelfProfileWindow hangs its refresh of the profile card on the
                // closing.
                setup.CloseButton = button(
                    panel, "Button_done",
                    {.at = {0, -352}, .size = {340, 104}, .text = "Done", .icon = "✔", .tone = Tone::Confirm}, nullptr);
            }};
}

}  // namespace Rux2App::Profile
