/*
 * Builds the shared parts of the profile windows, and the templates for the confirm dialog and the
 * family tree windows. The helpers create nodes and store handles to them in the component that
 * will fill them, so names, counts and pictures start empty or with placeholders. userInfo puts
 * its component on a holder node and passes it through four card builders, each of which sets its
 * own share of the fields. Parts that share a place, such as the closed and open balloons, are all
 * made at once, with one of them switched off. The templates capture what they need by value and
 * build their nodes when run.
 */
#include "scenes/home/profile/profile_cards.h"

#include "engine/assets/shipped.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/skin.h"
#include "scenes/home/profile/family_tree.h"

namespace Rux2App::Profile::Cards {

using namespace engine;
using namespace theme;

namespace {

/// A soft section of a window: a flat rounded plate in a pale tone, which catches no taps.
Node& section(Node& parent, std::string name, Vec2 at, Vec2 size, Color tone) {
    // The three columns are 30 apart: the avatar card covers x from -620 to -240, the character
    // card -210 to 210, and the place and like cards 240 to 620.
    Node& node = group(parent, std::move(name), at, size);
    auto& image = node.add<Image>(skin::plate(palette::lighter(tone, 0.72f), 34, 4));
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    return node;
}

Node& picture(Node& parent, std::string name, const std::string& art, Vec2 at, Vec2 size) {
    Node& node = group(parent, std::move(name), at, size);
    auto& image = node.add<Image>(shippedSprite(art));
    // The picture is decoration, so it lets taps through, and it keeps its proportions inside the
    // given box.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return node;
}

Text& textOf(Button& button) {
    // The button must have a Text at Content/Text, since the result is dereferenced without a
    // check.
    return *button.node().find("Content/Text")->get<Text>();
}

void avatarCard(Node& panel, UserInfoElement& info) {
    Node& card = section(panel, "AvatarCard", {-430, 10}, {380, 590}, palette::sky);
    auto& avatar = card.add<Elements::AvatarElement>();
    avatar.AvatarPrefab = View::makeAvatarView(card, "Avatar", {.image = true, .size = 288});
    avatar.AvatarPrefab->node().setLocalPosition({0, 50, 0});
    info.AvatarPrefab = avatar;
    info.UserNameText = badge(card, "UserNameText", {.at = {0, -225}, .size = {330, 88}, .text = "", .textSize = 32});
}

void charaCard(Node& panel, UserInfoElement& info) {
    Node& card = section(panel, "CharaCard", {0, 10}, {420, 590}, palette::mint);
    // There is one place in the middle and a pair of places 92 to either side of it. The views
    // overlap, so which of them show has to be decided when the data is set.
    info.Chara0 = charaView(card, "Chara0", {0, 60});
    info.Chara1 = charaView(card, "Chara1", {-92, 60});
    info.Chara2 = charaView(card, "Chara2", {92, 60});
    info.Pet1 = View::makePetView(card, "Pet1", {.image = true, .size = 88});
    info.Pet1->node().setLocalPosition({150, -70, 0});
    info.NuvNameText = label(card, "NuvNameText", {.at = {20, -195}, .size = {330, 110}, .text = "", .textSize = 32});

    // The way of speaking: a little bubble to tap, which opens into the words themselves.
    Node& closed = group(card, "KuchiguseBalloon1", {150, 240}, {100, 110});
    // The handler holds a plain reference to `info`. That component sits on the holder above this
    // card, so the button and what it refers to belong to the same tree.
    roundButton(closed, "Button_kuchiguse", {.icon = "💬", .size = 96}, [&info] { info.KuchiguseClick(); });
    info.KuchiguseBalloon1 = closed;
    // Both balloons end at x = 200: the closed one is centred at 150 and 100 wide, the open one at
    // 0 and 400 wide. The bubble thus seems to grow to the left. Both call the same method on a
    // tap.
    Node& open = group(card, "KuchiguseBalloon2", {0, 225}, {400, 110});
    Button& words = button(open, "Button_kuchiguse_open",
                           {.size = {400, 100}, .text = " ", .icon = "💬", .tone = Tone::Sun, .textSize = 32},
                           [&info] { info.KuchiguseClick(); });
    info.KuchiguseText = textOf(words);
    open.setActive(false);
    info.KuchiguseBalloon2 = open;
}

void placeCard(Node& panel, UserInfoElement& info) {
    Node& card = section(panel, "PlaceCard", {430, 130}, {380, 350}, palette::peach);
    label(card, "Heading", {.at = {0, 140}, .size = {340, 56}, .text = "🏡 Birthplace", .textSize = 32});
    auto& place = card.add<Elements::PrefectureElement>();
    place.PrefecturePlaceList = Elements::Birthplaces::panel();
    place.PrefectureNames = Elements::Birthplaces::panelNames();
    Node& shown = group(card, "PrefecturePlace", {0, 10}, {320, 200});
    // The image has no sprite yet and the name below is empty; the two lists above give the
    // element what it needs to fill them.
    auto& image = shown.add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    place.PrefecturePlace = image;
    place.PrefectureName =
        label(card, "PrefectureName", {.at = {0, -133}, .size = {350, 70}, .text = "", .textSize = 32});
    info.PrefectureElementPrefab = place;
}

/// The like part: the sex icon beside the names, the counts, and the like button or its quiet stand-in.
void likeCard(Node& panel, UserInfoElement& info) {
    Node& like = group(panel, "IineObj");
    // Filling the holder keeps its centre as the origin, so positions in this group can be
    // compared with those of the cards. Hiding the group takes the sex icon away along with the
    // like card.
    fill(like);
    // This lands on the character card, level with the name: the name covers x from -145 to 185 at
    // the same height of -185, and the icon sits just left of it, from -202 to -142.
    info.like.sex = picture(like, "seibetsu", "profile/sex_boy", {-172, -185}, {60, 60}).get<engine::Image>();
    // The order matters to whoever indexes this: 0 is the boy and 1 the girl. The icon above
    // starts as the boy.
    info.sexImage = {shippedSprite("profile/sex_boy"), shippedSprite("profile/sex_girl")};

    Node& card = section(like, "LikeCard", {430, -170}, {380, 220}, palette::pink);
    // The quiet heading and the button share one place. The button starts hidden, so the heading
    // shows until the two are switched.
    Node& off = group(card, "iine_off", {0, 45}, {340, 90});
    label(off, "Text", {.size = {340, 80}, .text = "💗 Likes", .textSize = 36});
    Node& on = group(card, "iine_button", {0, 45}, {300, 100});
    info.like.button =
        button(on, "Button_iine", {.size = {300, 100}, .text = "Like!", .icon = "💖", .tone = Tone::Pink}, nullptr);
    info.like.off = off;
    info.like.on = on;
    on.setActive(false);
    icon(card, "LikeIcon", {.at = {-140, -55}, .glyph = "💗", .size = 44});
    // "9999" is the node's name, not its text; the count starts at 0. The same goes for the total
    // below.
    info.like.likes =
        label(card, "9999", {.at = {-60, -55}, .size = {110, 60}, .text = "0", .textSize = 36, .align = Align::Start});
    icon(card, "TotalIcon", {.at = {30, -55}, .glyph = "🏅", .size = 44});
    info.like.likesTotal =
        label(card, "99999", {.at = {115, -55}, .size = {130, 60}, .text = "0", .textSize = 36, .align = Align::Start});
    info.IineObj = like;
}

}  // namespace

// The shared frame of these windows. Callers put their parts on the returned panel, but add the
// window's component to `node` itself.
Node& window(Node& node, const std::string& title, Tone tone, Vec2 size) {
    // Lowered from the middle by the part of the title's pill that stands above the panel, so the pill stays whole.
    return dialog(node, "Window", {.size = size, .at = {0, -24}, .title = title, .tone = tone, .dim = false});
}

Button& closeButton(Node& panel) {
    // Positive offsets from the top right corner push the button out over the panel's edge. It has
    // no action of its own; callers store it as the window's CloseButton.
    return roundButton(panel, "Button_close", {.at = {20, 34}, .icon = "🔙", .size = 110, .anchor = anchor::topRight},
                       nullptr);
}

View::CharaBehaviour& charaView(Node& parent, std::string name, Vec2 at, float size) {
    auto& view =
        View::makeCharaView(parent, std::move(name), {.image = true, .size = size, .egg = shippedSprite("show/egg")});
    view.node().setLocalPosition({at.x, at.y, 0});
    return view;
}

// The component has to exist before the cards, because each builder writes its handles into it.
// The result has its parts in place but shows no user yet.
UserInfoElement& userInfo(Node& panel, const std::string& mode) {
    Node& holder = group(panel, "UserInfo");
    fill(holder);
    auto& info = holder.add<UserInfoElement>();
    info.ProfileMode = mode;
    avatarCard(holder, info);
    charaCard(holder, info);
    placeCard(holder, info);
    likeCard(holder, info);
    return info;
}

void userCode(Node& panel, UserIDBalloons& balloons, const std::string& tag, const std::function<void()>& click) {
    // Both balloons start at x = -590: the closed one is centred at -440 and 300 wide, the open
    // one at -400 and 380 wide. The tag therefore seems to open to the right into the code.
    Node& closed = group(panel, "UserIDBalloon1", {-440, 366}, {300, 100});
    balloons.UserIDButton =
        button(closed, "Button_userid", {.size = {290, 96}, .text = tag, .icon = "🔑", .tone = Tone::Sun}, nullptr);
    balloons.UserIDBalloon1 = closed;
    Node& open = group(panel, "UserIDBalloon2", {-400, 366}, {380, 100});
    // Just the open balloon gets `click`; the closed one is handed over as UserIDButton, with no
    // action yet.
    Button& code =
        button(open, "Button_userid_open", {.size = {380, 96}, .text = " ", .icon = "🔑", .tone = Tone::Sun}, click);
    balloons.UserIDText = *code.node().find("Content/Text")->get<Text>();
    open.setActive(false);
    balloons.UserIDBalloon2 = open;
}

Vec2 bottomRow(int index, int count) {
    const float step = 310;
    // Centres `count` buttons around x = 0, with index running from 0 to count - 1. Three buttons
    // stand at -310, 0 and 310, and two at -155 and 155.
    return {(float(index) - float(count - 1) * 0.5f) * step, -352};
}

UI::WindowTemplate confirmTemplate(std::string name, std::string title, std::string question, std::string icon,
                                   std::string yes, std::string yesIcon) {
    // The texts are captured by value, because the dialog is built after this call has returned
    // and may be built more than once.
    return {std::move(name), [=](Node& node) {
                Node& panel = dialog(node, "Confirm", {.size = {960, 560}, .title = title, .dim = false});
                auto& confirm = node.add<UI::Dialogs::ConfirmDialog>();
                label(panel, "Icon", {.at = {0, 110}, .size = {140, 130}, .text = icon, .textSize = 96, .bold = false});
                label(panel, "Question", {.at = {0, -20}, .size = {840, 120}, .text = question, .textSize = 38});
                // No is the dialog's CloseButton, so refusing is the same as closing.
                confirm.CloseButton =
                    button(panel, "Button_no",
                           {.at = {-210, -180}, .size = {340, 104}, .text = "No", .icon = "✋", .tone = Tone::Cancel},
                           nullptr);
                confirm.OKButton =
                    button(panel, "Button_yes",
                           {.at = {210, -180}, .size = {340, 104}, .text = yes, .icon = yesIcon, .tone = Tone::Confirm},
                           nullptr);
            }};
}

namespace {

// With the list's spacing of 14, three rows take 716 of its 760 in height.
constexpr Vec2 kRowSize{1100, 230};

UI::WindowTemplate treeRowTemplate() {
    return {"FamilyTreeRow", [](Node& row) {
                row.get<RectTransform>()->sizeDelta = kRowSize;
                auto& element = row.add<Elements::FamilyTreeElement>();
                Node& bg = group(row, "BG");
                fill(bg);
                auto& backdrop = bg.add<Image>(skin::plate(palette::white, 30, 4));
                backdrop.type = Image::Type::Sliced;
                // The plate itself is white and the tint makes it mint, so SetGenerationNumber can
                // turn a row white by changing the colour alone.
                backdrop.color = palette::lighter(palette::mint, 0.25f);
                backdrop.raycastTarget = false;
                element.BG = backdrop;
                element.GenerationText =
                    badge(row, "GenerationText",
                          {.at = {24, 0}, .size = {230, 88}, .text = "", .anchor = anchor::left, .textSize = 34});
                // The lines: up to the parents' row, across to the spouse, and across to a twin.
                Node& top = group(row, "TopEdge", {0, 95}, {12, 60});
                // The line covers y from 65 to 125, while the row ends at 115, so it reaches 10
                // into the gap of 14 towards the parents' row.
                top.add<Image>(skin::plate(palette::pink, 6, 0)).raycastTarget = false;
                top.setActive(false);
                element.TopEdge = top;
                // Runs from x = -75 to 75, between the spouse at -130 and the character at 130.
                // The heart is its child and so shows and hides with it.
                Node& left = group(row, "LeftEdge", {0, -30}, {150, 12});
                left.add<Image>(skin::plate(palette::pink, 6, 0)).raycastTarget = false;
                icon(left, "Heart", {.glyph = "💗", .size = 44});
                left.setActive(false);
                element.LeftEdge = left;
                Node& right = group(row, "RightEdge", {220, -30}, {120, 12});
                right.add<Image>(skin::plate(palette::sky, 6, 0)).raycastTarget = false;
                right.setActive(false);
                element.RightEdge = right;
                element.LeftCharacter = charaView(row, "LeftCharacter", {-130, 10});
                element.MiddleCharacter = charaView(row, "MiddleCharacter", {130, 10});
                element.RightCharacter = charaView(row, "RightCharacter", {350, 10});
                // The ghost takes the middle character's place; SetData switches the characters
                // off when it shows it.
                Node& ghost = picture(row, "Wispo", "profile/wispo", {130, 10}, {150, 165});
                ghost.setActive(false);
                element.Wispo = ghost;
            }};
}

}  // namespace

UI::WindowTemplate familyTreeTemplate() {
    return {"FamilyTreeWindow", [](Node& node) {
                Node& panel = window(node, "Family tree", Tone::Mint, {1240, 900});
                auto& tree = node.add<FamilyTreeWindow>();
                Node& rows = list(panel, "List", {.at = {0, -20}, .size = {1140, 760}, .spacing = 14});
                tree.Container = rows;
                tree.ElementTemplate = treeRowTemplate();
                // list() returns the node that takes the rows, and the scroll view sits on that
                // node's parent.
                tree.scrollRect = rows.parent()->get<ScrollView>();
                tree.CloseButton = closeButton(panel);
            }};
}

UI::WindowTemplate familyTreeExceptionTemplate() {
    return {"FamilyTreeExceptionWindow", [](Node& node) {
                Node& panel = window(node, "Family tree", Tone::Mint, {960, 640});
                auto& only = node.add<FamilyTreeExceptionWindow>();
                only.Chara = charaView(panel, "Chara", {0, 70}, 220);
                label(panel, "Text",
                      {.at = {0, -140}, .size = {840, 100}, .text = "A brand new family starts here!", .textSize = 38});
                // There is no corner button here: OK serves as the CloseButton.
                only.CloseButton = button(
                    panel, "Button_ok",
                    {.at = {0, -240}, .size = {320, 100}, .text = "OK", .icon = "👌", .tone = Tone::Confirm}, nullptr);
            }};
}

}  // namespace Rux2App::Profile::Cards
