/*
 * Runs the achievement list scene, its overlay twin and the overlay that presents earned
 * achievements one by one. For the lists, receive asks the connector, the answer lands in
 * mGetAchieves, and that stores the entries and starts mStart, which builds the rows through
 * showList. The overlays close in stages: the button only clears loopFlag, the waiting routine
 * sees that and, once nothing is left to show, raises a second flag, and update then asks the host
 * to remove the scene. The full scene skips these stages and changes straight to Home.
 */
#include "scenes/home/achieve/achieve.h"

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/view/widgets/reward_widgets.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Achieve {
namespace {

constexpr int closeSound = 17;
/// Where a parked dialog waits, far above the screen.
constexpr float parkedHeight = 5000;

void bind(const Handle<Button>& button, std::function<void()> click) {
    if (!button) {
        Log::warning("Achieve:no close button");
        return;
    }
    button->onClick.add(*button, std::move(click));
}

// A missing camera is passed over. A depth that doesn't read as an int falls back to the camera's
// present depth, cut to a whole number: 1.5 would become 1.
void setDepth(const Handle<Node>& cameraObj, const Value& depth) {
    auto* camera = cameraObj ? cameraObj->get<Camera>() : nullptr;
    if (camera) camera->depth = float(depth.valueOr<int>(int(camera->depth)));
}

}  // namespace

void AchieveList::askAchieves() {
    Parts::send(*this, "GetAchieves", {}, [this](bool success, const Value& data) { mGetAchieves(success, data); });
}

// A failed answer ends here: no rows are built and ready() stays false. A successful answer that
// doesn't read as a list of entries counts as an empty list, so the panel still becomes ready,
// without rows.
void AchieveList::mGetAchieves(bool success, const Value& data) {
    Log::info("{}/{}", success ? "True" : "False", data.toString());
    if (!success) return;
    mData = data.valueOr<std::vector<AchieveData>>({});
    startRoutine(mStart());
}

void AchieveList::showList() {
    bind(closeButton, [this] { ButtonTojiruClick(); });
    buildRows();
    // The rows come before mready, so whoever waits for ready() finds them built; only the extra
    // padding may still be a frame away.
    mready = true;
    if (AdjustElementPadding != 0) startRoutine(adjustHeights());
}

void AchieveList::buildRows() {
    if (!Container || !rowTemplate) return;
    // With 120 entries, rows AchieveList0 to AchieveList99 are built and the last 20 entries get
    // none.
    for (int i = 0; i < int(mData.size()) && i < LIST_MAX; ++i) {
        const AchieveData& entry = mData[std::size_t(i)];
        RowParts parts;
        // The template fills the local parts by reference while addChild runs, so they can be used
        // as soon as the row is returned.
        Node& row = Container->addChild("AchieveList" + std::to_string(i),
                                        [this, &parts](Node& node) { parts = rowTemplate(node); });
        if (parts.title) parts.title->setText(entry.atitle);
        auto* backing = row.get<Image>();
        if (entry.completed) {
            if (backing && parts.clearLook) backing->sprite = parts.clearLook->sprite;
            for (const auto& divider : parts.dividers)
                if (divider && parts.clearDividerLook) divider->sprite = parts.clearDividerLook->sprite;
            Parts::setShown(parts.complete, true);
            Parts::setShown(parts.timesToEarn, false);
            if (parts.times) parts.times->setText("");
        } else {
            // Every second row shows no backing, so that the eye keeps to its line.
            if (backing) backing->color = Color::white().withAlpha(i % 2 == 0 ? 1.f : 0.f);
            if (parts.times) parts.times->setText(std::to_string(entry.count));
        }
        if (parts.icon) {
            parts.icon->node().setActive(entry.aicon != nullptr);
            if (entry.aicon) parts.icon->sprite = entry.aicon;
        }
        // Both lists grow together, so one index names the same row in each, and the same entry in
        // mData.
        mrows.emplace_back(row);
        mrowParts.push_back(parts);
    }
}

Routine<> AchieveList::adjustHeights() {
    co_await nextFrame();
    for (const auto& row : mrows)
        if (auto* rect = row ? row->get<RectTransform>() : nullptr) rect->sizeDelta.y += AdjustElementPadding;
}

void Achieve::receive(const Values&) {
    askAchieves();
}

Routine<> Achieve::mStart() {
    showList();
    co_await nextFrame();
}

void Achieve::ButtonTojiruClick() {
    Log::info("Achieve: Back to home");
    Parts::playSe(closeSound);
    ManagerObject::view->change("Home", {});
}

void Achieve2::receive(const Values& parameter) {
    Log::info("Achieve2:receive");
    // Without a parameter the overlay takes depth 1; otherwise the first value is the camera's
    // depth.
    mparam = parameter.empty() ? Values{1} : parameter;
    setDepth(CameraObj, mparam[0]);
    askAchieves();
}

Routine<> Achieve2::mStart() {
    showList();
    co_await nextFrame();
    loopFlag = true;
    while (loopFlag) co_await nextFrame();
    isCloseAct = true;
}

void Achieve2::ButtonTojiruClick() {
    Parts::playSe(closeSound);
    loopFlag = false;
}

void Achieve2::update() {
    if (!isCloseAct) return;
    Log::info("Achieve2: invoke remove");
    // Lowered before the host is called, so that one closing asks for one removal.
    isCloseAct = false;
    if (GEHandler) GEHandler->OnRemoveScene("Achieve2");
}

void Achieve_clear::receive(const Values& parameter) {
    // The entries come first and the camera's depth second. With no parameter the list is empty
    // and the depth 2, and the routine passes over its loop and goes on to endFlag.
    mparam = parameter.empty() ? Values{std::vector<AchieveData>{}, 2} : parameter;
    mData = mparam[0].valueOr<std::vector<AchieveData>>({});
    setDepth(CameraObj, mparam[1]);
    startRoutine(mStart());
}

void Achieve_clear::DispOn() {
    if (dialog.base) dialog.base->setLocalPosition({0, 0, 0});
}

void Achieve_clear::DispOff() {
    if (dialog.base) dialog.base->setLocalPosition({0, parkedHeight, 0});
}

Routine<> Achieve_clear::mStart() {
    bind(dialog.close, [this] { ButtonTojiruClick(); });
    Parts::setShown(dialog.clear, false);
    DispOff();
    co_await nextFrame();

    mready = true;
    loopFlag = true;
    for (std::size_t i = 0; i < mData.size(); ++i) {
        const AchieveData& entry = mData[i];
        if (RewardBehaviour* reward = dialog.reward.get()) {
            // A reward is optional, and the widget leaves its views as they were for one of no kind: without this
            // the entry before's reward would show again.
            for (const auto& shown : {reward->itemView, reward->nuvliView, reward->cpView})
                if (shown) shown->setActive(false);
            reward->init(entry.reward);
        }
        if (dialog.text) dialog.text->setText(entry.atitle);
        mshown = int(i);
        DispOn();
        while (loopFlag) co_await nextFrame();
        DispOff();
        // Raised again, or the next entry's wait would end at once on the tap that closed this
        // one.
        loopFlag = true;
        co_await seconds(0.1f);
    }
    endFlag = true;
    co_await nextFrame();
}

void Achieve_clear::ButtonTojiruClick() {
    Parts::playSe(closeSound);
    loopFlag = false;
}

void Achieve_clear::update() {
    if (!endFlag) return;
    endFlag = false;
    if (GEHandler) GEHandler->OnRemoveScene("Achieve_Clear");
}

}  // namespace Rux2App::Achieve
