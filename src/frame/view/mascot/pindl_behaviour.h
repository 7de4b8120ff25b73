#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// The mascot's poses: one prepared object per pose, of which only the current one shows.
class PindlBehaviour final : public engine::Component {
public:
    /// One object per pose, in the order of `labels`.
    std::vector<engine::Handle<engine::Node>> mcList;
    const std::vector<std::string> labels{"idle", "walk", "jump", "guide"};

    /// Shows the pose; asking for the current one again does nothing. A pose it lacks is an error and leaves the
    /// picture as it was, though the label is remembered.
    void gotoAndPlay(const std::string& label);
    /// The pose last asked for; empty until the first.
    const std::string& nowLabel() const { return mlabel_; }

private:
    std::string mlabel_;
};

}  // namespace Rux2App::Lib::View
