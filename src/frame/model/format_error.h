#pragma once

#include <stdexcept>

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// Outside data that does not read as what it claims to be: a malformed number, a short toy record, a broken object
/// stream. Every reader of other users' or the toy's data throws this one type, so that a caller can fall back.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Rux2App::Lib::Model
