/*
 * Drives the town's profile window and the proposal that starts from it. `SetupUserData` stores
 * both users and decides which buttons show; it runs again after a profile exchange, so what it
 * does has to bear repeating. A proposal parks the window, walks through up to two choice panels
 * and ends at a question, carrying the chosen characters in `mCharaPcNum` and `mCharaNpcNum`.
 * Exchange and proposal both open further scenes, and the window resumes when the scene-removal
 * event names the scene it waits for.
 */
#include "scenes/town/profile/town_profile_window.h"

#include "engine/draw/camera.h"
#include "engine/ui/text.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/scene_label.h"
#include "frame/view/ui/ui_manager.h"
#include "frame/view/ui_function.h"
#include "scenes/home/profile/find_below.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Profile::Town {

using namespace engine;
using Lib::Events::GameEventHandler;
using Model::SceneLabel;
using Model::UserPtr;
using UI::UIManager;

namespace {

constexpr int SE_No = 14;
constexpr Vec3 kShown{0, 0, 0}, kParked{5000, 0, 0};

// Indexes into `ProposeWindow`; the order has to match the one in which the layout fills its panel
// list.
enum Panel { Question = 0, MyChoice = 1, TheirChoice = 2, Spare = 3 };

// Does nothing when the node is missing or has no `Button`, so results of `panelChild` can be
// passed in unchecked.
void hook(Node* button, const Component& owner, std::function<void()> action) {
    if (auto* tap = button ? button->get<Button>() : nullptr) tap->onClick.add(owner, std::move(action));
}

}  // namespace

void TownProfileWindow::Setup() {
    ProfileWindow::Setup();
    if (ProposeButton) AddButtonTapListner(*ProposeButton, [this] { Propose(); });
    if (ProfileUpdateButton) AddButtonTapListner(*ProfileUpdateButton, [this] { exchange(1); });
    if (ProfileExchangeButton) AddButtonTapListner(*ProfileExchangeButton, [this] { exchange(0); });
    if (UserIDButton) UserIDButton->onClick.add(*this, [this] { UserIDButtonClick(); });
}

void TownProfileWindow::UserIDButtonClick() {
    // The sound plays only when `toggleUserID` reports true.
    if (toggleUserID(mUserNpc)) PlayTapSE();
}

TownProfileWindow& TownProfileWindow::SetupUserData(const UserPtr& user) {
    ProfileWindow::SetupUserData(user);
    mCharaPcNum = mCharaNpcNum = 0;
    mUserPc = ManagerObject::player;
    mUserNpc = user;
    if (UIManager::proposeFlagGet()) {
        if (ProposeButton) ProposeButton->node().setActive(true);
        ProposeWindow = UIManager::proposeWindowGet();
        startRoutine(NuvletCharaSet());
        ProposeButtonSet();
    }
    if (UserIDBalloon1) UserIDBalloon1->setActive(false);
    if (UserIDBalloon2) UserIDBalloon2->setActive(false);
    // Without a player, a user or a user code the profile counts as not in the book.
    const bool inBook = mUserPc && user && user->code && mUserPc->containsProfiles(*user->code);
    if (ProfileUpdateButton) ProfileUpdateButton->node().setActive(inBook);
    // Three outcomes follow: a profile in the book shows Update, another one that is not an NPC's
    // shows Save, and an NPC's outside the book shows neither. In that last case the propose
    // button moves into the free slot.
    const bool exchangeable = !inBook && user && user->ukind != Model::UserKind::NPC;
    if (ProfileExchangeButton) ProfileExchangeButton->node().setActive(exchangeable);
    if (!inBook && !exchangeable && ProposeButton && ProfileUpdateButton)
        ProposeButton->node().setLocalPosition(ProfileUpdateButton->node().localPosition());
    return *this;
}

void TownProfileWindow::exchange(int mode) {
    const UI::WindowTemplate& question = mode == 1 ? ProfileUpdateDialog : ProfileExchangeDialog;
    if (!question) return;
    // The answer comes later, when the window may be gone, so the action holds a handle and checks
    // it before use.
    UIManager::ShowModal<UI::Dialogs::ConfirmDialog>(question, false)
        .AddOKAction([self = Handle<TownProfileWindow>(this), mode] {
            if (!self || !ManagerObject::view) return;
            // Listening starts before the scene is added, so its removal cannot be missed.
            self->exchangeListen_ = GameEventHandler::OnRemoveSceneEvent.add(
                *self, [raw = self.get()](const std::string& label) { raw->onremove(label); });
            ManagerObject::view->add(SceneLabel::PROFILE_EXCHANGE, {self->mUserPc, self->mUserNpc, mode, 2});
        });
}

