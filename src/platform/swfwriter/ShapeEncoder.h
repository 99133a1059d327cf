#pragma once
// Shapes of the description API and their DefineShape3 encoding: each part is an
// outline with an optional solid fill (RGBA) and an optional line style.
#include "SwfRecords.h"
#include "VectorPath.h"

#include <optional>
#include <vector>

namespace platform::swfwriter {

struct LineStyle
{
    double width{1}; // pixels
    Rgba color;
};

struct ShapePart
{
    VectorPath path;
    std::optional<Rgba> fill; // a filled contour is closed if it is not already
    std::optional<LineStyle> line;
};

struct Shape
{
    std::vector<ShapePart> parts;

    Shape &add(VectorPath path, std::optional<Rgba> fill, std::optional<LineStyle> line = {})
    {
        parts.push_back({std::move(path), fill, line});
        return *this;
    }
    // Bounds of every point, widened by half of the widest line.
    QRectF bounds() const;
};

// The body of a DefineShape3 tag (character id, bounds, styles, records).
QByteArray encodeDefineShape3(quint16 id, const Shape &shape);

} // namespace platform::swfwriter
