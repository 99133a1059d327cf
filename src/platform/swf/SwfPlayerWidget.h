#pragma once
// The movie component on our own SWF player: a windowed player that loops,
// scales "show all" centred, is not playing at load and has no context menu.
// Vectors are drawn with QPainter at the widget's resolution, anti-aliased.
// The frame timer runs only while something plays; tests call tick().
#include "platform/movie/MoviePlayer.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace platform {

class AudioOutput;
namespace swf {
class Player;
}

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
    void playSound(int id);

    AudioOutput *m_audio;
    std::unique_ptr<swf::Player> m_player;
    QTimer m_timer;
    bool m_running = false;
    std::vector<std::pair<QString, QString>> m_commands;
    std::function<void(const QString &)> m_trace;
    int m_settling = 0;
};

} // namespace platform
