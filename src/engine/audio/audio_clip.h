#pragma once

#include <memory>

#include "engine/core/bytes.h"

namespace engine {

/// A sound in memory: mono, 16 bits.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    float seconds() const { return float(samples.size()) / float(sampleRate); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

Bytes encodeWav(const AudioClip& clip);
/// Null for anything but the plain mono 16-bit WAV file that `encodeWav` writes.
std::shared_ptr<AudioClip> decodeWav(ByteView file);

}  // namespace engine
