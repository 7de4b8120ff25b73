#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/ui/button.h"
#include "frame/model/avatar.h"
#include "frame/model/user.h"
#include "frame/view/ui/data_elements.h"
#include "frame/view/ui/select_element_window.h"
#include "scenes/home/profile/profile_elements.h"

/// Setting up one's profile: the avatar part by part, and the birthplace.
namespace Rux2App::Profile {

/// A new avatar, chosen in a part picker.
using AvatarSetupEvent = engine::Event<Model::NuvAvatarPtr>;

using PictureChoice = UI::Dialogs::SelectElementWindow<UI::Elements::SpriteToggle, engine::SpritePtr>;

/// The picker of one avatar part: the thumbnails of that part for the avatar's sex, previewed on the avatar at once.
class AvatarElementSelectWindow final : public PictureChoice {
public:
    enum class PartType { Body = 0, Hair = 1, Face = 2, ClothesTop = 3, ClothesBottom = 4 };
    static constexpr int ID_BODY = 1, ID_FACE = 2, ID_HAIR = 3, ID_TOPS = 4, ID_BOTTOMS = 5;

    engine::Handle<Elements::AvatarElement> AvatarPrefab;
    PartType CurrentPartType = PartType::Body;
    Profile::AvatarSetupEvent AvatarSetupEvent;

    /// The part thumbnails by key ("1301": sex, part group, number), and the part ids by sex and group.
    static inline std::map<std::string, engine::SpritePtr> thumbnails;
    static inline std::vector<std::vector<std::vector<int>>> idlist;

    /// Asks for the thumbnails; an answer replaces the cache, a failure keeps it.
    static void InitData();
    /// The part id at that place of the list for the sex and group; index + 1 when there are no lists.
    static int GetelementNumber(int sex, int group, int index);
    /// The thumbnails of the sex and group, in order, up to the first number without one.
    static std::vector<engine::SpritePtr> GetElements(int sex, int group);
    static int PartGroup(PartType type);

    void Setup() override;
    AvatarElementSelectWindow& SetupAvatar(const Model::NuvAvatarPtr& avatar, PartType type);
    AvatarElementSelectWindow& AddAvatarSetupAction(std::function<void(Model::NuvAvatarPtr)> action);

protected:
    void ElementAdded(UI::Elements::SpriteToggle& element, int n) override;
    void ElementSelected(int n) override;
};

/// The picker of the birthplace pictures, each with its place's name.
class PrefectureSelectWindow final : public PictureChoice {
public:
    std::vector<std::string> Names;

protected:
    void ElementAdded(UI::Elements::SpriteToggle& element, int n) override;
};

/// The set-up window: the avatar being dressed, the sex switch, one button per part, and the birthplace.
class ProfileSetupWindow final : public UI::UIWindow {
public:
    engine::Handle<Elements::PrefectureElement> PrefectureElementPrefab;
    UI::WindowTemplate PrefectureSelectWindowPrefab;
    engine::Handle<engine::Button> SetupPrefectureButton;
    engine::Handle<Elements::AvatarElement> AvatarPrefab;
    engine::Handle<engine::Button> SetMaleSexButton, SetFemaleSexButton;
    engine::Handle<engine::Node> MaleFrame, FemaleFrame;
    engine::Handle<engine::Button> SetHairButton, SetBodyButton, SetFaceButton, SetTopsButton, SetBottomsButton;
    UI::WindowTemplate AvatarElementSelectWindowPrefab;
    Model::UserPtr UserData;

    ProfileSetupWindow& SetupUserData(const Model::UserPtr& user);
    void SetupAvatar(const Model::NuvAvatarPtr& avatar);
    void UpdateAvatar(const Model::NuvAvatarPtr& avatar);
    void mupdateavatar(bool success, const engine::Value& data);
    void SetupPrefecture(int code);
    void UpdatePrefecture(int entry);
    void mupdatebplace(bool success, const engine::Value& data);
    void SetMaleFrame();
    void SetFemaleFrame();
    Model::NuvAvatarPtr GetAvatar() const;
    int GetPrefecture() const;

private:
    void openPartPicker(AvatarElementSelectWindow::PartType type);
    void openBirthplacePicker();
    void setSexSwitch(bool male);
    bool wired_ = false;
};

}  // namespace Rux2App::Profile
