/*
 * Wraps platform web views in pages that show only while they are wanted and not covered. Pages
 * add themselves to the list in their constructor and leave it in their destructor. update lays
 * out the interface once, tests each wanted page against the graphics drawn after its place and
 * passes the result on, so the covered state is as old as the last such test.
 */
#include "engine/ui/web_pages.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

/// The platform's page, shown only while its owner wants it and nothing lies over it.
class WebPages::Page final : public WebView {
public:
    Page(WebPages& owner, Node& place, std::unique_ptr<WebView> view)
        : owner_(&owner), place_(place), view_(std::move(view)) {
        owner_->pages_.push_back(this);
    }
    ~Page() override {
        // Once the WebPages is gone there is no list left to leave.
        if (owner_) std::erase(owner_->pages_, this);
    }

    void load(const std::string& url) override { view_->load(url); }
    void evaluate(const std::string& script) override { view_->evaluate(script); }
    void setMargins(int left, int top, int right, int bottom) override {
        // Kept for area, which takes the right and bottom ones off the screen's size: on a screen
        // 1000 wide, a right margin of 100 ends the page at 900.
        margins_ = {float(left), float(top), float(right), float(bottom)};
        view_->setMargins(left, top, right, bottom);
    }
    void setVisible(bool visible) override {
        wanted_ = visible;
        show(visible && !covered_);
    }
    /// What the owner asked for; the platform's view says whether it shows.
    bool visible() const override { return wanted_; }

    void setCovered(bool covered) {
        covered_ = covered;
        show(wanted_ && !covered_);
    }
    bool wanted() const { return wanted_; }
    const Handle<Node>& place() const { return place_; }
    /// The page's area on screen, in pixels, y down.
    Rect area(const Screen& screen) const {
        return {{margins_.left, margins_.top},
                {float(screen.width) - margins_.right, float(screen.height) - margins_.bottom}};
    }
    void orphan() { owner_ = nullptr; }

private:
    void show(bool shown) {
        // Asking the view first spares it a call when nothing changes, as update comes through
        // here for each wanted page.
        if (view_->visible() != shown) view_->setVisible(shown);
    }

    // Null after orphan, since the page belongs to the caller of create and may outlive the
    // WebPages.
    WebPages* owner_;
    Handle<Node> place_;
    std::unique_ptr<WebView> view_;
    struct {
        float left = 0, top = 0, right = 0, bottom = 0;
    } margins_;
    bool wanted_ = false, covered_ = false;
};

WebPages::~WebPages() {
    // Without this, a page destroyed later would erase itself from a list that no longer exists.
    for (Page* page : pages_) page->orphan();
}

std::unique_ptr<WebView> WebPages::create(Node& place, WebView::Events events) {
    std::unique_ptr<WebView> view = engine_.platform().webViews.create(std::move(events));
    if (!view) return nullptr;
    return std::make_unique<Page>(*this, place, std::move(view));
}

void WebPages::update() {
    // The layout is only worth walking while some page wants to show.
    if (std::none_of(pages_.begin(), pages_.end(), [](const Page* page) { return page->wanted(); })) return;
    frame_.build(engine_);
    for (Page* page : pages_)
        if (page->wanted()) page->setCovered(covered(*page));
}

// Walks the elements bottom up. Those at the page's place or below it in the tree mark where the
// page lies in the drawing order, and a visible graphic after the first of them covers the page if
// it overlaps the area. A place with no element in the frame is never passed, so its page counts
// as uncovered.
bool WebPages::covered(const Page& page) const {
    const Node* place = page.place().get();
    if (!place) return false;
    const Rect area = page.area(engine_.screen());
    const auto own = [place](const Node* node) { return node == place || node->isChildOf(*place); };
    const auto shows = [](const InterfaceFrame::Element& element) {
        // The kind is tested first, so that graphic is read only for elements that draw one.
        if (element.kind != InterfaceFrame::Element::Kind::Graphic || element.alpha * element.graphic->color.a <= 0)
            return false;
        const auto* text = dynamic_cast<const Text*>(element.graphic);
        return !text || !text->text().empty();
    };
    // Stays set from one stack to the next, so the stacks drawn later count as lying above.
    bool past = false;
    for (const InterfaceFrame::Stack& stack : frame_.stacks()) {
        for (std::size_t i = stack.begin; i < stack.end; ++i) {
            const InterfaceFrame::Element& element = frame_.elements()[i];
            if (own(element.node)) {
                past = true;
                continue;
            }
            if (!past || !shows(element)) continue;
            const Rect over = element.toScreen.bounds(element.rect).intersection(element.clip).intersection(area);
            // A pixel's sliver along the edge is the rounding of the page's margins, not something lying over it.
            if (over.size().x > 1 && over.size().y > 1) return true;
        }
    }
    return false;
}

}  // namespace engine
