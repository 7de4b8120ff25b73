/*
 * Builds the node tree of the friends scene in code and wires it to a Friends component on the
 * canvas root. The component is added first, since the page and panel builders store handles in
 * its fields and give the buttons clicks that call its methods. List rows are not built along with
 * the pages: the component receives a template for each list and runs it whenever it fills that
 * list. What starts hidden here is later switched on by the component through the stored handles.
 */
#include "scenes/home/friends/friends_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "scenes/home/friends/friends.h"

namespace Rux2App::Friends {
namespace {

using namespace theme;
using Tab = Friends::friendTabTable;

/// Room for a row's character: a round frame holding the character's picture; its view.
View::CharaBehaviour& charaFrame(Node& row, Vec2 at, float size) {
    Node& frame = panel(row, "chara_waku", {.at = at, .size = {size, size}, .anchor = anchor::left, .tone = Tone::Sky});
    // The picture has to fit the frame less 30 units. A frame of 220 leaves 190 and gets 176,
    // which is 4 times 44; a frame of 190 leaves 160 and gets 132, 3 times 44.
    Node& chara = group(frame, "chara", {0, 6}, {size - 30, size - 30});
    // Part pictures in whole multiples of 44 units stay crisp.
    return View::makeCharaView(chara, "CharaImg", {.image = true, .size = size > 200 ? 176.f : 132.f});
}

/// The row's name lines and its character, as the controller fills them.
Friends::RowParts names(Node& row, Vec2 at, Vec2 size, View::CharaBehaviour& view) {
    // Both labels have the plate's full size and would overlap if both had words; nameRow empties
    // the first and writes the second. The code handle stays empty here, and searchRow sets its
    // own.
    Node& plate = group(row, "name_daishi", at, size, anchor::left);
    return {.name = label(plate, "Text", {.size = size, .textSize = 30}),
            .names = label(plate, "Text (2)", {.size = size, .textSize = 38, .align = engine::Align::Start}),
            .code = {},
            .view = view};
}

/// A notebook's list: a grid of cards with `columns` columns, or a column of rows when 0. The controller sizes the
/// cards to the list's width as it fills it.
Node& notebookList(Node& window, int columns) {
    Node& content = list(window, "List", {.at = {0, -70}, .size = {1460, 640}});
    // The content node must already have a LayoutGroup, as it is used without a null test. The
    // cell size is not set here, because NoteDataSet calls SetupWdth for both grids at each
    // filling.
    if (columns > 0) {
        auto& grid = *content.get<engine::LayoutGroup>();
        grid.kind = engine::LayoutGroup::Kind::Grid;
        grid.columns = columns;
        grid.spacing = {18, 18};
        grid.padding = {18, 18, 18, 18};
    }
    return content;
}

/// One notebook: its tabs over a cream page, the list, and the way back to the menu.
Node& notebook(Node& root, Friends& friends, const char* name, Tab self, Handle<Node>& container, int columns) {
    Node& holder = group(root, name);
    fill(holder);
    cover(holder, Scenery::Meadow);
    Node& book = panel(holder, "daishi", {.at = {0, -50}, .size = {1560, 880}});
    struct TabLook {
        Tab tab;
        const char* node;
        const char* text;
        const char* icon;
        Tone tone;
    };
    const TabLook tabs[] = {{Tab::NoteApp, "tab1", "App friends", "👫", Tone::Mint},
                            {Tab::NoteRUX2, "tab2", "Toy friends", "🥚", Tone::Sky},
                            {Tab::NoteRenraku, "tab3", "Requests", "💌", Tone::Pink}};
    float x = -470;
    // Each notebook gets a full set of tabs of its own. The centres fall at -470, 0 and 470, which
    // leaves 30 between buttons 440 wide.
    for (const TabLook& tab : tabs) {
        // The open page's tab takes its own colour and the other two are cream. It is still a
        // button, but BtnNoteTabClick ignores a press on it.
        const bool current = tab.tab == self;
        Button& button = theme::button(book, tab.node,
                                       {.at = {x, 10},
                                        .size = {440, 104},
                                        .text = tab.text,
                                        .icon = tab.icon,
                                        .tone = current ? tab.tone : Tone::Cream,
                                        .anchor = anchor::top,
                                        .textSize = 32},
                                       [&friends, self, to = tab.tab] { friends.BtnNoteTabClick(self, to); });
        button.node().get<RectTransform>()->pivot = {0.5f, 0.5f};
        // The entry is chosen by the notebook, not by the tab: 0 app friends, 1 toy friends, 2
        // requests. NoteDataSet and update write to all three entries, so the tabs agree whichever
        // page is open.
        Friends::NoteParts& note = friends.notes[std::size_t(self == Tab::NoteApp ? 0 : self == Tab::NoteRUX2 ? 1 : 2)];
        if (tab.tab == Tab::NoteRenraku) {
            note.heart = label(button.node(), "heart",
                               {.at = {10, 16},
                                .size = {70, 70},
                                .text = "",
                                .textSize = 44,
                                .bold = false,
                                .anchor = anchor::topRight});
        } else {
            note.counts[tab.tab == Tab::NoteApp ? 0 : 1] =
                badge(button.node(), "05",
                      {.at = {14, 20}, .size = {86, 66}, .text = "0", .anchor = anchor::topRight, .textSize = 32});
        }
        x += 470;
    }
    container = notebookList(book, columns);
    const EmptyLook empty[] = {
        {.text = "No friends yet!\nTap Find friends and type in a friend's code to ask them.", .icon = "👫"},
        {.text = "No toy friends yet!\nWhen your toy makes friends, link it and they will show here.", .icon = "🥚"},
        {.text = "No requests yet.\nWhen someone asks to be your friend, you will see it here.", .icon = "💌"}};
    emptyNote(*container, empty[self == Tab::NoteApp ? 0 : self == Tab::NoteRUX2 ? 1 : 2]);
    roundButton(holder, "Back", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft},
                [&friends, self] { friends.BtnNoteTabClick(self, Tab::NoteBack); });
    return holder;
}

void menu(Node& root, Friends& friends) {
    Node& menu = group(root, "EventMenu");
    fill(menu);
    roundButton(menu, "BtnMenuTojiru", {.at = {40, -30}, .icon = "🏠", .anchor = anchor::topLeft},
                [&friends] { friends.BtnMenuTojiruClick(); });
    badge(
        menu, "Title",
        {.at = {0, -150}, .size = {440, 100}, .text = "Friends", .icon = "💌", .anchor = anchor::top, .textSize = 46});
    tile(menu, "BtnMenuTecho",
         {.at = {-290, -60}, .size = {520, 420}, .text = "Friend book", .icon = "📒", .tone = Tone::Mint},
         [&friends] { friends.BtnMenuTechoClick(); });
    friends.BtnMenuSearch =
        tile(menu, "BtnMenuSearch",
             {.at = {290, -60}, .size = {520, 420}, .text = "Find friends", .icon = "🔍", .tone = Tone::Sky},
             [&friends] { friends.BtnMenuSearchClick(); });
    // On the tile while the parents keep the search off.
    Node& lock = group(menu, "SearchLock", {290, -60}, {520, 420});
    badge(lock, "Badge", {.at = {0, 30}, .size = {440, 90}, .text = "Ask a grown-up", .icon = "🔒", .textSize = 34});
    // Hidden until Friends::awake sets it from the setting. Its place and size, {290, -60} and
    // {520, 420}, repeat those of the search tile and must change with them.
    lock.setActive(false);
    friends.SearchLock = lock;
    // badge returns the text, whose node lies inside the badge's outer part. The parent is kept so
    // that hiding the mark hides the whole badge and not just its words.
    friends.requestsMark =
        *badge(menu, "renraku_ari",
               {.at = {-290, 180}, .size = {420, 84}, .text = "New requests!", .icon = "💗", .textSize = 34})
             .node()
             .parent();
    mascot(menu, "Mascot", {.at = {60, 30}, .height = 230, .anchor = anchor::bottomLeft});
    label(menu, "Hint",
          {.at = {0, 90},
           .size = {900, 60},
           .text = "Make friends with the Nuvlets you meet!",
           .textSize = 36,
           .anchor = anchor::bottom});
    friends.EventMenu = menu;
}

void search(Node& root, Friends& friends) {
    Node& holder = group(root, "EventSearch");
    fill(holder);
    cover(holder, Scenery::Meadow);
    Node& window = panel(holder, "Panel", {.at = {0, -50}, .size = {1560, 880}});
    badge(window, "Title",
          {.at = {0, 20}, .size = {440, 96}, .text = "Find a friend", .icon = "🔍", .anchor = anchor::top})
        .node()
        .get<RectTransform>()
        ->pivot = {0.5f, 0.5f};
    // The limit of 9 equals the length FriendSearchBtn waits for; with a smaller limit the search
    // button could not be switched on by typing.
    friends.msearchin = field(
        window, "InputCode",
        {.at = {-250, -140}, .size = {560, 104}, .placeholder = "Friend code", .limit = 9, .anchor = anchor::top});
    theme::button(window, "BtnSearchInit",
                  {.at = {200, -142},
                   .size = {260, 100},
                   .text = "Clear",
                   .icon = "🧹",
                   .tone = Tone::Cancel,
                   .anchor = anchor::top},
                  [&friends] { friends.BtnSearchInitClick(); });
    friends.BtnSearchSearch = theme::button(window, "BtnSearchSearch",
                                            {.at = {500, -142},
                                             .size = {300, 100},
                                             .text = "Search",
                                             .icon = "🔍",
                                             .tone = Tone::Sun,
                                             .anchor = anchor::top},
                                            [&friends] { friends.BtnSearchSearchClick(); });
    Node& results = list(window, "Results", {.at = {0, -110}, .size = {1460, 570}});
    // SearchDataClr destroys the children of this node before each filling, so anything else put
    // in it would go with the rows.
    friends.SearchContainer = results;
    roundButton(holder, "BtnSearchBack", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft},
                [&friends] { friends.BtnSearchBackClick(); });
    friends.EventSearch = holder;
}

