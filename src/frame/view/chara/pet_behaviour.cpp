/*
 * Builds a two-layer pet from its data: a routine checks the data, derives the picture names,
 * registers the motions, loads what they need and shows the first idle frame. While a frame is
 * being made, the body layer is recoloured first and leaves the marker's place in the frame, and
 * that place is where the face goes.
 */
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
    // Body and face numbers are read from parts 0 and 1 and the body's palette row from colour 0,
    // so each must exist before the reads below.
    if (!pet || pet->parts.size() < 2 || pet->colors.empty() || layerCount() < kLayerCount) {
        Log::warning("pet data unknown format.");
        co_return;
    }
    mpalettes = pet->colors;
    mbid = pet->parts[0];
    mfid = pet->parts[1];
    // With mbid 3, frame(2, 2) names the body picture "nv18_b03_02".
    const std::string body = fmt::format("nv18_b0{}", mbid), face = fmt::format("nv18_m0{}", mfid);
    mlabels = {fmt::format("pet/nv18/c0{}", mbid), fmt::format("pet/nv18/c0{}", mfid)};
    const auto frame = [&](int bodyCode, int faceCode) {
        return std::vector<std::optional<std::string>>{fmt::format("{}_{:02d}", body, bodyCode),
                                                       fmt::format("{}_{:02d}", face, faceCode)};
    };
    AddAnimation(MotionLabel::IDLE, frame(1, 1));
    // Walk is registered twice, once for each of its frames: pictures 1, then pictures 2.
    AddAnimation(MotionLabel::WALK, frame(1, 1));
    AddAnimation(MotionLabel::WALK, frame(2, 2));
    AddAnimation(MotionLabel::GLAD1, frame(3, 2));
    co_await presetsps();
    co_await SetupFrame(MotionLabel::IDLE, 0);
    // Set last, after the first frame is up; a pet turned away above never gets this far.
    mready = true;
}

Routine<> PetBehaviour::createframe(FramePtr item) {
    if (!co_await buildLayers(item, mlabels, "pet", mbid)) co_return;
    // The face in front of the body.
    if (!ImageMode) item->Points[1].z = -0.001f;
}

Routine<SpritePtr> PetBehaviour::buildLayer(int layer, std::string, TexturePtr texture, AnimationFrame& item) {
    RecolourRecipe recipe;
    recipe.kind = RecolourRecipe::Kind::Pet;
    // Only the body takes the pet's own colour; the face uses row 0 of the same palette version.
    recipe.colours = palette(0, layer == 0 ? mpalettes[0] : 0);
    const RecolouredPart part = RecolourCache::get(texture, recipe);
    if (layer == 0) {
        const std::optional<float> image = ImageMode ? std::optional(layerSize(0).y) : std::nullopt;
        item.Points = {Vec3(0, 0, 0), markerPlace(image, texture->width(), texture->height(), part.yellow)};
    }
    co_return part.sprite;
}

void PetBehaviour::warn(const std::string& message) const {
    ManagerObject::PutLog(message, true);
}

}  // namespace Rux2App::Lib::View
