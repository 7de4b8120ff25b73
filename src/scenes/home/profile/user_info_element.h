#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"
#include "frame/view/ui/ui_window.h"
#include "scenes/home/profile/profile_elements.h"

namespace Rux2App::Profile {

/// The card of one user's profile: avatar, characters and their names, the pet, the first character's way of
/// speaking, the birthplace, and the like counts with the like button, which works only in the town's profile.
class UserInfoElement final : public UI::UIElement {
public:
    static constexpr const char* kTownMode = "Town";

    Model::UserPtr UserData;
    engine::Handle<Elements::AvatarElement> AvatarPrefab;
    engine::Handle<engine::Text> UserNameText;
    /// `Chara0` shows a single character, `Chara1` and `Chara2` a pair.
    engine::Handle<View::CharaBehaviour> Chara0, Chara1, Chara2;
    engine::Handle<engine::Text> NuvNameText;
    engine::Handle<View::PetBehaviour> Pet1;
    /// The way-of-speaking balloon, closed (1) and open (2).
    engine::Handle<engine::Node> KuchiguseBalloon1, KuchiguseBalloon2;
    engine::Handle<engine::Text> KuchiguseText;
    engine::Handle<Elements::PrefectureElement> PrefectureElementPrefab;
    /// The like part, with "seibetsu", "9999", "99999", "iine_off" and "iine_button/Button_iine"; may be empty.
    engine::Handle<engine::Node> IineObj;
    /// What the like part holds: the sex icon, the likes and their total, the quiet stand-in and the live button.
    struct LikeParts {
        engine::Handle<engine::Image> sex;
        engine::Handle<engine::Text> likes, likesTotal;
        engine::Handle<engine::Node> off, on;
        engine::Handle<engine::Button> button;
    } like;
    /// By a character's sex value.
    std::vector<engine::SpritePtr> sexImage;
    std::string ProfileMode;
    std::string KuchiguseText_Data;
    Model::UserPtr userData;

    void SetupUserData(const Model::UserPtr& data);
    void SetupProfile(const Model::UserPtr& user);
    /// Shows the panel's own picture entry as it is.
    void SetupPrefecture(int num);
    void ClearNuvName();
    void SetupCharacters(const Model::UserPtr& user);
    void KuchiguseClick();
    void IineButtonClick();
    void SendLike(bool success, const engine::Value& data);
    void UpdateInfo() { SetupUserData(UserData); }

    /// The panel's picture entry for a stored birthplace code.
    static int PrefectureEntry(int bplace);

private:
    void drawChara(engine::Handle<View::CharaBehaviour>& view, const Model::NuvCharaPtr& chara);

    /// Where the names stood in the template, before an egg moved them.
    std::optional<engine::Vec3> nameHome_;
    bool likeHooked_ = false;
};

/// Opens the closed balloon with its text, or closes the open one; in any other state it does nothing. True when it
/// toggled.
bool ToggleBalloon(engine::Node* closed, engine::Node* open, engine::Text* text, const std::string& shown);

}  // namespace Rux2App::Profile
