/*
 * Each settings picture is a free function that paints in a 30 x 30 logical square, which
 * settingsIcon picks by name and hands to drawnIcon. volumeIcon instead builds a lambda that
 * captures the cover colour and the number. Coordinates below are logical pixels inside that
 * square.
 */
#include "shell/MenuIcons.h"

#include "shell/Icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int side = 30;
const QColor ink(0x1d, 0x35, 0x57);

// Round caps and joins keep the thick outlines soft at these small sizes.
QPen pen(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void speaker(QPainter &p)
{
    // The cone of the speaker: a square back at x 4 to 9 that widens to a full-height edge at x
    // 15.
    QPainterPath body;
    body.moveTo(4, 11);
    body.lineTo(9, 11);
    body.lineTo(15, 5);
    body.lineTo(15, 25);
    body.lineTo(9, 19);
    body.lineTo(4, 19);
    body.closeSubpath();
    p.setPen(pen(ink, 1.5));
    p.setBrush(QColor(0x3d, 0x9b, 0xe9));
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(0x2a, 0x9d, 0x5c), 2));
    // Qt angles are sixteenths of a degree: from -60 over 120 degrees gives arcs open to the left,
    // drawn as sound waves on the right.
    p.drawArc(QRectF(13, 9, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(13, 5, 14, 20), -60 * 16, 120 * 16);
}

void pencil(QPainter &p)
{
    // The painter moves to the square's centre and turns 45 degrees, so the pencil drawn upright
    // shows diagonally. The painter is local to drawnIcon, so the transform needs no restore.
    p.translate(15, 15);
    p.rotate(45);
    p.setPen(pen(ink, 1.5));
    p.setBrush(QColor(0xf4, 0xb9, 0x42));
    p.drawRect(QRectF(-4, -13, 8, 19));
    p.setBrush(QColor(0xf6, 0xd7, 0xa7));
    QPainterPath tip;
    tip.moveTo(-4, 6);
    tip.lineTo(4, 6);
    tip.lineTo(0, 13);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(QColor(0xe0, 0x6c, 0x75));
    // The pink band is drawn last, over the top end of the body.
    p.drawRect(QRectF(-4, -13, 8, 4));
}

void palette(QPainter &p)
{
    p.setPen(pen(ink, 1.5));
    p.setBrush(QColor(0xf6, 0xe7, 0xc8));
    QPainterPath board;
    board.addEllipse(QRectF(2, 4, 26, 22));
    QPainterPath hole;
    hole.addEllipse(QRectF(17, 17, 6, 5));
    // Subtracting the hole leaves the thumb hole transparent.
    p.drawPath(board.subtracted(hole));
    const QColor dots[] = {QColor(0xe6, 0x39, 0x46), QColor(0x2a, 0x9d, 0x5c),
                           QColor(0x3d, 0x9b, 0xe9), QColor(0xf4, 0xb9, 0x42)};
    const QPointF at[] = {{9, 11}, {15, 8}, {21, 11}, {8, 18}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 2.6, 2.6);
    }
}

void sizes(QPainter &p)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setBold(true);
    p.setPen(ink);
    f.setPixelSize(20);
    p.setFont(f);
    p.drawText(QRectF(0, 4, 18, 24), Qt::AlignCenter, QStringLiteral("字"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(0x3d, 0x9b, 0xe9));
    p.drawText(QRectF(17, 12, 13, 16), Qt::AlignCenter, QStringLiteral("字"));
}

void arrows(QPainter &p)
{
    p.setPen(pen(QColor(0x2a, 0x9d, 0x5c), 2.6));
    p.setBrush(Qt::NoBrush);
    // Each arc runs 150 degrees (30 to 180 and 210 to 360), leaving gaps at 0 to 30 and 180 to 210
    // where the heads sit.
    p.drawArc(QRectF(5, 5, 20, 20), 30 * 16, 150 * 16);
    p.drawArc(QRectF(5, 5, 20, 20), 210 * 16, 150 * 16);
    p.setPen(pen(QColor(0x2a, 0x9d, 0x5c), 1));
    p.setBrush(QColor(0x2a, 0x9d, 0x5c));
    QPainterPath head;
    head.moveTo(21, 3);
    head.lineTo(27, 9);
    head.lineTo(19, 11);
    head.closeSubpath();
    p.drawPath(head);
    // The transform maps (x, y) to (30 - x, 30 - y), which turns the head half a turn about the
    // centre.
    p.drawPath(QTransform(-1, 0, 0, -1, 30, 30).map(head));
}

} // namespace

QIcon settingsIcon(const QString &name)
{
    void (*draw)(QPainter &) = nullptr;
    if (name == QLatin1String("voice"))
        draw = speaker;
    else if (name == QLatin1String("pad"))
        draw = pencil;
    else if (name == QLatin1String("skins"))
        draw = palette;
    else if (name == QLatin1String("size"))
        draw = sizes;
    else if (name == QLatin1String("update"))
        draw = arrows;
    return draw ? drawnIcon(side, draw) : QIcon();
}

QIcon volumeIcon(int volume)
{
    if (volume < 1 || volume > 12)
        return QIcon();
    // One colour a grade, a little lighter for the second volume.
    const QColor grades[] = {QColor(0xe6, 0x39, 0x46), QColor(0xf4, 0x8c, 0x06),
                             QColor(0x2a, 0x9d, 0x5c), QColor(0x3d, 0x9b, 0xe9),
                             QColor(0x7b, 0x4f, 0xc4), QColor(0x1d, 0x35, 0x57)};
    // Two volumes share a grade: volume 4 takes index (4 - 1) / 2 = 1 and, being even, is
    // lightened by 125; odd volumes keep the grade colour.
    const QColor cover = grades[(volume - 1) / 2].lighter(volume % 2 ? 100 : 125);
    return drawnIcon(side, [cover, volume](QPainter &p) {
        p.setPen(pen(cover.darker(150), 1.2));
        p.setBrush(Qt::white);
        // The pages are drawn first and sit 3 pixels to the right, so the cover overlaps them.
        p.drawRoundedRect(QRectF(6, 3, 21, 25), 2, 2); // the pages
        p.setBrush(cover);
        p.drawRoundedRect(QRectF(3, 2, 21, 25), 2, 2); // the cover
        QFont f(QStringLiteral("Andika"));
        f.setBold(true);
        // Two digits take the smaller size to fit the 21-pixel cover.
        f.setPixelSize(volume >= 10 ? 13 : 16);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 2, 21, 25), Qt::AlignCenter, QString::number(volume));
    });
}
