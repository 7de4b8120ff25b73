#pragma once

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "frame/interfaces/viewer.h"
#include "frame/view/web/abstract_web_viewer.h"

namespace Rux2App::Title {

/// The "webview" dialog [page kind, page name]: news, the notice board and the how-to pages, in a frame with the
/// page's title and a way back. It answers once: 1 when the "don't show again" box was ticked, else 0, and 0 when the
/// page cannot be loaded.
class WebViewBehaviour final : public View::AbstractWebViewer, public View::IDialogInitiarizable {
public:
    /// 0 news, 1 notice board, 2 help, 3 help for linking a toy.
    std::array<engine::Handle<engine::Node>, 4> titles;
    /// 0 the how-to bar (with "Button_modoru_home" and "Button_modoru"), 1 the plain way back.
    std::array<engine::Handle<engine::Node>, 2> buttons;
    /// The frame, shown once the page has loaded.
    engine::Handle<engine::Node> window;
    /// Carries the "don't show again" box; optional.
    engine::Handle<engine::Node> checkedobject;

    void init(const engine::Values& parameter, View::DialogCallback callback) override;
    /// The box's listener.
    void changedHelpToggle(int checkf);
    void clickBack();

    /// Where a kind of page lies below the page base address, which title it has and which way back.
    struct Page {
        std::string path;
        int title = 2;
        int buttons = 1;
    };
    static Page pageOf(const std::string& kind, const std::string& name);

protected:
    void onEnable() override;
    void mload_comp(const std::string& message) override;
    void mload_error(const std::string& message) override;
    void setmargin() override;

private:
    void answer(int value);

    int mresult_ = 0;
    View::DialogCallback mcallback_;
    engine::Handle<engine::Toggle> mtg_;
    /// Set while the box is cleared for a new page, which is no tap.
    bool quiet_ = false;
};

}  // namespace Rux2App::Title
