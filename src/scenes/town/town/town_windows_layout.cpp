/*
 * Builds the town's five windows under one canvas and wires them to their components. Each gets a
 * hidden root that carries the component, a shield against taps and a dialog panel with the
 * contents. The buttons call the component, which passes the choice on, in most windows through
 * the bus. The roots go into TownMain's window slots, which are empty until this has run, so the
 * town can open no window earlier.
 */
#include "engine/assets/shipped.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "scenes/town/town/town_effects.h"
#include "scenes/town/town/town_layout.h"
#include "scenes/town/town/town_main.h"
#include "scenes/town/town/town_windows.h"

namespace Rux2App::Town {
namespace {

using namespace theme;

/// A window with the invisible "Canvas" beneath it that keeps taps out of the world.
Node& window(Node& canvas, const std::string& name, const DialogLook& look) {
    Node& root = group(canvas, name);
    fill(root);
    Node& shield = group(root, "Canvas");
    fill(shield);
    // The image is there to take the taps, not to be seen. The shield is made before the dialog so
    // that it lies beneath it and leaves the dialog's own buttons within reach.
    shield.add<Image>().color = Color::clear();
    Node& body =
        dialog(root, name + " window", {.size = look.size, .title = look.title, .tone = look.tone, .dim = false});
    root.setActive(false);
    return body;
}

/// The window's root, which the town shows and hides, from its panel: the panel sits in the dialog's holder.
Node& rootOf(Node& body) {
    // Two steps up, from panel to holder to root. This holds only for a body returned by `window`,
    // and breaks if `dialog` nests its panel differently.
    return *body.parent()->parent();
}

}  // namespace

// The button callbacks below capture the components by reference. That holds because each
// component sits on the root above its buttons, so both belong to the same window.
void buildTownWindows(Node& canvas, TownMain& main, TownEventHandler& bus) {
    Node& notify = window(canvas, "NotifyList", {.size = {1100, 760}, .title = "News for you", .tone = Tone::Sun});
    auto& list = rootOf(notify).add<NotifyList>();
    list.handler = bus;
    list.window = notify;
    list.listBase = theme::list(notify, "listBase", {.at = {0, -10}, .size = {1000, 520}});
    list.emptyNote = label(notify, "emptyNote",
                           {.at = {0, 20},
                            .size = {900, 200},
                            .text = "Nothing new yet.\nLikes, visits and friends' news show up here!",
                            .textSize = 36})
                         .node();
    // Builds one row of the list with its parts wired to the row's own InfoAct. The texts and
    // faces start out empty, to be filled for each notification.
    list.InfoItemPrefab = [](Node& parent) -> Node& {
        Node& row = panel(parent, "InfoItem", {.size = {960, 150}});
        auto& act = row.add<InfoAct>();
        View::ViewLook look{.image = true, .size = 132, .shadow = false};
        Node& faces = group(row, "faces", {-400, 0}, {160, 140});
        act.chb1 = View::makeCharaView(faces, "chb1", look);
        act.chb2 = View::makeCharaView(faces, "chb2", look);
        // The second face is shifted by 50 while each is 132 wide, so a pair overlaps by 82 and
        // still fits beside the text.
        act.chb2->node().setLocalPosition({50, 0, 0});
        act.txtInfo = label(row, "txtInfo", {.at = {-40, 0}, .size = {520, 130}, .text = "", .textSize = 32});
        // Makes the click handler for one of the row's buttons. It keeps only the pointer to the
        // name, so pass string literals, which outlive the row.
        const auto kind = [&act](const char* name) { return [&act, name] { act.clickButton(name); }; };
        // The three buttons share the place (320, 0), so a row has room for just one of them at a
        // time.
        act.btnReply =
            button(row, "btnReply", {.at = {320, 0}, .size = {250, 96}, .text = "Reply", .icon = "💌"}, kind("propose"))
                .node();
        act.btnMove =
            button(row, "btnMove",
                   {.at = {320, 0}, .size = {250, 96}, .text = "Visit", .icon = "🚶", .tone = Tone::Sky}, kind("move"))
                .node();
        act.btnProfile = button(row, "btnProfile",
                                {.at = {320, 0}, .size = {250, 96}, .text = "Look", .icon = "👀", .tone = Tone::Mint},
                                kind("profile"))
                             .node();
        return row;
    };
    button(notify, "Button_close",
           {.at = {0, -310}, .size = {300, 96}, .text = "Close", .icon = "✖", .tone = Tone::Cancel},
           [&list] { list.clickClose(); });
    // The slot takes the root and not the panel: hiding the panel alone would leave the shield up,
    // still catching taps.
    main.window(TownMain::Window::Notifications) = rootOf(notify);

    Node& stamps = window(canvas, "StampDialog", {.size = {1200, 720}, .title = "Put up a stamp", .tone = Tone::Lilac});
    auto& picker = rootOf(stamps).add<StampDialog>();
    picker.handler = bus;
    for (int id = 0; id < stampCount(); ++id) {
        // Six stamps to a row, by integer division: id 7 is column 1 of row 1, at (-270, -50). Two
        // rows fit; from id 12 on, a third row at y -220 would run into the buttons at -250.
        const Vec2 at{-450.f + 180.f * float(id % 6), 120.f - 170.f * float(id / 6)};
        // The id is captured by value, since the loop's variable changes and is gone by the time
        // of a tap.
        Button& pick = button(stamps, "Stamp" + std::to_string(id), {.at = at, .size = {150, 150}, .tone = Tone::Cream},
                              [&picker, id] { picker.tapStamp(id); });
        Node& face = group(pick.node(), "face", {0, 8}, {120, 120});
        // The id also names the picture, so every id below stampCount() needs its own
        // "town/stamp_" sprite.
        face.add<Image>(shippedSprite("town/stamp_" + std::to_string(id))).preserveAspect = true;
    }
    Button& all = button(stamps, "lookall",
                         {.at = {-400, -250}, .size = {280, 96}, .text = "Everyone", .icon = "🌍", .tone = Tone::Sky},
                         [&picker] { picker.tapButton("lookall"); });
    Button& friends =
        button(stamps, "lookfriend",
               {.at = {-100, -250}, .size = {280, 96}, .text = "Friends", .icon = "🤝", .tone = Tone::Mint},
               [&picker] { picker.tapButton("lookfriend"); });
    // The order matters: StampDialog::refresh takes the first as "lookall" and the second as
    // "lookfriend".
    picker.buttons = {all, friends};
    button(stamps, "erase", {.at = {190, -250}, .size = {250, 96}, .text = "Erase", .icon = "🧽", .tone = Tone::Peach},
           [&picker] { picker.tapButton("erase"); });
    button(stamps, "close", {.at = {440, -250}, .size = {220, 96}, .text = "Close", .icon = "✖", .tone = Tone::Cancel},
           [&picker] { picker.tapButton("close"); });
    main.window(TownMain::Window::Stamps) = rootOf(stamps);

    Node& move = window(canvas, "TownConfirm", {.size = {900, 480}, .title = "Visit a friend", .tone = Tone::Sky});
    auto& confirm = rootOf(move).add<TownConfirm>();
    confirm.handler = bus;
    Node& face = group(move, "face1", {0, 40}, {800, 200});
    label(face, "question", {.size = {800, 200}, .text = "Shall we go to your\nfriend's town?", .textSize = 40});
    // With a single face, only kind 1 shows a question; TownConfirm::view would leave the panel
    // blank for kind 2.
    confirm.objs = {face};
    button(move, "no", {.at = {-200, -150}, .text = "No", .icon = "✖", .tone = Tone::Cancel},
           [&confirm] { confirm.tapButton("no"); });
    button(move, "yes", {.at = {200, -150}, .text = "Yes", .icon = "🚶", .tone = Tone::Confirm},
           [&confirm] { confirm.tapButton("yes"); });
    main.window(TownMain::Window::MoveQuestion) = rootOf(move);

    Node& alertBody = window(canvas, "TownAlert", {.size = {900, 480}, .title = "Oh!", .tone = Tone::Peach});
    auto& alert = rootOf(alertBody).add<TownAlert>();
    alert.handler = bus;
    // The order is that of the alert ids, counted from 1: TownAlert::view(2) shows "That town is
    // full." A text added in between would shift the ids after it.
    const char* texts[] = {"You are not friends\nany more.", "That town is full.\nPlease try later.",
                           "Your Nuvlet must grow up\nbefore the party!", "There is no party\njust now."};
    // The bound must match the number of texts. The groups are not hidden here, as
    // TownAlert::onEnable does that when the window opens.
    for (int i = 0; i < 4; ++i) {
        Node& text = group(alertBody, "alert" + std::to_string(i + 1), {0, 40}, {800, 200});
        label(text, "text", {.size = {800, 200}, .text = texts[i], .textSize = 40});
        alert.objs.push_back(text);
    }
    button(alertBody, "close", {.at = {0, -150}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
           [&alert] { alert.tapButton("close"); });
    main.window(TownMain::Window::Alert) = rootOf(alertBody);

    // Large enough to cover the list of notifications it is opened from.
    Node& reply = window(canvas, "ReplyPropose", {.size = {1300, 860}, .title = "A proposal!", .tone = Tone::Pink});
    // This component is given no bus, as it sends the answer itself.
    auto& answer = rootOf(reply).add<ReplyPropose>();
    View::ViewLook look{.image = true, .size = 176};
    Node& left = group(reply, "from", {-230, 60}, {220, 220});
    Node& right = group(reply, "to", {230, 60}, {220, 220});
    // The left side is the user who proposed and the right one the user asked, as
    // ReplyPropose::init fills c1 and text1 from the first and c2 and text2 from the second.
    answer.c1 = View::makeCharaView(left, "c1", look);
    answer.c2 = View::makeCharaView(right, "c2", look);
    answer.text1 = label(reply, "text1", {.at = {-230, -90}, .size = {420, 60}, .text = ""});
    answer.text2 = label(reply, "text2", {.at = {230, -90}, .size = {420, 60}, .text = ""});
    label(reply, "heart", {.at = {0, 60}, .size = {120, 120}, .text = "💖", .textSize = 80});
    // The node is called "no" but the label sent is "ng"; ReplyPropose::clickButton takes anything
    // other than "ok" as a refusal.
    button(reply, "no", {.at = {-200, -210}, .text = "No", .icon = "✖", .tone = Tone::Cancel},
           [&answer] { answer.clickButton("ng"); });
    button(reply, "ok", {.at = {200, -210}, .text = "Yes", .icon = "💖", .tone = Tone::Confirm},
           [&answer] { answer.clickButton("ok"); });
    main.window(TownMain::Window::ProposalReply) = rootOf(reply);
}

}  // namespace Rux2App::Town
