#pragma once

#include <memory>
#include <vector>

#include "engine/ports/web_view.h"

class QWidget;
class QWebEngineProfile;

namespace engine {

class QtWebView;

/// Web pages in Qt WebEngine, each in a borderless window of its own kept over the game's window. Drawn into the
/// game's window, a page would have Qt composite that whole window through OpenGL, which without a graphics card
/// costs a core or two for as long as the app runs; on its own, the page's window is the only one composited, and
/// only while it shows. Where windows cannot place themselves (Wayland), pages are drawn into the game's window after
/// all. The browser engine starts with the first page, in a profile that keeps nothing on disk.
class QtWebViews final : public WebViews {
public:
    /// `window` is the game's widget; the pages are placed over it.
    explicit QtWebViews(QWidget& window);
    ~QtWebViews() override;
    std::unique_ptr<WebView> create(WebView::Events events) override;
    /// Places every page anew, after the window moved or changed size.
    void layout();
    /// How many pixels make one of the window's logical pixels.
    void setPixelRatio(float ratio);

private:
    friend class QtWebView;

    QWidget& window_;
    bool ownWindows_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::vector<QtWebView*> views_;
    float pixelRatio_ = 1;
};

}  // namespace engine
