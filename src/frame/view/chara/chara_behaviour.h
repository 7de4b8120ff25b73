#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "frame/model/characters.h"
#include "frame/view/chara/base_behaviour.h"

namespace Rux2App::Lib::View {

/// Draws one pet character from its part pictures: base, face, head piece and clothes, each recoloured with the
/// character's palettes, and an accessory. The base picture marks where the other parts sit; the character's growth
/// stage says which motions it has. An egg shows the picture on the view's own object instead.
///
///     CharaBehaviour& view = makeCharaView(street, "Walker", {});
///     co_await view.init(chara);
///     view.gotoAndPlay(MotionLabel::WALK);
class CharaBehaviour : public BaseBehaviour {
public:
    static constexpr int kLayerCount = 5;

    /// Forgets the last character and draws this one; the view is ready once the returned routine has finished.
    engine::RoutineHandle init(NuvCharaPtr chara);
    /// Whether a camera sees the character; always true in the interface.
    bool isCameraVisible() const;

    /// Added to the sorting order of every layer in the world, so that a scene can stack whole characters (the
    /// layers of one character keep their own order among themselves).
    int sortingOffset = 0;

protected:
    engine::Routine<> createframe(FramePtr item) override;
    engine::Routine<engine::SpritePtr> buildLayer(int layer, std::string key, engine::TexturePtr texture,
                                                  AnimationFrame& item) override;

private:
    engine::Routine<> build(NuvCharaPtr chara);
    /// Reads the accessory's anchor for base frame `frame`: the offset, and the accessory's kind (0 when none).
    engine::Routine<> readAnchor(std::string baseKey, std::string accessoryKey);
    int paletteOf(int layer) const;
    std::vector<engine::Vec3> placesOf(int width, int height, int yellow, int red, int blue) const;
    void applyDrawingOrder(AnimationFrame& frame);
    /// In the interface, the accessory layer takes the view's width and the shape of its picture.
    void fitAccessory(const engine::Texture& texture);

    int mver = 0;
    int mtoyver = 0;
    int mbid = 0;
    int mmid = 0;
    int macc = 0;
    int maid = 0;
    int mkid = 0;
    std::array<std::optional<std::string>, kLayerCount> mlabels;
    std::vector<int> mpalettes;
    int mpver = 0;
    std::array<engine::Color32, 4> mkeys{};
    /// The picture key of each part, before the frame number.
    std::array<std::string, kLayerCount> mpartKeys;
    /// The accessory code ("nv16_ac00063") and the name of its anchor text.
    std::string maccCode, manchorName;
    /// What the last anchor text said: the kind (1 head, 2 body; 0 when none was read) and the offset in pixels.
    int manchorKind = 0;
    engine::Vec2 manchor{0, 0};
    bool mbackBody = false;
};

}  // namespace Rux2App::Lib::View