void TownProfileWindow::onremove(const std::string& label) {
    // The event reports scenes by label, so a removal that belongs to some other scene has to be
    // ignored here.
    if (label != SceneLabel::PROFILE_EXCHANGE) return;
    GameEventHandler::OnRemoveSceneEvent.remove(exchangeListen_);
    if (ManagerObject::view) ManagerObject::view->Delete(SceneLabel::PROFILE_EXCHANGE);
    // Setting up again reads the book afresh: if the exchange has stored this user's code, Update
    // now takes the place of Save.
    SetupUserData(mUserNpc);
}

// ---- The proposal.

Node* TownProfileWindow::panelChild(int index, const char* path) const {
    // The list is filled only once a proposal is allowed, so an index beyond its end or an empty
    // entry gives null instead of a node.
    if (index < 0 || std::size_t(index) >= ProposeWindow.size() || !ProposeWindow[std::size_t(index)]) return nullptr;
    return findBelow(*ProposeWindow[std::size_t(index)], path);
}

void TownProfileWindow::showPanel(int index, bool shown) {
    if (index >= 0 && std::size_t(index) < ProposeWindow.size() && ProposeWindow[std::size_t(index)])
        ProposeWindow[std::size_t(index)]->setLocalPosition(shown ? kShown : kParked);
}

Routine<> TownProfileWindow::NuvletCharaSet() {
    // One shared `CharaSource` draws all the pictures, so the calls below are awaited one by one;
    // run side by side, they would overwrite each other's character. Awaiting also keeps this
    // lambda, and the `this` it captures, alive for as long as its routine runs.
    const auto fill = [this](int panel, const char* button, const char* name, Model::NuvCharaPtr chara) -> Routine<> {
        Node* target = panelChild(panel, button);
        if (!CharaSource || !target || !chara) co_return;
        co_await CharaSource->init(chara);
        // The source may have been destroyed while `init` was pending, so the handle is checked
        // again.
        if (!CharaSource) co_return;
        UI::UIFunction::NuvletImageMove(*target, CharaSource->node());
        if (Node* text = panelChild(panel, name))
            if (auto* shown = text->get<Text>()) shown->setText(chara->cname());
    };
    if (mUserPc) {
        co_await fill(MyChoice, "Button_proposeL", "nameflame_l/Text", mUserPc->chara1);
        // The second character is optional. Without one the right-hand button stays unfilled,
        // which does no harm because the steps below then skip that panel.
        if (mUserPc->chara2) co_await fill(MyChoice, "Button_proposeR", "nameflame_r/Text", mUserPc->chara2);
    }
    if (mUserNpc) {
        co_await fill(TheirChoice, "Button_proposeL", "nameflame_l/Text", mUserNpc->chara1);
        if (mUserNpc->chara2) co_await fill(TheirChoice, "Button_proposeR", "nameflame_r/Text", mUserNpc->chara2);
    }
}

void TownProfileWindow::ProposeButtonSet() {
    // Setup repeats after an exchange; without this guard each button would gain a second listener
    // and act twice per tap.
    if (panelsHooked_) return;
    panelsHooked_ = true;
    hook(panelChild(Question, "Button_blue_iie"), *this, [this] { Propose0Button_iie(); });
    hook(panelChild(Question, "Button_red_hai"), *this, [this] { Propose0Button_hai(); });
    hook(panelChild(MyChoice, "Button_proposeL"), *this, [this] { Propose1Button_PC1(); });
    hook(panelChild(MyChoice, "Button_proposeR"), *this, [this] { Propose1Button_PC2(); });
    hook(panelChild(MyChoice, "Button_blue_tojiru"), *this, [this] { Propose1Button_tojiru(); });
    hook(panelChild(TheirChoice, "Button_proposeL"), *this, [this] { Propose2Button_NPC1(); });
    hook(panelChild(TheirChoice, "Button_proposeR"), *this, [this] { Propose2Button_NPC2(); });
    hook(panelChild(TheirChoice, "Button_blue_tojiru"), *this, [this] { Propose2Button_tojiru(); });
    hook(panelChild(Spare, "Button_red_iine"), *this, [this] { Propose3Button_iine(); });
    hook(panelChild(Spare, "Button_blue_u-n"), *this, [this] { Propose3Button_uun(); });
}

