/*
 * Lists the saved profiles and lets the player open or delete one. SetupFriendList keeps a pointer
 * to the caller's list, which must outlive its use here, and makes the rows from a copy. A tap on
 * a row opens its profile, and a removal made there comes back through a callback to remove(),
 * which sends the deletion and then updates the screen, the caller's list and the row list.
 */
#include "scenes/home/profile/profile_book.h"

#include <algorithm>

#include "frame/call_label.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/home/profile/chara_show.h"
#include "scenes/home/profile/profile_window.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Profile {

using namespace engine;
using Model::ProfileBookData;

namespace Elements {

void UserDataButton::SetData(const ProfileBookData& data) {
    pbookData = data;
    const Model::NuvCharaPtr chara = data.user ? data.user->chara1 : nullptr;
    if (UserNameCaption) UserNameCaption->setText(chara ? chara->cname() : "");
    showChara(*this, Character, chara);
}

void UserDataButton::AddCnameNum(int num) {
    // Each call adds to the text already there, so it must run once, after SetData: a third row
    // named Momo becomes Momo3.
    if (UserNameCaption) UserNameCaption->setText(UserNameCaption->text() + std::to_string(num));
}

}  // namespace Elements

FriendListWindow& FriendListWindow::SetupFriendList(std::vector<ProfileBookData>& list) {
    profbookList = &list;
    // A copy to walk over: nothing may change the list while its rows are being made.
    const std::vector<ProfileBookData> entries = list;
    AddElements(entries);
    showEmptyNote();
    return *this;
}

void FriendListWindow::ElementAdded(Elements::UserDataButton& element, int n) {
    element.AddCnameNum(n + 1);
    if (Button* button = element.ControlComponent())
        AddButtonTapListner(*button, [this, row = Handle<Elements::UserDataButton>(element)] { openProfile(row); });
}

void FriendListWindow::openProfile(Handle<Elements::UserDataButton> row) {
    if (!row || !FriendProfileWindowPrefab) return;
    auto& profile = UI::UIManager::ShowModal<FriendProfileWindow>(FriendProfileWindowPrefab, true);
    // Both are held by handle, as the list or the row may be gone when the callback runs.
    profile.AddFriendRemoveAction([self = Handle<FriendListWindow>(this), row] {
        if (self) self->remove(row);
    });
    profile.SetupUserData(row->pbookData.user);
}

void FriendListWindow::remove(Handle<Elements::UserDataButton> row) {
    if (!row) return;
    // Copied first, because the entry is still needed after the row is destroyed.
    const ProfileBookData entry = row->pbookData;
    Parts::send(*this, Model::CallLabel::DELETE_PROFILE, {entry});
    row->node().destroy();
    if (profbookList) {
        // Both id and user must match, and just the first match is erased.
        const auto same = std::find_if(profbookList->begin(), profbookList->end(), [&](const ProfileBookData& held) {
            return held.id == entry.id && held.user == entry.user;
        });
        if (same != profbookList->end()) profbookList->erase(same);
    }
    // Must come before showEmptyNote, which goes by whether this list is empty.
    std::erase_if(Elements, [&](const Handle<Elements::UserDataButton>& held) { return held.get() == row.get(); });
    showEmptyNote();
}

void FriendListWindow::showEmptyNote() {
    if (EmptyNote) EmptyNote->setActive(Elements.empty());
}

}  // namespace Rux2App::Profile
