/*
 * Runs the friends scene from button clicks and the server's answers: it keeps the last lists
 * received, rebuilds the rows from them, and turns a click on a row into a question, a request and
 * a result. A row's button stores its index and a mode and opens the confirmation; the yes button
 * sends the request these select; the listener uses the same index to word the result and update
 * the lists. Rows are rebuilt whole after a change, so an index holds only for the list its row
 * was built from. Pages are shown by moving them, the two panels by activating them and their
 * parts.
 */
#include "scenes/home/friends/friends.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/friend.h"
#include "frame/model/user.h"
#include "frame/scene_label.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/motion_label.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Friends {
namespace {

using Parts::destroyChildren;
using Parts::playSe;
using Parts::setActive;
using Parts::setText;

constexpr Vec3 shownAt{0, 0.5f, 0}, parkedAt{0, 5000, 0};

std::string charaName(const Model::NuvCharaPtr& chara) {
    return chara ? chara->cname() : std::string();
}

}  // namespace

void Friends::awake() {
    minited = false;
    appfriendsCount = toyfriendsCount = applysCount = 0;
    // One setting has three signs: the button stops taking presses, its picture drops to half
    // opacity and the lock appears. The input filter is installed only when the setting is on.
    if (BtnMenuSearch) BtnMenuSearch->interactable = ManagerObject::app.enabledViewSearchFriend;
    if (SearchLock) SearchLock->setActive(!ManagerObject::app.enabledViewSearchFriend);
    if (auto* face = BtnMenuSearch ? BtnMenuSearch->node().get<engine::Image>() : nullptr)
        face->color.a = ManagerObject::app.enabledViewSearchFriend ? 1.f : 0.5f;
    if (msearchin && ManagerObject::app.enabledViewSearchFriend) msearchin->filter = ValidateInput;
}

char32_t Friends::ValidateInput(const std::string&, int, char32_t added) {
    // Surrogates, 0xD800 to 0xDFFF, are halves of a UTF-16 pair and not characters on their own,
    // so they are dropped.
    if (added >= 0xD800 && added <= 0xDFFF) return 0;
    // Codes hold capitals only: a child's small letters would find no one, so they are taken as the capitals meant.
    if (added >= U'a' && added <= U'z') return added - U'a' + U'A';
    return added;
}

void Friends::eventSearchInputFieldSet(const std::optional<std::string>& code) {
    if (code && msearchin) msearchin->setText(*code);
}

void Friends::receive(const engine::Values&) {
    Log::info("Friends receive");
}

void Friends::start() {
    Log::info("Friends start");
    // The panels are switched on once and then parked, because from here on FriendSetActive shows
    // and hides them by position alone. The menu stays parked until mGetFriendInfo has filled the
    // lists.
    for (engine::Node* panel :
         {EventMenu.get(), EventNoteApp.get(), EventNoteRUX2.get(), EventNoteRenraku.get(), EventSearch.get()}) {
        if (!panel) continue;
        panel->setActive(true);
        FriendSetActive(panel, false);
    }
    EventMenuOpen();
    minited = true;
}

void Friends::update() {
    if (!minited) return;
    // Read from applysCount each frame, so a rebuilt list changes the mark and the hearts without
    // being told. With 2 requests the hearts take ImgHeart[0], with none ImgHeart[1].
    const bool waiting = applysCount != 0;
    Parts::setShown(requestsMark, waiting);
    for (const NoteParts& note : notes)
        if (note.heart) note.heart->setText(ImgHeart[waiting ? 0 : 1]);
}

engine::Routine<> Friends::FriendSearchBtn() {
    // Runs until BtnSearchBackClick clears the flag, looking again each frame because typing and
    // the Clear button both change the text. Eight characters leave the button faded, nine switch
    // it on.
    while (FriendSearchBtnFlag) {
        if (BtnSearchSearch && msearchin) {
            BtnSearchSearch->interactable = msearchin->interactable && text::length(msearchin->text()) == 9;
            // A button that cannot be pressed yet says so by fading.
            if (auto* face = BtnSearchSearch->node().get<engine::Image>())
                face->color.a = BtnSearchSearch->interactable ? 1.f : 0.5f;
        }
        co_await nextFrame();
    }
}

