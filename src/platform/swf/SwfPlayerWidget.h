#pragma once
// The movie component on our own SWF player: a windowed player that loops,
// scales "show all" centred, is not playing at load and has no context menu.
// Vectors are drawn with QPainter at the widget's resolution, anti-aliased.
// The frame timer runs only while something plays; tests call tick().
//
// Sound goes to the audio output given (which must outlive the widget), from
// memory, in MovieSoundSlot and MovieStreamSlot unless setSoundSlots() picks
// others. Nothing sounds while the movie stands as loaded: the event sounds of the
// first frame start with play(). Unloading or replacing the movie frees both slots.
// - Event sounds (StartSound, any timeline) play in the movie sound slot, one at a
//   time: a new one cuts off the last. MP3 plays there; uncompressed PCM is handed
//   over as a WAV image (outside the slots, so SyncStop cannot halt it); ADPCM and
//   the speech codecs are not decoded and stay silent. SyncStop frees the slot when
//   it holds that sound; SyncNoMultiple skips a start while the same sound is still
//   within its playing time, counted in frames of the movie. Loop counts repeat
//   the MP3 data. StartSound2 (a sound named by class) is not played.
// - The root timeline's MP3 stream sound plays in the movie stream slot. Rule:
//   while the root timeline plays and the stream is silent, reaching (or starting
//   at) a frame that carries a stream block plays the blocks of that frame and all
//   later frames as one MP3. Each tick the stream expects the next frame; when the
//   root stops, the movie is unloaded or replaced, or the playhead lands anywhere
//   else (a goto from script or from outside, or the loop back to frame 0), the
//   stream is freed, and if the root still plays it starts again from the new
//   frame's block. Stream sounds of sprites are not played.
#include "platform/movie/MoviePlayer.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace platform {

class AudioOutput;
namespace swf {
class Player;
struct SoundStart;
} // namespace swf

class SwfPlayerWidget : public MoviePlayer
{
    Q_OBJECT
public:
    explicit SwfPlayerWidget(QWidget *parent = nullptr, AudioOutput *audio = nullptr);
    ~SwfPlayerWidget() override;

    void setMovie(const QString &path) override;
    void loadMovie(int layer, const QByteArray &data) override;
    void unload() override;
    bool hasMovie() const override;
    void gotoFrame(int frame) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override;
    int currentFrame() const override;
    void setVariable(const QString &name, const QString &value) override;
    QString variable(const QString &name) const override;
    void callFrame(const QString &target, int frame) override;

    // One frame of the movie: the frame timer's handler.
    void tick();
    bool timerActive() const { return m_timer.isActive(); }
    int timerInterval() const { return m_timer.interval(); }
    // Lines the movie traces go here (none by default).
    void setTraceSink(std::function<void(const QString &)> sink);
    // The player behind the widget, or null when empty (for tests and tools).
    swf::Player *player() const { return m_player.get(); }
    // Renders the current frame into an image of this size.
    QImage renderImage(const QSize &size) const;
    // The audio slots of event sounds and of the stream sound.
    void setSoundSlots(int eventSlot, int streamSlot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void load(const QByteArray &data);
    QPointF toStage(const QPointF &widgetPoint) const;
    // Starts or stops the timer to match the movie, emits queued commands, repaints.
    void settle();
    void playSound(const swf::SoundStart &start);
    // Starts, stops or restarts the stream sound to match the root timeline.
    void syncStream();
    // Frees the slots this movie sounds in.
    void silence();

    AudioOutput *m_audio;
    std::unique_ptr<swf::Player> m_player;
    QTimer m_timer;
    bool m_running = false;
    std::vector<std::pair<QString, QString>> m_commands;
    std::function<void(const QString &)> m_trace;
    int m_settling = 0;
    int m_soundSlot;
    int m_streamSlot;
    quint64 m_ticks = 0;                        // frames shown since load
    int m_eventSound = -1;                      // the sound last started in the event slot
    quint64 m_eventUntil = 0;                   // the tick its playing time ends
    int m_streamFrame = -1;                     // the frame the stream sound expects, -1: silent
    std::vector<swf::SoundStart> m_firstSounds; // of the frame shown at load, until play()
};

} // namespace platform
