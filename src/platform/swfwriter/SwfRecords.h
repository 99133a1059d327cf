#pragma once
// Colours, transforms and the small SWF records built from them. Geometry in the
// description API is in pixels; records store twips (1/20 pixel).
#include "BitWriter.h"

#include <QRectF>
#include <QTransform>

namespace platform::swfwriter {

struct Rgba
{
    quint8 r{0}, g{0}, b{0}, a{255};
    static Rgba fromRgb(quint32 rgb, quint8 alpha = 255)
    {
        return {quint8(rgb >> 16), quint8(rgb >> 8), quint8(rgb), alpha};
    }
    bool operator==(const Rgba &) const = default;
};

// Colour transform: channel = channel * mult + add (mult 1.0 = no change).
struct ColorTransform
{
    double multR{1}, multG{1}, multB{1}, multA{1};
    int addR{0}, addG{0}, addB{0}, addA{0};
    static ColorTransform alpha(double a) { return {1, 1, 1, a, 0, 0, 0, 0}; }
};

inline qint32 toTwips(double px)
{
    return qint32(qRound64(px * 20.0));
}

void writeRect(BitWriter &w, const QRectF &pixels);
// Translation in pixels, scale and rotation as they are.
void writeMatrix(BitWriter &w, const QTransform &m);
void writeColorTransform(BitWriter &w, const ColorTransform &c);
void writeRgb(BitWriter &w, const Rgba &c);
void writeRgba(BitWriter &w, const Rgba &c);

} // namespace platform::swfwriter
