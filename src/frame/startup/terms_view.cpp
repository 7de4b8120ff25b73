#include "frame/startup/terms_view.h"

#include "frame/manager_object.h"

namespace Rux2App::Title {

void View8::onEnable() {
    if (yesBtn) yesBtn->setActive(false);
    view(ManagerObject::serverUrl1 + page, false, {});
}

void View8::mload_comp(const std::string& message) {
    AbstractWebViewer::mload_comp(message);
    if (yesBtn) yesBtn->setActive(true);
}

void View8::mload_error(const std::string& message) {
    ManagerObject::PutLog("mload_error:" + message);
    // The view stays, under the panel: without the page there is nothing to agree to, and hiding it would leave the
    // start-up waiting for an agreement that cannot come.
    hide();
    if (auto* panel = dynamic_cast<View::ISystemViewer*>(ManagerObject::view.get()))
        panel->systemError("90000", "terms page:" + message);
}

void View8::setmargin() {
    AbstractWebViewer::setmargin();
    placePage(pageWidth, pageHeight, 0);
}

}  // namespace Rux2App::Title
