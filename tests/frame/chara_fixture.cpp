/*
 * Builds what the character and avatar tests run on: pictures drawn in code, palette and character
 * sheets, a connector that answers resource calls, and a small street scene. The pictures are
 * painted in key tones, which drawing is meant to replace, so the fixture can paint the screen and
 * count the key colours left on it. The connector keeps its art in maps by package and name and
 * falls back on opened packages. The fixture resets static state, loads the sheets, loads the
 * scene and only then publishes the connector, in that order.
 */
#include "tests/frame/chara_fixture.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "engine/core/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "toy/data/chara_management.h"
#include "toy/data/color_management.h"

namespace Rux2App::testing {

namespace art {
namespace {

constexpr int kSide = 44;

// The index must be 0 to 7. These are the key tones that leakedKeyColours() looks for on the
// painted screen.
Color32 tone(int index) {
    return ColorManagement::basecolors()[std::size_t(index)].bytes();
}

/// A picture painted y down in tone numbers (-1 empty), outlined shape by shape.
struct Tones {
    int width = kSide, height = kSide;
    // The size comes from kSide and does not follow the two fields above, so a picture of another
    // size would need this vector resized with them.
    std::vector<int> at = std::vector<int>(std::size_t(kSide * kSide), -1);

    int get(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? -1 : at[std::size_t(y * width + x)];
    }
    // Points outside the picture are dropped, so a shape may run over the border without a check
    // of its own.
    void set(int x, int y, int t) {
        if (x >= 0 && y >= 0 && x < width && y < height) at[std::size_t(y * width + x)] = t;
    }
    /// An outlined, shaded shape given by `inside`.
    void shape(const std::function<bool(int, int)>& inside, int fill, int shade = -1, int outline = 7) {
        std::vector<std::pair<int, int>> edge, body;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!inside(x, y)) continue;
                // A pixel is rim when one of its four direct neighbours lies outside the shape,
                // and diagonals do not count. The test is also asked for points beyond the
                // picture, so a shape cut off by the border gets no outline there.
                const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                (rim ? edge : body).emplace_back(x, y);
            }
        // The limits start reversed, so the first body pixel sets them all. A shape that is all
        // rim has no body, and the limits then go unused.
        int minX = width, maxX = 0, minY = height, maxY = 0;
        for (const auto& [x, y] : body)
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        for (const auto& [x, y] : body) {
            // Shades the corner at the lower right, past three quarters of the way along x plus y.
            // For a body spanning 16 by 12 the limit is 28 * 3 / 4 = 21: the pixel at offset (12,
            // 10) is shaded, the one at (11, 10) is not.
            const bool shaded = shade >= 0 && (x - minX) + (y - minY) > (maxX - minX + maxY - minY) * 3 / 4;
            set(x, y, shaded ? shade : fill);
        }
        for (const auto& [x, y] : edge) set(x, y, outline);
    }
    void oval(float cx, float cy, float rx, float ry, int fill, int shade = -1) {
        shape(
            [=](int x, int y) {
                // Measuring from pixel centres keeps the oval even on both sides. With cx 12 and
                // rx 3, columns 9 to 14 can be inside, since 9.5 and 14.5 both lie 2.5 away.
                const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                return dx * dx + dy * dy <= 1;
            },
            fill, shade);
    }
    // Both corners are included: 21 to 23 each way is 3 by 3 pixels, eight of rim around one of
    // fill.
    void box(int x0, int y0, int x1, int y1, int fill) {
        shape([=](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, fill);
    }
    void dots(std::initializer_list<std::pair<int, int>> points, int t) {
        for (const auto& [x, y] : points) set(x, y, t);
    }

    /// The picture as the content draws it: empty pixels in the key colour, rows from the bottom.
    std::shared_ptr<Texture> texture(std::array<std::optional<Color32>, 4> topRow = {}) const {
        auto made = std::make_shared<Texture>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int t = get(x, y);
                // Rows are turned over here, as painting counts from the top and the texture from
                // the bottom: row 0 lands in row 43.
                made->setPixel(x, height - 1 - y, t < 0 ? kFixtureKey : tone(t));
            }
        // Written last, so a given colour replaces the picture in the first four pixels of the top
        // row. Entries left empty keep what was painted.
        for (int k = 0; k < 4; ++k)
            if (topRow[std::size_t(k)]) made->setPixel(k, height - 1, *topRow[std::size_t(k)]);
        return made;
    }
};

constexpr Color32 kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255}, kBlue{0, 0, 255, 255};

