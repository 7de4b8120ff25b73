#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::Utils {

/// A sink for developers' log lines and toy data dumps.
class IDebugger {
public:
    virtual ~IDebugger() = default;
    virtual void PutLog(const std::string& message, bool eflag) = 0;
    virtual void visitput(const engine::Bytes& data) = 0;
};

/// A scene that obeys the debug console's commands.
class IDebugReceiver {
public:
    virtual ~IDebugReceiver() = default;
    virtual void dreceive(const std::string& command, const std::vector<std::string>& parameter) = 0;
};

}  // namespace Rux2App::Lib::Utils