void Friends::FriendSetActive(engine::Node* panel, bool shown) {
    // Parking moves the panel to y = 5000 and leaves it active, so nothing under it is
    // deactivated.
    if (panel) panel->setLocalPosition(shown ? shownAt : parkedAt);
}

void Friends::send(const char* label, engine::Values parameter, void (Friends::*listener)(bool, const engine::Value&)) {
    Parts::send(*this, label, std::move(parameter),
                [this, listener](bool success, const engine::Value& data) { (this->*listener)(success, data); });
}

// ---- Lists.

void Friends::EventMenuOpen() {
    send(CallLabel::GET_FRIEND_INFO, {}, &Friends::mGetFriendInfo);
}

void Friends::mGetFriendInfo(bool success, const engine::Value& data) {
    if (!success || !data.is<Model::FriendData>()) return;
    mFriendData = data.as<Model::FriendData>();
    NoteDataSet();
    FriendSetActive(EventMenu.get(), true);
}

void Friends::SetupWdth(engine::Node* container, float ratio) {
    Parts::fitGridCells(container, ratio);
}

// Rebuilds the three notebooks from mFriendData. It must run after each change to that data,
// because the rows' buttons carry indexes into its lists.
void Friends::NoteDataSet() {
    SetupWdth(AppFriendContainer.get(), 0.5677966f);
    SetupWdth(ToyFriendContainer.get(), 0.37777779f);
    destroyChildren(AppFriendContainer.get());
    destroyChildren(ToyFriendContainer.get());
    destroyChildren(ApplyContainer.get());
    // The cuts match the sizes of cbApp, cbRUX2 and cbRenraku, whose at() throws past the end.
    // Twelve app friends give a count of 10 and rows 0 to 9; the other two stay in mFriendData
    // without a row.
    appfriendsCount = std::min(int(mFriendData.appfriends.size()), APPFRIENDS_MAX);
    toyfriendsCount = std::min(int(mFriendData.toyfriends.size()), TOYFRIENDS_MAX);
    applysCount = std::min(int(mFriendData.applys.size()), RENRAKU_MAX);
    auto digit = [this](int count) {
        return count < int(ImgNumber.size()) ? ImgNumber[std::size_t(count)] : std::to_string(count);
    };
    for (const NoteParts& note : notes) {
        if (note.counts[0]) note.counts[0]->setText(digit(appfriendsCount));
        if (note.counts[1]) note.counts[1]->setText(digit(toyfriendsCount));
    }
    using DataSet = engine::Routine<> (Friends::*)(const RowParts&, Model::NuvCharaPtr, int);
    // Builds one row in a fixed order: the template runs inside addChild and fills parts, then the
    // names are written and the character's routine starts. Both later steps use handles from
    // parts, so it must be filled by the time addChild returns.
    auto build = [this](engine::Node* container, const RowTemplate& row, const std::string& prefix, int i,
                        const Model::User& user, DataSet dataSet) {
        if (!container || !row) return;
        RowParts parts;
        container->addChild(prefix + std::to_string(i), [&](engine::Node& node) { parts = row(node, i); });
        nameRow(parts, user, i);
        startRoutine((this->*dataSet)(parts, user.chara1, i));
    };
    for (int i = 0; i < appfriendsCount; ++i)
        build(AppFriendContainer.get(), appRow, "friendApp", i, *mFriendData.appfriends[std::size_t(i)],
              &Friends::cbAppDataSet);
    for (int i = 0; i < toyfriendsCount; ++i)
        build(ToyFriendContainer.get(), toyRow, "friendRUX2", i, *mFriendData.toyfriends[std::size_t(i)],
              &Friends::cbRUX2DataSet);
    for (int i = 0; i < applysCount; ++i)
        build(ApplyContainer.get(), applyRow, "friendRenraku", i, *mFriendData.applys[std::size_t(i)].user,
              &Friends::cbRenrakuDataSet);
}

