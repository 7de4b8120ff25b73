/*
 * Builds a character's animations from its data record in a chain of coroutines. Starting a
 * character clears the last one, derives a package name and a key stem per part, turns the motion
 * table for its growth stage into animations, and reports ready only after the presets and the
 * first idle frame are set up. The base class calls back for frames and for new pictures. The base
 * picture has to come first, because its recolouring yields the key colour and marker pixels that
 * the parts and their places depend on.
 */
#include "frame/view/chara/chara_behaviour.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/model/format_error.h"
#include "frame/view/chara/asset_fetch.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/chara/motion_tables.h"
#include "frame/view/chara/recolour.h"
#include "toy/data/chara_management.h"

namespace Rux2App::Lib::View {

using namespace engine;

namespace {

// Indexed like `ids` in `build` and like layers 0 to 3, so the three orders must change together.
constexpr std::array<char, 4> kPartLetters{'b', 'm', 'a', 'k'};
/// The accessory's anchor counts from this pixel of the base when it hangs on the body.
constexpr int kBodyAnchorIndex = 1078;
/// What a face becomes on a grown-up whose base, face and head come from one character not of its own sex.
constexpr int kMixedFace = 15;

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool lowerAlnum(std::string_view text) {
    return !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string_view::npos;
}

/// The three pieces of "prefix_<tag><digits>_<digits>", when the key has that shape.
std::optional<std::array<std::string_view, 3>> keyPieces(std::string_view key, std::string_view tag) {
    const std::size_t first = key.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = key.find('_', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view prefix = key.substr(0, first), middle = key.substr(first + 1, second - first - 1),
                           frame = key.substr(second + 1);
    // `starts_with` must be tested before `substr`, which throws when the middle is shorter than
    // the tag. A further underscore lands in the last piece and fails the digit test.
    // "nv16_ac00063_1" with tag "ac" gives "nv16", "00063" and "1", all views into `key`, which
    // must outlive them.
    if (!lowerAlnum(prefix) || !middle.starts_with(tag) || !allDigits(middle.substr(tag.size())) || !allDigits(frame))
        return std::nullopt;
    return std::array{prefix, middle.substr(tag.size()), frame};
}

// Leading zeros are fine: "03" gives 3. A number too large for an int leaves the result at 0.
int number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Never returns an empty list: empty text gives one empty line, and a final line break gives an
// empty last line.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('\n', from);
        out.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

}  // namespace

RoutineHandle CharaBehaviour::init(NuvCharaPtr chara) {
    resetData();
    // An egg's picture belongs to eggs only: a character that has hatched since must not stand in front of it.
    showOwnPicture(false);
    return startRoutine(build(std::move(chara)));
}

bool CharaBehaviour::isCameraVisible() const {
    if (ImageMode) return true;
    const auto* renderer = dynamic_cast<const SpriteRenderer*>(layerGraphic(0));
    return renderer && renderer->isVisible();
}

// Each early return except the egg's leaves `mready` false, as `resetData` set it, so a rejected
// character never becomes ready.
Routine<> CharaBehaviour::build(NuvCharaPtr chara) {
    if (!chara) {
        Log::warning("chara data none.");
        co_return;
    }
    if (chara->IsNuvego()) {
        showOwnPicture(true);
        mready = true;
        co_return;
    }
    // Guards the indexing of `parts` below, and makes sure that keys for `kLayerCount` layers fit,
    // since `AddAnimation` refuses more keys than layers.
    if (chara->parts.size() < 4 || chara->colors.size() < 3 || layerCount() < kLayerCount) {
        Log::warning("chara data unknown format.");
        co_return;
    }
    mver = chara->version;
    mtoyver = chara->toyver;
    mbid = chara->parts[0];
    mmid = chara->parts[1];
    maid = chara->parts[2];
    mkid = chara->parts[3];
    macc = chara->accessory;
    mpalettes = chara->colors;
    mpver = chara->colorver;
    const int special = CharaManagement::GetSpCharaId(mver, chara->sex, chara->parts);
    int grow = chara->grow();
    if (grow < 1) {
        Log::warning("cb check cgrow error. cgrow is zero!!");
        grow = NuvChara::GetGrow(mbid);
    }
    // The special id above was looked up from the unchanged parts, so this swap cannot affect it.
    // Parts 40, 40, 40 that fail the check become 40, 15, 40.
    if (grow >= 4 && mbid == mmid && mbid == maid && !CharaManagement::CheckPure(mver, chara->sex, mbid))
        mmid = kMixedFace;

    const std::string label = CharaManagement::GetCharaLabel(mver);
    const std::array<int, 4> ids{mbid, mmid, maid, mkid};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A special character replaces all four part ids: with special 120 every stem ends in
        // "_c0120". Otherwise base 7 gives a stem ending in "_b0007" and a package ending in
        // "c0007".
        const int shown = special >= 1 ? special : ids[i];
        mpartKeys[i] = special >= 1 ? fmt::format("{}_c{:04d}", label, special)
                                    : fmt::format("{}_{}{:04d}", label, kPartLetters[i], ids[i]);
        mlabels[i] = fmt::format("chara/{}/c{:04d}", CharaManagement::GetAssetLabel(mver, mtoyver, ids[i]), shown);
    }
    const std::string prefix = macc > 9999 ? "nv18" : "nv16";
    maccCode = fmt::format("{}_ac{:05d}", prefix, macc);
    manchorName = fmt::format("{}_ac{:05d}", macc > 9999 ? "nv18e8" : "nv16", macc);
    mpartKeys[4] = maccCode;
    // Without an accessory there is no package, which keeps layer 4 empty and spares `buildLayer`
    // the anchor text.
    mlabels[4] = macc >= 1 ? std::optional(fmt::format("accessory/{}/ac{:05d}", prefix, macc)) : std::nullopt;
    mbackBody = CharaManagement::CheckBackBody(mver, mkid);
    if (grow >= 4 && special < 0) {
        Log::warning("chara data unknown format.");
        co_return;
    }

