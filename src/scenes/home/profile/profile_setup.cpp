/*
 * Lets the player dress the avatar and choose a birthplace, and sends a pick as soon as it is
 * made. The set-up window opens a picker filled from what its own view shows; the pick comes back
 * through an action, goes out as a call, and the reply redraws the window from UserData and passes
 * on the achievements. The part picker knows a part by its cell's place, its thumbnail's number
 * and its ID, and needs the tables that InitData fetches before it is filled.
 */
#include "scenes/home/profile/profile_setup.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/call_label.h"
#include "frame/manager_object.h"
#include "frame/view/ui/ui_manager.h"
#include "frame/view/ui_function.h"
#include "scenes/home/profile/find_below.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Profile {

using namespace engine;
using Model::AchieveData;
using Model::NuvAvatarPtr;
using UI::UIManager;

namespace {

/// Picker cells are never fewer than this, so that the grid never looks empty.
constexpr int kMinimumCells = 3;
constexpr int kFirstCode = Elements::Birthplaces::kFirstCode;
constexpr int kLastCode = kFirstCode + Elements::Birthplaces::kCount - 1;

/// Switches off every component of the kind below the node, so that a filler cell neither draws nor takes taps.
template <class T>
void DisableComponents(Node& node) {
    for (Node& child : node.children()) {
        DisableComponents<T>(child);
        if (auto* component = child.get<T>()) component->setEnabled(false);
    }
    if (auto* component = node.get<T>()) component->setEnabled(false);
}

std::vector<AchieveData> achievesOf(const Value& data) {
    if (const auto* list = data.tryAs<std::vector<AchieveData>>()) return *list;
    return {};
}

}  // namespace

// ---- The part picker.

void AvatarElementSelectWindow::InitData() {
    if (!ManagerObject::connect) return;
    const Events::CallPtr call = Events::GameCall::create(Model::CallLabel::GET_AVATAR_INFO);
    // The tables belong to the class, not to one picker, so the reply needs no living window and
    // serves the pickers filled later. A failed reply leaves them as they were.
    call->add([](bool success, const Value& data) {
        const auto* info = data.tryAs<Model::AvatarInfoData>();
        if (!success || !info) return;
        thumbnails = info->thumbs;
        idlist = info->idlist;
    });
    ManagerObject::connect->send(call);
}

// Sex and group count from 1, the index from 0: sex 2, group 3, index 0 reads idlist[1][2][0].
// Without an entry there, the ID is taken to be the thumbnail's number, so index 4 gives 5.
int AvatarElementSelectWindow::GetelementNumber(int sex, int group, int index) {
    if (sex < 1 || std::size_t(sex) > idlist.size() || group < 1 || std::size_t(group) > idlist[sex - 1].size()) {
        Log::error("Error while load avatar info. (Call with GET_AVATAR_INFO)");
        return index + 1;
    }
    const std::vector<int>& ids = idlist[std::size_t(sex - 1)][std::size_t(group - 1)];
    return index >= 0 && std::size_t(index) < ids.size() ? ids[std::size_t(index)] : index + 1;
}

std::vector<SpritePtr> AvatarElementSelectWindow::GetElements(int sex, int group) {
    std::vector<SpritePtr> found;
    for (int n = 1;; ++n) {
        // The key is sex, group and a two-digit number, as "1301" for the first picture of sex 1,
        // group 3. The search ends at the first missing number, so with 01, 02 and 04 present it
        // finds two.
        const auto thumb = thumbnails.find(fmt::format("{}{}{:02}", sex, group, n));
        if (thumb == thumbnails.end()) return found;
        found.push_back(thumb->second);
    }
}

int AvatarElementSelectWindow::PartGroup(PartType type) {
    switch (type) {
        case PartType::Body: return ID_BODY;
        case PartType::Hair: return ID_HAIR;
        case PartType::Face: return ID_FACE;
        case PartType::ClothesTop: return ID_TOPS;
        case PartType::ClothesBottom: return ID_BOTTOMS;
    }
    return ID_BODY;
}

void AvatarElementSelectWindow::Setup() {
    PictureChoice::Setup();
    // What is raised is read back from the preview, so ElementSelected must have dressed it with
    // the pick by then.
    AddSelectAction([this](int) {
        if (AvatarPrefab) AvatarSetupEvent.raise(AvatarPrefab->GetAvatar());
    });
}

