// The whole app in the real window, for the two-player journey under Xvfb. A probe on the services' side of the app
// tells the script, one line at a time on standard output, where a finger should tap next to play from a new phone
// into the town and put up a stamp, and what the player sees there: other users' characters and their stamps.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/scene_table.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "frame/register.h"
#include "platform/desktop/host.h"
#include "scenes/home/home/home_main.h"
#include "scenes/town/town/town_main.h"

namespace {

using namespace engine;
using Rux2App::Town::CharaAct;
using Rux2App::Town::TownMain;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// Plays the app as the script's finger, a step every half second. It puts up its stamp once the file `go` exists,
/// which the script makes when both players stand in the town.
class Probe final : public Component {
public:
    std::string go;

protected:
    void update() override {
        if (++frames_ % 30 != 0) return;
        report();
        if (const auto at = next()) say(fmt::format("tap {} {} {}", ++taps_, int(at->x), int(at->y)));
    }

private:
    Node* shown(std::string_view name) {
        Node* node = engine().scenes().findObject(name);
        if (!node) node = findByName(name);
        return node && node->activeInHierarchy() ? node : nullptr;
    }
    Node* findByName(std::string_view name) {
        Scenes& scenes = engine().scenes();
        Node* found = nullptr;
        const auto look = [&](Scene& scene) {
            for (Node& root : scene.roots())
                root.visit([&](const Node& node) {
                    if (!found && node.name() == name && node.activeInHierarchy()) found = const_cast<Node*>(&node);
                    return !found;
                });
        };
        look(scenes.persistent());
        for (int i = 0; i < scenes.count() && !found; ++i) look(scenes.at(i));
        return found;
    }
    /// In the window's logical pixels.
    Vec2 logical(Vec2 pixel) const { return pixel / engine().screen().pixelRatio; }
    std::optional<Vec2> onCanvas(Node* node) {
        const auto* rect = node ? node->get<RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        return logical(rect->toScreen()(rect->rect().centre()));
    }
    bool pressable(Node* node) {
        const auto* button = node ? node->get<Button>() : nullptr;
        return button && button->interactable;
    }
    TownMain* town() {
        Scene* scene = engine().scenes().find("Town");
        Node* root = scene ? scene->find("Town") : nullptr;
        return root ? root->get<TownMain>() : nullptr;
    }

    /// Where to tap next, if anywhere.
    std::optional<Vec2> next() {
        if (Node* agree = shown("doui")) return onCanvas(agree);
        if (shown("tapstart")) return onCanvas(shown("View2"));
        if (shown("Register/Dialog webview")) {
            Node* back = shown("Button_modoru_home");
            return onCanvas(back ? back : shown("Button_back"));
        }
        if (Scene* home = engine().scenes().find("Home"); home && engine().scenes().count() == 1) {
            auto* hub = home->find("Canvas") ? home->find("Canvas")->get<Rux2App::Home::HomeMain>() : nullptr;
            // Home may take its arrival pop-ups up over a tap already on its way: the tap is then lost, and is
            // tried again a few seconds on.
            if (hub && hub->ready() && --homeWait_ <= 0) {
                homeWait_ = 6;
                return onCanvas(shown("Town"));
            }
        }
        if (Node* yes = shown("Button_yes"); yes && engine().scenes().find("GestGate") && pressable(yes))
            return onCanvas(yes);
        // The tutorials' pages, read to their end.
        for (const char* set : {"tutorial1", "tutorial2", "tutorial3", "tutorial"}) {
            const std::string path = std::string("Canvas/MainObj/") + set + "/";
            if (Node* more = shown(path + "bt_next")) return onCanvas(more);
            if (Node* close = shown(path + "bt_close")) return onCanvas(close);
        }
        TownMain* main = town();
        if (!main || main->tutorialStep() != 100) return std::nullopt;
        if (mine_) return std::nullopt;
        // A stamp for everyone: the two players are no friends.
        if (Node* all = shown("lookall"); all && pressable(all)) return onCanvas(all);
        // A tap reaches the window a moment after it was asked for, when the character it aimed at may have walked on
        // or another may have stepped in front: each tap is tried again a few seconds on until the stamp is up.
        if (Node* stamp = shown("Stamp3")) {
            if (--stampWait_ > 0) return std::nullopt;
            stampWait_ = 6;
            return onCanvas(stamp);
        }
        if (--openWait_ <= 0 && main->tplayer && main->cb && main->cb->cam && std::filesystem::exists(go)) {
            // Another character may stand in front of the player's: then the player first walks to a clear spot.
            const Camera& camera = *main->cb->cam;
            Node& group = main->tplayer->charaAct->node();
            const Vec2 own = camera.worldToScreenPoint(group.get<CharaAct>()->col1->get<Collider>()->bounds().centre());
            if (meets(camera, own) == &group) {
                openWait_ = 6;
                return logical(own);
            }
            const Vec3 at = group.position();
            for (const float step : {3.f, -3.f, 6.f, -6.f}) {
                const Vec2 spot = camera.worldToScreenPoint({at.x + step, -1, -3.9f});
                if (Node* hit = meets(camera, spot); hit && hit->tag() == "Street") return logical(spot);
            }
        }
        return std::nullopt;
    }

    /// What a tap at the pixel meets in the town: the parent of a character's collider, or the collider's own node.
    Node* meets(const Camera& camera, Vec2 pixel) {
        const auto hit = Physics::raycast(engine(), camera.screenPointToRay(pixel), 20, 1u << 8);
        if (!hit) return nullptr;
        Node& struck = hit->collider->node();
        return struck.tag() == "Chara" ? struck.parent() : &struck;
    }

    /// What the player sees: the scene, and other users' characters in the town with their stamps.
    void report() {
        const std::string scene = engine().scenes().count() ? engine().scenes().at(0).name() : "";
        if (scene != scene_) say("scene " + (scene_ = scene));
        TownMain* main = town();
        if (!main || main->tutorialStep() != 100) return;
        if (!readySaid_) {
            readySaid_ = true;
            say(fmt::format("town {}", main->tplayer->castid));
        }
        for (const auto& [key, holder] : main->cast()) {
            auto* user = holder ? holder->get<Rux2App::Town::TownUser>() : nullptr;
            if (!user || !user->user() || user == main->tplayer.get()) continue;
            if (user->user()->ukind != Rux2App::Lib::Model::UserKind::ANOTHER) continue;
            if (seen_.insert(key).second) say("sees " + key);
            if (user->stamp() && stamps_.insert(key).second) say("stamp " + key);
        }
        if (main->tplayer->stamp() && !mine_) {
            mine_ = true;
            say("stamped");
        }
    }

    int frames_ = 0, taps_ = 0;
    int homeWait_ = 0, openWait_ = 0, stampWait_ = 0;
    bool readySaid_ = false, mine_ = false;
    std::string scene_;
    std::set<std::string> seen_, stamps_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: town_window DATA_DIR SERVER_URL API_KEY GO_FILE\n");
        return 2;
    }
    const DesktopOptions options{.dataDir = argv[1], .cacheDir = std::string(argv[1]) + "/cache"};
    Rux2App::Lib::ServerSettings server;
    server.server = argv[2];
    server.apiKey = argv[3];
    return runDesktop(options, [&](DesktopHost& host) {
        Rux2App::startApp(host.engine(), server);
        host.engine().scenes().persistent().create("Probe").add<Probe>().go = argv[4];
        say("ready");
    });
}
