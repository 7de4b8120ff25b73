// The six named event scenes on the headless host, with the pictures of the built content: each tells its story
// with the player's characters, drops its chest, shows the reward and closes through its host.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/build_info.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/draw/camera.h"
#include "engine/ui/text.h"
#include "frame/call_label.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/view/chara/motion_label.h"
#include "frame/view/sound_manager.h"
#include "scenes/town/event/town_event_layout.h"
#include "scenes/town/event/town_event_main.h"
#include "tests/scenes/stage_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace Lib;
using TownEvent::TownEventMain;

/// Keeps the effects the scene plays, with the game time of each.
class EffectLog final : public engine::Component, public Sounds::ISoundPlayer {
public:
    // Stores the effect's number first and the time second; count() compares the number alone.
    void playSe(int id) override { played.push_back({id, engine::Time::time()}); }
    // Jingles and music are dropped, so they cannot disturb the counts of effects.
    void playJingle(int) override {}
    void playBgm(int, bool) override {}
    void stopBgm() override {}
    int count(int id) const {
        return int(std::count_if(played.begin(), played.end(), [&](auto& p) { return p.first == id; }));
    }
    std::vector<std::pair<int, double>> played;
};

Model::RewardData item(const std::string& code, const std::string& title) {
    Model::RewardData reward;
    reward.kind = Model::RewardKind::ITEM;
    reward.item.code = code;
    // The version is the first four characters of the code: "nv18_as16060_1" gives "nv18". A code
    // therefore has to begin with a version of that length.
    reward.item.version = code.substr(0, 4);
    reward.item.title = title;
    return reward;
}

// Defines every event scene under "TownEvent_" and its variant's name, replaces the stage's sound
// service with a log of effects, and notes which scenes ask to be removed.
class TownEventTest : public StageTest {
protected:
    TownEventTest() {
        for (const auto& variant : TownEvent::eventVariants())
            play.engine().scenes().define("TownEvent_" + variant.name, [name = variant.name](engine::Scene& scene) {
                // The name was copied into the builder, which runs when the scene is added, long
                // after the loop has moved on.
                TownEvent::townEventLayout(scene, name);
            });
        // The stage's connector answers textures and texts itself but not whole packages, so this
        // label needs a script. A file that cannot be read is answered as a failure with null.
        connector->serves[CallLabel::GET_ASSET_BUNDLE] = {
            0.1f, [](GameCall& call) {
                const auto bytes = engine::files::read(std::string(engine::BuildInfo::contentDir) +
                                                       "/asset/v7/Android/" + call.parameter()[0].as<std::string>());
                call.answer(bytes.has_value(), bytes ? engine::Package::open(*bytes) : nullptr);
            }};
        engine::Node* services = play.find("Register");
        effects = services->add<EffectLog>();
        // The base constructor has already published its own sound service; this has to come later
        // to take its place.
        ManagerObject::sound.set(*effects);
        Events::GameEventHandler::OnRemoveSceneEvent.add(
            *effects, [this](const std::string& label) { removed.push_back(label); });
    }

    TownEventMain* scene(const std::string& label) {
        engine::Scene* found = play.engine().scenes().find(label);
        // Null while the scene is not loaded, or when it has no canvas.
        engine::Node* canvas = found ? found->find("Canvas") : nullptr;
        return canvas ? canvas->get<TownEventMain>() : nullptr;
    }
    /// Adds the scene over the town as the connector would, and waits until its story runs.
    TownEventMain* start(const std::string& label, engine::Values parameter) {
        view->add(label, std::move(parameter));
        settle();
        TownEventMain* main = scene(label);
        // Null tells the caller that the scene is missing or its story did not start in time, so
        // callers check it before going on.
        if (!main || !play.waitFor([&] { return main->ready(); }, 600, "the story to start")) return nullptr;
        return main;
    }

    engine::Handle<EffectLog> effects;
    std::vector<std::string> removed;
};

// What one story is expected to do: its length in seconds, the effects for the closed and the open
// chest, how many times effects 24 and 33 sound together, and the first words spoken.
struct Case {
    const char* name;
    float length;
    int closedSound, openSound, schedule;
    const char* firstLine;
};
constexpr Case kCases[] = {
    {"easter", 11.2f, 26, 30, 6, "Happy Easter!"},       {"ev99", 22.2f, 26, 30, 8, "まっとったでぇ！"},
    {"fantasy", 9.2f, 22, 18, 4, "Hello! I'm Pikoran,"}, {"halloween", 10.5f, 22, 18, 2, "Trick or treat!"},
    {"plumo1", 5.4f, 22, 18, 2, "Purr… hello there!"},   {"plumo2", 11.4f, 22, 18, 5, "Ring-a-ling!"},
};

