#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "frame/namespaces.h"
#include "frame/view/web/abstract_web_viewer.h"

namespace Rux2App::Setting {

/// The page area of a settings web view: `width` × `height` design units, centred, raised by `raise` units; the
/// margins are whole pixels of a screen of that size.
struct PageArea {
    float width = 0, height = 0, raise = 0;
    std::array<int, 4> margins(int screenWidth, int screenHeight) const;
};

/// The help, links, contact and terms pages.
class HelpView final : public View::AbstractWebViewer {
public:
    static constexpr PageArea area{1152, 662, 25};
    /// One title a page, the title of page n at n − 1.
    std::vector<engine::Handle<engine::Node>> titles;

    void init(int hid);

protected:
    void onEnable() override;
    void setmargin() override;
};

/// The account pages: linking the account ID (1) and moving the data to another phone (2), opened with a one-time
/// code. Those pages speak back: "returnhome", "returntitle", "returnsetting", and links that leave the app.
class YzIdView final : public View::AbstractWebViewer {
public:
    static constexpr PageArea area{1216, 766, 70};
    /// Told of "returnsetting".
    engine::Handle<engine::Node> mTarget;
    /// Offered only while a page of the account service itself shows.
    engine::Handle<engine::Node> BackButton;
    /// 0 the link page's title, 1 the move page's.
    std::vector<engine::Handle<engine::Node>> titles;

    void init(engine::Node& eventTarget, int hid, const std::string& pass);

protected:
    void onEnable() override;
    void mload_comp(const std::string& message) override;
    void mload_start(const std::string& message) override;
    void getmessage(const std::string& message) override;
    void setmargin() override;
};

}  // namespace Rux2App::Setting
