/*
 * Builds shared dictionary characters on a MovieWriter: a read-only caption field and push
 * buttons. Each button defines three face shapes from one outline (plain, lightened through shade
 * for hover, darkened for press) and wraps them with Button::simple so that releasing it sends an
 * fscommand. It then adds one more record, a caption or an icon, at depth 2 in the three visible
 * states. Every helper returns the new character id from the writer, so the shapes exist before
 * the button that refers to them.
 */
#include "MovieParts.h"

namespace platform::swfwriter {

Rgba shade(Rgba c, double f)
{
    auto ch = [f](quint8 v) {
        // For f >= 1 a channel moves toward 255 by the fraction f - 1; otherwise it scales toward
        // 0. For example, 170 at 1.25 gives 170 + 85 * 0.25 = 191.25, rounded to 191, and 170 at
        // 0.85 gives 144.5, which qRound makes 145. Alpha is kept as is.
        const double out = f >= 1 ? v + (255 - v) * (f - 1) : v * f;
        // The clamp keeps factors above 2 and negative factors inside 0..255.
        return quint8(std::clamp(qRound(out), 0, 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

int defineCaption(MovieWriter &movie, int fontId, const QString &text, const QRectF &bounds,
                  double size, Rgba color, EditText::Align align)
{
    EditText f;
    f.bounds = bounds;
    f.initialText = text;
    f.fontId = fontId;
    f.fontSize = size;
    f.color = color;
    f.align = align;
    // The field's variable stays empty, so it only ever shows the initial text.
    return movie.defineEditText(f);
}

namespace {

int face(MovieWriter &movie, const VectorPath &outline, Rgba fill)
{
    // Each face is filled with its colour and rimmed with a 2-pixel line at 70% of that colour.
    return movie.defineShape(Shape().add(outline, fill, LineStyle{2, shade(fill, 0.7)}));
}

Button pushButton(int up, int over, int down, const QString &command)
{
    // The up shape doubles as the hit area, so the whole outline is clickable.
    return Button::simple(up, over, down, up, Actions().fscommand(command));
}

} // namespace

int defineCommandButton(MovieWriter &movie, int fontId, const QString &caption, QSizeF size,
                        const QString &command, const ButtonLook &look)
{
    // The outline starts at (0, 0), which makes the button's origin its top-left corner.
    const VectorPath outline = VectorPath::roundedRect(QRectF(QPointF(0, 0), size), look.radius);
    Button b =
        pushButton(face(movie, outline, look.face), face(movie, outline, shade(look.face, 1.25)),
                   face(movie, outline, shade(look.face, 0.85)), command);
    // Text is half the button's height, in a box 1.3 times that, centred vertically. A 40-pixel
    // button gets 20-pixel text in a 26-pixel box starting at y = 7.
    const double textSize = size.height() * 0.5;
    const int text =
        defineCaption(movie, fontId, caption,
                      QRectF(0, (size.height() - textSize * 1.3) / 2, size.width(), textSize * 1.3),
                      textSize, look.text);
    // Depth 2 puts the caption above the face records at depth 1. It is absent from the hit state,
    // so only the face is clickable.
    b.records.push_back({Button::Up | Button::Over | Button::Down, text, 2, QTransform()});
    return movie.defineButton(b);
}

int defineSpeakerButton(MovieWriter &movie, double d, const QString &command,
                        const ButtonLook &look)
{
    const double r = d / 2;
    // The radius is r - 1 so that the 2-pixel rim, with half its width outside the outline,
    // reaches exactly the edge of the d-by-d box.
    const VectorPath disc = VectorPath::circle(QPointF(r, r), r - 1);
    Button b = pushButton(face(movie, disc, look.face), face(movie, disc, shade(look.face, 1.25)),
                          face(movie, disc, shade(look.face, 0.85)), command);
    // The speaker: a box and a cone pointing left, two arcs of sound to the right.
    const double u = d / 20;
    // u splits the diameter into a 20-unit grid. For d = 40, u = 2, so the speaker box spans x
    // 10..14 and y 16..24.
    VectorPath speaker;
    speaker.contours.push_back({QPointF(5 * u, 8 * u),
                                {{false, {}, QPointF(7 * u, 8 * u)},
                                 {false, {}, QPointF(10 * u, 5 * u)},
                                 {false, {}, QPointF(10 * u, 15 * u)},
                                 {false, {}, QPointF(7 * u, 12 * u)},
                                 {false, {}, QPointF(5 * u, 12 * u)},
                                 {false, {}, QPointF(5 * u, 8 * u)}},
                                true});
    VectorPath waves;
    // The waves are open contours, each a single quadratic curve, drawn as lines rather than
    // filled.
    waves.contours.push_back({QPointF(12 * u, 7.5 * u),
                              {{true, QPointF(14 * u, 10 * u), QPointF(12 * u, 12.5 * u)}},
                              false});
    waves.contours.push_back({QPointF(14 * u, 5.5 * u),
                              {{true, QPointF(17.5 * u, 10 * u), QPointF(14 * u, 14.5 * u)}},
                              false});
    const int icon = movie.defineShape(
        Shape().add(speaker, look.text).add(waves, std::nullopt, LineStyle{1.5 * u, look.text}));
    b.records.push_back({Button::Up | Button::Over | Button::Down, icon, 2, QTransform()});
    return movie.defineButton(b);
}

} // namespace platform::swfwriter