TEST_F(TownEventTest, EachStoryPlaysWithBothCharactersDropsItsChestAndShowsTheReward) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The log and the list last for the whole test, so each story has to begin with both
        // empty.
        effects->played.clear();
        removed.clear();
        const std::string label = std::string("TownEvent_") + c.name;
        TownEventMain* main = start(label, {item("nv18_as16060_1", "Star Medal"), 1});
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->CameraObj->get<engine::Camera>()->depth, 1);
        const double begun = engine::Time::time();
        bool saidFirst = false, shot = false;
        // The limit is the story's length at 60 frames a second plus 120 frames: 11.2 seconds
        // gives about 792.
        ASSERT_TRUE(play.waitFor(
            [&] {
                // Remembered once seen, because the line may be gone again by the time the story
                // ends.
                saidFirst = saidFirst || play.showsText(c.firstLine);
                // The picture is taken once, a little past the middle: about 6.2 seconds into a
                // story of 11.2.
                if (!shot && engine::Time::time() - begun > c.length * 0.55) {
                    play.screenshot(label + "-story");
                    shot = true;
                }
                // The chest coming to rest at height 0 marks the end of the story.
                return main->EventItem->localPosition().y == 0;
            },
            int(c.length * 60) + 120, "the story's end"));
        EXPECT_NEAR(engine::Time::time() - begun, c.length, 0.2);
        EXPECT_TRUE(saidFirst);
        EXPECT_EQ(effects->count(c.closedSound), 1) << "the closed chest sounds once";
        EXPECT_EQ(effects->count(23), 1);
        for (const auto& view : main->cbCharaNuvego) EXPECT_EQ(view->nowlabel(), MotionLabel::GLAD1);
        play.step(90);
        EXPECT_TRUE(play.showsText("Star Medal") || play.showsText("STAR"));
        play.screenshot(label);
        // The schedule runs on beside the story; it has played in full a moment later.
        play.step(120);
        // The two effects are counted as one total, so for easter any mix that adds up to 6
        // passes.
        EXPECT_EQ(effects->count(24) + effects->count(33), c.schedule);
        // At least once, since the number can depend on how many characters there are; with a
        // single one it is exactly once, as the next test shows.
        EXPECT_GE(effects->count(c.openSound), 1);

        ASSERT_TRUE(play.tap("Canvas/EventItem/Reward/Panel/Button_blue_close"));
        EXPECT_EQ(removed, std::vector<std::string>{label});
        EXPECT_EQ(effects->count(17), 1);
        // Closing announced the removal and nothing more, so the test takes the scene away itself
        // before the next story is added.
        view->Delete(label);
        settle();
    }
}

TEST_F(TownEventTest, OneCharacterWaitsOutOfSightAndTheStoryCanBeCutShort) {
    // Has to come before start(), so that the scene is built for one character.
    player->chara2 = nullptr;
    TownEventMain* main = start("TownEvent_plumo1", {item("nv18_as16060_1", "Star Medal"), 1});
    ASSERT_NE(main, nullptr);
    // The second character's object still exists but is parked 5000 units up.
    EXPECT_EQ(main->CharaNuvego[1]->localPosition(), engine::Vec3(0, 5000, 0));
    play.step(60);
    ASSERT_TRUE(play.tap("Canvas/Button_skip"));
    EXPECT_EQ(removed, std::vector<std::string>{"TownEvent_plumo1"});
    // Skipping announces the removal at once, yet the scene is still loaded and runs to its end.
    // The 480 frames leave room for the whole story, which takes 5.4 seconds, or about 324 frames.
    ASSERT_TRUE(play.waitFor([&] { return main->EventItem->localPosition().y == 0; }, 60 * 8, "the end"));
    EXPECT_NE(main->cbCharaNuvego[1]->nowlabel(), MotionLabel::GLAD1);
    EXPECT_EQ(effects->count(18), 1) << "the open chest sounds once, for the one character";
}

TEST_F(TownEventTest, OpenedOnItsOwnItShowsTheSampleRewardAtDepthFour) {
    TownEventMain* main = start("TownEvent_fantasy", {});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->mData.item.title, "テストアイテム");
    EXPECT_EQ(main->CameraObj->get<engine::Camera>()->depth, 4);
    // Removed first, because the same label is opened again with a different parameter.
    view->Delete("TownEvent_fantasy");
    settle();
    // A default reward as the one element: its presence alone moves the camera from depth 4 to 2.
    main = start("TownEvent_fantasy", {Model::RewardData{}});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->CameraObj->get<engine::Camera>()->depth, 2) << "one element: depth 2";
}

}  // namespace
}  // namespace Rux2App::testing
