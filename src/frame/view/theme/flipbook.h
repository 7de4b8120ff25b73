#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Rux2App::theme {

/// One picture of a flipbook and how long it stays.
struct FlipFrame {
    engine::SpritePtr sprite;
    float seconds = 0.2f;
};

/// Turns the pages of a looping flipbook on its node's image, by game time; it starts from the first page each time
/// it is shown.
class Flipbook final : public engine::Component {
public:
    explicit Flipbook(std::vector<FlipFrame> frames) : frames_(std::move(frames)) {}

protected:
    void onEnable() override;
    void animate() override;

private:
    void show();

    std::vector<FlipFrame> frames_;
    std::size_t page_ = 0;
    float left_ = 0;
};

}  // namespace Rux2App::theme
