#pragma once
// Small value types shared by the SWF reader, the player and the renderer.
// Coordinates are kept in twips (1/20 pixel), as in the file.
#include <QColor>
#include <QRectF>
#include <QTransform>
#include <algorithm>

namespace platform::swf {

// A colour transform: each channel becomes channel * mult + add (mult 1.0 = 256/256).
struct ColorTransform
{
    double rm = 1, gm = 1, bm = 1, am = 1;
    double ra = 0, ga = 0, ba = 0, aa = 0;

    bool isIdentity() const
    {
        return rm == 1 && gm == 1 && bm == 1 && am == 1 && ra == 0 && ga == 0 && ba == 0 && aa == 0;
    }
    QColor apply(const QColor &c) const
    {
        auto ch = [](double v, double m, double a) { return std::clamp(int(v * m + a), 0, 255); };
        return QColor(ch(c.red(), rm, ra), ch(c.green(), gm, ga), ch(c.blue(), bm, ba),
                      ch(c.alpha(), am, aa));
    }
    // The transform that applies *this first and then outer.
    ColorTransform then(const ColorTransform &outer) const
    {
        ColorTransform r;
        r.rm = rm * outer.rm;
        r.gm = gm * outer.gm;
        r.bm = bm * outer.bm;
        r.am = am * outer.am;
        r.ra = ra * outer.rm + outer.ra;
        r.ga = ga * outer.gm + outer.ga;
        r.ba = ba * outer.bm + outer.ba;
        r.aa = aa * outer.am + outer.aa;
        return r;
    }
};

// SWF matrix fields map onto QTransform(scaleX, rotateSkew0, rotateSkew1, scaleY, tx, ty).
inline QTransform swfMatrix(double sx, double r0, double r1, double sy, double tx, double ty)
{
    return QTransform(sx, r0, r1, sy, tx, ty);
}

} // namespace platform::swf
