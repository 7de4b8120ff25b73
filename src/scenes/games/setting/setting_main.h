#pragma once

#include <array>
#include <string>

#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/namespaces.h"
#include "scenes/games/setting/web_view_event_handler.h"

namespace Rux2App::Setting {

/// The settings scene: sound, the help pages, linking the account ID or moving to another phone through the
/// account pages, and the way to the own profile. Its parameter [true] says it was opened from the home hub.
class SettingMain final : public engine::Component, public IReceiver, public IWebViewEventHandler {
public:
    // Wiring, set by the layout: the menu, the sound panel, the help view and the account view; the open web view
    // `vid` (2 or 3) is the one at that index.
    std::array<engine::Handle<engine::Node>, 4> views;
    /// The part of the menu offered only when the scene was opened from the home hub.
    engine::Handle<engine::Node> panel2;

    void receive(const engine::Values& parameter) override;
    void OnClickBack() override;

    /// Every menu entry, by its label.
    void clickbutton(const std::string& label);
    void clickClose();
    /// The sound panel's way back to the menu.
    void clickBack();
    /// A web view's way back to the menu.
    void clickWebBack();

    /// Shows a view over the others, drawn on top, leaving `state` as it is.
    void addview(int view);

    int mainState() const { return state; }
    int webView() const { return vid; }

protected:
    void start() override;
    void update() override;

private:
    void changeview(int view);
    void addhelpview(int hid);
    void removehelpview();
    engine::Routine<> addyzidview(int hid);
    void removeyzidview();

    engine::Values mparam;
    bool received = false;
    int state = 0;
    int vid = 0;
    bool allflag = false;
};

}  // namespace Rux2App::Setting
