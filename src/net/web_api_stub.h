#pragma once

#include "engine/scene/component.h"
#include "net/api_executable.h"

namespace Rux2App::Lib::Net {

/// A transport that never leaves the machine: after one frame it answers the town poll (command 14) with one stamp,
/// the town entry (13) with one arrival, a town action (11) with an empty text, and anything else with failure.
/// It keeps neither the spacing nor the one-at-a-time rule of the live transport.
class WebApiStub final : public engine::Component, public IApiExecutable {
public:
    engine::Routine<ApiAnswer> exec(SendParam param) override;

    /// The canned answer to a request, as `exec` gives it.
    static ApiAnswer answer(const SendParam& param);
};

}  // namespace Rux2App::Lib::Net
