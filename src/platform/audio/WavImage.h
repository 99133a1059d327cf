#pragma once
// A RIFF WAVE file image held in memory: its sample format and its PCM bytes.
#include <QByteArray>
#include <optional>

namespace platform {

struct WavImage
{
    enum class Sample { UInt8, Int16, Int32, Float };

    int sampleRate{};
    int channels{};
    Sample sample{Sample::Int16};
    QByteArray pcm; // whole sample frames only

    int bytesPerFrame() const;
    double seconds() const;

    // Reads "fmt " and "data" from a RIFF WAVE image: PCM 8, 16 or 32 bit, or
    // 32-bit float. A data chunk running past the end of the image is cut at the
    // end. Anything else is no image.
    static std::optional<WavImage> parse(const QByteArray &bytes);
    // The RIFF WAVE file image of these samples (whole frames only), as parse reads it.
    QByteArray bytes() const;
};

} // namespace platform
