#pragma once
// MPEG audio decoder over libmpg123: a whole file, or a byte range of it. A range
// may start anywhere: decoding resyncs on the next frame header. Decodes only as
// much as the caller reads, so nothing is decoded up front. Output is signed 16-bit
// interleaved PCM at the file's own rate and channel count; a whole file with an
// encoder info frame comes out at its exact length (encoder delay and padding cut).
#include "platform/audio/AudioOutput.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;
struct mpg123_handle_struct;

namespace platform {

class Mp3Decoder
{
public:
    Mp3Decoder();
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder &) = delete;
    Mp3Decoder &operator=(const Mp3Decoder &) = delete;

    // Whether libmpg123 can be initialised and decodes layer III here.
    static AudioInitResult checkLibrary();

    // Opens bytes [offset, offset + length) of the file (length 0: to the end) and
    // reads up to the first frame. False when the file cannot be read or the range
    // holds no whole MPEG audio frame.
    bool open(const QString &path, qint64 offset = 0, qint64 length = 0);
    // The same over bytes held in memory.
    bool openBytes(const QByteArray &bytes, qint64 offset = 0, qint64 length = 0);
    void close();
    bool isOpen() const { return m_handle != nullptr && m_source != nullptr; }

    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }
    // Bytes of one sample of every channel.
    int bytesPerFrame() const { return m_channels * 2; }

    // Copies up to maxBytes of decoded PCM, whole sample frames only; 0 at the end.
    qint64 read(char *data, qint64 maxBytes);
    // Decodes the rest without copying it out; returns the samples per channel decoded.
    qint64 decodeToEnd();
    // Back to the start of the range (for looping); counters keep running.
    bool rewind();
    bool atEnd() const { return m_ended; }

    // MPEG frames and samples per channel decoded so far, and their playing time.
    qint64 framesDecoded() const { return m_frames; }
    qint64 samplesDecoded() const { return m_samples; }
    double secondsDecoded() const { return m_rate > 0 ? double(m_samples) / m_rate : 0.0; }

private:
    bool start(std::unique_ptr<QIODevice> source, qint64 offset, qint64 length);
    bool restartFeed();
    bool feed();
    bool readFormat();
    void updateFormat();

    mpg123_handle_struct *m_handle{};
    std::unique_ptr<QIODevice> m_source;
    qint64 m_begin{};
    qint64 m_end{};
    int m_rate{};
    int m_channels{};
    bool m_ended{true};
    qint64 m_framesBefore{}; // of the passes before the last rewind
    qint64 m_frames{};
    qint64 m_samples{};
    QByteArray m_feedBuffer;
    QByteArray m_scratch;
};

} // namespace platform
