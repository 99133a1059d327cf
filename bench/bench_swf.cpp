// The SWF player's cost: a stroke-order-like frame against QPainter drawing the
// same paths directly, and reading a large movie.
#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfRender.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace platform::swf;

namespace {

// Minimal writer: a DefineShape3 of `strokes` closed curved outlines, placed once.
struct Bits
{
    QByteArray bytes;
    quint32 acc = 0;
    int count = 0;
    // Appends the low n bits of v, most significant first, and emits a byte at every eighth bit;
    // for example ub(5, 3) then ub(0, 5) gives the bits 101 00000, the byte 0xA0.
    void ub(quint32 v, int n)
    {
        for (int i = n - 1; i >= 0; --i) {
            acc = (acc << 1) | ((v >> i) & 1);
            if (++count == 8) {
                bytes.append(char(acc));
                acc = 0;
                count = 0;
            }
        }
    }
    // Masks v to n bits in two's complement, so sb(-1, 4) writes 1111; n must stay below 32 for
    // the shift, and every call here uses at most 20.
    void sb(qint32 v, int n) { ub(quint32(v) & ((1u << n) - 1), n); }
    void flush()
    {
        // Pads with zero bits to the next byte boundary; it does nothing when the writer is
        // already aligned.
        if (count)
            ub(0, 8 - count);
    }
};

QByteArray le16(int v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

// Long-form record header: the code goes in the upper ten bits, 0x3f in the low six marks a 32-bit
// length that follows, so tag(32, …) starts with the bytes 3f 08.
QByteArray tag(int code, const QByteArray &body)
{
    QByteArray t = le16((code << 6) | 0x3f);
    QByteArray len(4, 0);
    qToLittleEndian<quint32>(quint32(body.size()), len.data());
    return t + len + body;
}

// A brush-like stroke: a closed outline of curves around a wavy centre line.
std::vector<QPointF> strokeOutline(int i, int points)
{
    // Upper edge left to right, then lower edge back right to left, about 240 units apart, so
    // points = 40 gives 82 points; each stroke sits 600 units below the one before.
    std::vector<QPointF> pts;
    const double y0 = 800 + i * 600, x0 = 800 + (i % 3) * 300;
    for (int k = 0; k <= points; ++k) {
        const double t = double(k) / points;
        pts.emplace_back(x0 + t * 6000, y0 + std::sin(t * 6 + i) * 300 - 120);
    }
    for (int k = points; k >= 0; --k) {
        const double t = double(k) / points;
        pts.emplace_back(x0 + t * 6000,
                         y0 + std::sin(t * 6 + i) * 300 + 120 + 80 * std::sin(t * 3));
    }
    return pts;
}

QByteArray characterMovie(int strokes, int points, int copies)
{
    QByteArray tags;
    for (int c = 0; c < copies; ++c) {
        QByteArray body = le16(c + 1);
        Bits r;
        r.ub(20, 5);
        // The shape's bounds: four 20-bit signed fields, 0 to 8000 on each axis.
        r.sb(0, 20), r.sb(8000, 20), r.sb(0, 20), r.sb(8000, 20);
        r.flush();
        body += r.bytes;
        body += QByteArray("\x01\x00\x20\x20\x20\xff\x00", 7); // one fill, no lines
        Bits b;
        b.ub(1, 4), b.ub(0, 4);
        for (int i = 0; i < strokes; ++i) {
            const auto pts = strokeOutline(i, points);
            b.ub(0, 1), b.ub(0x05, 5), b.ub(20, 5);
            b.sb(qRound(pts[0].x()), 20), b.sb(qRound(pts[0].y()), 20);
            b.ub(1, 1);
            QPoint at = pts[0].toPoint();
            // Consecutive point pairs become quadratic curves written as 17-bit signed deltas from
            // the current pen position; each step here is under 7400 units, well inside that
            // range.
            for (size_t k = 1; k + 1 < pts.size(); k += 2) {
                const QPoint ctrl = pts[k].toPoint(), to = pts[k + 1].toPoint();
                b.ub(1, 1), b.ub(0, 1), b.ub(15, 4);
                b.sb(ctrl.x() - at.x(), 17), b.sb(ctrl.y() - at.y(), 17);
                b.sb(to.x() - ctrl.x(), 17), b.sb(to.y() - ctrl.y(), 17);
                at = to;
            }
            const QPoint start = pts[0].toPoint();
            // A straight edge back to the first point closes the outline.
            b.ub(1, 1), b.ub(1, 1), b.ub(15, 4), b.ub(1, 1);
            b.sb(start.x() - at.x(), 17), b.sb(start.y() - at.y(), 17);
        }
        // A zero type bit and five zero flag bits end the shape records.
        b.ub(0, 6);
        b.flush();
        tags += tag(32, body + b.bytes);
    }
    tags += tag(26, QByteArray("\x06\x01\x00\x01\x00\x00", 6)); // place 1 at depth 1
    // A ShowFrame tag with a short header, then the End tag.
    tags += le16(1 << 6) + le16(0);
    Bits r;
    r.ub(20, 5);
    r.sb(0, 20), r.sb(8000, 20), r.sb(0, 20), r.sb(8000, 20);
    r.flush();
    // The frame rate is 8.8 fixed point, so 12 * 256 means 12 frames a second; the frame count is
    // 1.
    QByteArray body = r.bytes + le16(12 * 256) + le16(1) + tags;
    QByteArray head("FWS\x06", 4);
    QByteArray len(4, 0);
    // The stored length covers the whole file, including the eight header bytes.
    qToLittleEndian<quint32>(quint32(body.size() + 8), len.data());
    return head + len + body;
}

QImage canvas()
{
    // Left uninitialised; each benchmark fills it white before it draws.
    return QImage(400, 400, QImage::Format_ARGB32_Premultiplied);
}

void BM_DirectQPainter(benchmark::State &state)
{
    // The same outlines drawn straight with QPainter: the baseline.
    std::vector<QPainterPath> paths;
    // Pairs the points exactly as characterMovie does, so both benchmarks draw the same curves.
    for (int i = 0; i < 10; ++i) {
        const auto pts = strokeOutline(i, 40);
        QPainterPath p;
        p.moveTo(pts[0]);
        for (size_t k = 1; k + 1 < pts.size(); k += 2)
            p.quadTo(pts[k], pts[k + 1]);
        p.closeSubpath();
        paths.push_back(p);
    }
    QImage img = canvas();
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing);
        // A scale of 0.05 maps the 8000-unit stage onto the 400-pixel canvas.
        painter.setTransform(QTransform::fromScale(0.05, 0.05));
        for (const QPainterPath &p : paths)
            painter.fillPath(p, QColor(32, 32, 32));
    }
}
BENCHMARK(BM_DirectQPainter)->Unit(benchmark::kMicrosecond);

void BM_SwfFrame(benchmark::State &state)
{
    Player player(Movie::fromData(characterMovie(10, 40, 1)));
    player.start();
    QImage img = canvas();
    // Computed once; each iteration only advances the player and renders.
    const QTransform stage = showAllTransform(player.movie().frameRect, img.size());
    for (auto _ : state) {
        player.advance();
        img.fill(Qt::white);
        QPainter painter(&img);
        renderMovie(painter, player, stage);
    }
}
BENCHMARK(BM_SwfFrame)->Unit(benchmark::kMicrosecond);

void BM_ParseOneMegabyte(benchmark::State &state)
{
    const QByteArray file = characterMovie(10, 40, 560);
    // Reports the real file size, so the throughput follows from what was actually built.
    state.counters["bytes"] = double(file.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(Movie::fromData(file));
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_ParseOneMegabyte)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Set unconditionally, so a platform given in the environment is overridden.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
