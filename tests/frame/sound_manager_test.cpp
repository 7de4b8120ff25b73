#include "engine/audio/mixer.h"
#include "frame_fixture.h"

namespace Rux2App::testing {
namespace {

AudioClipPtr clipNamed(const std::string& name, float seconds = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // The number of samples sets how long the clip plays: seconds times the clip's own sample
    // rate.
    clip->samples.assign(std::size_t(seconds * float(clip->sampleRate)), 100);
    return clip;
}

/// The asset service as the sound service sees it: effect names, and clips that take their time to arrive.
class SoundManagerTest : public FrameTest {
protected:
    SoundManagerTest() {
        connector->serves["GetAssetNames"] = {0.2f, [this](GameCall& call) { call.answer(true, names); }};
        connector->serves["GetAudioClip"] = {0.5f, [](GameCall& call) {
                                                 const std::string name = call.parameter()[1].toString();
                                                 // For bgm09 the call succeeds but carries no clip,
                                                 // which is a different case from a failed call.
                                                 // Other clips last 3 s, long enough to be still
                                                 // playing when the tests look at them.
                                                 call.answer(true, name == "bgm09" ? nullptr : clipNamed(name, 3));
                                             }};
        sound->init();
    }
    std::vector<std::string> played() {
        std::vector<std::string> clips;
        for (const PlayedSound& one : host.engine().mixer().played()) clips.push_back(one.source + ":" + one.clip);
        return clips;
    }
    float parameter(const char* name) { return host.engine().mixer().parameter(name); }

    // Read when the request is answered, not when the fixture is built, so a test can replace it
    // before calling loadAssets().
    Value names = std::vector<std::string>{"audio/se/se05.wav", "audio/se/se17.wav", "audio/se/readme.txt"};
};

TEST_F(SoundManagerTest, EffectsMusicAndStopReachTheMixer) {
    const RoutineHandle loading = sound->loadAssets();
    ASSERT_TRUE(host.stepUntil([&] { return !loading.running(); }, 300));
    // The exact list shows that readme.txt was passed over and that init() requested nothing by
    // itself.
    EXPECT_EQ(connector->sent, (std::vector<std::string>{"GetAssetNames:audio/se,", "GetAudioClip:audio/se,se05,",
                                                         "GetAudioClip:audio/se,se17,"}));
    // The id becomes a two-digit clip name, 5 to se05. Of the four calls only this one leaves a
    // trace in the mixer; 0 and -1 are ignored.
    sound->playSe(5);
    sound->playSe(0);
    sound->playSe(-1);
    sound->playSe(6);  // no such clip: nothing
    sound->playBgm(3, true);
    host.step(40);
    sound->playBgm(3, true);  // already playing: not restarted
    host.step(40);
    EXPECT_EQ(sound->bgmId(), 3);
    sound->stopBgm();
    EXPECT_EQ(sound->bgmId(), 0);
    EXPECT_FALSE(host.engine().mixer().source("bgm").isPlaying());
    EXPECT_EQ(played(), (std::vector<std::string>{"se:se05", "bgm:bgm03"}));
    EXPECT_TRUE(host.engine().mixer().played()[1].loop);
}

TEST_F(SoundManagerTest, MusicStillLoadingStartsOnlyIfItIsStillTheLastRequest) {
    sound->playBgm(4, true);
    sound->stopBgm();  // before bgm04 has arrived
    host.step(60);
    EXPECT_TRUE(played().empty());

    sound->playBgm(5, true);
    sound->playBgm(6, false);  // the later request wins, whichever clip comes first
    host.step(60);
    EXPECT_EQ(played(), std::vector<std::string>{"bgm:bgm06"});
    EXPECT_EQ(sound->bgmId(), 6);

    sound->playBgm(7, true);
    // Number 6 was started without looping and is now asked for with it. It goes on without a
    // second start, so the mixer's record still has one entry.
    sound->playBgm(6, true);  // back to what plays: bgm07 must not start when it arrives
    host.step(60);
    EXPECT_EQ(sound->bgmId(), 6);
    EXPECT_EQ(played(), std::vector<std::string>{"bgm:bgm06"});

    sound->playBgm(9, true);  // delivered as nothing: stored as missing, never asked again
    host.step(60);
    sound->playBgm(9, true);
    host.step(60);
    EXPECT_EQ(std::count(connector->sent.begin(), connector->sent.end(), "GetAudioClip:audio/bgm/bgm09,bgm09,"), 1);
    // A track that cannot be had leaves the music that is playing, and its id, as they were.
    EXPECT_EQ(sound->bgmId(), 6);
}

TEST_F(SoundManagerTest, AnAnswerWithoutAListLoadsNoEffects) {
    names = Value();
    const RoutineHandle loading = sound->loadAssets();
    ASSERT_TRUE(host.stepUntil([&] { return !loading.running(); }, 300));
    EXPECT_EQ(connector->sent, std::vector<std::string>{"GetAssetNames:audio/se,"});
}

TEST_F(SoundManagerTest, AJingleTurnsTheMusicDownWhileItPlays) {
    sound->playBgm(1, true);
    host.step(40);
    // Jingles come from the same numbered clips as the music, so 2 plays bgm02, but on a mixer
    // source of their own. That lets bgm01 run on underneath, merely turned down.
    sound->playJingle(2);
    sound->playJingle(3);  // ignored while one is on its way
    host.step(31);         // the clip arrives at 0.5 s
    EXPECT_EQ(sound->jingleId(), 2);
    host.step(60);
    EXPECT_FLOAT_EQ(parameter(Sounds::SoundManager::ducking), -18);
    // The 3 s clip ends well within the 300 steps allowed. The volume does not jump back at that
    // moment, so a further 130 steps are played before it is expected at 0.
    ASSERT_TRUE(host.stepUntil([&] { return sound->jingleId() == 0; }, 300));
    host.step(130);
    EXPECT_FLOAT_EQ(parameter(Sounds::SoundManager::ducking), 0);
    EXPECT_EQ(played(), (std::vector<std::string>{"bgm:bgm01", "jingle:bgm02"}));
}

TEST_F(SoundManagerTest, VolumesFollowTheSwitchAndLevels) {
    struct Case {
        bool on;
        int se, bgm;
        float master, seDb, bgmDb;
    };
    // The expected levels fit -40 + 8 × level for effects and -40 + 8.4 × level for music: level 3
    // gives -16 and -14.8. Level 9 counts as 5, the top, which gives 2. Turning sound off only
    // drops the master to -80; the two levels are still set.
    for (const Case& c :
         {Case{true, 3, 3, 0, -16, -14.8f}, Case{false, 5, 5, -80, 0, 2}, Case{true, 1, 9, 0, -32, 2}}) {
        ManagerObject::app.enabledSound = c.on;
        ManagerObject::app.seVolume = c.se;
        ManagerObject::app.bgmVolume = c.bgm;
        sound->updateInf();
        EXPECT_FLOAT_EQ(parameter("MasterVolume"), c.master);
        EXPECT_NEAR(parameter("SeVolume"), c.seDb, 1e-4);
        EXPECT_NEAR(parameter("BgmVolume"), c.bgmDb, 1e-4);
    }
}

}  // namespace
}  // namespace Rux2App::testing
