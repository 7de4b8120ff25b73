#pragma once

#include "frame/namespaces.h"

namespace Rux2App::Lib::Events {

/// Told when an account page asks to go back to the screen that opened it.
class IWebViewEventHandler {
public:
    virtual ~IWebViewEventHandler() = default;
    virtual void OnClickBack() = 0;
};

}  // namespace Rux2App::Lib::Events
