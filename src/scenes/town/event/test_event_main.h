#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/startup/test_register.h"

namespace Rux2App {

/// The developers' look at an event's character on its own: character 16, with no name, drawn when the scene starts.
class testeventmain final : public engine::Component {
public:
    /// Carries the character view.
    engine::Handle<engine::Node> chara1;
    /// The test services, whose reference tables the character is drawn from.
    engine::Handle<Lib::TestRegister> services;

protected:
    void start() override;

private:
    engine::Routine<> show();
};

}  // namespace Rux2App