// The number keeps users with equal character names apart. In row 3 a lone Mia reads "Mia 3", and
// Mia with Leo reads "Mia 3_1", a line break, "Leo 3_2". In a message MsgDataTable_1 goes in front
// and MsgDataTable_2 replaces the line break. A missing character gives an empty name.
std::string Friends::nameLine(const Model::User& user, int k, bool inMessage) const {
    const std::string number = std::to_string(k);
    std::string line = (inMessage ? MsgDataTable_1 : std::string()) + charaName(user.chara1) + " " + number;
    if (user.chara2) {
        line += "_1";
        line += inMessage ? MsgDataTable_2 : std::string("\n");
        line += charaName(user.chara2) + " " + number + "_2";
    }
    return line;
}

void Friends::nameRow(const RowParts& row, const Model::User& user, int i) const {
    if (row.name) row.name->setText("");
    if (row.names) row.names->setText(nameLine(user, i + 1, false));
}

// A plain function, not a coroutine: it stores the view at once and returns the routine that
// cbDataSet makes. The row refers to the caller's local variable and is read before this returns,
// while the routine holds its own handle and pointer. The next three methods work the same way.
engine::Routine<> Friends::cbAppDataSet(const RowParts& row, Model::NuvCharaPtr chara, int i) {
    return cbDataSet(cbApp.at(std::size_t(i)) = row.view, std::move(chara));
}

engine::Routine<> Friends::cbRUX2DataSet(const RowParts& row, Model::NuvCharaPtr chara, int i) {
    return cbDataSet(cbRUX2.at(std::size_t(i)) = row.view, std::move(chara));
}

engine::Routine<> Friends::cbRenrakuDataSet(const RowParts& row, Model::NuvCharaPtr chara, int i) {
    return cbDataSet(cbRenraku.at(std::size_t(i)) = row.view, std::move(chara));
}

engine::Routine<> Friends::cbSearchDataSet(const RowParts& row, Model::NuvCharaPtr chara, int i) {
    return cbDataSet(cbSearch.at(std::size_t(i)) = row.view, std::move(chara));
}

engine::Routine<> Friends::cbDataSet(engine::Handle<View::CharaBehaviour> view, Model::NuvCharaPtr chara) {
    if (!view || !chara) co_return;
    co_await view->init(chara);
    // The list may have been rebuilt and the row destroyed while init was awaited, so the handle
    // is tested a second time.
    if (view) view->gotoAndPlay(MotionLabel::IDLE, true);
}

// ---- Notebooks.

void Friends::BtnMenuTechoClick() {
    playSe(11);
    FriendNoteChange(friendTabTable::NoteApp);
}

void Friends::BtnNoteTabClick(friendTabTable from, friendTabTable to) {
    if (to == friendTabTable::NoteBack) {
        playSe(17);
    } else if (to == from) {
        return;
    } else {
        playSe(11);
    }
    FriendNoteChange(to);
}

void Friends::FriendNoteChange(friendTabTable tab) {
    // Each page is compared with the tab asked for, so at most one is shown. NoteBack matches none
    // of the three, which parks them all, and the lists are then fetched again. The menu itself is
    // not moved.
    FriendSetActive(EventNoteApp.get(), tab == friendTabTable::NoteApp);
    FriendSetActive(EventNoteRUX2.get(), tab == friendTabTable::NoteRUX2);
    FriendSetActive(EventNoteRenraku.get(), tab == friendTabTable::NoteRenraku);
    if (tab == friendTabTable::NoteBack) EventMenuOpen();
}

void Friends::BtnMenuTojiruClick() {
    playSe(17);
    ManagerObject::view->change(SceneLabel::HOME, {});
}

// ---- Search.

void Friends::BtnMenuSearchClick() {
    playSe(11);
    // One check a frame, however often the search is opened.
    if (!FriendSearchBtnFlag) {
        FriendSearchBtnFlag = true;
        startRoutine(FriendSearchBtn());
    }
    if (msearchin) msearchin->setText("");
    FriendSetActive(EventSearch.get(), true);
    mFriendSearchData.reset();
    SearchDataSet();
}

void Friends::BtnSearchInitClick() {
    playSe(11);
    if (msearchin) msearchin->setText("");
}

