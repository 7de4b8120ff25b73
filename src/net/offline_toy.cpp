// The offline connector's toy: every read finds the same toy, every pass code gives the same child, and every write
// succeeds; nothing is stored.
#include "engine/core/text.h"
#include "frame/manager_object.h"
#include "net/connect_manager_driver.h"
#include "net/offline_fixtures.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// Two minutes, handed to startRuxTimer when a code is accepted. CheckRuxTimer takes the child away
// once that time is up.
constexpr int passCodeSeconds = 120;

}  // namespace

Routine<> ConnectManagerDriver::PassIn(Events::CallPtr call) {
    co_await seconds(1.0f);
    // Both texts are decoded so that the comparison is by whole characters. On raw bytes, part of
    // one multi-byte character could match part of another.
    const std::u32string alphabet = text::decode(inputPassText);
    const std::u32string typed = text::decode(call->parameter()[0].as<std::string>());
    if (!std::all_of(typed.begin(), typed.end(),
                     [&](char32_t c) { return alphabet.find(c) != std::u32string::npos; })) {
        co_return call->answer(false, "passward failed character");
    }
    // The player is changed only after the whole code has passed, so a refused code leaves the
    // earlier type and character in place.
    me().utype = UserType::RUX;
    me().chara1 = offline::passChara();
    // The timer hooks may be unset, so each is tested before it is called.
    if (startRuxTimer) startRuxTimer(passCodeSeconds);
    call->answer(true);
}

Routine<> ConnectManagerDriver::CheckRuxTimer(Events::CallPtr call) {
    co_await seconds(0.2f);
    // Without a ruxTimerExpired hook the time never runs out. Both outcomes are successful
    // answers: the value false says that the time is up and the toy was reset, true that the child
    // may stay.
    if (ruxTimerExpired && ruxTimerExpired()) {
        if (hideRuxTimer) hideRuxTimer();
        me().utype = UserType::GEST;
        me().resetToy();
        co_return call->answer(true, false);
    }
    call->answer(true, true);
}

Routine<> ConnectManagerDriver::BLEGetToy(Events::CallPtr call) {
    co_await seconds(1.0f);
    call->answer(true, Values{true, PeripheralJson{.uuid = "ASDFASDFAS", .title = "Test toy"}});
}

Routine<> ConnectManagerDriver::BLEGetChara(Events::CallPtr call) {
    co_await seconds(1.0f);
    Player& player = me();
    player.utype = UserType::RUX2;
    player.chara1 = offline::toyChara();
    player.pet = offline::toyPet();
    std::vector<ToyData>& toys = ManagerObject::app.toys;
    // With a full list the read still gives the characters and the pet, but no toy is added and
    // linkToyId keeps its old value.
    if (int(toys.size()) < maxToys) {
        // Ids count from 1: the first toy gets 1, and with two toys listed the next gets 3.
        const int id = int(toys.size()) + 1;
        toys.push_back(ToyData{.id = id, .uuid = "asdfasdfasdfasdf", .title = "Test toy\nread offline\nno radio"});
        player.linkToyId = id;
    }
    call->answer(true, std::vector<AchieveData>{offline::achieve1()});
}

Routine<> ConnectManagerDriver::BLEReturnToy(Events::CallPtr call) {
    co_await seconds(1.0f);
    Player& player = me();
    // The pointers are taken before resetToy clears the player, because the answer hands both
    // characters back. After the reset they could no longer be read from the player.
    const NuvCharaPtr first = player.chara1, second = player.chara2;
    player.utype = UserType::GEST;
    player.resetToy();
    call->answer(true, Values{first, second});
}

Routine<> ConnectManagerDriver::ResetToy(Events::CallPtr call) {
    co_await seconds(1.0f);
    // Leaves the player in the same state as BLEReturnToy, but the characters are not handed back.
    me().utype = UserType::GEST;
    me().resetToy();
    call->answer(true);
}

Routine<> ConnectManagerDriver::BLEKekkon(Events::CallPtr call) {
    co_await nextFrame();
    call->answer(true, true);
}

Routine<> ConnectManagerDriver::BLESendGift(Events::CallPtr call) {
    co_await seconds(1.0f);
    call->answer(true, PresentData{.items = {}, .gpt = 50});
}

Routine<> ConnectManagerDriver::SaveRandomChara(Events::CallPtr call) {
    co_await nextFrame();
    me().chara1 = call->parameter()[0].as<NuvCharaPtr>();
    call->answer(true);
}

}  // namespace Rux2App::Lib::Net
