#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Rux2App::MachiCon {

/// Keeps a text as opaque as the picture it is written on, so that the two fade in and out together.
class FadeWith final : public engine::Component {
public:
    explicit FadeWith(engine::Graphic& source) : source_(&source) {}

protected:
    void animate() override {
        auto* text = node().get<engine::Text>();
        if (source_ && text) text->color = text->color.withAlpha(source_->color.a);
    }

private:
    engine::Handle<engine::Graphic> source_;
};

}  // namespace Rux2App::MachiCon
