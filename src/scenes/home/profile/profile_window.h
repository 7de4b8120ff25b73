#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/model/user.h"
#include "frame/view/ui/ui_window.h"
#include "scenes/home/profile/user_info_element.h"

namespace Rux2App::Profile {

/// A window that shows one user's profile card and opens the user's family tree.
class ProfileWindow : public UI::UIWindow {
public:
    Model::UserPtr UserData;
    UI::WindowTemplate FamilyTreeWindowPrefab, FamilyTreeExceptionWindowPrefab;
    engine::Handle<engine::Button> ShowFamilyTreeButton;
    engine::Handle<UserInfoElement> UserInfoElementPrefab;

    void Setup() override;
    virtual ProfileWindow& SetupUserData(const Model::UserPtr& user_data);
    /// Asks for the user's family tree, then shows it.
    void ShowFamilyTreeWindow();
    void mgetftree(bool success, const engine::Value& data);
};

/// A user's code in a balloon: closed (1), a tag to tap; open (2), the code itself, tapped to close.
struct UserIDBalloons {
    engine::Handle<engine::Node> UserIDBalloon1, UserIDBalloon2;
    engine::Handle<engine::Text> UserIDText;
    engine::Handle<engine::Button> UserIDButton;

    /// Opens the closed balloon on the user's code, or closes the open one; false, and nothing done, when neither
    /// shows alone.
    bool toggleUserID(const Model::UserPtr& user);
};

/// The player's own profile: with the set-up, the growth record, the profile book and the player's code.
class SelfProfileWindow final : public ProfileWindow, public UserIDBalloons {
public:
    UI::WindowTemplate ProfileSetupWindowPrefab;
    engine::Handle<engine::Button> SetupProfileButton;
    UI::WindowTemplate GrowthRecordWindowPrefab;
    engine::Handle<engine::Button> ShowGrowthRecordButton;
    UI::WindowTemplate FriendListWindowPrefab;
    engine::Handle<engine::Button> ShowFriendListButton;

    void Setup() override;
    SelfProfileWindow& SetupUserData(const Model::UserPtr& user_data) override;
    void SetupProfile();
    void ShowGrowthRecord();
    void ShowFriendlist();
    void UserIDButtonClick();

protected:
    /// Announces, once the set-up window has closed, what setting up the profile earned.
    void update() override;
};

/// A profile out of the book, which can be taken out of it.
class FriendProfileWindow final : public ProfileWindow {
public:
    engine::Event<> FriendRemoveEvent;
    UI::WindowTemplate RemoveFriendConfirmPrefab;
    engine::Handle<engine::Button> RemoveFriendButton;

    void Setup() override;
    FriendProfileWindow& AddFriendRemoveAction(std::function<void()> action);
    /// Asks first; a yes takes the profile out of the book and closes the window.
    void RemoveFriend();
};

}  // namespace Rux2App::Profile
