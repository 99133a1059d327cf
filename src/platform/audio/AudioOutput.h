#pragma once
// Sound playback by numbered slots: each slot holds at most one stream; playing a
// new sound in a slot frees the slot's previous one while the other slots play on.
// Nothing here ever reports a failure to its caller: a missing or bad file is silent.
#include <QByteArray>
#include <QString>

namespace platform {

enum class AudioInitResult { Ok, BadVersion, InitFailed };

// The slots movie players sound in. Slots are plain numbers (the engine holds any
// number of them); the application keeps the ones below these for its own sounds,
// so that a movie never cuts off a reading and a reading never cuts off a movie.
constexpr int MovieSoundSlot = 3;  // event sounds started by a movie's frames
constexpr int MovieStreamSlot = 4; // a movie's stream sound, tied to its timeline

class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    // Version check and device set-up, once at start-up.
    virtual AudioInitResult initialise() = 0;
    // Free the slot, open the file (absolute path) and play it. With offset > 0
    // decoding starts at that byte and resyncs on the next frame; length > 0
    // stops after that many bytes from offset; 0 means "to the end".
    virtual void play(int slot, const QString &path, qint64 offset = 0, qint64 length = 0,
                      bool loop = false) = 0;
    // Free the slot and play an MP3 file image held in memory (the bytes are
    // shared, not read again from anywhere); as play() otherwise: bytes that hold
    // no MPEG audio frame leave the slot empty.
    virtual void playMemory(int slot, const QByteArray &mp3, bool loop = false) = 0;
    // Halt the slot's stream and keep it (it can be played again from the start).
    virtual void stop(int slot) = 0;
    // Start the slot's kept stream again, from where it stood.
    virtual void resume(int slot) = 0;
    // Stop and release the slot's stream; harmless on an empty slot.
    virtual void free(int slot) = 0;
    // True while the slot holds a stream (playing or stopped).
    virtual bool hasStream(int slot) const = 0;
    // Play a whole WAV file image held in memory, asynchronously, outside the slots.
    virtual void playWav(const QByteArray &wav) = 0;
    // Release everything; called once when the program closes.
    virtual void shutdown() = 0;
};

} // namespace platform
