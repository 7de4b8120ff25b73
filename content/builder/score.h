#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

/// Our sounds, from short scores (content/sound/*.txt) in a gentle chiptune voice.
///
///     music 3 town            <- or "effect 11 tap", "jingle 17 yes"; the id names the clip (bgm03, se11)
///       tempo 116             <- quarter notes a minute
///       chords C:16 Am:16     <- a chord a bar, spelt out by the style's bass and harmony
///       style arp             <- arp, pulse, waltz or none
///       lead e5:2 g5:2 c6:4   <- notes: name, octave and length in sixteenths; r rests; c5>g5 glides
///       bass ...  harmony ...  drums k:4 h:2 s:4   <- more voices; drums: k kick, s snare, h hat
namespace content {

struct Note {
    float from = 0, to = 0;  // MIDI pitches; equal unless gliding; 0 rests
    int length = 2;          // sixteenths
    char drum = 0;
};

struct Score {
    std::string kind;  // "effect", "music", "jingle"
    int id = 0;
    std::string name;
    int tempo = 120;
    bool loops = false;
    std::vector<std::vector<Note>> voices;  // lead, harmony, bass, drums
};

std::vector<Score> readScores(const std::filesystem::path& file);
/// Mono, 22050 Hz, levelled and never clipping; music loops seamlessly at its end.
engine::AudioClip synthesise(const Score& score);
/// "se05", "bgm12"
std::string clipName(const Score& score);

}  // namespace content
