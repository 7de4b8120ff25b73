#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace Rux2App::MachiCon {

/// Leaves its node's picture undrawn while the curtain is fully down over it: a full-screen picture that nobody
/// sees still costs a frame its time.
class CoveredBy final : public engine::Component {
public:
    explicit CoveredBy(engine::Node& curtain) : curtain_(curtain) {}

protected:
    void animate() override {
        auto* picture = node().get<engine::Graphic>();
        const engine::Node* curtain = curtain_.get();
        if (picture) picture->setEnabled(!(curtain && curtain->activeInHierarchy() && curtain->localPosition().y <= 0));
    }

private:
    engine::Handle<engine::Node> curtain_;
};

}  // namespace Rux2App::MachiCon
