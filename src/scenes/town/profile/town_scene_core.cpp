/*
 * Shows another user's profile as an overlay with its own camera and event handler. receive
 * unpacks the parameters and starts mstart, which waits for the avatar parts, hands the overlay's
 * handler, panels, camera and proposal flag to UIManager, and then opens and fills the window.
 * Closing the window, or calling SceneClose, reports PROFILE_TOWN as removed to the event handler.
 */
#include "scenes/town/profile/town_scene_core.h"

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/scene_label.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/home/marriage/show_params.h"
#include "scenes/home/profile/profile_setup.h"
#include "scenes/home/profile/scene_core.h"
#include "scenes/town/profile/town_profile_window.h"

namespace Rux2App::Profile::Town {

using namespace engine;
using Model::SceneLabel;
using UI::UIManager;

void TownSceneCore::receive(const Values& parameter) {
    Log::info("receive:{}", parameter.toString());
    muser = Marriage::userOf(parameter[0]);
    // With no user in the parameters, the profile shown is the player's own.
    if (!muser) muser = ManagerObject::player;
    const int depth = parameter[1].valueOr<int>(2);
    mproposeflag = parameter[2].valueOr<bool>(false);
    mbgmid = parameter.size() >= 4 ? parameter[3].valueOr<int>(2) : 2;
    if (cameraObj)
        if (auto* camera = cameraObj->get<Camera>()) camera->depth = float(depth);
    startRoutine(mstart());
}

Routine<> TownSceneCore::mstart() {
    AvatarElementSelectWindow::InitData();
    co_await ensureAvatarParts();
    co_await nextFrame();
    UIManager::GEHandlerSet(handler.get());
    UIManager::proposeWindowSet({proposeWindow.begin(), proposeWindow.end()});
    UIManager::cameraWindowSet(cameraObj.get());
    UIManager::proposeFlagSet(mproposeflag);
    // UIManager gets its settings before this call, so they are in place when the window is
    // created.
    auto& window = UIManager::ShowModal<TownProfileWindow>(TownProfileWindowPrefab, true);
    tpwindow = window;
    window.ProposeCallBackAdd();
    window.TownBgmId = mbgmid;
    window.SetupUserData(muser);
    // The handle turns empty if this component is destroyed first, so a late close does nothing.
    window.AddCloseAction([self = Handle<TownSceneCore>(this)] {
        if (self && self->handler) self->handler->OnRemoveScene(SceneLabel::PROFILE_TOWN);
    });
    UIManager::GEHandlerSet(handler.get());
}

void TownSceneCore::SceneClose() {
    if (auto* events = UIManager::GEHandlerGet()) events->OnRemoveScene(SceneLabel::PROFILE_TOWN);
}

void TownSceneCore::onDestroy() {
    // tpwindow is still empty when the overlay goes before mstart has shown the window.
    if (tpwindow) tpwindow->ProposeCallBackDel();
}

}  // namespace Rux2App::Profile::Town
