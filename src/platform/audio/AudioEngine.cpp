/*
 * Plays MP3 streams in numbered slots, and one WAV sound beside them, through Qt Multimedia.
 * play() and playMemory() free the slot, open an Mp3Decoder and hand it to startStream(). That
 * wraps it in a DecoderDevice, which the slot's QAudioSink pulls from. stop() and resume() suspend
 * and continue that sink, and free() stops it before the stream is erased. playWav() keeps its own
 * sink and buffer outside the slots. Once shutdown() sets m_shutDown, later play calls only free.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/DecoderDevice.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/WavImage.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace platform {

namespace {
QAudioFormat::SampleFormat qtSample(WavImage::Sample sample)
{
    switch (sample) {
    case WavImage::Sample::UInt8:
        return QAudioFormat::UInt8;
    case WavImage::Sample::Int16:
        return QAudioFormat::Int16;
    case WavImage::Sample::Int32:
        return QAudioFormat::Int32;
    case WavImage::Sample::Float:
        return QAudioFormat::Float;
    }
    // This is reached only for a value outside the enumeration; the device check in openSink()
    // then decides on the format.
    return QAudioFormat::Unknown;
}

void stopSink(std::unique_ptr<QAudioSink> &sink)
{
    // Stopping before the reset ends the pull while the sink still exists.
    if (sink) {
        sink->stop();
        sink.reset();
    }
}
} // namespace

// The sink is declared last so that it goes before the device it pulls from.
struct AudioEngine::Stream
{
    std::unique_ptr<DecoderDevice> device;
    std::unique_ptr<QAudioSink> sink;
    bool stopped{};
};

AudioEngine::AudioEngine(QObject *parent) : QObject(parent)
{
}

AudioEngine::~AudioEngine()
{
    shutdown();
}

AudioInitResult AudioEngine::initialise()
{
    // Without a device the engine still works, silently: only the decoder can fail.
    return Mp3Decoder::checkLibrary();
}

std::unique_ptr<QAudioSink> AudioEngine::openSink(const QAudioFormat &format)
{
    // Looked up each time: a device may come or go while the program runs.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // No device, or one that refuses the format, gives a null sink. Callers keep their streams
    // anyway and play silently.
    if (device.isNull() || !device.isFormatSupported(format))
        return nullptr;
    return std::make_unique<QAudioSink>(device, format);
}

void AudioEngine::play(int slot, const QString &path, qint64 offset, qint64 length, bool loop)
{
    // The slot is freed even after shutdown, so the engine holds no stream once m_shutDown is set.
    free(slot);
    if (m_shutDown)
        return;
    auto decoder = std::make_unique<Mp3Decoder>();
    if (decoder->open(path, offset, length))
        startStream(slot, std::move(decoder), loop);
}

void AudioEngine::playMemory(int slot, const QByteArray &mp3, bool loop)
{
    free(slot);
    if (m_shutDown)
        return;
    auto decoder = std::make_unique<Mp3Decoder>();
    if (decoder->openBytes(mp3))
        startStream(slot, std::move(decoder), loop);
}

void AudioEngine::startStream(int slot, std::unique_ptr<Mp3Decoder> decoder, bool loop)
{
    QAudioFormat format;
    format.setSampleRate(decoder->sampleRate());
    format.setChannelCount(decoder->channels());
    // The decoder is set up to always produce signed 16-bit samples, so only the rate and channels
    // come from it.
    format.setSampleFormat(QAudioFormat::Int16);
    auto stream = std::make_unique<Stream>();
    stream->device = std::make_unique<DecoderDevice>(std::move(decoder), loop);
    // Unbuffered: the sink pulls straight from readData(), which decodes only what is asked for.
    stream->device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    stream->sink = openSink(format);
    if (stream->sink)
        stream->sink->start(stream->device.get());
    // The stream is stored even without a sink, so hasStream() reports the slot as held.
    m_slots[slot] = std::move(stream);
}

void AudioEngine::stop(int slot)
{
    const auto it = m_slots.find(slot);
    if (it == m_slots.end())
        return;
    it->second->stopped = true;
    // The flag is set even without a sink, so isStopped() still answers. Only a sink that is not
    // already stopped is suspended, which keeps its position for resume().
    if (it->second->sink && it->second->sink->state() != QAudio::StoppedState)
        it->second->sink->suspend();
}

void AudioEngine::resume(int slot)
{
    const auto it = m_slots.find(slot);
    if (it == m_slots.end())
        return;
    it->second->stopped = false;
    if (it->second->sink && it->second->sink->state() == QAudio::SuspendedState)
        it->second->sink->resume();
}

void AudioEngine::free(int slot)
{
    const auto it = m_slots.find(slot);
    if (it == m_slots.end())
        return;
    stopSink(it->second->sink);
    m_slots.erase(it);
}

bool AudioEngine::hasStream(int slot) const
{
    return m_slots.count(slot) > 0;
}

void AudioEngine::playWav(const QByteArray &wav)
{
    // One in-memory sound at a time: a new one cuts off the one still sounding.
    stopSink(m_wavSink);
    m_wavBuffer.reset();
    if (m_shutDown)
        return;
    const auto image = WavImage::parse(wav);
    if (!image)
        return;
    QAudioFormat format;
    format.setSampleRate(image->sampleRate);
    format.setChannelCount(image->channels);
    format.setSampleFormat(qtSample(image->sample));
    m_wavSink = openSink(format);
    if (!m_wavSink)
        return;
    m_wavBuffer = std::make_unique<QBuffer>();
    m_wavBuffer->setData(image->pcm);
    m_wavBuffer->open(QIODevice::ReadOnly);
    m_wavSink->start(m_wavBuffer.get());
}

void AudioEngine::shutdown()
{
    // free() erases the entry, so taking begin() each time drains the map.
    while (!m_slots.empty())
        free(m_slots.begin()->first);
    stopSink(m_wavSink);
    m_wavBuffer.reset();
    m_shutDown = true;
}

bool AudioEngine::isSounding(int slot) const
{
    const auto it = m_slots.find(slot);
    return it != m_slots.end() && it->second->sink &&
           it->second->sink->state() == QAudio::ActiveState;
}

bool AudioEngine::isWavSounding() const
{
    return m_wavSink && m_wavSink->state() == QAudio::ActiveState;
}

bool AudioEngine::isStopped(int slot) const
{
    const auto it = m_slots.find(slot);
    return it != m_slots.end() && it->second->stopped;
}

const DecoderDevice *AudioEngine::source(int slot) const
{
    const auto it = m_slots.find(slot);
    return it == m_slots.end() ? nullptr : it->second->device.get();
}

} // namespace platform
