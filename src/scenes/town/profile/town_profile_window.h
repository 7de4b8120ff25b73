#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"
#include "scenes/home/profile/profile_window.h"

namespace Rux2App::Profile::Town {

/// Another user's profile in the town: a like, the family tree, saving the profile into the book (or refreshing
/// it), and, when the town allows it, a proposal: the player picks one of their characters and one of the other
/// user's, says yes, and the proposal overlay comes up with that pair.
class TownProfileWindow final : public ProfileWindow, public UserIDBalloons {
public:
    engine::Handle<engine::Button> ProposeButton;
    engine::Handle<engine::Button> ProfileExchangeButton;
    UI::WindowTemplate ProfileExchangeDialog;
    engine::Handle<engine::Button> ProfileUpdateButton;
    UI::WindowTemplate ProfileUpdateDialog;
    /// The window's body, moved away while the proposal's panels are up.
    engine::Handle<engine::Node> BaseObj;
    std::vector<engine::Handle<engine::Node>> ProposeWindow;
    /// Draws each character of the choice panels once, to be copied into the panel's picture.
    engine::Handle<View::CharaBehaviour> CharaSource;
    Model::UserPtr mUserPc, mUserNpc;
    int mCharaPcNum = 0, mCharaNpcNum = 0;
    int TownBgmId = 2;

    void Setup() override;
    TownProfileWindow& SetupUserData(const Model::UserPtr& user) override;
    /// Toggles the code's balloon as the player's own window does; the town keeps both closed, so another user's
    /// code is never shown.
    void UserIDButtonClick();
    void Propose();
    void ProposeStep2(int pcNum);
    void ProposeStep3(int pcNum, int npcNum);
    void ProposeJobOff();
    void ProposeButtonSet();
    void Propose0Button_iie();
    void Propose0Button_hai();
    void Propose1Button_PC1();
    void Propose1Button_PC2();
    void Propose1Button_tojiru();
    void Propose2Button_NPC1();
    void Propose2Button_NPC2();
    void Propose2Button_tojiru();
    void Propose3Button_iine();
    void Propose3Button_uun();
    /// Heard for every closing overlay; the proposal's closing ends the proposal for this visit.
    void ProposeDelete(const std::string& label);
    void ProposeCallBackAdd();
    void ProposeCallBackDel();
    /// Heard while the profile exchange plays; its end brings the window up to date.
    void onremove(const std::string& label);

private:
    engine::Routine<> NuvletCharaSet();
    void exchange(int mode);
    void showPanel(int index, bool shown);
    engine::Node* panelChild(int index, const char* path) const;

    engine::Event<std::string>::Subscription proposeListen_, exchangeListen_;
    bool panelsHooked_ = false;
};

}  // namespace Rux2App::Profile::Town
