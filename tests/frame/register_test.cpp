/*
 * Checks how the services object fills the static ManagerObject from stored settings, and which
 * listeners of a GameCall hear its answer. A test writes to stored() first, then calls boot(),
 * which loads a scene that builds the Register and the view service on one node, and then reads
 * the outcome from ManagerObject. Those statics outlive a scene, so the RegisterTest constructor
 * clears them before a test body runs. The last tests need no services object and answer a
 * GameCall by hand.
 */
#include "frame_fixture.h"

#include "frame/model/prefs_utils.h"

namespace Rux2App::testing {
namespace {

/// Starts the services object afresh on the stored settings the test has written.
class RegisterTest : public FrameTest {
protected:
    RegisterTest() { ManagerObject::clear(); }

    void boot(std::function<void(Register&)> wire = {}) {
        // The scene table holds this builder beyond the call to boot(), so wire is captured by
        // copy at both levels; a reference would point at a dead parameter once boot() returns.
        scenes().define("Boot", [wire](Scene& scene) {
            scene.create("Register", [wire](Node& services) {
                auto& reg = services.add<Register>();
                reg.settings.apiKey = "314159265358979";
                if (wire) wire(reg);
                View::buildViewService(services);
            });
        });
        scenes().load("Boot");
        host.step();
    }
    headless::MemorySettings& stored() { return host.settings(); }
};

TEST_F(RegisterTest, AFirstRunHasTheDefaults) {
    boot();
    const Model::AppData& app = ManagerObject::app;
    EXPECT_EQ(app.userId, 0);
    EXPECT_EQ(app.keycode, "");
    EXPECT_TRUE(app.enabledSound);
    EXPECT_EQ(app.seVolume, 3);
    EXPECT_EQ(app.bgmVolume, 3);
    EXPECT_EQ(app.checkedHelp, 0);
    EXPECT_TRUE(app.checkedNews.empty() && app.checkedBbs.empty() && app.toys.empty());
    EXPECT_EQ(app.build, "product");
    EXPECT_EQ(app.debugCode, 0);
    EXPECT_EQ(ManagerObject::apiUrl, "http://127.0.0.1:8642/api_en/plinks.php");
    EXPECT_EQ(ManagerObject::abUrl, "http://127.0.0.1:8642/asset/v7/Android");
    EXPECT_EQ(ManagerObject::apiKey, "314159265358979");
    EXPECT_TRUE(ManagerObject::view);
}

TEST_F(RegisterTest, StoredSettingsAreReadAndNoSecretIsLogged) {
    std::vector<std::string> lines;
    // The tap has to exist before boot(), because the settings are read and logged during it. The
    // level is ignored, so a secret in a low-level line fails the test too.
    const Log::Tap everything([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    stored().setInt("UserId", 10042);
    stored().setString("AppKey", "K3Y.0123456789abcdefXYZ");
    stored().setInt("MasterVolume", 2);  // anything but 1 is off
    stored().setInt("SeVolume", 5);
    stored().setInt("BgmVolume", 1);
    stored().setInt("CheckedHelp", 3);
    stored().setString("CheckedBbs", "bbs_260401");
    boot();
    const Model::AppData& app = ManagerObject::app;
    EXPECT_EQ(app.userId, 10042);
    EXPECT_EQ(app.keycode, "K3Y.0123456789abcdefXYZ");
    EXPECT_FALSE(app.enabledSound);
    EXPECT_EQ(app.seVolume, 5);
    EXPECT_EQ(app.bgmVolume, 1);
    EXPECT_EQ(app.checkedHelp, 3);
    EXPECT_EQ(app.checkedBbs, "bbs_260401");
    // Looking for the first three characters of the key also catches a line that prints a
    // shortened form of it.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("K3Y"), std::string::npos) << line;
        EXPECT_EQ(line.find("314159265358979"), std::string::npos) << line;
    }
}

TEST_F(RegisterTest, TheToyListIsDecodedAndAnUnreadableOneIsAnEmptyList) {
    const std::string good = Utils::PrefsUtils::Serialize(std::vector<Model::ToyData>{{1, "AA:BB", "My Nuvlet"}});
    const std::string notAStream = engine::toBase64(engine::toBytes("no object stream here"));
    // Four cases: a proper list, text that fails as base64, valid base64 whose bytes are no object
    // stream, and no text at all. The two middle ones must warn; the empty text counts as no list
    // and stays silent.
    for (const std::string& text : {good, std::string("not base64!"), notAStream, std::string()}) {
        // Without this the next boot() would find the earlier services still registered and keep
        // their list instead of reading the new text.
        ManagerObject::clear();
        scenes().load("Title");
        host.step();
        stored().setString("toyList", text);
        warnings.clear();
        boot();
        EXPECT_EQ(ManagerObject::app.toys.size(), text == good ? 1u : 0u) << text;
        EXPECT_EQ(warnings.empty(), text == good || text.empty()) << text;
        if (text == good) EXPECT_EQ(ManagerObject::app.toys.at(0).uuid, "AA:BB");
    }
}

TEST_F(RegisterTest, ASecondServicesObjectGoesAndTheFirstStays) {
    boot();
    View::IViewer* first = ManagerObject::view.get();
    // Memory says 77 and the store says 1, so a second services object that read the settings
    // before going would show up as a userId of 1.
    ManagerObject::app.userId = 77;
    stored().setInt("UserId", 1);
    const int kept = scenes().persistent().rootCount();
    scenes().load("Title");  // a return to the start-up scene brings a new copy
    boot();
    // One more step than boot() makes, so that the surplus object has left before the persistent
    // roots are counted again.
    host.step();
    EXPECT_EQ(ManagerObject::view.get(), first);
    EXPECT_EQ(ManagerObject::app.userId, 77);
    EXPECT_EQ(scenes().persistent().rootCount(), kept);
}

TEST_F(RegisterTest, AnOpeningAddressWithALinkCodeReboots) {
    boot();
    auto* view = dynamic_cast<View::ViewManager*>(ManagerObject::view.get());
    view->change("Home", {});
    settle();
    // This address carries x and no v: it is remembered in openUrl, but Home is still the loaded
    // scene 30 steps later. The second address carries v, and that one leads back to Title.
    host.system().openFromOutside("https://nuvlet.example/open?x=1");
    host.step(30);
    EXPECT_EQ(ManagerObject::openUrl, "https://nuvlet.example/open?x=1");
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"});
    host.system().openFromOutside("https://nuvlet.example/link?v=abc");
    host.step(2);
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Title"});
}

TEST(GameCallTest, AnswersOnceAndNotToAListenerWhoseOwnerHasGone) {
    std::vector<std::string> heard;
    auto call = GameCall::create("GetHomeInfo", {1, "two"});
    EXPECT_EQ(call->paramToString(), "1,two,");
    {
        // The Trackable owner dies at the closing brace, before the call is answered, so its
        // listener must drop out without being run.
        const Trackable scene;
        call->add(scene, [&](bool, const Value&) { heard.push_back("closed scene"); });
    }
    call->add([&](bool success, const Value& data) { heard.push_back(fmt::format("{} {}", success, data.as<int>())); });
    call->answer(true, 5);
    call->answer(false, 6);
    EXPECT_EQ(heard, std::vector<std::string>{"true 5"});
}

TEST_F(FrameTest, AnObjectBeingDestroyedHearsNoAnswerInItsLastFrame) {
    scenes().define("Page",
                    [](Scene& scene) { scene.create("Window", [](Node& node) { node.add<RectTransform>(); }); });
    scenes().load("Page");
    host.step();
    Node* window = scenes().findObject("Window");
    ASSERT_NE(window, nullptr);
    int heard = 0;
    auto call = GameCall::create("GetFamilyTree", {});
    call->add(*window->get<RectTransform>(), [&](bool, const Value&) { ++heard; });
    // No step runs between destroy() and the answer, so the listener has to fall silent at
    // destroy() itself and not only when the node is finally removed.
    window->destroy();
    call->answer(true);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace Rux2App::testing
