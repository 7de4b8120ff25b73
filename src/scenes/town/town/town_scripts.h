#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/pointer.h"
#include "scenes/town/town/town_event_handler.h"

/// Small scripts the town's scene objects may carry.
namespace Rux2App::Town {

/// Tells the town bus that its interface object was clicked.
class Clickcon final : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<TownEventHandler> handler;

    bool handlesPress() const override { return true; }
    void click(const engine::PointerEvent&) override;
};

/// Grows or shrinks its interface rectangle back to its own size.
class Maskscript final : public engine::Component {
public:
    static constexpr float kSeconds = 2;
    void Maskmove();
};

/// Widens or narrows the main camera's view so that it spans as much across as on a screen of the design's shape,
/// whatever the screen's.
class UIcamera final : public engine::Component {
public:
    static constexpr float kDesignAspect = 1.7786666f;
    /// The camera changed; the scene's "Main Camera" when unset.
    engine::Handle<engine::Camera> mainCamera;

protected:
    void awake() override;
};

/// An outline of any interface graphic: copies of it beneath, `m_nEffectNumber` of them around a circle of radius
/// `m_EffectDistance`, all in `m_EffectColor`.
class CircleOutline final : public engine::GraphicEffect {
public:
    engine::Color m_EffectColor = engine::Color::black();
    float m_EffectDistance = 1;
    int m_nEffectNumber = 4;
    /// The copies fade with the graphic.
    bool m_UseGraphicAlpha = true;

    void addCopies(std::vector<engine::GraphicCopy>& copies) const override;
};

}  // namespace Rux2App::Town
