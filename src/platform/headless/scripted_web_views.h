#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/web_view.h"
#include "platform/headless/courier.h"

namespace engine::headless {

/// How a scripted page behaves when it is loaded.
struct ScriptedPage {
    /// Empty when it loads; otherwise the error it fails with.
    std::string error;
    /// What the page posts through the bridge once it has loaded, in order.
    std::vector<std::string> messages;
};

class ScriptedWebView;

/// Web views whose pages a test scripts. An address without a script loads and says nothing.
class ScriptedWebViews final : public WebViews {
public:
    explicit ScriptedWebViews(const Courier& courier) : courier_(courier) {}

    std::unique_ptr<WebView> create(WebView::Events events) override;
    /// Pages whose address starts with `prefix` behave as scripted; the longest prefix wins.
    void script(std::string prefix, ScriptedPage page) { pages_[std::move(prefix)] = std::move(page); }
    /// The views alive now, oldest first.
    const std::vector<ScriptedWebView*>& views() const { return views_; }
    /// Every address loaded by any view, oldest first.
    const std::vector<std::string>& loads() const { return loads_; }

private:
    friend class ScriptedWebView;
    const ScriptedPage* pageFor(const std::string& url) const;

    const Courier& courier_;
    std::map<std::string, ScriptedPage> pages_;
    std::vector<ScriptedWebView*> views_;
    std::vector<std::string> loads_;
};

class ScriptedWebView final : public WebView {
public:
    ScriptedWebView(ScriptedWebViews& owner, Events events);
    ~ScriptedWebView() override;

    void load(const std::string& url) override;
    void evaluate(const std::string& script) override { scripts_.push_back(script); }
    void setMargins(int left, int top, int right, int bottom) override { margins_ = {left, top, right, bottom}; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }

    /// The page posts a message through the bridge; it arrives between frames.
    void post(const std::string& message);
    const std::string& url() const { return url_; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    /// Left, top, right, bottom.
    std::array<int, 4> margins() const { return margins_; }

private:
    ScriptedWebViews& owner_;
    Events events_;
    std::string url_;
    std::vector<std::string> scripts_;
    std::array<int, 4> margins_{};
    bool visible_ = false;
    /// Lets queued callbacks notice that the view has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::headless
