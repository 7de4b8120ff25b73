#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Rux2App::theme {

/// Shows its note while the list it watches holds nothing, so that an empty list tells the child there is nothing
/// yet and how it comes, instead of showing a blank page. The list's own controller never needs to know of it.
class EmptyNote final : public engine::Component {
public:
    engine::Handle<engine::Node> list;
    engine::Handle<engine::Node> note;

protected:
    void update() override;
};

}  // namespace Rux2App::theme
