// The engine's frame against the floor: the same backdrop and 400 scaled sprites as the bare painter loop, but as a
// scene with a camera, drawn into a draw list by the engine and painted by the real painter.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "platform/desktop/paint/image_painter.h"
#include "platform/headless/headless_host.h"

namespace {

using namespace engine;

// At 1280x720 and 400 sprites, the 300 timed paints draw one unchanging picture, so their spread
// comes from the machine and not from the scene.
constexpr int width = 1280, height = 720, sprites = 400, samples = 300;

// Opaque and unscaled, one texel to the pixel. The channels stay within a byte: red ends at 120 +
// 99 = 219 and green at 180 + 59 = 239.
SpritePtr backdrop() {
    auto texture = std::make_shared<Texture>(width, height, Filter::Smooth);
    auto pixels = texture->edit();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * width + x] = {std::uint8_t(120 + x % 100), std::uint8_t(180 + y % 60), 220, 255};
    return Sprite::of(std::move(texture));
}

SpritePtr figure() {
    auto texture = std::make_shared<Texture>(64, 64, Filter::Point);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            // Only texels less than 30 from (32, 32) are written: (32, 3) is 29 away and gets a
            // colour, (32, 2) is exactly 30 away and does not.
            if (dx * dx + dy * dy < 900)
                texture->setPixel(x, y, {255, std::uint8_t((x * 4) & 255), std::uint8_t((y * 4) & 255), 255});
        }
    }
    return Sprite::of(std::move(texture));
}

}  // namespace

int main() {
    headless::HeadlessHost host(std::make_unique<ImagePainter>(), {width, height});
    Engine& engine = host.engine();
    engine.scenes().define("Bench", [](Scene& scene) {
        Node& eye = scene.create("Main Camera");
        eye.setLocalPosition({0, 0, -10});
        eye.add<Camera>().orthographicSize = height / 2.f;  // one unit to the pixel
        scene.create("Backdrop").add<SpriteRenderer>(backdrop()).sortingOrder = -1;
        // One sprite serves all 400 nodes, so the run measures many draws of one texture, not 400
        // textures.
        const SpritePtr shared = figure();
        for (int i = 0; i < sprites; ++i) {
            Node& node = scene.create("Figure");
            // A place is first chosen as a top left corner in pixels, y down, then turned into the
            // node's centre, y up from the middle of the window. For i = 13, left is 1261 % 1176 =
            // 85 and top is 689 % 616 = 73, which gives the position (-503, 235).
            const float left = float((i * 97) % (width - 104)), top = float((i * 53) % (height - 104));
            node.setLocalPosition({left + 52 - width / 2.f, height / 2.f - top - 52, 0});
            node.setLocalScale({104 / 64.f, 104 / 64.f, 1});
            node.add<SpriteRenderer>(shared);
        }
    });
    engine.scenes().load("Bench");
    host.step();

    std::vector<double> times;
    // Nothing steps the host between samples, so the times hold painting alone and no updates.
    for (int frame = 0; frame < samples; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        host.paint();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + samples / 2, times.end());
    std::printf("engine_frame_ms %.3f\n", times[samples / 2]);
}
