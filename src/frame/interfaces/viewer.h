#pragma once

#include <functional>
#include <string>

#include "engine/core/value.h"
#include "frame/namespaces.h"
#include "frame/view/overlay.h"

namespace Rux2App::Lib::View {

/// A system dialog's one answer.
using DialogCallback = std::function<void(int)>;

/// Scene and dialog navigation. Every screen is a scene loaded by its label.
class IViewer {
public:
    virtual ~IViewer() = default;
    /// Replaces all scenes by `label` and records it in the history.
    virtual void change(const std::string& label, engine::Values parameter) = 0;
    /// Opens the system dialog `label`; `callback` (may be empty) hears its one answer.
    virtual void dialog(const std::string& label, engine::Values parameter, DialogCallback callback) = 0;
    /// Loads the scene `label` on top of the current ones; the overlay, to wait on until it is over.
    virtual Overlay add(const std::string& label, engine::Values parameter) = 0;
    /// Unloads a scene that `add` loaded. (Capitalised, since the plain word is taken by the language.)
    virtual void Delete(const std::string& label) = 0;
    /// Changes to the previous entry of the history.
    virtual void back() = 0;
    /// Returns to the start-up scene, abandoning whatever scene work is under way.
    virtual void reboot() = 0;
    /// The label that was current when the latest `change` was asked for; empty on the first one after start-up.
    virtual std::string GetBackLabel() const = 0;
};

/// The system error panel, which the connector and the asset service find on the services object.
class ISystemViewer {
public:
    virtual ~ISystemViewer() = default;
    virtual void systemError(const std::string& code, const std::string& message) = 0;
    /// A refused request: the command number, the server's result code and its detail.
    virtual void systemError(int api, int result, int detail) = 0;
    virtual void systemError(int api, int result) = 0;
};

/// What a system dialog offers the view service.
class IDialogInitiarizable {
public:
    virtual ~IDialogInitiarizable() = default;
    /// Fills the dialog, which is already showing; it answers once through `callback`.
    virtual void init(const engine::Values& parameter, DialogCallback callback) = 0;
};

/// A scene's own dialog that its scene fills before showing it.
class IInitiarizable {
public:
    virtual ~IInitiarizable() = default;
    virtual void init(const engine::Values& parameter) = 0;
};

}  // namespace Rux2App::Lib::View
