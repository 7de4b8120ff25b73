#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

/// The modal windows that scenes open over their own interface, one on top of the other.
namespace Rux2App::UI {

/// A piece of a window.
class UIElement : public engine::Component {};

/// A template of a window or an element: a name, and what builds it under the object it is given.
struct WindowTemplate {
    std::string name;
    std::function<void(engine::Node&)> build;

    explicit operator bool() const { return bool(build); }
};

/// A modal window. It closes through `Close`, which runs its close actions in the order they were added and then
/// destroys it.
class UIWindow : public UIElement {
public:
    static constexpr int SE_Tap = 11, SE_Choice = 12, SE_OK = 13, SE_Cancel = 17;

    engine::Handle<engine::Button> CloseButton;
    engine::Event<> CloseWindowAction;

    /// Wires the window's buttons; the window framework calls it once, when it opens the window.
    virtual void Setup();
    /// Runs the close actions and destroys the window; a window closes only once.
    void Close();
    UIWindow& AddCloseAction(std::function<void()> action);
    bool closed() const { return closed_; }

    static void PlaySE(int se_num);
    static void PlayTapSE() { PlaySE(SE_Tap); }
    static void PlayCloseSE() { PlaySE(SE_Cancel); }
    /// The button plays the tap sound, then runs the action.
    static void AddButtonTapListner(engine::Button& button, std::function<void()> action);
    static void AddButtonSEListner(engine::Button& button, int se_num, std::function<void()> action);

private:
    bool closed_ = false;
};

namespace Dialogs {

/// A question with an OK button and a close button.
class ConfirmDialog : public UIWindow {
public:
    engine::Handle<engine::Button> OKButton;
    engine::Event<> OKWindowAction;

    void Setup() override;
    /// Runs the OK actions, then closes.
    void OK();
    ConfirmDialog& AddOKAction(std::function<void()> action);
    /// Runs whenever the dialog closes, after OK as well.
    ConfirmDialog& AddCancelAction(std::function<void()> action);
};

/// A message with only a close button.
class NotificationDialog : public UIWindow {};

}  // namespace Dialogs
}  // namespace Rux2App::UI
