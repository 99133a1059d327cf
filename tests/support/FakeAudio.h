#pragma once
// Test double of the sound output: records every call in order and keeps the slot
// rules of the real engine (a play frees the slot's stream first; a stream is
// held only when its file exists, unless filesMustExist is turned off, or, played
// from memory, when the bytes hold an MPEG frame sync; after shutdown() nothing is
// held any more).
#include "platform/audio/AudioOutput.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

class FakeAudio : public platform::AudioOutput
{
public:
    struct Call
    {
        enum Kind { Initialise, Play, PlayMemory, Stop, Resume, Free, PlayWav, Shutdown };
        explicit Call(Kind kind = Initialise, int slot = -1) : kind{kind}, slot{slot} {}
        Kind kind{};
        int slot{-1};
        QString path;
        qint64 offset{};
        qint64 length{};
        bool loop{};
        QByteArray wav;
        QByteArray mp3; // PlayMemory: the bytes played
    };

    // What initialise() answers.
    platform::AudioInitResult initResult{platform::AudioInitResult::Ok};
    // When true (the default) a play of a missing file leaves the slot empty.
    bool filesMustExist{true};

    platform::AudioInitResult initialise() override;
    void play(int slot, const QString &path, qint64 offset = 0, qint64 length = 0,
              bool loop = false) override;
    void playMemory(int slot, const QByteArray &mp3, bool loop = false) override;
    void stop(int slot) override;
    void resume(int slot) override;
    void free(int slot) override;
    bool hasStream(int slot) const override;
    void playWav(const QByteArray &wav) override;
    void shutdown() override;

    const std::vector<Call> &calls() const { return m_calls; }
    // The plays of one slot, oldest first.
    std::vector<Call> plays(int slot) const;
    // The in-memory plays of one slot, oldest first.
    std::vector<Call> memoryPlays(int slot) const;
    // The bytes of the slot's in-memory stream, empty for an empty slot or a file.
    QByteArray streamBytes(int slot) const;
    // The path of the slot's stream, empty for an empty slot.
    QString streamPath(int slot) const;
    // True while the slot holds a stream that has not been stopped.
    bool isPlaying(int slot) const;
    // The WAV images played, oldest first.
    std::vector<QByteArray> wavs() const;
    int count(Call::Kind kind) const;
    bool isShutDown() const { return m_shutDown; }
    void clearCalls() { m_calls.clear(); }

private:
    struct Held
    {
        QString path;
        bool stopped{};
        QByteArray bytes;
    };
    std::vector<Call> m_calls;
    std::map<int, Held> m_slots;
    bool m_shutDown{};
};
