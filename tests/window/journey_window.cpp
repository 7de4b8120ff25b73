// The real window, for the journey under Xvfb: one button to click, and after the click a web page over the game.
// It tells the script what happens, one line at a time on standard output.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/desktop/host.h"

namespace {

using namespace engine;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// The button's place, in the window's pixels.
struct Journey {
    Rect button{{80, 80}, {480, 280}};
    bool clicked = false;
    std::string pageUrl;
    std::unique_ptr<WebView> page;
};

class Drawer final : public FrameDrawer {
public:
    explicit Drawer(Journey& journey) : journey_(journey) {
        auto white = std::make_shared<Texture>(1, 1);
        white->setPixel(0, 0, {255, 255, 255, 255});
        white_ = white;
    }

    void draw(DrawList& list) override {
        list.background = Color::hex(0xfff9ec);
        const Rect& at = journey_.button;
        DrawItem button;
        button.texture = white_;
        button.source = {{0, 0}, {1, 1}};
        button.transform = {{at.size().x, 0}, {0, at.size().y}, at.min};
        button.tint = journey_.clicked ? Color::hex(0x7fdcb4) : Color::hex(0xff8fb1);
        list.items.push_back(button);

        DrawItem label;
        label.kind = DrawItem::Kind::Text;
        label.text.runs = {{journey_.clicked ? "Clicked ♥" : "Click me", Color::white()}};
        label.text.style = {.size = 56, .bold = true, .outline = 4, .outlineColor = Color::hex(0x5b3a52)};
        label.textBox = at.size();
        label.transform = button.transform;
        list.items.push_back(label);
    }

private:
    Journey& journey_;
    TexturePtr white_;
};

class Pointer final : public PointerDispatcher {
public:
    Pointer(Journey& journey, Platform& platform) : journey_(journey), platform_(platform) {}

    void dispatch(const InputEvent& event) override {
        if (event.kind != InputEvent::Kind::PointerUp || !journey_.button.contains(event.position)) return;
        if (journey_.clicked) return;
        journey_.clicked = true;
        say("clicked");
        journey_.page = platform_.webViews.create({
            .loaded = [](const std::string& url) { say("loaded " + url); },
            .failed = [](const std::string& error) { say("failed " + error); },
            .message = [](const std::string& text) { say("message " + text); },
        });
        journey_.page->setMargins(0, 360, 0, 0);
        journey_.page->load(journey_.pageUrl);
        journey_.page->setVisible(true);
    }

private:
    Journey& journey_;
    Platform& platform_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: journey_window DATA_DIR PAGE_URL [ADDRESS]\n");
        return 2;
    }
    Journey journey;
    journey.pageUrl = argv[2];
    const DesktopOptions options{
        .dataDir = argv[1], .cacheDir = std::string(argv[1]) + "/cache", .openingUrl = argc > 3 ? argv[3] : ""};
    return runDesktop(options, [&](DesktopHost& host) {
        Engine& engine = host.engine();
        engine.setDrawer(std::make_unique<Drawer>(journey));
        engine.setPointerDispatcher(std::make_unique<Pointer>(journey, engine.platform()));
        engine.platform().system.setOpenUrlListener([](const std::string& url) { say("address " + url); });
        say("ready");
    });
}
