/*
 * Builds the scene's canvas in code: numbered views 2 to 13, a header shared by them, and three
 * overlays. Each builder makes one card, stores the handles the controller needs in ToyLinkMain,
 * and wires its buttons either to a ToyLinkMain method or, through a label, to clickbutton. The
 * text lists are matched by position to the numbers the controller passes, so their order is part
 * of the contract between the two. ToyLinkMain has to exist before any builder runs, because the
 * builders fill its fields and the button callbacks refer to it.
 */
#include "toy/scene/toy_link_layout.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/motion.h"
#include "toy/scene/toy_link_main.h"

namespace Rux2App::ToyLink {
namespace {

using namespace theme;
using engine::Handle;
using engine::Node;

/// A button that hands its label to the controller.
auto to(ToyLinkMain& main, std::string label) {
    // The closure owns its copy of the label, so a temporary string may be passed in, but it
    // refers to main, which must live as long as the button. Both sit under the same canvas.
    return [&main, label = std::move(label)] { main.clickbutton(label); };
}

/// One numbered view over the whole screen, hidden until the controller shows it.
Node& view(Node& canvas, ToyLinkMain& main, int number) {
    // Numbers count from 1 and slots from 0, so view 2 is the node "View2" in views[1]. Nothing is
    // hidden here: awake and changeview do that through the slot, so a view missing from the array
    // would escape both. No view 1 is built, and its slot stays empty.
    Node& node = group(canvas, "View" + std::to_string(number));
    fill(node);
    main.views[std::size_t(number - 1)] = node;
    return node;
}

/// Said whenever the toy is still at work on something else, here or left running by an earlier visit.
constexpr const char* busyWords = "Your toy is still busy with the last job. Wait a moment, then try again.";

/// How dark the pop-ups darken the card they open over.
constexpr float overCard = 0.55f;

/// The card a view's words and buttons sit on, a little low, so that its title clears the link's countdown.
Node& card(Node& view, const std::string& title, Tone tone, Vec2 size = {1100, 640}) {
    // The card belongs to its view and is not a pop-up, so it asks for no dimming; the overlays
    // pass a veil instead.
    return dialog(view, "Card", {.size = size, .at = {0, -20}, .title = title, .tone = tone, .dim = false});
}

// Makes a wrapping text and returns it, so that callers with several alternative texts in one
// place can keep a handle to each node.
engine::Text& words(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size = {960, 120},
                    float textSize = 36) {
    engine::Text& made = label(parent, name, {.at = at, .size = size, .text = text, .textSize = textSize});
    made.setWrap(true);
    return made;
}

// The picture bobs by way of a component on the icon's own node, so the card and its words stay
// still.
void bigIcon(Node& parent, const std::string& glyph, Vec2 at, float size = 130) {
    icon(parent, "Picture", {.at = at, .glyph = glyph, .size = size}).node().add<Bob>().height = 12;
}

// These buttons hang on the canvas and not on a view, so changeview leaves them showing whichever
// view is open. What Back does is decided by the controller from its current view number.
void header(Node& canvas, ToyLinkMain& main) {
    roundButton(canvas, "Close", {.at = {40, -30}, .icon = "🏠", .anchor = anchor::topLeft},
                [&main] { main.clickClose(); });
    roundButton(canvas, "Back", {.at = {180, -30}, .icon = "⬅️", .anchor = anchor::topLeft},
                [&main] { main.clickBack(); });
    // Offsets are measured from the anchor, so the right-hand button needs a negative x to stay
    // inside the screen.
    roundButton(canvas, "Help", {.at = {-40, -30}, .icon = "❓", .anchor = anchor::topRight},
                [&main] { main.addhelpview(); });
}

// View 2 is the top view for a player whose type is RUX2; topView chooses between this one and
// view 3.
void linkedTop(Node& canvas, ToyLinkMain& main) {
    Node& node = view(canvas, main, 2);
    Node& panel = card(node, "Your toy is linked!", Tone::Mint);
    words(panel, "Text", "Your characters live in the app now. What shall we do?", {0, 170});
    // The label is the key that clickbutton compares, so it must match the string there exactly.
    // "returnrux2" opens confirmation 2, whose Yes leads to view 7, where the sending itself is
    // started.
    tile(panel, "returnrux2",
         {.at = {-380, -60}, .size = {330, 300}, .text = "Send home", .icon = "🏡", .tone = Tone::Sun},
         to(main, "returnrux2"));
    tile(panel, "tkakunin", {.at = {0, -60}, .size = {330, 300}, .text = "My toys", .icon = "🧸", .tone = Tone::Sky},
         to(main, "tkakunin"));
    tile(panel, "resetrux2", {.at = {380, -60}, .size = {330, 300}, .text = "Unlink", .icon = "✂️", .tone = Tone::Peach},
         to(main, "resetrux2"));
    // The parent is the full-screen view and not the card, so the bottom-right anchor means the
    // corner of the screen.
    button(node, "town",
           {.at = {-44, 60}, .size = {380, 110}, .text = "To the town", .icon = "🎡", .anchor = anchor::bottomRight},
           to(main, "town"));
}

// View 3 is the top view for players of another type, and also when there is no player yet.
void unlinkedTop(Node& canvas, ToyLinkMain& main) {
    Node& node = view(canvas, main, 3);
    // The wider card leaves room for three tiles: the outer ones are centred at 390 and 330 wide,
    // so they reach 555 from the middle, inside the card's half width of 620.
    Node& panel = card(node, "Link your toy", Tone::Sun, {1240, 640});
    words(panel, "Text", "Bring your Nuvlet toy along, or type the pass code from its card.", {0, 170});
    tile(panel, "tsushin",
         {.at = {-390, -60}, .size = {330, 300}, .text = "Link a toy", .icon = "📡", .tone = Tone::Pink},
         to(main, "tsushin"));
    // The next two tiles share the middle place and would cover each other if both were showing.
    // View1 is given both nodes: btn2 takes the pass code, btn1 says goodbye.
    auto& view1 = node.add<View1>();
    view1.btn2 = tile(panel, "callrux1",
                      {.at = {0, -60}, .size = {330, 300}, .text = "Pass code", .icon = "🔑", .tone = Tone::Lilac},
                      to(main, "callrux1"))
                     .node();
    view1.btn1 = tile(panel, "byerux1",
                      {.at = {0, -60}, .size = {330, 300}, .text = "Say goodbye", .icon = "👋", .tone = Tone::Lilac},
                      to(main, "byerux1"))
                     .node();
    tile(panel, "tkakunin", {.at = {390, -60}, .size = {330, 300}, .text = "My toys", .icon = "🧸", .tone = Tone::Sky},
         to(main, "tkakunin"));
}

// View 4 stands while a search, a transfer or a return is on its way. It has no button of its own,
// because the answer to the command brings the next view.
void progress(Node& canvas, ToyLinkMain& main) {
    Node& panel = card(view(canvas, main, 4), "Talking to your toy…", Tone::Sky, {900, 560});
    bigIcon(panel, "📡", {0, 60}, 150);
    words(panel, "Text", "Keep your toy close to the phone.", {0, -120});
}

/// The characters cheer as they appear and then idle; the show starts over each time the view opens.
void greet(Node& view, const View5& shown) {
    // Reads the first two characters from the View5, so it must be called after both have been
    // stored there.
    auto& events = view.add<ToyLinkEventController>();
    events.ch1_1 = shown.charas[0]->node();
    events.ch1_2 = shown.charas[1]->node();
    // The clip moves nothing itself and carries just two timed events: "glad" at 0.4 seconds and
    // "idle" at 2. The length of 2.2 keeps the second event inside the clip; a shorter clip would
    // cut it off.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Greet";
    clip->length = 2.2f;
    clip->event(0.4f, "PrintEvent", "glad");
    clip->event(2.f, "PrintEvent", "idle");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->layers.push_back({.name = "Base", .states = {{.name = clip->name, .clip = clip}}});
    // The event name must be the same as in the clip above. Its text is handed on to the event
    // controller, which sits on the same node as the animator.
    view.add<engine::Animator>(controller).onEvent("PrintEvent", [&events](const std::string& name) {
        events.PrintEvent(name);
    });
}

// Builds view 5, for characters that came into the app, or view 6, for those that went back to the
// toy. The caller passes the matching ToyLinkMain handle, through which the controller later calls
// init with the characters to show.
void characters(Node& canvas, ToyLinkMain& main, int number, Handle<View5>& held) {
    Node& node = view(canvas, main, number);
    const bool home = number == 6;
    Node& panel = card(node, home ? "Home sweet home!" : "Hello!", home ? Tone::Sun : Tone::Mint);
    words(panel, "Text", home ? "Your characters are back in your toy." : "Your characters came into the app!",
          {0, 235}, {960, 80});
    auto& shown = node.add<View5>();
    // A row that keeps a lone character in the middle.
    Node& spots = group(panel, "Spots", {0, 30}, {680, 330});
    // Two spots of 300 and a gap of 80 fill the group's 680 exactly. With one spot switched off,
    // the centred alignment puts the other in the middle.
    auto& row = spots.add<engine::LayoutGroup>(engine::LayoutGroup::Kind::Row);
    row.spacing = {80, 0};
    row.alignment = {0.5f, 0.5f};
    // Slot i of charas and slot i of names belong to the same spot, so the two arrays must be
    // filled together.
    for (int i = 0; i < 2; ++i) {
        Node& spot = group(spots, "Spot" + std::to_string(i + 1), {}, {300, 330});
        View::CharaBehaviour& chara =
            View::makeCharaView(spot, "chara" + std::to_string(i + 1), {.image = true, .size = 176});
        shown.charas[std::size_t(i)] = chara;
        shown.names[std::size_t(i)] =
            badge(spot, "Name", {.at = {0, -130}, .size = {300, 80}, .text = "", .icon = "", .textSize = 34});
    }
    // Comes after the loop, since greet dereferences the characters stored there.
    greet(node, shown);
    held = shown;
    // The return view gets one OK button, which goes back to the top view that fits the player at
    // that moment. The arrival view offers the town or home instead.
    if (home) {
        button(panel, "ok", {.at = {0, -250}, .size = {320, 100}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
               [&main] { main.clickBack(); });
        return;
    }
    button(panel, "town", {.at = {-190, -250}, .size = {340, 100}, .text = "To the town", .icon = "🎡"},
           to(main, "town"));
    button(panel, "home", {.at = {190, -250}, .size = {340, 100}, .text = "Home", .icon = "🏠", .tone = Tone::Cream},
           [&main] { main.clickClose(); });
}

// View 7 is the last step before the characters leave: its Yes sends "returntoy", because
// clickbutton finds no confirmation open and falls back on the view number.
void sendHome(Node& canvas, ToyLinkMain& main) {
    Node& panel = card(view(canvas, main, 7), "Send them home", Tone::Sun, {1000, 600});
    bigIcon(panel, "🧸", {0, 90});
    words(panel, "Text", "Switch on your toy and hold it close. Then press Send.", {0, -70}, {860, 120});
    // Uses clickBack and not the label "no", which would just close a confirmation and leave this
    // view standing. clickBack leads to the top view.
    button(panel, "no", {.at = {-220, -210}, .size = {340, 104}, .text = "Not now", .icon = "✋", .tone = Tone::Cancel},
           [&main] { main.clickBack(); });
    button(panel, "yes", {.at = {220, -210}, .size = {340, 104}, .text = "Send", .icon = "📤", .tone = Tone::Confirm},
           to(main, "yes"));
}

// View 8 is shown with a number from 1 to 7 that names the text to read, so number n stands for
// texts[n - 1].
void failed(Node& canvas, ToyLinkMain& main) {
    Node& node = view(canvas, main, 8);
    Node& panel = card(node, "Oh no!", Tone::Peach, {1000, 600});
    icon(panel, "Picture", {.at = {0, 140}, .glyph = "😢", .size = 110});
    auto& shown = node.add<View8>();
    main.view8 = shown;
    // The controller passes 1 when a toy was not reached, 2 for a failed return, 5 for a refusal,
    // 6 for a checksum error and 7 for a busy toy. Moving a line here changes what those numbers
    // say.
    const char* texts[] = {
        "Your toy could not be reached. Is it switched on and close by?",
        "Your characters could not go home. Keep your toy close and try again.",
        "Something went wrong. Please try again.",
        "Something went wrong. Please try again.",
        "The town could not take this toy's characters just now.",
        "The toy's data got muddled on the way. Please try again.",
        busyWords,
    };
    // The count must equal the length of the list above. The seven texts lie on the same spot, and
    // their nodes are kept in order so that one can be picked.
    for (int i = 0; i < 7; ++i)
        shown.texts.emplace_back(words(panel, "Text" + std::to_string(i + 1), texts[i], {0, -20}, {860, 120}).node());
    // Repeats the command that the controller remembered before it failed, so the button needs no
    // label of its own.
    button(panel, "Retry",
           {.at = {-220, -200}, .size = {340, 104}, .text = "Try again", .icon = "🔁", .tone = Tone::Confirm},
           [&main] { main.clickRetry(); });
    button(panel, "BackButton",
           {.at = {220, -200}, .size = {340, 104}, .text = "Back", .icon = "⬅️", .tone = Tone::Cancel},
           [&main] { main.clickBack(); });
}

// Views 9 and 10 differ in their words alone. OK calls clickBack, which returns from 9 to the top
// view but from 10 to the toy list, so that another toy can be forgotten straight away.
void done(Node& canvas, ToyLinkMain& main, int number, const char* title, const char* glyph, const char* text) {
    Node& panel = card(view(canvas, main, number), title, Tone::Mint, {900, 560});
    bigIcon(panel, glyph, {0, 80}, 120);
    words(panel, "Text", text, {0, -80}, {780, 120});
    button(panel, "ok", {.at = {0, -200}, .size = {320, 100}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
           [&main] { main.clickBack(); });
}

// Each of the three places has a row for a stored toy and a plate for an empty one at the same
// position. View11 gets both, with the titles, in the same order, so index i means the same place
// in each list.
void toyList(Node& canvas, ToyLinkMain& main) {
    Node& node = view(canvas, main, 11);
    Node& panel = card(node, "My toys", Tone::Sky, {1000, 680});
    auto& list = node.add<View11>();
    list.handler = node.add<ToyLinkEventHandler>();
    for (int i = 0; i < 3; ++i) {
        // Rows are centred at 150, 0 and -150. With a height of 128, that leaves 22 between
        // neighbours.
        const Vec2 at{0, 150.f - 150.f * float(i)};
        const std::string n = std::to_string(i + 1);
        Node& row = theme::panel(panel, "Toy" + n, {.at = at, .size = {820, 128}, .tone = Tone::Cream});
        icon(row, "Icon", {.at = {60, 0}, .glyph = "🧸", .size = 60, .anchor = anchor::left});
        list.titles.emplace_back(
            label(row, "TitleText", {.at = {-60, 0}, .size = {460, 70}, .text = "", .textSize = 38}));
        // The index is captured by value, because the loop variable is gone by the time of the
        // tap. The tap goes to the list and not to the controller, which hears of a deletion
        // through the toy list event and then asks for confirmation 4.
        button(row, "Delete",
               {.at = {-20, 0},
                .size = {240, 96},
                .text = "Forget",
                .icon = "🗑️",
                .tone = Tone::Peach,
                .anchor = anchor::right,
                .textSize = 32},
               [&list, i] { list.touchToy(i); });
        list.toys.emplace_back(row);
        Node& space = plate(panel, "Space" + n, {.at = at, .size = {820, 128}, .tone = Tone::Mist});
        label(space, "Text",
              {.size = {700, 70}, .text = "An empty place", .textSize = 34, .color = palette::ink.withAlpha(0.55f)});
        list.spaces.emplace_back(space);
    }
    words(panel, "Note", "A phone keeps up to three toys.", {0, -265}, {800, 60}, 30);
    main.view11 = list;
}

// View 12 opens with confirmation 7 on top of it, which explains where to find the code. The four
// fields are read together through getPass when OK is pressed.
void passCode(Node& canvas, ToyLinkMain& main) {
    Node& node = view(canvas, main, 12);
    Node& panel = card(node, "Pass code", Tone::Lilac, {1300, 620});
    words(panel, "Text", "Type the 16 characters from your pass-code card.", {0, 180});
    auto& input = node.add<View12>();
    for (int i = 0; i < 4; ++i) {
        // Field centres run -450, -150, 150 and 450. At a width of 270 they leave gaps of 30 and
        // reach 585 from the middle, inside the card's half width of 650.
        engine::InputField& field = theme::field(
            panel, "Input" + std::to_string(i + 1),
            {.at = {-450.f + 300.f * float(i), 40}, .size = {270, 110}, .placeholder = "・・・・", .textSize = 44});
        // Runs on each change in any of the four fields, so the component can look at the whole
        // code every time. It is both the owner named in the subscription and the object the
        // callback uses.
        field.onValueChanged.add(input, [&input](const std::string&) { input.InputUpdate(); });
        input.inputs.emplace_back(&field);
    }
    // Slot 0 is Clear and slot 1 is OK. Clear is handled by the input component alone, while OK
    // goes through the controller, which checks the length before it sends anything.
    input.btns[0] = &button(
        panel, "Clear", {.at = {-220, -180}, .size = {340, 104}, .text = "Clear", .icon = "🧽", .tone = Tone::Cancel},
        [&input] { input.touchFirst(); });
    input.btns[1] = &button(panel, "ptouroku",
                            {.at = {220, -180}, .size = {340, 104}, .text = "OK", .icon = "✨", .tone = Tone::Confirm},
                            to(main, "ptouroku"));
    main.view12 = input;
}

// View 13 comes before the search. Its Yes shares the label of the other Yes buttons, and
// clickbutton turns it into "gettoy" because the view number is 13.
void searchFirst(Node& canvas, ToyLinkMain& main) {
    Node& panel = card(view(canvas, main, 13), "Get ready", Tone::Pink, {1000, 600});
    bigIcon(panel, "📶", {0, 90});
    words(panel, "Text", "Switch on Bluetooth and your toy, and hold the toy close to the phone.", {0, -70},
          {860, 120});
    button(panel, "yes", {.at = {0, -210}, .size = {380, 104}, .text = "Search", .icon = "🔍", .tone = Tone::Confirm},
           to(main, "yes"));
}

/// Two sets of answers: [0] No and Yes, [1] Cancel and OK.
void answers(Node& panel, Overlay& overlay, ToyLinkMain& main, int set, const char* noText, const char* yesText) {
    // Both sets lie in the same place and send the same two labels, so the controller need not
    // know which one is showing. The set number is also the slot in the overlay's btns.
    Node& holder = group(panel, set == 0 ? "Buttons" : "Buttons2", {0, -125}, {900, 120});
    button(holder, "no", {.at = {-220, 0}, .size = {340, 104}, .text = noText, .icon = "✋", .tone = Tone::Cancel},
           to(main, "no"));
    button(holder, "yes", {.at = {220, 0}, .size = {340, 104}, .text = yesText, .icon = "💖", .tone = Tone::Confirm},
           to(main, "yes"));
    overlay.btns[std::size_t(set)] = holder;
}

void confirmation(Node& canvas, ToyLinkMain& main) {
    Node& holder = group(canvas, "Confirm");
    fill(holder);
    Node& panel =
        dialog(holder, "Dialog",
               {.size = {980, 440}, .at = {0, -70}, .title = "Are you sure?", .tone = Tone::Sun, .veil = overCard});
    auto& overlay = holder.add<View13>();
    // Confirmation kind n reads texts[n - 1]: "resetrux2" calls addview(3), which belongs to the
    // third line, about unlinking. The same kind later tells clickbutton what Yes means, so a new
    // line belongs at the end.
    const char* texts[] = {
        "",
        "Send your characters home to your toy?",
        "Unlink your toy's characters from the app?",
        "Forget this toy on this phone?",
        "Say goodbye to your pass-code friend?",
        "",
        "Type the 16 characters printed on your pass-code card.",
        "A new toy! Link it to this phone?",
    };
    for (int i = 0; i < 8; ++i)
        overlay.texts.emplace_back(words(panel, "Text" + std::to_string(i + 1), texts[i], {0, 45}, {860, 150}).node());
    answers(panel, overlay, main, 0, "No", "Yes");
    answers(panel, overlay, main, 1, "Cancel", "OK");
    // These are kinds, counted from 1, that belong with Cancel and OK. Saying goodbye (5) and the
    // pass-code hint (7) are among them, while sending home, unlinking, forgetting and the new toy
    // use No and Yes.
    overlay.secondSet = {1, 5, 6, 7};
    main.adds[0] = holder;
    main.view13 = overlay;
}

void error(Node& canvas, ToyLinkMain& main) {
    Node& holder = group(canvas, "Error");
    fill(holder);
    Node& panel = dialog(holder, "Dialog",
                         {.size = {980, 440}, .at = {0, -70}, .title = "Oops!", .tone = Tone::Peach, .veil = overCard});
    auto& overlay = holder.add<View14>();
    // Error kind n reads texts[n - 1]. Kind 1 follows a search without Bluetooth, 2 a transfer or
    // return without it, 3 too many toys, 4 a failed pass code, 5 a code of the wrong length and 6
    // a busy toy.
    const char* texts[] = {
        "Bluetooth is off. Switch it on in the phone's settings, then try again.",
        "Bluetooth is off. Switch it on, then try again with your toy close by.",
        "Three toys are on this phone, and none of them is here. Forget one to link a new toy.",
        "That pass code did not work. Check it and try again.",
        "A pass code has 16 characters from the card.",
        busyWords,
    };
    for (int i = 0; i < 6; ++i)
        overlay.texts.emplace_back(words(panel, "Text" + std::to_string(i + 1), texts[i], {0, 45}, {860, 150}).node());
    Node& first = group(panel, "Buttons", {0, -125}, {900, 120});
    // clickClose closes an open error first and leaves the scene only when there is none, so this
    // OK returns to the view underneath.
    button(first, "ok", {.at = {0, 0}, .size = {320, 104}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
           [&main] { main.clickClose(); });
    Node& second = group(panel, "Buttons2", {0, -125}, {900, 120});
    button(second, "ok", {.at = {-220, 0}, .size = {340, 104}, .text = "OK", .icon = "👌", .tone = Tone::Cancel},
           [&main] { main.clickClose(); });
    // The controller answers "check" for error 3 alone, the full phone, where the way on is to
    // forget a toy in the list.
    button(second, "check", {.at = {220, 0}, .size = {340, 104}, .text = "My toys", .icon = "🧸", .tone = Tone::Sky},
           to(main, "check"));
    overlay.btns = {Handle<Node>(first), Handle<Node>(second)};
    // Kind 3 is the one that goes with the second set, with its extra way to the toy list.
    overlay.secondSet = {3};
    main.adds[1] = holder;
    main.view14 = overlay;
}

void help(Node& canvas, ToyLinkMain& main) {
    Node& holder = group(canvas, "HelpView");
    fill(holder);
    Node& panel =
        dialog(holder, "Dialog",
               {.size = {1100, 580}, .at = {0, -140}, .title = "How to link", .tone = Tone::Sky, .veil = overCard});
    struct Step {
        const char* glyph;
        const char* text;
    };
    // The loop below shows exactly four steps, so the list and its count must change together.
    const Step steps[] = {{"📶", "Switch on Bluetooth on the phone."},
                          {"🧸", "Switch on your toy and hold it close."},
                          {"🔍", "Press Search, and say yes to a new toy."},
                          {"🔑", "No toy at hand? Type the pass code from its card."}};
    for (int i = 0; i < 4; ++i) {
        // Lines sit at 175, 80, -15 and -110, which leaves the bottom of the panel free for the
        // button at -210.
        const float y = 175.f - 95.f * float(i);
        icon(panel, "Icon" + std::to_string(i + 1), {.at = {-420, y}, .glyph = steps[i].glyph, .size = 64});
        label(panel, "Step" + std::to_string(i + 1),
              {.at = {60, y}, .size = {820, 90}, .text = steps[i].text, .textSize = 36, .align = engine::Align::Start});
    }
    button(panel, "Button_close",
           {.at = {0, -210}, .size = {320, 104}, .text = "Got it", .icon = "👍", .tone = Tone::Confirm},
           [&main] { main.removehelpview(); });
    // The help overlay has no component of its own to hand over; the controller just switches this
    // node on and off.
    main.adds[2] = holder;
}

}  // namespace

void toyLinkLayout(engine::Scene& scene) {
    Node& canvas = theme::canvas(scene, "Canvas");
    backdrop(canvas, Scenery::Meadow);
    // Must come before the builders, which store their handles in it and bind their buttons to it.
    auto& main = canvas.add<ToyLinkMain>();
    linkedTop(canvas, main);
    unlinkedTop(canvas, main);
    progress(canvas, main);
    // The same builder runs twice, and each call must get its own handle: with the two swapped,
    // init would fill the view that is not showing.
    characters(canvas, main, 5, main.view5);
    characters(canvas, main, 6, main.view6);
    sendHome(canvas, main);
    failed(canvas, main);
    done(canvas, main, 9, "Unlinked", "👋", "Your characters said goodbye. Link a toy again any time.");
    done(canvas, main, 10, "Forgotten", "🗑️", "This phone has forgotten the toy.");
    toyList(canvas, main);
    passCode(canvas, main);
    searchFirst(canvas, main);
    header(canvas, main);
    // The overlays fill adds[0], adds[1] and adds[2] in this order. They stand outside the views,
    // so one can open over whichever view is showing.
    confirmation(canvas, main);
    error(canvas, main);
    help(canvas, main);
}

}  // namespace Rux2App::ToyLink
