#pragma once
// Builds small SWF movies for the player's tests: tags, shapes, placements,
// sprites, buttons, text fields and action code.
#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>

namespace swftest {

class Bits
{
public:
    void ub(quint32 v, int n);
    void sb(qint32 v, int n) { ub(quint32(v) & (n == 32 ? 0xffffffffu : ((1u << n) - 1)), n); }
    void flush();
    QByteArray bytes;

private:
    quint32 m_acc = 0;
    int m_count = 0;
};

QByteArray u16(int v);
QByteArray u32(quint32 v);
QByteArray rect(const QRectF &twips);
// The shape records of a rectangle filled with fill style 1 (a shape or a glyph).
QByteArray rectRecords(const QRectF &twips);
QByteArray matrix(const QTransform &m);

// An action program; bytes() ends it with the End action.
class Asm
{
public:
    Asm &op(int code);
    Asm &push(const QString &s);
    Asm &push(double d);
    Asm &pushInt(qint32 v);
    Asm &pushBool(bool b);
    Asm &pushUndefined();
    Asm &gotoFrame(int frame);
    Asm &gotoLabel(const QString &label);
    Asm &getUrl(const QString &url, const QString &target);
    Asm &setTarget(const QString &target);
    Asm &jump(qint16 offset);
    Asm &ifTrue(qint16 offset);
    Asm &raw(int code, const QByteArray &payload);
    Asm &trace(const QString &text) { return push(text).op(0x26); }
    Asm &setVar(const QString &name, const QString &value)
    {
        return push(name).push(value).op(0x1D);
    }
    QByteArray bytes() const { return m_code + QByteArray(1, '\0'); }
    int size() const { return int(m_code.size()); }

private:
    QByteArray m_code;
};

class SwfBuilder
{
public:
    explicit SwfBuilder(int version = 6, QSize stage = QSize(100, 100), double rate = 12);

    SwfBuilder &tag(int code, const QByteArray &body);
    SwfBuilder &background(const QColor &c);
    // DefineShape3: one rectangle (twips) in a solid colour, optionally curved corners.
    SwfBuilder &rectShape(int id, const QRectF &twips, const QColor &color);
    SwfBuilder &place(int depth, int id, const QTransform &m = {}, const QString &name = {},
                      int clipDepth = -1);
    SwfBuilder &move(int depth, const QTransform &m);
    SwfBuilder &remove(int depth);
    SwfBuilder &action(const Asm &code);
    SwfBuilder &label(const QString &label);
    SwfBuilder &showFrame();
    SwfBuilder &sprite(int id, const std::function<void(SwfBuilder &)> &body);
    SwfBuilder &editText(int id, const QRectF &twips, const QString &variable,
                         const QString &initial);
    // DefineButton2 showing shapeId in every state; the actions run on release.
    SwfBuilder &button(int id, int shapeId, const Asm &onRelease);
    QByteArray finish(bool compressed = false) const;
    QByteArray tags() const { return m_tags; }

private:
    QByteArray string(const QString &s) const;
    int m_version;
    QSize m_stage;
    double m_rate;
    int m_frames = 0;
    QByteArray m_tags;
};

} // namespace swftest
