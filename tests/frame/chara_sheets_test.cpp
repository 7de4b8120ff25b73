// Contact sheets of the real characters, pets and avatars, drawn by the views from the built content, so that the
// art can be judged as the app shows it. They are skipped until the content has been built.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/shipped.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/manager_object.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/chara/motion_tables.h"
#include "frame/view/ui_function.h"
#include "tests/frame/chara_fixture.h"
#include "toy/data/chara_management.h"
#include "toy/data/color_management.h"

namespace Rux2App::testing {
namespace {

using View::AvatarBehaviour;
using View::CharaBehaviour;

/// Where the built asset packages lie; NUVLET_CONTENT_DIR names another build's content.
std::string packageRoot() {
    // An empty variable counts as unset, so exporting it blank still gives the build's own folder.
    // The null test has to stand first, because getenv returns null for a name that is not set and
    // must not be dereferenced.
    const char* other = std::getenv("NUVLET_CONTENT_DIR");
    return std::string(other && *other ? other : BuildInfo::contentDir) + "/asset/v7/Android";
}

// A package that could not be opened and an asset that is not in it both end as an empty string,
// so SetUp can hand the result on without testing for null at each step.
std::string textOf(const PackagePtr& package, const char* name) {
    const TextAssetPtr text = package ? package->textAsset(name) : nullptr;
    return text ? std::string(text->text()) : std::string();
}

// SetUp builds one stretched canvas and one connector per test and fills the static tables the
// views read; the test bodies then place cells on the canvas, wait with settle() and take a
// screenshot. Because those tables outlive the fixture, TearDown has to empty them again.
class ContentSheets : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = packageRoot();
        // GTEST_SKIP returns from SetUp here, so the test body does not run and `scene`, `canvas`
        // and `connector` stay null. TearDown still runs after a skip, which is why it touches
        // static state and none of these members.
        if (!std::filesystem::exists(root + "/chara/settings")) GTEST_SKIP() << "the content has not been built";
        ManagerObject::clear();
        // The builder captures `this` and fills `canvas` and `connector` as a side effect. It has
        // to have run by the time load() returns, as the line after that call already dereferences
        // `connector`.
        harness.engine().scenes().define("Sheet", [this](Scene& made) {
            canvas = &made.create("Canvas", [](Node& node) {
                node.add<RectTransform>().setStretched();
                node.add<Canvas>();
                node.add<Image>().color = Color::hex(0xfff9ec);
            });
            made.create("Services", [this](Node& node) { connector = node.add<AssetConnector>(); });
        });
        scene = harness.engine().scenes().load("Sheet");
        // The folder is set before the connector is registered, so no call can reach it while it
        // still has no packages to answer from.
        connector->packages = root;
        ManagerObject::connect.set(*connector);

        // Reads the settings at once, past the connector and its frame of delay, because the test
        // bodies ask for characters as soon as SetUp ends. A file that cannot be read gives a null
        // package, which textOf and loadAvatar both accept.
        const auto open = [&](const std::string& key) {
            const auto bytes = files::read(root + "/" + key);
            return bytes ? Package::open(*bytes) : nullptr;
        };
        const PackagePtr settings = open("chara/settings"), accessories = open("accessory/settings");
        ColorManagement::init(Entity_ColorPallete::fromJson(textOf(settings, "ColorPallete")));
        CharaManagement::init(Entity_CharaInfo::fromJson(textOf(settings, "CharaInfo")),
                              Entity_AccType2List::fromJson(textOf(accessories, "AccType2List")),
                              ToyVerInfo::fromJson(textOf(settings, "ToyVerInfo")),
                              Entity_LineCharas::fromJson(textOf(settings, "LineCharas")));
        // The test keeps its own parsed copy of the rows to loop over. They come from the last
        // sheet, so the settings must hold at least one for back() to be valid.
        ids = Entity_CharaInfo::fromJson(textOf(settings, "CharaInfo")).sheets.back().list;
        loadAvatar(open("avatar/sprites"));
    }
    // The registered connector belongs to this test's scene, which goes away with the harness.
    // Clearing both static holders keeps a later test from meeting a dead connector or this test's
    // avatar parts.
    void TearDown() override {
        ManagerObject::clear();
        AvatarBehaviour::reset();
    }

