#pragma once

#include <array>
#include <string>

#include "engine/assets/package.h"
#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/interfaces/title_event_handler.h"
#include "frame/namespaces.h"
#include "frame/view/view_manager.h"

namespace Rux2App::Title {

/// The start-up scene's controller: one routine takes the app from the services object to the home hub — sound and
/// views, the network, the terms, the title and its tap, the login, the asset lists, the reference sheets, the sound
/// clips and the user's link — and the scene's numbered views show where it stands.
class TitleMain final : public engine::Component, public ITitleEventHandler {
public:
    /// The views by number: view n is element n - 1. Unused numbers stay empty.
    std::array<engine::Handle<engine::Node>, 10> views;
    /// The update notice's words, and those it says instead when no app store opened.
    engine::Handle<engine::Node> updateText, noStoreText;

    void OnCompleteLoad() override;
    /// The title's tap area.
    void clickview();
    /// The views' buttons: "no", "yes", "doui" and "reboot".
    void clickbutton(const std::string& label);

    /// Hides every view and shows `vid`, after 0.2 s.
    engine::Routine<> changeview(int vid, engine::Values options);
    /// Shows `vid` over the others, after 0.2 s.
    engine::Routine<> addview(int vid, engine::Values options);
    /// Hides `vid`, after 0.2 s.
    engine::Routine<> removeview(int vid);

    /// The view most recently shown, added or removed.
    int currentView() const { return mvid; }

protected:
    void start() override;

private:
    engine::Routine<> startup();
    /// Loads one settings package through the connector; null, with the panel up, when it has none.
    engine::Routine<engine::PackagePtr> settingsPackage(std::string key);
    engine::Node* view(int vid) const;
    /// Whether the error panel is up, after which nothing more is started.
    bool stopped() const;
    void stop(const std::string& code, const std::string& message);
    /// The update notice says that nothing here opened the app store, and how to update all the same.
    void storeMissing();

    engine::Handle<View::ViewManager> viewer_;
    bool mkiyakuFkag = false;
    bool minitFlag = false;
    int mvid = 0;
    bool minited = false;
    int initerr = 0;
};

/// The title (view 2): the version and the pulsing tap prompt.
class View2 final : public engine::Component {
public:
    engine::Handle<engine::Text> verText;
    engine::Handle<engine::Node> tapstart;

protected:
    void awake() override;
    void start() override;
};

}  // namespace Rux2App::Title
