/*
 * Tests that a web page hides while a visible image drawn after its frame overlaps its area, and
 * comes back once that image goes. The checks step a frame and ask the platform's view, while the
 * page object keeps what its owner asked for. The page is shown only when the owner wants it and
 * nothing covers it.
 */
#include "engine/ui/web_pages.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/fixture.h"

namespace engine::testing {
namespace {

Node& block(Node& parent, std::string name, Vec2 at, Color color = Color::white()) {
    Node& node = parent.addChild(std::move(name));
    node.add<RectTransform>().setAnchored({0.5f, 0.5f}, {200, 200});
    node.setLocalPosition({at.x, at.y, 0});
    node.add<Image>().color = color;
    return node;
}

/// A page over the left half of the screen, standing for a frame on a canvas.
class WebPagesTest : public EngineTest {
protected:
    WebPagesTest() {
        Node& root = scene->create("Canvas");
        root.add<Canvas>();
        root.add<RectTransform>();
        frame = &block(root, "Frame", {-400, 0});
        page = engine.pages().create(*frame, {});
        // Half the screen as the right margin leaves the page the left half, where the frame
        // stands at x -400. A block at x 400 is clear of it.
        page->setMargins(0, 0, engine.screen().width / 2, 0);
        page->setVisible(true);
    }

    /// What the platform shows, after a frame.
    bool shown() {
        host.step();
        // The page's own visible() would not do here, as it gives the owner's wish even while the
        // page is hidden.
        return host.webViews().views().front()->visible();
    }

    Node* frame = nullptr;
    std::unique_ptr<WebView> page;
};

TEST_F(WebPagesTest, APageHidesOnlyUnderWhatIsDrawnAfterItsFrameAndShowsOverItsArea) {
    EXPECT_TRUE(shown());
    struct Case {
        const char* what;
        Vec2 at;
        Color color;
        bool underFrame, beforeFrame, hides;
    };
    const Case cases[] = {
        {"a panel over the page", {-400, 100}, Color::white(), false, false, true},
        {"a panel beside the page", {400, 0}, Color::white(), false, false, false},
        {"a see-through catcher over the page", {-400, 0}, Color::white().withAlpha(0), false, false, false},
        {"the frame's own title", {-400, 100}, Color::white(), true, false, false},
        {"a backdrop drawn before the frame", {-400, 0}, Color::white(), false, true, false},
    };
    for (const Case& c : cases) {
        Node& parent = c.underFrame ? *frame : *frame->parent();
        Node& over = block(parent, "Over", c.at, c.color);
        // Index 0 puts the block ahead of the frame among its siblings, so it is drawn first and
        // cannot cover the page.
        if (c.beforeFrame) over.setSiblingIndex(0);
        EXPECT_EQ(shown(), !c.hides) << c.what;
        over.destroy();
        EXPECT_TRUE(shown()) << "once " << c.what << " has gone";
    }
}

TEST_F(WebPagesTest, AnUncoveredPageShowsOnlyWhileItsOwnerWantsIt) {
    Node& dialog = block(*frame->parent(), "Dialog", {-400, 0});
    EXPECT_FALSE(shown());
    EXPECT_TRUE(page->visible()) << "the owner's wish is kept while the page hides";
    // The owner gives up the page while the dialog still covers it, so removing the dialog must
    // not bring it back.
    page->setVisible(false);
    dialog.setActive(false);
    EXPECT_FALSE(shown());
    page->setVisible(true);
    EXPECT_TRUE(shown());
    dialog.setActive(true);
    EXPECT_FALSE(shown()) << "a page shown again hides under what comes back over it";
}

}  // namespace
}  // namespace engine::testing
