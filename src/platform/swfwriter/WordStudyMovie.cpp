/*
 * Builds the word-study page as SWF bytes with MovieWriter on one root frame. It defines a font,
 * two card shapes, a grid, captions, text fields bound to variables, and buttons, and places each
 * once at increasing depths, so later ones draw over earlier ones. Shapes are drawn in stage
 * coordinates and placed at (0, 0); captions, fields and buttons are defined at the origin and
 * placed by translation. The frame ends in a stop action, and the fields stay empty until their
 * variables are set.
 */
#include "WordStudyMovie.h"

#include "MovieParts.h"

namespace platform::swfwriter {

namespace {

const Rgba kPaper{255, 250, 235};
const Rgba kCard{255, 255, 255};
const Rgba kFrame{240, 180, 90};
const Rgba kInk{60, 40, 20};
const Rgba kAccent{210, 60, 40};

// Defines an edit text bound to variable and returns its character id; wrap turns on both
// multiline and word wrap.
int field(MovieWriter &movie, int font, const QString &variable, const QRectF &r, double size,
          Rgba color, EditText::Align align = EditText::Left, bool wrap = false)
{
    EditText f;
    f.bounds = r;
    f.variable = variable;
    f.fontId = font;
    f.fontSize = size;
    f.color = color;
    f.align = align;
    f.multiline = wrap;
    f.wordWrap = wrap;
    return movie.defineEditText(f);
}

} // namespace

QByteArray wordStudyMovie(const WordStudyTexts &t)
{
    MovieWriter movie(QSizeF(576, 304), 12, kPaper);
    Timeline &root = movie.root();
    const int font = movie.defineFont(t.fontName);
    // Each put takes the next depth, so the order of the put calls is the stacking order: the
    // cards are at depth 1 and the grid at depth 2.
    int depth = 1;
    auto put = [&](int id, double x, double y) {
        root.place(depth++, id, QTransform::fromTranslate(x, y));
    };

    // Cards: the character on the left, its readings, words and sentence on the right.
    put(movie.defineShape(Shape()
                              .add(VectorPath::roundedRect(QRectF(12, 10, 234, 284), 14), kCard,
                                   LineStyle{3, kFrame})
                              .add(VectorPath::roundedRect(QRectF(258, 10, 306, 284), 14), kCard,
                                   LineStyle{3, kFrame})),
        0, 0);
    // The 田 grid under the stroke-order player.
    VectorPath cross = VectorPath::polyline({{129, 73}, {129, 272}});
    // The horizontal line's contour is appended so that one shape holds both lines. They cross at
    // (129, 172.5), the centre of the 200 × 199 box at (29, 73): 29 + 100 and 73 + 99.5.
    cross.contours.push_back(VectorPath::polyline({{29, 172.5}, {229, 172.5}}).contours[0]);
    // The box is outlined with a 2-pixel accent line, and the cross is a 1-pixel line in
    // shade(kAccent, 1.6). Neither has a fill, so whatever is laid over the box shows through.
    put(movie.defineShape(Shape()
                              .add(VectorPath::rectangle(QRectF(29, 73, 200, 199)), std::nullopt,
                                   LineStyle{2, kAccent})
                              .add(cross, std::nullopt, LineStyle{1, shade(kAccent, 1.6)})),
        0, 0);
    put(defineCaption(movie, font, t.title, QRectF(0, 0, 120, 26), 20, kAccent, EditText::Left), 24,
        20);
    put(field(movie, font, QStringLiteral("txt_zi"), QRectF(0, 0, 50, 44), 38, kInk,
              EditText::Center),
        140, 18);
    put(defineSpeakerButton(movie, 36, QStringLiteral("btnhanzi")), 196, 22);

    // The right card spans x 258 to 564; its content starts 14 in at 272 and is 278 wide, ending
    // at 550.
    const double left = 272, width = 278;
    put(defineCaption(movie, font, t.readings, QRectF(0, 0, 60, 24), 18, kAccent, EditText::Left),
        left, 22);
    put(field(movie, font, QStringLiteral("txt_pinyinall"), QRectF(0, 0, width - 60, 30), 22, kInk),
        left + 60, 18);
    put(defineCaption(movie, font, t.words, QRectF(0, 0, 60, 24), 18, kAccent, EditText::Left),
        left, 70);
    // Three word fields, 88 wide and 92 apart, sit at x 272, 364 and 456.
    for (int i = 0; i < 3; ++i)
        put(field(movie, font, QStringLiteral("txt_zuci%1").arg(i + 1), QRectF(0, 0, 88, 30), 20,
                  kInk, EditText::Center),
            left + i * 92, 98);
    put(defineSpeakerButton(movie, 30, QStringLiteral("btnnospeak")), left + 240, 64);
    put(defineCaption(movie, font, t.sentence, QRectF(0, 0, 60, 24), 18, kAccent, EditText::Left),
        left, 140);
    put(field(movie, font, QStringLiteral("txt_juzi"), QRectF(0, 0, width, 80), 18, kInk,
              EditText::Left, true),
        left, 168);
    // The button is right-aligned to the content: 272 + 278 − 120 = 430.
    put(defineCommandButton(movie, font, t.quickStudy, QSizeF(120, 34), QStringLiteral("btnzcsj")),
        left + width - 120, 252);

    // The values the program sets, empty until then; frame 0 is what "call frame"
    // runs after they are set, so it must not overwrite them.
    root.actions(Actions().stop());
    // This is the movie's only frame; no other frame can replay over values the program has
    // already set.
    root.showFrame();
    return movie.toSwf();
}

} // namespace platform::swfwriter
