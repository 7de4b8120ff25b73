/*
 * Builds the mascot as a shadow and four pictures stacked at the same spot, one for each pose,
 * each with a Flipbook that feeds its Image. Only the idle picture starts active, and
 * PindlBehaviour receives all four through mcList.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/mascot/pindl_behaviour.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/mascot_art.h"
#include "frame/view/theme/skin.h"

namespace Rux2App::theme {

Lib::View::PindlBehaviour& mascot(engine::Node& parent, std::string name, const MascotLook& look) {
    using mascot_art::Pose;
    // Twelve rows of the art are not counted in the height asked for, so the whole picture stands
    // 12 art pixels taller than look.height.
    const float pixel = look.height / float(mascot_art::height - 12);
    const Vec2 size{float(mascot_art::width) * pixel, float(mascot_art::height) * pixel};
    // The node stands where the feet touch the ground.
    engine::Node& node = group(parent, std::move(name), look.at, {size.x, 0}, look.anchor);

    engine::Node& shadow = group(node, "Shadow", {0, pixel * 2}, {size.x * 0.8f, pixel * 5});
    auto& shade = shadow.add<engine::Image>(skin::shadow());
    shade.raycastTarget = false;

    auto& pindl = node.add<Lib::View::PindlBehaviour>();
    const std::pair<const char*, Pose> poses[] = {
        {"idle", Pose::Idle}, {"walk", Pose::Walk}, {"jump", Pose::Jump}, {"guide", Pose::Guide}};
    for (const auto& [label, pose] : poses) {
        engine::Node& picture = group(node, label, {0, 0}, size, anchor::bottom);
        auto& image = picture.add<engine::Image>();
        image.raycastTarget = false;
        picture.add<Flipbook>(mascot_art::frames(pose));
        picture.setActive(pose == Pose::Idle);
        // The list keeps the order of `poses`: idle, walk, jump, guide.
        pindl.mcList.emplace_back(picture);
    }
    return pindl;
}

}  // namespace Rux2App::theme
