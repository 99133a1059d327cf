/*
 * Draws the 160 by 160 pictures used by test questions. testPicture draws nine names itself and
 * hands every other name to scenePicture. Each picture it draws starts as a white image with a
 * light grey rounded frame, then gets its figure. The helpers sun, tree and flower each draw one
 * figure around a given point, scaled by a radius or height, and leave their pen and brush set on
 * the painter.
 */
#include "pack/PackPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pack {
namespace {

// Outline colour shared by tree and by the hill, fish, bird and book pictures.
const QColor kOutline(70, 60, 50);

// Twelve rays at 30 degree steps run from 1.3r to 1.7r out from the centre, leaving a 0.3r gap
// around the disc of radius r, which is drawn last. With r 34, each ray spans 44.2 to 57.8 pixels
// from the centre.
void sun(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(240, 150, 20), r * 0.12, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.3,
                   c + QPointF(std::cos(a), std::sin(a)) * r * 1.7);
    }
    p.setPen(QPen(QColor(230, 120, 20), 2));
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(c, r, r);
}

// The trunk is 0.14h wide and rises 0.45h from the base. Three crown ellipses sit above it: one
// 0.7h up, two 0.55h up and 0.18h to either side. With base (80,150) and h 140, the top one is
// centred at (80,52).
void tree(QPainter &p, QPointF base, double h)
{
    p.setPen(QPen(kOutline, 2));
    p.setBrush(QColor(140, 90, 50));
    p.drawRect(QRectF(base.x() - h * 0.07, base.y() - h * 0.45, h * 0.14, h * 0.45));
    p.setBrush(QColor(70, 170, 70));
    for (const QPointF d : {QPointF(0, -0.7), QPointF(-0.18, -0.55), QPointF(0.18, -0.55)})
        p.drawEllipse(base + d * h, h * 0.22, h * 0.2);
}

// The stem runs 3r down from the centre. Five petals are placed at 72 degree steps starting from
// -π/2, so the first points straight up, each centred 0.9r out. The yellow centre is drawn last,
// over the petals.
void flower(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(60, 140, 60), r * 0.18));
    p.drawLine(c, c + QPointF(0, r * 3));
    p.setPen(QPen(QColor(200, 60, 110), 1.5));
    p.setBrush(QColor(250, 130, 170));
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.9, r * 0.6, r * 0.6);
    }
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

} // namespace

QImage testPicture(const QString &name)
{
    // Only these nine names are drawn here; any other name, including an unknown one, gets
    // whatever scenePicture returns.
    if (!QStringList{"ri", "yue", "shan", "yu", "hua", "niao", "shu", "shui", "book"}.contains(
            name))
        return scenePicture(name);
    QImage img(160, 160, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 2));
    // The frame is inset by one pixel so that its 2-pixel pen stays inside the 160-pixel image.
    p.drawRoundedRect(QRectF(1, 1, img.width() - 2, 158), 10, 10);
    if (name == u"ri") {
        sun(p, QPointF(80, 80), 34);
    } else if (name == u"yue") {
        // The crescent is a disc of radius 50 with an offset disc of radius 46 cut out of it.
        QPainterPath moon;
        moon.addEllipse(QPointF(80, 80), 50, 50);
        QPainterPath cut;
        cut.addEllipse(QPointF(104, 66), 46, 46);
        p.setPen(QPen(QColor(200, 160, 20), 2));
        p.setBrush(QColor(255, 220, 90));
        p.drawPath(moon.subtracted(cut));
    } else if (name == u"shan") {
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(110, 170, 100));
        p.drawPolygon(QPolygonF{{10, 140}, {60, 50}, {110, 140}});
        p.setBrush(QColor(80, 150, 90));
        p.drawPolygon(QPolygonF{{60, 140}, {110, 30}, {152, 140}});
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{{110, 30}, {96, 60}, {110, 54}, {124, 60}});
    } else if (name == u"yu") {
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(250, 140, 60));
        p.drawEllipse(QPointF(72, 80), 46, 26);
        p.drawPolygon(QPolygonF{{112, 80}, {148, 54}, {148, 106}});
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(46, 74), 4, 4);
    } else if (name == u"hua") {
        flower(p, QPointF(80, 58), 24);
    } else if (name == u"niao") {
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(90, 160, 230));
        p.drawEllipse(QPointF(80, 90), 42, 30);
        p.drawEllipse(QPointF(50, 58), 20, 20);
        p.setBrush(QColor(250, 190, 40));
        p.drawPolygon(QPolygonF{{30, 56}, {14, 62}, {31, 66}});
        p.setBrush(QColor(60, 120, 200));
        p.drawEllipse(QPointF(92, 86), 22, 12);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(45, 53), 3, 3);
    } else if (name == u"shu") {
        tree(p, QPointF(80, 150), 140);
    } else if (name == u"shui") {
        p.setPen(QPen(QColor(40, 120, 210), 5, Qt::SolidLine, Qt::RoundCap));
        // Four rows, 28 pixels apart, each made of four quadratic segments 32 pixels wide running
        // from x 16 to x 144. The control point alternates between 14 pixels above the row's
        // baseline (even k) and 14 below it (odd k).
        for (int row = 0; row < 4; ++row) {
            QPainterPath wave;
            wave.moveTo(16, 40 + row * 28);
            for (int k = 0; k < 4; ++k)
                wave.quadTo(32 + k * 32, 26 + row * 28 + (k % 2) * 28, 48 + k * 32, 40 + row * 28);
            p.drawPath(wave);
        }
    } else { // book
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(255, 250, 235));
        // The two pages meet along the spine at x 80. Their outer corners (y 36) stand higher than
        // the spine (y 50), so the book looks open.
        p.drawPolygon(QPolygonF{{80, 50}, {20, 36}, {20, 126}, {80, 140}});
        p.drawPolygon(QPolygonF{{80, 50}, {140, 36}, {140, 126}, {80, 140}});
        p.setPen(QPen(QColor(160, 160, 170), 2));
        for (int k = 0; k < 4; ++k) {
            p.drawLine(QPointF(30, 56 + k * 16), QPointF(72, 66 + k * 16));
            p.drawLine(QPointF(88, 66 + k * 16), QPointF(130, 56 + k * 16));
        }
    }
    return img;
}

} // namespace pack
