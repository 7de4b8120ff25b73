/*
 * Runs the scene as a small state machine made of the view number mstate, the confirmation kind
 * mkstate and the error kind mestate. Button labels arrive in clickbutton, which changes the view,
 * opens an overlay or passes a command to selectcommand. One command at a time goes out through
 * sendcommand, and its answer reaches a handler that chooses the next view or error. changeview
 * closes the overlays, so an overlay for a new view has to be opened after it.
 */
#include "toy/scene/toy_link_main.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/game_call.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"

namespace Rux2App::ToyLink {
namespace {

constexpr int tapSound = 11, closeSound = 17;
/// Bit 2 of the stored help flags keeps the toy-link how-to page shut on entry.
constexpr int helpOffBit = 2;

// Failure codes as the connector's answers carry them; the numbers must stay equal to those it
// sends.
enum Code { Busy = 3, BluetoothOff = 7, TooManyToys = 4, Checksum = 8, Refused = 9 };
/// The error view's text and the error overlay's kind that say the toy is still at work on something else.
constexpr int busyText = 7, busyError = 6;

int codeOf(const engine::Value& data) {
    // An answer without a number counts as 1, which equals none of the codes above and so ends in
    // the general message.
    return data.valueOr<int>(1);
}

}  // namespace

// Leaves mstate at 0, so ready stays false and clickbutton ignores taps until receive has opened
// the first view.
void ToyLinkMain::awake() {
    mtstep = 0;
    mstate = 0;
    retrycmd.reset();
    machieves.clear();
    // Slots may be empty, since the layout builds no view 1.
    for (auto& view : views)
        if (view) view->setActive(false);
    for (auto& add : adds)
        if (add) add->setActive(false);
}

void ToyLinkMain::onEnable() {
    toyList_ = ToyLinkEventHandler::OnToyListActionEvent.add(
        *this, [this](const std::string& cmd, const Model::ToyData& data) { OnToyListAction(cmd, data); });
    removeScene_ = Events::GameEventHandler::OnRemoveSceneEvent.add(
        *this, [this](const std::string& label) { OnRemoveScene(label); });
}

void ToyLinkMain::onDisable() {
    // The events are static and outlive the scene, so each subscription made in onEnable is taken
    // back here.
    ToyLinkEventHandler::OnToyListActionEvent.remove(toyList_);
    Events::GameEventHandler::OnRemoveSceneEvent.remove(removeScene_);
}

void ToyLinkMain::receive(const engine::Values& parameter) {
    // Reads the first value without a check on the size, so the caller must pass at least one.
    mtstep = parameter[0].valueOr<int>(0);
    mstart();
}

int ToyLinkMain::topView() const {
    const auto& player = ManagerObject::player;
    return player && player->utype == Model::UserType::RUX2 ? 2 : 3;
}

void ToyLinkMain::mstart() {
    machieves.clear();
    changeview(topView());
    if (ManagerObject::app.checkedHelp & helpOffBit) return;
    // The answer may come after the scene has closed, so the callback holds a handle and tests it
    // instead of trusting the pointer.
    ManagerObject::view->dialog("webview", {"toylink"}, [self = engine::Handle<ToyLinkMain>(this)](int result) {
        if (self) self->closehelp(result);
    });
}

void ToyLinkMain::closehelp(int result) {
    Model::AppData& app = ManagerObject::app;
    // Changes this page's bit and keeps the others: flags 5 become 7 on a positive result, and 7
    // become 5 on zero or less.
    app.checkedHelp = result > 0 ? app.checkedHelp | helpOffBit : app.checkedHelp & ~helpOffBit;
    engine::Log::info("save helpf:{}", app.checkedHelp);
    engine::SettingsStore& stored = engine().platform().settings;
    stored.setInt("CheckedHelp", app.checkedHelp);
    stored.save();
}

// Resets both overlay kinds together with the nodes, so a later Yes cannot act on a question that
// is no longer showing.
void ToyLinkMain::changeview(int number, const engine::Values& option) {
    mkstate = 0;
    mestate = 0;
    mstate = number;
    for (auto& view : views)
        if (view) view->setActive(false);
    for (auto& add : adds)
        if (add) add->setActive(false);
    if (number < 1 || number > kViewCount || !views[std::size_t(number - 1)]) return;
    views[std::size_t(number - 1)]->setActive(true);
    // The achievements must be in machieves before view 5 opens, as they are read here and not
    // later.
    if (number == 5 && !machieves.empty()) ManagerObject::view->add("Achieve_Clear", {machieves, 2});
    if (number == 8 && view8) view8->init(option);
}

void ToyLinkMain::addview(int kind) {
    mkstate = kind;
    if (adds[0]) adds[0]->setActive(true);
    if (view13) view13->init(kind);
}

void ToyLinkMain::removeview() {
    mkstate = 0;
    if (adds[0]) adds[0]->setActive(false);
}

// Kept apart from mkstate, so an error can open and close without touching the confirmation kind.
void ToyLinkMain::adderr(int kind) {
    mestate = kind;
    if (adds[1]) adds[1]->setActive(true);
    if (view14) view14->init(kind);
}

void ToyLinkMain::removeerr() {
    mestate = 0;
    if (adds[1]) adds[1]->setActive(false);
}

void ToyLinkMain::addhelpview() {
    ManagerObject::sound->playSe(tapSound);
    // 99 marks the help overlay and matches no confirmation kind. removehelpview clears it only if
    // it is still set.
    mkstate = 99;
    if (adds[2]) adds[2]->setActive(true);
}

void ToyLinkMain::removehelpview() {
    ManagerObject::sound->playSe(closeSound);
    if (mkstate == 99) mkstate = 0;
    if (adds[2]) adds[2]->setActive(false);
}

void ToyLinkMain::clickbutton(const std::string& label) {
    ManagerObject::sound->playSe(tapSound);
    if (mstate == 0) return;
    if (label == "town") return ManagerObject::view->change("Town", {});
    if (label == "yes") {
        // An open confirmation decides what Yes means; the view number counts only when no case
        // matches. On view 13 with kind 8 open, Yes fetches the characters and does not search
        // again.
        switch (mkstate) {
            case 2: return changeview(7);
            case 3:
            case 5: return selectcommand("resettoy");
            case 4: return selectcommand("deletetoy");
            case 8: return selectcommand("getchara");
            default: break;
        }
        if (mstate == 13) return selectcommand("gettoy");
        if (mstate == 7) return selectcommand("returntoy");
        return removeview();
    }
    // Declining a newly found toy gives up the link and returns to view 3; other questions just
    // close.
    if (label == "no") return mkstate == 8 ? changeview(3) : removeview();
    if (label == "byerux1") return addview(5);
    if (label == "tsushin") return changeview(13);
    if (label == "resetrux2") return addview(3);
    if (label == "returnrux2") return addview(2);
    if (label == "tkakunin") return changeview(11);
    if (label == "callrux1") {
        // The hint comes second, because changeview would close it again.
        changeview(12);
        return addview(7);
    }
    if (label == "check") {
        if (mestate == 3) changeview(11);
        return;
    }
    if (label == "callrux2") return changeview(3);
    if (label == "ptouroku") {
        mpass = view12 ? view12->getPass() : "";
        // size counts bytes: sixteen characters of three bytes each make 48, sixteen of one byte
        // only 16.
        if (mpass.size() == 48) return selectcommand("passin");
        return adderr(5);
    }
}

void ToyLinkMain::clickClose() {
    ManagerObject::sound->playSe(closeSound);
    if (mestate != 0) return removeerr();
    ManagerObject::view->change("Home", {});
}

void ToyLinkMain::clickRetry() {
    ManagerObject::sound->playSe(tapSound);
    if (retrycmd) selectcommand(*retrycmd);
}

void ToyLinkMain::clickBack() {
    ManagerObject::sound->playSe(closeSound);
    switch (mstate) {
        case 0:
        case 1: return;
        case 4:
        case 11: return changeview(3);
        case 10: return changeview(11);
        // A failed search or transfer goes back to the linking view, anything else to the player's
        // top view.
        case 8: return changeview(retrycmd == "gettoy" || retrycmd == "getchara" ? 3 : topView());
        default: return changeview(topView());
    }
}

void ToyLinkMain::OnToyListAction(const std::string& cmd, const Model::ToyData&) {
    if (cmd == "delete") addview(4);
}

void ToyLinkMain::OnRemoveScene(const std::string& label) {
    if (label == "Achieve_Clear") ManagerObject::view->Delete(label);
}

void ToyLinkMain::selectcommand(const std::string& command) {
    // The toy does one thing at a time; the child is told so rather than left waiting on a tap that did nothing.
    if (mpending) return adderr(busyError);
    // The three commands that show the progress view are remembered first, so that Retry on view 8
    // can repeat them. The others leave the current view up until the answer comes.
    if (command == "gettoy") {
        retrycmd = "gettoy";
        changeview(4);
        return sendcommand("BLEGetToy", {}, &ToyLinkMain::mgettoy);
    }
    if (command == "getchara") {
        retrycmd = "getchara";
        changeview(4);
        return sendcommand("BLEGetChara", {mperijson}, &ToyLinkMain::mgetchara);
    }
    if (command == "passin") return sendcommand("PassIn", {mpass}, &ToyLinkMain::mpassin);
    if (command == "returntoy") {
        retrycmd = "returntoy";
        changeview(4);
        return sendcommand("BLEReturnToy", {}, &ToyLinkMain::mreturntoy);
    }
    if (command == "resettoy") return sendcommand("ResetToy", {}, &ToyLinkMain::mresettoy);
    if (command == "deletetoy")
        return sendcommand("DeleteToy", {view11 ? view11->GetDeleteIndex() : 0}, &ToyLinkMain::mdeltoy);
}

void ToyLinkMain::sendcommand(const char* label, engine::Values parameter,
                              void (ToyLinkMain::*result)(bool, const engine::Value&)) {
    // Set before sending, so that an answer arriving during send is not overwritten and the scene
    // left pending.
    mpending = true;
    auto call = Events::GameCall::create(label, std::move(parameter));
    // Tied to this scene: an answer that comes after it has closed goes nowhere.
    call->add(*this, [this, result](bool success, const engine::Value& data) {
        // Cleared before the handler runs, because mgettoy may start "getchara" at once and
        // selectcommand would refuse it.
        mpending = false;
        (this->*result)(success, data);
    });
    ManagerObject::connect->send(call);
}

void ToyLinkMain::mgettoy(bool success, const engine::Value& data) {
    engine::Log::info("mgettoy:{}", data.toString());
    if (!success) {
        changeview(8, {codeOf(data) == Busy ? busyText : 1});
        if (codeOf(data) == BluetoothOff) adderr(1);
        if (codeOf(data) == TooManyToys) adderr(3);
        return;
    }
    retrycmd.reset();
    const auto& found = data.as<engine::Values>();
    // Kept in the object, since "getchara" may not be sent until the child has said yes.
    mperijson = found[1].as<Model::PeripheralJson>();
    // A true first value asks whether to link the new toy; otherwise the transfer starts straight
    // away.
    if (found[0].valueOr<bool>()) return addview(8);
    selectcommand("getchara");
}

void ToyLinkMain::mgetchara(bool success, const engine::Value& data) {
    engine::Log::info("mgetchara{},{}", success ? "True" : "False", data.toString());
    if (!success) {
        const int code = codeOf(data);
        // Busy gives text 7, a checksum error 6, a refusal 5 and the rest 1.
        changeview(8, {code == Busy ? busyText : code == Checksum ? 6 : code == Refused ? 5 : 1});
        if (code == BluetoothOff) adderr(2);
        return;
    }
    machieves = data.valueOr<std::vector<Model::AchieveData>>();
    changeview(5);
    if (view5 && ManagerObject::player) view5->init(*ManagerObject::player);
    retrycmd.reset();
}

void ToyLinkMain::mpassin(bool success, const engine::Value& data) {
    engine::Log::info("mpassin:{}", data.toString());
    // The pass-code view stays open under the error, so the code can be corrected.
    if (!success) return adderr(codeOf(data) == Busy ? busyError : 4);
    changeview(5);
    if (view5 && ManagerObject::player) view5->init(*ManagerObject::player);
}

void ToyLinkMain::mreturntoy(bool success, const engine::Value& data) {
    engine::Log::info("mreturntoy{}", data.toString());
    if (!success) {
        changeview(8, {codeOf(data) == Busy ? busyText : 2});
        if (codeOf(data) == BluetoothOff) adderr(2);
        return;
    }
    changeview(6);
    const auto& went = data.as<engine::Values>();
    // Either character may be missing; valueOr then passes an empty pointer.
    if (view6) view6->init(went[0].valueOr<Model::NuvCharaPtr>(), went[1].valueOr<Model::NuvCharaPtr>());
    retrycmd.reset();
}

// A reset or a deletion refused while the toy is busy did nothing, so it is not shown as done.
void ToyLinkMain::mresettoy(bool success, const engine::Value& data) {
    if (!success && codeOf(data) == Busy) return refusedBusy();
    changeview(9);
}

void ToyLinkMain::mdeltoy(bool success, const engine::Value& data) {
    engine::Log::info("mdeltoy{}", data.toString());
    if (!success && codeOf(data) == Busy) return refusedBusy();
    changeview(10);
}

void ToyLinkMain::refusedBusy() {
    // These commands leave their confirmation open while they run, so it is closed before the
    // error appears.
    removeview();
    adderr(busyError);
}

}  // namespace Rux2App::ToyLink
