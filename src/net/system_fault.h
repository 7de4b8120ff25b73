#pragma once

#include <stdexcept>
#include <string>

#include "frame/interfaces/viewer.h"

namespace Rux2App::Lib::Net {

/// A failure that no scene can handle. Thrown out of a label routine, it reaches the guard that every label runs in,
/// which puts it on the system error panel and then stops all of the connector's routines.
class SystemFault : public std::runtime_error {
public:
    enum class Form { Text, Result, Detail };

    /// A fixed code and message, such as "99000".
    static SystemFault text(std::string code, std::string message) {
        return SystemFault(Form::Text, std::move(code), std::move(message), 0, 0, 0);
    }
    /// The server refused command `api` with a non-zero result code.
    static SystemFault refused(int api, int result) { return SystemFault(Form::Result, "", "", api, result, 0); }
    /// The server answered command `api` with a detail that the routine does not handle.
    static SystemFault detail(int api, int detail) { return SystemFault(Form::Detail, "", "", api, 0, detail); }
    /// The exchange of command `api` failed, or its reply could not be read as one.
    static SystemFault transport(int api, std::string message) {
        return text(std::to_string(api) + "-?", std::move(message));
    }

    /// Leaves the connector's other routines running (the one refusal that a scene can live with).
    SystemFault&& keepRoutines() && {
        cancelAll_ = false;
        return std::move(*this);
    }
    bool cancelsAll() const { return cancelAll_; }
    Form form() const { return form_; }
    const std::string& code() const { return code_; }

    /// Shows it on the panel in its own form.
    void report(View::ISystemViewer& viewer) const {
        switch (form_) {
            case Form::Text: viewer.systemError(code_, message_); break;
            case Form::Result: viewer.systemError(api_, result_); break;
            case Form::Detail: viewer.systemError(api_, 0, detail_); break;
        }
    }

private:
    SystemFault(Form form, std::string code, std::string message, int api, int result, int detail)
        : runtime_error(form == Form::Text
                            ? code + " " + message
                            : std::to_string(api) + "-" + std::to_string(result) + "-" + std::to_string(detail)),
          form_(form),
          code_(std::move(code)),
          message_(std::move(message)),
          api_(api),
          result_(result),
          detail_(detail) {}

    Form form_;
    std::string code_, message_;
    int api_, result_, detail_;
    bool cancelAll_ = true;
};

}  // namespace Rux2App::Lib::Net
