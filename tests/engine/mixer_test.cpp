/*
 * Plays constant-level clips through the mixer and checks what it records, how its parameters move
 * and what samples come out. Frames stepped on the host advance playback and transitions, while
 * rendering from the audio device pulls the mixed samples.
 */
#include "engine/audio/mixer.h"

#include "fixture.h"

namespace engine::testing {
namespace {

AudioClipPtr tone(std::string name, float seconds, std::int16_t level = 10000) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The length is seconds times the clip's sample rate, rounded down. One constant level makes
    // the expected output independent of the position in the clip.
    clip->samples.assign(std::size_t(seconds * float(clip->sampleRate)), level);
    return clip;
}

class MixerTest : public EngineTest {
protected:
    // Declared before the two sources, since members are initialised in this order and both come
    // from the mixer.
    Mixer& mixer = engine.mixer();
    AudioSource& effects = mixer.source("se");
    AudioSource& music = mixer.source("bgm");
};

TEST_F(MixerTest, RecordsEveryClipStartedAndEndsThemWhenPlayedOut) {
    host.step();
    effects.playOneShot(tone("se05", 0.5f));
    effects.playOneShot(tone("se11", 0.1f));  // over the first
    music.setClip(tone("bgm03", 0.2f));
    music.setLoop(true);
    music.play();
    EXPECT_EQ(mixer.played().size(), 3u);
    EXPECT_EQ(mixer.played()[1].clip, "se11");
    EXPECT_EQ(mixer.played()[2].source, "bgm");
    EXPECT_TRUE(mixer.played()[2].loop);
    EXPECT_FLOAT_EQ(mixer.played()[0].time, Time::time());

    // The blend test shows 30 steps to be half a second, so 31 steps just outlast the 0.5 s clip.
    host.step(31);
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(music.isPlaying());  // a loop goes on
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    music.setClip(nullptr);
    music.play();  // nothing without a clip
    EXPECT_EQ(mixer.played().size(), 3u);
}

TEST_F(MixerTest, PresetsBlendByWeightOverTime) {
    mixer.definePreset("normal", {{"Duck", 0}});
    mixer.definePreset("jingle", {{"Duck", -20}});
    mixer.setParameter("Duck", 0);
    mixer.transition({{"normal", 0}, {"jingle", 1}}, 1);
    host.step(30);
    EXPECT_NEAR(mixer.parameter("Duck"), -10, 0.01f);
    host.step(30);
    EXPECT_FLOAT_EQ(mixer.parameter("Duck"), -20);
    // Weights are normalised over the known presets: (3 * 0 + 1 * -20) / 4 = -5. Counting the
    // unknown preset would give -20 / 9, about -2.2. With a duration of 0 the result applies
    // without a step.
    mixer.transition({{"normal", 3}, {"jingle", 1}, {"unknown", 5}}, 0);
    EXPECT_FLOAT_EQ(mixer.parameter("Duck"), -5);
}

TEST_F(MixerTest, ParametersInDecibelsScaleTheMixAndTheFloorIsSilence) {
    effects.route({"MasterVolume", "SeVolume"});
    mixer.setParameter("SeVolume", -20);
    effects.playOneShot(tone("se01", 1, 10000));
    auto samples = host.audio().render(4);
    // -20 dB is a factor of 10^(-20/20) = 0.1, so 10000 becomes 1000. MasterVolume, not set yet,
    // leaves the level alone.
    EXPECT_NEAR(samples[0], 1000, 1);
    EXPECT_EQ(samples[0], samples[1]);
    mixer.setParameter("MasterVolume", Mixer::silentDecibels);
    samples = host.audio().render(4);
    EXPECT_EQ(samples[0], 0);
}

TEST(Mixer, APullThatComesAfterTheMixerHasGoneIsSafe) {
    // Declared outside the block so that it outlives the mixer and can be pulled from afterwards.
    headless::SilentAudio device;
    {
        Mixer mixer(device);
        mixer.source("se").playOneShot(tone("se01", 1));
    }
    EXPECT_NE(device.render(8)[0], 0);  // the last voices, still held by the device's side
}

}  // namespace
}  // namespace engine::testing
