// SVG path data, curve approximation and the shape records written from them,
// read back with our own bit reader.
#include "SwfTags.h"
#include "platform/swfwriter/BitWriter.h"
#include "platform/swfwriter/ShapeEncoder.h"
#include "platform/swfwriter/VectorPath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::swfwriter;

namespace {

// signedBits gives the two's-complement width: 7 bits hold -64..63, so 64 and -65 need 8 bits, and
// 65535 needs 17.
TEST(BitWriter, SignedBitsIsTheSmallestFieldThatHoldsTheValue)
{
    const struct
    {
        qint64 value;
        int bits;
    } cases[] = {{0, 1},   {-1, 1}, {1, 2},   {-2, 2},    {63, 7},
                 {-64, 7}, {64, 8}, {-65, 8}, {65535, 17}};
    for (const auto &c : cases) {
        EXPECT_EQ(BitWriter::signedBits(c.value), c.bits) << c.value;
        BitWriter w;
        w.sb(qint32(c.value), c.bits);
        const QByteArray data = w.data();
        swftest::BitReader r(data);
        EXPECT_EQ(r.sb(c.bits), c.value) << c.value;
    }
}

TEST(BitWriter, BitFieldsAndBytesReadBackInOrder)
{
    BitWriter w;
    // The 3-bit and 4-bit fields fill 7 bits of the first byte; u16 pads the eighth bit before
    // writing its two bytes.
    w.ub(5, 3);
    w.sb(-3, 4);
    w.u16(0xBEEF); // aligns first
    w.ub(1, 1);
    // fb writes 16.16 fixed point: 1.5 × 65536 = 98304 = 0x18000, which is read back as a plain
    // 20-bit signed field.
    w.fb(1.5, 20);
    w.u32(0x12345678);
    const QByteArray data = w.data();
    swftest::BitReader r(data);
    EXPECT_EQ(r.ub(3), 5u);
    EXPECT_EQ(r.sb(4), -3);
    EXPECT_EQ(r.u16(), 0xBEEF);
    EXPECT_EQ(r.ub(1), 1u);
    EXPECT_EQ(r.sb(20), 0x18000);
    EXPECT_EQ(r.u32(), 0x12345678u);
    // 1 + 2 + 3 (21 bits, padded) + 4 = 10 bytes, so nothing follows the last field.
    EXPECT_EQ(r.pos(), data.size());
}

struct PathCase
{
    const char *name;
    const char *data;
    int contours;
    int edges;       // in the first contour
    bool closed;     // the first contour
    QPointF lastEnd; // of the first contour's last edge
};

class SvgPaths : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(SvgPaths, Parse)
{
    const PathCase &c = GetParam();
    QString error;
    const auto path = parseSvgPath(QString::fromLatin1(c.data), &error);
    ASSERT_TRUE(path) << error.toStdString();
    ASSERT_EQ(int(path->contours.size()), c.contours);
    const Contour &first = path->contours.front();
    EXPECT_EQ(int(first.edges.size()), c.edges);
    EXPECT_EQ(first.closed, c.closed);
    ASSERT_FALSE(first.edges.empty());
    EXPECT_NEAR(first.edges.back().end.x(), c.lastEnd.x(), 1e-9);
    EXPECT_NEAR(first.edges.back().end.y(), c.lastEnd.y(), 1e-9);
}

// Traces: in m10,20 20,20 20-20 the extra pairs are relative linetos ending at (50, 20); H/V runs
// (0,0)→(100,0)→(100,50)→(80,50)→(80,40); l1e1-2.5 moves (0.5, 0.5) by (10, -2.5). Z adds an edge
// back to the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgPaths,
    ::testing::Values(
        PathCase{"AbsoluteLines", "M 10 20 L 30 40 L 50 20 Z", 1, 3, true, {10, 20}},
        PathCase{"RelativeWithImplicitLineto", "m10,20 20,20 20-20", 1, 2, false, {50, 20}},
        PathCase{"HorizontalVertical", "M0 0H100V50h-20v-10", 1, 4, false, {80, 40}},
        PathCase{"PackedNumbers", "M.5.5l1e1-2.5", 1, 1, false, {10.5, -2}},
        PathCase{"QuadAndSmoothQuad", "M0 0Q50 100 100 0T200 0", 1, 2, false, {200, 0}},
        PathCase{"TwoContours", "M0 0L10 0L10 10ZM20 20L30 20", 2, 3, true, {0, 0}},
        PathCase{"ArcBecomesLine", "M0 0A5 5 0 0 1 10 10", 1, 1, false, {10, 10}},
        PathCase{"HanziWriterStyle",
                 "M 404 721 Q 453 700 477 700 Q 510 713 494 749 L 404 721 Z",
                 1,
                 3,
                 true,
                 {404, 721}}),
    [](const auto &info) { return std::string(info.param.name); });

// T mirrors the previous control point (50, 100) through the current point (100, 0): 2 × (100, 0)
// − (50, 100) = (150, −100).
TEST(SvgPaths, SmoothQuadReflectsThePreviousControlPoint)
{
    const auto path = parseSvgPath(QStringLiteral("M0 0Q50 100 100 0T200 0"));
    ASSERT_TRUE(path);
    const Edge &second = path->contours[0].edges[1];
    EXPECT_TRUE(second.curve);
    EXPECT_EQ(second.control, QPointF(150, -100));
}