// Choices with a single candidate are skipped: if neither side has a second character, this runs
// through steps 2 and 3 with 0 and 0 and the question appears at once.
void TownProfileWindow::Propose() {
    if (BaseObj) BaseObj->setLocalPosition(kParked);
    mCharaPcNum = mCharaNpcNum = 0;
    if (!mUserPc || !mUserPc->chara2) return ProposeStep2(0);
    showPanel(MyChoice, true);
}

// Reached by a tap in the first choice or directly from `Propose`, so it hides that panel even if
// it was never shown. If player and partner both have two characters, picking the right one and
// then the left one ends in step 3 with 1 and 0.
void TownProfileWindow::ProposeStep2(int pcNum) {
    showPanel(MyChoice, false);
    mCharaPcNum = pcNum;
    mCharaNpcNum = 0;
    if (!mUserNpc || !mUserNpc->chara2) return ProposeStep3(pcNum, 0);
    showPanel(TheirChoice, true);
}

void TownProfileWindow::ProposeStep3(int pcNum, int npcNum) {
    showPanel(TheirChoice, false);
    showPanel(Question, true);
    mCharaPcNum = pcNum;
    mCharaNpcNum = npcNum;
}

// Undoes `Propose` from whichever step was reached: parking a panel that is already parked changes
// nothing, and the profile window returns to the origin.
void TownProfileWindow::ProposeJobOff() {
    for (const int panel : {Question, MyChoice, TheirChoice}) showPanel(panel, false);
    if (BaseObj) BaseObj->setLocalPosition(kShown);
}

void TownProfileWindow::Propose0Button_iie() {
    Parts::playSe(SE_No);
    ProposeJobOff();
}

void TownProfileWindow::Propose0Button_hai() {
    // The new scene has to draw above the window's camera: a camera depth of 2 gives 3, and 1 is
    // used when no camera is found.
    int depth = 1;
    if (Node* camera = UIManager::cameraWindowGet())
        if (const auto* lens = camera->get<Camera>()) depth = int(lens->depth + 1);
    Parts::playSe(SE_OK);
    if (ManagerObject::view)
        ManagerObject::view->add(SceneLabel::PROPOSE, {1, 0, mUserPc, mCharaPcNum, mUserNpc, mCharaNpcNum, depth});
}

void TownProfileWindow::Propose1Button_PC1() {
    Parts::playSe(SE_Choice);
    ProposeStep2(0);
}

void TownProfileWindow::Propose1Button_PC2() {
    Parts::playSe(SE_Choice);
    ProposeStep2(1);
}

void TownProfileWindow::Propose1Button_tojiru() {
    Parts::playSe(SE_Cancel);
    ProposeJobOff();
}

void TownProfileWindow::Propose2Button_NPC1() {
    Parts::playSe(SE_Choice);
    // The player's character was stored by `ProposeStep2`, so only the partner's index is new
    // here.
    ProposeStep3(mCharaPcNum, 0);
}

void TownProfileWindow::Propose2Button_NPC2() {
    Parts::playSe(SE_Choice);
    ProposeStep3(mCharaPcNum, 1);
}

void TownProfileWindow::Propose2Button_tojiru() {
    Parts::playSe(SE_Cancel);
    ProposeJobOff();
}

void TownProfileWindow::Propose3Button_iine() {
    Parts::playSe(SE_OK);
}

void TownProfileWindow::Propose3Button_uun() {
    Parts::playSe(SE_No);
}

void TownProfileWindow::ProposeDelete(const std::string& label) {
    // The question panel stays up while the proposal scene runs; it is closed here, once that
    // scene's own label is reported.
    if (label != SceneLabel::PROPOSE) return;
    if (ManagerObject::view) ManagerObject::view->Delete(SceneLabel::PROPOSE);
    if (ProposeButton) ProposeButton->node().setActive(false);
    // Once asked, this user cannot be asked again in this visit, not even after an exchange sets the window up again.
    UIManager::proposeFlagSet(false);
    ProposeJobOff();
    Parts::playBgm(TownBgmId, true);
}

void TownProfileWindow::ProposeCallBackAdd() {
    // The member holds a single registration, the one that `ProposeCallBackDel` removes, so calls
    // to the two have to alternate.
    proposeListen_ =
        GameEventHandler::OnRemoveSceneEvent.add(*this, [this](const std::string& label) { ProposeDelete(label); });
}

void TownProfileWindow::ProposeCallBackDel() {
    GameEventHandler::OnRemoveSceneEvent.remove(proposeListen_);
}

}  // namespace Rux2App::Profile::Town
