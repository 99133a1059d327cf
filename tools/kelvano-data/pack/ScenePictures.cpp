// The scenes of 看图写话: people doing something, drawn with QPainter.
#include "pack/PackPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pack {
namespace {

// Outline colour shared by figures and objects.
const QColor kLine(70, 60, 50);
const QColor kSkin(250, 215, 180);
const QColor kHair(60, 45, 35);

struct Figure
{
    // These are angles for at(): 0 hangs straight down, 90 points sideways away from the body, and
    // 180 points straight up.
    double leftArm{20}, rightArm{20}; // degrees from hanging down, outward; 180 = straight up
    double leftLeg{8}, rightLeg{8};
    // An old figure gets grey hair and grey legs whatever `legs` holds. A girl gets a dress shape
    // and, unless she is old, hair bunches.
    bool girl{false}, old{false};
    QColor shirt{QColor(230, 90, 80)}, legs{QColor(70, 90, 160)};
};

struct Hands
{
    QPointF left, right;
};

// Measures the angle from straight down, with `side` (-1 or 1) mirroring it left or right. Image y
// grows downward, so cos gives a downward step. For example, 0 degrees gives (0, length), 180
// gives (0, -length), and 90 with side -1 gives (-length, 0).
QPointF at(QPointF from, double degrees, double length, int side)
{
    const double a = qDegreesToRadians(degrees);
    return from + QPointF(side * std::sin(a) * length, std::cos(a) * length);
}

// A person standing with the feet at `feet`, `h` high; returns where the hands are.
Hands person(QPainter &p, QPointF feet, double h, const Figure &f)
{
    // Every part scales with h. For h = 80, the head radius r is 9.6 and the limb width is 6. The
    // head centre sits 70.4 above the feet, the neck 60.8 above and the hip 33.6 above. The legs
    // are 0.42h long, so a leg at angle 0 ends exactly at the feet.
    const double r = h * 0.12, limb = h * 0.075;
    const QPointF head(feet.x(), feet.y() - h + r);
    const QPointF neck(feet.x(), head.y() + r);
    const QPointF hip(feet.x(), feet.y() - h * 0.42);
    const double shoulder = h * 0.11;
    // Legs, then the body over them.
    p.setPen(QPen(f.old ? QColor(90, 80, 70) : f.legs, limb, Qt::SolidLine, Qt::RoundCap));
    // Each leg starts 0.04h off the centre line. The legs are drawn before the body so the shirt
    // covers their tops.
    for (const auto &[side, angle] : {std::pair{-1, f.leftLeg}, std::pair{1, f.rightLeg}})
        p.drawLine(hip + QPointF(side * h * 0.04, 0),
                   at(hip + QPointF(side * h * 0.04, 0), angle, h * 0.42, side));
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(f.shirt);
    // A girl's shirt is a trapezoid widening to 0.17h each side and ending 0.06h below the hip. A
    // boy's is a rounded rectangle from the neck to just past the hip.
    if (f.girl) {
        p.drawPolygon(QPolygonF{neck + QPointF(-shoulder, 2), neck + QPointF(shoulder, 2),
                                hip + QPointF(h * 0.17, h * 0.06),
                                hip + QPointF(-h * 0.17, h * 0.06)});
    } else {
        p.drawRoundedRect(
            QRectF(neck.x() - shoulder, neck.y() + 1, 2 * shoulder, hip.y() - neck.y() + 2), 4, 4);
    }
    // Arms in the shirt's colour with a hand at the end.
    Hands hands;
    for (const auto &[side, angle] : {std::pair{-1, f.leftArm}, std::pair{1, f.rightArm}}) {
        // Arms start 0.8 of the shoulder half-width out and are 0.32h long. The hand end is
        // returned so scenes can attach objects to it.
        const QPointF from = neck + QPointF(side * shoulder * 0.8, limb * 0.8);
        const QPointF hand = at(from, angle, h * 0.32, side);
        p.setPen(QPen(f.shirt.darker(115), limb, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, hand);
        p.setPen(Qt::NoPen);
        p.setBrush(kSkin);
        p.drawEllipse(hand, limb * 0.6, limb * 0.6);
        (side < 0 ? hands.left : hands.right) = hand;
    }
    // The head: hair behind, face, eyes and a smile.
    p.setPen(QPen(kLine, 1.5));
    // The hair ellipse is drawn slightly above and larger than the face so it shows around the
    // top.
    p.setBrush(f.old ? QColor(215, 215, 215) : kHair);
    p.drawEllipse(head + QPointF(0, -r * 0.15), r * 1.08, r * 1.0);
    if (f.girl && !f.old) {
        p.drawEllipse(head + QPointF(-r * 1.1, r * 0.2), r * 0.35, r * 0.45);
        p.drawEllipse(head + QPointF(r * 1.1, r * 0.2), r * 0.35, r * 0.45);
    }
    p.setBrush(kSkin);
    p.drawEllipse(head + QPointF(0, r * 0.15), r * 0.85, r * 0.8);
    p.setBrush(kLine);
    p.setPen(Qt::NoPen);
    p.drawEllipse(head + QPointF(-r * 0.32, r * 0.05), r * 0.1, r * 0.12);
    p.drawEllipse(head + QPointF(r * 0.32, r * 0.05), r * 0.1, r * 0.12);
    p.setPen(QPen(QColor(200, 80, 70), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted counter-clockwise from three o'clock.
    // Starting at 200 and spanning 140 covers 200 to 340 degrees, the lower part of the ellipse,
    // which gives the smile.
    p.drawArc(QRectF(head.x() - r * 0.3, head.y() + r * 0.1, r * 0.6, r * 0.45), 200 * 16,
              140 * 16);
    return hands;
}

// The sky fills everything above y = horizon and the land everything below.
void ground(QPainter &p, const QSize &s, QColor sky, QColor land, double horizon)
{
    p.fillRect(QRectF(0, 0, s.width(), horizon), sky);
    p.fillRect(QRectF(0, horizon, s.width(), s.height() - horizon), land);
}

void sun(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(240, 150, 20), 2, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every 30 degrees, run from 1.3r to 1.7r, leaving a gap around the disc.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.3,
                   c + QPointF(std::cos(a), std::sin(a)) * r * 1.7);
    }
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(c, r, r);
}

void tree(QPainter &p, QPointF base, double h)
{
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(QColor(140, 90, 50));
    // The trunk is 0.14h wide and 0.45h tall above `base`. The crown's three ellipses are offsets
    // scaled by h, so the top one sits 0.72h above the base.
    p.drawRect(QRectF(base.x() - h * 0.07, base.y() - h * 0.45, h * 0.14, h * 0.45));
    p.setBrush(QColor(70, 170, 70));
    for (const QPointF d : {QPointF(0, -0.72), QPointF(-0.2, -0.55), QPointF(0.2, -0.55)})
        p.drawEllipse(base + d * h, h * 0.24, h * 0.21);
}

void cloud(QPainter &p, QPointF c, double w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, w * 0.3, w * 0.18);
    p.drawEllipse(c + QPointF(-w * 0.25, w * 0.05), w * 0.22, w * 0.14);
    p.drawEllipse(c + QPointF(w * 0.25, w * 0.05), w * 0.22, w * 0.14);
}

// Later drawing covers earlier drawing, so each scene paints its background first and its figures
// and held objects after.
void kite(QPainter &p, const QSize &s)
{
    ground(p, s, QColor(190, 225, 250), QColor(150, 210, 120), 140);
    sun(p, QPointF(40, 36), 14);
    cloud(p, QPointF(170, 40), 60);
    const Hands boy =
        person(p, QPointF(110, 185), 80,
               {150, 30, 8, 14, false, false, QColor(230, 90, 80), QColor(70, 90, 160)});
    const QPointF kite(255, 45);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // The string ends 22 below the kite's top corner, just under the line between its side corners
    // at +20.
    p.drawLine(boy.right, kite + QPointF(0, 22));
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(QColor(250, 120, 60));
    p.drawPolygon(
        QPolygonF{kite, kite + QPointF(16, 20), kite + QPointF(0, 40), kite + QPointF(-16, 20)});
    p.setPen(QPen(QColor(60, 140, 220), 2));
    QPainterPath tail;
    tail.moveTo(kite + QPointF(0, 40));
    tail.cubicTo(kite + QPointF(-10, 55), kite + QPointF(10, 65), kite + QPointF(-4, 80));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    person(p, QPointF(200, 190), 72,
           {120, 130, 15, 20, true, false, QColor(250, 200, 60), QColor(250, 200, 60)});
}

void planting(QPainter &p, const QSize &s)
{
    ground(p, s, QColor(200, 230, 250), QColor(170, 200, 110), 130);
    sun(p, QPointF(285, 34), 14);
    // The hole and the young tree held upright.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 50));
    // The soil patch and the stem both start at (160,178), so the young tree rises out of the
    // hole.
    p.drawEllipse(QPointF(160, 178), 34, 8);
    p.setPen(QPen(QColor(120, 80, 50), 4));
    p.drawLine(QPointF(160, 178), QPointF(160, 110));
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(QColor(90, 180, 80));
    p.drawEllipse(QPointF(160, 100), 18, 16);
    const Hands holder =
        person(p, QPointF(195, 188), 78,
               {70, 25, 8, 10, true, false, QColor(240, 130, 170), QColor(240, 130, 170)});
    Q_UNUSED(holder);
    const Hands digger =
        person(p, QPointF(95, 188), 80,
               {60, 45, 14, 8, false, false, QColor(80, 150, 220), QColor(70, 70, 90)});
    p.setPen(QPen(QColor(130, 90, 50), 3, Qt::SolidLine, Qt::RoundCap));
    // The spade's handle starts a little above and left of the digger's right hand and ends at the
    // blade drawn next.
    p.drawLine(digger.right + QPointF(-6, -14), QPointF(140, 182));
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(QColor(160, 160, 170));
    p.drawPolygon(QPolygonF{{134, 176}, {148, 180}, {144, 192}, {132, 188}});
    // A watering can waiting on the grass.
    p.setBrush(QColor(60, 160, 120));
    p.drawRect(QRectF(245, 168, 26, 20));
    p.drawLine(QPointF(271, 172), QPointF(288, 160));
}

void football(QPainter &p, const QSize &s)
{
    ground(p, s, QColor(195, 225, 250), QColor(120, 190, 100), 110);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(250, 80, 60, 60)); // the goal
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    // Five inner lines each way, 10 apart, split the 60 by 60 goal into a net of 6 by 6 cells.
    for (int k = 1; k < 6; ++k) {
        p.drawLine(QPointF(250 + k * 10, 80), QPointF(250 + k * 10, 140));
        p.drawLine(QPointF(250, 80 + k * 10), QPointF(310, 80 + k * 10));
    }
    person(p, QPointF(110, 185), 80,
           {60, 50, -10, 50, false, false, QColor(230, 70, 60), QColor(40, 40, 60)});
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(150, 176), 9, 9);
    p.setBrush(kLine);
    p.drawEllipse(QPointF(150, 176), 3, 3);
    person(p, QPointF(270, 170), 70,
           {110, 110, 20, 20, true, false, QColor(250, 210, 60), QColor(40, 40, 60)});
}

