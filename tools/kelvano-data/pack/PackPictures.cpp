/*
 * Draws the mark pictures and the matching-game backdrops with QPainter. The marks share helpers:
 * blank gives a transparent canvas, tick and cross draw scaled strokes into any box, and textMark
 * frames short text in a rounded box. Each backdrop is generated from its number alone, so a given
 * number always yields the same picture.
 */
#include "pack/PackPictures.h"

#include "shell/Fonts.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace pack {
namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The points are fractions of the box, so the tick scales with it. The pen is 13% of the width,
// about 4 px at 32 and 10 px at 80.
void tick(QPainter &p, const QRectF &r, const QColor &c)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.82);
    path.lineTo(r.left() + r.width() * 0.90, r.top() + r.height() * 0.15);
    p.setPen(QPen(c, r.width() * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void cross(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(QPen(c, r.width() * 0.13, Qt::SolidLine, Qt::RoundCap));
    // Insets the cross by 18% on each side, more than half the pen width, so the round caps stay
    // inside the box.
    const QRectF in =
        r.adjusted(r.width() * 0.18, r.height() * 0.18, -r.width() * 0.18, -r.height() * 0.18);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
}

QImage textMark(int w, int h, const QString &text, const QColor &c)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 3));
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 8, 8);
    // The font size is 55% of the height, 26 for the 48 px marks.
    QFont f = windowsFont(QStringLiteral("楷体_GB2312"), int(h * 0.55), true);
    p.setFont(f);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text);
    return img;
}

} // namespace

QImage markPicture(const QString &name)
{
    const QColor red(220, 30, 30), green(20, 150, 60), blue(30, 90, 220);
    // Names ending in small give 32 px squares instead of 80.
    const bool small = name.endsWith(QLatin1String("small"));
    if (name == u"dui" || name == u"cuo" || name == u"dsmall" || name == u"csmall") {
        const int s = small ? 32 : 80;
        QImage img = blank(s, s);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // dui and dsmall get the tick; cuo and csmall get the cross.
        if (name.startsWith(QLatin1Char('d')) && name != u"csmall")
            tick(p, QRectF(0, 0, s, s), red);
        else
            cross(p, QRectF(0, 0, s, s), red);
        return img;
    }
    if (name == u"hssmall") {
        QImage img = blank(32, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(green, 3));
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        QFont f;
        f.setPixelSize(22);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
        return img;
    }
    if (name == u"hslarge")
        return textMark(120, 48, QStringLiteral("待核实"), green);
    if (name == u"nokey")
        return textMark(120, 48, QStringLiteral("自己检查"), blue);
    return {};
}

QImage backdropPicture(int n)
{
    const int w = 800, h = 600;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue steps by 47 degrees per number. For example, n = 3 gives 141, and the gradient ends
    // at 181. Odd numbers run the gradient diagonally to the bottom right, even ones straight
    // down.
    const int hue = (n * 47) % 360;
    QLinearGradient g(0, 0, n % 2 ? w : 0, h);
    g.setColorAt(0, QColor::fromHsv(hue, 60, 250));
    g.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 110, 215));
    p.fillRect(img.rect(), g);
    QRandomGenerator rng(quint32(n) * 7919u); // the same picture on every build
    p.setPen(Qt::NoPen);
    // The shape kind cycles with n: 0 circles, 1 stars, 2 rounded bars, 3 leaves. Each backdrop
    // gets 40 translucent shapes with a radius of 12 to 61.
    const int kind = n % 4;
    for (int i = 0; i < 40; ++i) {
        const QPointF c(rng.bounded(w), rng.bounded(h));
        const double r = 12 + rng.bounded(50);
        p.setBrush(QColor::fromHsv((hue + rng.bounded(120)) % 360, 90, 255, 70));
        if (kind == 0) {
            p.drawEllipse(c, r, r);
        } else if (kind == 1) {
            QPolygonF star;
            for (int k = 0; k < 10; ++k) {
                // Places ten vertices 36 degrees apart, starting at the top and alternating
                // between the full radius and 45% of it, which makes a five-pointed star.
                const double a = M_PI / 5 * k - M_PI / 2, rr = k % 2 ? r * 0.45 : r;
                star << c + QPointF(rr * std::cos(a), rr * std::sin(a));
            }
            p.drawPolygon(star);
        } else if (kind == 2) {
            p.drawRoundedRect(QRectF(c.x() - r, c.y() - r / 2, 2 * r, r), r / 3, r / 3);
        } else {
            QPainterPath leaf;
            leaf.moveTo(c);
            leaf.quadTo(c + QPointF(r, -r), c + QPointF(2 * r, 0));
            leaf.quadTo(c + QPointF(r, r), c);
            p.drawPath(leaf);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 160), 10));
    p.drawRoundedRect(QRectF(5, 5, w - 10, h - 10), 24, 24);
    return img;
}

} // namespace pack
