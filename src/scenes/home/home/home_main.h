#pragma once

#include <array>
#include <string>

#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"

namespace Rux2App::Home {

/// The home hub's controller. It fetches the home information, lets the connector expire a pass-code character,
/// shows the toy-link button that fits the user, and, when Home is the first scene after a start-up, walks the chain
/// of pop-ups: the messaging-service notice, the help page, the news, the event board and the achievements just
/// earned. Every menu button comes to `clickbutton` with its label.
class HomeMain final : public engine::Component, public IReceiver, public IReadyable {
public:
    /// The two toy-link buttons: element 0 for every user type but the newer toy's, element 1 for that one only.
    std::array<engine::Handle<engine::Node>, 2> plinksBtns;
    /// Holds the scene's camera, whose depth places the achievement overlay above it.
    engine::Handle<engine::Node> CameraObj;
    /// The notice for users who came through the messaging service.
    engine::Handle<engine::Node> LineView;

    /// Where the pop-up chain stands; the numbers are those the log shows.
    enum class PopUp {
        None = 0,
        Help = 100,
        HelpOpen = 101,
        HelpDone = 102,
        News = 110,
        NewsOpen = 111,
        NewsDone = 112,
        Board = 120,
        BoardOpen = 121,
        BoardDone = 122,
        Achieves = 200,
        Finished = 201,
        Line = 300,
        LineOpen = 301,
        LineDone = 302,
    };

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }

    /// The one handler of every menu button.
    void clickbutton(const std::string& label);
    /// The messaging-service notice's close button.
    void ButtonCloseClick();
    void closehelp(int result);
    void closenews(int result);
    void closebbs(int result);
    void AchieveClearDelete(const std::string& label);

    PopUp state() const { return mstat; }
    const Model::HomeInfoData& homeInfo() const { return mhidata; }

protected:
    void awake() override;
    void update() override;

private:
    engine::Routine<> mstart();
    /// Takes the chain's step for this frame.
    void popUpStep();
    int overlayDepth() const;

    engine::Values mparam;
    bool mready = false;
    std::string mcnews, mcbbs, minfo, meinfo, mtoday;
    PopUp mstat = PopUp::None;
    Model::HomeInfoData mhidata;
};

}  // namespace Rux2App::Home
