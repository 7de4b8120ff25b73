#include "frame/view/chara/chara_views.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/chara/recolour.h"

namespace Rux2App::Lib::View {

using namespace engine;

namespace {

/// The shadow's size and place, in part pictures (one picture = 1): wide and flat, just under the feet.
constexpr Vec2 kShadowSize{0.8f, 0.2f};
constexpr float kShadowRise = 0.04f;
/// The plum ink of every outline, faint.
constexpr Color32 kShadowColour{91, 58, 82, 0};
constexpr float kShadowAlpha = 0.26f;
/// The character's layer that carries the accessory.
constexpr const char* kAccessoryLayer = "Layer4";

/// Adds the picture component an object of the view draws with, initially switched off.
void addPicture(Node& node, bool image, float size, SpritePtr sprite = nullptr) {
    if (image) {
        node.add<RectTransform>().setAnchored({0.5f, 0.5f}, {size, size});
        auto& picture = node.add<Image>(std::move(sprite));
        picture.raycastTarget = false;
        picture.preserveAspect = true;
        picture.setEnabled(false);
    } else {
        node.add<SpriteRenderer>(std::move(sprite)).setEnabled(false);
    }
}

/// The accessory's layer of a character in the interface: laid over the whole view, so that the view can widen it by
/// its edges, and shaped by its picture.
void addAccessory(Node& layer, float size) {
    addPicture(layer, true, size);
    layer.get<RectTransform>()->setStretched();
    layer.add<AspectRatioFitter>().mode = AspectRatioFitter::Mode::WidthControlsHeight;
}

void addShadow(Node& view, const ViewLook& look) {
    if (!look.shadow) return;
    Node& shadow = view.addChild("Shadow");
    if (look.image) {
        shadow.add<RectTransform>().setAnchored({0.5f, 0.5f}, kShadowSize * look.size);
        shadow.setLocalPosition({0, (kShadowRise - 0.5f) * look.size, 0});
        shadow.add<Image>(shadowSprite()).raycastTarget = false;
    } else {
        shadow.setLocalPosition({0, kShadowRise, 0.01f});
        auto& renderer = shadow.add<SpriteRenderer>(shadowSprite());
        renderer.setSize(kShadowSize);
        renderer.sortingOrder = -2;
    }
}

/// The view's own object, its shadow and its layers; the view component comes last, once its layers exist.
template <class ViewT>
ViewT& makeView(Node& parent, std::string name, const ViewLook& look, const std::vector<std::string>& layerNames) {
    ViewT* made = nullptr;
    parent.addChild(std::move(name), [&](Node& view) {
        addPicture(view, look.image, look.size, look.egg);
        addShadow(view, look);
        Node& layers = view.addChild("Layers");
        if (look.image) layers.add<RectTransform>().setStretched();
        std::vector<Handle<Node>> handles;
        for (const std::string& layerName : layerNames) {
            Node& layer = layers.addChild(layerName);
            if (look.image && std::is_same_v<ViewT, CharaBehaviour> && layerName == kAccessoryLayer)
                addAccessory(layer, look.size);
            else
                addPicture(layer, look.image, look.size);
            handles.emplace_back(layer);
        }
        ViewT& component = view.add<ViewT>();
        component.Layers = std::move(handles);
        component.ImageMode = look.image;
        made = &component;
    });
    return *made;
}

std::vector<std::string> numberedLayers(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Layer" + std::to_string(i));
    return names;
}

/// Laid out at the size of the view it copies, since the copies take the view's places as they stand, and scaled to
/// the size it shows at.
Node& makeImageTarget(Node& parent, float size, float viewSize, const std::string& name,
                      const std::vector<std::string>& layerNames) {
    if (viewSize <= 0) viewSize = size;
    return parent.addChild(name, [&](Node& target) {
        addPicture(target, true, size);
        Node& layers = target.addChild("Layers");
        layers.add<RectTransform>().setAnchored({0.5f, 0.5f}, {viewSize, viewSize});
        layers.setLocalScale(Vec3(size / viewSize, size / viewSize, 1));
        for (const std::string& layerName : layerNames) {
            Node& layer = layers.addChild(layerName);
            if (layerName != kAccessoryLayer) {
                addPicture(layer, true, viewSize);
                continue;
            }
            addAccessory(layer, viewSize);
            // As the view sets it for its pictures, which are all as wide as they are high.
            const float edge = viewSize / kPartPixelsPerUnit;
            layer.get<RectTransform>()->setOffsetMin({-edge, 0});
            layer.get<RectTransform>()->setOffsetMax({edge, 0});
        }
    });
}

}  // namespace

CharaBehaviour& makeCharaView(Node& parent, std::string name, const ViewLook& look) {
    return makeView<CharaBehaviour>(parent, std::move(name), look, numberedLayers(CharaBehaviour::kLayerCount));
}

PetBehaviour& makePetView(Node& parent, std::string name, const ViewLook& look) {
    return makeView<PetBehaviour>(parent, std::move(name), look, {"Layer", "Layer (1)"});
}

AvatarBehaviour& makeAvatarView(Node& parent, std::string name, const ViewLook& look) {
    return makeView<AvatarBehaviour>(parent, std::move(name), look, numberedLayers(AvatarBehaviour::kLayerCount));
}

Node& makeCharaImage(Node& parent, float size, const std::string& prefix, float viewSize) {
    return makeImageTarget(parent, size, viewSize, prefix + "CharaImg", numberedLayers(CharaBehaviour::kLayerCount));
}

Node& makePetImage(Node& parent, float size, const std::string& prefix, float viewSize) {
    return makeImageTarget(parent, size, viewSize, prefix + "PetImg", {"Layer", "Layer (1)"});
}

SpritePtr shadowSprite() {
    static const SpritePtr shadow = [] {
        constexpr int kWidth = 64, kHeight = 16;
        auto texture = std::make_shared<Texture>(kWidth, kHeight, Filter::Smooth);
        const std::span<Color32> pixels = texture->edit();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float dx = (x + 0.5f) / kWidth * 2 - 1, dy = (y + 0.5f) / kHeight * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Solid in the middle, fading over the outer third.
                const float alpha = kShadowAlpha * std::clamp((1 - d) * 3, 0.f, 1.f);
                Color32 c = kShadowColour;
                c.a = std::uint8_t(std::lround(alpha * 255));
                pixels[std::size_t(y) * kWidth + x] = c;
            }
        return SpritePtr(Sprite::of(std::move(texture), {0.5f, 0.5f}, kWidth));
    }();
    return shadow;
}

}  // namespace Rux2App::Lib::View
