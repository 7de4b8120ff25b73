#pragma once

#include <memory>
#include <vector>

#include "engine/ports/web_view.h"
#include "engine/ui/interface.h"

namespace engine {

class Engine;
class Node;

/// The game's web pages. The platform lays each page over the game, above everything the game draws, so a page
/// stands for an object of the interface, its place: once a frame, a page hides while anything the game draws after
/// its place lies over it (a dialog, a cover, a scene added above), and shows again once nothing does. The page's
/// own visibility, as its owner sets it, is kept apart from that.
class WebPages {
public:
    explicit WebPages(Engine& engine) : engine_(engine) {}
    WebPages(const WebPages&) = delete;
    WebPages& operator=(const WebPages&) = delete;
    ~WebPages();

    /// A page of the platform's that stands at `place`, whose subtree is the page's own frame. Null when the
    /// platform has no pages to give.
    std::unique_ptr<WebView> create(Node& place, WebView::Events events);
    /// Hides the pages that something lies over and shows the others that their owners want shown.
    void update();

private:
    class Page;
    /// Whether something the game draws after the page's place, outside it, shows over the page's area.
    bool covered(const Page& page) const;

    Engine& engine_;
    std::vector<Page*> pages_;
    InterfaceFrame frame_;
};

}  // namespace engine
