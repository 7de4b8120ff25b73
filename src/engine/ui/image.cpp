/*
 * Turns an image's settings into calls on the draw writer. The sprite's region and the node's
 * rectangle are paired as one slice, which is then drawn whole, cut into nine, cut straight, or
 * drawn through clips for a radial fill. Colour and inherited alpha are folded into one tint that
 * every piece shares.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

void Image::draw(DrawWriter& out, const Affine& toScreen, const Rect& rect, float alpha) {
    const Color tint = color.withAlpha(color.a * alpha);
    if (tint.a <= 0 || rect.empty()) return;
    // Without a sprite the type and the fill settings have no effect.
    if (!sprite) {
        out.solid(toScreen, rect, tint);
        return;
    }
    geometry::Slice whole{sprite->region, rect};
    if (preserveAspect && sprite->region.size().y > 0) {
        const Vec2 size = sprite->region.size();
        // Only the target shrinks, and it does so before the type is considered, so sliced and
        // filled images are cut from the fitted rectangle too.
        whole.target = geometry::fitAspect(rect, size.x / size.y, {0.5f, 0.5f});
    }
    switch (type) {
        case Type::Simple: out.image(toScreen, whole.target, sprite->texture, whole.source, tint); return;
        case Type::Sliced: {
            std::array<geometry::Slice, 9> slices;
            const int count = geometry::nineSlice(whole.source, sprite->border, whole.target, borderScale, slices);
            for (int i = 0; i < count; ++i)
                out.image(toScreen, slices[std::size_t(i)].target, sprite->texture, slices[std::size_t(i)].source,
                          tint);
            return;
        }
        case Type::Filled: {
            if (fillAmount <= 0) return;
            if (fillMethod == geometry::FillMethod::Radial360) {
                drawRadial(out, toScreen, whole, tint);
                return;
            }
            const geometry::Slice part = geometry::straightFill(whole, fillMethod, fillAmount, fillFromEnd);
            out.image(toScreen, part.target, sprite->texture, part.source, tint);
            return;
        }
    }
}

// A radial fill from the top, clockwise: whole quarters are clipped to their quadrant, and the last, partial quarter
// to its quadrant and to the half-plane behind the fill's edge, both clips being rectangles the painter intersects.
void Image::drawRadial(DrawWriter& out, const Affine& toScreen, const geometry::Slice& whole, Color tint) const {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    // A full turn needs no clips, so it is drawn as one plain image.
    if (amount >= 1) {
        out.image(toScreen, whole.target, sprite->texture, whole.source, tint);
        return;
    }
    const Vec2 centre = whole.target.centre(), half = whole.target.size() * 0.5f;
    // The clipping square extends half of this each way along the edge, which is at least the
    // quadrant's diagonal: for halves of 30 and 40 that is 70 against 50.
    const float reach = 2 * (half.x + half.y);
    const float turn = fillFromEnd ? 1.f : -1.f;  // clockwise runs against the usual angle
    const float start = kPi / 2;
    // An amount of 0.6 gives two whole quarters and a third that is 0.4 filled; the fourth is
    // never reached.
    for (int quarter = 0; quarter < 4 && float(quarter) * 0.25f < amount; ++quarter) {
        const float from = start + turn * float(quarter) * kPi / 2;
        const float mid = from + turn * kPi / 4;
        // The quarter's middle angle picks its corner: the first clockwise quarter has its middle
        // at 45 degrees, where both signs are positive, so it is the top right one.
        const Vec2 corner = centre + Vec2(std::cos(mid) > 0 ? half.x : -half.x, std::sin(mid) > 0 ? half.y : -half.y);
        const Rect quadrant{glm::min(centre, corner), glm::max(centre, corner)};
        const float filled = std::min(amount - float(quarter) * 0.25f, 0.25f) * 4;
        out.pushClip(toScreen, quadrant);
        if (filled < 1) {
            // The half-plane on the filled side of the edge, as a large square turned to the edge's angle.
            const float edge = from + turn * filled * kPi / 2;
            const Vec2 along(std::cos(edge), std::sin(edge));
            // The normal points back towards the part already swept, so it changes side with the
            // direction of the turn.
            const Vec2 inward = turn > 0 ? Vec2(along.y, -along.x) : Vec2(-along.y, along.x);
            // Maps the unit square so that one side lies on the edge, centred on the image's
            // centre, and the rest reaches over the filled side.
            const Affine turned{along * reach, inward * reach, centre - along * reach * 0.5f};
            out.pushClip(toScreen * turned, {{0, 0}, {1, 1}});
        }
        // Each quarter draws the whole picture and leaves the cutting to the clips, so the texture
        // needs no coordinates of its own for a quarter.
        out.image(toScreen, whole.target, sprite->texture, whole.source, tint);
        // The pops must match the pushes above, or a clip would stay on for whatever is drawn
        // next.
        if (filled < 1) out.popClip();
        out.popClip();
    }
}

}  // namespace engine
