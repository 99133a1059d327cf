#include "platform/audio/DecoderDevice.h"

namespace platform {

DecoderDevice::DecoderDevice(std::unique_ptr<Mp3Decoder> decoder, bool loop, QObject *parent)
    : QIODevice(parent), m_decoder{std::move(decoder)}, m_loop{loop}
{
    m_finished = !m_decoder || !m_decoder->isOpen();
}

qint64 DecoderDevice::bytesAvailable() const
{
    // Decoded on demand: promise a period's worth while the stream goes on.
    return QIODevice::bytesAvailable() + (m_finished ? 0 : 64 * 1024);
}

qint64 DecoderDevice::readData(char *data, qint64 maxSize)
{
    if (m_finished)
        return 0;
    qint64 done = m_decoder->read(data, maxSize);
    bool restarted = false;
    while (done < maxSize - m_decoder->bytesPerFrame() + 1 && m_loop && !restarted) {
        // One restart per request at most: a range that yields nothing must not spin.
        restarted = true;
        if (!m_decoder->rewind())
            break;
        ++m_restarts;
        const qint64 more = m_decoder->read(data + done, maxSize - done);
        if (more > 0)
            restarted = false;
        done += more;
    }
    if (done == 0)
        m_finished = true;
    return done;
}

} // namespace platform