void Friends::BtnSearchSearchClick() {
    playSe(11);
    const std::string code = msearchin ? msearchin->text() : std::string();
    // Takes 1 to 9 characters, wider than the button's own test for exactly 9. An empty field, or
    // 10 characters and more, gets the not-found panel without a request.
    if (code.empty() || text::length(code) >= 10) return NotFoundOpen();
    send(CallLabel::SEARCH_FRIEND, {code}, &Friends::mSearchFriend);
}

void Friends::mSearchFriend(bool success, const engine::Value& data) {
    Log::info("Friends mSearchFriend:{},{}", success ? "True" : "False", data.toString());
    if (success && data.is<std::vector<Model::UserPtr>>()) {
        // An empty answer replaces the old results too, so buttons of rows still on screen find no
        // entry in BtnSearchReq. A failed answer keeps the old results until the not-found panel
        // is closed.
        mFriendSearchData = data.as<std::vector<Model::UserPtr>>();
        if (!mFriendSearchData->empty()) return SearchDataSet();
    }
    NotFoundOpen();
}

void Friends::SearchDataSet() {
    SearchDataClr();
    SearchNumber = 0;
    if (!mFriendSearchData || !SearchContainer || !searchRow) return;
    const int count = std::min(int(mFriendSearchData->size()), SEARCH_MAX);
    for (int i = 0; i < count; ++i) {
        const Model::User& user = *(*mFriendSearchData)[std::size_t(i)];
        RowParts parts;
        engine::Node& row = SearchContainer->addChild("friendSearch" + std::to_string(i),
                                                      [&](engine::Node& node) { parts = searchRow(node, i); });
        // Rows go down from 150 in steps of 240: row 0 at 150, row 1 at -90, row 2 at -330.
        row.setLocalPosition({0, 150 - 240.f * float(i), 0});
        if (parts.code) parts.code->setText(user.code.value_or(""));
        nameRow(parts, user, i);
        startRoutine(cbSearchDataSet(parts, user.chara1, i));
    }
    SearchNumber = count;
}

void Friends::SearchDataClr() {
    destroyChildren(SearchContainer.get());
}

void Friends::BtnKakuninTojiruClick() {
    playSe(17);
    // Besides closing the panel, this drops the results and their rows; the code stays in the
    // field.
    KakuninModeOff();
    mFriendSearchData.reset();
    SearchDataClr();
}

void Friends::BtnSearchBackClick() {
    playSe(17);
    FriendSetActive(EventSearch.get(), false);
    EventMenuOpen();
    FriendSearchBtnFlag = false;
}

// ---- Confirmation.

void Friends::NotFoundOpen() {
    if (!EventKakunin) return;
    EventKakunin->setActive(true);
    Parts::setShown(kakunin.close, true);
    if (kakunin.notFound) kakunin.notFound->node().setActive(true);
}

void Friends::KakuninOpen(YesNoModeTable mode, const std::string& message, bool refusal) {
    playSe(11);
    // Kept until the next question: BtnKakuninYesClick chooses the request by it, and mReplyFriend
    // reads it again when the answer comes.
    YesNoModeFlag = mode;
    if (!EventKakunin) return;
    EventKakunin->setActive(true);
    for (const auto& [text, words] : {std::pair{kakunin.lead, std::string()}, {kakunin.message, message}}) {
        if (!text) continue;
        text->setText(words);
        text->node().setActive(true);
    }
    // A refusal is confirmed with okay and back in place of yes and no. The layout gives both
    // pairs the same click methods, so only their looks differ.
    Parts::setShown(refusal ? kakunin.okay : kakunin.yes, true);
    Parts::setShown(refusal ? kakunin.back : kakunin.no, true);
}

void Friends::BtnSearchReq(int index) {
    // The index is kept, not the user, and the yes button and mApplyFriend look it up again. Index
    // 2 is shown to the player as number 3.
    if (!mFriendSearchData || index >= int(mFriendSearchData->size())) return;
    ReqUserNumber = index;
    KakuninOpen(
        YesNoModeTable::APPLY_FRIEND,
        MsgDataTable_3 + nameLine(*(*mFriendSearchData)[std::size_t(index)], index + 1, true) + MsgDataTable_3_1,
        false);
}