    /// The avatar parts and tables as the asset service hands them out.
    void loadAvatar(const PackagePtr& sprites) {
        // One row per sex, one number per part group: how many ids the group holds. The loops in
        // the avatar test run to the same limits, so a change here has to be made there as well.
        const std::array<std::array<int, 5>, 2> counts{{{3, 3, 12, 10, 10}, {3, 3, 6, 7, 6}}};
        Model::AvatarResourceData data;
        for (int sex = 1; sex <= 2; ++sex) {
            auto& groups = data.idlist.emplace_back();
            for (int group = 1; group <= 5; ++group) {
                auto& list = groups.emplace_back();
                for (int i = 1; i <= counts[std::size_t(sex - 1)][std::size_t(group - 1)]; ++i) {
                    // Sex, group and running number make the id: sex 2, group 3, number 6 gives
                    // 2306. Group 3 has two pictures per id, here "2306_1" and "2306_2", while the
                    // other groups use the bare id as the name.
                    const int id = sex * 1000 + group * 100 + i;
                    list.push_back(id);
                    for (const std::string& name :
                         group == 3 ? std::vector{std::to_string(id) + "_1", std::to_string(id) + "_2"}
                                    : std::vector{std::to_string(id)})
                        data.parts[name] = sprites ? sprites->sprite(name) : nullptr;
                }
            }
        }
        // Each list has one entry per id of its group, so the lengths follow `counts`: 10 and 7 as
        // in group 4, 10 and 6 as in group 5. Adding a part to either group means lengthening its
        // list too.
        data.tlevels = {{1, 1, 0, 0, 0, 0, 1, 1, 2, 0}, std::vector<int>(7, 0)};
        data.blevels = {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, std::vector<int>(6, 0)};
        // The static tables are filled directly, so the avatar sheet needs neither
        // AvatarBehaviour::preload() nor an answer from the connector. The map is shared as const,
        // and all views read the same pictures.
        AvatarBehaviour::mspa = std::make_shared<const std::map<std::string, SpritePtr>>(data.parts);
        AvatarBehaviour::midlist = data.idlist;
        AvatarBehaviour::mtlevels = data.tlevels;
        AvatarBehaviour::mblevels = data.blevels;
    }

    /// A cell of the sheet: its place (its middle) and a caption under it.
    Node& cell(Vec2 at, const std::string& caption, float width = 170) {
        Node& made = canvas->addChild(caption);
        made.add<RectTransform>().setAnchored({0.5f, 0.5f}, {width, 150});
        made.setLocalPosition({at.x, at.y, 0});
        Node& label = made.addChild("Caption");
        label.add<RectTransform>().setAnchored({0.5f, 0}, {width, 30});
        label.setLocalPosition({0, -2, 0});
        auto& text = label.add<Text>(caption);
        text.setSize(18);
        text.color = Color::hex(0x5b3a52);
        return made;
    }
    /// A character view; `presets` are built before it reports ready, so a frame can be shown at once.
    CharaBehaviour& figure(Node& at, NuvCharaPtr chara, Vec2 offset = {0, 12}, float size = 132,
                           std::vector<std::string> presets = {}) {
        CharaBehaviour& view = View::makeCharaView(at, "Figure", {.image = true, .size = size});
        view.node().setLocalPosition({offset.x, offset.y, 0});
        // The presets go in after the view is made and before init(), which starts the building.
        // An empty list leaves the view's own choice of motions untouched.
        if (!presets.empty()) view.Presets = std::make_shared<Lib::Model::PreSetMotions>(std::move(presets));
        view.init(std::move(chara));
        return view;
    }
    bool settle() {
        // Steps the engine until no view under any root reports unfinished, at most 3000 frames,
        // since a sheet holds dozens of views that each wait for their assets. Running out of
        // frames gives false, so callers assert on it before they draw.
        return harness.waitFor(
            [this] {
                for (const Node& root : scene->roots())
                    for (const View::BaseBehaviour* view : root.getAllInChildren<View::BaseBehaviour>(true))
                        if (!view->ready()) return false;
                return true;
            },
            3000, "every view to be ready");
    }
    /// Stops every character view at the frame its name gives ("walk 1"), its frames already built.
    void stopAtNamedFrames() {
        for (const Node& root : scene->roots())
            for (CharaBehaviour* view : root.getAllInChildren<CharaBehaviour>(true)) {
                // The name is cut at its first space and its last character is read as the frame:
                // "walk 1" gives the label "walk" and '1' - '0' = 1. This holds for labels without
                // spaces and frames 0 to 9. A view still called "Figure" would give a meaningless
                // frame, so the tests rename all their character views first.
                const std::string name = view->node().name();
                view->gotoAndStop(name.substr(0, name.find(' ')), name.back() - '0');
            }
        harness.step(4);
    }
    void title(const std::string& words) {
        Node& top = canvas->addChild("Title");
        top.add<RectTransform>().setAnchored({0.5f, 1}, {1700, 50});
        top.setLocalPosition({0, -34, 0});
        auto& text = top.add<Text>(words);
        text.setSize(30);
        text.color = Color::hex(0x5b3a52);
    }

