/*
 * Drives modal windows with taps on a headless screen and checks which windows stay open, which
 * veils remain, which callbacks run and which sounds are logged. Each template builds a node tree
 * and hands its controls to a window component, and ShowModal opens it under the manager in the
 * "Windows" scene. The manager is reached through static calls, so the current one is shared
 * state, which the later tests probe by adding, replacing and unloading managers. Frames are
 * stepped between opening, tapping and checking, so that layout and the removal of closed windows
 * can happen.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "frame/view/theme/kit.h"
#include "frame/view/ui/data_elements.h"
#include "frame/view/ui/select_element_window.h"
#include "frame/view/ui/ui_manager.h"
#include "frame_fixture.h"
#include "sound_log.h"

namespace Rux2App::testing {
namespace {

using UI::UIManager;
using UI::UIWindow;
using UI::WindowTemplate;
using UI::Dialogs::ConfirmDialog;
using UI::Elements::StringToggle;

/// A birthplace picker as the profile scene has one, which notes every choice it hears of.
class Picker final : public UI::Dialogs::SelectElementWindow<StringToggle, std::string> {
public:
    /// Where it notes its choices; it outlives the window.
    std::vector<int>* chosen = nullptr;

protected:
    // Hears the starting choice set by SetCurrentElement as well as the tapped ones. Tests that
    // don't follow choices leave the pointer null, and nothing is noted.
    void ElementSelected(int n) override {
        if (chosen) chosen->push_back(n);
    }
};

WindowTemplate chipTemplate() {
    return {"Place", [](Node& node) {
                Toggle& chip = theme::chip(node, "Chip", {.text = "", .icon = "📍", .tone = theme::Tone::Mint});
                theme::fill(chip.node());
                auto& element = node.add<StringToggle>();
                element._ControlComponent = chip;
                // The path has to match the tree that theme::chip builds.
                element.StringDataComponent = chip.node().find("Content/Text")->get<Text>();
            }};
}

WindowTemplate pickerTemplate() {
    return {
        "PickerWindow", [](Node& node) {
            Node& panel = theme::dialog(
                node, "Picker",
                {.size = {1300, 800}, .title = "Where were you born?", .tone = theme::Tone::Sky, .dim = false});
            auto& picker = node.add<Picker>();
            Node& grid = theme::group(panel, "Grid", {0, 40}, {1200, 480});
            auto& layout = grid.add<LayoutGroup>(LayoutGroup::Kind::Grid);
            // Three columns in a width of 1200, with 15 of padding at each side and two gaps of
            // 15, give cells (1200 - 30 - 30) / 3 = 380 wide and, at ratio 0.45, 171 high. Two
            // rows take 387 with gap and padding, so six places fit the height of 480.
            layout.columns = 3;
            layout.spacing = {15, 15};
            layout.padding = Edges::all(15);
            picker.Container = grid;
            picker.ElementTemplate = chipTemplate();
            picker.GridRatio = 0.45f;
            // The buttons are made with no handler of their own; the window component acts on them
            // through these fields.
            picker.CloseButton = theme::button(
                panel, "Button_close",
                {.at = {-220, -300}, .size = {360, 100}, .text = "Close", .icon = "✖", .tone = theme::Tone::Cancel},
                nullptr);
            picker.AcceptButton = theme::button(
                panel, "Button_ok",
                {.at = {220, -300}, .size = {360, 100}, .text = "Choose", .icon = "✔", .tone = theme::Tone::Confirm},
                nullptr);
        }};
}

WindowTemplate confirmTemplate() {
    return {"ConfirmWindow", [](Node& node) {
                Node& panel = theme::dialog(node, "Confirm", {.size = {900, 520}, .title = "Really?", .dim = false});
                theme::label(panel, "Question", {.at = {0, 60}, .size = {780, 160}, .text = "Move to the seaside?"});
                auto& dialog = node.add<ConfirmDialog>();
                dialog.CloseButton = theme::button(
                    panel, "Button_no", {.at = {-200, -150}, .text = "No", .icon = "✋", .tone = theme::Tone::Cancel},
                    nullptr);
                dialog.OKButton = theme::button(
                    panel, "Button_yes", {.at = {200, -150}, .text = "Yes", .icon = "💖", .tone = theme::Tone::Confirm},
                    nullptr);
            }};
}

class ModalWindowsTest : public FrameTest {
protected:
    // The base constructor has already loaded "Boot", so the view service exists and its node can
    // carry the sound log. The manager handle is filled while the scene is being built.
    ModalWindowsTest() {
        scenes().define("Windows", [this](Scene& scene) {
            Node& canvas = theme::canvas(scene, "Canvas");
            theme::backdrop(canvas, theme::Scenery::Meadow);
            theme::badge(canvas, "Name",
                         {.at = {40, -36}, .text = "My profile", .icon = "📖", .anchor = theme::anchor::topLeft});
            manager = canvas.add<UIManager>();
        });
        scenes().load("Windows");
        host.step();
        sounds = &SoundLog::install(view->node());
    }
    // Leaves six elements, indices 0 to 5, laid out and ready to tap. The reference is good only
    // while the window lives.
    Picker& openPicker(bool hideLast = false) {
        Picker& picker = UIManager::ShowModal<Picker>(pickerTemplate(), hideLast);
        const std::vector<std::string> places{"Hills", "Seaside", "Forest", "Meadow", "Lake", "Snowfield"};
        picker.AddElements(places);
        host.step(2);
        return picker;
    }
    int veils() {
        int count = 0;
        // A closed window's veil can still be among the children while it is being destroyed, so
        // those are left out of the count.
        for (Node& child : manager->node().children()) count += child.name() == "BGDummy" && !child.destroying();
        return count;
    }

    Handle<UIManager> manager;
    SoundLog* sounds = nullptr;
};

// Hiding the lower window takes its veil away too, hence one veil instead of two; closing the top
// window brings the lower one back with its own. Each round ends with nothing open, so the second
// starts afresh.
TEST_F(ModalWindowsTest, AWindowOverAnotherLeavesItInSightOrHidesIt) {
    for (const bool hideLast : {false, true}) {
        Picker& picker = openPicker();
        ConfirmDialog& confirm = UIManager::ShowModal<ConfirmDialog>(confirmTemplate(), hideLast);
        host.step(2);
        EXPECT_EQ(UIManager::OpenedWindows().size(), 2u);
        EXPECT_EQ(picker.node().activeSelf(), !hideLast);
        EXPECT_EQ(veils(), hideLast ? 1 : 2);
        if (!hideLast) shot("modal-over-modal");
        // The dimmer lies between the two: a tap on the lower window meets the top one's veil.
        if (!hideLast)
            EXPECT_FALSE(hitTest(host.engine(), centreOf(*picker.node().find("Picker/Panel/Button_ok")))
                             .front()
                             ->isChildOf(picker.node()));
        tap(*confirm.node().find("Confirm/Panel/Button_no"));
        host.step();
        EXPECT_EQ(UIManager::OpenedWindows().size(), 1u);
        EXPECT_TRUE(picker.node().activeSelf());
        EXPECT_EQ(veils(), 1);
        tap(*picker.node().find("Picker/Panel/Button_close"));
        host.step();
        EXPECT_TRUE(UIManager::OpenedWindows().empty());
        EXPECT_EQ(veils(), 0);
    }
}

// The number after "close:" is how many sounds had been logged when the close action ran. Yes
// gives "close:1", so sound 13 came before it; No gives "close:0", so sound 17 came after.
TEST_F(ModalWindowsTest, ConfirmRunsItsOkActionsThenItsCloseActions) {
    for (const char* button : {"Button_yes", "Button_no"}) {
        std::vector<std::string> heard;
        ConfirmDialog& confirm = UIManager::ShowModal<ConfirmDialog>(confirmTemplate(), false);
        confirm.AddOKAction([&] { heard.push_back("ok"); }).AddCancelAction([&] {
            heard.push_back("close:" + std::to_string(sounds->effects.size()));
        });
        // Drops whatever was logged up to here, so that only the tap's sounds are compared.
        sounds->effects.clear();
        host.step();
        tap(*confirm.node().find(std::string("Confirm/Panel/") + button));
        if (std::string(button) == "Button_yes") {
            EXPECT_EQ(heard, (std::vector<std::string>{"ok", "close:1"}));
            EXPECT_EQ(sounds->effects, std::vector<int>{13});
        } else {
            // The sound comes after the window has closed.
            EXPECT_EQ(heard, (std::vector<std::string>{"close:0"}));
            EXPECT_EQ(sounds->effects, std::vector<int>{17});
        }
    }
}

TEST_F(ModalWindowsTest, APickerReportsOnlyAChangedChoice) {
    // One run of the picker: the index it starts from, the chips tapped before OK, the indices
    // ElementSelected hears, those the select action hears, and the sounds in order.
    struct Case {
        int start;
        std::vector<const char*> taps;
        std::vector<int> chosen;
        std::vector<int> reported;
        std::vector<int> effects;
    };
    // A valid start is noted and sounds 12, and OK sounds 13. Starting at 2 and tapping 0
    // therefore notes 2 and 0, reports only 0 and logs 12, 12, 13. Starts of -1 and 9 lie outside
    // the six elements and select nothing, so they add neither a note nor a sound.
    const Case cases[] = {
        {2, {}, {2}, {}, {12, 13}},
        {2, {"Place[0]"}, {2, 0}, {0}, {12, 12, 13}},
        // Tapping the choice switches it off, tapping again on: a sound, and no new choice.
        {2, {"Place[2]", "Place[2]"}, {2}, {}, {12, 12, 13}},
        {-1, {}, {}, {}, {13}},
        {9, {"Place[5]"}, {5}, {5}, {12, 13}},
    };
    for (const Case& c : cases) {
        Picker& picker = openPicker();
        std::vector<int> reported, chosen;
        picker.chosen = &chosen;
        // Cleared before the start is set, because setting it already logs a sound.
        sounds->effects.clear();
        picker.SetCurrentElement(c.start).AddSelectAction([&](int n) { reported.push_back(n); });
        for (const char* name : c.taps) {
            // "Place[" is six characters long, so the digit sits at position 6: "Place[5]" gives
            // 5. This reads single digits only.
            const int index = name[6] - '0';
            tap(picker.Elements[std::size_t(index)]->node());
        }
        if (c.start == 2 && c.taps.size() == 1) shot("modal-picker");
        tap(*picker.node().find("Picker/Panel/Button_ok"));
        EXPECT_EQ(chosen, c.chosen) << c.start << " " << c.taps.size();
        EXPECT_EQ(reported, c.reported) << c.start << " " << c.taps.size();
        EXPECT_EQ(sounds->effects, c.effects) << c.start << " " << c.taps.size();
        // Runs a frame while the two vectors the picker refers to are still in scope.
        host.step();
    }
}

TEST_F(ModalWindowsTest, AGridOfFixedColumnsFillsItsWidth) {
    for (const float ratio : {1.f, 1.2f}) {
        Picker& picker = UIManager::ShowModal<Picker>(pickerTemplate(), false);
        // Size and ratio are changed before the first frame, so the layout works from them: (600 -
        // 30 - 30) / 3 = 180 wide, and 180 or 216 high. No elements are needed for this.
        picker.Container->get<RectTransform>()->sizeDelta = {600, 400};
        picker.GridRatio = ratio;
        host.step(2);
        EXPECT_FLOAT_EQ(picker.Container->get<LayoutGroup>()->cellSize.x, 180);
        EXPECT_FLOAT_EQ(picker.Container->get<LayoutGroup>()->cellSize.y, 180 * ratio);
        picker.Close();
    }
}

TEST_F(ModalWindowsTest, NothingOpensWithoutAManagerATemplateOrItsWindow) {
    EXPECT_THROW(UIManager::ShowModal<ConfirmDialog>(WindowTemplate{}, false), std::invalid_argument);
    // The tree builds, but it holds no ConfirmDialog for ShowModal to return.
    const WindowTemplate bare{"Bare", [](Node& node) { theme::panel(node, "Panel", {}); }};
    EXPECT_THROW(UIManager::ShowModal<ConfirmDialog>(bare, false), UI::MissingComponent);
    EXPECT_TRUE(UIManager::OpenedWindows().empty());
    // The half-built "Bare" node is gone from the manager once a frame has run.
    host.step();
    EXPECT_EQ(manager->node().findChild("Bare"), nullptr);

    // A second manager only warns; its end leaves the first one's windows alone.
    openPicker();
    Node& second = scenes().find("Windows")->create("Second");
    second.add<UIManager>();
    EXPECT_EQ(&UIManager::Instance(), manager.get());
    second.destroy();
    host.step();
    EXPECT_EQ(&UIManager::Instance(), manager.get());
    EXPECT_EQ(UIManager::OpenedWindows().size(), 1u);
    EXPECT_TRUE(std::find(warnings.begin(), warnings.end(), "Scene have more than one UIManager!") != warnings.end());

    scenes().unload(*scenes().find("Windows"));
    host.step();
    try {
        UIManager::ShowModal<ConfirmDialog>(confirmTemplate(), false);
        // Reached only if ShowModal returns; the try block is used because the message is checked
        // as well as the type.
        ADD_FAILURE() << "opened with no manager";
    } catch (const UI::MissingComponent& missing) {
        EXPECT_STREQ(missing.what(), "UIManager not found!");
    }
}

TEST_F(ModalWindowsTest, AnOverlaysManagerLeavesTheFirstOneInUse) {
    scenes().define("Over", [](Scene& scene) { theme::canvas(scene, "Canvas").add<UIManager>(); });
    scenes().load("Over", Scenes::Mode::Additive);
    host.step();
    EXPECT_EQ(&UIManager::Instance(), manager.get());
    Picker& picker = openPicker();
    // The window is built in the scene of the manager in use, not in the overlay loaded last.
    EXPECT_EQ(&picker.node().scene(), &manager->node().scene());
}

TEST_F(ModalWindowsTest, TheNextScenesManagerTakesOverWhileTheLastOneIsStillGoing) {
    // A change loads the next scene before the last one has gone; the last one's end must not take the new manager.
    scenes().define("Next", [](Scene& scene) { theme::canvas(scene, "Canvas").add<UIManager>(); });
    scenes().load("Next");
    host.step();
    // The old manager has gone by now, so the picker below can open only through the new one.
    EXPECT_FALSE(manager);
    EXPECT_NO_THROW(openPicker());
    EXPECT_EQ(UIManager::OpenedWindows().size(), 1u);
}

}  // namespace
}  // namespace Rux2App::testing