TEST(SvgPaths, BadDataIsAnError)
{
    // Each string fails differently: a line before any M, an M with one coordinate, a non-number,
    // an unknown command, and a number after Z.
    for (const char *bad : {"L 10 10", "M 10", "M 0 0 L 5 x", "M 0 0 K 1 1", "M 0 0 Z 5"}) {
        QString error;
        EXPECT_FALSE(parseSvgPath(QString::fromLatin1(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

TEST(Cubic, QuadraticPiecesStayWithinTheTolerance)
{
    const QPointF p0(0, 0), c1(0, 400), c2(800, -300), p3(600, 200);
    for (double tolerance : {4.0, 0.5, 0.05}) {
        Contour c{p0, {}, false};
        appendCubic(c, p0, c1, c2, p3, tolerance);
        EXPECT_EQ(c.edges.back().end, p3);
        // Every quadratic piece, sampled, lies near the cubic at the matching parameter.
        const int n = int(c.edges.size());
        QPointF from = p0;
        double worst = 0;
        for (int i = 0; i < n; ++i) {
            const Edge &e = c.edges[i];
            for (double s = 0; s <= 1.0; s += 0.1) {
                const QPointF q =
                    (1 - s) * (1 - s) * from + 2 * (1 - s) * s * e.control + s * s * e.end;
                // The check assumes piece i spans the cubic's parameter range [i/n, (i+1)/n], with
                // s running across it.
                const double t = (i + s) / n, u = 1 - t;
                const QPointF b =
                    u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
                worst = std::max(worst, std::hypot(q.x() - b.x(), q.y() - b.y()));
            }
            from = e.end;
        }
        // Distance is taken at matched parameters, not to the nearest curve point, and the bound
        // allows 1.5 × the tolerance.
        EXPECT_LE(worst, tolerance * 1.5) << tolerance << " with " << n << " pieces";
    }
}

TEST(ShapeEncoder, RecordsReproduceThePointsInTwips)
{
    // Points become twips at 20 per pixel: 1.05 → 21, 2 → 40, 30 → 600, 40 → 800, and the control
    // point (10, 50) → (200, 1000).
    const auto path = parseSvgPath(QStringLiteral("M 1.05 2 L 30 2 L 30 40 Q 10 50 1.05 2"));
    ASSERT_TRUE(path);
    Shape shape;
    shape.add(*path, Rgba{255, 0, 0}, LineStyle{2, Rgba{0, 0, 255}});
    shape.add(VectorPath::polyline({{0, 0}, {0, 10}, {-5, 10}}), std::nullopt, LineStyle{1, {}});
    const auto decoded = swftest::decodeShape3(encodeDefineShape3(7, shape));
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.fillCount, 1);
    // There are two line styles, one per added path, but only one fill, because the polyline has
    // no fill.
    EXPECT_EQ(decoded.lineCount, 2);
    ASSERT_EQ(decoded.contours.size(), 2u);
    const auto &a = decoded.contours[0];
    const std::vector<QPoint> expected{{21, 40}, {600, 40}, {600, 800}, {21, 40}};
    EXPECT_EQ(a.points, expected);
    EXPECT_EQ(a.curved, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(a.fill, 1);
    EXPECT_EQ(a.line, 1);
    const auto &b = decoded.contours[1];
    EXPECT_EQ(b.points, (std::vector<QPoint>{{0, 0}, {0, 200}, {-100, 200}}));
    EXPECT_EQ(b.fill, 0);
    EXPECT_EQ(b.line, 2);
    // Bounds take in the curve's control point and half the widest line.
    EXPECT_EQ(decoded.bounds.left(), -100 - 20);
    // bottom() + 1 undoes the inclusive corner from rect(); 1000 is the control point's y, and 20
    // is half of the 2 px line.
    EXPECT_EQ(decoded.bounds.bottom() + 1, 1000 + 20);
}

TEST(ShapeEncoder, FilledOpenContourIsClosedAndLongEdgesAreSplit)
{
    // 5000 px = 100000 twips: more than one edge record can hold.
    Shape shape;
    // 100000 twips exceed one edge record: its width field allows at most 15 + 2 = 17 signed bits,
    // which hold up to 65535.
    shape.add(VectorPath::polyline({{0, 0}, {5000, 0}, {5000, 3}}), Rgba{});
    const auto decoded = swftest::decodeShape3(encodeDefineShape3(1, shape));
    ASSERT_TRUE(decoded.ok);
    ASSERT_EQ(decoded.contours.size(), 1u);
    const auto &pts = decoded.contours[0].points;
    EXPECT_GT(pts.size(), 4u);
    EXPECT_EQ(pts.front(), QPoint(0, 0));
    // The fill adds a closing edge back to (0, 0), and the corners at 100000 and 3 × 20 = 60 twips
    // must survive the split exactly.
    EXPECT_EQ(pts.back(), QPoint(0, 0));
    EXPECT_NE(std::find(pts.begin(), pts.end(), QPoint(100000, 0)), pts.end());
    EXPECT_NE(std::find(pts.begin(), pts.end(), QPoint(100000, 60)), pts.end());
}

} // namespace
