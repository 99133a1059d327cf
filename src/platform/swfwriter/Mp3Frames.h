#pragma once
// The MPEG audio frames of an MP3 file image (an ID3v2 tag is skipped), as SWF
// sound tags need them: sample rate, channels, sample count and frame offsets.
#include <QByteArray>
#include <vector>

namespace platform::swfwriter {

struct Mp3Frame
{
    qsizetype offset;
    qsizetype size;
    int samples;
};

struct Mp3Info
{
    int sampleRate{0};
    int channels{0};
    qint64 sampleCount{0};
    qsizetype dataEnd{0}; // end of the last whole frame
    std::vector<Mp3Frame> frames;
};

// Frames from the first valid header on while headers keep following each other
// with the same rate; stops at the first gap or a truncated frame.
Mp3Info scanMp3(const QByteArray &mp3);
// The SWF rate code (0 = 5.5 kHz, 1 = 11 kHz, 2 = 22 kHz, 3 = 44 kHz) nearest a rate.
int swfRateCode(int sampleRate);
// Inserts blocks[i] before the i-th ShowFrame of the tags; appends frames for
// blocks beyond the last one.
QByteArray interleaveStreamBlocks(const QByteArray &tags, const std::vector<QByteArray> &blocks);

} // namespace platform::swfwriter
