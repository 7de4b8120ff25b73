/*
 * Draws one user's data onto the profile card and answers taps on the speech balloon and the like
 * button. SetupUserData is the way in: it keeps the user, then fills the profile part, the
 * characters with their names, the pet and the birthplace, so UpdateInfo can redraw from the kept
 * user. The first character decides the egg look, the sex icon and the way of speaking. The like
 * button goes live only in the town's mode, and a tap sends the user that SetupProfile kept.
 */
#include "scenes/home/profile/user_info_element.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/call_label.h"
#include "frame/view/ui/ui_window.h"
#include "scenes/home/profile/chara_show.h"
#include "scenes/scene_parts.h"
#include "scenes/town/profile/town_scene_core.h"

namespace Rux2App::Profile {

using namespace engine;
using Model::NuvCharaPtr;
using Model::UserKind;
using Model::UserPtr;

namespace {

/// How far the names move right when the sex icon beside them is not shown.
constexpr float kEggNameShift = 40;

void setActive(const Handle<Node>& node, bool active) {
    if (node) node->setActive(active);
}

}  // namespace

// The two nodes must be in opposite states to toggle. With both hidden, as for a character without
// a way of speaking, nothing changes and the result is false, which also keeps KuchiguseClick
// silent.
bool ToggleBalloon(Node* closed, Node* open, Text* text, const std::string& shown) {
    if (!closed || !open) return false;
    if (closed->activeSelf() && !open->activeSelf()) {
        closed->setActive(false);
        open->setActive(true);
        if (text) text->setText(shown);
        return true;
    }
    if (!closed->activeSelf() && open->activeSelf()) {
        closed->setActive(true);
        open->setActive(false);
        return true;
    }
    return false;
}

// Codes 1 to 99 move down by one, 100 to 199 are entries already, and larger ones share entry 100:
// 13 gives 12, 150 stays 150, 250 gives 100. Zero and negative codes give 48.
int UserInfoElement::PrefectureEntry(int bplace) {
    if (bplace <= 0) return 48;
    if (bplace <= 99) return bplace - 1;
    if (bplace <= 199) return bplace;
    return 100;
}

void UserInfoElement::SetupUserData(const UserPtr& data) {
    // A null user is kept too, but the card goes on showing what was drawn before.
    UserData = data;
    if (!data) return;
    SetupProfile(data);
    ClearNuvName();
    SetupCharacters(data);
    if (Pet1) {
        Pet1->node().setActive(data->pet != nullptr);
        if (data->pet) {
            // A pet that throws while being drawn is only logged, so the birthplace below is still
            // set.
            try {
                showPet(*this, Pet1, data->pet);
            } catch (const std::exception& error) {
                Log::error("UserInfoElement:the pet could not be drawn: {}", error.what());
            }
        }
    }
    SetupPrefecture(PrefectureEntry(data->bplace));
}

void UserInfoElement::SetupProfile(const UserPtr& user) {
    if (!user) return;
    if (AvatarPrefab) AvatarPrefab->SetupAvatar(user->avatar);
    if (UserNameText) UserNameText->setText(user->ukind == UserKind::MYSELF ? "MY AVATAR" : "NUV ORB USER");
    // The like part gates all that follows: without it the names are not moved and userData is not
    // kept.
    if (!IineObj) return;
    userData = user;
    const bool egg = user->chara1 && user->chara1->IsNuvego();
    if (NuvNameText) {
        Node& names = NuvNameText->node();
        // The home is read once, before the first move. Measuring from it keeps redraws from
        // adding up: an egg drawn twice stands 40 units to the right, not 80.
        if (!nameHome_) nameHome_ = names.localPosition();
        names.setLocalPosition(*nameHome_ + Vec3(egg ? kEggNameShift : 0, 0, 0));
    }
    if (Image* sex = like.sex.get()) {
        // The sex comes with another user's data: a value we have no icon for hides the icon.
        const int value = user->chara1 ? user->chara1->sex : -1;
        const bool known = value >= 0 && value < int(sexImage.size()) && sexImage[std::size_t(value)];
        sex->node().setActive(!egg && known);
        if (known) sex->sprite = sexImage[std::size_t(value)];
    }
    if (like.likes) like.likes->setText(std::to_string(user->like));
    if (like.likesTotal) like.likesTotal->setText(std::to_string(user->likeTotal));
    const bool live = ProfileMode == kTownMode && user->likeRemain != 0;
    setActive(like.off, !live);
    setActive(like.on, live);
    // The flag keeps it to one handler; without it each live redraw would add another, and one tap
    // would send several likes.
    if (live && !likeHooked_ && like.button) {
        like.button->onClick.add(*this, [this] { IineButtonClick(); });
        likeHooked_ = true;
    }
}

void UserInfoElement::SetupPrefecture(int num) {
    if (PrefectureElementPrefab) PrefectureElementPrefab->SetPrefecture(num);
}

void UserInfoElement::ClearNuvName() {
    if (NuvNameText) NuvNameText->setText("");
}

void UserInfoElement::drawChara(Handle<View::CharaBehaviour>& view, const NuvCharaPtr& chara) {
    if (!view) return;
    view->node().setActive(true);
    showChara(*this, view, chara);
}

void UserInfoElement::SetupCharacters(const UserPtr& user) {
    const std::string prefix = user->ukind == UserKind::MYSELF ? "My " : "";
    const std::string name1 = user->chara1 ? prefix + user->chara1->cname() : "";
    const std::string name2 = user->chara2 ? prefix + user->chara2->cname() : "";
    if (user->chara1 && user->chara2) {
        if (Chara0) Chara0->node().setActive(false);
        drawChara(Chara1, user->chara1);
        drawChara(Chara2, user->chara2);
        if (NuvNameText) NuvNameText->setText(name1 + " &\n" + name2);
    } else {
        if (Chara1) Chara1->node().setActive(false);
        if (Chara2) Chara2->node().setActive(false);
        const NuvCharaPtr& single = user->chara1 ? user->chara1 : user->chara2;
        if (single)
            drawChara(Chara0, single);
        else if (Chara0)
            Chara0->node().setActive(false);
        if (NuvNameText) NuvNameText->setText(user->chara1 ? name1 : name2);
    }
    // An empty style hides both balloons. Otherwise the closed one shows, so a redraw also folds
    // up an open balloon.
    const std::string style = user->chara1 ? user->chara1->wstyle : "";
    setActive(KuchiguseBalloon1, !style.empty());
    setActive(KuchiguseBalloon2, false);
    KuchiguseText_Data = style;
}

void UserInfoElement::KuchiguseClick() {
    if (ToggleBalloon(KuchiguseBalloon1.get(), KuchiguseBalloon2.get(), KuchiguseText.get(), KuchiguseText_Data))
        UI::UIWindow::PlayTapSE();
}

void UserInfoElement::IineButtonClick() {
    UI::UIWindow::PlaySE(UI::UIWindow::SE_OK);
    Parts::send(*this, Model::CallLabel::SEND_LIKE, {userData},
                [this](bool success, const Value& data) { SendLike(success, data); });
    Town::TownSceneCore::SceneClose();
}

void UserInfoElement::SendLike(bool, const Value&) {}

}  // namespace Rux2App::Profile
