/*
 * Reads MPEG audio frame headers to find the playable frames of an MP3 image, and splices SWF
 * stream blocks into a tag stream. scanMp3 skips an ID3v2 tag and then slides one byte at a time
 * to a header that is confirmed by another right after its frame. It then walks frame by frame by
 * each header's size, stopping at a gap, a truncated frame or a sample-rate change.
 * interleaveStreamBlocks walks encoded tags and puts one block before each ShowFrame.
 */
#include "Mp3Frames.h"

#include "Timeline.h"

namespace platform::swfwriter {

namespace {

struct Header
{
    int sampleRate, channels, samples, size;
};

bool readHeader(const uchar *p, Header *h)
{
    // A header begins with 11 set sync bits.
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return false;
    const int version = (p[1] >> 3) & 3; // 3 = MPEG 1, 2 = MPEG 2, 0 = MPEG 2.5
    const int layer = (p[1] >> 1) & 3;   // 1 = layer III
    const int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
    // Only layer III frames pass. Reserved version and rate fields are rejected, as are the free
    // and invalid bitrate indices.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return false;
    static const int kbps1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kbps2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int rates[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    // MPEG 2 halves the base rate and MPEG 2.5 quarters it; for example, rate index 0 under MPEG 2
    // gives 22050.
    const int divisor = mpeg1 ? 1 : (version == 2 ? 2 : 4);
    h->sampleRate = rates[rateIndex] / divisor;
    const int bitrate = (mpeg1 ? kbps1 : kbps2)[bitrateIndex] * 1000;
    h->samples = mpeg1 ? 1152 : 576;
    // Integer arithmetic: MPEG 1 at 128 kbps and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes,
    // plus one with padding.
    h->size = (mpeg1 ? 144 : 72) * bitrate / h->sampleRate + padding;
    // Channel mode 3 is mono; every other mode counts as two channels.
    h->channels = ((p[3] >> 6) & 3) == 3 ? 1 : 2;
    // Requiring more than 4 bytes keeps each frame longer than its header, so the frame walk
    // always moves forward.
    return h->size > 4;
}

qsizetype skipId3(const QByteArray &b)
{
    if (b.size() < 10 || !b.startsWith("ID3"))
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(b.constData());
    // Each size byte carries 7 bits, so four bytes make a 28-bit length.
    const qsizetype size = (qsizetype(p[6] & 0x7F) << 21) | (qsizetype(p[7] & 0x7F) << 14) |
                           (qsizetype(p[8] & 0x7F) << 7) | qsizetype(p[9] & 0x7F);
    // The total is the 10-byte header, the tag body and, when the footer flag is set, a 10-byte
    // footer.
    return 10 + size + ((p[5] & 0x10) ? 10 : 0);
}

} // namespace

Mp3Info scanMp3(const QByteArray &mp3)
{
    Mp3Info info;
    const auto *p = reinterpret_cast<const uchar *>(mp3.constData());
    const qsizetype n = mp3.size();
    qsizetype at = skipId3(mp3);
    Header h{};
    // Find the first header whose successor is a header too (or the end of the data).
    for (; at + 4 <= n; ++at) {
        if (!readHeader(p + at, &h))
            continue;
        Header next{};
        if (at + h.size == n || (at + h.size + 4 <= n && readHeader(p + at + h.size, &next)))
            break;
    }
    while (at + 4 <= n && readHeader(p + at, &h) && at + h.size <= n) {
        if (info.frames.empty()) {
            info.sampleRate = h.sampleRate;
            info.channels = h.channels;
        } else if (h.sampleRate != info.sampleRate) {
            break;
        }
        info.frames.push_back({at, h.size, h.samples});
        info.sampleCount += h.samples;
        at += h.size;
        // dataEnd always marks the end of the last whole frame taken.
        info.dataEnd = at;
    }
    return info;
}

int swfRateCode(int sampleRate)
{
    // Rates fall into bands: 11025 gives 1, 22050 and 24000 give 2, and 44100 and 48000 give 3.
    if (sampleRate < 8000)
        return 0;
    if (sampleRate < 16000)
        return 1;
    if (sampleRate < 32000)
        return 2;
    return 3;
}

QByteArray interleaveStreamBlocks(const QByteArray &tags, const std::vector<QByteArray> &blocks)
{
    QByteArray out;
    size_t next = 0;
    qsizetype at = 0;
    const auto *p = reinterpret_cast<const uchar *>(tags.constData());
    while (at + 2 <= tags.size()) {
        // A tag header is little-endian, with the tag code above the low 6 bits and the length in
        // those 6 bits. A length of 0x3F means a 32-bit length follows.
        const quint16 head = quint16(p[at] | (p[at + 1] << 8));
        qsizetype length = head & 0x3F, headerSize = 2;
        // A long-form header with fewer than 6 bytes left is read with its 6-bit length.
        if (length == 0x3F && at + 6 <= tags.size()) {
            length = qsizetype(p[at + 2]) | (qsizetype(p[at + 3]) << 8) |
                     (qsizetype(p[at + 4]) << 16) | (qsizetype(p[at + 5]) << 24);
            headerSize = 6;
        }
        // The block goes ahead of the ShowFrame tag, so it belongs to the frame that tag ends.
        if ((head >> 6) == TagShowFrame && next < blocks.size())
            out += blocks[next++];
        out += tags.mid(at, headerSize + length);
        at += headerSize + length;
    }
    // Each leftover block gets a ShowFrame of its own, so the whole sound still plays.
    for (; next < blocks.size(); ++next)
        out += blocks[next] + makeTag(TagShowFrame, {});
    return out;
}

} // namespace platform::swfwriter
