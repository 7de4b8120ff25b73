#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/model/records.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/ui/data_elements.h"
#include "frame/view/ui/element_list_dialog.h"

/// The profile book: the other users' profiles that the player saved in the town.
namespace Rux2App::Profile {

namespace Elements {

/// One saved profile: its first character and name, tapped to open the profile.
class UserDataButton final : public UI::Elements::ControlDataElement<engine::Button, Model::ProfileBookData> {
public:
    engine::Handle<engine::Text> UserNameCaption;
    engine::Handle<View::CharaBehaviour> Character;
    Model::ProfileBookData pbookData;

    void SetData(const Model::ProfileBookData& data) override;
    /// Appends the row's number to the caption, right after the name.
    void AddCnameNum(int num);
};

}  // namespace Elements

/// The book's list. The entries are the player's own list, so a deletion here shows in every holder of the player.
class FriendListWindow final : public UI::Dialogs::ElementListDialog<Elements::UserDataButton, Model::ProfileBookData> {
public:
    UI::WindowTemplate FriendProfileWindowPrefab;
    std::vector<Model::ProfileBookData>* profbookList = nullptr;
    /// Shown while the book holds nothing.
    engine::Handle<engine::Node> EmptyNote;

    FriendListWindow& SetupFriendList(std::vector<Model::ProfileBookData>& list);

protected:
    void ElementAdded(Elements::UserDataButton& element, int n) override;

private:
    void openProfile(engine::Handle<Elements::UserDataButton> row);
    void remove(engine::Handle<Elements::UserDataButton> row);
    void showEmptyNote();
};

}  // namespace Rux2App::Profile