AvatarElementSelectWindow& AvatarElementSelectWindow::SetupAvatar(const NuvAvatarPtr& avatar, PartType type) {
    // Type and preview are set before the pictures are added, because ElementAdded looks at both
    // to decide which bottoms can be worn.
    CurrentPartType = type;
    if (AvatarPrefab) AvatarPrefab->SetupAvatar(avatar);
    const int sex = avatar ? avatar->sex() : 1, group = PartGroup(type);
    AddElements(GetElements(sex, group));
    int start = -1;
    if (avatar && sex >= 1 && std::size_t(sex) <= idlist.size() && std::size_t(group) <= idlist[sex - 1].size()) {
        // Lies in the order of the group numbers, which must run body 1, face 2, hair 3, tops 4,
        // bottoms 5; group 3 takes parts[2], the hair.
        const int parts[] = {avatar->body(), avatar->face(), avatar->hair(), avatar->tops(), avatar->bottoms()};
        const std::vector<int>& ids = idlist[std::size_t(sex - 1)][std::size_t(group - 1)];
        const auto at = std::find(ids.begin(), ids.end(), parts[group - 1]);
        if (at != ids.end()) start = int(at - ids.begin());
    }
    SetCurrentElement(start);
    while (int(Elements.size()) < kMinimumCells) {
        const std::size_t before = Elements.size();
        AddElements(std::vector<SpritePtr>{nullptr});
        // If adding brings no new cell the loop has to end here, as its condition would stay true
        // forever.
        if (Elements.size() == before || !Elements.back()) break;
        DisableComponents<Image>(Elements.back()->node());
        DisableComponents<Toggle>(Elements.back()->node());
    }
    return *this;
}

AvatarElementSelectWindow& AvatarElementSelectWindow::AddAvatarSetupAction(std::function<void(NuvAvatarPtr)> action) {
    AvatarSetupEvent.add(std::move(action));
    return *this;
}

void AvatarElementSelectWindow::ElementAdded(UI::Elements::SpriteToggle& element, int n) {
    PictureChoice::ElementAdded(element, n);
    if (CurrentPartType == PartType::ClothesBottom && AvatarPrefab && !AvatarPrefab->EnabledBottoms(n))
        element.UIElementEnabled(false);
}

void AvatarElementSelectWindow::ElementSelected(int n) {
    PictureChoice::ElementSelected(n);
    if (!AvatarPrefab) return;
    const int group = PartGroup(CurrentPartType);
    // The sex is the preview's own, since the same cell can stand for another ID in the other
    // sex's list.
    const int id = GetelementNumber(AvatarPrefab->Sex(), group, n);
    switch (CurrentPartType) {
        case PartType::Body: AvatarPrefab->ChangeBody(id); break;
        case PartType::Hair: AvatarPrefab->ChangeHair(id); break;
        case PartType::Face: AvatarPrefab->ChangeFace(id); break;
        case PartType::ClothesTop: AvatarPrefab->ChangeTops(id); break;
        case PartType::ClothesBottom: AvatarPrefab->ChangeBottoms(id); break;
    }
}

void PrefectureSelectWindow::ElementAdded(UI::Elements::SpriteToggle& element, int n) {
    PictureChoice::ElementAdded(element, n);
    // Names has to be filled before the pictures are added; a cell beyond its end keeps the text
    // it was built with.
    if (n < 0 || std::size_t(n) >= Names.size()) return;
    if (Node* name = findBelow(element.node(), "Name"))
        if (auto* text = name->get<Text>()) text->setText(Names[std::size_t(n)]);
}

// ---- The set-up window.

ProfileSetupWindow& ProfileSetupWindow::SetupUserData(const Model::UserPtr& user) {
    UserData = user;
    // The window can be given a user again; wiring the buttons a second time would make one tap
    // run its action twice.
    if (!wired_) {
        wired_ = true;
        using Part = AvatarElementSelectWindow::PartType;
        const auto hook = [](const Handle<Button>& button, std::function<void()> action) {
            if (button) AddButtonTapListner(*button, std::move(action));
        };
        hook(SetupPrefectureButton, [this] { openBirthplacePicker(); });
        hook(SetHairButton, [this] { openPartPicker(Part::Hair); });
        hook(SetBodyButton, [this] { openPartPicker(Part::Body); });
        hook(SetFaceButton, [this] { openPartPicker(Part::Face); });
        hook(SetTopsButton, [this] { openPartPicker(Part::ClothesTop); });
        hook(SetBottomsButton, [this] { openPartPicker(Part::ClothesBottom); });
        if (SetMaleSexButton)
            AddButtonSEListner(*SetMaleSexButton, SE_Choice, [this] {
                setSexSwitch(true);
                // Changes the view and sends nothing. The new sex goes out with the next part
                // picked, since the picker starts from GetAvatar.
                if (AvatarPrefab) AvatarPrefab->ChangeSex(Model::NuvAvatar::ID_MALE);
            });
        if (SetFemaleSexButton)
            AddButtonSEListner(*SetFemaleSexButton, SE_Choice, [this] {
                setSexSwitch(false);
                if (AvatarPrefab) AvatarPrefab->ChangeSex(Model::NuvAvatar::ID_FEMALE);
            });
    }
    setSexSwitch(true);
    if (user) {
        SetupAvatar(user->avatar);
        SetupPrefecture(user->bplace);
    }
    return *this;
}

