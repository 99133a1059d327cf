/*
 * Reads and writes in-memory RIFF WAVE images that hold uncompressed PCM or 32-bit float samples.
 * parse walks the chunk list from byte 12. It takes the sample format from the "fmt " chunk and
 * the samples from the first "data" chunk after it, trimmed to whole frames. bytes writes the
 * fixed 44-byte layout that parse accepts. bytesPerFrame ties the two together, and every size and
 * duration derives from the sample and channels fields.
 */
#include "platform/audio/WavImage.h"

#include <QtEndian>

namespace platform {

namespace {
// Format tags of the fmt chunk; the extensible tag defers to a sub-format tag read further into
// the chunk.
constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

// Only these four tag and bit-depth pairs give a sample kind; PCM at 24 bits, for example, gives
// nothing, and parse rejects the image.
std::optional<WavImage::Sample> sampleKind(quint16 format, quint16 bits)
{
    if (format == FormatPcm && bits == 8)
        return WavImage::Sample::UInt8;
    if (format == FormatPcm && bits == 16)
        return WavImage::Sample::Int16;
    if (format == FormatPcm && bits == 32)
        return WavImage::Sample::Int32;
    if (format == FormatFloat && bits == 32)
        return WavImage::Sample::Float;
    return std::nullopt;
}
} // namespace

int WavImage::bytesPerFrame() const
{
    // Example: Int16 stereo gives 2 * 2 = 4 bytes per frame; zero channels gives 0, which seconds
    // and bytes both guard against.
    const int bytes = sample == Sample::UInt8 ? 1 : sample == Sample::Int16 ? 2 : 4;
    return bytes * channels;
}

double WavImage::seconds() const
{
    const int frame = bytesPerFrame();
    // Integer division drops a partial frame: 176400 bytes of Int16 stereo at 44100 Hz are 44100
    // frames, so 1.0 s.
    return frame > 0 && sampleRate > 0 ? double(pcm.size() / frame) / sampleRate : 0.0;
}

std::optional<WavImage> WavImage::parse(const QByteArray &bytes)
{
    const char *d = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WavImage> image;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        const QByteArray id = bytes.mid(pos, 4);
        const qint64 chunk = u32(d + pos + 4);
        const qint64 body = pos + 8;
        // A fmt chunk shorter than 16 bytes, or one cut off by the end of the image, falls through
        // and is skipped like an unknown chunk.
        if (id == "fmt " && chunk >= 16 && body + 16 <= size) {
            quint16 format = u16(d + body);
            const quint16 bits = u16(d + body + 14);
            if (format == FormatExtensible && chunk >= 40 && body + 40 <= size)
                format = u16(d + body + 24); // first two bytes of the sub-format GUID
            const auto kind = sampleKind(format, bits);
            const int channels = u16(d + body + 2);
            const int rate = int(u32(d + body + 4));
            if (!kind || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return std::nullopt;
            // A later fmt chunk replaces an earlier one.
            image = WavImage{rate, channels, *kind, {}};
        } else if (id == "data") {
            // Samples that come before any format cannot be interpreted, so the image is rejected.
            if (!image)
                return std::nullopt;
            const qint64 available = std::min(chunk, size - body);
            // Example: 1001 bytes available with 4-byte frames keeps 1000.
            const qint64 whole = available - available % image->bytesPerFrame();
            image->pcm = bytes.mid(body, whole);
            return image->pcm.isEmpty() ? std::nullopt : image;
        }
        // chunk is at most 0xFFFFFFFF and pos is 64-bit, so a huge size just moves pos past the
        // end and ends the loop without wrapping.
        pos = body + chunk + (chunk & 1); // chunks are padded to an even size
    }
    return std::nullopt;
}

QByteArray WavImage::bytes() const
{
    const auto put = [](QByteArray &out, quint32 v, int size) {
        for (int i = 0; i < size; ++i)
            out += char((v >> (8 * i)) & 0xff);
    };
    const int frame = bytesPerFrame();
    // Trailing bytes of a partial frame are not written, so the sizes in the header match the
    // data.
    const QByteArray data = frame > 0 ? pcm.left(pcm.size() - pcm.size() % frame) : QByteArray();
    QByteArray out("RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
    // the data.
    put(out, quint32(36 + data.size()), 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, sample == Sample::Float ? 3 : 1, 2); // PCM or IEEE float
    put(out, quint32(channels), 2);
    put(out, quint32(sampleRate), 4);
    // Byte rate, block align and bits per sample all follow from the frame size; Float mono at
    // 48000 Hz gives 192000, 4 and 32.
    put(out, quint32(sampleRate * frame), 4);
    put(out, quint32(frame), 2);
    put(out, quint32(channels > 0 ? frame / channels * 8 : 0), 2);
    out += "data";
    put(out, quint32(data.size()), 4);
    return out + data;
}

} // namespace platform
