/*
 * Runs the home scene: it fetches the home information, walks through the opening pop-ups and
 * turns taps into scene changes or web pages. receive starts the mstart routine, which fills the
 * working copies, picks the first pop-up and sets mready last. From then on update advances mstat
 * one step per call, and the close handlers move it on from the states that wait for the player.
 * What has been read is kept in ManagerObject::app and in the stored settings, so the same page
 * does not open again by itself.
 */
#include "scenes/home/home/home_main.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "frame/game_call.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Home {
namespace {

constexpr int tapSound = 11;
constexpr int closeSound = 17;
constexpr int homeMusic = 1;
/// The stored help flag's bit that keeps the help page from opening at start.
constexpr int helpOffBit = 1;

SettingsStore& stored(const Component& owner) {
    return owner.engine().platform().settings;
}

// A failed write is only logged. The values in ManagerObject::app are already updated by then, so
// the running app still counts the page as read.
void save(const Component& owner) {
    if (!stored(owner).save()) Log::warning("HomeMain:the settings could not be saved");
}

}  // namespace

void HomeMain::awake() {
    // Until mstart finishes, this keeps clickbutton from acting, and PopUp::None leaves update
    // with nothing to do.
    mready = false;
    mstat = PopUp::None;
    GameEventHandler::OnRemoveSceneEvent.add(*this, [this](const std::string& label) { AchieveClearDelete(label); });
}

void HomeMain::receive(const Values& parameter) {
    Log::info("Home.receive");
    mparam = parameter;
    startRoutine(mstart());
}

Routine<> HomeMain::mstart() {
    Log::info("Home.Start");
    if (mparam.empty()) mparam = Values{1};
    mstat = PopUp::None;

    // Shared between the routine and the callback, so the slot exists for whichever of them lasts
    // longer.
    auto answer = std::make_shared<std::optional<HomeInfoData>>();
    Parts::send(*this, "GetHomeInfo", {}, [answer](bool, const Value& data) {
        if (const auto* info = data.tryAs<HomeInfoData>()) *answer = *info;
    });
    // The wait ends only when a HomeInfoData has arrived; the success flag is not looked at.
    co_await until([answer] { return answer->has_value(); });

    mhidata = **answer;
    minfo = mhidata.infoHtml;
    meinfo = mhidata.eventInfoHtml;
    // The day is part of the mark, so a board read today no longer matches tomorrow and opens once
    // more.
    mtoday = meinfo + "_" + Time::now().format("%y%m%d");
    const AppData& app = ManagerObject::app;
    mcnews = app.checkedNews;
    mcbbs = app.checkedBbs;
    ManagerObject::PutLog("check info:" + mcnews + "=" + minfo);
    ManagerObject::PutLog("check einfo:" + mcbbs + "=" + mtoday);
    // Without an event the mark is made equal to the one already stored, so the Board step finds
    // no difference and opens nothing.
    if (!mhidata.eventflag) mtoday = mcbbs;

    const Player* player = ManagerObject::player.get();
    if (player && player->utype == UserType::RUX) co_await Parts::send(*this, "CheckRuxTimer");

    const bool newerToy = player && player->utype == UserType::RUX2;
    // Without a player, or with a type other than RUX2, the older tile is the one shown.
    if (plinksBtns[0]) plinksBtns[0]->setActive(!newerToy);
    if (plinksBtns[1]) plinksBtns[1]->setActive(newerToy);

    // Pop-ups run only when the viewer has no scene to go back to; otherwise mstat stays None.
    // LINE players get the notice first, others begin at the help page.
    if (ManagerObject::view->GetBackLabel().empty())
        mstat = player && player->utype == UserType::LINE ? PopUp::Line : PopUp::Help;

    Parts::playBgm(homeMusic, true);
    mready = true;
}

void HomeMain::update() {
    popUpStep();
}

