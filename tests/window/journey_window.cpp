// The real window, for the journey under Xvfb: a scene with one button, which opens a web page over the lower half of
// the game, and then raises a notice of the game's own over the page, which a click on it puts away. It tells the
// script what happens, one line at a time on standard output.
#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/web_pages.h"
#include "platform/desktop/host.h"

namespace {

using namespace engine;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Where the button and the notice stand on the canvas, y up from the centre.
constexpr Vec2 buttonAt{-500, 250}, buttonSize{500, 200};
constexpr Vec2 noticeAt{0, -256}, noticeSize{800, 300};

/// The pixel of the window, in its logical pixels, where a point of the canvas shows.
Vec2 onWindow(const Screen& screen, Vec2 at) {
    const float scale = float(screen.height) / 1024;
    return Vec2{screen.width / 2.f + at.x * scale, screen.height / 2.f - at.y * scale} / screen.pixelRatio;
}

Node& block(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    Node& node = parent.addChild(std::move(name));
    node.add<RectTransform>().setAnchored({0.5f, 0.5f}, size);
    node.setLocalPosition({at.x, at.y, 0});
    node.add<Image>().color = color;
    return node;
}

/// Holds the page for as long as the scene lives, over the frame that stands for it.
class PageOpener final : public Component {
public:
    Node* frame = nullptr;

    /// False when the page was open already.
    bool open(const std::string& url) {
        if (page_) return false;
        page_ =
            engine().pages().create(*frame, {
                                                .loaded = [](const std::string& loaded) { say("loaded " + loaded); },
                                                .failed = [](const std::string& error) { say("failed " + error); },
                                                .message = [](const std::string& text) { say("message " + text); },
                                            });
        // The lower half of the window.
        page_->setMargins(0, engine().screen().height / 2, 0, 0);
        page_->load(url);
        page_->setVisible(true);
        return true;
    }

private:
    std::unique_ptr<WebView> page_;
};

void build(Scene& scene, const std::string& pageUrl) {
    Node& root = scene.create("Canvas");
    root.add<Canvas>();
    root.add<RectTransform>();
    root.add<Image>().color = Color::hex(0xfff9ec);
    PageOpener& opener = root.add<PageOpener>();

    Node& button = root.addChild("Button_open");
    button.add<RectTransform>().setAnchored({0.5f, 0.5f}, buttonSize);
    button.setLocalPosition({buttonAt.x, buttonAt.y, 0});
    Image& face = button.add<Image>();
    face.color = Color::hex(0xff8fb1);
    Node& label = button.addChild("Text");
    label.add<RectTransform>().setAnchored({0.5f, 0.5f}, buttonSize);
    Text& text = label.add<Text>("Click me");
    text.setStyle({.size = 64, .bold = true, .outline = 4, .outlineColor = Color::hex(0x5b3a52)});
    text.color = Color::white();

    // The page's frame, under the page; the notice comes after it, so over the page.
    opener.frame = &block(root, "PageFrame", {0, -256}, {4000, 512}, Color::hex(0xb9a2f2));
    Node& notice = block(root, "Notice", noticeAt, noticeSize, Color::hex(0xffd45e));
    notice.setActive(false);
    notice.add<Button>().onClick.add([&notice] {
        notice.setActive(false);
        say("notice closed");
    });

    button.add<Button>().onClick.add([&face, &text, &opener, &notice, pageUrl] {
        say("clicked");
        face.color = Color::hex(0x7fdcb4);
        text.setText("Clicked ♥");
        if (opener.open(pageUrl)) return;
        notice.setActive(true);
        say("notice shown");
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: journey_window DATA_DIR PAGE_URL [ADDRESS]\n");
        return 2;
    }
    const std::string pageUrl = argv[2];
    const DesktopOptions options{
        .dataDir = argv[1], .cacheDir = std::string(argv[1]) + "/cache", .openingUrl = argc > 3 ? argv[3] : ""};
    return runDesktop(options, [&](DesktopHost& host) {
        Engine& engine = host.engine();
        engine.scenes().define("Journey", [&](Scene& scene) { build(scene, pageUrl); });
        engine.scenes().load("Journey");
        engine.platform().system.setOpenUrlListener([](const std::string& url) { say("address " + url); });
        // The root canvas keeps its 1024 units of height whatever the window's size.
        const Vec2 button = onWindow(engine.screen(), buttonAt), notice = onWindow(engine.screen(), noticeAt);
        say(fmt::format("button {} {}", int(button.x), int(button.y)));
        say(fmt::format("notice {} {}", int(notice.x), int(notice.y)));
        say("ready");
    });
}
