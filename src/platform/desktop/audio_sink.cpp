/*
 * Plays the mixer's sound by letting Qt pull it. start checks the default device and format, then
 * connects a PullStream to a QAudioSink, whose reads end in the callback given to start. The
 * stream and sink live together in Output, which is made only after both checks pass.
 */
#include "platform/desktop/audio_sink.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include "engine/core/log.h"

namespace engine {
namespace {

// Hands the sink whatever the mixer makes, as much as it asks for; it never runs dry.
class PullStream final : public QIODevice {
public:
    explicit PullStream(AudioDevice::Pull pull) : pull_(std::move(pull)) {}

    bool isSequential() const override { return true; }
    // A constant 65536 bytes on top of the base's own count, so the sink does not take the stream
    // for finished.
    qint64 bytesAvailable() const override { return (1 << 16) + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 size) override {
        constexpr qint64 frameBytes = 2 * sizeof(std::int16_t);
        // Only whole stereo frames of 4 bytes are filled: a request for 4098 bytes gives 1024
        // frames and returns 4096.
        const qint64 frames = size / frameBytes;
        auto* samples = reinterpret_cast<std::int16_t*>(data);
        pull_(std::span<std::int16_t>(samples, std::size_t(frames) * 2));
        return frames * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    AudioDevice::Pull pull_;
};

}  // namespace

struct QtAudioDevice::Output {
    std::unique_ptr<PullStream> stream;
    // Declared after the stream so that it is destroyed first, while the stream it reads from
    // still exists.
    std::unique_ptr<QAudioSink> sink;
};

QtAudioDevice::QtAudioDevice() = default;

QtAudioDevice::~QtAudioDevice() {
    if (output_ && output_->sink) output_->sink->stop();
}

void QtAudioDevice::start(Pull pull) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        Log::info("Audio: there is no output device; the app plays in silence");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        Log::warning("Audio: {} cannot play 16-bit stereo at {} Hz; the app plays in silence",
                     device.description().toStdString(), sampleRate);
        return;
    }
    output_ = std::make_unique<Output>();
    output_->stream = std::make_unique<PullStream>(std::move(pull));
    output_->stream->open(QIODevice::ReadOnly);
    output_->sink = std::make_unique<QAudioSink>(device, format);
    // About 60 ms: short enough for a tap's sound to feel at once, long enough not to stutter.
    output_->sink->setBufferSize(sampleRate / 16 * 4);
    output_->sink->start(output_->stream.get());
    if (output_->sink->error() != QAudio::NoError) {
        Log::warning("Audio: the output device failed to start; the app plays in silence");
        // With no output left, the destructor has nothing to stop.
        output_.reset();
    }
}

}  // namespace engine
