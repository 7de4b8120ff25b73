/*
 * Plays scripted pages in place of a browser. A load picks its page by address prefix and queues
 * the outcome through the courier, and the page's messages are queued in turn once it has loaded.
 */
#include "platform/headless/scripted_web_views.h"

#include <algorithm>

namespace engine::headless {

std::unique_ptr<WebView> ScriptedWebViews::create(WebView::Events events) {
    return std::make_unique<ScriptedWebView>(*this, std::move(events));
}

const ScriptedPage* ScriptedWebViews::pageFor(const std::string& url) const {
    const ScriptedPage* best = nullptr;
    std::size_t bestLength = 0;
    // The longest matching prefix wins: of two matches with 10 and 14 characters, the second is
    // used, whatever their order.
    for (const auto& [prefix, page] : pages_)
        if (url.starts_with(prefix) && (!best || prefix.size() > bestLength)) best = &page, bestLength = prefix.size();
    return best;
}

ScriptedWebView::ScriptedWebView(ScriptedWebViews& owner, Events events) : owner_(owner), events_(std::move(events)) {
    owner_.views_.push_back(this);
}

ScriptedWebView::~ScriptedWebView() {
    *alive_ = false;
    std::erase(owner_.views_, this);
}

void ScriptedWebView::load(const std::string& url) {
    url_ = url;
    owner_.loads_.push_back(url);
    const ScriptedPage* scripted = owner_.pageFor(url);
    // Copied now, so later changes to the script do not alter a load under way. An address without
    // a script loads as a default page.
    const ScriptedPage page = scripted ? *scripted : ScriptedPage{};
    owner_.courier_.deliver([this, alive = alive_, url, page] {
        // The view may be destroyed while this waits; the captured flag tells so before any member
        // is touched.
        if (!*alive) return;
        if (events_.started) events_.started(url);
        if (!page.error.empty()) {
            if (events_.failed) events_.failed(page.error);
            return;
        }
        if (events_.loaded) events_.loaded(url);
        for (const std::string& message : page.messages) post(message);
    });
}

void ScriptedWebView::post(const std::string& message) {
    owner_.courier_.deliver([this, alive = alive_, message] {
        if (*alive && events_.message) events_.message(message);
    });
}

}  // namespace engine::headless
