#pragma once

#include "engine/scene/component.h"
#include "frame/view/mascot/pindl_behaviour.h"

namespace Rux2App::Lib::View {

/// Keeps the mascot on a loading cover lively: idle at first, then every few seconds a walk or a jump, by chance.
class LoadingBehaviour final : public engine::Component {
public:
    engine::Handle<PindlBehaviour> pindl;

protected:
    void onEnable() override;

private:
    engine::Routine<> emote();
};

}  // namespace Rux2App::Lib::View
