/*
 * Looks up the party's members, supplies the default texts and choices that a variant may
 * override, and turns button presses, server replies and the "fk" command into state. Buttons do
 * not advance the party themselves: they set flags that the waiting steps read. The answers
 * gathered in `maskdatas` go out with the result request, and the reply fills `prdata` and raises
 * `mresult`. `handOff` finally reads `playerResultFlag` and the two members to choose the next
 * scene.
 */
#include "scenes/party/machicon/party_show.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/view/ui_function.h"
#include "scenes/party/machicon/party_tables.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

constexpr int okSound = 13, noSound = 14;
// Slots 0 to 3 are men and slots 4 to 7 women. Target choice and stamps depend on this order.
constexpr int firstWoman = 4;

// The whole text must be one number that fits an int: "12" gives 12, while "12a", "+3", an empty
// text or an overflow give nothing.
std::optional<int> integer(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// ---- Members.

const UserPtr& PartyShow::userOf(int slot) const {
    // A shared empty pointer lets the function return a reference for a bad slot too. Callers must
    // test the result before using it.
    static const UserPtr none;
    if (slot < 0 || slot >= int(mpdata.members.size())) return none;
    return mpdata.members[std::size_t(slot)].user;
}

NuvCharaPtr PartyShow::charaOf(int slot) const {
    const UserPtr& user = userOf(slot);
    return user ? user->GetCharaAt(mkindTable[std::size_t(slot)]) : nullptr;
}

// The player's own slot ignores `baseStr`. For another member, "Nuvlet" with slot 2 gives "Nuvlet
// 3".
std::string PartyShow::cnameIndexAdd(const std::string& baseStr, int indexnum) const {
    if (indexnum == playerNumber) return "My Nuvlet";
    return baseStr + " " + std::to_string(indexnum + 1);
}

std::string PartyShow::charaName(int slot) const {
    const NuvCharaPtr chara = charaOf(slot);
    return chara && !chara->cname().empty() ? chara->cname() : "Nuvlet";
}

// ---- What a variant may say and show differently.

Node* PartyShow::heartOf(int, int, float& fullSize) const {
    fullSize = 1;
    return floor.NuvegoHeart.get();
}

// The target is always of the other sex: for a player in slot 2, a draw of 1 becomes slot 5, while
// a player in slot 6 takes the draw as the man's slot. The record goes under the current round,
// with user id 0 if the slot is empty.
void PartyShow::TargetRandomSet() {
    consultation.targetNumber = playerNumber < firstWoman ? RandomStreams::party().range(0, 3) + firstWoman
                                                          : RandomStreams::party().range(0, 3);
    const UserPtr& target = userOf(consultation.targetNumber);
    maskdatas[std::size_t(sceneNumber)] = {consultation.targetNumber, target ? target->id() : 0, 2};
}

void PartyShow::EventSoudanNameSet() {
    if (consultation.EventSoudanNuvegoNameText)
        consultation.EventSoudanNuvegoNameText->setText(
            cnameIndexAdd(charaName(consultation.targetNumber), consultation.targetNumber));
    if (consultation.EventSoudanAvaterNameText) consultation.EventSoudanAvaterNameText->setText("");
}

void PartyShow::EventSoudanPartsDisp(bool flag) {
    for (const auto* part : {&consultation.EventSoudanYesNew, &consultation.EventSoudanNoNew,
                             &consultation.EventSoudanNuvegoNameNew, &consultation.EventSoudanKumo})
        showNode(*part, flag);
    showNode(consultation.EventSoudanTarget, flag);
    // This one stays hidden whatever `flag` says.
    showNode(consultation.EventSoudanAvaterNameNew, false);
}

void PartyShow::FukidashiMessageSet() {
    floor.setBubbleText(posNumber, cnameIndexAdd(charaName(posNumber), posNumber));
    if (!stampFlag) return;
    const int stamp = posNumber < firstWoman ? RandomStreams::party().pick(tables::introStampsMan)
                                             : RandomStreams::party().pick(tables::introStampsWoman);
    // A stamp number beyond the loaded pictures leaves the bubble's previous picture in place.
    if (Image* picture = floor.bubbles(posNumber).stampImage.get(); picture && stamp < int(floor.StampImage.size()))
        picture->sprite = floor.StampImage[std::size_t(stamp)];
}

std::string PartyShow::kokuhakuCall(int targetNum) const {
    return cnameIndexAdd(charaName(targetNum), targetNum) + " !";
}

std::string PartyShow::confessionLine(int man) {
    const NuvCharaPtr chara = charaOf(man);
    const UserPtr& user = userOf(man);
    // `toyFlag` is passed counted from 0, so 3 becomes 2, and -1 stands for no user as well as for
    // a flag of 0. Without a host the line is empty.
    return MesDisp ? MesDisp->KokuhakuMesDispMan(chara ? chara->wend : "", user ? user->toyFlag - 1 : -1) : "";
}

std::string PartyShow::replyLine(int woman, bool accepted) {
    const NuvCharaPtr chara = charaOf(woman);
    const UserPtr& user = userOf(woman);
    const auto kind = accepted ? KokuhakuMesTable::KokuhakuMesDispOK : KokuhakuMesTable::KokuhakuMesDispNo;
    return MesDisp ? MesDisp->KokuhakuMesDisp(kind, chara ? chara->wend : "", user ? user->toyFlag - 1 : -1) : "";
}

// ---- Buttons.

void PartyShow::ButtneYesClick() {
    Parts::playSe(okSound);
    consultation.LoveManWomanNumberSet(10);
    // Raised after the vote is applied, so whoever sees the flag finds the vote already counted.
    consultation.buttonFlag = true;
}

void PartyShow::ButtonNoClick() {
    Parts::playSe(noSound);
    consultation.LoveManWomanNumberSet(-10);
    consultation.buttonFlag = true;
}

void PartyShow::ButtonFutagoChara1() {
    Parts::playSe(okSound);
    buttonFutagoFlag = true;
    buttonFutagoNumber = 0;
}

void PartyShow::ButtonFutagoChara2() {
    Parts::playSe(okSound);
    buttonFutagoFlag = true;
    buttonFutagoNumber = 1;
}

void PartyShow::ButtonKakuninYesClick() {
    Parts::playSe(okSound);
    eventKakuninFlag = true;
}

void PartyShow::ButtonKakuninNoClick() {
    Parts::playSe(noSound);
    eventKakuninFlag = true;
    // Refusing also ends the pairing: `ending` then skips the announcement and `handOff` chooses
    // the town.
    playerResultFlag = false;
}

// ---- Shared steps.

void PartyShow::showNode(const Handle<Node>& node, bool shown) const {
    if (node) node->setActive(shown);
}

void PartyShow::host(JikkyouMesTable line) {
    if (MesDisp) MesDisp->JikkyouMesDisp(line);
}

// The answers are copied into the request, so later changes to `maskdatas` do not reach it. This
// method does not test `mresultRequested` itself; that is left to the callers.
void PartyShow::sendRoomResult() {
    mresultRequested = true;
    std::vector<AskData> asks(maskdatas.begin(), maskdatas.end());
    Parts::send(*this, "GetRoomResult", {mpdata, asks},
                [this](bool success, const Value& data) { mgetroomres(success, data); });
}

void PartyShow::mgetroomres(bool success, const Value& data) {
    if (success) {
        if (const auto* result = data.tryAs<PartyResultData>()) {
            prdata = *result;
            mresult = true;
            return;
        }
    }
    // Reached on a failed call and also on a reply of the wrong type. An integer in the data is
    // taken as the error code, otherwise the code is 1.
    alert(data.tryAs<int>() ? *data.tryAs<int>() : 1);
}

void PartyShow::alert(int code) {
    Log::info("MachiCon.alert:{}", code);
    // The dialog may outlive the show, so the callback holds a handle and does nothing once the
    // show is gone.
    ManagerObject::view->dialog("alert", {std::string("machicon"), code}, [self = Handle<PartyShow>(this)](int) {
        if (self) ManagerObject::view->change("Town", {});
    });
}

std::pair<std::string, Values> PartyShow::handOff() const {
    if (!playerResultFlag) {
        Log::info("ぬぶタウンへ・・・");
        return {"Town", {}};
    }
    Log::info("ユーザーの結婚フラグ：{}", mpMember1.canMarried ? "True" : "False");
    Log::info("告白相手の結婚フラグ：{}", mpMember2.canMarried ? "True" : "False");
    // Both members must have the flag: one alone leads to the date. Either scene receives the same
    // parameters in the same order.
    const bool marry = mpMember1.canMarried && mpMember2.canMarried;
    if (marry)
        Log::info("結婚イベントへ・・・");
    else
        Log::info("デートイベントへ・・・");
    return {marry ? "Marriage" : "MarriageDate", {mkind, muser1, mkind1, muser2, mkind2}};
}

// All four values are parsed before any is used, so one bad number leaves the show untouched.
void PartyShow::dreceive(const std::string& command, const std::vector<std::string>& parameter) {
    if (command != "fk" || parameter.size() != 4) return;
    std::array<int, 4> value{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<int> read = integer(parameter[i]);
        if (!read) return;
        value[i] = *read;
    }
    forcekokuhaku(value[0], value[1], value[2], value[3]);
}

void PartyShow::forcekokuhaku(int t1, int a1, int t2, int a2) {
    if (!mayForce()) return;
    const auto known = [this](int slot) { return slot >= 0 && slot < memberCount && userOf(slot); };
    if (!known(t1) || !known(t2)) return;
    Log::info("forcekokuhaku");
    maskdatas[0] = {t1, userOf(t1)->id(), a1};
    maskdatas[1] = {t2, userOf(t2)->id(), a2};
    // The answers are written before the jump that asks for the result. Stopping here ends the
    // show's own routines, while the main sequence lives on `sequencer` and can be moved on by
    // `forcedJump`.
    stopAllRoutines();
    forcedJump();
}

void PartyShow::onDestroy() {
    // Lets the loop in `NuvletWalkSEPlay` end.
    _nuvletWalkSEFlag = false;
    Log::info("MachiCon.OnDestroy");
}

}  // namespace Rux2App::MachiCon