void umbrella(QPainter &p, const QSize &s)
{
    ground(p, s, QColor(170, 180, 195), QColor(150, 160, 150), 140);
    p.setPen(QPen(QColor(110, 140, 200), 1.2));
    for (int k = 0; k < 60; ++k) {
        // The multipliers scatter the 60 rain streaks in a fixed pattern that is the same on every
        // build. For k = 7, x = 371 % 320 = 51 and y = 259 % 180 = 79.
        const double x = (k * 53) % 320, y = (k * 37) % 180;
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 10));
    }
    const Hands a = person(p, QPointF(140, 188), 80,
                           {40, 150, 6, 6, false, false, QColor(80, 150, 220), QColor(70, 70, 90)});
    person(p, QPointF(190, 188), 74,
           {20, 30, 6, 6, true, false, QColor(240, 130, 170), QColor(240, 130, 170)});
    // The raised right hand (arm at 150) holds the pole, whose top is 20 to the right and 34 above
    // it. The canopy spans 62 each side of that top.
    const QPointF top(a.right.x() + 20, a.right.y() - 34);
    p.setPen(QPen(kLine, 2));
    p.drawLine(a.right, top);
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(QColor(240, 200, 50));
    QPainterPath cover;
    cover.moveTo(top + QPointF(-62, 18));
    cover.quadTo(top + QPointF(0, -40), top + QPointF(62, 18));
    cover.closeSubpath();
    p.drawPath(cover);
    // Puddles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 140, 190));
    p.drawEllipse(QPointF(60, 175), 22, 5);
    p.drawEllipse(QPointF(270, 185), 26, 5);
}

