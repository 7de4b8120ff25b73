#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "frame/namespaces.h"
#include "frame/view/ui/ui_window.h"

/// The parents' corner: a menu with the parental settings and the order game played without the town.
namespace Rux2App::PapaMama {

/// Opens the menu window when the scene starts; closing it goes home.
class PapaMamaSceneCore final : public engine::Component {
public:
    UI::WindowTemplate PapaMamaMenuWindowPrefab;

protected:
    void start() override;
};

class PapaMamaMenuWindow final : public UI::UIWindow {
public:
    engine::Handle<engine::Button> SettingsButton;
    engine::Handle<engine::Button> MiniGameButton;
    /// Never shown here.
    engine::Handle<engine::Node> GPSButton;
    UI::WindowTemplate PapaMamaSettingsWindowPrefab;

    void Setup() override;
};

/// The three settings the server keeps for the child: whether others can find them by code, whether they can search
/// for friends, and whether the town shows its stamp area buttons. Every change sends all three.
class PapaMamaSettingsWindow final : public UI::UIWindow {
public:
    /// A radio group: one toggle is always on, and toggle i stands for the value i.
    class ToggleGroup {
    public:
        ToggleGroup(std::vector<engine::Handle<engine::Toggle>> group, int current, std::function<void(bool)> changed);
        ToggleGroup(const ToggleGroup&) = delete;
        ToggleGroup& operator=(const ToggleGroup&) = delete;
        int Current = 0;

    private:
        std::vector<engine::Handle<engine::Toggle>> group_;
    };

    std::vector<engine::Handle<engine::Toggle>> Group0, Group1, Group2;

    void Setup() override;
    /// The current value of group `n`.
    int current(int n) const { return Groups[std::size_t(n)]->Current; }

private:
    void savesettings(bool state);

    /// The toggles' listeners hold on to their group, which must therefore stay where it is.
    std::vector<std::unique_ptr<ToggleGroup>> Groups;
};

}  // namespace Rux2App::PapaMama
