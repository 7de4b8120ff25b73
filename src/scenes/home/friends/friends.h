#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"
#include "frame/view/chara/chara_behaviour.h"

namespace Rux2App::Friends {

/// The friends scene: three notebooks (friends made in the app, friends from the toy, requests received), a search
/// by user code, and one confirmation panel and one result panel through which every change to a friendship goes.
/// It keeps nothing across visits: every return to the menu loads the lists again.
class Friends final : public engine::Component, public IReceiver, public IReadyable {
public:
    enum class friendTabTable { NoteApp = 0, NoteRUX2 = 1, NoteRenraku = 2, NoteBack = 3 };
    enum class YesNoModeTable {
        NONE = 0,
        APPLY_FRIEND = 1,
        DELETE_FRIEND = 2,
        REPLY_FRIEND_YES = 3,
        REPLY_FRIEND_NO = 4
    };

    static constexpr int APPFRIENDS_MAX = 10, TOYFRIENDS_MAX = 20, RENRAKU_MAX = 50, SEARCH_MAX = 50;

    /// One row as built: its two name lines, the found user's code (search rows only) and its character's view.
    struct RowParts {
        engine::Handle<engine::Text> name, names, code;
        engine::Handle<View::CharaBehaviour> view;
    };
    /// A row template: builds one row under the node it is given, and hands back its parts; the row's buttons call
    /// back with its index.
    using RowTemplate = std::function<RowParts(engine::Node& row, int index)>;
    /// A notebook's counts on its first two tabs and the heart on its requests' tab.
    struct NoteParts {
        std::array<engine::Handle<engine::Text>, 2> counts;
        engine::Handle<engine::Text> heart;
    };

    // Wiring, set by the layout.
    engine::Handle<engine::Node> AppFriendContainer, ToyFriendContainer, ApplyContainer, SearchContainer;
    /// Shown and parked by position: the menu, the three notebooks and the search panel.
    engine::Handle<engine::Node> EventMenu, EventNoteApp, EventNoteRUX2, EventNoteRenraku, EventSearch;
    /// Shown and hidden by activation.
    engine::Handle<engine::Node> EventResult, EventKakunin;
    engine::Handle<engine::Button> BtnMenuSearch, BtnSearchSearch;
    /// Tells that the parents have switched the search off.
    engine::Handle<engine::Node> SearchLock;
    engine::Handle<engine::InputField> msearchin;
    RowTemplate appRow, toyRow, applyRow, searchRow;
    /// The three notebooks' tabs, in the order app friends, toy friends, requests.
    std::array<NoteParts, 3> notes;
    /// The menu's "renraku_ari" mark.
    engine::Handle<engine::Node> requestsMark;
    /// The confirmation's parts: its texts ("Text_Arial", "Text (1)", the not-found "Text (2)", the spare "Text (3)")
    /// and its buttons ("Button_red_hai", "Button_blue_iie", "Button_red_okay", "Button_blue_iie2",
    /// "Button_blue_tojiru", "Button_blue_modoru").
    struct KakuninParts {
        engine::Handle<engine::Text> lead, message, notFound, spare;
        engine::Handle<engine::Node> yes, no, okay, back, close, modoru;
    } kakunin;
    /// The result panel's parts: its four headers ("0_touroku zumi" to "3_touroku dekimasen"), its lead
    /// "Text_Arial" and its texts "Text 0", "Text 1", "Text 2", "Text 3-1", "Text 3-2" and "Text 4".
    struct ResultParts {
        std::array<engine::Handle<engine::Node>, 4> headers;
        engine::Handle<engine::Text> lead, text0, text1, text2, text31, text32, text4;
    } result;
    /// The tab counts show this picture for each count from 0 to 20.
    std::vector<std::string> ImgNumber;
    /// 0: requests are waiting; 1: none.
    std::array<std::string, 2> ImgHeart;

    /// The messages, in the system's own words.
    std::string MsgDataTable_1 = "";
    std::string MsgDataTable_2 = " & ";
    std::string MsgDataTable_3 = "Will you become friends with\n", MsgDataTable_3_1 = "?";
    std::string MsgDataTable_4 = "", MsgDataTable_4_1 = "\nhas been contacted.";
    std::string MsgDataTable_5 = "Do you want to split up with\n", MsgDataTable_5_1 = "?";
    std::string MsgDataTable_6 = "Do you want to become friends with\n", MsgDataTable_6_1 = "?";
    std::string MsgDataTable_7 = "You will not be friends with\n", MsgDataTable_7_1 = ".";
    std::string MsgDataTable_8 = "Cannot register because\nyour APP's Friends list is full.";
    std::string MsgDataTable_8_1 = "\nPlease delete your APP's Friends\nfrom your \"friends list.\"";
    std::string MsgDataTable_9 = "Cannot register because\n", MsgDataTable_9_1 = " APP\nFriends list is full.";
    std::string MsgDataTable_10 =
        "You are already Friends in your Nuvlet Orb device.\nYou do not need to re-register as Friends in the APP.";
    std::string MsgDataTable_11 = "You have registered\n",
                MsgDataTable_11_1 = "\nand it has been added to your Friends list";
    std::string MsgDataTable_12 = "You chose not to become friends with\n", MsgDataTable_12_1 = ".";

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return minited; }

