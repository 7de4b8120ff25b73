/*
 * Converts clips to and from WAV by copying one fixed 44-byte header and the raw samples. Encoder
 * and decoder build that header with the same constructor, so they agree on the format.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied as they lie in memory");

struct WavHeader {
    WavHeader() = default;
    // `riffSize` leaves out its own first 8 of the 44 bytes, hence 36. For 100 samples at 22050
    // Hz, `dataSize` is 200, `riffSize` 236 and `byteRate` 44100.
    WavHeader(std::uint32_t rate, std::uint32_t bytes)
        : riffSize(bytes + 36), sampleRate(rate), byteRate(rate * 2), dataSize(bytes) {}
    bool operator==(const WavHeader&) const = default;

    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1, channels = 1;
    std::uint32_t sampleRate = 0, byteRate = 0;
    std::uint16_t blockSize = 2, bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

Bytes encodeWav(const AudioClip& clip) {
    const WavHeader header(clip.sampleRate, std::uint32_t(clip.samples.size() * 2));
    Bytes file(sizeof header + header.dataSize);
    std::memcpy(file.data(), &header, sizeof header);
    // An empty vector may give a null pointer, which `memcpy` must not get even for zero bytes.
    if (header.dataSize > 0) std::memcpy(file.data() + sizeof header, clip.samples.data(), header.dataSize);
    return file;
}

std::shared_ptr<AudioClip> decodeWav(ByteView file) {
    WavHeader header;
    if (file.size() < sizeof header + 2) return nullptr;
    std::memcpy(&header, file.data(), sizeof header);
    const ByteView body = file.subspan(sizeof header);
    // Rebuilding the header from the rate and the real body size checks all other fields at once,
    // so extra chunks or a cut-off body are refused.
    if (header != WavHeader(header.sampleRate, std::uint32_t(body.size()))) return nullptr;
    if (header.sampleRate < 4000 || header.sampleRate > 192000) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = int(header.sampleRate);
    clip->samples.resize(body.size() / 2);
    std::memcpy(clip->samples.data(), body.data(), clip->samples.size() * 2);
    return clip;
}

}  // namespace engine