// ---- Row templates.

Friends::RowParts appRow(Node& row, int index, Friends& friends) {
    // The row states no size because it becomes a cell of the notebook's grid, which SetupWdth
    // sizes. The card starts from {0, 0} and is stretched, so it follows whatever size the row
    // gets.
    row.add<RectTransform>();
    panel(row, "Card", {.size = {0, 0}}).get<RectTransform>()->setStretched();
    const Friends::RowParts parts = names(row, {270, 40}, {400, 160}, charaFrame(row, {24, 40}, 220));
    // The click holds a copy of the index, the row's place in the app friends when it was built;
    // NoteDataSet rebuilds the rows after a change to keep it true. The click opens the question
    // and deletes nothing yet.
    theme::button(row, "Button_sakujo",
                  {.at = {0, 26},
                   .size = {280, 92},
                   .text = "Delete",
                   .icon = "🗑️",
                   .tone = Tone::Peach,
                   .anchor = anchor::bottom,
                   .textSize = 32},
                  [&friends, index] { friends.BtnSakujoReq(index); });
    return parts;
}

// Takes no Friends reference and leaves the index unnamed, because a toy friend's row has no
// button. The function therefore fits RowTemplate as it stands.
Friends::RowParts toyRow(Node& row, int) {
    row.add<RectTransform>();
    panel(row, "Card", {.size = {0, 0}}).get<RectTransform>()->setStretched();
    return names(row, {240, 0}, {420, 180}, charaFrame(row, {24, 0}, 190));
}

