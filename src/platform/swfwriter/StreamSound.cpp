// The root timeline's stream sound: a SoundStreamHead2 and one SoundStreamBlock
// per frame holding the MP3 frames that play during it.
#include "MovieWriter.h"
#include "Mp3Frames.h"

namespace platform::swfwriter {

bool MovieWriter::setStreamSound(const QByteArray &mp3)
{
    const Mp3Info info = scanMp3(mp3);
    if (info.frames.empty() || m_frameRate <= 0)
        return false;
    const double perFrame = info.sampleRate / m_frameRate;
    m_streamBlocks.clear();
    qint64 done = 0;
    size_t i = 0;
    for (int frame = 0; i < info.frames.size(); ++frame) {
        const qint64 until = qint64((frame + 1) * perFrame);
        BitWriter block;
        QByteArray data;
        int samples = 0;
        while (i < info.frames.size() && done < until) {
            data += mp3.mid(info.frames[i].offset, info.frames[i].size);
            samples += info.frames[i].samples;
            done += info.frames[i].samples;
            ++i;
        }
        block.u16(quint16(samples));
        block.s16(0); // seek samples
        block.bytes(data);
        m_streamBlocks.push_back(makeTag(TagSoundStreamBlock, block.data(), true));
    }
    BitWriter head;
    const quint8 format =
        quint8((swfRateCode(info.sampleRate) << 2) | 0x02 | (info.channels == 2 ? 1 : 0));
    head.u8(format);                // playback: rate, 16-bit, channels
    head.u8(quint8(0x20 | format)); // stream: MP3, rate, 16-bit, channels
    head.u16(quint16(qRound(perFrame)));
    head.s16(0); // latency seek
    m_streamHead = makeTag(TagSoundStreamHead2, head.data());
    return true;
}

} // namespace platform::swfwriter