void Friends::BtnSakujoReq(int index) {
    if (index >= int(mFriendData.appfriends.size())) return;
    SakujoNumber = index;
    KakuninOpen(
        YesNoModeTable::DELETE_FRIEND,
        MsgDataTable_5 + nameLine(*mFriendData.appfriends[std::size_t(index)], index + 1, true) + MsgDataTable_5_1,
        false);
}

void Friends::BtnFriendOKReq(int index) {
    if (index >= int(mFriendData.applys.size())) return;
    FriendYNNumber = index;
    KakuninOpen(
        YesNoModeTable::REPLY_FRIEND_YES,
        MsgDataTable_6 + nameLine(*mFriendData.applys[std::size_t(index)].user, index + 1, true) + MsgDataTable_6_1,
        false);
}

void Friends::BtnFriendNOReq(int index) {
    if (index >= int(mFriendData.applys.size())) return;
    FriendYNNumber = index;
    KakuninOpen(
        YesNoModeTable::REPLY_FRIEND_NO,
        MsgDataTable_7 + nameLine(*mFriendData.applys[std::size_t(index)].user, index + 1, true) + MsgDataTable_7_1,
        true);
}

void Friends::BtnKakuninYesClick() {
    playSe(13);
    switch (YesNoModeFlag) {
        case YesNoModeTable::APPLY_FRIEND:
            if (mFriendSearchData && ReqUserNumber < int(mFriendSearchData->size()))
                send(CallLabel::APPLY_FRIEND, {(*mFriendSearchData)[std::size_t(ReqUserNumber)]},
                     &Friends::mApplyFriend);
            break;
        case YesNoModeTable::DELETE_FRIEND:
            // Deleting closes the panel before the answer comes, while the other commands leave
            // that to mApplyFriend and mReplyFriend. The index is tested again in case the list
            // became shorter since the question.
            KakuninModeOff();
            if (SakujoNumber < int(mFriendData.appfriends.size()))
                send(CallLabel::DELETE_FRIEND, {mFriendData.appfriends[std::size_t(SakujoNumber)]},
                     &Friends::mDeleteFriend);
            break;
        case YesNoModeTable::REPLY_FRIEND_YES:
        case YesNoModeTable::REPLY_FRIEND_NO:
            if (FriendYNNumber < int(mFriendData.applys.size()))
                send(CallLabel::REPLY_FRIEND,
                     {mFriendData.applys[std::size_t(FriendYNNumber)],
                      YesNoModeFlag == YesNoModeTable::REPLY_FRIEND_YES},
                     &Friends::mReplyFriend);
            break;
        case YesNoModeTable::NONE: break;
    }
}

void Friends::BtnKakuninNoClick() {
    playSe(14);
    KakuninModeOff();
}

void Friends::KakuninModeOff() {
    if (!EventKakunin) return;
    // Hides every part, whichever the last message used, because the opening methods switch parts
    // on and none off. The mode and the stored indexes stay, as an answer may still need them.
    for (const auto& text : {kakunin.lead, kakunin.message, kakunin.notFound, kakunin.spare})
        if (text) text->node().setActive(false);
    for (const auto& part : {kakunin.modoru, kakunin.close, kakunin.yes, kakunin.no, kakunin.okay, kakunin.back})
        Parts::setShown(part, false);
    EventKakunin->setActive(false);
}

// ---- Results.

void Friends::ResultOpen(std::optional<int> header, bool lead, const engine::Handle<engine::Text>& part,
                         const std::string& text) {
    if (!EventResult) return;
    EventResult->setActive(true);
    if (header) Parts::setShown(result.headers[std::size_t(*header)], true);
    if (result.lead) {
        if (lead) result.lead->node().setActive(true);
        result.lead->setText("");
    }
    if (!part) return;
    part->node().setActive(true);
    part->setText(text);
}

bool Friends::FriendReqErrorDisp(int code, const Model::User& user, int k) {
    // Code 1 names no one, code 2 names the user, and code 3 has no header. For another code
    // nothing opens, and false lets the caller decide what to keep.
    switch (code) {
        case 1: ResultOpen(3, false, result.text31, MsgDataTable_8 + MsgDataTable_8_1); return true;
        case 2:
            ResultOpen(3, true, result.text32, MsgDataTable_9 + nameLine(user, k, true) + MsgDataTable_9_1);
            return true;
        case 3: ResultOpen(std::nullopt, false, result.text0, MsgDataTable_10); return true;
        default: return false;
    }
}