    // Menu.
    void BtnMenuTechoClick();
    void BtnMenuSearchClick();
    void BtnMenuTojiruClick();
    /// Every notebook's tabs: `from` is the notebook the tab lies on.
    void BtnNoteTabClick(friendTabTable from, friendTabTable to);
    // Search.
    void BtnSearchInitClick();
    void BtnSearchSearchClick();
    void BtnSearchBackClick();
    /// Puts the code into the search field, when there is one.
    void eventSearchInputFieldSet(const std::optional<std::string>& code);
    /// The search field's filter: what it makes of a typed or pasted character; 0 drops it.
    static char32_t ValidateInput(const std::string& text, int caret, char32_t added);
    // Panels.
    void BtnResultBackClick();
    /// The confirmation's back button, which nothing shows; it leaves the panel as it is.
    void BtnKakuninBackClick() {}
    void BtnKakuninTojiruClick();
    void BtnKakuninYesClick();
    void BtnKakuninNoClick();
    // Rows.
    void BtnSakujoReq(int index);
    void BtnFriendOKReq(int index);
    void BtnFriendNOReq(int index);
    void BtnSearchReq(int index);

    /// The name line of a user in a row (`inMessage` false) or in a message, for row number `k`.
    std::string nameLine(const Model::User& user, int k, bool inMessage) const;

    int appfriendsCount = 0, toyfriendsCount = 0, applysCount = 0;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void EventMenuOpen();
    void FriendNoteChange(friendTabTable tab);
    static void FriendSetActive(engine::Node* panel, bool shown);
    /// Sizes a notebook's grid cells to its width, `ratio` high for each unit of width.
    static void SetupWdth(engine::Node* container, float ratio);
    void NoteDataSet();
    void SearchDataSet();
    void SearchDataClr();
    void KakuninOpen(YesNoModeTable mode, const std::string& message, bool refusal);
    void KakuninModeOff();
    void NotFoundOpen();
    /// Opens the result panel with its header `header` (when one), its lead line (empty) when `lead`, and `text` in
    /// the text `part`.
    void ResultOpen(std::optional<int> header, bool lead, const engine::Handle<engine::Text>& part,
                    const std::string& text);
    /// The result of a request that the server granted: a friend request sent, or a request accepted or refused.
    void FriendReqSuccessDisp(YesNoModeTable granted, const Model::User& user, int k);
    /// The three messages that the server's refusals of both commands share; false for a code they do not cover.
    bool FriendReqErrorDisp(int code, const Model::User& user, int k);
    /// Lets the search be pressed only on a whole code, each frame while the search panel is open.
    engine::Routine<> FriendSearchBtn();
    /// Each list's row `i` keeps its character view in the list's views, and draws the character in it.
    engine::Routine<> cbAppDataSet(const RowParts& row, Model::NuvCharaPtr chara, int i);
    engine::Routine<> cbRUX2DataSet(const RowParts& row, Model::NuvCharaPtr chara, int i);
    engine::Routine<> cbRenrakuDataSet(const RowParts& row, Model::NuvCharaPtr chara, int i);
    engine::Routine<> cbSearchDataSet(const RowParts& row, Model::NuvCharaPtr chara, int i);
    /// Writes a row's name lines: the first empty, the second the user's characters with their place `i` + 1.
    void nameRow(const RowParts& row, const Model::User& user, int i) const;
    /// Draws a row's character once its pictures have come, then lets it idle.
    engine::Routine<> cbDataSet(engine::Handle<View::CharaBehaviour> view, Model::NuvCharaPtr chara);
    void send(const char* label, engine::Values parameter, void (Friends::*listener)(bool, const engine::Value&));

    void mGetFriendInfo(bool success, const engine::Value& data);
    void mSearchFriend(bool success, const engine::Value& data);
    void mApplyFriend(bool success, const engine::Value& data);
    void mDeleteFriend(bool success, const engine::Value& data);
    void mReplyFriend(bool success, const engine::Value& data);

    /// The character view of each row built, list by list.
    std::array<engine::Handle<View::CharaBehaviour>, APPFRIENDS_MAX> cbApp;
    std::array<engine::Handle<View::CharaBehaviour>, TOYFRIENDS_MAX> cbRUX2;
    std::array<engine::Handle<View::CharaBehaviour>, RENRAKU_MAX> cbRenraku;
    std::array<engine::Handle<View::CharaBehaviour>, SEARCH_MAX> cbSearch;
    Model::FriendData mFriendData;
    std::optional<std::vector<Model::UserPtr>> mFriendSearchData;
    bool minited = false;
    bool FriendSearchBtnFlag = false;
    int FriendYNNumber = 0, SakujoNumber = 0, SearchNumber = 0, ReqUserNumber = 0;
    YesNoModeTable YesNoModeFlag = YesNoModeTable::NONE;
};

}  // namespace Rux2App::Friends
