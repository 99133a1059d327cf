#pragma once
// Sound playback by numbered slots: each slot holds at most one stream; playing a
// new sound in a slot frees the slot's previous one while the other slots play on.
// Nothing here ever reports a failure to its caller: a missing or bad file is silent.
#include <QByteArray>
#include <QString>

namespace platform {

enum class AudioInitResult { Ok, BadVersion, InitFailed };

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