void drawFace(Tones& t, int cx, int cy, int frame) {
    const bool closed = frame == 3 || frame == 7 || frame == 2;
    // The eyes are two pixels wide and start at cx - 5 and cx + 4, so they end equally far from
    // the middle on both sides.
    for (const int ex : {cx - 5, cx + 4}) {
        if (closed) {
            t.dots({{ex, cy + 1}, {ex + 1, cy + 1}}, 7);
        } else {
            t.dots({{ex, cy}, {ex + 1, cy}, {ex, cy + 1}, {ex + 1, cy + 1}, {ex, cy + 2}, {ex + 1, cy + 2}}, 7);
            // Has to follow the dots, which have just painted this same pixel in tone 7.
            t.set(ex, cy, 6);
        }
    }
    t.dots({{cx - 8, cy + 3}, {cx - 7, cy + 3}, {cx + 6, cy + 3}, {cx + 7, cy + 3}}, 4);
    if (frame == 4 || frame == 15)
        t.dots({{cx - 1, cy + 3}, {cx, cy + 3}, {cx - 1, cy + 4}, {cx, cy + 4}}, 5);
    else
        t.dots({{cx - 2, cy + 3}, {cx - 1, cy + 4}, {cx, cy + 3}, {cx + 1, cy + 4}, {cx + 2, cy + 3}}, 5);
    if (frame == 5) t.dots({{cx - 5, cy + 3}, {cx + 5, cy + 3}, {cx - 5, cy + 4}, {cx + 5, cy + 4}}, 3);
}

}  // namespace

// Ids 0 and 1 are a single oval with a face, the others a figure with feet, hands, body and head,
// painted in that order so that later parts cover earlier ones. From 12 on the figure has no face
// of its own.
TexturePtr base(int id, int frame) {
    Tones t;
    const int bob = frame == 2 || frame == 6 || frame == 8 ? -1 : 0;
    // The two feet move opposite ways: frame 5 puts them at 15 and 29, frame 6 at 17 and 27.
    const int step = frame == 5 ? -1 : frame == 6 ? 1 : 0;
    const int arm = frame == 2 ? -4 : 0;
    if (id < 2) {
        t.oval(22, 31 + bob, 14, 11, 1, 2);
        drawFace(t, 22, 29 + bob, frame);
    } else {
        t.oval(16 + step, 40, 4, 2.5f, 2);
        t.oval(28 - step, 40, 4, 2.5f, 2);
        t.oval(12, 32 + arm + bob, 3, 3, 1);
        t.oval(32, 32 + arm + bob, 3, 3, 1);
        t.oval(22, 33 + bob, 9, 7, 1, 2);
        t.oval(22, 19 + bob, 14, 12, 1, 2);
        if (id < 12) drawFace(t, 22, 19 + bob, frame);
    }
    auto made = (t.texture({kFixtureKey, tone(1), tone(1), tone(1)}));
    const int top = kSide - 1;
    // The three marks go on after the picture is made and move with the bob. For a full figure a
    // bob of -1 lifts the red one from row 34 to 35 and the yellow one from 23 to 24, counted from
    // the bottom.
    const int head = id < 2 ? 24 + bob : 9 + bob;
    made->setPixel(22, top - head, kRed);
    made->setPixel(22, top - (id < 2 ? 29 : 20) - bob, kYellow);
    made->setPixel(22, top - (id < 2 ? 36 : 31) - bob, kBlue);
    return made;
}

TexturePtr face(int frame) {
    Tones t;
    drawFace(t, 22, 21, frame);
    return t.texture();
}

TexturePtr head(int id, int frame) {
    Tones t;
    const int lift = frame == 5 ? -1 : frame == 6 ? 1 : 0;
    // Three kinds of head take turns by id, so neighbouring ids differ. Where the lift is used,
    // the two sides move in opposite directions.
    switch (id % 3) {
        case 0:
            t.oval(16, 13 + lift, 3.5f, 9, 1, 2);
            t.oval(28, 13 - lift, 3.5f, 9, 1, 2);
            for (int y = 8; y < 19; ++y) t.set(16, y + lift, 4), t.set(28, y - lift, 4);
            break;
        case 1:
            t.oval(12, 25, 4.5f, 4.5f, 1);
            t.oval(32, 25, 4.5f, 4.5f, 1);
            t.dots({{12, 25}, {32, 25}}, 4);
            break;
        default:
            t.oval(19, 17 + lift, 4, 2.5f, 3);
            t.oval(26, 16 - lift, 4, 2.5f, 3);
            for (int y = 18; y < 24; ++y) t.set(22, y, 5);
    }
    return t.texture();
}

