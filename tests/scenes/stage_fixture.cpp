/*
 * Builds the headless stage that scene tests play on: services kept across scene changes, a
 * filled-in player, and a connector that reads asset packages from the built content and answers
 * other calls from a test's scripts. The services are published through the global ManagerObject,
 * which the fixture clears at both ends of a test. A scene's call passes through send(), which
 * records it, and then through a routine that answers it later or sets it aside. Tests open scenes
 * through the view service and settle before they look.
 */
#include "tests/scenes/stage_fixture.h"

#include <algorithm>

#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/call_label.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/manager_object.h"
#include "frame/model/avatar.h"
#include "frame/model/characters.h"
#include "frame/model/pet.h"
#include "frame/view/view_layout.h"
#include "toy/data/chara_management.h"
#include "toy/data/color_management.h"
#include "toy/data/sheets.h"

namespace Rux2App::testing {

using namespace engine;
using namespace Lib;
using namespace Lib::Model;

namespace {

// Package keys are paths below this folder: "chara/settings" is the file of that name in its chara
// subfolder.
const std::string kAssets = std::string(BuildInfo::contentDir) + "/asset/v7/Android";

// Gives null when the file cannot be read.
PackagePtr openPackage(const std::string& key) {
    const auto bytes = files::read(kAssets + "/" + key);
    return bytes ? Package::open(*bytes) : nullptr;
}

/// The character and colour sheets, read once from the built content.
void loadSheets() {
    // The static runs its initialiser once per process, so later fixtures reuse the sheets. A
    // failure is remembered too, and then each later fixture reports it again.
    static const bool loaded = [] {
        const PackagePtr settings = openPackage("chara/settings");
        const PackagePtr accessories = openPackage("accessory/settings");
        if (!settings || !accessories) return false;
        const auto text = [](const PackagePtr& package, const char* name) {
            return std::string(package->textAsset(name)->text());
        };
        CharaManagement::init(Entity_CharaInfo::fromJson(text(settings, "CharaInfo")),
                              Entity_AccType2List::fromJson(text(accessories, "AccType2List")),
                              ToyVerInfo::fromJson(text(settings, "ToyVerInfo")),
                              Entity_LineCharas::fromJson(text(settings, "LineCharas")));
        ColorManagement::init(Entity_ColorPallete::fromJson(text(settings, "ColorPallete")));
        return true;
    }();
    // ASSERT_TRUE returns from the function it stands in, which therefore has to return void.
    ASSERT_TRUE(loaded) << "the content is built first";
}

/// The sound service as the scenes meet it, keeping what they asked for.
class SoundSpy final : public Component, public Sounds::ISoundPlayer {
public:
    void playSe(int id) override { played.push_back("se" + std::to_string(id)); }
    void playJingle(int id) override { played.push_back("jingle" + std::to_string(id)); }
    // A looping track 3 is kept as "bgm3", one played a single time as "bgm3once".
    void playBgm(int id, bool loop) override { played.push_back("bgm" + std::to_string(id) + (loop ? "" : "once")); }
    void stopBgm() override { played.push_back("stop"); }
    std::vector<std::string> played;
};

}  // namespace

// Records the call before its routine starts, so a test can see it while the answer is still
// outstanding. Asset requests are left out, which keeps the record to the calls a test wants to
// check. Both lists grow together, so an index means the same call in each.
RoutineHandle StageConnector::send(CallPtr call) {
    const std::string& label = call->method();
    if (label != CallLabel::GET_TEXTURE_2D && label != CallLabel::GET_TEXT_ASSET) {
        sent.push_back(label + ":" + call->paramToString());
        calls.push_back(call);
    }
    // The routine takes the pointer by value and so keeps the call alive across its waits.
    return startRoutine(serve(std::move(call)));
}

int StageConnector::count(const std::string& label) const {
    // The colon belongs to the prefix: without it a label would also count every longer label that
    // begins with it.
    return int(std::count_if(sent.begin(), sent.end(),
                             [&](const std::string& line) { return line.starts_with(label + ":"); }));
}

CallPtr StageConnector::last(const std::string& label) const {
    // Walks backwards, so the first match is the latest call.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if ((*it)->method() == label) return *it;
    return nullptr;
}

Routine<> StageConnector::serve(CallPtr call) {
    // Waiting a frame first means that no answer arrives inside send(), and that a script set in
    // the same frame as the call still counts.
    co_await nextFrame();
    const std::string label = call->method();
    if (label == CallLabel::GET_TEXTURE_2D || label == CallLabel::GET_TEXT_ASSET) {
        // The first parameter names the package and the second the asset in it. A missing package
        // or asset is answered as a failure with null.
        const PackagePtr opened = package(call->parameter()[0].valueOr<std::string>());
        const std::string name = call->parameter()[1].valueOr<std::string>();
        if (label == CallLabel::GET_TEXTURE_2D) {
            TexturePtr texture = opened ? opened->texture(name) : nullptr;
            co_return call->answer(texture != nullptr, texture);
        }
        TextAssetPtr text = opened ? opened->textAsset(name) : nullptr;
        co_return call->answer(text != nullptr, text);
    }
    const auto found = serves.find(label);
    if (found == serves.end()) {
        // Kept so that a test can inspect the call or answer it by hand later.
        pending.push_back(call);
        co_return;
    }
    // Copied, because the test may replace or remove the script during the wait.
    const Serve serve = found->second;
    co_await seconds(serve.wait);
    serve.answer(*call);
}

PackagePtr StageConnector::package(const std::string& key) {
    // Creates a null entry for a new key. An opened package is reused from then on, while one that
    // failed to open stays null and is tried again at the next request.
    PackagePtr& opened = opened_[key];
    if (!opened) opened = openPackage(key);
    return opened;
}

NuvCharaPtr grownUp(int id, int sex, const std::string& name, const std::string& ending) {
    auto chara = std::make_shared<NuvChara>(id, name);
    CharaJson json;
    json.version = 34;
    json.id = id;
    json.sex = sex;
    json.grow = 4;
    json.name = name;
    json.we = ending;
    json.ws = "";
    json.parts = std::vector<int>{id, id, id, id};
    // Each value falls in 1 to 9 whatever the positive id: 13 gives 5, 8 and 1.
    json.palettes = std::vector<int>{id % 9 + 1, (id + 3) % 9 + 1, (id + 5) % 9 + 1};
    chara->init(json);
    return chara;
}

// The texts are derived from the id, so several users can be told apart: id 5 becomes "visitor5"
// with the toy key "TOY5". A chara2 of 0 leaves the second character null, and both characters
// share the one sex value.
UserPtr townUser(int id, int chara1, int sex, int chara2, bool pet) {
    auto user = std::make_shared<User>(id);
    user->mname = "visitor" + std::to_string(id);
    user->ukind = UserKind::ANOTHER;
    user->utype = UserType::RUX2;
    user->toyKey = "TOY" + std::to_string(id);
    user->code = "C0DE" + std::to_string(id);
    user->toyFlag = 2;
    user->avatar = std::make_shared<NuvAvatar>();
    user->chara1 = grownUp(chara1, sex, "Pipi");
    if (chara2) user->chara2 = grownUp(chara2, sex, "Popo");
    if (pet) {
        auto companion = std::make_shared<NuvPet>(702);
        companion->init(
            PetJson{.id = 702, .name = "Fluff", .parts = std::vector<int>{702, 3}, .palettes = std::vector<int>{4}});
        user->pet = companion;
    }
    user->binVisit = Bytes(64, 1);
    return user;
}

// The order matters: shared state is cleared first, the services are built and published next, and
// the player is made after the sheets are in.
StageTest::StageTest() {
    ManagerObject::clear();
    loadSheets();
    play.engine().resize(kWidth, kHeight);
    Scenes& scenes = play.engine().scenes();
    scenes.define("Services", [this](Scene& scene) {
        scene.create("Register", [this](Node& services) {
            // This builder runs during load() and fills the handles that the lines after it
            // dereference.
            view = View::buildViewService(services);
            connector = services.add<StageConnector>();
            services.add<SoundSpy>();
        });
    });
    Scene* services = scenes.load("Services");
    Node& register_ = services->root(0);
    // The services have to outlive the scene they were built in, because tests change scenes
    // through them.
    scenes.keep(register_);
    ManagerObject::view.set(*view);
    ManagerObject::connect.set(*connector);
    ManagerObject::sound.set(*register_.get<SoundSpy>());
    // Comes after all three services have been published.
    view->init();

    player = std::make_shared<Player>(7);
    player->mname = "Mia";
    player->utype = UserType::RUX2;
    player->toyKey = "MYTOY";
    player->code = "MIA777";
    player->toyFlag = 2;
    player->linkToyId = 1;
    player->avatar = std::make_shared<NuvAvatar>();
    player->chara1 = grownUp(13, 0, "Kumata", "");
    player->chara2 = grownUp(20, 0, "Kumaji", "");
    auto pet = std::make_shared<NuvPet>(701);
    pet->init(PetJson{.id = 701, .name = "Puff", .parts = std::vector<int>{701, 2}, .palettes = std::vector<int>{2}});
    player->pet = pet;
    player->profiles.emplace();
    // The fixture and the app share this one object, so a change that a test makes through player
    // is what the scenes see.
    ManagerObject::player = player;
}

StageTest::~StageTest() {
    // Runs before the members are destroyed, so the globals let go of the services while the
    // harness still exists.
    ManagerObject::clear();
}

void StageTest::defineStub(const std::string& label) {
    // The label is captured by value because the builder runs later, when the scene is loaded.
    play.engine().scenes().define(label, [label](Scene& scene) {
        // Drawn by its own camera, as every scene is, so that overlays come on top.
        auto& camera = scene.create("Main Camera").add<Camera>();
        camera.clearColor = Color::hex(0xb8e6c8);
        Node& root = scene.create(label + " stub");
        root.add<Canvas>().camera = camera;
        root.add<RectTransform>().setStretched();
        root.add<Image>().color = Color::hex(0xb8e6c8);
    });
}

void StageTest::open(const std::string& label, Values parameter) {
    view->change(label, std::move(parameter));
    settle();
}

void StageTest::settle() {
    // Bounded at 1200 frames, so a change that hangs cannot stall the run.
    play.waitFor([] { return View::ViewManager::lockedLabel().empty(); }, 1200, "the view service to be idle");
    play.step(2);
}

std::vector<std::string> StageTest::loaded() {
    std::vector<std::string> names;
    const Scenes& scenes = play.engine().scenes();
    for (int i = 0; i < scenes.count(); ++i) names.push_back(scenes.at(i).name());
    return names;
}

void StageTest::shotsOfEveryShape(std::string_view name) {
    struct Shape {
        int width, height;
        const char* suffix;
    };
    // The first shape is the usual one at a smaller size (1820 / 1024 and 1280 / 720 are both
    // about 1.78); 2389 / 1024 is about 2.33, or 21:9.
    for (const Shape& shape : {Shape{1280, 720, "_720p"}, Shape{1024, 768, "_4x3"}, Shape{2389, 1024, "_21x9"}}) {
        play.engine().resize(shape.width, shape.height);
        play.screenshot(std::string(name) + shape.suffix);
    }
    play.engine().resize(kWidth, kHeight);
}

bool StageTest::shows(std::string_view path) {
    const Node* node = play.find(path);
    // Asks for the whole chain of parents, so an object that is on beneath a parent that is off
    // does not count as showing.
    return node && node->activeInHierarchy();
}

}  // namespace Rux2App::testing
