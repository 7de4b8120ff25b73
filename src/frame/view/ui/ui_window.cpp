/*
 * Wires window buttons to sounds and callbacks, and carries a window through its closing. The
 * close button leads to `Close`, which raises the close actions and then destroys the node. `OK`
 * raises its own actions first and then takes the same path, so cancel actions, being plain close
 * actions, run there too.
 */
#include "frame/view/ui/ui_window.h"

#include "frame/manager_object.h"

namespace Rux2App::UI {

void UIWindow::Setup() {
    if (CloseButton)
        CloseButton->onClick.add(*this, [this] {
            Close();
            PlayCloseSE();
        });
}

void UIWindow::Close() {
    // A second tap in the same frame must not pop the stack of windows again.
    if (closed_) return;
    // Set before the actions run, so that one of them calling `Close` again returns at once
    // instead of raising them all a second time.
    closed_ = true;
    CloseWindowAction.raise();
    node().destroy();
}

UIWindow& UIWindow::AddCloseAction(std::function<void()> action) {
    CloseWindowAction.add(std::move(action));
    return *this;
}

void UIWindow::PlaySE(int se_num) {
    if (Lib::ManagerObject::sound) Lib::ManagerObject::sound->playSe(se_num);
}

void UIWindow::AddButtonTapListner(engine::Button& button, std::function<void()> action) {
    AddButtonSEListner(button, SE_Tap, std::move(action));
}

void UIWindow::AddButtonSEListner(engine::Button& button, int se_num, std::function<void()> action) {
    button.onClick.add(button, [se_num, action = std::move(action)] {
        PlaySE(se_num);
        if (action) action();
    });
}

namespace Dialogs {

void ConfirmDialog::Setup() {
    UIWindow::Setup();
    if (OKButton)
        OKButton->onClick.add(*this, [this] {
            PlaySE(SE_OK);
            OK();
        });
}

void ConfirmDialog::OK() {
    // `Close` guards only itself; without this check a further tap on a closed dialog would raise
    // the OK actions again.
    if (closed()) return;
    OKWindowAction.raise();
    Close();
}

ConfirmDialog& ConfirmDialog::AddOKAction(std::function<void()> action) {
    OKWindowAction.add(std::move(action));
    return *this;
}

ConfirmDialog& ConfirmDialog::AddCancelAction(std::function<void()> action) {
    AddCloseAction(std::move(action));
    return *this;
}

}  // namespace Dialogs
}  // namespace Rux2App::UI
