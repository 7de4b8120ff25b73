#include "frame/view/chara/pet_behaviour.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "frame/view/chara/asset_fetch.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/chara/recolour.h"

namespace Rux2App::Lib::View {

using namespace engine;

RoutineHandle PetBehaviour::init(NuvPetPtr pet) {
    resetData();
    return startRoutine(build(std::move(pet)));
}

Routine<> PetBehaviour::build(NuvPetPtr pet) {
    if (!pet || pet->parts.size() < 2 || pet->colors.empty() || layerCount() < kLayerCount) {
        Log::warning("pet data unknown format.");
        co_return;
    }
    mpalettes = pet->colors;
    mbid = pet->parts[0];
    mfid = pet->parts[1];
    const std::string body = fmt::format("nv18_b0{}", mbid), face = fmt::format("nv18_m0{}", mfid);
    mlabels = {fmt::format("pet/nv18/c0{}", mbid), fmt::format("pet/nv18/c0{}", mfid)};
    const auto frame = [&](int bodyCode, int faceCode) {
        return std::vector<std::optional<std::string>>{fmt::format("{}_{:02d}", body, bodyCode),
                                                       fmt::format("{}_{:02d}", face, faceCode)};
    };
    AddAnimation(MotionLabel::IDLE, frame(1, 1));
    AddAnimation(MotionLabel::WALK, frame(1, 1));
    AddAnimation(MotionLabel::WALK, frame(2, 2));
    AddAnimation(MotionLabel::GLAD1, frame(3, 2));
    co_await presetsps();
    co_await SetupFrame(MotionLabel::IDLE, 0);
    mready = true;
}

Routine<> PetBehaviour::createframe(FramePtr item) {
    if (item->Keys.empty()) co_return;
    item->Sprites.clear();
    item->Points.clear();
    for (int i = 0; i < kLayerCount; ++i) {
        const std::optional<std::string> key =
            std::size_t(i) < item->Keys.size() ? item->Keys[std::size_t(i)] : std::nullopt;
        if (!key || !mlabels[std::size_t(i)]) {
            item->Sprites.push_back(nullptr);
            continue;
        }
        if (const auto cached = msprites.find(*key); cached != msprites.end()) {
            item->Sprites.push_back(cached->second.sp);
            if (i == 0) item->Points = cached->second.points;
            continue;
        }
        const std::string package = *mlabels[std::size_t(i)];
        const TexturePtr texture = co_await fetchTexture(package, *key);
        if (!texture) {
            ManagerObject::PutLog(fmt::format("pet tex2d failed:{}:{}", package, *key), true);
            if (std::size_t(i) < item->Keys.size()) item->Keys[std::size_t(i)].reset();
            item->Sprites.push_back(nullptr);
            continue;
        }
        RecolourRecipe recipe;
        recipe.kind = RecolourRecipe::Kind::Pet;
        recipe.colours = palette(0, i == 0 ? mpalettes[0] : 0);
        const RecolouredPart part = RecolourCache::get(texture, recipe);
        if (i == 0) {
            const std::optional<float> image = ImageMode ? std::optional(layerSize(0).y) : std::nullopt;
            const Vec3 face = markerPlace(image, texture->width(), texture->height(), part.yellow);
            item->Points = {Vec3(0, 0, 0), face};
        }
        item->Sprites.push_back(part.sprite);
        msprites[*key] = VSData{part.sprite, i == 0 ? item->Points : std::vector<Vec3>()};
    }
    if (!item->Sprites[0] || item->Points.empty()) {
        ManagerObject::PutLog(fmt::format("pet base parts failed:{}", mbid), true);
        item->Keys.clear();
        item->Sprites.clear();
        item->Points.clear();
        co_return;
    }
    // The face in front of the body.
    if (!ImageMode) item->Points[1].z = -0.001f;
}

}  // namespace Rux2App::Lib::View