    // The size suits a grid of 12 columns: cells 170 wide with middles from -825 to 825 reach
    // exactly 910 to either side, half of 1820. The copies test also turns canvas places straight
    // into screen pixels, so one canvas unit has to stay one pixel.
    nuvlet::testing::Harness harness{{.width = 1820, .height = 1024}};
    Scene* scene = nullptr;
    Node* canvas = nullptr;
    Handle<AssetConnector> connector;
    std::vector<Entity_CharaInfo::Param> ids;
};

// Nothing is compared with a stored picture here: the test passes once all views become ready, and
// the sheet is there to be looked at.
TEST_F(ContentSheets, EveryCharacterInItsOwnColoursAndMixedChildren) {
    title("Every character in its own colours; last row: mixed children and accessories");
    constexpr int kColumns = 12;
    int n = 0;
    const auto next = [&] {
        // Fills rows from left to right: n = 13 is column 1 of row 1, at x = -825 + 150 = -675 and
        // y = 330 - 186 = 144.
        const Vec2 at{-825 + 150 * float(n % kColumns), 330 - 186 * float(n / kColumns)};
        ++n;
        return at;
    };
    for (const auto& row : ids) {
        const int id = int(row.id);
        figure(cell(next(), fmt::format("{} {}", id, row.name)), CharaManagement::GetPureChara(id));
    }
    // Rounds n up to the start of a row, so the mixed children begin a new one: 30 becomes 41 / 12
    // * 12 = 36, while 24 is already a row's start and stays.
    n = (n + kColumns - 1) / kColumns * kColumns;
    // Children of two grown-ups: the base and clothes of one parent, the face and head piece of the other.
    const std::vector<std::array<int, 4>> couples{{12, 13}, {14, 16}, {19, 22}, {25, 26}, {29, 38}, {33, 20}};
    for (std::size_t i = 0; i < couples.size(); ++i) {
        const int a = couples[i][0], b = couples[i][1];
        auto child = CharaManagement::GetPureChara(a);
        const auto other = CharaManagement::GetPureChara(b);
        // The order is base, face, head piece, clothes. The first palette stays the first
        // parent's, and the other two come from the second parent.
        child->parts = {a, b, b, a};
        child->colors = {child->colors[0], other->colors[1], other->colors[2]};
        // Every other child wears an accessory: i = 1, 3 and 5 give 10020, 10021 and 10022 through
        // the whole-number division, and even i gives 0 for none.
        child->accessory = i % 2 ? 10020 + int(i / 2) : 0;
        figure(cell(next(), fmt::format("{}+{}", a, b)), child);
    }
    for (const int accessory : {63, 64, 65, 16053}) {
        // Spreads the accessories over several wearers by remainder: 63 goes to character 21, 64
        // to 22, and both 65 and 16053 leave 2 and go to 23.
        auto dressed = CharaManagement::GetPureChara(21 + accessory % 7);
        dressed->accessory = accessory;
        figure(cell(next(), fmt::format("acc {}", accessory)), dressed);
    }
    // the picture a scene gives its views for a character still in its egg
    CharaBehaviour& egg = View::makeCharaView(cell(next(), "egg"), "Figure",
                                              {.image = true, .size = 132, .egg = engine::shippedSprite("chara/egg")});
    // This view is made by hand because figure() has no way to pass an egg picture. The offset
    // repeats figure()'s default, so the egg lines up with its neighbours.
    egg.node().setLocalPosition({0, 12, 0});
    egg.init(std::make_shared<NuvChara>(-1, "Egg"));
    ASSERT_TRUE(settle());
    harness.step(2);
    harness.screenshot("sheet-characters");
}

