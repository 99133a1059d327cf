/*
 * Paints the topic windows' pictures with QPainter at run time. Each function starts from a fresh
 * pixmap, draws gradients, rounded shapes and strokes on it, and returns it by value. The pictures
 * that sit over the background start from the transparent blank helper; the background and the
 * strip cover their whole pixmap themselves.
 */
#include "topics/TopicPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace {

QPixmap blank(QSize size)
{
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before the rounded
    // shapes leave their corners uncovered.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Indexed by ribbonPicture's kind (0 to 3) and by tilePicture's topic (0 or 1).
const QColor topicColors[] = {QColor(0xF0, 0x7A, 0x3C), QColor(0x3C, 0x9A, 0xE0),
                              QColor(0xE8, 0x4D, 0x7A), QColor(0x6A, 0x5A, 0xCD)};

void cloud(QPainter &p, QPointF at, double r)
{
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(Qt::NoPen);
    // One wide ellipse and two smaller ones, overlapping on either side and sitting slightly
    // lower, form the cloud; every size scales with r.
    p.drawEllipse(at, r * 1.4, r);
    p.drawEllipse(at + QPointF(r * 1.2, r * 0.2), r, r * 0.8);
    p.drawEllipse(at - QPointF(r * 1.2, -r * 0.2), r, r * 0.8);
}

} // namespace

QPixmap topicBackground(QSize size)
{
    // No clearing is needed here, because the sky gradient fills every pixel before anything else
    // is drawn.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xBF, 0xE6, 0xFF));
    sky.setColorAt(0.7, QColor(0xE8, 0xF7, 0xFF));
    sky.setColorAt(1, QColor(0xD8, 0xF2, 0xC8));
    p.fillRect(pixmap.rect(), sky);
    const double w = size.width(), h = size.height();
    // Cloud positions and sizes are fractions of the picture size, so the scene scales with the
    // window; a height of 600 gives the first cloud a radius of 21.
    cloud(p, {w * 0.12, h * 0.1}, h * 0.035);
    cloud(p, {w * 0.55, h * 0.06}, h * 0.03);
    cloud(p, {w * 0.85, h * 0.16}, h * 0.04);
    QPainterPath hill;
    hill.moveTo(0, h);
    hill.lineTo(0, h * 0.9);
    // The hill starts at 90% of the height on the left and ends at 86% on the right, curving
    // between the two. Running back along the bottom edge closes the area that gets filled.
    hill.cubicTo(w * 0.3, h * 0.82, w * 0.6, h * 0.97, w, h * 0.86);
    hill.lineTo(w, h);
    p.fillPath(hill, QColor(0xA8, 0xDB, 0x8A));
    return pixmap;
}

QPixmap ribbonPicture(QSize size, int kind)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Clamping maps an out-of-range kind to the nearest colour, so a kind of 7 uses the banner
    // colour 3.
    const QColor c = topicColors[std::clamp(kind, 0, 3)];
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(110));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 2));
    // A radius of height / 2.5 rounds the ends almost into semicircles; a ribbon 50 pixels high
    // gets a radius of 20.
    const double r = size.height() / 2.5;
    p.drawRoundedRect(QRectF(pixmap.rect()).adjusted(2, 2, -2, -2), r, r);
    return pixmap;
}

QPixmap tilePicture(int topic, int action)
{
    QPixmap pixmap = blank(QSize(130, 102));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Any topic other than 1 takes the antonym colour.
    const QColor c = topicColors[topic == 1 ? 1 : 0];
    QLinearGradient g(0, 0, 0, 102);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.setPen(QPen(c.darker(130), 2));
    // The 4-pixel inset leaves room for the 2-pixel outline inside the 130 x 102 picture.
    p.drawRoundedRect(QRectF(4, 4, 122, 94), 18, 18);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::white);
    switch (action) {
    case 0: // a list: three lines with dots
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(38, 32 + i * 19), 3, 3);
            p.drawLine(QPointF(50, 32 + i * 19), QPointF(96, 32 + i * 19));
        }
        break;
    case 1: { // a paper with a tick
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(40, 20, 50, 62), 6, 6);
        p.setPen(QPen(QColor(0x2E, 0xB8, 0x4B), 6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath tick;
        tick.moveTo(50, 52);
        tick.lineTo(61, 64);
        tick.lineTo(82, 38);
        p.drawPath(tick);
        break;
    }
    // Action 2, and any other value, draws the game tile.
    default: // two cards with a spark between them
        p.setBrush(QColor(255, 255, 255, 230));
        p.setPen(QPen(c.darker(140), 2));
        p.drawRoundedRect(QRectF(26, 26, 34, 48), 6, 6);
        p.drawRoundedRect(QRectF(70, 26, 34, 48), 6, 6);
        p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(65, 38), QPointF(65, 62));
        p.drawLine(QPointF(57, 50), QPointF(73, 50));
        break;
    }
    return pixmap;
}

QPixmap hoverPicture()
{
    QPixmap pixmap = blank(QSize(130, 102));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 5));
    p.setBrush(QColor(255, 240, 150, 90));
    // The 5-pixel pen is centred on the outline, so the 2.5-pixel inset keeps the whole stroke
    // inside the picture.
    p.drawRoundedRect(QRectF(2.5, 2.5, 125, 97), 20, 20);
    return pixmap;
}

QPixmap returnPicture()
{
    QPixmap pixmap = blank(QSize(110, 46));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2E, 0xB8, 0x4B));
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(QRectF(2, 2, 106, 42), 20, 20);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath arrow;
    arrow.moveTo(30, 14);
    arrow.lineTo(20, 23);
    arrow.lineTo(30, 32);
    p.drawPath(arrow);
    p.drawLine(QPointF(21, 23), QPointF(44, 23));
    QFont f = p.font();
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    // The label takes the right-hand part of the button, beside the arrow.
    p.drawText(QRectF(46, 2, 60, 42), Qt::AlignCenter, QStringLiteral("返回"));
    return pixmap;
}

QColor stripColor()
{
    return QColor(0x2F, 0x5C, 0x22);
}

QPixmap bottomStripPicture(QSize size)
{
    // The gradient covers the whole pixmap, so no transparent clearing is needed.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, stripColor().lighter(122));
    g.setColorAt(1, stripColor().darker(128));
    p.fillRect(pixmap.rect(), g);
    return pixmap;
}
