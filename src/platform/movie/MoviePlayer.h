#pragma once
// A movie player widget: what the program asks of any player, be it the SWF
// player or a built-in movie drawn natively. A missing movie leaves it empty.
#include <QByteArray>
#include <QString>
#include <QWidget>

namespace platform {

class MoviePlayer : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~MoviePlayer() override = default;

    // Replace the movie by the file at this absolute path; an empty path unloads.
    virtual void setMovie(const QString &path) = 0;
    // Replace the movie by one held in memory (a resource stream). An empty
    // buffer unloads, like loading an empty name into layer 0.
    virtual void loadMovie(int layer, const QByteArray &data) = 0;
    virtual void unload() = 0;
    virtual bool hasMovie() const = 0;
    // First frame = 0.
    virtual void gotoFrame(int frame) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual int currentFrame() const = 0;
    // Set a variable of the movie's root timeline.
    virtual void setVariable(const QString &name, const QString &value) = 0;
    virtual QString variable(const QString &name) const = 0;
    // Run the actions of a frame of a timeline ("_root") without moving its playhead.
    virtual void callFrame(const QString &target, int frame) = 0;
    // Transparent: the stage's background colour is not drawn, so what lies under
    // the player shows around the movie's shapes (a feedback movie over a game).
    void setTransparent(bool on)
    {
        m_transparent = on;
        if (on) // what lies under it must be painted first
            setAttribute(Qt::WA_OpaquePaintEvent, false);
        update();
    }
    bool transparent() const { return m_transparent; }

signals:
    // The movie sent fscommand(command, args).
    void command(const QString &command, const QString &args);
    // The user clicked the player.
    void clicked();

private:
    bool m_transparent{false};
};

} // namespace platform
