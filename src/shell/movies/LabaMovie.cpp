/*
 * Draws a loudspeaker scaled into a square worked out from the widget size, with two child push
 * buttons below it, all placed by labaLayout. Button clicks and a left click inside the speaker
 * square emit command with "btnread" or "btnnext" and an empty argument. The movie loops and
 * starts playing in the constructor, so tick keeps advancing the frame and paintEvent lights the
 * wave arcs from it. layoutButtons runs on resize and on load, so the buttons' geometry, style and
 * visibility follow the size and the loaded state.
 */
#include "LabaMovie.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

QString buttonStyle(const char *face, const char *pressed, int fontPixels)
{
    return QStringLiteral("QPushButton { background: %1; color: white; border: 3px solid "
                          "rgba(0,0,0,40); border-radius: %3px; font-size: %4px; font-weight: "
                          "bold; } QPushButton:pressed { background: %2; }")
        .arg(QLatin1String(face), QLatin1String(pressed))
        .arg(std::max(6, fontPixels * 2 / 3))
        .arg(fontPixels);
}

} // namespace

LabaLayout labaLayout(QSize size)
{
    // Sizes below 40 are treated as 40. Worked for the default 250 by 250: margin 10, buttonHeight
    // 55, buttonTop 185 and buttonWidth 115. The speaker side is min(230, 165) = 165, placed at
    // 42.5, 10. The next button starts at x 135, and fontPixels is min(24, 23) = 23.
    const int w = std::max(size.width(), 40), h = std::max(size.height(), 40);
    const int margin = std::max(2, w / 25);
    const int buttonHeight = std::max(20, h * 22 / 100);
    const int buttonTop = h - margin - buttonHeight;
    const int buttonWidth = (w - 3 * margin) / 2;
    LabaLayout l;
    const double speakerSide = std::min<double>(w - 2 * margin, buttonTop - 2 * margin);
    l.speaker = QRectF((w - speakerSide) / 2, margin, speakerSide, speakerSide);
    l.readButton = QRect(margin, buttonTop, buttonWidth, buttonHeight);
    l.nextButton = QRect(2 * margin + buttonWidth, buttonTop, buttonWidth, buttonHeight);
    l.fontPixels = std::max(9, std::min(buttonHeight * 45 / 100, buttonWidth / 5));
    return l;
}

LabaMovie::LabaMovie(QWidget *parent)
    : BuiltinMovie(kFrames, 80, true, parent),
      m_read(new QPushButton(QStringLiteral("再读一遍"), this)),
      m_next(new QPushButton(QStringLiteral("下一个"), this))
{
    m_read->setObjectName(QStringLiteral("btnread"));
    m_next->setObjectName(QStringLiteral("btnnext"));
    for (QPushButton *b : {m_read, m_next}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_read, &QPushButton::clicked, this,
            [this] { emit command(QStringLiteral("btnread"), QString()); });
    connect(m_next, &QPushButton::clicked, this,
            [this] { emit command(QStringLiteral("btnnext"), QString()); });
    // The initial 250 by 250 size gives layoutButtons real geometry before any parent resizes the
    // movie.
    resize(250, 250);
    layoutButtons();
    // Playing from the start makes the waves pulse as soon as the movie is shown, since the timer
    // itself runs only while the movie is visible.
    play();
}

void LabaMovie::layoutButtons()
{
    const LabaLayout l = labaLayout(size());
    m_read->setGeometry(l.readButton);
    m_next->setGeometry(l.nextButton);
    m_read->setStyleSheet(buttonStyle("#4caf50", "#388e3c", l.fontPixels));
    m_next->setStyleSheet(buttonStyle("#ff9800", "#f57c00", l.fontPixels));
    // The buttons are hidden while the movie is unloaded, in step with paintEvent, which draws
    // nothing then.
    const bool loaded = hasMovie();
    m_read->setVisible(loaded);
    m_next->setVisible(loaded);
}

void LabaMovie::resizeEvent(QResizeEvent *event)
{
    BuiltinMovie::resizeEvent(event);
    layoutButtons();
}

void LabaMovie::mouseReleaseEvent(QMouseEvent *event)
{
    // The hit test uses the speaker's square, not the round backdrop, so its corners count too.
    // The base class then still emits clicked for the same release.
    if (hasMovie() && event->button() == Qt::LeftButton &&
        labaLayout(size()).speaker.contains(event->position()))
        emit command(QStringLiteral("btnread"), QString());
    BuiltinMovie::mouseReleaseEvent(event);
}

void LabaMovie::load(bool loaded)
{
    // The base load resets the movie to frame 0 and stopped, so after a reload the waves stay
    // fully lit until play() is called.
    BuiltinMovie::load(loaded);
    layoutButtons();
}

void LabaMovie::paintEvent(QPaintEvent *)
{
    if (!hasMovie())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = labaLayout(size()).speaker;
    p.translate(r.topLeft());
    // The drawing below uses a 100 by 100 box mapped onto the speaker square.
    p.scale(r.width() / 100.0, r.height() / 100.0);
    // Round backdrop, then the speaker facing right: a box and a flared cone.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 179));
    p.drawEllipse(QRectF(2, 2, 96, 96));
    p.setBrush(QColor(33, 150, 243));
    p.drawRoundedRect(QRectF(18, 38, 16, 24), 3, 3);
    QPainterPath cone;
    cone.moveTo(33, 40);
    cone.lineTo(52, 22);
    cone.lineTo(52, 78);
    cone.lineTo(33, 60);
    cone.closeSubpath();
    p.drawPath(cone);
    // Sound waves: three arcs that light up one after another while playing.
    const int lit = isPlaying() ? (currentFrame() / 3) % 4 : 3;
    for (int i = 0; i < 3; ++i) {
        QColor c(33, 150, 243);
        c.setAlpha(i < lit ? 255 : 70);
        p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const double rad = 12 + 11 * i;
        // Angles are in sixteenths of a degree, so each arc spans 90 degrees centred on the
        // rightward direction, around the cone's mouth at 52, 50.
        p.drawArc(QRectF(52 - rad, 50 - rad, 2 * rad, 2 * rad), -45 * 16, 90 * 16);
    }
}
