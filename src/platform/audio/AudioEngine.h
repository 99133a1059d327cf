#pragma once
// The real sound output: MP3 streams (files or bytes) in numbered slots and one in-memory WAV at a
// time, each through its own QAudioSink fed by pulling. Several slots sound at
// once. Without an output device every stream is kept and plays silently.
#include "platform/audio/AudioOutput.h"

#include <QObject>
#include <map>
#include <memory>

class QAudioSink;
class QBuffer;
class QAudioFormat;

namespace platform {

class DecoderDevice;
class Mp3Decoder;

class AudioEngine : public QObject, public AudioOutput
{
public:
    explicit AudioEngine(QObject *parent = nullptr);
    ~AudioEngine() override;

    AudioInitResult initialise() override;
    void play(int slot, const QString &path, qint64 offset = 0, qint64 length = 0,
              bool loop = false) override;
    void playMemory(int slot, const QByteArray &mp3, bool loop = false) override;
    void stop(int slot) override;
    void resume(int slot) override;
    void free(int slot) override;
    bool hasStream(int slot) const override;
    void playWav(const QByteArray &wav) override;
    void shutdown() override;

    // True while the slot's stream is actually sounding through a device.
    bool isSounding(int slot) const;
    bool isWavSounding() const;
    // True while the slot's stream is halted by stop().
    bool isStopped(int slot) const;
    // The slot's decoding source, or null for an empty slot.
    const DecoderDevice *source(int slot) const;

private:
    struct Stream;
    // Plays an opened decoder in the slot (already freed).
    void startStream(int slot, std::unique_ptr<Mp3Decoder> decoder, bool loop);
    std::unique_ptr<QAudioSink> openSink(const QAudioFormat &format);

    bool m_shutDown{};
    std::map<int, std::unique_ptr<Stream>> m_slots;
    std::unique_ptr<QBuffer> m_wavBuffer;
    std::unique_ptr<QAudioSink> m_wavSink;
};

} // namespace platform