TEST_F(ContentSheets, OneGrownUpInAllFifteenMotions) {
    title("Usako (12) with a crown: the fifteen motions, frame by frame");
    auto usako = CharaManagement::GetPureChara(12);
    usako->accessory = 10021;
    int n = 0;
    // Each frame of a motion gets a view of its own, so the frames stand side by side in one
    // picture. Five cells go to a row: the eighth motion, n = 7, lands in column 2 of row 1, at x
    // = 0 and y = -50.
    for (const View::MotionRow& row : View::motionTable(4, false)) {
        Node& at = cell({-728 + 364 * float(n % 5), 250 - 300 * float(n / 5)}, row.label, 360);
        ++n;
        const int count = int(row.frames.size());
        for (int frame = 0; frame < count; ++frame) {
            // A single frame stands in the middle; otherwise frame 0 goes to -88 and later ones to
            // 88. With views 176 wide the two just touch. A motion of three frames would put its
            // last two on top of each other, so this layout is for at most two.
            CharaBehaviour& view = figure(at, usako,
                                          {count == 1 ? 0.f
                                           : frame    ? 88.f
                                                      : -88.f,
                                           60},
                                          176, {std::string(row.label)});
            view.node().setName(fmt::format("{} {}", row.label, frame));
        }
    }
    ASSERT_TRUE(settle());
    // Stopping comes after settle(), because a view can be put on a frame of its motion once that
    // motion has been built.
    stopAtNamedFrames();
    harness.screenshot("sheet-motions");
}

TEST_F(ContentSheets, TheLittleOnesInTheirThreeMotions) {
    title("Babies, toddlers and children: idle, walk and glad, frame by frame");
    int n = 0;
    for (const auto& row : ids) {
        const int id = int(row.id);
        // Ids from 12 up are the grown-ups, which the motion sheet covers. `n` counts the rows
        // that are kept, so the skipped ones leave no gaps in the grid.
        if (id >= 12) continue;
        Node& at = cell({-660 + 440 * float(n % 4), 290 - 300 * float(n / 4)}, fmt::format("{} {}", id, row.name), 430);
        ++n;
        const NuvCharaPtr little = CharaManagement::GetPureChara(id);
        // Declared outside both loops, so x runs on from one motion to the next instead of
        // starting over. Steps of 88 match the views' size, and five frames would take -176, -88,
        // 0, 88 and 176, even about the middle.
        float x = -176;
        for (const View::MotionRow& motion : View::motionTable(little->grow(), false))
            for (std::size_t frame = 0; frame < motion.frames.size(); ++frame, x += 88) {
                CharaBehaviour& view = figure(at, little, {x, 50}, 88, {std::string(motion.label)});
                view.node().setName(fmt::format("{} {}", motion.label, frame));
            }
    }
    ASSERT_TRUE(settle());
    stopAtNamedFrames();
    harness.screenshot("sheet-growing");
}