// Each call handles one state. With help switched off and both pages read, seven calls lead from
// Help to Finished. The Open states fall to `default` and wait there until their close handler
// sets the matching Done state.
void HomeMain::popUpStep() {
    IViewer& view = *ManagerObject::view.get();
    switch (mstat) {
        case PopUp::Line:
            if (LineView) LineView->setActive(true);
            mstat = PopUp::LineOpen;
            break;
        case PopUp::LineDone: mstat = PopUp::Help; break;
        case PopUp::Help:
            if ((ManagerObject::app.checkedHelp & helpOffBit) != 0) {
                mstat = PopUp::HelpDone;
            } else {
                // Set before the dialog is opened, because closehelp advances only from HelpOpen.
                // The handle makes the callback do nothing once this component is gone.
                mstat = PopUp::HelpOpen;
                view.dialog("webview", {"home"}, [self = Handle<HomeMain>(this)](int result) {
                    if (self) self->closehelp(result);
                });
            }
            break;
        case PopUp::HelpDone: mstat = PopUp::News; break;
        case PopUp::News:
            // Any difference counts as unread: a stored "n1" against a current "n2" opens the
            // page, and closenews then makes the two equal.
            if (mcnews != minfo) {
                mstat = PopUp::NewsOpen;
                view.dialog("webview", {"news", minfo}, [self = Handle<HomeMain>(this)](int result) {
                    if (self) self->closenews(result);
                });
            } else {
                mstat = PopUp::NewsDone;
            }
            break;
        case PopUp::NewsDone: mstat = PopUp::Board; break;
        case PopUp::Board:
            if (mcbbs != mtoday) {
                mstat = PopUp::BoardOpen;
                view.dialog("webview", {"bbs", meinfo}, [self = Handle<HomeMain>(this)](int result) {
                    if (self) self->closebbs(result);
                });
            } else {
                mstat = PopUp::BoardDone;
            }
            break;
        case PopUp::BoardDone: mstat = PopUp::Achieves; break;
        case PopUp::Achieves:
            // Moving on first means the awards are added once per run, and an empty list adds
            // nothing.
            mstat = PopUp::Finished;
            if (!mhidata.achieves.empty()) view.add("Achieve_Clear", {mhidata.achieves, overlayDepth()});
            break;
        default: break;
    }
}

// One above the scene's camera, or 1 when there is no camera to ask.
int HomeMain::overlayDepth() const {
    const auto* camera = CameraObj ? CameraObj->get<Camera>() : nullptr;
    return int(camera ? camera->depth + 1 : 1);
}

void HomeMain::clickbutton(const std::string& label) {
    Parts::playSe(tapSound);
    if (!mready) return;
    IViewer& view = *ManagerObject::view.get();
    const Player* player = ManagerObject::player.get();
    if (label == "Setting") return view.change("Setting", {true});
    // While the first character is still an egg, Town leads to "GestGate" instead; the second
    // character is not considered.
    if (label == "Town" && player && player->chara1 && player->chara1->IsNuvego()) return view.change("GestGate", {});
    // Opened by hand, the page still ends in closenews and is marked as read, but mstat moves only
    // if it was waiting in NewsOpen.
    if (label == "add_news")
        return view.dialog("webview", {"news", minfo}, [self = Handle<HomeMain>(this)](int result) {
            if (self) self->closenews(result);
        });
    if (label == "add_bbs")
        return view.dialog("webview", {"bbs", meinfo}, [self = Handle<HomeMain>(this)](int result) {
            if (self) self->closebbs(result);
        });
    // Any other label is taken as the name of the scene to change to, so a menu tile's label must
    // match one.
    view.change(label, {});
}

void HomeMain::ButtonCloseClick() {
    Parts::playSe(closeSound);
    if (LineView) LineView->setActive(false);
    // The check keeps a repeated tap from sending the sequence back.
    if (mstat == PopUp::LineOpen) mstat = PopUp::LineDone;
}

void HomeMain::closehelp(int result) {
    Log::info("closehelp:{}", result);
    AppData& app = ManagerObject::app;
    // Changes the one bit and keeps the rest: 6 becomes 7 on a positive result, and 7 returns to 6
    // otherwise.
    app.checkedHelp = result > 0 ? app.checkedHelp | helpOffBit : app.checkedHelp & ~helpOffBit;
    ManagerObject::PutLog("save helpf:" + std::to_string(app.checkedHelp));
    stored(*this).setInt("CheckedHelp", app.checkedHelp);
    save(*this);
    if (mstat == PopUp::HelpOpen) mstat = PopUp::HelpDone;
}

void HomeMain::closenews(int) {
    ManagerObject::PutLog("save newsf:" + minfo);
    // The working copy changes along with the app's value, so a News step still to come in this
    // run is skipped as well.
    mcnews = ManagerObject::app.checkedNews = minfo;
    stored(*this).setString("CheckedNews", minfo);
    save(*this);
    if (mstat == PopUp::NewsOpen) mstat = PopUp::NewsDone;
}

void HomeMain::closebbs(int) {
    ManagerObject::PutLog("save bbsf:" + mtoday);
    // Stores the mark with its day rather than the bare page name, since that is what the Board
    // step compares.
    mcbbs = ManagerObject::app.checkedBbs = mtoday;
    stored(*this).setString("CheckedBbs", mtoday);
    save(*this);
    if (mstat == PopUp::BoardOpen) mstat = PopUp::BoardDone;
}

void HomeMain::AchieveClearDelete(const std::string& label) {
    // The event reports other scenes' labels too, so only the overlay added by popUpStep is acted
    // on.
    if (label == "Achieve_Clear") ManagerObject::view->Delete("Achieve_Clear");
}

}  // namespace Rux2App::Home
