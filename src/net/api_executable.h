#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "net/send_param.h"

namespace Rux2App::Lib::Net {

/// How one exchange with the game server ended: the reply body, or why there was none.
struct ApiAnswer {
    bool ok = false;
    /// The body on success, else the error text.
    std::string text;
};

/// The transport to the game server. Each exchange keeps its own result, so that an abandoned one touches nothing.
class IApiExecutable {
public:
    virtual ~IApiExecutable() = default;
    /// Sends the request, retrying as the transport sees fit, and gives how it ended. Awaited by the asking routine;
    /// stopping that routine abandons the exchange and frees the transport for the next one.
    virtual engine::Routine<ApiAnswer> exec(SendParam param) = 0;
};

}  // namespace Rux2App::Lib::Net
