#pragma once

#include <array>
#include <string>

#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/interfaces/viewer.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"
#include "frame/view/widgets/reward_widgets.h"

namespace Rux2App::Discover {

/// What the two animations tell the scene.
class IDiscoverEventHandler {
public:
    virtual ~IDiscoverEventHandler() = default;
    /// The get-item animation has finished.
    virtual void OnMovieEnd() = 0;
    /// The search animation has come to its check point; it comes there again and again while it runs.
    virtual void OnCheckTreasure() = 0;
};

/// The treasure search: a tap starts the search animation and asks the connector what lies at the phone's place.
/// The animation's own check points decide when the answer is looked at, so that a quick answer still lets the
/// search play out; each treasure is then shown in its reward dialog, and the achievements earned come up on the
/// way back to the top view.
class DiscoverMain final : public engine::Component, public IReceiver, public IDiscoverEventHandler {
public:
    /// The scene's states; the numbers are those the log shows.
    enum class State { None = 0, Idle = 10, Searching = 11, Answered = 12, Result = 20, Rewards = 50, NoLocation = 90 };

    // Wiring, set by the layout. Counted from 1, as the scene's numbers are: element 0 stays empty.
    /// 1 the top view, 2 the search animation, 3 the get-item animation.
    std::array<engine::Handle<engine::Node>, 4> views;
    /// 1 an item found, 2 points found, 3 the search failed, 4 nothing found.
    std::array<engine::Handle<engine::Node>, 5> dialogs;
    /// 1 location services are off.
    std::array<engine::Handle<engine::Node>, 2> errors;

    void receive(const engine::Values& parameter) override;

    /// The search button ("search") and the retry button ("retry").
    void clickButton(const std::string& label);
    /// The top view's way back, and the dialogs' close buttons.
    void clickBack();
    /// The location error's close button.
    void clickClose();

    void OnMovieEnd() override;
    void OnCheckTreasure() override;

    State state() const { return mstate; }
    int view() const { return mvid; }
    int dialog() const { return maid; }

protected:
    void onEnable() override;

private:
    void changeview(int vid);
    void adddialog(int aid, const engine::Values& parameter);
    void adderror(int eid);
    void closedialog();
    void closeerror();
    void getdiscover();
    void mgetdiscover(bool success, const engine::Value& data);
    void OnRemoveScene(const std::string& label);
    engine::Routine<> viewtreasure();

    State mstate = State::None;
    bool msuccess = false;
    engine::Value mdata;
    /// The search under way, which the back button stops.
    engine::RoutineHandle msearching;
    int mvid = 0, maid = 0, meid = 0;
    Model::SearchTreasureData mstd;
};

/// The dialog of an item found: its picture and name, and where it was found.
class GetItemDialog final : public engine::Component, public IInitiarizable {
public:
    engine::Handle<engine::Text> placetext;
    /// Cleared whenever the dialog opens.
    engine::Handle<Model::ItemBehaviour> itemBehaviour;

    void init(const engine::Values& parameter) override;

protected:
    void onEnable() override;

private:
    Model::TreasureData mdata;
};

/// The dialog of points found.
class GetNuvliDialog final : public engine::Component, public IInitiarizable {
public:
    engine::Handle<Model::NuvliBehaviour> nuvliBehaviour;

    void init(const engine::Values& parameter) override;

private:
    Model::TreasureData mdata;
};

/// Hears the search animation's events: its sound, and its check points, which go to `mtarget`.
class SearchAnimController final : public engine::Component {
public:
    engine::Handle<engine::Node> mtarget;
    void PrintEvent(const std::string& name);
};

/// Hears the get-item animation's events: its sound, and its end, which goes to `mtarget`.
class GetItemAnimController final : public engine::Component {
public:
    engine::Handle<engine::Node> mtarget;
    void PrintEvent(const std::string& name);
};

}  // namespace Rux2App::Discover
