/*
 * Builds the two short feedback movies with MovieWriter. Each defines its shapes and caption once,
 * places them on the root timeline in frame 0, then only moves them on each later frame for twelve
 * frames, and puts a stop action on the last frame so playback rests there.
 */
#include "FeedbackMovies.h"

#include "MovieParts.h"

#include <cmath>

namespace platform::swfwriter {

namespace {

// Ten edges alternate radii from the top point, one every 36 degrees: odd steps land on the inner
// radius, even steps on the outer one.
VectorPath star(double outer, double inner)
{
    Contour c{QPointF(0, -outer), {}, true};
    for (int i = 1; i <= 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? inner : outer;
        c.edges.push_back({false, {}, QPointF(r * std::cos(a), r * std::sin(a))});
    }
    // The tenth step lands on the start point again; copying it exactly closes the contour despite
    // rounding in cos and sin.
    c.edges.back().end = c.start;
    VectorPath p;
    p.contours.push_back(std::move(c));
    return p;
}

} // namespace

QByteArray goodMovie(const QString &text, const QString &fontName)
{
    const double w = 350, h = 200;
    MovieWriter movie(QSizeF(w, h), 12, {255, 255, 255});
    const int font = movie.defineFont(fontName, true);
    const Rgba colours[] = {{255, 200, 0}, {255, 90, 60}, {80, 180, 255}, {120, 210, 80}};
    int stars[4];
    for (int i = 0; i < 4; ++i)
        stars[i] = movie.defineShape(Shape().add(star(14, 6), colours[i]));
    const int caption =
        defineCaption(movie, font, text, QRectF(-150, -40, 300, 80), 56, {230, 60, 30});
    Timeline &root = movie.root();
    constexpr int kStars = 12, kFrames = 12;
    for (int f = 0; f < kFrames; ++f) {
        // t runs from 1/12 on frame 0 to 1 on the last, so the stars spread from 50 to 160 pixels
        // out and fade with alpha 1.2 - t.
        const double t = double(f + 1) / kFrames;
        for (int i = 0; i < kStars; ++i) {
            const double a = i * 2 * M_PI / kStars, reach = 40 + 120 * t;
            QTransform m;
            m.translate(w / 2 + reach * std::cos(a), h / 2 + reach * 0.6 * std::sin(a));
            m.rotate(90 * t + i * 30);
            if (f == 0)
                root.place(Placement{i + 1, stars[i % 4], m, std::nullopt, QString(), 0});
            else
                root.move(i + 1, m, ColorTransform::alpha(1.2 - t));
        }
        QTransform m = QTransform::fromTranslate(w / 2, h / 2);
        // The caption scale goes from 0.5 on frame 0 to full size at t = 0.5 (frame 5) and stays
        // there.
        const double grow = 0.4 + 0.6 * std::min(1.0, 2 * t);
        m.scale(grow, grow);
        if (f == 0)
            root.place(Placement{20, caption, m, std::nullopt, QString(), 0});
        else
            root.move(20, m);
        if (f + 1 == kFrames)
            root.actions(Actions().stop());
        root.showFrame();
    }
    return movie.toSwf();
}

QByteArray wrongMovie(const QString &text, const QString &fontName)
{
    const double s = 160;
    MovieWriter movie(QSizeF(s, s), 12, {255, 255, 255});
    const int font = movie.defineFont(fontName, true);
    VectorPath cross = VectorPath::polyline({{-40, -40}, {40, 40}});
    cross.contours.push_back(VectorPath::polyline({{40, -40}, {-40, 40}}).contours[0]);
    const int mark =
        movie.defineShape(Shape().add(cross, std::nullopt, LineStyle{16, {220, 40, 40}}));
    const int caption =
        defineCaption(movie, font, text, QRectF(-80, -16, 160, 32), 26, {120, 120, 120});
    Timeline &root = movie.root();
    constexpr int kFrames = 12;
    for (int f = 0; f < kFrames; ++f) {
        // A shake that dies down.
        const double dx = (f % 2 ? -1 : 1) * 12.0 * (kFrames - 1 - f) / (kFrames - 1);
        const QTransform m = QTransform::fromTranslate(s / 2 + dx, s / 2 - 14);
        if (f == 0) {
            root.place(1, mark, m);
            root.place(2, caption, QTransform::fromTranslate(s / 2, s - 22));
        } else {
            root.move(1, m);
        }
        if (f + 1 == kFrames)
            root.actions(Actions().stop());
        root.showFrame();
    }
    return movie.toSwf();
}

} // namespace platform::swfwriter
