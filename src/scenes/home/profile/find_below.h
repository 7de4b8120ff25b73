#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace Rux2App::Profile {

/// The object at `path` below the node or below any of its descendants, as a window finds the named parts of a
/// panel that sit inside the panel's frames; null when there is none.
inline engine::Node* findBelow(engine::Node& node, std::string_view path) {
    if (engine::Node* found = node.find(path)) return found;
    for (engine::Node& child : node.children())
        if (engine::Node* found = findBelow(child, path)) return found;
    return nullptr;
}

}  // namespace Rux2App::Profile
