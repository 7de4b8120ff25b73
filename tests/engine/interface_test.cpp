/*
 * Builds small interfaces on a canvas and checks them through hit tests, simulated taps, drags and
 * typing, and pixels from the painter. The fixture owns a harness with its engine, a scene and a
 * root canvas, and block() and label() fill that canvas. Canvas positions count from the parent's
 * middle with y upwards, window pixels from the top left with y downwards. The canvas is 1024
 * units high, so the tests convert with 720 / 1024, about 0.7 pixels to a unit.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/support/harness.h"

namespace engine::testing {
namespace {

using nuvlet::testing::Harness;

/// A block of the interface: a rectangle with an image, placed in its parent.
Node& block(Node& parent, std::string name, Vec2 at, Vec2 size, Color color = Color::white()) {
    Node& node = parent.addChild(std::move(name));
    // Anchored to the middle of the parent, so the position set next is an offset from there.
    node.add<RectTransform>().setAnchored({0.5f, 0.5f}, size);
    node.setLocalPosition({at.x, at.y, 0});
    node.add<Image>().color = color;
    return node;
}

// Like block(), but with a text in place of the image, and so not found by hit tests.
Node& label(Node& parent, std::string name, std::string text, Vec2 at, Vec2 size) {
    Node& node = parent.addChild(std::move(name));
    node.add<RectTransform>().setAnchored({0.5f, 0.5f}, size);
    node.setLocalPosition({at.x, at.y, 0});
    node.add<Text>(std::move(text));
    return node;
}

class InterfaceTest : public ::testing::Test {
protected:
    // The options let a derived fixture choose the window's size, which must be known before the
    // harness is built.
    explicit InterfaceTest(Harness::Options options = {}) : harness(options) {
        engine.scenes().define("Screen", [](Scene&) {});
        scene = engine.scenes().load("Screen");
        Node& root = scene->create("Canvas");
        canvas = &root.add<Canvas>();
        root.add<RectTransform>();
    }

    Node& canvasNode() { return canvas->node(); }
    std::vector<std::string> namesAt(Vec2 pixel) {
        std::vector<std::string> names;
        // The order of the hit test is kept, topmost node first.
        for (Node* node : hitTest(engine, pixel)) names.push_back(node->name());
        return names;
    }

    // Declared before the engine reference, which is taken from it.
    Harness harness;
    Engine& engine = harness.engine();
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(InterfaceTest, HitTestsFindTheTopmostFirstAndCoversSwallowTaps) {
    Node& panel = block(canvasNode(), "Panel", {0, 0}, {600, 400});
    Node& ok = block(panel, "Button_ok", {0, -100}, {200, 88}, Color::hex(0xff8fb1));
    label(ok, "Label", "OK", {0, 0}, {200, 88});  // texts let taps through
    int clicks = 0;
    ok.add<Button>().onClick.add([&] { ++clicks; });
    // The button lies 100 units below the middle, about 70 pixels, which gives y 430 in the
    // window.
    const Vec2 centre{640, 360 + 100 * 720.f / 1024};

    EXPECT_EQ(namesAt(centre), (std::vector<std::string>{"Button_ok", "Panel"}));
    ASSERT_TRUE(harness.tap("Canvas/Panel/Button_ok"));
    EXPECT_EQ(clicks, 1);

    // A later canvas with a higher sort order lies on top, even from an earlier scene's point of view.
    Node& cover = scene->create("Loading");
    cover.add<Canvas>().sortOrder = 10;
    // Wider than the whole canvas, which is about 1820 units across. Half transparent, it still
    // catches taps.
    Node& dimmer = block(cover, "Dimmer", {0, 0}, {4000, 4000}, Color::black().withAlpha(0.5f));
    EXPECT_EQ(namesAt(centre), (std::vector<std::string>{"Dimmer", "Button_ok", "Panel"}));
    harness.tapAt(centre);
    // The tap goes to the topmost node alone. The dimmer has no button, and the tap is not passed
    // on to the one beneath.
    EXPECT_EQ(clicks, 1);

    // Takes the dimmer out of the hit test, so the same tap reaches the button.
    dimmer.get<Image>()->raycastTarget = false;
    harness.tapAt(centre);
    EXPECT_EQ(clicks, 2);
    ok.setActive(false);
    EXPECT_EQ(namesAt(centre), std::vector<std::string>{"Panel"});
}

// An award or a pop-up is a scene added over another one; whatever cameras the scene beneath has or its canvas names,
// the added one must be both drawn and tapped on top, and the persistent covers above them both.
TEST_F(InterfaceTest, AnAddedSceneLiesOverTheSceneBeneathWhateverCamerasTheyName) {
    // One arrangement of the two scenes; the name labels a failure.
    struct Case {
        const char* name;
        bool baseCamera;
        int baseSortOrder;
        bool overlayNamesCamera;
    };
    const Case cases[] = {
        {"a scene without a camera", false, 0, true},
        {"a camera its canvas does not name", true, 0, true},
        {"a canvas that sorts high in its own scene", false, 10, true},
        {"an overlay whose canvas names no camera", true, 0, false},
    };
    const Color under = Color::hex(0x7fdcb4), over = Color::hex(0xff8fb1), cover = Color::hex(0xffd45e);
    // Gives the place in the draw list of the image with this tint, or -1 when there is none.
    // Later items are painted over earlier ones, so a greater index means nearer the viewer.
    const auto drawnAt = [&](Color tint) {
        const auto& items = engine.draw().items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == DrawItem::Kind::Image && items[i].tint == tint) return int(i);
        return -1;
    };
    const Vec2 centre{640, 360};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Defined anew for each case. The builder refers to the loop's case, which is fine because
        // the scene is loaded within the same round.
        engine.scenes().define("Base", [&](Scene& base) {
            if (c.baseCamera) base.create("Camera").add<Camera>();
            Node& root = base.create("Canvas");
            root.add<Canvas>().sortOrder = c.baseSortOrder;
            root.add<RectTransform>();
            block(root, "Card", {0, 0}, {1200, 800}, under);
        });
        engine.scenes().define("Overlay", [&](Scene& overlay) {
            Camera& camera = overlay.create("Camera").add<Camera>();
            camera.depth = 2;
            Node& root = overlay.create("Canvas");
            auto& canvas = root.add<Canvas>();
            // Left unset in the last case, where the added canvas must still come out on top of
            // the scene that has a camera.
            if (c.overlayNamesCamera) canvas.camera = camera;
            root.add<RectTransform>();
            block(root, "Button_yay", {0, 0}, {300, 100}, over);
        });
        engine.scenes().load("Base");
        // Additive leaves the base scene loaded beneath; a plain load would replace it.
        engine.scenes().load("Overlay", Scenes::Mode::Additive);
        harness.step();
        EXPECT_EQ(namesAt(centre), (std::vector<std::string>{"Button_yay", "Card"}));
        EXPECT_LT(drawnAt(under), drawnAt(over));

        Node& kept = engine.scenes().active()->create("Loading");
        kept.add<Canvas>();
        block(kept, "Dimmer", {0, 0}, {4000, 4000}, cover);
        // Frees the cover from the scene it was created in, so that it outlives later loads.
        engine.scenes().keep(kept);
        harness.step();
        EXPECT_EQ(namesAt(centre).front(), "Dimmer");
        EXPECT_LT(drawnAt(over), drawnAt(cover));
        // Since a kept node survives the next load, it has to be destroyed by hand, or it would
        // cover the following case as well.
        kept.destroy();
        harness.step();
    }
}

TEST_F(InterfaceTest, APressThatDragsClicksNothing) {
    Node& ok = block(canvasNode(), "Button_ok", {0, 0}, {300, 300});
    Button& button = ok.add<Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    Node& list = block(canvasNode(), "List", {0, 0}, {10, 10});
    list.setParent(&canvasNode());
    // The button becomes a child of the scrolling list, which can then claim a press that turns
    // into a drag.
    ok.setParent(&list, false);
    list.add<ScrollView>();
    engine.post(InputEvent{InputEvent::Kind::PointerDown, 0, {640, 360}});
    harness.step();
    EXPECT_TRUE(button.pressed());
    // Sixty pixels of movement turn the press into a drag, and the button lets go of it.
    engine.post(InputEvent{InputEvent::Kind::PointerMove, 0, {640, 300}});
    harness.step();
    EXPECT_FALSE(button.pressed());
    // The pointer is still over the button, which reaches about 105 pixels from its middle, so it
    // is the drag and not the place that prevents the click.
    engine.post(InputEvent{InputEvent::Kind::PointerUp, 0, {640, 300}});
    harness.step();
    EXPECT_EQ(clicks, 0);
}

struct ScreenShape {
    int width, height;
};

class CanvasScaling : public InterfaceTest, public ::testing::WithParamInterface<ScreenShape> {
protected:
    // Reads the parameter in the constructor, since the harness takes its size there and SetUp
    // would be too late.
    CanvasScaling() : InterfaceTest(Harness::Options{GetParam().width, GetParam().height}) {}
};

TEST_P(CanvasScaling, KeepsTheReferenceHeightWhateverTheShape) {
    const auto [width, height] = GetParam();
    Node& corner = block(canvasNode(), "Back", {0, 0}, {120, 100});
    // Anchor and pivot are both the top left, so the block's own corner sits on the canvas's
    // corner.
    corner.get<RectTransform>()->setAnchored({0, 1}, {120, 100}, {0, 1});
    Node& wide = block(canvasNode(), "Strip", {0, 0}, {0, 50});
    // Stretches both ways at first; the next lines then fix the height at 50 and pin the strip to
    // the bottom edge. They must come after this call, which sets both axes.
    wide.get<RectTransform>()->setStretched({10, 0, 10, 0});
    wide.get<RectTransform>()->sizeDelta.y = 50;
    wide.get<RectTransform>()->anchorMin.y = wide.get<RectTransform>()->anchorMax.y = 0;
    harness.step();

    EXPECT_FLOAT_EQ(canvas->size().y, 1024);
    // For 2520 by 1080 the canvas is about 2389 units wide; for 1024 by 768 it is about 1365.
    EXPECT_FLOAT_EQ(canvas->size().x, 1024.f * float(width) / float(height));
    const float scale = float(height) / 1024;
    // The corner button sits in the window's top left corner; the strip spans the width, 10 units in from each side.
    EXPECT_EQ(namesAt({2, 2}), std::vector<std::string>{"Back"});
    // At 1024 by 768 the scale is 0.75 and the block covers 90 by 75 pixels, so this probe is at
    // (88, 73) and the next one, at x 92, falls outside.
    EXPECT_EQ(namesAt({120 * scale - 2, 100 * scale - 2}), std::vector<std::string>{"Back"});
    EXPECT_TRUE(namesAt({120 * scale + 2, 2}).empty());
    EXPECT_EQ(namesAt({11 * scale, float(height) - 2}), std::vector<std::string>{"Strip"});
    EXPECT_EQ(namesAt({float(width) - 11 * scale, float(height) - 2}), std::vector<std::string>{"Strip"});
    // Nine units from the edge is inside the margin of ten, eleven is on the strip.
    EXPECT_TRUE(namesAt({float(width) - 9 * scale, float(height) - 2}).empty());
}

// From 4:3 through 16:9 to 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScreenShape{1024, 768}, ScreenShape{2520, 1080}, ScreenShape{1280, 720}));

TEST_F(InterfaceTest, ScrollViewZeroIsTheBottom) {
    Node& view = block(canvasNode(), "Friends", {0, 0}, {400, 300});
    // Clips the rows to the view, which is why rows scrolled away do not count as shown.
    view.add<Mask>();
    ScrollView& scroll = view.add<ScrollView>();
    Node& rows = view.addChild("Rows");
    RectTransform& content = rows.add<RectTransform>();
    // The height starts at zero and the column grows it to fit its rows.
    content.sizeDelta = {400, 0};
    LayoutGroup& column = rows.add<LayoutGroup>(LayoutGroup::Kind::Column);
    column.fitContent = true;
    for (int i = 0; i < 10; ++i)
        label(rows, "Row " + std::to_string(i), "Friend " + std::to_string(i), {0, 0}, {400, 100});
    scroll.content = &content;

    harness.step();
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 1.f);
    EXPECT_TRUE(harness.showsText("Friend 0"));
    EXPECT_FALSE(harness.showsText("Friend 5"));
    // Ten rows of 100 units make 1000, less the 300 of the view.
    EXPECT_FLOAT_EQ(scroll.overflow().y, 700);

    scroll.setVerticalNormalizedPosition(0);
    EXPECT_TRUE(harness.showsText("Friend 9"));
    // At the bottom the view covers 700 to 1000, which is rows 7 to 9; row 6 ends exactly at its
    // upper edge.
    EXPECT_FALSE(harness.showsText("Friend 6"));

    // Dragging the list down brings the rows above into view.
    ASSERT_TRUE(harness.drag("Friends", {0, 350 * 720.f / 1024}));
    // 350 of the 700 units that overflow is half the way.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 0.01f);
    // Far more than is left to scroll, to show that the position stops at 1.
    engine.post(InputEvent{InputEvent::Kind::Wheel, 0, {640, 360}, 100});
    harness.step();
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 1.f);
}

TEST_F(InterfaceTest, InputFieldFiltersAndCountsCharacters) {
    Node& box = block(canvasNode(), "Code", {0, 0}, {500, 88});
    InputField& field = box.add<InputField>();
    field.textView = label(box, "Text", "", {0, 0}, {480, 80}).get<Text>();
    field.characterLimit = 5;
    // Returning zero drops the character, so dashes never reach the text.
    field.filter = [](const std::string&, int, char32_t c) -> char32_t { return c == U'-' ? 0 : c; };
    std::vector<std::string> ended;
    field.onEndEdit.add([&](const std::string& text) { ended.push_back(text); });

    ASSERT_TRUE(harness.tap("Code"));
    ASSERT_TRUE(field.focused());
    harness.type("ab-cd-efg");
    // The dropped dashes do not count towards the limit of five: "abcdefg" is cut to "abcde".
    EXPECT_EQ(field.text(), "abcde");
    engine.post(InputEvent{InputEvent::Kind::KeyDown, 0, {}, 0, Key::Backspace});
    harness.step();
    EXPECT_EQ(field.text(), "abcd");

    // What the input method composes shows at the caret but is not yet the field's text.
    engine.post(InputEvent{InputEvent::Kind::Composing, 0, {}, 0, Key::None, "ね"});
    harness.step();
    EXPECT_EQ(field.text(), "abcd");
    EXPECT_EQ(field.textView->text(), "abcdね");
    harness.type("ねこ");  // one character fits, three bytes long
    // The limit counts characters and not bytes: this text has five characters but seven bytes.
    EXPECT_EQ(field.text(), "abcdね");

    field.setText("");
    // Pasted text passes the same filter and limit as typed text.
    harness.host().system().setClipboard("12-34-56");
    engine.post(InputEvent{InputEvent::Kind::KeyDown, 0, {}, 0, Key::Paste});
    harness.step();
    EXPECT_EQ(field.text(), "12345");

    // A tap beside the field takes the focus away and ends the edit. Only this raises the event;
    // typing, pasting and setText() did not.
    harness.tapAt({5, 5});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended, std::vector<std::string>{"12345"});
}

TEST_F(InterfaceTest, ToggleTellsEveryChangeEvenFromCode) {
    Node& sound = block(canvasNode(), "Sound", {0, 0}, {120, 88});
    Node& mark = block(sound, "Check", {0, 0}, {60, 60});
    Toggle& toggle = sound.add<Toggle>();
    // This node is switched on and off along with the toggle.
    toggle.graphic = &mark;
    std::vector<bool> heard;
    toggle.onValueChanged.add([&](bool on) { heard.push_back(on); });
    toggle.setIsOn(true);
    // Already on, so this is no change and is not told.
    toggle.setIsOn(true);
    ASSERT_TRUE(harness.tap("Sound"));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark.activeSelf());
}

TEST(Markup, ColoursOnlyWellFormedTags) {
    const Color base = Color::hex(0x5b3a52);
    const std::vector<TextRun> runs = parseMarkup("Send <color=red>3 <color=#00ff00>likes</color></color>?", base);
    // Closing the inner tag returns to red, but no text stands between the two closing tags, so no
    // run is made for it.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Send ");
    EXPECT_EQ(runs[0].color, base);
    EXPECT_EQ(runs[1].text, "3 ");
    EXPECT_EQ(runs[1].color, Color::red());
    EXPECT_EQ(runs[2].text, "likes");
    EXPECT_EQ(runs[2].color, Color::hex(0x00ff00));
    EXPECT_EQ(runs[3].text, "?");

    // An unknown colour, a closing tag with no opening, a tag cut short and loose angle brackets:
    // each comes back whole, as a single run of plain text.
    for (const char* literal : {"a <color=nope>b</color>", "</color>x", "<color=red", "1 < 2 > 0"}) {
        const auto plain = parseMarkup(literal, base);
        ASSERT_EQ(plain.size(), 1u) << literal;
        EXPECT_EQ(plain[0].text, literal);
    }
}

TEST_F(InterfaceTest, TextShowsMarkupOnlyWhereTheAppAskedAndWraps) {
    label(canvasNode(), "Name", "<color=red>Mallory</color>", {0, 200}, {600, 60});  // a user's name, as typed
    label(canvasNode(), "Notice", "<color=red>3</color> new friends", {0, 0}, {600, 60}).get<Text>()->setMarkup(true);
    harness.step();
    // Without setMarkup() the tags appear as typed, so a user cannot colour a name. With it they
    // are gone from the visible text.
    EXPECT_EQ(harness.visibleTexts(), (std::vector<std::string>{"<color=red>Mallory</color>", "3 new friends"}));

    Text& story = *label(canvasNode(), "Story", "", {0, -200}, {300, 300}).get<Text>();
    story.setText("A long line of words that cannot fit in one narrow box at this size");
    // The argument is the width to wrap at. At 3000 the sentence needs no wrapping, which makes
    // that height a measure for the wrapped one.
    const Vec2 wrapped = story.preferredSize(300), wide = story.preferredSize(3000);
    EXPECT_LE(wrapped.x, 300);
    EXPECT_GT(wrapped.y, 2 * wide.y);
    // Without wrapping the width offered no longer limits the text.
    story.setWrap(false);
    EXPECT_GT(story.preferredSize(300).x, 300);
}

/// A shadow below and to the right, as the town's outlines are made.
struct Shadow : GraphicEffect {
    void addCopies(std::vector<GraphicCopy>& copies) const override {
        // Canvas y points upwards, so -40 moves the copy down.
        copies.push_back({{40, -40}, Color::hex(0x5b3a52)});
    }
};

TEST_F(InterfaceTest, TheRealPainterShowsGraphicsAndTheirCopies) {
    Node& badge = block(canvasNode(), "Badge", {0, 0}, {200, 200}, Color::hex(0xff8fb1));
    badge.add<Shadow>();
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "badge.png").string();
    ASSERT_TRUE(harness.saveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    const float unit = 720.f / 1024;
    // The badge itself is painted over its copy, so the middle keeps the badge's colour.
    EXPECT_EQ(harness.painter().pixel(640, 360), Color::hex(0xff8fb1).bytes());
    // The badge reaches 100 units from its middle and its copy 140 to the right and downwards, so
    // a point at 120 shows the copy alone. The opposite corner shows neither.
    EXPECT_EQ(harness.painter().pixel(int(640 + 120 * unit), int(360 + 120 * unit)), Color::hex(0x5b3a52).bytes());
    EXPECT_NE(harness.painter().pixel(int(640 - 120 * unit), int(360 - 120 * unit)), Color::hex(0x5b3a52).bytes());
}

TEST_F(InterfaceTest, ARadialFillShowsItsShareClockwiseFromTheTop) {
    auto ring = std::make_shared<Texture>(8, 8);
    // One solid colour, so a pixel inside the fill can be compared exactly.
    for (Color32& pixel : ring->edit()) pixel = {255, 212, 94, 255};
    Image& clock = *block(canvasNode(), "Clock", {0, 0}, {400, 400}).get<Image>();
    clock.sprite = Sprite::of(ring);
    clock.type = Image::Type::Filled;
    clock.fillMethod = geometry::FillMethod::Radial360;
    const Color32 sun{255, 212, 94, 255};
    // About 70 pixels, well inside the image, which reaches about 140 from its middle.
    const int reach = int(100 * 720.f / 1024);
    struct Case {
        float amount;
        // The probes in clockwise order. They lie at about 0.125, 0.375, 0.625, 0.79 and 0.98 of a
        // full turn from the top.
        bool topRight, bottomRight, bottomLeft, leftAbove, justLeftOfTop;
    };
    // Each amount falls between two probes: 0.7 lies past 0.625 but short of 0.79, and 0.95 just
    // misses the last at 0.98, which only a full ring reaches.
    for (const Case& fill : {Case{0.25f, true, false, false, false, false}, Case{0.7f, true, true, true, false, false},
                             Case{0.95f, true, true, true, true, false}, Case{1, true, true, true, true, true}}) {
        clock.fillAmount = fill.amount;
        // Paints again without a frame, so the new amount is seen as soon as it is set.
        harness.host().paint();
        const auto shows = [&](int dx, int dy) { return harness.painter().pixel(640 + dx, 360 + dy) == sun; };
        EXPECT_EQ(shows(reach, -reach), fill.topRight) << fill.amount;
        EXPECT_EQ(shows(reach, reach), fill.bottomRight) << fill.amount;
        EXPECT_EQ(shows(-reach, reach), fill.bottomLeft) << fill.amount;
        EXPECT_EQ(shows(-reach, -reach / 4), fill.leftAbove) << fill.amount;
        EXPECT_EQ(shows(-reach / 8, -reach), fill.justLeftOfTop) << fill.amount;
    }
}

}  // namespace
}  // namespace engine::testing
