/*
 * Shows an error code as one picture, or as text when it has none. Pictures and text are cleared
 * first, so a second error leaves nothing of the one before.
 */
#include "frame/view/system_error_behaviour.h"

#include "frame/manager_object.h"

namespace Rux2App::Lib::View {

void SystemErrorBehaviour::init(const std::string& code, const std::string& text) {
    for (const auto& logo : logos)
        if (logo) logo->setActive(false);
    if (message) message->setText("");
    const int picture = code == "m1" ? 1 : code == "m2" ? 2 : code == "err" ? 3 : 0;
    if (logos[std::size_t(picture)]) logos[std::size_t(picture)]->setActive(true);
    // The message gets its own line, and an empty one adds no line break.
    if (picture == 0 && message) message->setText("error code : " + code + (text.empty() ? "" : "\n" + text));
}

void SystemErrorBehaviour::clickReboot() {
    if (ManagerObject::view) ManagerObject::view->reboot();
}

}  // namespace Rux2App::Lib::View