TEST_F(ContentSheets, ACopyOfAFigureAtAnotherSizeIsTheSameFigureScaled) {
    // Panels copy a view of 132 units (three screen pixels to a part pixel here) into pictures of their own size:
    // each copy must show the very picture, part pixel for part pixel, and not a face or head adrift of its body.
    constexpr float kViewSide = 132;
    constexpr int kReach = 36;  // part pixels around the middle that a figure with its head piece and hat may fill
    constexpr std::array kCopySides{44.f, 88.f, 176.f};
    struct Shown {
        std::string what;
        View::BaseBehaviour* view = nullptr;
        bool pet = false;
        // Index 0 is the view itself and index c a copy of side kCopySides[c - 1]; the comparison
        // loops at the end rely on this shift by one.
        std::vector<Node*> places;  // the view's spot, then each copy's
    };
    std::vector<Shown> shown;
    const View::ViewLook look{.image = true, .size = kViewSide, .shadow = false};
    const auto spot = [&](Shown& into, float side) -> Node& {
        // Two groups of three rows, each row from the smallest picture to the largest, none reaching another.
        const std::size_t row = shown.size() % 3, group = shown.size() / 3;
        // The steps follow the 36 part pixels of reach at 1, 2, 3 and 4 screen pixels each, so the
        // figures reach 36, 72, 108 and 144 around their middles. At 0, 116, 304 and 564 that
        // leaves 8 pixels between neighbours. The largest is 288 high, which fits the 300 between
        // rows.
        const float across = side == 44 ? 0 : side == 88 ? 116 : side == 132 ? 304 : 564;
        Node& made = canvas->addChild(fmt::format("{} at {}", into.what, side));
        made.add<RectTransform>().setAnchored({0.5f, 0.5f}, {side, side});
        made.setLocalPosition({-850 + float(group) * 910 + across, 320 - float(row) * 300, 0});
        into.places.push_back(&made);
        return made;
    };
    const auto copies = [&](Shown& into) {
        for (const float side : kCopySides) {
            Node& slot = spot(into, side);
            // The last argument tells the picture the size of the view it will copy, so that it
            // can scale the view's layout to its own side.
            into.pet ? View::makePetImage(slot, side, "", kViewSide) : View::makeCharaImage(slot, side, "", kViewSide);
        }
        // The entry is moved away here, so this has to be the last use a caller makes of it.
        shown.push_back(std::move(into));
    };
    auto crowned = CharaManagement::GetPureChara(13);
    crowned->accessory = 10021;
    for (const NuvCharaPtr& chara : {crowned, CharaManagement::GetPureChara(14), CharaManagement::GetPureChara(20)}) {
        Shown figure{.what = fmt::format("chara {}", chara->id())};
        View::CharaBehaviour& view = View::makeCharaView(spot(figure, kViewSide), "View", look);
        view.init(chara);
        figure.view = &view;
        copies(figure);
    }
    for (const int id : {700, 701, 702}) {
        auto nuvpet = std::make_shared<NuvPet>(id);
        // A pet's parts are its body and its face, so 700 gets face 1, 701 face 2 and 702 face 3.
        nuvpet->init(PetJson{.id = id, .name = "Pet", .parts = std::vector<int>{id, id - 699}, .palettes = {{3}}});
        Shown pet{.what = fmt::format("pet {}", id), .pet = true};
        View::PetBehaviour& view = View::makePetView(spot(pet, kViewSide), "View", look);
        view.init(nuvpet);
        pet.view = &view;
        copies(pet);
    }
    ASSERT_TRUE(settle());
    // The copying waits until the views are ready, since it takes over what a view shows at that
    // moment. Index 0 is the source and is left out.
    for (const Shown& each : shown)
        for (std::size_t c = 1; c < each.places.size(); ++c)
            each.pet ? UI::UIFunction::NuvletPetImageMove(*each.places[c], each.view->node())
                     : UI::UIFunction::NuvletImageMove(*each.places[c], each.view->node());
    harness.step(2);
    harness.screenshot("sheet-copies");

    harness.host().paint();
    const ImagePainter& painter = harness.painter();
    // The screen pixel in the middle of a part pixel of the figure drawn at `place`, counted from its middle.
    const auto partPixel = [&](const Node& place, int x, int y) {
        // A view or picture is 44 part pixels wide, so a side of 132 gives 3 screen pixels each.
        // With the place's middle at x = -546, part pixel 0 is read at 910 - 546 + 1.5 = 365.5,
        // floored to 365, the middle one of its three. The half step keeps the reading off the
        // edges between part pixels.
        const float pixel = place.get<RectTransform>()->sizeDelta.x / 44;
        const Vec3 middle = place.localPosition();
        const float px = float(painter.width()) / 2 + middle.x + (float(x) + 0.5f) * pixel;
        const float py = float(painter.height()) / 2 - middle.y - (float(y) + 0.5f) * pixel;
        return painter.pixel(int(std::floor(px)), int(std::floor(py)));
    };
    const Color32 paper = Color::hex(0xfff9ec).bytes();
    for (const Shown& each : shown) {
        int figure = 0;
        std::vector<int> astray(each.places.size(), 0);
        for (int y = -kReach; y < kReach; ++y)
            for (int x = -kReach; x < kReach; ++x) {
                const Color32 seen = partPixel(*each.places[0], x, y);
                // Counts what differs from the paper colour. Without this number a blank view and
                // its blank copies would agree everywhere and the test would pass on nothing.
                figure += seen != paper;
                for (std::size_t c = 1; c < each.places.size(); ++c)
                    astray[c] += partPixel(*each.places[c], x, y) != seen;
            }
        EXPECT_GT(figure, 150) << each.what << ": the view itself shows";
        for (std::size_t c = 1; c < each.places.size(); ++c)
            EXPECT_EQ(astray[c], 0) << each.what << " copied at " << kCopySides[c - 1];
    }
}

