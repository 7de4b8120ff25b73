#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"
#include "frame/view/widgets/reward_widgets.h"

namespace Rux2App::Achieve {

/// The parts of one row that the list fills in: its title and count, the golden looks a completed row takes over
/// ("clearList1", "clearShikiri1") and the dividers that take them, the badge, and the two marks of progress.
struct RowParts {
    engine::Handle<engine::Text> title, times;
    engine::Handle<engine::Image> clearLook, clearDividerLook, icon;
    std::array<engine::Handle<engine::Image>, 2> dividers;
    engine::Handle<engine::Node> complete, timesToEarn;
};
/// Builds one row under the node it is given, and hands back its parts.
using RowTemplate = std::function<RowParts(engine::Node&)>;

/// What the two achievement lists share: they ask the connector for the achievements, build one row each (at most
/// `LIST_MAX`), and give every row its padding once the rows have been laid out.
class AchieveList : public engine::Component, public IReceiver, public IReadyable {
public:
    static constexpr int LIST_MAX = 100;

    /// The parent of the rows.
    engine::Handle<engine::Node> Container;
    RowTemplate rowTemplate;
    /// The root of the list panel.
    engine::Handle<engine::Node> EventRoot;
    /// The list panel's close button, which the list binds as it shows.
    engine::Handle<engine::Button> closeButton;
    /// Added to each row's height once laid out; 0 leaves the rows as built.
    float AdjustElementPadding = 0;

    bool ready() const override { return mready; }
    /// The answer of "GetAchieves".
    void mGetAchieves(bool success, const engine::Value& data);
    virtual void ButtonTojiruClick() = 0;

    const std::vector<Model::AchieveData>& data() const { return mData; }
    const std::vector<engine::Handle<engine::Node>>& rows() const { return mrows; }
    /// The parts of each built row, in the order of `rows`.
    const std::vector<RowParts>& rowParts() const { return mrowParts; }

protected:
    void askAchieves();
    virtual engine::Routine<> mStart() = 0;
    /// Binds the close button, builds the rows and says ready; starts the height adjustment.
    void showList();

    std::vector<Model::AchieveData> mData;
    std::vector<engine::Handle<engine::Node>> mrows;
    std::vector<RowParts> mrowParts;
    bool mready = false;

private:
    void buildRows();
    engine::Routine<> adjustHeights();
};

/// The scene "Achieves": the list, closing back to Home.
class Achieve final : public AchieveList {
public:
    void receive(const engine::Values& parameter) override;
    void ButtonTojiruClick() override;

protected:
    engine::Routine<> mStart() override;
};

/// The overlay "Achieve2": the same list over another scene, which it asks to remove it when closed.
class Achieve2 final : public AchieveList {
public:
    engine::Handle<GameEventHandler> GEHandler;
    engine::Handle<engine::Node> CameraObj;

    void receive(const engine::Values& parameter) override;
    void ButtonTojiruClick() override;

protected:
    void update() override;
    engine::Routine<> mStart() override;

private:
    engine::Values mparam;
    bool isCloseAct = false;
    bool loopFlag = false;
};

/// The overlay "Achieve_Clear": the achievements just earned, one at a time with its reward, each closed by a tap;
/// it asks its host to remove it after the last.
class Achieve_clear final : public engine::Component, public IReceiver, public IReadyable {
public:
    engine::Handle<GameEventHandler> GEHandler;
    engine::Handle<engine::Node> CameraObj;
    engine::Handle<engine::Node> EventRoot;
    /// What the dialog holds: its base (moved out of sight between entries), the sparkles, the reward, the
    /// award's name and the close button.
    struct DialogParts {
        engine::Handle<engine::Node> base, clear;
        engine::Handle<View::RewardBehaviour> reward;
        engine::Handle<engine::Text> text;
        engine::Handle<engine::Button> close;
    } dialog;

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }
    void ButtonTojiruClick();
    /// Shows the dialog, or parks it out of sight.
    void DispOn();
    void DispOff();

    /// The entry on show, counted from 0.
    int shown() const { return mshown; }

protected:
    void update() override;

private:
    engine::Routine<> mStart();

    std::vector<Model::AchieveData> mData;
    engine::Values mparam;
    bool loopFlag = true;
    bool endFlag = false;
    bool mready = false;
    int mshown = -1;
};

}  // namespace Rux2App::Achieve
