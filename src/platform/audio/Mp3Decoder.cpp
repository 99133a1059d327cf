/*
 * Decodes MPEG audio with libmpg123 in feed mode. The source device, a file or an in-memory
 * buffer, is read in chunks of at most FeedChunk bytes within [m_begin, m_end). Each chunk is
 * pushed into the handle only when mpg123 asks for more. start() sets up the handle and reads up
 * to the first frame to learn the rate and channels. read() copies out decoded PCM. rewind()
 * reopens the feed at m_begin for looping while the counters keep accumulating.
 */
#include "platform/audio/Mp3Decoder.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <mpg123.h>

static_assert(MPG123_API_VERSION >= 45, "libmpg123 1.26 or newer is needed");

namespace platform {

namespace {
constexpr qint64 FeedChunk = 16 * 1024;

bool libraryReady()
{
    // The library is initialised once on first use, and the result is remembered for every later
    // call.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}
} // namespace

Mp3Decoder::Mp3Decoder() = default;

Mp3Decoder::~Mp3Decoder()
{
    close();
}

AudioInitResult Mp3Decoder::checkLibrary()
{
    if (!libraryReady())
        return AudioInitResult::InitFailed;
    if (!mpg123_feature(MPG123_FEATURE_DECODE_LAYER3) ||
        !mpg123_feature(MPG123_FEATURE_OUTPUT_16BIT))
        return AudioInitResult::BadVersion;
    int error = MPG123_OK;
    // A throwaway handle proves that one can be created before playback relies on it.
    mpg123_handle *probe = mpg123_new(nullptr, &error);
    if (!probe)
        return AudioInitResult::InitFailed;
    mpg123_delete(probe);
    return AudioInitResult::Ok;
}

bool Mp3Decoder::open(const QString &path, qint64 offset, qint64 length)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    return start(std::move(file), offset, length);
}

bool Mp3Decoder::openBytes(const QByteArray &bytes, qint64 offset, qint64 length)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return start(std::move(buffer), offset, length);
}

void Mp3Decoder::close()
{
    if (m_handle) {
        mpg123_delete(m_handle);
        m_handle = nullptr;
    }
    m_source.reset();
    m_ended = true;
}

bool Mp3Decoder::start(std::unique_ptr<QIODevice> source, qint64 offset, qint64 length)
{
    close();
    m_frames = m_framesBefore = m_samples = 0;
    m_rate = m_channels = 0;
    const qint64 size = source->size();
    // An empty source, or an offset at or past its end, fails here before any handle is made.
    if (offset < 0 || length < 0 || offset >= size || !libraryReady())
        return false;
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    if (!m_handle)
        return false;
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Every rate and channel count the file may have, always as 16-bit samples.
    mpg123_format_none(m_handle);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(m_handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    m_source = std::move(source);
    m_begin = offset;
    // Length 0 means to the end; otherwise the range is clipped to the source. Size 10000, offset
    // 2000 and length 9000 give m_end 10000.
    m_end = length > 0 ? std::min(size, offset + length) : size;
    // Read the first frame now: it tells the format, and a range without one is bad.
    if (!restartFeed() || !readFormat()) {
        // close() also resets m_ended, so a failed start leaves the decoder closed and ended.
        close();
        return false;
    }
    return true;
}

bool Mp3Decoder::restartFeed()
{
    // Reopening the feed drops what mpg123 still held, so decoding restarts at the range start and
    // resyncs on the next frame header.
    m_ended = !(m_source->seek(m_begin) && mpg123_open_feed(m_handle) == MPG123_OK);
    return !m_ended;
}

bool Mp3Decoder::feed()
{
    // Never reads past m_end: with m_end 20000 and the position at 16384, only 3616 bytes are fed.
    const qint64 want = std::min(FeedChunk, m_end - m_source->pos());
    if (want <= 0)
        return false;
    m_feedBuffer.resize(want);
    const qint64 got = m_source->read(m_feedBuffer.data(), want);
    if (got <= 0)
        return false;
    return mpg123_feed(m_handle, reinterpret_cast<const unsigned char *>(m_feedBuffer.constData()),
                       size_t(got)) == MPG123_OK;
}

// Parses input until the first frame gives the output format, decoding nothing yet.
bool Mp3Decoder::readFormat()
{
    for (;;) {
        unsigned char none = 0;
        size_t done = 0;
        // A zero-byte read parses input without decoding anything, until mpg123 reports the new
        // format.
        const int result = mpg123_read(m_handle, &none, 0, &done);
        if (result == MPG123_NEW_FORMAT) {
            updateFormat();
            return m_channels > 0;
        }
        if (result != MPG123_NEED_MORE || !feed())
            return false;
    }
}

void Mp3Decoder::updateFormat()
{
    long rate = 0;
    int channels = 0, encoding = 0;
    mpg123_getformat(m_handle, &rate, &channels, &encoding);
    // The sample layout is fixed once open; a later change of format is played as is.
    if (m_channels == 0) {
        m_rate = int(rate);
        m_channels = channels;
    }
}

qint64 Mp3Decoder::read(char *data, qint64 maxBytes)
{
    if (!isOpen() || m_ended || bytesPerFrame() == 0)
        return 0;
    // Requests are rounded down to whole sample frames: for stereo (4 bytes), a request of 1002
    // becomes 1000.
    maxBytes -= maxBytes % bytesPerFrame();
    qint64 done = 0;
    int idle = 0;
    while (done < maxBytes && !m_ended) {
        size_t got = 0;
        const int result = mpg123_read(m_handle, data + done, size_t(maxBytes - done), &got);
        done += qint64(got);
        if (result == MPG123_NEW_FORMAT)
            updateFormat();
        else if (result == MPG123_NEED_MORE)
            m_ended = !feed();
        else if (result != MPG123_OK || (got == 0 && ++idle > 16))
            m_ended = true; // MPG123_DONE or a decoding error: the stream ends here.
    }
    m_samples += done / bytesPerFrame();
    // Frames from passes before the last rewind(), saved in m_framesBefore, are added to the
    // current pass's position.
    m_frames = m_framesBefore + mpg123_tellframe(m_handle);
    return done;
}

qint64 Mp3Decoder::decodeToEnd()
{
    const qint64 before = m_samples;
    m_scratch.resize(64 * 1024);
    // Each call reuses the same 64 KiB scratch buffer, so nothing decoded is kept.
    while (read(m_scratch.data(), m_scratch.size()) > 0) {
    }
    return m_samples - before;
}

bool Mp3Decoder::rewind()
{
    if (!isOpen())
        return false;
    m_framesBefore = m_frames;
    return restartFeed();
}

} // namespace platform
