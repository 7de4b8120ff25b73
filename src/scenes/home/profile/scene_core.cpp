/*
 * Runs the profile scene: it waits for its parameters, gets the avatar parts ready and opens the
 * player's own profile. Closing that window leads back to the previous scene. Control passes from
 * receive to the waiting mstart through mparam alone.
 */
#include "scenes/home/profile/scene_core.h"

#include "engine/core/log.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/test_user.h"
#include "frame/scene_label.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/home/marriage/show_params.h"
#include "scenes/home/profile/profile_setup.h"
#include "scenes/home/profile/profile_window.h"

namespace Rux2App::Profile {

using namespace engine;
using Model::UserPtr;

// Preloads only while the shared parts are unset, so later visits go on without waiting.
Routine<> ensureAvatarParts() {
    if (!View::AvatarBehaviour::mspa) co_await View::AvatarBehaviour::preload();
}

void SceneCore::awake() {
    // Emptied so that mstart waits until receive has filled it.
    mparam.reset();
    Lib::Events::GameEventHandler::OnRemoveSceneEvent.add(
        *this, [this](const std::string& label) { AchieveClearDelete(label); });
}

void SceneCore::receive(const Values& parameter) {
    Log::info("receive");
    // The first parameters, whatever they hold, become the player: the scene always shows the player's own profile.
    mparam = mparam ? parameter : Values{ManagerObject::player};
}

void SceneCore::start() {
    startRoutine(mstart());
}

Routine<> SceneCore::mstart() {
    while (!mparam) co_await nextFrame();
    // Not awaited: the window can open before the thumbnails have arrived.
    AvatarElementSelectWindow::InitData();
    co_await ensureAvatarParts();
    co_await nextFrame();
    auto& window = UI::UIManager::ShowModal<SelfProfileWindow>(SelfProfileWindowPrefab, true);
    window.SetupUserData(Marriage::userOf((*mparam)[0]));
    window.AddCloseAction([self = Handle<SceneCore>(this)] {
        if (self) self->CloseAction();
    });
}

void SceneCore::CloseAction() {
    if (ManagerObject::view) ManagerObject::view->back();
}

// Called for every removed scene, but acts only on the achievement scene, which
// SelfProfileWindow::update adds.
void SceneCore::AchieveClearDelete(const std::string& label) {
    if (label == Model::SceneLabel::ACHIEVE_CLEAR && ManagerObject::view)
        ManagerObject::view->Delete(Model::SceneLabel::ACHIEVE_CLEAR);
}

UserPtr SceneCore::GetSampleUser() {
    return Model::TestUser(901, Model::UserKind::ANOTHER, Model::UserType::RUX2, 1, 16);
}

}  // namespace Rux2App::Profile
