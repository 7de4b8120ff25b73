/*
 * Runs the profile windows: the common one with the card and the family tree, the player's own
 * with its further windows, and a friend's with the removal. SetupUserData stores the user in
 * UserData, and the button actions read it from there when tapped, so it has to be called before
 * they can show anything. Windows opened from here are modal and come from template fields; where
 * a template is not set, the action does nothing.
 */
#include "scenes/home/profile/profile_window.h"

#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "frame/call_label.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "frame/view/ui/ui_manager.h"
#include "frame/view/ui_function.h"
#include "scenes/home/profile/family_tree.h"
#include "scenes/home/profile/profile_book.h"
#include "scenes/home/profile/profile_calls.h"
#include "scenes/home/profile/profile_setup.h"

namespace Rux2App::Profile {

using namespace engine;
using Model::UserPtr;
using UI::UIManager;

// ---- Any profile.

void ProfileWindow::Setup() {
    // The button is wired only where the layout has one, so a profile without a family tree button
    // works as well.
    UIWindow::Setup();
    if (ShowFamilyTreeButton) AddButtonTapListner(*ShowFamilyTreeButton, [this] { ShowFamilyTreeWindow(); });
}

ProfileWindow& ProfileWindow::SetupUserData(const UserPtr& user_data) {
    UserData = user_data;
    if (UserInfoElementPrefab) UserInfoElementPrefab->SetupUserData(user_data);
    return *this;
}

// Only sends the request; the tree window opens in mgetftree, when the answer arrives.
void ProfileWindow::ShowFamilyTreeWindow() {
    if (!UserData) return;
    sendCall(*this, Model::CallLabel::GET_FAMILY_TREE, {UserData},
             [this](bool success, const Value& data) { mgetftree(success, data); });
}

// Both arguments are ignored: what counts is the tree held by UserData after the call. A failed
// call therefore still shows a tree that is already there, and a missing one is treated like an
// empty one.
void ProfileWindow::mgetftree(bool, const Value&) {
    if (!UserData) return;
    const std::vector<Model::FamilyTreePtr> rows = UserData->ftrees.value_or(std::vector<Model::FamilyTreePtr>{});
    if (rows.empty()) {
        if (!FamilyTreeExceptionWindowPrefab) return;
        UIManager::ShowModal<FamilyTreeExceptionWindow>(FamilyTreeExceptionWindowPrefab, false)
            .SetupCharacter(UserData->chara1);
        return;
    }
    if (!FamilyTreeWindowPrefab) return;
    auto& tree = UIManager::ShowModal<FamilyTreeWindow>(FamilyTreeWindowPrefab, false);
    // The total is set before the rows go in, so it is already known while AddElements runs.
    tree.listCount = int(rows.size());
    tree.AddElements(rows);
}

// ---- The player's own.

void SelfProfileWindow::Setup() {
    ProfileWindow::Setup();
    if (SetupProfileButton) AddButtonTapListner(*SetupProfileButton, [this] { SetupProfile(); });
    if (ShowGrowthRecordButton) AddButtonTapListner(*ShowGrowthRecordButton, [this] { ShowGrowthRecord(); });
    if (ShowFriendListButton) AddButtonTapListner(*ShowFriendListButton, [this] { ShowFriendlist(); });
    // Wired straight to onClick, since UserIDButtonClick decides for itself whether the tap sound
    // plays.
    if (UserIDButton) UserIDButton->onClick.add(*this, [this] { UserIDButtonClick(); });
}

// Puts the balloons back to closed. The tag shows only for a user with a code that is not empty;
// otherwise both stay hidden, and toggleUserID then has nothing to switch.
SelfProfileWindow& SelfProfileWindow::SetupUserData(const UserPtr& user_data) {
    ProfileWindow::SetupUserData(user_data);
    if (UserIDBalloon1) UserIDBalloon1->setActive(user_data && user_data->code && !user_data->code->empty());
    if (UserIDBalloon2) UserIDBalloon2->setActive(false);
    return *this;
}

bool UserIDBalloons::toggleUserID(const UserPtr& user) {
    const std::string code = user ? user->code.value_or("") : "";
    return ToggleBalloon(UserIDBalloon1.get(), UserIDBalloon2.get(), UserIDText.get(), code);
}

void SelfProfileWindow::UserIDButtonClick() {
    if (toggleUserID(UserData)) PlayTapSE();
}

void SelfProfileWindow::ShowGrowthRecord() {
    if (!UserData || !GrowthRecordWindowPrefab) return;
    UIManager::ShowModal<GrowthRecordWindow>(GrowthRecordWindowPrefab, true).SetupCharacters(UserData->calbums);
}

// A user whose profiles are absent opens nothing, while a list that is present but empty still
// opens the book.
void SelfProfileWindow::ShowFriendlist() {
    if (!UserData || !UserData->profiles || !FriendListWindowPrefab) return;
    UIManager::ShowModal<FriendListWindow>(FriendListWindowPrefab, true).SetupFriendList(*UserData->profiles);
}

void SelfProfileWindow::SetupProfile() {
    if (!ProfileSetupWindowPrefab) return;
    // Cleared before the window opens, so that achievements left from earlier are not announced
    // with those of this set-up.
    UI::UIFunction::ProfileAchieveClear();
    auto& setup = UIManager::ShowModal<ProfileSetupWindow>(ProfileSetupWindowPrefab, true);
    setup.SetupUserData(UserData);
    // The handle guards against this window being gone by the time the set-up window closes. The
    // card is then filled again from the UserData held at that moment.
    setup.AddCloseAction([self = Handle<SelfProfileWindow>(this)] {
        if (!self || !self->UserInfoElementPrefab) return;
        self->UserInfoElementPrefab->SetupProfile(self->UserData);
        // The stored birthplace, by the rule that first showed it: a code that the set-up window cannot show must
        // not turn into its first entry merely because the window was opened.
        if (self->UserData)
            self->UserInfoElementPrefab->SetupPrefecture(UserInfoElement::PrefectureEntry(self->UserData->bplace));
    });
}

void SelfProfileWindow::update() {
    if (!UI::UIFunction::ProfileAchieveFlagGet()) return;
    // The flag is lowered before the checks below, so each raising is handled once, even if
    // nothing was earned.
    UI::UIFunction::ProfileAchieveFlagSet(false);
    const std::vector<Model::AchieveData> earned = UI::UIFunction::ProfileAchieveMargeDataGet();
    if (earned.empty() || !ManagerObject::view) return;
    // The announcement gets a depth one above the main camera's: a camera at 2 gives 3. Without
    // such a camera among the scene's roots it stays 1.
    int depth = 1;
    for (Node& root : node().scene().roots())
        if (Node* camera = root.name() == "Main Camera" ? &root : nullptr)
            if (const auto* lens = camera->get<Camera>()) depth = int(lens->depth + 1);
    ManagerObject::view->add(Model::SceneLabel::ACHIEVE_CLEAR, {earned, depth});
}

// ---- One out of the book.

void FriendProfileWindow::Setup() {
    ProfileWindow::Setup();
    if (RemoveFriendButton) AddButtonTapListner(*RemoveFriendButton, [this] { RemoveFriend(); });
}

FriendProfileWindow& FriendProfileWindow::AddFriendRemoveAction(std::function<void()> action) {
    FriendRemoveEvent.add(std::move(action));
    return *this;
}

void FriendProfileWindow::RemoveFriend() {
    if (!RemoveFriendConfirmPrefab) return;
    // The window does not remove the friend itself; that is left to the actions added to
    // FriendRemoveEvent. They run before Close, while the window is still open, and the handle
    // covers a window that went away before the answer.
    UIManager::ShowModal<UI::Dialogs::ConfirmDialog>(RemoveFriendConfirmPrefab, false)
        .AddOKAction([self = Handle<FriendProfileWindow>(this)] {
            if (!self) return;
            self->FriendRemoveEvent.raise();
            self->Close();
        });
}

}  // namespace Rux2App::Profile