void Friends::mApplyFriend(bool success, const engine::Value& data) {
    Log::info("Friends mApplyFriend:{},{}", success ? "True" : "False", data.toString());
    if (!mFriendSearchData || ReqUserNumber >= int(mFriendSearchData->size())) return;
    const Model::UserPtr user = (*mFriendSearchData)[std::size_t(ReqUserNumber)];
    const int k = ReqUserNumber + 1;
    KakuninModeOff();
    if (success) {
        FriendReqSuccessDisp(YesNoModeTable::APPLY_FRIEND, *user, k);
    } else if (!FriendReqErrorDisp(data.valueOr<int>(-1), *user, k)) {
        return;
    }
    // A granted request and a covered refusal both take the user out of the results. With three
    // results and index 1 erased, the third moves to index 1 and the rebuild gives it number 2.
    mFriendSearchData->erase(mFriendSearchData->begin() + ReqUserNumber);
    SearchDataSet();
}

void Friends::mDeleteFriend(bool success, const engine::Value& data) {
    Log::info("Friends mDeleteFriend:{},{}", success ? "True" : "False", data.toString());
    if (!success || !data.is<Model::FriendData>()) return;
    mFriendData = data.as<Model::FriendData>();
    NoteDataSet();
}

void Friends::mReplyFriend(bool success, const engine::Value& data) {
    Log::info("Friends mReplyFriend:{},{}", success ? "True" : "False", data.toString());
    if (FriendYNNumber >= int(mFriendData.applys.size())) return;
    // The names come from the request as it stood before the lists are replaced.
    const Model::UserPtr user = mFriendData.applys[std::size_t(FriendYNNumber)].user;
    const int k = FriendYNNumber + 1;
    if (success) {
        FriendReqSuccessDisp(YesNoModeFlag, *user, k);
        if (data.is<Model::FriendData>()) mFriendData = data.as<Model::FriendData>();
        NoteDataSet();
        KakuninModeOff();
        return;
    }
    const int code = data.valueOr<int>(-1);
    // Code 3 is taken before FriendReqErrorDisp because it also removes the request: with four
    // waiting, applysCount drops to 3. Codes 1 and 2 keep the request in the list, and for other
    // codes the confirmation stays open.
    if (code == 3) {
        ResultOpen(std::nullopt, false, result.text0, MsgDataTable_10);
        mFriendData.applys.erase(mFriendData.applys.begin() + FriendYNNumber);
        NoteDataSet();
        KakuninModeOff();
    } else if (FriendReqErrorDisp(code, *user, k)) {
        KakuninModeOff();
    }
}

void Friends::FriendReqSuccessDisp(YesNoModeTable granted, const Model::User& user, int k) {
    const std::string names = nameLine(user, k, true);
    switch (granted) {
        case YesNoModeTable::APPLY_FRIEND:
            ResultOpen(1, true, result.text1, MsgDataTable_4 + names + MsgDataTable_4_1);
            break;
        case YesNoModeTable::REPLY_FRIEND_YES:
            ResultOpen(2, true, result.text2, MsgDataTable_11 + names + MsgDataTable_11_1);
            break;
        case YesNoModeTable::REPLY_FRIEND_NO:
            ResultOpen(std::nullopt, true, result.text4, MsgDataTable_12 + names + MsgDataTable_12_1);
            break;
        case YesNoModeTable::DELETE_FRIEND:
        case YesNoModeTable::NONE: break;
    }
}

void Friends::BtnResultBackClick() {
    playSe(17);
    if (!EventResult) return;
    // ResultOpen switches parts on and none off, so without this the next result would appear
    // together with this one's text.
    for (const auto& header : result.headers) Parts::setShown(header, false);
    for (const auto& text :
         {result.lead, result.text0, result.text1, result.text2, result.text31, result.text32, result.text4})
        if (text) text->node().setActive(false);
    EventResult->setActive(false);
}

}  // namespace Rux2App::Friends
