// What a toy is sent besides its characters: the avatar's picture and a partner character's 32 KiB image.
#include <array>

#include <fmt/format.h>

#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

constexpr int avatarWidth = 54, avatarHeight = 72;
constexpr std::size_t imageSize = 0x8000;
constexpr std::array<char, 4> partLetters{'B', 'M', 'A', 'K'};
constexpr std::array<const char*, 3> assetKinds{"Offset", "Tbl", "Char"};
/// Where each part's three assets go in the image: by part (B, M, A, K), then kind (offset, table, pixels).
constexpr std::array<std::array<std::size_t, 3>, 4> offsets{
    {{16, 256, 1024}, {72, 484, 14416}, {148, 488, 21248}, {192, 500, 29184}}};

/// Copies an asset into the image; one that is missing or would run past its end is that slot's fault.
void place(Bytes& image, const TextAssetPtr& asset, std::size_t offset, SystemFault fault) {
    if (!asset || asset->bytes.size() > image.size() - offset) throw fault;
    std::copy(asset->bytes.begin(), asset->bytes.end(), image.begin() + std::ptrdiff_t(offset));
}

}  // namespace

Routine<TexturePtr> ConnectManager::createAvatarTexture(NuvAvatar avatar) {
    const std::array<std::string, 6> layers{fmt::format("{}_2", avatar.hair()), std::to_string(avatar.body()),
                                            std::to_string(avatar.face()),      std::to_string(avatar.bottoms()),
                                            std::to_string(avatar.tops()),      fmt::format("{}_1", avatar.hair())};
    auto picture = std::make_shared<Texture>(avatarWidth, avatarHeight, Filter::Point);
    std::vector<Color32> pixels(std::size_t(avatarWidth) * avatarHeight);
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const SpritePtr part = co_await GetSprite("avatar/sprites", layers[layer]);
        // Parts are drawn to the picture's own size; any other would land on the wrong pixels.
        if (!part || !part->texture || part->texture->width() != avatarWidth || part->texture->height() != avatarHeight)
            throw SystemFault::text(fmt::format("902{:02}", layer), "get data failed");
        const std::span<const Color32> source = part->texture->pixels();
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (source[i].a != 0) pixels[i] = source[i];
    }
    std::copy(pixels.begin(), pixels.end(), picture->edit().begin());
    co_return picture;
}

Routine<Bytes> ConnectManager::createCharaData(int toyFlag, NuvChara chara) {
    Bytes image(imageSize, 0);
    const std::string start = "chara/bin/00_start";
    place(image, co_await GetText(start, "00CharSet_Offset_Tbl"), 0,
          SystemFault::text("90100", "get data failed:" + start + "/00CharSet_Offset_Tbl"));
    for (std::size_t part = 0; part < partLetters.size(); ++part) {
        const int id = part < chara.parts.size() ? chara.parts[part] : 0;
        const std::string package = fmt::format("chara/bin/c{:04}", id);
        for (std::size_t kind = 0; kind < assetKinds.size(); ++kind) {
            std::string name =
                fmt::format("{:02}c{:04}_{}_{}", part + 1 + 4 * kind, id, assetKinds[kind], partLetters[part]);
            if (part == 0 && kind == 1 && toyFlag == 2) name += "_en";
            place(image, co_await GetText(package, name), offsets[part][kind],
                  SystemFault::text(fmt::format("901{}{}", part, kind), "get data failed:" + package + "," + name));
        }
    }
    co_return image;
}

}  // namespace Rux2App::Lib::Net
