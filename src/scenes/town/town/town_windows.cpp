/*
 * Runs the town's windows for stamps, alerts, moving and proposals. The first three hand the
 * player's choices to the bus and do not hide themselves; the answer to a proposal goes out as a
 * call of its own, whose reply opens the PROPOSE scene. Enabling any of the first three resets it,
 * so what it shows is chosen after that.
 */
#include "scenes/town/town/town_windows.h"

#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Town {
namespace {

constexpr int kTapSound = 11, kCloseSound = 17;

// An index outside the list, such as -1, matches no face and so hides them all.
void showOnly(std::vector<Handle<Node>>& faces, int index) {
    for (int i = 0; i < int(faces.size()); ++i)
        if (faces[std::size_t(i)]) faces[std::size_t(i)]->setActive(i == index);
}

}  // namespace

void StampDialog::onEnable() {
    const bool areas = ManagerObject::app.enabledStampArea == 0;
    for (auto& button : buttons)
        if (button) button->node().setActive(areas);
    marea = 1;
    refresh();
}

// The button of the area in force cannot be tapped: with marea 1, "lookall" is open to taps and
// "lookfriend" is not. This relies on the order in which the buttons were wired.
void StampDialog::refresh() {
    if (buttons.size() < 2) return;
    if (buttons[0]) buttons[0]->interactable = marea == 1;
    if (buttons[1]) buttons[1]->interactable = marea == 0;
}

void StampDialog::tapStamp(int id) {
    // The area goes out with the stamp, so switching it takes effect with the next stamp tapped.
    if (handler) handler->OnStampPut(Model::StampData{id, 0, marea});
}

void StampDialog::tapButton(const std::string& label) {
    Parts::playSe(label == "close" ? kCloseSound : kTapSound);
    if (label == "erase" && handler) handler->OnStampCancel();
    if (label == "lookfriend") marea = 1;
    if (label == "lookall") marea = 0;
    if (label == "close" && handler) handler->OnDialogReturn("stamp", 1);
    refresh();
}

void TownAlert::onEnable() {
    showOnly(objs, -1);
}

void TownAlert::view(int alertId) {
    // Alert ids count from 1: id 3 shows objs[2], and 0 or less shows none.
    showOnly(objs, alertId > 0 ? alertId - 1 : -1);
}

void TownAlert::tapButton(const std::string& label) {
    Parts::playSe(kCloseSound);
    if (label == "close" && handler) handler->OnDialogReturn("alert", 1);
}

void TownConfirm::onEnable() {
    mconfirmid = 0;
    showOnly(objs, -1);
}

void TownConfirm::view(int kind) {
    // Zero or less keeps the face now up, where TownAlert::view would blank it.
    if (kind <= 0) return;
    mconfirmid = kind;
    showOnly(objs, kind - 1);
}

void TownConfirm::tapButton(const std::string& label) {
    if (label == "yes") {
        Parts::playSe(kTapSound);
        if (handler) handler->OnDialogReturn("move", 1);
    } else if (label == "no") {
        Parts::playSe(kCloseSound);
        if (handler) handler->OnDialogReturn("move", 0);
    }
}

void ReplyPropose::init(const Values& parameter) {
    mpdata = parameter[0].valueOr<Model::ProposeData>();
    const TownUser* from = parameter[1].valueOr<Handle<TownUser>>().get();
    const TownUser* to = parameter[2].valueOr<Handle<TownUser>>().get();
    mfrom = from ? from->user() : nullptr;
    mto = to ? to->user() : nullptr;
    const NuvCharaPtr a = mfrom ? mfrom->GetCharaAt(mpdata.fromcindex) : nullptr;
    const NuvCharaPtr b = mto ? mto->GetCharaAt(mpdata.tocindex) : nullptr;
    if (text1) text1->setText((a ? a->cname() : "") + " !");
    if (text2) text2->setText((b ? b->cname() : "") + " !");
    if (c1 && a) c1->init(a);
    if (c2 && b) c2->init(b);
}

void ReplyPropose::clickButton(const std::string& label) {
    const bool yes = label == "ok";
    Parts::playSe(yes ? kTapSound : kCloseSound);
    // Set before the send below, which carries mpdata: 1 for yes, 2 for no.
    mpdata.result = yes ? 1 : 2;
    // A user without a twin proposes and is proposed to with its first character.
    const int fromIndex = mfrom && mfrom->chara2 ? mpdata.fromcindex : 0;
    const int toIndex = mto && mto->chara2 ? mpdata.tocindex : 0;
    // The callback holds both users itself and nothing of this window, so it does not depend on
    // the window still being there. The user who answers goes first: a yes from one with a twin,
    // asked at index 1, to one without passes {0, 1, to, 1, from, 0, 2}.
    Parts::send(*this, CallLabel::SEND_PROPOSE_RES, {mpdata},
                [from = mfrom, to = mto, yes, fromIndex, toIndex](bool, const Value&) {
                    if (ManagerObject::view)
                        ManagerObject::view->add(SceneLabel::PROPOSE,
                                                 {0, yes ? 1 : 0, to, toIndex, from, fromIndex, 2});
                });
}

}  // namespace Rux2App::Town
