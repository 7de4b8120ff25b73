#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/model/pet.h"
#include "frame/view/chara/base_behaviour.h"

namespace Rux2App::Lib::View {

/// Draws a character's companion pet: a recoloured body with a face placed at the body's marker, in three motions
/// ("idle", "walk", "glad1").
class PetBehaviour : public BaseBehaviour {
public:
    static constexpr int kLayerCount = 2;

    /// Forgets the last pet and draws this one; the view is ready once the returned routine has finished.
    engine::RoutineHandle init(NuvPetPtr pet);

protected:
    engine::Routine<> createframe(FramePtr item) override;
    engine::Routine<engine::SpritePtr> buildLayer(int layer, std::string key, engine::TexturePtr texture,
                                                  AnimationFrame& item) override;
    void warn(const std::string& message) const override;

private:
    engine::Routine<> build(NuvPetPtr pet);

    std::vector<int> mpalettes;
    std::array<std::optional<std::string>, kLayerCount> mlabels;
    int mbid = 0;
    int mfid = 0;
};

}  // namespace Rux2App::Lib::View