// The frame is ignored, so the frames of one id look alike. Id 13, the only one with body index 1
// in the sheets, gets a wide oval in place of the box.
TexturePtr clothes(int id, int) {
    Tones t;
    if (id == 13) {
        t.oval(22, 26, 13, 9, 3, 5);
    } else {
        t.box(14, 21, 30, 28, 3);
        for (int x = 15; x < 30; x += id % 2 ? 2 : 3) t.set(x, 24, 0);
    }
    return t.texture();
}

TexturePtr accessory(int) {
    Tones t;
    // Each wing widens towards the middle: 3 pixels tall at x 14, where (14 - 13) / 2 + 1 is 1
    // either way, and 11 tall at x 21. The other side mirrors it, and the box is painted over the
    // join.
    t.shape([](int x, int y) { return x >= 14 && x <= 21 && std::abs(y - 22) <= (x - 13) / 2 + 1; }, 4);
    t.shape([](int x, int y) { return x >= 23 && x <= 30 && std::abs(y - 22) <= (31 - x) / 2 + 1; }, 4);
    t.box(21, 21, 23, 23, 5);
    return t.texture();
}

TexturePtr petBody(int frame) {
    Tones t;
    const int bob = frame == 2 ? -1 : 0;
    t.oval(22, 30 + bob, 11, 9, 1, 2);
    t.oval(14, 38, 3, 2, 3);
    t.oval(30, 38, 3, 2, 3);
    auto made = (t.texture({kFixtureKey, kFixtureKey, tone(1), kFixtureKey}));
    made->setPixel(22, kSide - 1 - (28 + bob), kYellow);
    return made;
}

TexturePtr petFace(int frame) {
    Tones t;
    t.dots({{18, 21}, {18, 22}, {26, 21}, {26, 22}}, 7);
    if (frame == 2) t.dots({{18, 21}, {26, 21}}, 6);
    t.dots({{21, 24}, {22, 24}, {23, 24}, {22, 25}}, 3);
    return t.texture();
}

SpritePtr egg() {
    // Made on the first call and shared by later ones, so a change to this sprite would show
    // wherever the egg is used.
    static const SpritePtr made = [] {
        auto texture = std::make_shared<Texture>(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Rows count from the bottom here and are not turned over. The radius is 13 below
                // row 16 and 15 above it, which makes the top longer than the base.
                const float dx = (x + 0.5f - 22) / 12, dy = (y + 0.5f - 16) / (y < 16 ? 13.f : 15.f);
                const float d = dx * dx + dy * dy;
                if (d > 1) continue;
                Color32 c = d > 0.82f ? Color32{91, 58, 82, 255} : Color32{255, 249, 236, 255};
                if (d <= 0.82f && ((x / 5 + y / 6) % 3 == 0) && (x + y) % 5 < 2) c = {255, 143, 177, 255};
                texture->setPixel(x, y, c);
            }
        return SpritePtr(Sprite::of(std::move(texture), {0.5f, 0}, 44));
    }();
    return made;
}

SpritePtr avatarPart(int id, int layer) {
    auto texture = std::make_shared<Texture>(kSide, kSide);
    const int hue = id % 100;
    const Color32 skin{255, 214, 186, 255}, ink{91, 58, 82, 255};
    // Colour follows the last two digits of the id: 1405 gives 120 + 60 = 180 red and 240 - 50 =
    // 190 blue. Clothes go up to 10, whose red of 240 still fits a byte.
    const Color32 cloth{std::uint8_t(120 + 12 * hue), 170, std::uint8_t(240 - 10 * hue), 255};
    const auto fill = [&](int x0, int y0, int x1, int y1, Color32 c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) texture->setPixel(x, kSide - 1 - y, c);
    };
    // The cases match the view's layers, with 0 and 5 the two pictures of one hair id. Only the
    // clothes in 3 and 4 change colour with the id.
    switch (layer) {
        case 0: fill(12, 6, 31, 24, {140, 90, 70, 255}); break;
        case 1:
            fill(14, 8, 29, 23, skin);
            fill(16, 24, 27, 40, skin);
            break;
        case 2:
            fill(18, 15, 19, 17, ink);
            fill(24, 15, 25, 17, ink);
            fill(20, 20, 23, 20, {217, 83, 111, 255});
            break;
        case 3: fill(16, 33, 27, 41, cloth); break;
        case 4: fill(15, 24, 28, 33, cloth); break;
        default: fill(13, 5, 30, 10, {160, 105, 80, 255}); break;
    }
    return Sprite::of(std::move(texture), {0.5f, 0.5f}, 44);
}

