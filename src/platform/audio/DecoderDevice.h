#pragma once
// The pull source of one playing stream: the output asks for bytes and the device
// decodes just enough frames to give them. A looping device starts its range over
// when it runs out.
#include "platform/audio/Mp3Decoder.h"

#include <QIODevice>
#include <memory>

namespace platform {

class DecoderDevice : public QIODevice
{
public:
    DecoderDevice(std::unique_ptr<Mp3Decoder> decoder, bool loop, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_finished; }
    qint64 bytesAvailable() const override;

    const Mp3Decoder &decoder() const { return *m_decoder; }
    bool loops() const { return m_loop; }
    // How many times a looping device has started its range over.
    int restarts() const { return m_restarts; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::unique_ptr<Mp3Decoder> m_decoder;
    bool m_loop{};
    bool m_finished{};
    int m_restarts{};
};

} // namespace platform
