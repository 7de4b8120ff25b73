#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/viewer.h"

namespace Rux2App::Lib::View {

/// A view service that only writes down what it is asked: a test scene or a test can run a scene's controller
/// without changing scenes. An added overlay counts as finished at once, and a dialog answers 0 at once.
class ViewManagerDriver final : public engine::Component, public IViewer {
public:
    /// When set, an added scene is reported as removed straight away.
    Events::GameEventHandler* gehandler = nullptr;

    void change(const std::string& label, engine::Values parameter) override;
    void dialog(const std::string& label, engine::Values parameter, DialogCallback callback) override;
    Overlay add(const std::string& label, engine::Values parameter) override;
    void Delete(const std::string& label) override;
    void back() override;
    void reboot() override;
    std::string GetBackLabel() const override { return {}; }
};

}  // namespace Rux2App::Lib::View