std::string anchorText() {
    std::vector<std::string> lines(260, "r,1,10,10");
    // Three blocks hold nine frames of six lines each, and the last line of a frame is the one
    // replaced. In the first block that is index 6 for frame 1 and 54 for frame 9. The highest,
    // 220, stays within the 260 lines.
    for (const int first : {1, 84, 167})
        for (int frame = 1; frame <= 9; ++frame) lines[std::size_t(first + 6 * (frame - 1) + 5)] = "e,1,18,13";
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace art

void loadFixtureSheets() {
    // Pastel families in the eight tones' order: light, main, shade, trim, accent, deep, white, ink.
    static const std::vector<std::array<std::uint32_t, 8>> kFamilies{
        {0xfffdf5, 0xfff1cf, 0xf2d7a6, 0x7cc8f5, 0xff9fb8, 0xd9536f, 0xffffff, 0x5b3a52},
        {0xfff0f5, 0xffc4d6, 0xf59ab8, 0xffd45e, 0xff7fa3, 0xc94f7c, 0xffffff, 0x5b3a52},
        {0xeef8ff, 0xbfe3fb, 0x8cc9f0, 0xffd45e, 0xff9fb8, 0x4f8fc9, 0xffffff, 0x5b3a52},
        {0xeffff6, 0xbdf0d6, 0x86d9b3, 0xff8fb1, 0xffa3b8, 0x4fa88a, 0xffffff, 0x5b3a52},
        {0xf7f1ff, 0xd9ccf7, 0xb7a2ea, 0xffd45e, 0xff9fc3, 0x7f63c2, 0xffffff, 0x5b3a52},
        {0xfffbe0, 0xffe48a, 0xf7c455, 0xff8fb1, 0xffab8a, 0xd98a3a, 0xffffff, 0x5b3a52},
    };
    Entity_ColorPallete palettes{.sheets = {{.name = "ColorPallete"}}};
    for (int row = 0; row < 32; ++row) {
        Entity_ColorPallete::Param param{.id = double(row)};
        // Families repeat every six rows but start again at row 16, so rows 16 to 31 equal rows 0
        // to 15: row 17 takes family 1, as row 1 does.
        const auto& family = kFamilies[std::size_t(row % 16 % int(kFamilies.size()))];
        for (std::size_t i = 0; i < 8; ++i) param.colors[i] = fmt::format("#{:06x}", family[i]);
        palettes.sheets[0].list.push_back(param);
    }
    ColorManagement::init(palettes);

    Entity_CharaInfo info{.sheets = {{.name = "nv16"}, {.name = "nv18"}}};
    for (int id = 0; id <= 15; ++id) {
        // Ids 13, 14 and 15 each differ from the plain row in one field, so a test can pick a
        // special case by its id. Both sheets get the same rows.
        const Entity_CharaInfo::Param row{.id = double(id),
                                          .sex = id == 14 ? 1.0 : 0.0,
                                          .bodyindex = id == 13 ? 1.0 : 0.0,
                                          .geneid = id == 15 ? 441.0 : 100.0,
                                          .colors = "1,2"};
        info.sheets[0].list.push_back(row);
        info.sheets[1].list.push_back(row);
    }
    const ToyVerInfo versions{.rux2ver = 30, .ruxlabel = "nv16", .rux2label = "nv18"};
    CharaManagement::init(info, {}, versions, {});
}

RoutineHandle AssetConnector::send(CallPtr call) {
    // Noted before the call is moved into the routine, so the log also holds calls that are later
    // answered with a failure.
    sent.push_back(call->method() + ":" + call->paramToString());
    return startRoutine(serve(std::move(call)));
}

PackagePtr AssetConnector::package(const std::string& key) {
    if (packages.empty()) return nullptr;
    const auto found = opened_.find(key);
    if (found != opened_.end()) return found->second;
    const auto bytes = files::read(packages + "/" + key);
    PackagePtr opened = bytes ? Package::open(*bytes) : nullptr;
    // A package that could not be read or opened is kept as null, so its file is not tried again
    // for each picture asked of it.
    opened_[key] = opened;
    return opened;
}

Routine<> AssetConnector::serve(CallPtr call) {
    // The number of frames an answer lags behind its call, which lets a test see a view while it
    // is still loading.
    co_await frames(waitFrames);
    const std::string label = call->method();
    if (label == CallLabel::GET_AVATAR_RESOURCE) {
        if (avatar) co_return call->answer(true, *avatar);
        co_return call->answer(false);
    }
    const std::string key = call->parameter()[0].valueOr<std::string>(),
                      name = call->parameter()[1].valueOr<std::string>();
    if (label == CallLabel::GET_TEXTURE_2D) {
        // The lookup makes an empty entry when there is none. Art added by a test therefore comes
        // before the package, and what a package gives is kept here for the next request.
        TexturePtr& texture = textures[key][name];
        if (!texture)
            if (const PackagePtr opened = package(key)) texture = opened->texture(name);
        co_return call->answer(texture != nullptr, texture);
    }
    if (label == CallLabel::GET_TEXT_ASSET) {
        TextAssetPtr& text = texts[key][name];
        if (!text)
            if (const PackagePtr opened = package(key)) text = opened->textAsset(name);
        co_return call->answer(text != nullptr, text);
    }
    // Unknown calls are answered too, with a failure, so the caller is not left waiting.
    call->answer(false, "unknown call label:" + label);
}

void AssetConnector::addFixtureArt() {
    for (int id = 0; id <= 15; ++id) {
        auto& parts = textures[fmt::format("chara/nv18/c{:04d}", id)];
        for (int frame = 1; frame <= 9; ++frame) {
            parts[fmt::format("nv18_b{:04d}_{:02d}", id, frame)] = art::base(id, frame);
            // Id 15 also has frames under a second name, drawn as id 12 and so without a face.
            if (id == 15) parts[fmt::format("nv18_c0015_{:02d}", frame)] = art::base(12, frame);
        }
        for (int frame = 1; frame <= 15; ++frame)
            parts[fmt::format("nv18_m{:04d}_{:02d}", id, frame)] = art::face(frame);
        for (int frame = 1; frame <= 7; ++frame)
            parts[fmt::format("nv18_a{:04d}_{:02d}", id, frame)] = art::head(id, frame);
        for (int frame = 1; frame <= 4; ++frame)
            parts[fmt::format("nv18_k{:04d}_{:02d}", id, frame)] = art::clothes(id, frame);
    }
    const auto anchors = std::make_shared<TextAsset>(TextAsset{"anchor", {}});
    const std::string text = art::anchorText();
    anchors->bytes.assign(text.begin(), text.end());
    // The three names are the package, the start of the picture names and the anchor text. The
    // anchor's name differs from the pictures' in the second entry, and both share one text
    // object.
    for (const auto& [package, code, anchor] :
         {std::tuple{"accessory/nv16/ac00063", "nv16_ac00063", "nv16_ac00063"},
          std::tuple{"accessory/nv18/ac10020", "nv18_ac10020", "nv18e8_ac10020"}}) {
        for (int frame = 1; frame <= 3; ++frame)
            textures[package][fmt::format("{}_{}", code, frame)] = art::accessory(frame);
        texts[package][anchor] = anchors;
    }
    for (int frame = 1; frame <= 3; ++frame) {
        textures["pet/nv18/c0700"][fmt::format("nv18_b0700_{:02d}", frame)] = art::petBody(frame);
        textures["pet/nv18/c01"][fmt::format("nv18_m01_{:02d}", frame)] = art::petFace(frame);
    }
    Model::AvatarResourceData resource;
    resource.idlist.resize(2);
    for (int sex = 1; sex <= 2; ++sex)
        for (int group = 1; group <= 5; ++group) {
            std::vector<int>& ids = resource.idlist[std::size_t(sex - 1)].emplace_back();
            const int count = group == 3 ? 12 : 10;
            for (int i = 1; i <= count; ++i) {
                // Ids are built from sex, group and a count from 1: sex 2, group 4, third part is
                // 2403. Its place in the list is one less than its last two digits.
                const int id = sex * 1000 + group * 100 + i;
                ids.push_back(id);
                // Groups 4 and 5 swap places as layers 4 and 3. Group 3 is drawn as two pictures
                // below and does not use this value.
                const int layer = group == 1 ? 1 : group == 2 ? 2 : group == 4 ? 4 : group == 5 ? 3 : 0;
                if (group == 3) {
                    resource.parts[fmt::format("{}_1", id)] = art::avatarPart(id, 5);
                    resource.parts[fmt::format("{}_2", id)] = art::avatarPart(id, 0);
                } else {
                    resource.parts[std::to_string(id)] = art::avatarPart(id, layer);
                }
            }
        }
    // One level for each of the ten ids of groups 4 and 5, in list order, so 1409 has 2 and 1505
    // has 0. For the second sex they are all 0.
    resource.tlevels = {{1, 1, 0, 0, 0, 0, 1, 1, 2, 0}, std::vector<int>(10, 0)};
    resource.blevels = {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, std::vector<int>(10, 0)};
    avatar = resource;
}

CharaViewTest::CharaViewTest() {
    // Static state may still hold what an earlier test left, so it is emptied before anything here
    // is built.
    ManagerObject::clear();
    View::AvatarBehaviour::reset();
    loadFixtureSheets();
    harness.engine().scenes().define("Street", [this](Scene& made) {
        Node& eye = made.create("Main Camera");
        eye.setLocalPosition({0, 1.1f, -10});
        camera = &eye.add<Camera>();
        camera->orthographicSize = 1.6f;
        camera->clearColor = Color::hex(0xc8ecd6);
        street = &made.create("Street");
        canvas = &made.create("Canvas", [](Node& root) {
            root.add<RectTransform>().setStretched();
            root.add<Canvas>();
        });
        made.create("Services", [this](Node& services) { connector = services.add<AssetConnector>(); });
    });
    scene = harness.engine().scenes().load("Street");
    // Loading the scene runs the function defined above, which sets the connector pointer, so this
    // cannot come any earlier.
    ManagerObject::connect.set(*connector);
}

CharaViewTest::~CharaViewTest() {
    // The static references must not outlive the connector and the scene, which go with this
    // fixture.
    ManagerObject::clear();
    View::AvatarBehaviour::reset();
}

bool CharaViewTest::settle(int maxFrames) {
    return harness.waitFor(
        [this] {
            // Looks through the whole scene again at each check, so views made while waiting are
            // waited for as well. A scene without views counts as settled.
            for (const Node& root : scene->roots())
                for (const View::BaseBehaviour* view : root.getAllInChildren<View::BaseBehaviour>(true))
                    if (!view->ready()) return false;
            return true;
        },
        maxFrames, "every view to be ready");
}

std::vector<std::string> CharaViewTest::leakedKeyColours() {
    harness.host().paint();
    std::map<std::string, int> found;
    std::vector<std::pair<std::string, Color32>> keys{
        {"key", kFixtureKey}, {"red", {255, 0, 0, 255}}, {"yellow", {255, 255, 0, 255}}, {"blue", {0, 0, 255, 255}}};
    for (int i = 0; i < 8; ++i)
        keys.emplace_back(fmt::format("tone{}", i), ColorManagement::basecolors()[std::size_t(i)].bytes());
    const ImagePainter& painter = harness.painter();
    for (int y = 0; y < painter.height(); ++y)
        for (int x = 0; x < painter.width(); ++x) {
            Color32 c = painter.pixel(x, y);
            // Alpha is set aside so that only the colour is compared. The match is exact: a key
            // colour blended with another is not counted.
            c.a = 255;
            for (const auto& [name, key] : keys)
                if (c == key) ++found[name];
        }
    std::vector<std::string> leaked;
    for (const auto& [name, count] : found) leaked.push_back(fmt::format("{} x{}", name, count));
    return leaked;
}

NuvCharaPtr CharaViewTest::chara(int id, std::vector<int> parts, std::vector<int> colors, int accessory, int grow) {
    auto made = std::make_shared<NuvChara>(id, "Fixture");
    // An empty list keeps the parts the constructor gave, while the colours are replaced even by
    // an empty list. The growth is set last, and only when above zero.
    if (!parts.empty()) made->parts = std::move(parts);
    made->colors = std::move(colors);
    made->accessory = accessory;
    if (grow > 0) made->SetGrow(grow);
    return made;
}

// Compares only the start of each line, so a test can leave out whatever follows the part it cares
// about.
bool holds(const std::vector<std::string>& warnings, std::string_view start) {
    for (const std::string& line : warnings)
        if (line.starts_with(start)) return true;
    return false;
}

}  // namespace Rux2App::testing
