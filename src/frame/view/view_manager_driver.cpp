/*
 * Logs each request and answers it on the spot, so nothing is loaded and callers get their result
 * before the call returns.
 */
#include "frame/view/view_manager_driver.h"

#include "engine/core/log.h"

namespace Rux2App::Lib::View {

namespace Log = engine::Log;

void ViewManagerDriver::change(const std::string& label, engine::Values parameter) {
    Log::info("ViewManagerDriver.chage:{}:{}", label, parameter.toString());
}

void ViewManagerDriver::dialog(const std::string& label, engine::Values parameter, DialogCallback callback) {
    Log::info("ViewManagerDriver.dialog:{}:{}:{}", label, parameter.toString(), callback ? "callback" : "");
    // The callback runs inside this call, so the caller must be prepared for the answer before it
    // returns.
    if (callback) callback(0);
}

Overlay ViewManagerDriver::add(const std::string& label, engine::Values parameter) {
    Log::info("ViewManagerDriver.add:{}:{}", label, parameter.toString());
    // Settled from the start, because no routine will follow to settle it.
    auto state = std::make_shared<Overlay::State>(Overlay::State{.label = label, .settled = true});
    if (gehandler) {
        // The removal is reported before the caller receives its overlay; the state is then marked
        // closed by hand, as this class keeps no list of overlays to update.
        gehandler->OnRemoveScene(label);
        state->closed = true;
    }
    return Overlay(state);
}

void ViewManagerDriver::Delete(const std::string& label) {
    Log::info("ViewManagerDriver.delete:{}", label);
}

void ViewManagerDriver::back() {
    Log::info("ViewManagerDriver.back:");
}

void ViewManagerDriver::reboot() {
    Log::info("ViewManagerDriver.reboot:");
}

}  // namespace Rux2App::Lib::View
