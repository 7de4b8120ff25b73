#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice;
class Mixer;

/// A record of one clip started, for tests and the debug view: the sounds played.
struct PlayedSound {
    std::string clip;
    std::string source;
    /// Game time when it started.
    float time = 0;
    bool loop = false;
};

/// A place sounds play from: one clip of its own (music, a jingle), and any number of one-shots over it.
class AudioSource {
public:
    const std::string& name() const { return name_; }
    AudioClipPtr clip() const { return clip_; }
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// Plays the source's clip from its start, replacing what it played; nothing without a clip.
    void play();
    void stop();
    /// Plays a clip once over whatever this source plays already.
    void playOneShot(AudioClipPtr clip);
    /// While its own clip or a one-shot is sounding.
    bool isPlaying() const;
    /// The mixer's volume parameters that apply to this source, added in decibels.
    void route(std::vector<std::string> parameters);

private:
    friend class Mixer;
    AudioSource(Mixer& mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}

    Mixer& mixer_;
    std::string name_;
    AudioClipPtr clip_;
    bool loop_ = false;
    int voice_ = 0;
    std::vector<std::string> parameters_;
};

/// Mixes the sources into the audio device. Volumes are named parameters in decibels; presets are sets of values that
/// the mixer can move to, blended by weight, over a time. The engine advances it each frame; the device pulls the
/// mixed samples from its own thread.
class Mixer {
public:
    /// At or below this a sound is silent.
    static constexpr float silentDecibels = -80;

    explicit Mixer(AudioDevice& device);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// The source of that name, made on first use.
    AudioSource& source(const std::string& name);

    void setParameter(const std::string& name, float decibels);
    /// 0 for a parameter never set.
    float parameter(const std::string& name) const;

    void definePreset(const std::string& name, std::map<std::string, float> decibels);
    /// Moves every parameter of the named presets from where it stands to the blend of the presets by weight, over
    /// `seconds` of game time. Unknown presets count for nothing.
    void transition(const std::vector<std::pair<std::string, float>>& weights, float seconds);

    /// Every clip started since the mixer was made, oldest first.
    const std::vector<PlayedSound>& played() const { return played_; }

    /// For the engine: moves the transition and ends the clips that have played out.
    void advance(float seconds);
    /// Fills interleaved stereo samples; the device calls it on its own thread.
    void mix(std::span<std::int16_t> stereo);

private:
    friend class AudioSource;

    struct Voice {
        int id;
        const AudioSource* source;
        AudioClipPtr clip;
        bool loop;
        /// Where the device reads, in the clip's samples.
        double cursor = 0;
        /// How long the game has heard it, which decides when it ends.
        float elapsed = 0;
        float gain = 1;
    };
    struct Transition {
        std::map<std::string, float> from, to;
        float seconds = 0, elapsed = 0;
    };

    int startVoice(const AudioSource& source, AudioClipPtr clip, bool loop);
    void stopVoice(int id);
    bool sounding(int id) const;
    bool sounding(const AudioSource& source) const;
    float gainOf(const AudioSource& source) const;
    void updateGains();

    std::map<std::string, std::unique_ptr<AudioSource>> sources_;
    std::map<std::string, float> parameters_;
    std::map<std::string, std::map<std::string, float>> presets_;
    std::unique_ptr<Transition> transition_;
    std::vector<PlayedSound> played_;
    int lastVoice_ = 0;

    /// The voices, which the device thread reads under the lock. It holds them too, so that a pull that comes late,
    /// after the mixer has gone, still finds them.
    struct Playing {
        std::mutex lock;
        std::vector<Voice> voices;
    };
    static void mixInto(Playing& playing, std::span<std::int16_t> stereo);

    std::shared_ptr<Playing> playing_ = std::make_shared<Playing>();
};

}  // namespace engine
