#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// The port for an embedded web page over the game. Its callbacks come between frames.
class WebView {
public:
    struct Events {
        std::function<void(const std::string& url)> started;
        std::function<void(const std::string& url)> loaded;
        std::function<void(const std::string& error)> failed;
        /// What the page sent through the script bridge.
        std::function<void(const std::string& message)> message;
    };

    virtual ~WebView() = default;
    virtual void load(const std::string& url) = 0;
    virtual void evaluate(const std::string& script) = 0;
    /// Distances from the screen's edges, in whole pixels of the window.
    virtual void setMargins(int left, int top, int right, int bottom) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;
    /// The page's script calls `nuvlet.post(text)` to send a message; it is there after each load.
    virtual std::unique_ptr<WebView> create(WebView::Events events) = 0;
};

}  // namespace engine
