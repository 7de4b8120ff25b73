/*
 * Runs the menu window and the settings window opened from it. Each settings group acts as a set
 * of radio buttons: it keeps one chosen index, and a change of choice calls back into the window,
 * which sends the choices of all groups together.
 */
#include "scenes/home/papamama/papa_mama.h"

#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/scene_parts.h"

namespace Rux2App::PapaMama {

using UI::UIManager;

void PapaMamaSceneCore::start() {
    // The menu is the scene's whole content, so closing it leads back to the home scene.
    UIManager::ShowModal<PapaMamaMenuWindow>(PapaMamaMenuWindowPrefab, true).AddCloseAction([] {
        ManagerObject::view->change(SceneLabel::HOME, {});
    });
}

void PapaMamaMenuWindow::Setup() {
    UIWindow::Setup();
    Parts::playBgm(1, true);
    if (GPSButton) GPSButton->setActive(false);
    if (SettingsButton)
        AddButtonTapListner(*SettingsButton, [this] {
            UIManager::ShowModal<PapaMamaSettingsWindow>(PapaMamaSettingsWindowPrefab, true);
        });
    if (MiniGameButton)
        AddButtonTapListner(*MiniGameButton,
                            [] { ManagerObject::view->change(SceneLabel::MINIGAME2, {SceneLabel::PAPA_MAMA, 2}); });
}

void PapaMamaSettingsWindow::Setup() {
    UIWindow::Setup();
    const Model::AppData& app = ManagerObject::app;
    auto save = [this](bool state) { savesettings(state); };
    Groups.clear();
    // Each group lives behind its own pointer because its toggle listeners capture its address,
    // which must not move when the vector grows.
    Groups.push_back(std::make_unique<ToggleGroup>(Group0, app.enabledSearchTarget ? 1 : 0, save));
    Groups.push_back(std::make_unique<ToggleGroup>(Group1, app.enabledViewSearchFriend ? 1 : 0, save));
    Groups.push_back(std::make_unique<ToggleGroup>(Group2, app.enabledStampArea, save));
}

void PapaMamaSettingsWindow::savesettings(bool) {
    // The order of the three values follows the order in which Setup fills the groups.
    Parts::send(*this, CallLabel::SET_PAPA_MAMA, {current(0), current(1), current(2)});
}

PapaMamaSettingsWindow::ToggleGroup::ToggleGroup(std::vector<engine::Handle<engine::Toggle>> group, int current,
                                                 std::function<void(bool)> changed)
    : Current(current), group_(std::move(group)) {
    for (auto& toggle : group_)
        if (toggle) toggle->setIsOn(false);
    // An index outside the group leaves every toggle off.
    if (current >= 0 && current < int(group_.size()) && group_[std::size_t(current)])
        group_[std::size_t(current)]->setIsOn(true);
    // Listening starts after the first choice is shown, so that opening the window sends nothing.
    for (int i = 0; i < int(group_.size()); ++i) {
        if (!group_[std::size_t(i)]) continue;
        group_[std::size_t(i)]->onValueChanged.add([this, i, changed](bool on) {
            if (on) {
                if (i != Current) {
                    // The new choice is stored before the others are switched off. Going from 0 to
                    // 1, toggle 0's listener then finds 1 in `Current` and stays quiet; with the
                    // old value it would switch itself on again.
                    Current = i;
                    for (int other = 0; other < int(group_.size()); ++other)
                        if (other != i && group_[std::size_t(other)]) group_[std::size_t(other)]->setIsOn(false);
                    changed(true);
                }
                PlaySE(SE_Choice);
            } else if (i == Current) {
                // Tapping the chosen toggle would leave the group without a choice, so it is
                // switched back on. As the index is unchanged, nothing is sent.
                group_[std::size_t(i)]->setIsOn(true);
            }
        });
    }
}

}  // namespace Rux2App::PapaMama
