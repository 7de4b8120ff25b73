#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/draw/sprite.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// Every view draws at this many part pixels to one world unit.
inline constexpr float kPartPixelsPerUnit = 44;

/// The eight colours that replace the eight key tones, lightest first.
using TonePalette = std::array<engine::Color32, 8>;

/// The palette row of the colour table, as bytes.
TonePalette palette(int pver, int pno);

/// How one part picture is turned into a sprite.
struct RecolourRecipe {
    enum class Kind {
        /// A character's base: its top row names four key colours (transparent, and what lies under the red,
        /// yellow and blue markers); the markers say where the other parts go.
        Base,
        /// Any other character part: the base's first key colour is transparent.
        Part,
        /// A companion pet's body or face: the top row names the transparent colour and what lies under the
        /// yellow marker.
        Pet,
    };
    Kind kind = Kind::Part;
    TonePalette colours{};
    /// Whether the dark-blue band takes `fixedColour` (palettes of the second version on).
    bool darkBand = false;
    engine::Color32 fixedColour{};
    /// For a part: the transparent colour read from the last base.
    engine::Color32 transparent{};

    bool operator==(const RecolourRecipe&) const = default;
};

/// The sprite made of a part picture, with what the picture said about itself.
struct RecolouredPart {
    engine::SpritePtr sprite;
    /// A base's four key colours.
    std::array<engine::Color32, 4> keys{};
    /// Pixel indices (row × width + column, rows from the bottom) of the red, yellow and blue markers; 0 when absent.
    int red = 0, yellow = 0, blue = 0;
};

/// Recolours a part picture into a new sprite: key pixels and the transparent colour vanish, markers take the
/// colour they stand on, and each key tone takes the palette's colour of the same place.
RecolouredPart recolour(const engine::Texture& source, const RecolourRecipe& recipe);

/// Where a part hangs on a base picture of `width` × `height` pixels, from the marker pixel's column and its top
/// (its row from the bottom, plus one). In the interface (`imageHeight`, the base layer's rectangle height, given)
/// it is measured from the rectangle's middle in interface units; in the world from the base's bottom middle in
/// world units.
engine::Vec3 partPlace(std::optional<float> imageHeight, int width, int height, float column, float top);
/// The same for a marker's pixel index.
engine::Vec3 markerPlace(std::optional<float> imageHeight, int width, int height, int index);

/// Forty characters come into the town at once, most of them wearing parts that others wear in the same colours:
/// the same picture under the same recipe is recoloured once and shared by every view that shows it, for as long
/// as one of them does.
class RecolourCache {
public:
    RecolourCache() = delete;

    /// The shared result for this picture and recipe, made now if no view holds it.
    static RecolouredPart get(const engine::TexturePtr& source, const RecolourRecipe& recipe);
    /// How many pictures have been recoloured since the program started; for measuring the sharing.
    static std::size_t made();
};

}  // namespace Rux2App::Lib::View