TEST_F(ContentSheets, AvatarsOfBothSexesInEveryPart) {
    title("Avatars: hair, tops, bottoms, bodies and faces of both sexes");
    int n = 0;
    const auto put = [&](const std::string& caption, const NuvAvatar& avatar) {
        // The first sex fills 12 + 10 + 10 + 3 = 35 cells and the second goes on in the same grid,
        // 57 in all, which makes five rows with the last at y = -350.
        Node& at = cell({-825 + 150 * float(n % 12), 330 - 170 * float(n / 12)}, caption, 150);
        ++n;
        AvatarBehaviour& view = View::makeAvatarView(at, "Avatar", {.image = true, .size = 144, .shadow = false});
        view.node().setLocalPosition({0, 24, 0});
        view.init(avatar);
    };
    // The text holds the sex and then one id from each of the five groups. The callers' formatted
    // strings are temporaries that last until the whole statement ends, so the pointer is good for
    // the length of init().
    const auto dressed = [](const char* text) {
        NuvAvatar avatar;
        avatar.init(text);
        return avatar;
    };
    // One group changes at a time while the other parts stay fixed, so a misplaced picture can be
    // traced to the part in the caption.
    for (int hair = 1; hair <= 12; ++hair)
        put(fmt::format("hair {}", 1300 + hair), dressed(fmt::format("1,1101,1201,{},1403,1508", 1300 + hair).c_str()));
    for (int tops = 1; tops <= 10; ++tops)
        put(fmt::format("tops {}", 1400 + tops), dressed(fmt::format("1,1101,1201,1301,{},1506", 1400 + tops).c_str()));
    for (int bottoms = 1; bottoms <= 10; ++bottoms)
        put(fmt::format("bottoms {}", 1500 + bottoms),
            dressed(fmt::format("1,1101,1201,1302,1403,{}", 1500 + bottoms).c_str()));
    // Body and face change together, 1102 with 1202 for i = 2, so three cells cover both groups.
    for (int i = 1; i <= 3; ++i)
        put(fmt::format("body {}", 1100 + i),
            dressed(fmt::format("1,{},{},1303,1404,1505", 1100 + i, 1200 + i).c_str()));
    for (int hair = 1; hair <= 6; ++hair)
        put(fmt::format("hair {}", 2300 + hair), dressed(fmt::format("2,2101,2201,{},2401,2501", 2300 + hair).c_str()));
    for (int tops = 1; tops <= 7; ++tops)
        put(fmt::format("tops {}", 2400 + tops), dressed(fmt::format("2,2101,2201,2301,{},2502", 2400 + tops).c_str()));
    for (int bottoms = 1; bottoms <= 6; ++bottoms)
        put(fmt::format("bottoms {}", 2500 + bottoms),
            dressed(fmt::format("2,2101,2201,2302,2403,{}", 2500 + bottoms).c_str()));
    for (int i = 1; i <= 3; ++i)
        put(fmt::format("body {}", 2100 + i),
            dressed(fmt::format("2,{},{},2303,2404,2503", 2100 + i, 2200 + i).c_str()));
    // No settle() is needed: the pictures already lie in the static tables, and two steps are
    // enough to lay out the cells.
    harness.step(2);
    harness.screenshot("sheet-avatars");
}

}  // namespace
}  // namespace Rux2App::testing
