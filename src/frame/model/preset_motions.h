#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// The animations whose frames a character or pet view builds before it first shows, so that they play at once. A
/// data asset that scenes hand to their views.
struct PreSetMotions {
    std::vector<std::string> labels;
};

using PreSetMotionsPtr = std::shared_ptr<const PreSetMotions>;

}  // namespace Rux2App::Lib::Model
