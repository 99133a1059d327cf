#pragma once
// The common ground of the movies drawn natively by the program ("lose", "laba"):
// a timeline of frameCount() frames advanced by a timer whose handler tick() is
// public, the variables of the movie's root kept as text, and the operations of
// the movie component. A built-in movie cannot play a movie file: loading empty
// data unloads it, loading anything else brings its own drawing back.
#include "platform/movie/MoviePlayer.h"

#include <QHash>
#include <QTimer>

class BuiltinMovie : public platform::MoviePlayer
{
    Q_OBJECT
public:
    BuiltinMovie(int frameCount, int frameIntervalMs, bool loops, QWidget *parent = nullptr);

    void setMovie(const QString &path) override;
    void loadMovie(int layer, const QByteArray &data) override;
    void unload() override;
    bool hasMovie() const override { return m_loaded; }
    void gotoFrame(int frame) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }
    int currentFrame() const override { return m_frame; }
    void setVariable(const QString &name, const QString &value) override;
    QString variable(const QString &name) const override;
    void callFrame(const QString &target, int frame) override;

    int frameCount() const { return m_frameCount; }
    // One frame on: the frame timer's handler. A movie that does not loop stops
    // on its last frame.
    void tick();
    bool timerActive() const { return m_timer.isActive(); }

protected:
    // Loads (true) or unloads (false) the built-in drawing; back at frame 0, stopped.
    virtual void load(bool loaded);
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateTimer();

    int m_frameCount;
    bool m_loops;
    int m_frame{0};
    bool m_playing{false};
    bool m_loaded{true};
    QHash<QString, QString> m_variables;
    QTimer m_timer;
};
