/*
 * Turns score text into sampled audio in two stages. readScores parses each block into four note
 * lists, one per voice, with chords expanded into ordinary bass and harmony notes, so the
 * synthesiser needs no knowledge of chords or styles. synthesise starts all the lists at time
 * zero: renderVoice adds each one into a shared float buffer, which is then looped or trimmed,
 * levelled and converted to 16-bit samples. The Voice values index both Score::voices and the gain
 * table, so their order must agree.
 */
#include "content/builder/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/builder/source.h"

namespace content {
namespace {

constexpr int kRate = 22050;
enum Voice { kLead, kHarmony, kBass, kDrums, kVoices };

float pitchOf(const Block& block, const Field& field, std::string_view name) {
    static const std::map<char, int> kSteps{{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
    if (name.size() < 2 || !kSteps.contains(name[0])) block.fail(field, fmt::format("'{}' is no note", name));
    int pitch = kSteps.at(name[0]);
    std::size_t at = 1;
    // An s raises the note by a semitone. A b lowers it only if more text follows, so bb3 is B
    // flat while b3 goes straight on to its octave.
    if (name[at] == 's')
        pitch++, at++;
    else if (name[at] == 'b' && name.size() > 2)
        pitch--, at++;
    if (at + 1 != name.size() || name[at] < '1' || name[at] > '7')
        block.fail(field, fmt::format("'{}' needs an octave from 1 to 7", name));
    // MIDI numbering: c4 gives 12 * (4 + 1) + 0 = 60 and a4 gives 69. The lowest spelling, cb1,
    // gives 23, so a real note never collides with the 0 that means a rest.
    return float(12 * (name[at] - '0' + 1) + pitch);
}

std::vector<Note> notesOf(const Block& block, const Field& field) {
    std::vector<Note> notes;
    for (const std::string& word : field.values) {
        const auto colon = word.find(':');
        Note note;
        // A word without a colon keeps Note's default length of 2.
        if (colon != std::string::npos) note.length = toNumber(block.file, field.line, word.substr(colon + 1));
        const std::string name = word.substr(0, colon);
        if (note.length < 1 || note.length > 64) block.fail(field, "a note lasts 1 to 64 sixteenths");
        if (field.key == "drums") {
            if (name != "k" && name != "s" && name != "h" && name != "r")
                block.fail(field, fmt::format("'{}' is no drum", name));
            // A drum rest leaves both drum and from at 0, the combination renderVoice skips while
            // still advancing time.
            note.drum = name == "r" ? 0 : name[0];
        } else if (name != "r") {
            const auto glide = name.find('>');
            note.from = pitchOf(block, field, name.substr(0, glide));
            note.to = glide == std::string::npos ? note.from : pitchOf(block, field, name.substr(glide + 1));
        }
        notes.push_back(note);
    }
    return notes;
}

/// Spells out chords ("C", "Am", "F#m", "G7") as bass and harmony in a style.
void spellChords(const Block& block, const Field& field, const std::string& style, Score& score) {
    static const std::map<char, int> kRoots{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    for (const std::string& word : field.values) {
        const auto colon = word.find(':');
        const int length = colon == std::string::npos ? 16 : toNumber(block.file, field.line, word.substr(colon + 1));
        std::string name = word.substr(0, colon);
        if (name.empty() || !kRoots.contains(name[0])) block.fail(field, fmt::format("'{}' is no chord", name));
        int root = kRoots.at(name[0]);
        std::size_t at = 1;
        if (at < name.size() && name[at] == 's') root++, at++;
        if (at < name.size() && name[at] == 'b') root--, at++;
        const bool minor = at < name.size() && name[at] == 'm';
        const bool seventh = name.back() == '7';
        // C gives bass 36 and tones 60, 64, 67, 72; Am gives bass 45 and tones 69, 72, 76, 81. A
        // seventh replaces the upper octave, so G7 ends on 77 instead of 79.
        const float bass = float(36 + root), third = minor ? 3.f : 4.f;
        const std::vector<float> tones{float(60 + root % 12), float(60 + root % 12) + third, float(60 + root % 12) + 7,
                                       seventh ? float(60 + root % 12) + 10 : float(72 + root % 12)};
        auto& harmony = score.voices[kHarmony];
        auto& low = score.voices[kBass];
        if (style == "arp") {
            // A chord of 16 becomes eight harmony notes of 2, running through the four tones
            // twice, over four bass notes of 4 that alternate root and fifth.
            for (int i = 0; i < length / 2; ++i) harmony.push_back(Note{tones[i % 4], tones[i % 4], 2});
            for (int i = 0; i < length / 4; ++i)
                low.push_back(Note{i % 2 ? bass + 7 : bass, i % 2 ? bass + 7 : bass, 4});
        } else if (style == "waltz") {
            // A chord of 12 makes three beats: bass on the first, the third of the chord on the
            // other two. Rests fill the gaps because a note's start is just the sum of the lengths
            // before it.
            for (int i = 0; i < length / 4; ++i) {
                if (i % 3 == 0)
                    low.push_back(Note{bass, bass, 4});
                else
                    low.push_back(Note{}), low.back().length = 4;
                harmony.push_back(i % 3 == 0 ? Note{0, 0, 4} : Note{tones[1], tones[1], 4});
            }
        } else if (style == "pulse") {
            for (int i = 0; i < length / 4; ++i) {
                // The harmony plays on the second half of each beat, alternating third and fifth,
                // while the bass holds the root for the full beat.
                harmony.push_back(Note{0, 0, 2});
                harmony.push_back(Note{tones[i % 2 ? 2 : 1], tones[i % 2 ? 2 : 1], 2});
                low.push_back(Note{bass, bass, 4});
            }
        } else {
            low.push_back(Note{bass, bass, length});
        }
    }
}

// Voices: soft attack and release, so notes never click, and square waves rounded off at their edges.
float square(double phase, double duty) {
    const double p = phase - std::floor(phase);
    return p < duty ? 1.f : -1.f;
}

float triangle(double phase) {
    const double p = phase - std::floor(phase);
    return float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

// Rises linearly to 1, decays exponentially towards sustain, then fades linearly to 0 over the
// release. The clamp keeps the level at 0 for times past length.
float envelope(double t, double length, double attack, double release, double sustain) {
    if (t < attack) return float(t / attack);
    const double decayed = sustain + (1 - sustain) * std::exp(-(t - attack) * 6);
    const double end = length - release;
    if (t > end) return float(decayed * std::max(0.0, 1 - (t - end) / release));
    return float(decayed);
}

void renderVoice(const std::vector<Note>& notes, int voice, double sixteenth, std::vector<float>& out) {
    static constexpr float kGains[kVoices] = {0.30f, 0.14f, 0.32f, 0.22f};
    // A fixed seed makes the drum noise, and so the whole clip, the same on every run.
    std::uint32_t noise = 0x1234567u + std::uint32_t(voice);
    double start = 0;
    double phase = 0;
    float lowpass = 0;
    for (const Note& note : notes) {
        const double length = note.length * sixteenth;
        const std::size_t first = std::size_t(start * kRate);
        // Each note is rendered 0.04 seconds past its length, so its fade overlaps the next note
        // instead of being cut. The next start is unaffected, since start advances by the plain
        // length.
        const std::size_t count = std::size_t(length * kRate) + std::size_t(0.04 * kRate);
        for (std::size_t i = 0; i < count && (note.from > 0 || note.drum); ++i) {
            const double t = double(i) / kRate;
            float sample = 0;
            if (note.drum) {
                noise = noise * 1664525u + 1013904223u;
                const float white = float(noise >> 8) / float(1 << 24) * 2 - 1;
                if (note.drum == 'k') {
                    // The sine's argument is the integral of a falling frequency, 60 + 90 *
                    // exp(-30t), so the kick drops smoothly from 150 Hz towards 60 Hz.
                    sample = float(std::sin(2 * M_PI * (60 * t + 90 * (1 - std::exp(-t * 30)) / 30))) *
                             float(std::exp(-t * 18));
                } else if (note.drum == 's') {
                    lowpass += (white - lowpass) * 0.5f;
                    sample = (lowpass * 0.7f + float(std::sin(2 * M_PI * 190 * t)) * 0.3f) * float(std::exp(-t * 22));
                } else {
                    lowpass += (white - lowpass) * 0.9f;
                    // Subtracting the smoothed noise leaves its high frequencies, which makes the
                    // hat.
                    sample = (white - lowpass) * 0.8f * float(std::exp(-t * 60));
                }
                if (t > 0.3) break;
            } else {
                const double progress = std::min(1.0, t / std::max(length, 1e-3));
                const double pitch = note.from + (note.to - note.from) * progress;
                const double frequency = 440 * std::pow(2, (pitch - 69) / 12);
                // Phase is accumulated instead of computed from t, so the wave has no jumps while
                // a glide changes the frequency, or from one note to the next.
                phase += frequency / kRate;
                float wave = voice == kBass ? triangle(phase) : square(phase, voice == kLead ? 0.5 : 0.25);
                if (voice != kBass) {
                    // a gentle one-pole filter takes the edge off the square
                    lowpass += (wave - lowpass) * 0.35f;
                    wave = lowpass;
                }
                const double vibrato = voice == kLead && t > 0.15 ? 1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) : 1;
                phase += frequency / kRate * (vibrato - 1);
                // The fade ends 0.03 seconds after the note's length, within the extra 0.04
                // rendered. Short notes scale the release down to 40 percent of their length,
                // leaving room for the attack.
                sample =
                    wave * envelope(t, length + 0.03, 0.006, std::min(0.06, length * 0.4), voice == kBass ? 0.8 : 0.6);
            }
            if (first + i < out.size()) out[first + i] += sample * kGains[voice];
        }
        start += length;
    }
}

}  // namespace

std::string clipName(const Score& score) {
    // Music and jingles share the bgm prefix, so their ids share one range: music 3 and jingle 3
    // would both be named bgm03.
    return fmt::format("{}{:02}", score.kind == "effect" ? "se" : "bgm", score.id);
}

std::vector<Score> readScores(const std::filesystem::path& file) {
    std::vector<Score> scores;
    for (const Block& block : readBlocks(file)) {
        Score score;
        score.kind = block.word(0);
        if (score.kind != "effect" && score.kind != "music" && score.kind != "jingle")
            block.fail("expected 'effect', 'music' or 'jingle'");
        block.allowOnly({"tempo", "chords", "style", "lead", "harmony", "bass", "drums"});
        score.id = block.wordNumber(1);
        score.name = block.word(2);
        score.tempo = block.number("tempo", 120);
        if (score.tempo < 30 || score.tempo > 1200) block.fail("a tempo runs from 30 to 1200");
        score.loops = score.kind == "music";
        score.voices.resize(kVoices);
        for (const Field& field : block.fields) {
            std::vector<Note>* voice = field.key == "lead"      ? &score.voices[kLead]
                                       : field.key == "harmony" ? &score.voices[kHarmony]
                                       : field.key == "bass"    ? &score.voices[kBass]
                                       : field.key == "drums"   ? &score.voices[kDrums]
                                                                : nullptr;
            // Notes are appended, so a voice spread over several fields plays them one after
            // another.
            if (voice) {
                const auto notes = notesOf(block, field);
                voice->insert(voice->end(), notes.begin(), notes.end());
            }
        }
        // Runs after the loop, so the chord notes follow any bass or harmony written out in the
        // block, wherever the chords field stands.
        if (const Field* chords = block.find("chords")) spellChords(block, *chords, block.text("style", "arp"), score);
        if (std::all_of(score.voices.begin(), score.voices.end(), [](const auto& v) { return v.empty(); }))
            block.fail("a score needs notes");
        scores.push_back(std::move(score));
    }
    return scores;
}

engine::AudioClip synthesise(const Score& score) {
    // A quarter note holds four sixteenths: tempo 120 gives 60 / 120 / 4 = 0.125 seconds each.
    const double sixteenth = 60.0 / score.tempo / 4;
    int sixteenths = 0;
    for (const auto& voice : score.voices) {
        int length = 0;
        for (const Note& note : voice) length += note.length;
        sixteenths = std::max(sixteenths, length);
    }
    const std::size_t length = std::size_t(sixteenths * sixteenth * kRate);
    // Extra room for sound that rings past the last note. It must stay longer than the 0.04
    // seconds renderVoice adds, or endings would be dropped at the buffer's edge.
    const std::size_t tail = std::size_t(0.4 * kRate);
    std::vector<float> mix(length + tail, 0.f);
    for (int voice = 0; voice < kVoices; ++voice) renderVoice(score.voices[voice], voice, sixteenth, mix);
    if (score.loops) {
        // what rings past the end sounds again at the start, so the loop has no seam
        for (std::size_t i = 0; i < tail; ++i) mix[i] += mix[length + i];
        mix.resize(length);
    } else {
        while (mix.size() > length && std::abs(mix.back()) < 1e-4f) mix.pop_back();
    }
    float peak = 1e-6f;
    double energy = 0;
    for (const float s : mix) peak = std::max(peak, std::abs(s)), energy += double(s) * s;
    const float rms = float(std::sqrt(energy / std::max<std::size_t>(mix.size(), 1)));
    const float target = score.kind == "effect" ? 0.2f : 0.17f;
    // The smaller gain wins, so neither the peak nor the loudness target is exceeded. For music
    // with peak 0.5 and rms 0.1 the choices are 1.78 and 1.7, and 1.7 is used. The tiny floors
    // avoid dividing by zero for a silent score.
    const float gain = std::min(0.89f / peak, target / std::max(rms, 1e-6f));
    engine::AudioClip clip;
    clip.name = clipName(score);
    clip.sampleRate = kRate;
    clip.samples.reserve(mix.size());
    for (const float s : mix)
        clip.samples.push_back(std::int16_t(std::lround(std::clamp(s * gain, -1.f, 1.f) * 32767)));
    return clip;
}

}  // namespace content
