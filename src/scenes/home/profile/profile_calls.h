#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "frame/game_call.h"

namespace Rux2App::Profile {

using Answer = std::function<void(bool, const engine::Value&)>;

/// Sends a command to the connector; the answer, when one is wanted, reaches `owner` only while it lives.
void sendCall(const engine::Component& owner, const std::string& label, engine::Values parameter, Answer answer = {});

}  // namespace Rux2App::Profile
