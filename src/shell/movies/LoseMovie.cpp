/*
 * Works out the burst from the frame number alone as a list of particles in a unit square, and
 * paints each particle as a five-pointed star in the largest centred square of the widget.
 * burstParticles keeps no state, so any frame can be redrawn exactly. BuiltinMovie's timer
 * advances the frame, and the movie stops on its last frame.
 */
#include "LoseMovie.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int kRays = 10;
const QColor kColors[] = {QColor(255, 200, 0), QColor(255, 90, 60), QColor(80, 180, 255),
                          QColor(120, 210, 80), QColor(230, 100, 230)};

QPainterPath starPath(double outer)
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the outer radius and 0.45 of it, 36 degrees apart, starting
        // straight up.
        const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? outer * 0.45 : outer;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

} // namespace

std::vector<BurstParticle> burstParticles(int frame, int frameCount)
{
    std::vector<BurstParticle> out;
    // With fewer than two frames there is no span to divide by, so nothing is drawn.
    if (frameCount < 2)
        return out;
    const double t = std::clamp(double(frame) / (frameCount - 1), 0.0, 1.0);
    // Out fast, then slowing down; gone at the end.
    const double reach = 0.42 * (1 - (1 - t) * (1 - t));
    // Opacity stays full until t 0.6, then falls linearly: t 0.8 gives 0.5 and t 1 gives 0.
    const double fade = t < 0.6 ? 1.0 : std::max(0.0, (1 - t) / 0.4);
    for (int i = 0; i < kRays; ++i) {
        const double a = 2 * M_PI * i / kRays;
        const QPointF dir(std::cos(a), std::sin(a));
        out.push_back({QPointF(0.5, 0.5) + dir * reach, 0.07 * (1 - 0.4 * t), 180 * t + 36 * i,
                       kColors[i % 5], fade});
        // A small spark between two stars, a little behind them.
        const double b = a + M_PI / kRays;
        out.push_back({QPointF(0.5, 0.5) + QPointF(std::cos(b), std::sin(b)) * reach * 0.7, 0.03, 0,
                       kColors[(i + 2) % 5], fade});
    }
    return out;
}

LoseMovie::LoseMovie(QWidget *parent) : BuiltinMovie(kFrames, 40, false, parent)
{
    // The movie draws only its burst; what lies under it shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    // The last frame has zero fade, so nothing shows until play() restarts the movie from frame 0.
    gotoFrame(kFrames - 1);
}

void LoseMovie::paintEvent(QPaintEvent *)
{
    if (!hasMovie())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    p.translate((width() - side) / 2, (height() - side) / 2);
    p.scale(side, side);
    p.setPen(Qt::NoPen);
    for (const BurstParticle &b : burstParticles(currentFrame(), frameCount())) {
        if (b.opacity <= 0)
            continue;
        p.save();
        p.setOpacity(b.opacity);
        p.translate(b.centre);
        p.rotate(b.angle);
        p.setBrush(b.color);
        p.drawPath(starPath(b.radius));
        p.restore();
    }
}
