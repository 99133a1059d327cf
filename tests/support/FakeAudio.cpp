/*
 * Each call is first appended to the call log and then applied to a map from slot to held stream,
 * which hasStream, isPlaying, streamPath and streamBytes read, while plays, memoryPlays, wavs and
 * count only filter the log. A play or in-memory play empties its slot before deciding whether to
 * hold the new stream. After shutdown() calls are still logged, but no slot is filled again.
 */
#include "support/FakeAudio.h"

#include <QFileInfo>

platform::AudioInitResult FakeAudio::initialise()
{
    m_calls.push_back(Call{Call::Initialise});
    return initResult;
}

void FakeAudio::play(int slot, const QString &path, qint64 offset, qint64 length, bool loop)
{
    Call call{Call::Play, slot};
    call.path = path;
    call.offset = offset;
    call.length = length;
    call.loop = loop;
    m_calls.push_back(call);
    // The slot is emptied even when the new stream is not held, so a failed play also drops the
    // old stream.
    m_slots.erase(slot);
    if (m_shutDown)
        return;
    // With filesMustExist off any path is held, even an empty one; with it on only an existing
    // file, not a folder.
    if (!filesMustExist || QFileInfo(path).isFile())
        m_slots[slot] = Held{path, false, {}};
}

void FakeAudio::playMemory(int slot, const QByteArray &mp3, bool loop)
{
    Call call{Call::PlayMemory, slot};
    call.mp3 = mp3;
    call.loop = loop;
    m_calls.push_back(call);
    m_slots.erase(slot);
    if (m_shutDown)
        return;
    // The engine holds the stream when the decoder finds a frame; a frame header
    // starts with eleven set bits.
    for (qsizetype i = 0; i + 1 < mp3.size(); ++i)
        if (uchar(mp3[i]) == 0xff && (uchar(mp3[i + 1]) & 0xe0) == 0xe0) {
            // Example: bytes 00 ff fb match at index 1 and are held; empty bytes, or a lone ff as
            // the last byte, never match, and the slot stays empty.
            m_slots[slot] = Held{QString(), false, mp3};
            return;
        }
}

void FakeAudio::stop(int slot)
{
    // Stop and resume only flip the flag of a held stream; on an empty slot they are just logged.
    m_calls.push_back(Call{Call::Stop, slot});
    if (auto it = m_slots.find(slot); it != m_slots.end())
        it->second.stopped = true;
}

void FakeAudio::resume(int slot)
{
    m_calls.push_back(Call{Call::Resume, slot});
    if (auto it = m_slots.find(slot); it != m_slots.end())
        it->second.stopped = false;
}

void FakeAudio::free(int slot)
{
    m_calls.push_back(Call{Call::Free, slot});
    m_slots.erase(slot);
}

bool FakeAudio::hasStream(int slot) const
{
    return m_slots.count(slot) > 0;
}

void FakeAudio::playWav(const QByteArray &wav)
{
    // WAV plays are only logged and never touch a slot.
    Call call{Call::PlayWav};
    call.wav = wav;
    m_calls.push_back(call);
}

void FakeAudio::shutdown()
{
    m_calls.push_back(Call{Call::Shutdown});
    m_slots.clear();
    m_shutDown = true;
}

std::vector<FakeAudio::Call> FakeAudio::plays(int slot) const
{
    std::vector<Call> result;
    for (const Call &call : m_calls)
        if (call.kind == Call::Play && call.slot == slot)
            result.push_back(call);
    return result;
}

std::vector<FakeAudio::Call> FakeAudio::memoryPlays(int slot) const
{
    std::vector<Call> result;
    for (const Call &call : m_calls)
        if (call.kind == Call::PlayMemory && call.slot == slot)
            result.push_back(call);
    return result;
}

QByteArray FakeAudio::streamBytes(int slot) const
{
    const auto it = m_slots.find(slot);
    // A stream played from a file holds no bytes, so this is empty for it.
    return it == m_slots.end() ? QByteArray() : it->second.bytes;
}

QString FakeAudio::streamPath(int slot) const
{
    const auto it = m_slots.find(slot);
    return it == m_slots.end() ? QString() : it->second.path;
}

bool FakeAudio::isPlaying(int slot) const
{
    const auto it = m_slots.find(slot);
    return it != m_slots.end() && !it->second.stopped;
}

std::vector<QByteArray> FakeAudio::wavs() const
{
    std::vector<QByteArray> result;
    for (const Call &call : m_calls)
        if (call.kind == Call::PlayWav)
            result.push_back(call.wav);
    return result;
}

int FakeAudio::count(Call::Kind kind) const
{
    int n = 0;
    for (const Call &call : m_calls)
        n += call.kind == kind ? 1 : 0;
    return n;
}