void snowman(QPainter &p, const QSize &s)
{
    ground(p, s, QColor(200, 215, 235), QColor(245, 248, 252), 130);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int k = 0; k < 40; ++k)
        p.drawEllipse(QPointF((k * 71) % 320, (k * 29) % 125), 2.2, 2.2);
    p.setPen(QPen(QColor(180, 190, 210), 1.5));
    p.drawEllipse(QPointF(160, 165), 30, 26);
    p.drawEllipse(QPointF(160, 122), 20, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.drawEllipse(QPointF(153, 118), 2.5, 2.5);
    p.drawEllipse(QPointF(167, 118), 2.5, 2.5);
    p.setBrush(QColor(240, 130, 40));
    p.drawPolygon(QPolygonF{{160, 123}, {176, 126}, {160, 128}});
    p.setBrush(QColor(220, 60, 60));
    p.drawRect(QRectF(143, 101, 34, 7));
    const Hands boy =
        person(p, QPointF(90, 190), 80,
               {70, 60, 8, 10, false, false, QColor(70, 120, 200), QColor(60, 60, 80)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The snowball sits 6 right of the boy's hand.
    p.drawEllipse(boy.right + QPointF(6, 0), 7, 7); // a snowball for the snowman
    person(p, QPointF(235, 190), 74,
           {60, 140, 8, 8, true, false, QColor(220, 60, 80), QColor(60, 60, 80)});
}

void cleaning(QPainter &p, const QSize &s)
{
    // A classroom: wall, blackboard, window, floor.
    ground(p, s, QColor(245, 238, 220), QColor(200, 170, 130), 150);
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(QColor(50, 90, 70));
    p.drawRect(QRectF(20, 20, 130, 70));
    p.setBrush(QColor(190, 225, 250));
    p.drawRect(QRectF(205, 25, 90, 70));
    // The middle bar splits the window that spans x 205 to 295.
    p.drawLine(QPointF(250, 25), QPointF(250, 95));
    const Hands sweeper =
        person(p, QPointF(95, 192), 80,
               {35, 25, 8, 8, false, false, QColor(240, 150, 50), QColor(70, 90, 160)});
    p.setPen(QPen(QColor(150, 110, 60), 3, Qt::SolidLine, Qt::RoundCap));
    // The broom handle runs from 20 above the sweeper's right hand down to (140,190). The seven
    // bristle lines then fan from (140,188) to x 141 through 159.
    p.drawLine(sweeper.right + QPointF(0, -20), QPointF(140, 190));
    p.setPen(QPen(QColor(200, 160, 60), 2));
    for (int k = -3; k <= 3; ++k)
        p.drawLine(QPointF(140, 188), QPointF(150 + k * 3, 196));
    const Hands wiper =
        person(p, QPointF(250, 185), 76,
               {30, 160, 8, 8, true, false, QColor(120, 200, 150), QColor(120, 200, 150)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(
        QRectF(wiper.right.x() - 6, wiper.right.y() - 10, 12, 10)); // the cloth on the window
}

void helping(QPainter &p, const QSize &s)
{
    ground(p, s, QColor(200, 225, 245), QColor(120, 120, 125), 120);
    // This band covers y 100 to 120, just above the horizon at 120, so it overpaints the bottom of
    // the sky.
    p.fillRect(QRectF(0, 100, 320, 20), QColor(180, 180, 175)); // the pavement beyond
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int k = 0; k < 7; ++k)
        p.drawRect(QRectF(20 + k * 42, 150, 26, 40)); // the zebra crossing
    tree(p, QPointF(40, 108), 70);
    const Hands child =
        person(p, QPointF(150, 192), 74,
               {70, 15, 8, 8, false, false, QColor(230, 70, 60), QColor(60, 80, 150)});
    const Hands grandma =
        person(p, QPointF(200, 192), 82,
               {60, 25, 6, 6, true, true, QColor(150, 110, 170), QColor(90, 80, 70)});
    Q_UNUSED(child);
    p.setPen(QPen(QColor(120, 80, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // The stick drops from her hand to the ground line at y 192, leaning 6 to the right.
    p.drawLine(grandma.right, QPointF(grandma.right.x() + 6, 192)); // her stick
    // A car waiting at the crossing.
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(QColor(80, 160, 220));
    p.drawRoundedRect(QRectF(255, 128, 60, 24), 6, 6);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(268, 153), 6, 6);
    p.drawEllipse(QPointF(302, 153), 6, 6);
}

void reading(QPainter &p, const QSize &s)
{
    ground(p, s, QColor(205, 230, 250), QColor(150, 210, 120), 140);
    tree(p, QPointF(70, 170), 140);
    // Two children sitting side by side on a bench, an open book between them.
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(QColor(170, 120, 70));
    p.drawRect(QRectF(130, 160, 130, 8));
    p.drawRect(QRectF(140, 168, 6, 22));
    p.drawRect(QRectF(244, 168, 6, 22));
    const Hands big =
        person(p, QPointF(170, 190), 76,
               {40, 55, 70, 70, true, false, QColor(240, 130, 170), QColor(70, 90, 160)});
    person(p, QPointF(225, 190), 64,
           {55, 35, 70, 70, false, false, QColor(250, 200, 60), QColor(70, 90, 160)});
    p.setBrush(QColor(255, 250, 235));
    // The two pages share the edge 14 right of the big child's hand, and each is 18 wide.
    p.drawPolygon(QPolygonF{big.right + QPointF(-4, -8), big.right + QPointF(14, -14),
                            big.right + QPointF(14, 4), big.right + QPointF(-4, 8)});
    p.drawPolygon(QPolygonF{big.right + QPointF(14, -14), big.right + QPointF(32, -8),
                            big.right + QPointF(32, 8), big.right + QPointF(14, 4)});
    sun(p, QPointF(290, 30), 13);
}

} // namespace

// Looks the name up in the list of scenes. An unknown name yields a null QImage.
QImage scenePicture(const QString &name)
{
    using Draw = void (*)(QPainter &, const QSize &);
    static const QList<std::pair<QString, Draw>> scenes{
        {"kite", kite},         {"planting", planting}, {"football", football},
        {"umbrella", umbrella}, {"snowman", snowman},   {"cleaning", cleaning},
        {"helping", helping},   {"reading", reading}};
    for (const auto &[n, draw] : scenes) {
        if (n != name)
            continue;
        // The scenes draw at fixed coordinates laid out for this 320 by 200 canvas.
        QImage img(320, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, img.size());
        p.setPen(QPen(QColor(200, 200, 200), 2));
        p.setBrush(Qt::NoBrush);
        // The 2-pixel grey frame is inset by 1 so its stroke lies wholly inside the image.
        p.drawRect(QRectF(1, 1, img.width() - 2, img.height() - 2));
        return img;
    }
    return {};
}

} // namespace pack
