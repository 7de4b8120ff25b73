#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// The serialised records tell a missing text or list apart from an empty one, and other phones rely on it.
using NullableText = std::optional<std::string>;
using NullableInts = std::optional<std::vector<int>>;

}  // namespace Rux2App::Lib::Model
