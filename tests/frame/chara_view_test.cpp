/*
 * Checks the character, pet and avatar views against small painted pictures, without the built
 * content. A test makes a view in the street or on the canvas, gives it a character through
 * init(), and lets settle() step the engine until the connector has answered and the layers are
 * built. It then reads the result from the layer nodes, from the calls the connector recorded and
 * from the logged warnings. Those two records keep growing during a test, so tests clear them
 * before checks that need an exact list. The art is in place before the first view asks, and tests
 * of missing assets take pieces out before making their view.
 */
#include <gtest/gtest.h>
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/chara/recolour.h"
#include "frame/view/ui_function.h"
#include "tests/frame/chara_fixture.h"

namespace Rux2App::testing {
namespace {

using View::CharaBehaviour;
using View::ViewLook;

// Adds the fixture art to the scene of CharaViewTest, along with helpers to make a view and to
// look at what it shows and asked for.
class CharaViews : public CharaViewTest {
protected:
    CharaViews() { connector->addFixtureArt(); }

    // The look decides the parent as well as the drawing: interface views go on the canvas, others
    // in the street. The view that comes back is still loading, so call settle() before reading
    // its layers. Presets have to be set before init() starts the building.
    CharaBehaviour& show(NuvCharaPtr shown, const ViewLook& look = {}, std::vector<std::string> presets = {}) {
        CharaBehaviour& view = View::makeCharaView(look.image ? *canvas : *street, "View", look);
        if (!presets.empty()) view.Presets = std::make_shared<Lib::Model::PreSetMotions>(std::move(presets));
        view.init(std::move(shown));
        return view;
    }
    // Null can mean no renderer, a disabled one or one without a picture, which all look the same
    // on screen. It reads SpriteRenderer, so it is meant for views in the world; interface views
    // keep their pictures in Image.
    static SpritePtr spriteOn(const CharaBehaviour& view, int layer) {
        const auto* renderer = view.Layers[std::size_t(layer)]->get<SpriteRenderer>();
        return renderer && renderer->enabled() ? renderer->sprite : nullptr;
    }
    /// The picture requests, without the label.
    std::vector<std::string> pictures() const {
        std::vector<std::string> asked;
        // Keeps the order in which the calls were made and covers all since `sent` was last
        // cleared, so a test that looks at one view clears the list first.
        for (const std::string& call : connector->sent)
            if (call.starts_with("GetTexture2D:") || call.starts_with("GetTextAsset:")) asked.push_back(call);
        return asked;
    }
};

// Each character is shown three ways, as a walker, as a panel and as a copy in a card, and the
// painted frame is then searched for colours that recolouring should have replaced.
TEST_F(CharaViews, EveryStageAMixAnAccessoryAPetAndAnAvatarShowWithNoKeyColourLeft) {
    struct Shown {
        const char* name;
        NuvCharaPtr chara;
    };
    const std::vector<Shown> shown{
        {"Egg", chara(-1)},
        {"Baby", chara(0, {}, {1, 1, 1})},
        {"Toddler", chara(3, {}, {2, 2, 2})},
        {"Child", chara(7, {}, {3, 3, 3})},
        {"Adult", chara(12, {}, {4, 4, 4})},
        {"Mixed", chara(12, {12, 13, 14, 13}, {1, 2, 5})},
        {"Dressed", chara(12, {12, 12, 12, 12}, {5, 1, 3}, 63)},
    };
    // The world along the top, the interface's own views in the middle, copies of them into a card at the bottom.
    camera->orthographicSize = 720 / 264.f;  // three screen pixels to a part pixel
    // The view is 2 * 720 / 264 = 5.45 world units high, so a unit covers 132 pixels. Lowering the
    // camera by 0.9 lifts the street about 119 pixels above the middle and leaves room for the
    // panels.
    camera->node().setLocalPosition({0, -0.9f, -10});
    canvas->get<Canvas>()->referenceSize = {1280, 720};  // one unit to a pixel, so that the copies stay crisp too
    Node& card = canvas->addChild("Card");
    card.add<RectTransform>().setAnchored({0.5f, 0}, {1240, 150}, {0.5f, 0});
    card.setLocalPosition({0, 8, 0});
    card.add<Image>().color = Color::hex(0xfff9ec);
    std::vector<CharaBehaviour*> panels;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The column is in world units; times 132 it gives the canvas place, so a walker, its
        // panel and its copy stand under one another. The last character, i = 6, is at 2.18, left
        // of the pet at 3.2.
        const float column = -3.4f + 0.93f * float(i);
        CharaBehaviour& walker = View::makeCharaView(*street, shown[i].name, {.egg = art::egg()});
        walker.node().setLocalPosition({column, 0, 0});
        walker.init(shown[i].chara);
        CharaBehaviour& framed = View::makeCharaView(*canvas, std::string(shown[i].name) + " panel",
                                                     {.image = true, .size = 132, .egg = art::egg()});
        framed.node().setLocalPosition({column * 132, -40, 0});
        framed.init(shown[i].chara);
        // Kept in the order of `shown`, because the copying below pairs panels[i] with the slot
        // named after shown[i].
        panels.push_back(&framed);
        Node& slot = card.addChild(shown[i].name);
        slot.add<RectTransform>().setAnchored({0.5f, 0.5f}, {132, 132});
        slot.setLocalPosition({column * 132, 0, 0});
        View::makeCharaImage(slot, 132);
    }
    auto nuvpet = std::make_shared<NuvPet>(700);
    nuvpet->parts = {700, 1};
    nuvpet->colors = {3};
    View::PetBehaviour& walkingPet = View::makePetView(*street, "Pet", {});
    walkingPet.node().setLocalPosition({3.2f, 0, 0});
    walkingPet.init(nuvpet);
    View::PetBehaviour& pet = View::makePetView(*canvas, "Pet panel", {.image = true, .size = 132});
    pet.node().setLocalPosition({3.2f * 132, -40, 0});
    pet.init(nuvpet);
    Node& petSlot = card.addChild("Pet");
    petSlot.add<RectTransform>().setAnchored({0.5f, 0.5f}, {132, 132});
    petSlot.setLocalPosition({3.2f * 132, 0, 0});
    View::makePetImage(petSlot, 132);
    harness.host().step(1);
    // The avatar's tables are loaded by a routine that waits for the connector, so it is started
    // and stepped before the avatar view is made and initialised.
    connector->startRoutine(View::AvatarBehaviour::preload());
    harness.host().step(2);
    View::AvatarBehaviour& avatar = View::makeAvatarView(*canvas, "Avatar", {.image = true, .size = 132});
    avatar.node().setLocalPosition({540, -40, 0});
    avatar.init(NuvAvatar());
    ASSERT_TRUE(settle());
    // Copies are made after settle(), when the panels have pictures to give; the slots hold no
    // figure until then.
    for (std::size_t i = 0; i < shown.size(); ++i)
        UI::UIFunction::NuvletImageMove(*card.findChild(shown[i].name), panels[i]->node());
    UI::UIFunction::NuvletPetImageMove(*card.findChild("Pet"), pet.node());
    harness.host().step(2);
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // colours that were left.
    EXPECT_EQ(leakedKeyColours(), std::vector<std::string>());
    harness.screenshot("chara-views");
}

TEST_F(CharaViews, EachStageNamesItsPartsAndHasItsMotions) {
    struct Case {
        const char* what;
        NuvCharaPtr chara;
        std::vector<std::string> firstFrame;  // the requests that build "idle"
        std::size_t motions;
    };
    // The expected calls are in order, base first, because the base carries the markers for the
    // rest. With an accessory, its anchor text follows the base and its picture comes last.
    // Between them come face, head piece and clothes, each named after its own part: {12, 13, 14,
    // 13} asks for m0013, a0014 and k0013. On base 14 the expected face is 0015, although the part
    // says 14.
    const std::vector<Case> cases{
        {"baby", chara(0), {"GetTexture2D:chara/nv18/c0000,nv18_b0000_01,"}, 3},
        {"toddler",
         chara(3),
         {"GetTexture2D:chara/nv18/c0003,nv18_b0003_01,", "GetTexture2D:chara/nv18/c0003,nv18_a0003_01,"},
         3},
        {"child",
         chara(7, {}, {1, 1, 1}, 63),  // children wear no accessory
         {"GetTexture2D:chara/nv18/c0007,nv18_b0007_01,", "GetTexture2D:chara/nv18/c0007,nv18_a0007_01,",
          "GetTexture2D:chara/nv18/c0007,nv18_k0007_01,"},
         3},
        {"adult with an old accessory",
         chara(12, {12, 13, 14, 13}, {1, 2, 3}, 63),
         {"GetTexture2D:chara/nv18/c0012,nv18_b0012_01,", "GetTextAsset:accessory/nv16/ac00063,nv16_ac00063,",
          "GetTexture2D:chara/nv18/c0013,nv18_m0013_01,", "GetTexture2D:chara/nv18/c0014,nv18_a0014_01,",
          "GetTexture2D:chara/nv18/c0013,nv18_k0013_01,", "GetTexture2D:accessory/nv16/ac00063,nv16_ac00063_1,"},
         15},
        {"adult with a new accessory, one of another sex's parts",
         chara(14, {14, 14, 14, 12}, {1, 2, 3}, 10020),
         {"GetTexture2D:chara/nv18/c0014,nv18_b0014_01,", "GetTextAsset:accessory/nv18/ac10020,nv18e8_ac10020,",
          "GetTexture2D:chara/nv18/c0015,nv18_m0015_01,", "GetTexture2D:chara/nv18/c0014,nv18_a0014_01,",
          "GetTexture2D:chara/nv18/c0012,nv18_k0012_01,", "GetTexture2D:accessory/nv18/ac10020,nv18_ac10020_1,"},
         15},
        {"special form, drawn whole",
         chara(15, {15, 12, 12, 12}),
         {"GetTexture2D:chara/nv18/c0015,nv18_c0015_01,"},
         15},
    };
    for (const Case& c : cases) {
        // Drops the calls of the case before, so that the list starts with this view's own
        // requests.
        connector->sent.clear();
        CharaBehaviour& view = show(c.chara);
        ASSERT_TRUE(settle()) << c.what;
        const std::vector<std::string> asked = pictures();
        // Only the start of the list is compared, as the calls after it belong to further frames
        // and motions. Taking the smaller size keeps the end iterator inside `asked`, so too few
        // calls show as a failed comparison instead of a read past the end.
        EXPECT_EQ(
            std::vector(asked.begin(), asked.begin() + std::ptrdiff_t(std::min(asked.size(), c.firstFrame.size()))),
            c.firstFrame)
            << c.what;
        EXPECT_EQ(view.animations().size(), c.motions) << c.what;
        // The old view goes before the next is made, so that settle() and `sent` concern one view
        // at a time.
        view.node().destroy();
        harness.host().step(1);
    }
    warnings.clear();
    CharaBehaviour& baby = show(chara(0));
    ASSERT_TRUE(settle());
    // A baby has three motions and this is not one of them. The exact comparison also shows that
    // building the baby logged nothing else.
    baby.gotoAndPlay(MotionLabel::SHY1);
    EXPECT_EQ(warnings, std::vector<std::string>{"dont set motion label=shy1"});
}

TEST_F(CharaViews, PartsHangOnTheBasesMarkersInTheWorldAndInTheInterface) {
    CharaBehaviour& world = show(chara(12, {12, 12, 12, 12}, {1, 2, 3}, 63));
    // The panel wears clothes 13, which hang behind the body, while the world view wears clothes
    // 12, which hang in front. The order checks below depend on this difference.
    CharaBehaviour& panel = show(chara(12, {12, 12, 12, 13}, {1, 2, 3}, 63), {.image = true, .size = 132});
    ASSERT_TRUE(settle());
    // The fixture's base marks the face 24 pixels up, the head piece 35, the clothes 13, all on the middle column;
    // the anchor text puts the accessory 8 right of and 3 below the head piece.
    const auto at = [](const CharaBehaviour& view, int layer) {
        return view.Layers[std::size_t(layer)]->localPosition();
    };
    // Places are in world units of 44 picture pixels. Each step in drawing order also comes 0.001
    // nearer to the camera, which stands at negative z: head piece, face, clothes, accessory.
    EXPECT_EQ(at(world, 0), Vec3(0, 0, 0));
    EXPECT_EQ(at(world, 1), Vec3(0, 24 / 44.f, -0.002f));
    EXPECT_EQ(at(world, 2), Vec3(0, 35 / 44.f, -0.001f));
    EXPECT_EQ(at(world, 3), Vec3(0, 13 / 44.f, -0.003f));
    EXPECT_EQ(at(world, 4), Vec3(8 / 44.f, 32 / 44.f, -0.004f));
    // The height is the head piece's marker plus half a unit: 0.795 + 0.5 = 1.295.
    EXPECT_FLOAT_EQ(world.height(), 35 / 44.f + 0.5f);
    // In the interface the places count from the middle of a square of 132 units: 3 units a pixel.
    EXPECT_EQ(at(panel, 1), Vec3(0, (24 - 22) * 3, 0));
    EXPECT_EQ(at(panel, 4), Vec3(8 * 3, (32 - 22) * 3, 0));

    // Clothes that hang behind go under the base, in the world by order and in the interface by place.
    std::vector<int> orders;
    // Indexed by layer: the face, layer 1, has order 2 and the head piece, layer 2, has order 1,
    // so the face is drawn over the head piece. The clothes here hang in front and get 3.
    for (int i = 0; i < 5; ++i) orders.push_back(world.Layers[std::size_t(i)]->get<SpriteRenderer>()->sortingOrder);
    EXPECT_EQ(orders, (std::vector{0, 2, 1, 3, 4}));
    std::vector<std::string> drawn;
    // In the interface earlier children are drawn first, so Layer3 at the front of the list puts
    // the panel's clothes under its base. The names keep the layer numbers whatever the order.
    for (const Node& layer : panel.node().findChild("Layers")->children()) drawn.push_back(layer.name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Layer3", "Layer0", "Layer2", "Layer1", "Layer4"}));

    // A copy into a panel's own pictures takes the order, the pictures and the places.
    Node& card = canvas->addChild("Card");
    card.add<RectTransform>();
    View::makeCharaImage(card, 132);
    UI::UIFunction::NuvletImageMove(card, panel.node());
    std::vector<std::string> copied;
    for (const Node& layer : card.find("CharaImg/Layers")->children()) copied.push_back(layer.name());
    EXPECT_EQ(copied, drawn);
    EXPECT_FALSE(card.find("CharaImg")->get<Image>()->enabled());
    // Layers are found by name, not by place among the children, since the drawing order has moved
    // them.
    for (int i = 0; i < 5; ++i) {
        const Node& from = *panel.Layers[std::size_t(i)];
        const Node& to = *card.find("CharaImg/Layers/Layer" + std::to_string(i));
        EXPECT_EQ(to.get<Image>()->sprite, from.get<Image>()->sprite) << i;
        EXPECT_EQ(to.get<Image>()->enabled(), from.get<Image>()->enabled()) << i;
        EXPECT_EQ(to.localPosition(), from.localPosition()) << i;
    }
    // A larger panel takes the places as they stand too: it lays its layers out at the view's size.
    Node& poster = canvas->addChild("Poster");
    poster.add<RectTransform>();
    // The picture is 264 wide for a view of 132, so its layers are scaled by 264 / 132 = 2 as a
    // group. Scaling the places as well would move the parts apart.
    View::makeCharaImage(poster, 264, "", 132);
    UI::UIFunction::NuvletImageMove(poster, panel.node());
    EXPECT_EQ(poster.find("CharaImg/Layers/Layer4")->localPosition(), at(panel, 4));
    EXPECT_FLOAT_EQ(poster.find("CharaImg/Layers")->localScale().x, 2);

    // The accessory spans the view's width and a picture pixel more on either side, shaped like its picture.
    const Node& accessory = *panel.Layers[4];
    const auto* edges = accessory.get<RectTransform>();
    // The anchors stretch the layer over the whole view, and the offsets add 2 * 3 = 6 units to
    // its width, which makes 138 for a view of 132.
    EXPECT_FLOAT_EQ(edges->offsetMax().x - edges->offsetMin().x, 2 * 132 / 44.f);
    EXPECT_EQ(edges->anchorMin, Vec2(0, 0));
    EXPECT_EQ(edges->anchorMax, Vec2(1, 1));
    const auto* keeper = accessory.get<AspectRatioFitter>();
    ASSERT_TRUE(keeper);
    const TexturePtr picture = connector->textures["accessory/nv16/ac00063"]["nv16_ac00063_1"];
    EXPECT_FLOAT_EQ(keeper->aspectRatio, float(picture->width()) / float(picture->height()));
}

TEST_F(CharaViews, MotionsPlayStopAndResumeFrameByFrame) {
    // Just two motions are built ahead, so the view is ready without waiting for the rest.
    CharaBehaviour& view = show(chara(12), {}, {MotionLabel::IDLE, MotionLabel::GLAD1});
    view.gotoAndPlay(MotionLabel::WALK);  // not ready yet: ignored without a word
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(settle());
    // Being ready does not start a motion: no label is set yet, and play() without one can only
    // warn.
    EXPECT_FALSE(view.nowlabel());
    view.play();
    EXPECT_EQ(warnings, std::vector<std::string>{"dont set motion label"});

    // The base picture before any motion serves as the standing pose. Later checks compare
    // pointers with it, which works because the same picture is reused whenever the pose comes
    // back.
    const SpritePtr standing = spriteOn(view, 0);
    view.gotoAndPlay(MotionLabel::GLAD1, false);
    // The first frame of this motion is the hop and the second the standing pose. The checks at 15
    // and 45 steps lie on either side of the change, so they do not depend on its exact step.
    harness.host().step(15);
    const SpritePtr hopping = spriteOn(view, 0);
    EXPECT_NE(hopping, standing);
    harness.host().step(30);
    EXPECT_EQ(spriteOn(view, 0), standing);
    harness.host().step(60);  // no loop: the last frame stays
    EXPECT_EQ(spriteOn(view, 0), standing);
    EXPECT_EQ(view.nowlabel(), "glad1");

    view.gotoAndPlay(MotionLabel::GLAD1);
    harness.host().step(15);
    view.stop();
    // Sixty steps would be long enough for the picture to change, so seeing the hop still there
    // shows that the motion really stands.
    harness.host().step(60);
    EXPECT_EQ(spriteOn(view, 0), hopping);
    warnings.clear();
    view.stop();
    EXPECT_EQ(warnings, std::vector<std::string>{"already paused"});
    view.play();
    harness.host().step(1);
    EXPECT_EQ(spriteOn(view, 0), hopping);  // from the first frame again
    harness.host().step(30);
    EXPECT_EQ(spriteOn(view, 0), standing);

    view.gotoAndStop(MotionLabel::IDLE);
    harness.host().step(2);
    EXPECT_EQ(spriteOn(view, 0), standing);
    warnings.clear();
    // After gotoAndStop the label is set and the view is paused, so play() has something to resume
    // and stays silent.
    view.play();
    EXPECT_TRUE(warnings.empty());

    view.AddAnimation("six", {"a", "b", "c", "d", "e", "f"});
    EXPECT_FALSE(view.animations().contains("six"));
    // This has to be an ASSERT, as back() on an empty list is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(),
              "Wrong layer number in animation! Must to be 5, but present 6\nPresented keys:\na\nb\nc\nd\ne\nf");
}

TEST_F(CharaViews, AnEggShowsItsPictureOnlyUntilItHatches) {
    CharaBehaviour& view = show(chara(-1), {.egg = art::egg()});
    ASSERT_TRUE(settle());
    // The egg picture sits on the view's own node and not on a layer. The pointer is used again
    // after the second init(), so that call must keep the same component and just switch it off.
    const auto* egg = view.node().get<SpriteRenderer>();
    EXPECT_TRUE(egg->enabled());
    EXPECT_EQ(spriteOn(view, 0), nullptr);
    // An egg has no motions, so even idle is refused with a warning.
    view.gotoAndPlay(MotionLabel::IDLE);
    EXPECT_TRUE(holds(warnings, "dont set motion label=idle"));
    // Hatching is a second init() on the same view, with no need to destroy it first.
    view.init(chara(12));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(egg->enabled());
    EXPECT_NE(spriteOn(view, 0), nullptr);
}

TEST_F(CharaViews, AMissingOrShortAnchorTextLeavesTheAccessoryOnTheHeadOrTakesItOff) {
    // Replaced before the view is made, because the text is fetched while the frame is built. A
    // text that arrives but cannot be read costs the accessory its offset, not its picture.
    connector->texts["accessory/nv16/ac00063"]["nv16_ac00063"] =
        std::make_shared<TextAsset>(TextAsset{"short", engine::Bytes{'1', ',', '2', '\n'}});
    CharaBehaviour& shortText = show(chara(12, {12, 12, 12, 12}, {1, 1, 1}, 63));
    ASSERT_TRUE(settle());
    EXPECT_NE(spriteOn(shortText, 4), nullptr);
    EXPECT_EQ(shortText.Layers[4]->localPosition(), Vec3(0, 35 / 44.f, -0.004f));  // on the head piece's marker
    EXPECT_TRUE(holds(warnings, "accessory anchor unreadable:nv16_ac00063"));

    // The package entry stays and its contents go, so the request is answered without a text.
    // Unlike the short text, this takes the accessory off altogether.
    connector->texts["accessory/nv18/ac10020"].clear();
    CharaBehaviour& noText = show(chara(12, {12, 12, 12, 12}, {1, 1, 1}, 10020));
    ASSERT_TRUE(settle());
    EXPECT_EQ(spriteOn(noText, 4), nullptr);
    EXPECT_TRUE(holds(warnings, "text asset get failed:nv18e8_ac10020"));
}

TEST_F(CharaViews, AMissingPartEmptiesItsLayerAndAMissingBaseTheFrame) {
    // Takes away the head piece of the first frame alone. The face is checked as well, to show
    // that one missing part does not empty the other layers.
    connector->textures["chara/nv18/c0012"].erase("nv18_a0012_01");
    CharaBehaviour& bald = show(chara(12));
    ASSERT_TRUE(settle());
    EXPECT_EQ(spriteOn(bald, 2), nullptr);
    EXPECT_NE(spriteOn(bald, 1), nullptr);
    EXPECT_TRUE(holds(warnings, "chara tex2d failed:chara/nv18/c0012:nv18_a0012_01"));

    // The base holds the markers the other parts hang on, so without it there is nothing to place
    // them by and the frame stays empty.
    connector->textures["chara/nv18/c0005"].erase("nv18_b0005_01");
    CharaBehaviour& none = show(chara(5));
    ASSERT_TRUE(settle());
    EXPECT_EQ(spriteOn(none, 0), nullptr);
    EXPECT_TRUE(holds(warnings, "chara base parts failed:5"));
}

TEST_F(CharaViews, FortyCharactersRecolourTheirSharedPartsOnce) {
    // The counter is static and runs on across tests, so differences are compared and not totals.
    const std::size_t before = View::RecolourCache::made();
    show(chara(12, {12, 13, 14, 12}, {2, 3, 4}, 63));
    ASSERT_TRUE(settle());
    const std::size_t one = View::RecolourCache::made() - before;
    std::vector<CharaBehaviour*> crowd;
    // All 39 wear the same parts, palettes and accessory as the first, so each recoloured picture
    // they need has been made already and the count must not move.
    for (int i = 0; i < 39; ++i) crowd.push_back(&show(chara(12, {12, 13, 14, 12}, {2, 3, 4}, 63)));
    ASSERT_TRUE(settle());
    EXPECT_EQ(View::RecolourCache::made() - before, one);
    // Compares pointers, so the crowd must share the very same pictures and not merely equal ones.
    for (const CharaBehaviour* view : crowd)
        for (int layer = 0; layer < 5; ++layer) EXPECT_EQ(spriteOn(*view, layer), spriteOn(*crowd[0], layer));
}

TEST_F(CharaViews, PetsWearTheirFaceAtTheBodysMarker) {
    View::PetBehaviour& pet = View::makePetView(*street, "Pet", {});
    auto nuvpet = std::make_shared<NuvPet>(700);
    nuvpet->parts = {700, 1};
    nuvpet->colors = {3};
    pet.init(nuvpet);
    ASSERT_TRUE(settle());
    // An exact list: one body and one face. It shows that a pet, once ready, has asked for its
    // first frame and nothing more.
    EXPECT_EQ(pictures(), (std::vector<std::string>{"GetTexture2D:pet/nv18/c0700,nv18_b0700_01,",
                                                    "GetTexture2D:pet/nv18/c01,nv18_m01_01,"}));
    // The fixture body marks the face 16 pixels up, and the small step in z brings it in front of
    // the body.
    EXPECT_EQ(pet.Layers[1]->localPosition(), Vec3(0, 16 / 44.f, -0.001f));
    pet.gotoAndPlay(MotionLabel::WALK);
    // After 33 steps the walk has reached its second frame, and its body and face bring the
    // requests from 2 to 4.
    harness.host().step(33);  // the second frame is built when it is first shown
    EXPECT_EQ(pictures().size(), 4u);
    pet.gotoAndPlay(MotionLabel::SHY1);
    EXPECT_TRUE(holds(warnings, "dont set motion label=shy1"));
}

}  // namespace
}  // namespace Rux2App::testing