Friends::RowParts applyRow(Node& row, int index, Friends& friends) {
    // Unlike the grid's cards this row states its own size, 1400 by 220, since the requests lie in
    // a column and SetupWdth is not called for them.
    row.add<RectTransform>().setAnchored(anchor::top, {1400, 220});
    panel(row, "Card", {.size = {0, 0}}).get<RectTransform>()->setStretched();
    const Friends::RowParts parts = names(row, {240, 0}, {500, 180}, charaFrame(row, {24, 0}, 190));
    theme::button(row, "Button_red",
                  {.at = {-300, 0},
                   .size = {250, 100},
                   .text = "Yes",
                   .icon = "💖",
                   .tone = Tone::Confirm,
                   .anchor = anchor::right},
                  [&friends, index] { friends.BtnFriendOKReq(index); });
    theme::button(
        row, "Button_blue",
        {.at = {-30, 0}, .size = {250, 100}, .text = "No", .icon = "✖️", .tone = Tone::Cancel, .anchor = anchor::right},
        [&friends, index] { friends.BtnFriendNOReq(index); });
    return parts;
}

Friends::RowParts searchRow(Node& row, int index, Friends& friends) {
    // The height of 220 fits the steps of 240 in SearchDataSet and leaves 20 between rows; a
    // taller row needs a larger step there.
    row.add<RectTransform>().setAnchored(anchor::top, {1400, 220});
    panel(row, "Card", {.size = {0, 0}}).get<RectTransform>()->setStretched();
    Friends::RowParts parts = names(row, {240, -20}, {500, 140}, charaFrame(row, {24, 0}, 190));
    engine::Text& code =
        badge(row, "IDbase",
              {.at = {240, 60}, .size = {330, 70}, .text = "", .icon = "🔖", .anchor = anchor::left, .textSize = 32});
    code.node().setName("ID");
    parts.code = code;
    theme::button(row, "Button_red",
                  {.at = {-30, 0},
                   .size = {380, 100},
                   .text = "Be friends?",
                   .icon = "💌",
                   .tone = Tone::Primary,
                   .anchor = anchor::right},
                  [&friends, index] { friends.BtnSearchReq(index); });
    return parts;
}

