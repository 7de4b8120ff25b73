/*
 * Runs the choosing and sending of presents and points. A box from the server fills the tiles, the
 * count and the points; the buttons then build up a choice in `itemNumberNow`, `gPointNow` and the
 * `sendMode` bits, and these bits decide what a Yes or No means. A finished choice passes the toy
 * check, is packed into `lastSend` and goes out over Bluetooth. A successful answer brings the
 * next box, which replaces the whole display.
 */
#include "scenes/home/itembox/item_box.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "frame/view/theme/palette.h"
#include "frame/view/widgets/reward_widgets.h"
#include "scenes/scene_parts.h"

namespace Rux2App::ItemBox {
namespace {

using Parts::playSe;

constexpr Vec3 shownAt{0, 4, 0}, parkedAt{0, 5000, 0};
constexpr int steps[] = {1000, 100, 10, 1};
/// The two digit sets: plain, and red for a count too large to show in full.
const Color SuujiBlack = theme::palette::ink;
const Color SuujiRed = Color::hex(0xe0364f);

/// One digit of a count: shown or hidden, in black or red.
void digit(const Handle<Text>& text, int value, bool shown, Color color) {
    if (!text) return;
    text->node().setActive(shown);
    text->setText(std::to_string(value));
    text->color = color;
}

}  // namespace

void ItemBox::receive(const engine::Values&) {
    Log::info("ItemBox receive");
    mstart();
}

void ItemBox::mstart() {
    Parts::playBgm(1, true);
    Parts::setShown(EventItemBoxMenu, true);
    Parts::setShown(EventPresent, true);
    ViewSwitch(false);
    mPresentDataExpansion(std::nullopt);
}

void ItemBox::mPresentDataExpansion(const std::optional<Model::PresentData>& box) {
    if (box) return mGetPresents(*box);
    Parts::send(*this, CallLabel::GET_PRESENTS, {}, [this](bool success, const engine::Value& data) {
        if (success && data.is<Model::PresentData>()) mGetPresents(data.as<Model::PresentData>());
    });
}

// The totals are set before the drawing steps, which read them. A box of 130 presents gives
// `itemCountMax` 130 and `itemCountNow` 100: a hundred tiles, but a count of 130. The chosen
// amount goes back to 0, since the old one may exceed the new total.
void ItemBox::mGetPresents(const Model::PresentData& box) {
    mPresentData = box;
    gPointMax = box.gpt;
    itemCountMax = int(box.items.size());
    itemCountNow = std::min(itemCountMax, TILES_MAX);
    setPointNow(0);
    SetupWdth(ItemContainer.get(), 1);
    PresentItemBoxSet();
    countSet();
    pointSet();
    mready = true;
}

void ItemBox::SetupWdth(Node* container, float ratio) {
    const std::optional<Vec2> cell = Parts::fitGridCells(container, ratio);
    if (!cell) return;
    Log::info("SetupWdth:{}", ratio);
    Log::info("cellsize={},{}", cell->x, cell->y);
}

void ItemBox::PresentItemBoxSet() {
    Parts::destroyChildren(ItemContainer.get());
    if (!ItemContainer || !WakuRUX2Prefab) return;
    for (int i = 0; i < itemCountNow; ++i) {
        ItemBehaviour* item = nullptr;
        ItemContainer->addChild("Waku" + std::to_string(i), [&](Node& node) { item = &WakuRUX2Prefab(node, i); });
        // Filled in only after `addChild` has returned, not in the build callback, as a widget
        // clears itself when it wakes.
        if (item) item->init(mPresentData.items[std::size_t(i)]);
    }
}

// For 57 the hundreds digit is hidden; 250 shows all three digits in red; 1200 is drawn as 999 in
// red. Whether a digit shows depends on the whole count, not on its own value, so the zero in 105
// stays.
void ItemBox::countSet() {
    // Three digits hold up to 999; a larger box shows 999 in red, as does any count above 100.
    const int count = std::min(itemCountMax, 999);
    const Color color = itemCountMax > 100 ? SuujiRed : SuujiBlack;
    digit(parts.count[0], count / 100, count >= 100, color);
    digit(parts.count[1], count / 10 % 10, count >= 10, color);
    digit(parts.count[2], count % 10, true, color);
}

void ItemBox::pointSet() {
    if (parts.points) parts.points->init(gPointMax);
}

void ItemBox::setPointNow(int points) {
    gPointNow = points;
    pointSendSet();
}

// Leading zeros are shown, so 250 reads 0250. Four digits are enough because the amount is capped
// at `POINTS_MAX`.
void ItemBox::pointSendSet() {
    for (std::size_t i = 0; i < 4; ++i) digit(parts.amount[i], gPointNow / steps[i] % 10, true, SuujiBlack);
}

// The window is moved, not deactivated: at y 5000 it is out of view while its node stays active.
// That is why `mstart` activates it before parking it.
void ItemBox::ViewSwitch(bool shown) {
    if (EventPresent) EventPresent->setLocalPosition(shown ? shownAt : parkedAt);
}

// ---- Menu and panels.

void ItemBox::ButtonPresentClick() {
    playSe(11);
    ViewSwitch(true);
    setPointNow(0);
    itemNumberNow = -1;
    sendMode = 0;
}

void ItemBox::ButtonPointClick() {
    playSe(11);
    Parts::setShown(EventPresentPoint, true);
    Parts::setShown(ButtonPointBack, true);
    setPointNow(0);
    itemNumberNow = -1;
    sendMode = 0;
    Parts::setShown(EventTushinPoint, true);
    startCheck();
}

void ItemBox::ButtonTojiruClick() {
    playSe(17);
    ManagerObject::view->change(SceneLabel::HOME, {});
}

void ItemBox::ButtonGPSClick() {
    playSe(11);
    ManagerObject::view->change(SceneLabel::DISCOVER, {});
}

void ItemBox::ButtonPresentBackClick() {
    playSe(17);
    ViewSwitch(false);
}

void ItemBox::ButtonPointBackClick() {
    playSe(17);
    Parts::setShown(EventPresentPoint, false);
    Parts::setShown(EventTushinPoint, false);
    _btnTushinCheckFlag = false;
}

void ItemBox::ButtonBackOKClick() {
    playSe(17);
    Parts::setShown(EventTushinOk, false);
}

void ItemBox::ButtonBackNotClick() {
    playSe(17);
    Parts::setShown(EventTushinNot, false);
}

void ItemBox::ButtonRetryClick() {
    playSe(13);
    Parts::setShown(EventTushinNot, false);
    PresentSendJob2();
}

void ItemBox::ButtonErrorTojiruClick() {
    Parts::setShown(EventDialogError, false);
    Parts::setShown(parts.noToy, false);
}

// ---- Choosing.

void ItemBox::ButtonWakuClick(int num) {
    if (num < 0 || num >= itemCountNow) return;
    playSe(11);
    itemNumberNow = num;
    sendMode |= SEND_PRESENT;
    // The page comes to life first: a widget clears itself when it wakes.
    showPage(1);
    if (parts.pagePresent) parts.pagePresent->init(mPresentData.items[std::size_t(num)]);
}

void ItemBox::ButtonTushinSendClick() {
    playSe(11);
    sendMode |= SEND_POINTS;
    pointKakuninSet();
    showPage(3);
}

void ItemBox::pointKakuninSet() {
    if (parts.pagePoints) parts.pagePoints->init(gPointNow);
}

void ItemBox::ButtonTushinSendAllClick() {
    setPointNow(std::min(gPointMax, POINTS_MAX));
    ButtonTushinSendClick();
}

void ItemBox::ButtonTushinUp(int place) {
    playSe(11);
    pointNowAdd(steps[place]);
}

void ItemBox::ButtonTushinDown(int place) {
    playSe(11);
    pointNowSub(steps[place]);
}

// The whole amount is moved, not one digit, so steps carry: 990 plus 10 gives 1000. Near the limit
// a step is cut short: 950 plus 100 with 980 points gives 980.
void ItemBox::pointNowAdd(int step) {
    setPointNow(std::min({gPointNow + step, gPointMax, POINTS_MAX}));
}

void ItemBox::pointNowSub(int step) {
    setPointNow(std::max(gPointNow - step, 0));
}

void ItemBox::ButtonTushinBackClick() {
    playSe(17);
    Parts::setShown(EventTushinPoint, false);
    Parts::setShown(EventPresentPoint, false);
    ViewSwitch(true);
    sendMode = 0;
    setPointNow(0);
    _btnTushinCheckFlag = false;
}

void ItemBox::showPage(int page) {
    kakuninMenuOFF();
    Parts::setShown(EventDialogKakunin, true);
    Parts::setShown(parts.pages[std::size_t(page - 1)], true);
}

void ItemBox::kakuninMenuOFF() {
    for (const auto& page : parts.pages) Parts::setShown(page, false);
}

// A present picked first runs through mode 1 with page 1, 17 with page 2 and, once points are
// chosen, 19 with page 3. Points picked first run through 2 with page 3, 18 with page 4 and 19
// with page 1. Mode 19 has no case of its own and falls to the default, which goes on to the
// sending. With no points to add, page 2 is skipped.
void ItemBox::ButtonKakuninYesClick() {
    playSe(13);
    switch (sendMode) {
        case SEND_PRESENT:
            kakuninMenuOFF();
            sendMode |= ANSWERED;
            if (gPointMax > 0) return showPage(2);
            return PresentSendJob();
        case SEND_POINTS:
            kakuninMenuOFF();
            sendMode |= ANSWERED;
            return showPage(4);
        // Yes to adding points: the stepper opens with `itemNumberNow` and `sendMode` kept, so the
        // present stays part of the choice.
        case SEND_PRESENT | ANSWERED:
            kakuninMenuOFF();
            Parts::setShown(EventDialogKakunin, false);
            ViewSwitch(false);
            setPointNow(0);
            Parts::setShown(EventPresentPoint, true);
            Parts::setShown(EventTushinPoint, true);
            return startCheck();
        case SEND_POINTS | ANSWERED:
            kakuninMenuOFF();
            Parts::setShown(EventDialogKakunin, false);
            Parts::setShown(EventPresentPoint, false);
            Parts::setShown(EventTushinPoint, false);
            _btnTushinCheckFlag = false;
            ViewSwitch(true);
            itemNumberNow = -1;
            return;
        default: return PresentSendJob();
    }
}

void ItemBox::ButtonKakuninNoClick() {
    playSe(14);
    // On pages 2 and 4, No turns down only the extra, so what is already chosen goes on to be
    // sent. On the other pages it just closes the question.
    if (sendMode == (SEND_PRESENT | ANSWERED) || sendMode == (SEND_POINTS | ANSWERED)) return PresentSendJob();
    kakuninMenuOFF();
    Parts::setShown(EventDialogKakunin, false);
}

// ---- Sending.

void ItemBox::PresentSendJob() {
    // Nothing is sent from here: with a linked toy the toy confirmation opens, and its Yes does
    // the sending.
    if (!ManagerObject::app.toys.empty()) {
        kakuninMenuOFF();
        Parts::setShown(EventDialogKakunin, false);
        Parts::setShown(ToyKakunin, true);
        return;
    }
    Parts::setShown(EventDialogError, true);
    Parts::setShown(parts.noToy, true);
    clearmenu();
}

void ItemBox::ButtonToyKakuninYesClick() {
    playSe(13);
    // Kept in a member so that `ButtonRetryClick` can repeat the same sending after `clearmenu`
    // has closed the panels. The points come first, even when 0; the present is left out when none
    // was chosen (-1).
    lastSend = itemNumberNow == -1 ? engine::Values{gPointNow}
                                   : engine::Values{gPointNow, mPresentData.items[std::size_t(itemNumberNow)]};
    PresentSendJob2();
}

void ItemBox::ButtonToyKakuninNoClick() {
    playSe(14);
    clearmenu();
    sendMode = 0;
    itemNumberNow = -1;
    setPointNow(0);
}

void ItemBox::PresentSendJob2() {
    Parts::send(*this, CallLabel::BLE_SEND_GIFT, lastSend,
                [this](bool success, const engine::Value& data) { mBleSendGift(success, data); });
    Parts::setShown(EventTushinTime, true);
    clearmenu();
}

void ItemBox::clearmenu() {
    kakuninMenuOFF();
    Parts::setShown(EventDialogKakunin, false);
    Parts::setShown(ToyKakunin, false);
    ViewSwitch(false);
    Parts::setShown(EventPresentPoint, false);
    Parts::setShown(EventTushinPoint, false);
    _btnTushinCheckFlag = false;
}

// A success whose data is not a `PresentData` counts as not sent. On that path the choice and
// `lastSend` are left alone for a retry.
void ItemBox::mBleSendGift(bool success, const engine::Value& data) {
    Log::info("ItemBox mBleSendGift:{},{}", success ? "True" : "False", data.toString());
    Parts::setShown(EventTushinTime, false);
    if (success && data.is<Model::PresentData>()) {
        mGetPresents(data.as<Model::PresentData>());
        sendMode = 0;
        itemNumberNow = -1;
        Parts::setShown(EventTushinOk, true);
    } else {
        Parts::setShown(EventTushinNot, true);
    }
}

// ---- The stepper's send buttons follow the amount.

void ItemBox::startCheck() {
    if (_btnTushinCheckFlag) return;
    _btnTushinCheckFlag = true;
    startRoutine(BtnTushinCheck());
}

// Runs once a frame until a closing panel clears the flag. Send needs an amount above 0; Send all
// needs only some points to exist, as it picks the amount itself.
engine::Routine<> ItemBox::BtnTushinCheck() {
    while (_btnTushinCheckFlag) {
        Parts::setShown(ButtonTushinSend, gPointMax > 0 && gPointNow > 0);
        Parts::setShown(ButtonTushinSendAll, gPointMax > 0);
        co_await nextFrame();
    }
}

}  // namespace Rux2App::ItemBox
