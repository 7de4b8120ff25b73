#pragma once

#include "engine/scene/node.h"
#include "frame/namespaces.h"
#include "frame/view/web/abstract_web_viewer.h"

namespace Rux2App::Title {

/// The terms page (view 8): the server's terms in the frame's web page viewer, and the agree button, which shows only
/// once the page has loaded, so that nobody agrees to what they could not read. A page that does not load is a
/// network fault: the error panel comes up and its reboot is the way on, and nothing counts as agreed.
class View8 final : public View::AbstractWebViewer {
public:
    /// The agree button, "doui".
    engine::Handle<engine::Node> yesBtn;

    /// The page's address below the page base.
    static constexpr const char* page = "page/en_terms.html";
    /// The part of a 1024-high design screen that the page covers, centred.
    static constexpr float pageWidth = 1140, pageHeight = 642;

protected:
    void onEnable() override;
    void mload_comp(const std::string& message) override;
    void mload_error(const std::string& message) override;
    void setmargin() override;
};

}  // namespace Rux2App::Title
