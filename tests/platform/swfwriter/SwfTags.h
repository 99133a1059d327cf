#pragma once
// A small reader of our own for checking the writer's output: the header, the
// list of tags, and the bit fields inside them.
#include <QByteArray>
#include <QPointF>
#include <QRect>
#include <vector>

namespace swftest {

struct Tag
{
    int code;
    QByteArray body;
};

struct File
{
    QByteArray signature; // "FWS" or "CWS"
    int version{0};
    quint32 declaredLength{0};
    quint32 actualLength{0}; // after decompression
    QRect frameTwips;
    double frameRate{0};
    int frameCount{0};
    std::vector<Tag> tags; // top level, End included
    bool ok{false};
};

File readSwf(const QByteArray &swf);
// Tags inside a DefineSprite body (after its id and frame count).
std::vector<Tag> spriteTags(const QByteArray &body, int *frameCount = nullptr);
std::vector<Tag> ofCode(const std::vector<Tag> &tags, int code);

class BitReader
{
public:
    explicit BitReader(const QByteArray &b, qsizetype at = 0) : m_b(b), m_pos(at) {}
    quint32 ub(int bits);
    qint32 sb(int bits);
    void align() { m_bit = 0; }
    quint8 u8();
    quint16 u16();
    quint32 u32();
    QRect rect();
    QByteArray cstring();
    qsizetype pos() const { return m_pos; }
    bool overrun() const { return m_overrun; }

private:
    const QByteArray &m_b;
    qsizetype m_pos;
    int m_bit{0};
    bool m_overrun{false};
};

// The outline of a DefineShape3 body: every contour as its absolute points in
// twips, with the fill-style-1 and line-style index it was drawn with.
struct DecodedContour
{
    std::vector<QPoint> points; // start, then each edge's end
    std::vector<bool> curved;   // per edge
    int fill{0}, line{0};
};
struct DecodedShape
{
    QRect bounds;
    int fillCount{0}, lineCount{0};
    std::vector<DecodedContour> contours;
    bool ok{false};
};
DecodedShape decodeShape3(const QByteArray &body);

} // namespace swftest
