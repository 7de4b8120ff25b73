#pragma once

#include <memory>
#include <string>

#include "engine/ports/web_view.h"
#include "engine/scene/component.h"

namespace Rux2App::Arcade {

/// A how-to page shown inside the game's own help panel: the page lives exactly as long as its object is active,
/// and covers 1152 x 662 of the 1024-high layout, centred across and lifted a little towards the top.
class HelpWebView final : public engine::Component {
public:
    /// The page to show.
    std::string Url;

    /// The platform's view while the object is active; null otherwise.
    engine::WebView* nativeWebView() const { return webView_.get(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<engine::WebView> webView_;
};

}  // namespace Rux2App::Arcade
