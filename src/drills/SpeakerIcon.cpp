/*
 * Draws the loudspeaker on a 100 by 100 grid, scaled to the larger side of the size asked for: a
 * filled cone, then three unfilled arcs of growing size.
 */
#include "drills/SpeakerIcon.h"

#include "shell/Icons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QIcon speakerIcon(QSize size)
{
    const int side = std::max(size.width(), size.height());
    return drawnIcon(side, [side](QPainter &p) {
        p.scale(side / 100.0, side / 100.0);

        QPainterPath cone;
        cone.moveTo(12, 38);
        cone.lineTo(30, 38);
        cone.lineTo(54, 16);
        cone.lineTo(54, 84);
        cone.lineTo(30, 62);
        cone.lineTo(12, 62);
        cone.closeSubpath();
        p.setPen(QPen(QColor(0xff, 0xb0, 0x20), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xd8, 0x40));
        p.drawPath(cone);

        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xff, 0xd8, 0x40), 6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, so each arc spans 100 degrees, from -50
        // to +50, and opens to the right.
        p.drawArc(QRectF(44, 34, 24, 32), -50 * 16, 100 * 16);
        p.drawArc(QRectF(42, 22, 40, 56), -50 * 16, 100 * 16);
        p.drawArc(QRectF(40, 10, 56, 80), -50 * 16, 100 * 16);
    });
}