// Shows the frame of the current sex and the button of the other, so the switch offers the change
// that is still possible.
void ProfileSetupWindow::setSexSwitch(bool male) {
    if (SetMaleSexButton) SetMaleSexButton->node().setActive(!male);
    if (SetFemaleSexButton) SetFemaleSexButton->node().setActive(male);
    if (MaleFrame) MaleFrame->setActive(male);
    if (FemaleFrame) FemaleFrame->setActive(!male);
}

void ProfileSetupWindow::SetMaleFrame() {
    setSexSwitch(true);
}

void ProfileSetupWindow::SetFemaleFrame() {
    setSexSwitch(false);
}

void ProfileSetupWindow::SetupAvatar(const NuvAvatarPtr& avatar) {
    if (!node().activeSelf()) node().setActive(true);
    if (AvatarPrefab) AvatarPrefab->SetupAvatar(avatar);
    if (!avatar) return;
    if (avatar->sex() == Model::NuvAvatar::ID_FEMALE) SetFemaleFrame();
    if (avatar->sex() == Model::NuvAvatar::ID_MALE) SetMaleFrame();
}

void ProfileSetupWindow::openPartPicker(AvatarElementSelectWindow::PartType type) {
    if (!AvatarElementSelectWindowPrefab) return;
    auto& picker = UIManager::ShowModal<AvatarElementSelectWindow>(AvatarElementSelectWindowPrefab, false);
    // The picker may outlive this window, so the action holds a handle and does nothing once the
    // window is gone. It is added after the filling and hears what is raised from then on.
    picker.SetupAvatar(GetAvatar(), type)
        .AddAvatarSetupAction([self = Handle<ProfileSetupWindow>(this)](NuvAvatarPtr avatar) {
            if (self) self->UpdateAvatar(avatar);
        });
}

void ProfileSetupWindow::UpdateAvatar(const NuvAvatarPtr& avatar) {
    Parts::send(*this, Model::CallLabel::SET_AVATAR, {avatar},
                [this](bool success, const Value& data) { mupdateavatar(success, data); });
}

void ProfileSetupWindow::mupdateavatar(bool success, const Value& data) {
    // Runs on failure too, so the window goes back to what UserData holds, and a sex switched but
    // not saved is dropped. A new avatar has to be in UserData by the time the reply arrives.
    if (UserData) SetupAvatar(UserData->avatar);
    if (success) UI::UIFunction::ProfileAchieveAvaterDataSet(achievesOf(data));
}

void ProfileSetupWindow::SetupPrefecture(int code) {
    Log::info("SetupPrefecture:{}", code);
    // Code 103 becomes entry 3 and code 165 entry 65; a code outside 100 to 165, such as 48, shows
    // entry 0.
    if (PrefectureElementPrefab)
        PrefectureElementPrefab->SetPrefecture(code >= kFirstCode && code <= kLastCode ? code - kFirstCode : 0);
}

void ProfileSetupWindow::openBirthplacePicker() {
    if (!PrefectureSelectWindowPrefab || !PrefectureElementPrefab) return;
    auto& picker = UIManager::ShowModal<PrefectureSelectWindow>(PrefectureSelectWindowPrefab, false);
    picker.AddSelectAction([self = Handle<ProfileSetupWindow>(this)](int entry) {
        if (self) self->UpdatePrefecture(entry);
    });
    // Names come before pictures, as the cells take their names while they are added.
    picker.Names = PrefectureElementPrefab->PrefectureNames;
    picker.AddElements(PrefectureElementPrefab->PrefecturePlaceList.Sprites);
    picker.SetCurrentElement(GetPrefecture());
}

void ProfileSetupWindow::UpdatePrefecture(int entry) {
    Log::info("UpdatePrefecture:{}", entry);
    // The way back from SetupPrefecture: entry 3 gives code 103, while -1 or 66 gives 100, the
    // first place.
    const int code = entry >= 0 && entry <= kLastCode - kFirstCode ? entry + kFirstCode : kFirstCode;
    Parts::send(*this, Model::CallLabel::SET_BPLACE, {code},
                [this](bool success, const Value& data) { mupdatebplace(success, data); });
}

void ProfileSetupWindow::mupdatebplace(bool success, const Value& data) {
    // The picture changes here, on the reply, and not at the pick.
    if (UserData) SetupPrefecture(UserData->bplace);
    if (success) UI::UIFunction::ProfileAchieveBplaceDataSet(achievesOf(data));
}

NuvAvatarPtr ProfileSetupWindow::GetAvatar() const {
    // Null without a view; the part picker then falls back to sex 1 and looks for no current cell.
    return AvatarPrefab ? AvatarPrefab->GetAvatar() : nullptr;
}

int ProfileSetupWindow::GetPrefecture() const {
    return PrefectureElementPrefab ? PrefectureElementPrefab->GetPrefecture() : 0;
}

}  // namespace Rux2App::Profile