    for (const MotionRow& row : motionTable(grow, special >= 1)) {
        for (const MotionFrame& frame : row.frames) {
            std::vector<std::optional<std::string>> keys(kLayerCount);
            // Frame number 0 means that the part is absent. Part frames are padded to two digits,
            // accessory frames are not: 3 gives "_03" here and "_3" below.
            for (std::size_t i = 0; i < 4; ++i)
                if (frame[i] > 0) keys[i] = fmt::format("{}_{:02d}", mpartKeys[i], frame[i]);
            if (frame[4] > 0) keys[4] = fmt::format("{}_{}", mpartKeys[4], frame[4]);
            AddAnimation(row.label, std::move(keys));
        }
    }
    // Parts that a stage does not show are not fetched at all.
    const std::array<bool, kLayerCount> shown = grow == 1   ? std::array{true, false, false, false, false}
                                                : grow == 2 ? std::array{true, false, true, false, false}
                                                : grow == 3 ? std::array{true, false, true, true, false}
                                                            : std::array{true, true, true, true, true};
    for (std::size_t i = 0; i < mlabels.size(); ++i)
        if (!shown[i]) mlabels[i].reset();

    // Ready comes last, so that callers find the idle frame already set up.
    co_await presetsps();
    co_await SetupFrame(MotionLabel::IDLE, 0);
    mready = true;
}

// Palettes skip the face: layer 2 takes the second colour and layer 3 the third. Face and
// accessory use palette 0 whatever the character's colours are.
int CharaBehaviour::paletteOf(int layer) const {
    const auto entry = [this](std::size_t i) { return i < mpalettes.size() ? mpalettes[i] : 0; };
    switch (layer) {
        case 0: return entry(0);
        case 2: return entry(1);
        case 3: return entry(2);
        default: return 0;
    }
}

Routine<> CharaBehaviour::readAnchor(std::string baseKey, std::string accessoryKey) {
    // Cleared first, so that a failure below cannot leave the anchor of an earlier base picture in
    // force.
    manchorKind = 0;
    manchor = {0, 0};
    const auto base = keyPieces(baseKey, "b");
    if (!base) {
        Log::warning("base parts name format failed:{}", baseKey);
        co_return;
    }
    if (!keyPieces(accessoryKey, "ac")) co_return;
    const int baseFrame = number((*base)[2]);
    // Dereferenced untested because `buildLayer` calls this only while the accessory has a
    // package.
    const std::string package = *mlabels[4];
    const TextAssetPtr anchors = co_await fetchText(package, manchorName);
    if (!anchors) {
        Log::warning("text asset get failed:{}", manchorName);
        mlabels[4].reset();
        co_return;
    }
    // Set before the parsing, so an unreadable text still keeps the accessory on its head or body
    // point.
    manchorKind = CharaManagement::getAccesoryType(maccCode);
    try {
        const std::vector<std::string> text = lines(anchors->text());
        manchor = CharaManagement::getAccesoryPoint(mver, maccCode, baseFrame, mbid, maid, text);
    } catch (const FormatError& fault) {
        // A short or damaged anchor text: the accessory sits on its anchor point itself.
        Log::warning("accessory anchor unreadable:{}: {}", manchorName, fault.what());
        manchor = {0, 0};
    }
}

std::vector<Vec3> CharaBehaviour::placesOf(int width, int height, int yellow, int red, int blue) const {
    const std::optional<float> image = ImageMode ? std::optional(layerSize(0).y) : std::nullopt;
    const float w = float(std::max(width, 1));
    const float origin = manchorKind == 1 ? float(red) : manchorKind == 2 ? float(kBodyAnchorIndex) : 0;
    // A pixel index counted row by row, split again into column and row below. With width 40,
    // offset (3, 2) and the red mark at 500, it is 3 + 80 + 500 = 583: column 23, row 15 after
    // rounding up. The width is at least 1, so the division cannot be by zero.
    const float f = manchorKind == 0 ? 0 : manchor.x + manchor.y * w + origin;
    return {Vec3(0, 0, 0), markerPlace(image, width, height, yellow), markerPlace(image, width, height, red),
            markerPlace(image, width, height, blue),
            partPlace(image, width, height, std::fmod(f, w), std::ceil(f / w))};
}

Routine<> CharaBehaviour::createframe(FramePtr item) {
    // The order is applied only to a frame that was built, and before it is shown, because it
    // writes depths into the frame's places.
    if (co_await buildLayers(item, mlabels, "chara", mbid)) applyDrawingOrder(*item);
}

Routine<SpritePtr> CharaBehaviour::buildLayer(int layer, std::string key, TexturePtr texture, AnimationFrame& item) {
    if (layer == 0 && mlabels[4]) {
        const std::string accessoryKey = item.Keys.size() > 4 && item.Keys[4] ? *item.Keys[4] : std::string();
        // Has to finish before `placesOf` runs, which reads the anchor it stores.
        co_await readAnchor(key, accessoryKey);
    }
    RecolourRecipe recipe;
    recipe.kind = layer == 0 ? RecolourRecipe::Kind::Base : RecolourRecipe::Kind::Part;
    recipe.colours = palette(mpver, paletteOf(layer));
    recipe.darkBand = mpver >= 1;
    recipe.fixedColour = palette(mpver, 12)[1];
    // For the parts this is the first key colour of the base, stored below when the base was
    // recoloured.
    recipe.transparent = mkeys[0];
    const RecolouredPart part = RecolourCache::get(texture, recipe);
    if (layer == 0) {
        mkeys = part.keys;
        item.Points = placesOf(texture->width(), texture->height(), part.yellow, part.red, part.blue);
    }
    if (layer == 4 && ImageMode) fitAccessory(*texture);
    co_return part.sprite;
}

void CharaBehaviour::fitAccessory(const Texture& texture) {
    Node* accessory = Layers.size() > 4 ? Layers[4].get() : nullptr;
    auto* rect = accessory ? accessory->get<RectTransform>() : nullptr;
    const auto* own = node().get<RectTransform>();
    // The view's own rectangle may still be empty before layout; its `sizeDelta` then stands in
    // for the width.
    if (!rect || !own) return;
    // One picture pixel wider than the view on either side; its height follows the picture's shape.
    const float edge = (own->rect().empty() ? own->sizeDelta.x : own->rect().size().x) / kPartPixelsPerUnit;
    rect->setOffsetMin({-edge, rect->offsetMin().y});
    rect->setOffsetMax({edge, rect->offsetMax().y});
    if (auto* keeper = accessory->get<AspectRatioFitter>(); keeper && texture.height() > 0)
        keeper->aspectRatio = float(texture.width()) / float(texture.height());
}

void CharaBehaviour::applyDrawingOrder(AnimationFrame& frame) {
    if (ImageMode) {
        constexpr std::array<int, kLayerCount> kBehind{3, 0, 2, 1, 4}, kFront{0, 2, 1, 3, 4};
        const auto& order = mbackBody ? kBehind : kFront;
        // These tables list layers by sibling place, unlike the sorting tables below, which are
        // indexed by layer. Going upwards matters, since a later move cannot disturb the places
        // already filled.
        for (int sibling = 0; sibling < kLayerCount; ++sibling)
            if (Node* layer = Layers[std::size_t(order[std::size_t(sibling)])].get()) layer->setSiblingIndex(sibling);
        return;
    }
    constexpr std::array<int, kLayerCount> kSortBehind{0, 2, 1, -1, 4}, kSortFront{0, 2, 1, 3, 4};
    constexpr std::array<float, kLayerCount> kDepthBehind{0, -0.002f, -0.001f, 0.001f, -0.004f},
        kDepthFront{0, -0.002f, -0.001f, -0.003f, -0.004f};
    // Two below the base leaves room for clothes at -1. One character thus spans -2 to 4, so
    // offsets at least 7 apart keep characters from interleaving.
    if (Node* shadow = node().findChild("Shadow"))
        if (auto* renderer = shadow->get<SpriteRenderer>()) renderer->sortingOrder = sortingOffset - 2;
    const auto& sorting = mbackBody ? kSortBehind : kSortFront;
    const auto& depth = mbackBody ? kDepthBehind : kDepthFront;
    for (int i = 0; i < kLayerCount; ++i) {
        if (auto* renderer = dynamic_cast<SpriteRenderer*>(layerGraphic(i)))
            renderer->sortingOrder = sortingOffset + sorting[std::size_t(i)];
        // Depth follows the sorting order, with smaller z for layers further in front; x and y
        // stay as `placesOf` set them.
        if (std::size_t(i) < frame.Points.size()) frame.Points[std::size_t(i)].z = depth[std::size_t(i)];
    }
}

}  // namespace Rux2App::Lib::View
