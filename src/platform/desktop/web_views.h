#pragma once

#include <memory>
#include <vector>

#include "engine/ports/web_view.h"

class QWidget;
class QWebEngineProfile;

namespace engine {

class QtWebView;

/// Web pages in Qt WebEngine, each a child widget laid over the game. The browser engine starts with the first page,
/// in a profile that keeps nothing on disk.
class QtWebViews final : public WebViews {
public:
    /// `window` is the game's widget; the pages are placed within it.
    explicit QtWebViews(QWidget& window);
    ~QtWebViews() override;
    std::unique_ptr<WebView> create(WebView::Events events) override;
    /// Places every page anew, after the window changed size.
    void layout();
    /// How many pixels make one of the window's logical pixels.
    void setPixelRatio(float ratio);

private:
    friend class QtWebView;

    QWidget& window_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::vector<QtWebView*> views_;
    float pixelRatio_ = 1;
};

}  // namespace engine
