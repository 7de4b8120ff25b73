#pragma once

#include <string>

#include "frame/namespaces.h"

namespace Rux2App::Lib::Events {

/// A message from one scene to another's root objects, such as the town telling the proposal how it was answered.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual void OnReceiveMessage(const std::string& from, const std::string& message) = 0;
};

/// Raised by a page of the settings scene that asks to go back.
class IWebViewEventHandler {
public:
    virtual ~IWebViewEventHandler() = default;
    virtual void OnClickBack() = 0;
};

}  // namespace Rux2App::Lib::Events