// ---- Panels.

void confirmation(Node& root, Friends& friends) {
    Node& window = dialog(root, "EventKakunin",
                          {.size = {1100, 600}, .at = {0, -70}, .title = "Friends", .tone = Tone::Mint, .veil = 0.55f});
    Friends::KakuninParts& parts = friends.kakunin;
    parts.lead = label(window, "Text_Arial", {.at = {0, 150}, .size = {980, 50}, .textSize = 30});
    parts.message = label(window, "Text (1)", {.at = {0, 40}, .size = {980, 260}, .textSize = 40});
    // The words are fixed here, and NotFoundOpen just switches the label on. It shares its place
    // with the message label, so the two must not be shown together.
    parts.notFound = label(window, "Text (2)",
                           {.at = {0, 40},
                            .size = {980, 260},
                            .text = "No one has that code.\nCheck the code and try again.",
                            .textSize = 40});
    // One click serves two buttons: yes and okay both confirm, no and back both decline. Yes lies
    // where okay does, and no where back does, as KakuninOpen shows one pair or the other.
    auto yes = [&friends] { friends.BtnKakuninYesClick(); };
    auto no = [&friends] { friends.BtnKakuninNoClick(); };
    const auto button = [&window](const char* name, const ButtonLook& look, std::function<void()> click) {
        return engine::Handle<Node>(theme::button(window, name, look, std::move(click)).node());
    };
    parts.yes = button("Button_red_hai", {.at = {220, -190}, .text = "Yes", .icon = "✔️", .tone = Tone::Confirm}, yes);
    parts.no = button("Button_blue_iie", {.at = {-220, -190}, .text = "No", .icon = "✖️", .tone = Tone::Cancel}, no);
    parts.okay = button("Button_red_okay", {.at = {220, -190}, .text = "OK", .icon = "👌", .tone = Tone::Confirm}, yes);
    parts.back =
        button("Button_blue_iie2", {.at = {-220, -190}, .text = "Back", .icon = "↩️", .tone = Tone::Cancel}, no);
    parts.close = button("Button_blue_tojiru", {.at = {0, -190}, .text = "Close", .icon = "✖️", .tone = Tone::Cancel},
                         [&friends] { friends.BtnKakuninTojiruClick(); });
    // Parts the panel keeps for messages it does not show today; closing it hides them all the same.
    parts.spare = label(window, "Text (3)", {.at = {0, 40}, .size = {980, 260}, .textSize = 40});
    parts.modoru = button("Button_blue_modoru", {.at = {0, -190}, .text = "Back", .icon = "↩️", .tone = Tone::Cancel},
                          [&friends] { friends.BtnKakuninBackClick(); });
    // Runs after the last part is added, so that the panel starts with its title alone, the state
    // to which KakuninModeOff returns it. A part added below this loop would start out visible.
    for (Node& part : window.children())
        if (part.name() != "Title") part.setActive(false);
    // The window's parent is what the controller switches, so whatever the dialog puts around the
    // window comes and goes with it.
    Node& holder = *window.parent();
    holder.setActive(false);
    friends.EventKakunin = holder;
}

