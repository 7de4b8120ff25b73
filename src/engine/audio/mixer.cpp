/*
 * Keeps a list of sounding voices that the game thread changes and the device thread mixes, both
 * under the lock in `playing_`. Sources start and stop voices through the mixer, and volume
 * parameters are turned into a gain stored in each voice, so mixing never looks at the parameter
 * maps. `advance` has to be called regularly: it moves a transition along and removes voices whose
 * time is up. Parameters, presets and sources are not under the lock and belong to the game
 * thread.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/ports/audio_device.h"

namespace engine {

void AudioSource::play() {
    stop();
    if (clip_) voice_ = mixer_.startVoice(*this, clip_, loop_);
}

// 0 means no voice. `voice_` may name a voice that `advance` has already removed; ids only count
// up, so this can't hit a newer one.
void AudioSource::stop() {
    mixer_.stopVoice(voice_);
    voice_ = 0;
}

// The voice's id is not kept, so `stop` and `play` leave one-shots sounding.
void AudioSource::playOneShot(AudioClipPtr clip) {
    if (clip) mixer_.startVoice(*this, std::move(clip), false);
}

bool AudioSource::isPlaying() const {
    return mixer_.sounding(*this);
}

void AudioSource::route(std::vector<std::string> parameters) {
    parameters_ = std::move(parameters);
    mixer_.updateGains();
}

Mixer::Mixer(AudioDevice& device) {
    device.start([playing = playing_](std::span<std::int16_t> stereo) { mixInto(*playing, stereo); });
}

Mixer::~Mixer() = default;

AudioSource& Mixer::source(const std::string& name) {
    auto& slot = sources_[name];
    // Voices hold plain pointers to their source, so each source is allocated on its own and its
    // address stays put.
    if (!slot) slot.reset(new AudioSource(*this, name));
    return *slot;
}

void Mixer::setParameter(const std::string& name, float decibels) {
    parameters_[name] = decibels;
    updateGains();
}

float Mixer::parameter(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Mixer::definePreset(const std::string& name, std::map<std::string, float> decibels) {
    presets_[name] = std::move(decibels);
}

// Each parameter gets the weighted average over just the presets that name it: -10 dB at weight 1
// and -20 dB at weight 3 give -70 / 4 = -17.5 dB. Skipping weights of 0 or less keeps the total
// above zero. A transition already running is replaced, and the new one starts from the values
// reached so far.
void Mixer::transition(const std::vector<std::pair<std::string, float>>& weights, float seconds) {
    std::map<std::string, float> sums, totals;
    for (const auto& [name, weight] : weights) {
        const auto preset = presets_.find(name);
        if (preset == presets_.end() || weight <= 0) continue;
        for (const auto& [parameter, decibels] : preset->second) {
            sums[parameter] += decibels * weight;
            totals[parameter] += weight;
        }
    }
    auto moving = std::make_unique<Transition>();
    moving->seconds = seconds;
    for (const auto& [parameter, sum] : sums) {
        moving->from[parameter] = this->parameter(parameter);
        moving->to[parameter] = sum / totals[parameter];
    }
    transition_ = std::move(moving);
    // With `seconds` at 0 this lands on the targets at once; otherwise it leaves the values where
    // they are.
    advance(0);
}

void Mixer::advance(float seconds) {
    if (transition_) {
        transition_->elapsed += seconds;
        const float t = transition_->seconds > 0 ? transition_->elapsed / transition_->seconds : 1;
        for (const auto& [parameter, to] : transition_->to)
            parameters_[parameter] = lerpClamped(transition_->from[parameter], to, t);
        if (t >= 1) transition_.reset();
        // This must come before the lock below: `updateGains` takes the same mutex, which is not
        // recursive.
        updateGains();
    }
    const std::scoped_lock hold(playing_->lock);
    for (Voice& voice : playing_->voices) voice.elapsed += seconds;
    std::erase_if(playing_->voices,
                  [](const Voice& voice) { return !voice.loop && voice.elapsed >= voice.clip->seconds(); });
}

int Mixer::startVoice(const AudioSource& source, AudioClipPtr clip, bool loop) {
    // The name is read here because `clip` is moved away below; callers make sure that it is not
    // null.
    played_.push_back({clip->name, source.name(), Time::time(), loop});
    const std::scoped_lock hold(playing_->lock);
    playing_->voices.push_back({++lastVoice_, &source, std::move(clip), loop});
    // Set under the same lock as the insertion, so the device never mixes the voice at its default
    // gain.
    playing_->voices.back().gain = gainOf(source);
    return lastVoice_;
}

void Mixer::stopVoice(int id) {
    if (id == 0) return;
    const std::scoped_lock hold(playing_->lock);
    std::erase_if(playing_->voices, [&](const Voice& voice) { return voice.id == id; });
}

bool Mixer::sounding(const AudioSource& source) const {
    const std::scoped_lock hold(playing_->lock);
    return std::ranges::any_of(playing_->voices, [&](const Voice& voice) { return voice.source == &source; });
}

float Mixer::gainOf(const AudioSource& source) const {
    float decibels = 0;
    for (const std::string& parameter : source.parameters_) decibels += this->parameter(parameter);
    // 20 dB is a factor of ten: two parameters at -10 dB add up to -20 and give 0.1. No parameters
    // give 1.
    return decibels <= silentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

void Mixer::updateGains() {
    const std::scoped_lock hold(playing_->lock);
    for (Voice& voice : playing_->voices) voice.gain = gainOf(*voice.source);
}

void Mixer::mix(std::span<std::int16_t> stereo) {
    mixInto(*playing_, stereo);
}

void Mixer::mixInto(Playing& playing, std::span<std::int16_t> stereo) {
    std::vector<float> sum(stereo.size() / 2, 0.f);
    {
        const std::scoped_lock hold(playing.lock);
        for (Voice& voice : playing.voices) {
            const auto& samples = voice.clip->samples;
            // Without samples, a looping voice would take `fmod` by zero and then index an empty
            // vector.
            if (samples.empty()) continue;
            // Clip samples per output sample. A clip at half the device's rate steps by 0.5, so
            // each of its samples is used twice.
            const double step = double(voice.clip->sampleRate) / AudioDevice::sampleRate;
            for (float& out : sum) {
                if (voice.cursor >= double(samples.size())) {
                    // A voice that has run out adds nothing more but stays in the list until
                    // `advance` removes it.
                    if (!voice.loop) break;
                    // Wrapping with `fmod` keeps the fraction of the position, so the loop doesn't
                    // drift.
                    voice.cursor = std::fmod(voice.cursor, double(samples.size()));
                }
                out += float(samples[std::size_t(voice.cursor)]) * voice.gain;
                voice.cursor += step;
            }
        }
    }
    for (std::size_t i = 0; i < sum.size(); ++i) {
        // Loud voices can add up past 16 bits; clamping comes first because converting a float out
        // of range is undefined.
        const auto sample = std::int16_t(std::clamp(sum[i], -32768.f, 32767.f));
        stereo[2 * i] = sample;
        stereo[2 * i + 1] = sample;
    }
}

}  // namespace engine
