/*
 * Draws a Player's display lists with QPainter. renderMovie() sets antialiasing and no pen, then a
 * Renderer walks the root's children in depth order. drawList() turns clip layers into
 * device-space mask paths that clip the depths they cover, and drawObject() composes each object's
 * matrix and colour transform with its parent's before choosing a drawing by kind. Shapes are
 * filled path by path and then stroked, with brushes built from fill styles, and morph shapes are
 * interpolated and cached on their object. showAllTransform() fits the movie frame into a
 * viewport, and objectBounds() gives an object's local bounds for masks and callers.
 */
#include "SwfRender.h"

#include "SwfPlayer.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextBoundaryFinder>
#include <cmath>

namespace platform::swf {
namespace {

// Lives for one render. Each draw call sets the painter's transform itself, since nested objects
// each need their own.
struct Renderer
{
    QPainter &p;
    const Movie &movie;

    void drawList(const std::map<int, std::unique_ptr<DisplayObject>> &list,
                  const QTransform &world, const ColorTransform &cx);
    void drawObject(const DisplayObject *o, const QTransform &world, const ColorTransform &cx);
    void drawShape(const Shape &s, const QTransform &world, const ColorTransform &cx);
    void drawText(const TextCharacter &t, const QTransform &world, const ColorTransform &cx);
    void drawEditText(const EditTextObject *e, const QTransform &world, const ColorTransform &cx);
    void drawOutlineText(const EditTextCharacter &def, const FontCharacter &font,
                         const QFont &device, const QString &text, const QRectF &box,
                         const QTransform &world, const QColor &color);
    QBrush brush(const FillStyle &f, const ColorTransform &cx);
    void maskPath(const DisplayObject *o, const QTransform &world, QPainterPath &out, int nesting);
};

// A font whose glyph shapes can draw text (not just a name for a device font).
bool hasOutlines(const FontCharacter &font)
{
    for (const QPainterPath &g : font.glyphs)
        if (!g.isEmpty())
            return true;
    return false;
}

// One piece of a laid-out line: a glyph of the embedded font, or characters the
// font lacks, drawn with the device font.
struct TextPiece
{
    int glyph; // -1: device font
    QString chars;
    // Offset from the line's start, set when the line is laid out.
    double x;
    // Width the piece takes, in the field's units.
    double advance;
};

// Returns the shape to draw for shape and morph objects, and null for every other kind. A morph is
// interpolated at ratio / 65535 (32768 gives about 0.5), then cached on the object and rebuilt
// only when the ratio changes.
const Shape *shapeOf(const DisplayObject *o)
{
    if (o->kind == CharacterKind::Shape)
        return &static_cast<const ShapeCharacter *>(o->character)->shape;
    if (o->kind == CharacterKind::Morph) {
        auto *obj = const_cast<DisplayObject *>(o);
        if (!obj->morphCache || obj->morphCacheRatio != o->ratio) {
            obj->morphCache = std::make_shared<Shape>(morphShapeAt(
                static_cast<const MorphCharacter *>(o->character)->morph, o->ratio / 65535.0));
            obj->morphCacheRatio = o->ratio;
        }
        return obj->morphCache.get();
    }
    return nullptr;
}

double toLinear(double c)
{
    // The sRGB transfer function and its inverse, on channel values from 0 to 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double toSrgb(double c)
{
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// Stops in between that make QPainter's sRGB blend follow a blend in linear light.
QGradientStops linearLightStops(const QGradientStops &in)
{
    // Between each pair of stops, inserts 16 evenly spaced stops whose colours are mixed in linear
    // light and converted back to sRGB, while alpha mixes directly. Stops at 0 and 1 become 17
    // stops at 0, 1/16, …, 15/16, 1. Halfway from black to white becomes about 0.735 rather than
    // 0.5. A single stop passes through unchanged, and no stops give none.
    QGradientStops out;
    for (qsizetype i = 0; i + 1 < in.size(); ++i) {
        const QColor a = in[i].second, b = in[i + 1].second;
        constexpr int Steps = 16;
        for (int k = 0; k < Steps; ++k) {
            const double t = double(k) / Steps;
            auto mix = [t](double x, double y) {
                return toSrgb(toLinear(x) + (toLinear(y) - toLinear(x)) * t);
            };
            QColor c =
                QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                                 float(mix(a.blueF(), b.blueF())),
                                 float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
            out.push_back({in[i].first + (in[i + 1].first - in[i].first) * t, c});
        }
    }
    if (!in.isEmpty())
        out.push_back(in.back());
    return out;
}

QBrush Renderer::brush(const FillStyle &f, const ColorTransform &cx)
{
    // Solid fills carry the colour transform in the brush. Bitmap brushes take none here;
    // drawShape() applies only their alpha multiplier, as opacity.
    if (f.kind == FillStyle::Solid)
        return QBrush(cx.apply(f.color));
    if (f.kind == FillStyle::Bitmap) {
        const Character *c = movie.character(f.bitmapId);
        if (!c || c->kind != CharacterKind::Bitmap)
            return QBrush(Qt::transparent);
        QBrush b(static_cast<const BitmapCharacter *>(c)->image);
        b.setTransform(f.matrix);
        return b;
    }
    // Gradients are laid out on the ±16384 square and placed by the fill matrix. A radial focal
    // point moves along the x axis by focal × 16384.
    QGradient g;
    if (f.kind == FillStyle::Linear)
        g = QLinearGradient(-16384, 0, 16384, 0);
    else
        g = QRadialGradient(QPointF(0, 0), 16384, QPointF(f.focal * 16384, 0));
    QGradientStops stops;
    for (const auto &[ratio, color] : f.stops)
        stops.push_back({std::clamp(ratio, 0.0, 1.0), cx.apply(color)});
    if (f.linearRgb)
        stops = linearLightStops(stops);
    // With no stops, one transparent stop makes the gradient paint nothing visible.
    if (stops.isEmpty())
        stops.push_back({0, Qt::transparent});
    g.setStops(stops);
    // Spread mode 1 reflects, 2 repeats, and any other value pads.
    g.setSpread(f.spread == 1   ? QGradient::ReflectSpread
                : f.spread == 2 ? QGradient::RepeatSpread
                                : QGradient::PadSpread);
    QBrush b(g);
    b.setTransform(f.matrix);
    return b;
}

void Renderer::drawShape(const Shape &s, const QTransform &world, const ColorTransform &cx)
{
    p.setTransform(world);
    // Fills draw before strokes so lines lie on top, and a path whose style index is out of range
    // is skipped.
    for (const FillPath &f : s.fillPaths) {
        if (size_t(f.style) >= s.fills.size())
            continue;
        const FillStyle &style = s.fills[size_t(f.style)];
        if (style.kind == FillStyle::Bitmap) {
            // Save and restore keep the smoothing hint and opacity to this one bitmap fill.
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform, style.smooth);
            p.setOpacity(std::clamp(cx.am, 0.0, 1.0));
            p.fillPath(f.path, brush(style, cx));
            p.restore();
        } else {
            p.fillPath(f.path, brush(style, cx));
        }
    }
    // The square root of the determinant is the average scale of the world transform. Example: at
    // 0.05 (twips to pixels at 1:1), a 20-twip line is 1 px wide, while a 10-twip line would be
    // 0.5 px and becomes a cosmetic 1 px line.
    const double scale = std::sqrt(std::fabs(world.determinant()));
    for (const StrokePath &sp : s.strokePaths) {
        if (size_t(sp.style) >= s.lines.size())
            continue;
        const LineStyle &l = s.lines[size_t(sp.style)];
        QPen pen(l.hasFill && l.fill.kind != FillStyle::Solid ? brush(l.fill, cx)
                                                              : QBrush(cx.apply(l.color)),
                 l.width);
        if (l.width * scale < 1) { // hairlines stay one device pixel wide
            pen.setWidthF(1);
            pen.setCosmetic(true);
        }
        // Both ends use the start cap: 1 is flat, 2 is square, and any other value is round.
        pen.setCapStyle(l.startCap == 1   ? Qt::FlatCap
                        : l.startCap == 2 ? Qt::SquareCap
                                          : Qt::RoundCap);
        pen.setJoinStyle(l.join == 1 ? Qt::BevelJoin : l.join == 2 ? Qt::MiterJoin : Qt::RoundJoin);
        pen.setMiterLimit(l.miter);
        p.strokePath(sp.path, pen);
    }
}

void Renderer::drawText(const TextCharacter &t, const QTransform &world, const ColorTransform &cx)
{
    // Glyph positions are in the text's own space, so its matrix comes before the world transform.
    const QTransform base = t.matrix * world;
    for (const auto &run : t.runs) {
        const Character *c = movie.character(run.fontId);
        if (!c || c->kind != CharacterKind::Font)
            continue;
        const auto *font = static_cast<const FontCharacter *>(c);
        // Glyphs scale from the font's em square to the run height, e.g. 240 / 1024 ≈ 0.234.
        const double scale = run.height / font->emSquare;
        const QBrush b(cx.apply(run.color));
        for (const auto &g : run.glyphs) {
            // Glyph indices the font does not have are skipped.
            if (g.index < 0 || size_t(g.index) >= font->glyphs.size())
                continue;
            p.setTransform(QTransform(scale, 0, 0, scale, g.x, run.y) * base);
            p.fillPath(font->glyphs[size_t(g.index)], b);
        }
    }
}

void Renderer::drawEditText(const EditTextObject *e, const QTransform &world,
                            const ColorTransform &cx)
{
    const EditTextCharacter &def = e->def();
    p.setTransform(world);
    p.save();
    // The field clips its own content; intersecting keeps any mask clip already set by drawList().
    p.setClipRect(def.bounds, Qt::IntersectClip);
    if (def.border) {
        p.fillRect(def.bounds, cx.apply(Qt::white));
        p.setPen(QPen(cx.apply(Qt::black), 0));
        p.drawRect(def.bounds);
    }
    QFont font;
    if (const Character *c = movie.character(def.fontId); c && c->kind == CharacterKind::Font) {
        const auto *f = static_cast<const FontCharacter *>(c);
        // A font name starting with an underscore keeps the default family; bold and italic still
        // apply.
        if (!f->name.isEmpty() && !f->name.startsWith(QLatin1Char('_')))
            font.setFamily(f->name);
        font.setBold(f->bold);
        font.setItalic(f->italic);
    }
    // Pixel size is in field units, since the world transform scales them to the device; it is at
    // least 1.
    font.setPixelSize(std::max(1, int(def.height)));
    // Text sits 40 units inside the bounds on every side, besides the left and right margins.
    const QRectF box = def.bounds.adjusted(def.leftMargin + 40, 40, -def.rightMargin - 40, -40);
    QString text = e->text;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (def.password)
        text.fill(QLatin1Char('*'));
    // Outline drawing needs useOutlines and a font with at least one non-empty glyph; otherwise
    // device text is drawn, aligned right for 1, centred for 2 and left for any other value.
    if (const Character *c = movie.character(def.fontId);
        def.useOutlines && c && c->kind == CharacterKind::Font &&
        hasOutlines(*static_cast<const FontCharacter *>(c))) {
        drawOutlineText(def, *static_cast<const FontCharacter *>(c), font, text, box, world,
                        cx.apply(def.color));
        p.restore();
        return;
    }
    p.setFont(font);
    p.setPen(cx.apply(def.color));
    const int align = def.align == 1   ? Qt::AlignRight
                      : def.align == 2 ? Qt::AlignHCenter
                                       : Qt::AlignLeft;
    p.drawText(box, align | Qt::AlignTop | (def.wordWrap ? Qt::TextWordWrap : 0), text);
    p.restore();
}

// Text in the glyph shapes of an embedded font, laid out as device text is: lines
// from the top of the box, aligned left, right or centred, wrapped where a line
// may break when the field wraps. Glyphs are scaled from the font's em square to
// the field's height; characters the font lacks are drawn with the device font.
void Renderer::drawOutlineText(const EditTextCharacter &def, const FontCharacter &font,
                               const QFont &device, const QString &text, const QRectF &box,
                               const QTransform &world, const QColor &color)
{
    const double scale = def.height / font.emSquare;
    const QFontMetricsF metrics(device);
    // Ascent and descent come from the font when it gives an ascent, and otherwise from the device
    // font's metrics, which are in field units too.
    const double ascent = font.ascent > 0 ? font.ascent * scale : metrics.ascent();
    const double descent = font.ascent > 0 ? font.descent * scale : metrics.descent();
    const double lineHeight = std::max(1.0, ascent + descent + def.leading);
    auto pieceAt = [&](const QString &s, qsizetype i) {
        TextPiece piece{font.glyphFor(s[i]), QString(s[i]), 0, 0};
        // A surrogate pair becomes one device-font piece of both code units, so its advance comes
        // from the device metrics.
        if (s[i].isHighSurrogate() && i + 1 < s.size()) {
            piece.glyph = -1;
            piece.chars += s[i + 1];
        }
        if (piece.glyph < 0) {
            piece.advance = metrics.horizontalAdvance(piece.chars);
        } else if (size_t(piece.glyph) < font.advances.size()) {
            piece.advance = font.advances[size_t(piece.glyph)] * scale;
        } else {
            // No layout table: the glyph's own width and a little space.
            const QRectF r = font.glyphs[size_t(piece.glyph)].boundingRect();
            piece.advance = (std::max(0.0, r.right()) + font.emSquare / 16) * scale;
        }
        return piece;
    };
    const QBrush brush(color);
    double top = box.top();
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // Pieces of the paragraph and the positions where a line may break.
        std::vector<TextPiece> pieces;
        std::vector<qsizetype> starts;
        // Steps by the piece's length: 1, or 2 for a surrogate pair.
        for (qsizetype i = 0; i < paragraph.size(); i += pieces.back().chars.size()) {
            starts.push_back(i);
            pieces.push_back(pieceAt(paragraph, i));
        }
        // A line may break before a piece only where Qt's line breaking finds a boundary. The
        // first piece is never a break point.
        std::vector<bool> breakBefore(pieces.size(), false);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
        for (size_t k = 1; k < pieces.size(); ++k) {
            finder.setPosition(starts[k]);
            breakBefore[k] = finder.isAtBoundary();
        }
        size_t from = 0;
        // A do-while gives every paragraph at least one line, so an empty paragraph still moves
        // top down by one line height.
        do {
            // The line runs from `from` to `to`: as far as fits, back to a break.
            size_t to = from;
            double width = 0;
            size_t lastBreak = from;
            // Pieces are taken until a non-space would overflow, then the line falls back to the
            // last break, if any. Example: box width 1000 with pieces "a", "b", " ", "c" of 300
            // each and a break before "c". The space fits at 900, "c" would reach 1200, so the
            // line is "ab " and the next starts at "c". The first piece is always taken, so a
            // piece wider than the box still advances the layout.
            while (to < pieces.size()) {
                if (to > from && breakBefore[to])
                    lastBreak = to;
                // Spaces hang past the edge rather than start a line.
                if (def.wordWrap && to > from && !pieces[to].chars.at(0).isSpace() &&
                    width + pieces[to].advance > box.width()) {
                    if (lastBreak > from)
                        to = lastBreak;
                    break;
                }
                width += pieces[to].advance;
                ++to;
            }
            // Spaces at the end of a wrapped line take no room.
            double inked = 0, x = 0;
            for (size_t k = from; k < to; ++k) {
                pieces[k].x = x;
                x += pieces[k].advance;
                if (!pieces[k].chars.at(0).isSpace())
                    inked = x;
            }
            // Alignment uses the inked width, so trailing spaces do not push right-aligned or
            // centred lines left.
            const double left = def.align == 1   ? box.right() - inked
                                : def.align == 2 ? box.left() + (box.width() - inked) / 2
                                                 : box.left();
            const double baseline = top + ascent;
            for (size_t k = from; k < to; ++k) {
                const TextPiece &piece = pieces[k];
                if (piece.glyph >= 0) {
                    p.setTransform(QTransform(scale, 0, 0, scale, left + piece.x, baseline) *
                                   world);
                    p.fillPath(font.glyphs[size_t(piece.glyph)], brush);
                } else if (!piece.chars.at(0).isSpace()) {
                    QPainterPath path;
                    path.addText(left + piece.x, baseline, device, piece.chars);
                    p.setTransform(world);
                    p.fillPath(path, brush);
                }
            }
            top += lineHeight;
            from = to;
        } while (from < pieces.size() && top < box.bottom());
        if (top >= box.bottom())
            break;
    }
}

void Renderer::maskPath(const DisplayObject *o, const QTransform &world, QPainterPath &out,
                        int nesting)
{
    // Paths are mapped to device coordinates here, so drawList() can clip with an identity
    // transform.
    const QTransform m = o->matrix * world;
    if (const Shape *s = shapeOf(o)) {
        for (const FillPath &f : s->fillPaths)
            out.addPath(m.map(f.path));
    } else if (o->kind == CharacterKind::Sprite && nesting < 16) {
        for (const auto &[d, child] : static_cast<const MovieClip *>(o)->children)
            maskPath(child.get(), m, out, nesting + 1);
    } else if (o->kind == CharacterKind::Text || o->kind == CharacterKind::EditText) {
        out.addPolygon(m.map(QPolygonF(objectBounds(o))));
    }
}

// The map yields children in increasing depth. A child with clipDepth ≥ 0 is not drawn: its path
// clips each later depth up to and including clipDepth. Example: a mask at depth 2 with clipDepth
// 5 clips depths 3 to 5 but not 6.
void Renderer::drawList(const std::map<int, std::unique_ptr<DisplayObject>> &list,
                        const QTransform &world, const ColorTransform &cx)
{
    struct Mask
    {
        int until;
        QPainterPath path;
    };
    std::vector<Mask> masks;
    for (const auto &[depth, child] : list) {
        while (!masks.empty() && depth > masks.back().until)
            masks.pop_back();
        if (child->clipDepth >= 0) {
            Mask m{child->clipDepth, {}};
            // Winding fill makes overlapping fill paths of the mask add up rather than cancel.
            m.path.setFillRule(Qt::WindingFill);
            maskPath(child.get(), world, m.path, 0);
            if (!masks.empty())
                m.path = m.path.intersected(masks.back().path);
            masks.push_back(std::move(m));
            continue;
        }
        if (masks.empty()) {
            drawObject(child.get(), world, cx);
            continue;
        }
        p.save();
        // The mask path is in device coordinates, so the transform is reset before clipping.
        p.setTransform(QTransform());
        p.setClipPath(masks.back().path, Qt::IntersectClip);
        drawObject(child.get(), world, cx);
        p.restore();
    }
}

void Renderer::drawObject(const DisplayObject *o, const QTransform &parentWorld,
                          const ColorTransform &parentCx)
{
    if (!o->visible)
        return;
    const QTransform world = o->matrix * parentWorld;
    const ColorTransform cx = o->cxform.then(parentCx);
    // When both alpha terms are zero or less, the object and all its children are skipped.
    if (cx.am <= 0 && cx.aa <= 0)
        return;
    if (const Shape *s = shapeOf(o)) {
        drawShape(*s, world, cx);
        return;
    }
    switch (o->kind) {
    case CharacterKind::Sprite:
        drawList(static_cast<const MovieClip *>(o)->children, world, cx);
        break;
    case CharacterKind::Button:
        drawList(static_cast<const ButtonObject *>(o)->children, world, cx);
        break;
    case CharacterKind::Text:
        drawText(*static_cast<const TextCharacter *>(o->character), world, cx);
        break;
    case CharacterKind::EditText:
        drawEditText(static_cast<const EditTextObject *>(o), world, cx);
        break;
    case CharacterKind::Bitmap: {
        // Bitmap pixels are 20 twips each.
        p.setTransform(QTransform::fromScale(20, 20) * world);
        p.drawImage(0, 0, static_cast<const BitmapCharacter *>(o->character)->image);
        break;
    }
    default:
        break;
    }
}

} // namespace

// Scales uniformly by the smaller ratio, centres the frame and cancels its origin. Example: an
// 11000×8000-twip frame in 1100×600 px gives scale min(0.1, 0.075) = 0.075, so the stage is
// 825×600 with dx = 137.5 and dy = 0. A degenerate frame or viewport gets a plain 1/20 scale.
QTransform showAllTransform(const QRectF &frame, const QSizeF &viewport)
{
    if (frame.width() <= 0 || frame.height() <= 0 || viewport.isEmpty())
        return QTransform::fromScale(0.05, 0.05);
    const double scale =
        std::min(viewport.width() / frame.width(), viewport.height() / frame.height());
    const double dx = (viewport.width() - frame.width() * scale) / 2 - frame.left() * scale;
    const double dy = (viewport.height() - frame.height() * scale) / 2 - frame.top() * scale;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

void renderMovie(QPainter &painter, const Player &player, const QTransform &stage)
{
    // Save and restore leave the caller's painter state as it was; drawing starts from an identity
    // colour transform.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    Renderer r{painter, player.movie()};
    r.drawList(player.root()->children, stage, ColorTransform());
    painter.restore();
}

// Bounds are in the object's own space, without its own matrix. Sprites and buttons unite their
// children's bounds mapped through each child's matrix, so an empty list gives a null rectangle.
QRectF objectBounds(const DisplayObject *o)
{
    if (const Shape *s = shapeOf(o))
        return s->bounds;
    switch (o->kind) {
    case CharacterKind::Text:
        return static_cast<const TextCharacter *>(o->character)->bounds;
    case CharacterKind::EditText:
        return static_cast<const EditTextCharacter *>(o->character)->bounds;
    case CharacterKind::Bitmap: {
        const QImage &img = static_cast<const BitmapCharacter *>(o->character)->image;
        return QRectF(0, 0, img.width() * 20.0, img.height() * 20.0);
    }
    case CharacterKind::Sprite:
    case CharacterKind::Button: {
        const auto &list = o->kind == CharacterKind::Sprite
                               ? static_cast<const MovieClip *>(o)->children
                               : static_cast<const ButtonObject *>(o)->children;
        QRectF r;
        for (const auto &[d, child] : list)
            r |= child->matrix.mapRect(objectBounds(child.get()));
        return r;
    }
    default:
        return QRectF();
    }
}

} // namespace platform::swf