void result(Node& root, Friends& friends) {
    Node& window = dialog(root, "EventResult", {.size = {1100, 620}, .at = {0, -70}, .dim = true});
    struct Header {
        const char* node;
        const char* text;
        const char* icon;
    };
    // The order matters: ResultOpen picks a header by its place here, 1 for a request sent, 2 for
    // a request accepted and 3 when the friend cannot be registered.
    const Header headers[] = {{"0_touroku zumi", "Already friends", "🤝"},
                              {"1_shinsei shimashita", "Request sent!", "💌"},
                              {"2_tomodachini narimashita", "New friends!", "🎉"},
                              {"3_touroku dekimasen", "Cannot register", "😢"}};
    Friends::ResultParts& parts = friends.result;
    for (std::size_t i = 0; i < std::size(headers); ++i) {
        const Header& header = headers[i];
        Node& words = theme::badge(window, header.node,
                                   {.at = {0, 30},
                                    .size = {560, 100},
                                    .text = header.text,
                                    .icon = header.icon,
                                    .anchor = anchor::top,
                                    .textSize = 42})
                          .node();
        words.get<RectTransform>()->pivot = {0.5f, 0.5f};
        // The badge's words sit in the part the panel shows and hides.
        parts.headers[i] = words.parent();
    }
    parts.lead = label(window, "Text_Arial", {.at = {0, 170}, .size = {980, 50}, .textSize = 30});
    // Each pair holds a node name and the address of a handle in parts, so the loop fills the
    // fields through the pointers. The six texts share one place, and ResultOpen switches on one
    // of them for each result.
    for (auto [name, text] : {std::pair{"Text 0", &parts.text0},
                              {"Text 1", &parts.text1},
                              {"Text 2", &parts.text2},
                              {"Text 3-1", &parts.text31},
                              {"Text 3-2", &parts.text32},
                              {"Text 4", &parts.text4}})
        *text = label(window, name, {.at = {0, 30}, .size = {1000, 300}, .textSize = 38});
    // Hides the headers and texts made so far. The OK button is added afterwards and so stays
    // active with its panel; made above this line it would remain hidden, since ResultOpen does
    // not switch it on.
    for (Node& part : window.children()) part.setActive(false);
    theme::button(window, "BtnResultBack", {.at = {0, -200}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
                  [&friends] { friends.BtnResultBackClick(); });
    window.parent()->setActive(false);
    friends.EventResult = *window.parent();
}

}  // namespace

void buildFriendsScene(engine::Scene& scene) {
    Node& root = canvas(scene, "Canvas");
    backdrop(root, Scenery::Meadow);
    Friends& friends = root.add<Friends>();
    // The heart is a notice: with no request waiting it is gone, not a pale heart that reads as a stray mark.
    friends.ImgHeart = {"💗", ""};
    // Makes 21 entries, 0 to 20, because NoteDataSet uses the count as the index and the largest
    // count it looks up is TOYFRIENDS_MAX.
    for (int count = 0; count <= Friends::TOYFRIENDS_MAX; ++count) friends.ImgNumber.push_back(std::to_string(count));

    menu(root, friends);
    // The page comes back as the result, while the list inside it is stored through the container
    // argument. App and toy friends get grids of two columns, requests a single column.
    friends.EventNoteApp = notebook(root, friends, "EventNoteApp", Tab::NoteApp, friends.AppFriendContainer, 2);
    friends.EventNoteRUX2 = notebook(root, friends, "EventNoteRUX2", Tab::NoteRUX2, friends.ToyFriendContainer, 2);
    friends.EventNoteRenraku = notebook(root, friends, "EventNoteRenraku", Tab::NoteRenraku, friends.ApplyContainer, 0);
    search(root, friends);
    confirmation(root, friends);
    result(root, friends);

    // The lambdas supply the Friends argument that RowTemplate has no place for. They refer to the
    // same component that stores them, and toyRow needs no such wrapper.
    friends.appRow = [&friends](Node& row, int index) { return appRow(row, index, friends); };
    friends.toyRow = toyRow;
    friends.applyRow = [&friends](Node& row, int index) { return applyRow(row, index, friends); };
    friends.searchRow = [&friends](Node& row, int index) { return searchRow(row, index, friends); };
}

}  // namespace Rux2App::Friends
