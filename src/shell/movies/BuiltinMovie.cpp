/*
 * Timeline shared by the natively drawn movies. load, gotoFrame, play, stop and tick change
 * m_loaded, m_playing and m_frame, and each of them except gotoFrame passes through updateTimer,
 * so the frame timer runs only while the movie is loaded, playing and visible. Most changes also
 * call update(), so subclasses repaint from currentFrame().
 */
#include "BuiltinMovie.h"

#include <QMouseEvent>

BuiltinMovie::BuiltinMovie(int frameCount, int frameIntervalMs, bool loops, QWidget *parent)
    : platform::MoviePlayer(parent), m_frameCount(std::max(1, frameCount)), m_loops(loops)
{
    m_timer.setInterval(frameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &BuiltinMovie::tick);
}

void BuiltinMovie::setMovie(const QString &path)
{
    // Only whether the bytes are empty matters. An empty path unloads the movie, and any other
    // path brings the built-in drawing back.
    loadMovie(0, path.isEmpty() ? QByteArray() : path.toUtf8());
}

void BuiltinMovie::loadMovie(int, const QByteArray &data)
{
    load(!data.isEmpty());
}

void BuiltinMovie::load(bool loaded)
{
    m_loaded = loaded;
    m_frame = 0;
    m_playing = false;
    updateTimer();
    update();
}

void BuiltinMovie::unload()
{
    loadMovie(0, QByteArray());
}

void BuiltinMovie::gotoFrame(int frame)
{
    if (!m_loaded)
        return;
    // Out-of-range frames are clamped: with 20 frames, gotoFrame(25) lands on 19 and gotoFrame(-3)
    // on 0. The playing state is left unchanged.
    m_frame = std::clamp(frame, 0, m_frameCount - 1);
    update();
}

void BuiltinMovie::play()
{
    if (!m_loaded)
        return;
    // A movie that plays once starts over when it is played again from its end.
    if (!m_loops && m_frame == m_frameCount - 1)
        m_frame = 0;
    m_playing = true;
    updateTimer();
    update();
}

void BuiltinMovie::stop()
{
    m_playing = false;
    updateTimer();
}

void BuiltinMovie::setVariable(const QString &name, const QString &value)
{
    m_variables.insert(name, value);
}

QString BuiltinMovie::variable(const QString &name) const
{
    return m_variables.value(name);
}

// A drawn movie has no frame scripts to run, so this does nothing.
void BuiltinMovie::callFrame(const QString &, int)
{
}

void BuiltinMovie::tick()
{
    if (!m_loaded || !m_playing)
        return;
    // Trace with 20 frames and no looping: from frame 18 the frame goes to 19, and the check below
    // sees 19 + 1 == 20 and stops. A looping movie on frame 19 wraps to 0 and keeps playing.
    if (m_frame + 1 < m_frameCount)
        ++m_frame;
    else if (m_loops)
        m_frame = 0;
    // A movie that plays once stops as it reaches its last frame.
    if (!m_loops && m_frame + 1 == m_frameCount)
        m_playing = false;
    updateTimer();
    update();
}

void BuiltinMovie::showEvent(QShowEvent *event)
{
    platform::MoviePlayer::showEvent(event);
    // Showing and hiding both re-check the timer. A hidden movie keeps m_playing set but pauses
    // its timer, and resumes when shown again.
    updateTimer();
}

void BuiltinMovie::hideEvent(QHideEvent *event)
{
    platform::MoviePlayer::hideEvent(event);
    updateTimer();
}

void BuiltinMovie::mouseReleaseEvent(QMouseEvent *event)
{
    // A press inside followed by a release outside the widget emits no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    platform::MoviePlayer::mouseReleaseEvent(event);
}

void BuiltinMovie::updateTimer()
{
    // The timer runs only while the movie plays where it can be seen.
    const bool run = m_loaded && m_playing && isVisible();
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run)
        m_timer.stop();
}
