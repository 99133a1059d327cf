// Timeline control, targets, variables and paths, trace and commands.
#include "Avm1Context.h"
#include "SwfPlayer.h"
#include "SwfStream.h"
#include "SwfStrings.h"

#include <QRegularExpression>
#include <climits>
#include <cmath>

namespace platform::swf {
namespace {

// The position in this table is the property index used by GetProperty and SetProperty: 0 is _x
// and 21 is _ymouse.
const char *const PropertyNames[] = {
    "_x",           "_y",           "_xscale",       "_yscale",       "_currentframe",
    "_totalframes", "_alpha",       "_visible",      "_width",        "_height",
    "_rotation",    "_target",      "_framesloaded", "_name",         "_droptarget",
    "_url",         "_highquality", "_focusrect",    "_soundbuftime", "_quality",
    "_xmouse",      "_ymouse"};

// A fraction is truncated (1.7 gives "_y"). A non-finite or out-of-range index gives an empty
// name, which callers treat as no property.
QString propertyName(double index)
{
    if (!std::isfinite(index) || index < 0 || index >= 22)
        return QString();
    return QString::fromLatin1(PropertyNames[int(index)]);
}

} // namespace

// Gives null when the target is unset or no longer refers to a clip.
MovieClip *Avm1::targetClip(Context &ctx)
{
    return ctx.target ? ctx.target->clip() : nullptr;
}

// Walks a slash or dot path from base, and a leading "/" starts at the root. A segment may be
// _root or _level0, _parent, this, or a child name. A step that reaches null ends the walk with
// null.
MovieClip *Avm1::resolveTarget(const QString &path, MovieClip *base)
{
    if (!base)
        return nullptr;
    MovieClip *clip = base;
    QString rest = path;
    if (rest.startsWith(QLatin1Char('/'))) {
        clip = m_player.root();
        rest = rest.mid(1);
    }
    const QStringList parts = rest.split(QRegularExpression(QStringLiteral("[/.]")));
    for (qsizetype i = 0; i < parts.size() && clip; ++i) {
        const QString &p = parts[i];
        // Empty parts come from a doubled separator or from one at either end, and they are
        // skipped.
        if (p.isEmpty()) {
            // ".." splits into two empty parts around the dot
            if (i + 1 < parts.size() && parts[i + 1].isEmpty() &&
                rest.contains(QLatin1String(".."))) {
                // "../x" splits into "", "", "", "x". The first two empty parts move to the parent
                // and the third is skipped. The contains check covers the whole path, not this
                // position.
                clip = clip->parent;
                ++i;
            }
            continue;
        }
        if (p.compare(QLatin1String("_root"), Qt::CaseInsensitive) == 0 ||
            p.compare(QLatin1String("_level0"), Qt::CaseInsensitive) == 0) {
            clip = m_player.root();
        } else if (p.compare(QLatin1String("_parent"), Qt::CaseInsensitive) == 0) {
            clip = clip->parent;
        } else if (p.compare(QLatin1String("this"), Qt::CaseInsensitive) == 0) {
            continue;
        } else {
            // Sprite children are found by name first. Failing that, an own member is used when it
            // holds a clip object.
            DisplayObject *child = clip->childByName(p);
            if (child && child->kind == CharacterKind::Sprite) {
                clip = static_cast<MovieClip *>(child);
            } else {
                const Value v = clip->object->getOwn(p);
                clip = v.type == Value::Object ? v.obj->clip() : nullptr;
            }
        }
    }
    return clip;
}

// The search order is this, _global, with objects innermost first, the function's locals, the
// scope chain innermost first, the target clip, and finally the globals.
Value Avm1::lookup(Context &ctx, const QString &name)
{
    if (name.compare(QLatin1String("this"), Qt::CaseInsensitive) == 0)
        return Value::object(ctx.self);
    if (name.compare(QLatin1String("_global"), Qt::CaseInsensitive) == 0)
        return Value::object(m_global);
    for (auto it = ctx.with.rbegin(); it != ctx.with.rend(); ++it) {
        bool found = false;
        (*it)->getOwn(name, &found);
        // A with object is searched with a full get only when the name is its own or the object is
        // a clip. An undefined result from a clip falls through unless the name is its own.
        if (found || (*it)->clip())
            if (Value v = (*it)->get(name, *this); !v.isUndefined() || found)
                return v;
    }
    if (ctx.activation) {
        bool found = false;
        Value v = ctx.activation->getOwn(name, &found);
        if (found)
            return v;
    }
    for (auto it = ctx.scope.rbegin(); it != ctx.scope.rend(); ++it) {
        bool found = false;
        Value v = (*it)->getOwn(name, &found);
        if (found)
            return v;
    }
    if (ctx.target) {
        Value v = ctx.target->get(name, *this);
        if (!v.isUndefined())
            return v;
    }
    return m_global->get(name, *this);
}

// Writes to locals or a scope object only when it already holds the name. Any other name goes to
// the target clip, and it is dropped when there is no target.
void Avm1::assign(Context &ctx, const QString &name, const Value &v)
{
    if (ctx.activation && ctx.activation->hasOwn(name)) {
        ctx.activation->setOwn(name, v);
        return;
    }
    for (auto it = ctx.scope.rbegin(); it != ctx.scope.rend(); ++it)
        if ((*it)->hasOwn(name)) {
            (*it)->setOwn(name, v);
            return;
        }
    if (ctx.target)
        ctx.target->set(name, v, *this);
}

// Splits "a.b.c" / "/a/b:c" into the object path and the last name.
static bool splitPath(const QString &path, QString &object, QString &name)
{
    // A colon takes precedence over a dot: "/a/b:c" splits into "/a/b" and "c", and "a.b.c" into
    // "a.b" and "c". A leading ".." whose last dot lies in those two characters, as in "../x", is
    // not split.
    qsizetype cut = path.lastIndexOf(QLatin1Char(':'));
    if (cut < 0)
        cut = path.lastIndexOf(QLatin1Char('.'));
    if (cut < 0 || (path.startsWith(QLatin1String("..")) && cut < 2))
        return false;
    object = path.left(cut);
    name = path.mid(cut + 1);
    return true;
}

// A split path resolves its clip part from base and then reads the member. An unsplit path with a
// slash names a clip itself. Anything else is a normal lookup with base as target and this.
Value Avm1::getVariable(const QString &path, MovieClip *base)
{
    if (!base)
        return Value();
    Context ctx;
    ctx.target = ctx.original = ctx.self = base->object;
    QString object, name;
    if (splitPath(path, object, name)) {
        MovieClip *clip = resolveTarget(object, base);
        return clip ? clip->object->get(name, *this) : Value();
    }
    if (path.contains(QLatin1Char('/'))) {
        MovieClip *clip = resolveTarget(path, base);
        return clip ? Value::object(clip->object) : Value();
    }
    return lookup(ctx, path);
}

// When the clip part does not resolve, the write is dropped. Plain names are set on base directly,
// bypassing locals and scopes.
void Avm1::setVariable(const QString &path, const Value &value, MovieClip *base)
{
    if (!base)
        return;
    QString object, name;
    if (splitPath(path, object, name)) {
        if (MovieClip *clip = resolveTarget(object, base))
            clip->object->set(name, value, *this);
        return;
    }
    base->object->set(path, value, *this);
}

// Carriage returns become newlines, and nothing is sent when no sink is set.
void Avm1::trace(const QString &line)
{
    if (m_player.traceSink) {
        QString text = line;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        m_player.traceSink(text);
    }
}

// A string may carry a "path:" prefix that is resolved from the target. Numeric text is a
// one-based frame plus bias, and other text is a label. A target below 0 is ignored, so a label
// that resolves negative does nothing.
void Avm1::gotoValue(Context &ctx, const Value &frame, bool play, int bias)
{
    MovieClip *clip = targetClip(ctx);
    if (!clip)
        return;
    int target = -1;
    if (frame.type == Value::String) {
        QString s = frame.str;
        const qsizetype colon = s.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            clip = resolveTarget(s.left(colon), clip);
            s = s.mid(colon + 1);
        }
        if (!clip)
            return;
        bool ok = false;
        const int n = s.toInt(&ok);
        target = ok ? n - 1 + bias : clip->timeline->frameForLabel(s);
    } else {
        const double d = toNumber(frame);
        if (!std::isfinite(d))
            return;
        // Frame numbers wrap like 32-bit integers; frames before the first are ignored.
        const double wrapped = std::fmod(std::floor(d), 4294967296.0);
        // Example: -1 floors to -1, wraps to 4294967295 and reads back as -1, so the target
        // becomes -2 and is ignored.
        const auto n = qint32(quint32(qint64(wrapped < 0 ? wrapped + 4294967296.0 : wrapped)));
        // The clamp keeps n plus a bias of up to 65535 from overflowing int.
        target = int(std::min<qint64>(qint64(n) - 1 + bias, INT_MAX));
    }
    if (target < 0)
        return;
    m_player.gotoFrame(clip, target, play);
}

// Runs the actions of another frame without moving the playhead. Text is read as a one-based frame
// number or else as a label, and frames outside the timeline are ignored.
void Avm1::callFrameValue(Context &ctx, const Value &frame)
{
    MovieClip *clip = targetClip(ctx);
    if (!clip)
        return;
    int target = -1;
    QString s = toString(frame);
    const qsizetype colon = s.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        clip = resolveTarget(s.left(colon), clip);
        s = s.mid(colon + 1);
    }
    if (!clip)
        return;
    bool ok = false;
    const double n = s.toDouble(&ok);
    if (ok && std::isfinite(n))
        target = int(std::fmod(std::floor(n) - 1, 4294967296.0));
    else
        target = clip->timeline->frameForLabel(s);
    if (target < 0 || target >= clip->timeline->frameCount())
        return;
    // Holding the object lets the loop test after each block whether the clip still exists, and it
    // stops once a block removes it.
    const auto keep = clip->object;
    for (const QByteArray &code : clip->timeline->frames[size_t(target)].actions) {
        if (!keep->clip())
            break;
        run(code, keep->clip());
    }
}

// Handles the timeline, target, variable, property and command opcodes. It returns false for any
// other opcode so the caller can dispatch it elsewhere, and data and len describe the operand
// bytes.
bool Avm1::frameAction(Context &ctx, int op, const char *data, int len)
{
    switch (op) {
    case 0x04:
    case 0x05: { // NextFrame PrevFrame
        if (MovieClip *c = targetClip(ctx))
            m_player.gotoFrame(c, c->frame + (op == 0x04 ? 1 : -1), false);
        return true;
    }
    case 0x06:
    case 0x07: // Play Stop
        if (MovieClip *c = targetClip(ctx))
            c->playing = op == 0x06;
        return true;
    case 0x08:
    case 0x09: // ToggleQuality StopSounds
        return true;
    // The operand is already a zero-based u16 frame with no bias, and it needs both bytes.
    case 0x81: // GotoFrame
        if (len >= 2)
            if (MovieClip *c = targetClip(ctx))
                m_player.gotoFrame(c, readU16(data), false);
        return true;
    case 0x8C: { // GoToLabel
        SwfStream s(data, len);
        if (MovieClip *c = targetClip(ctx)) {
            const int f = c->timeline->frameForLabel(decodeSwfString(s.cstring(), m_version));
            if (f >= 0)
                m_player.gotoFrame(c, f, false);
        }
        return true;
    }
    case 0x9F: { // GotoFrame2
        SwfStream s(data, len);
        // Flag bit 0 selects play, and bit 1 means a u16 bias follows that is added to the frame.
        const quint8 flags = s.u8();
        const int bias = (flags & 0x02) ? s.u16() : 0;
        gotoValue(ctx, ctx.pop(), flags & 0x01, bias);
        return true;
    }
    // No frames are skipped. WaitForFrame2 only pops its frame operand.
    case 0x8A: // WaitForFrame: everything is loaded
    case 0x8D: // WaitForFrame2
        if (op == 0x8D)
            ctx.pop();
        return true;
    // The path resolves from the original clip, not the current target, so successive SetTargets
    // do not compound. An empty or unresolved path restores the original.
    case 0x8B: { // SetTarget
        SwfStream s(data, len);
        const QString path = decodeSwfString(s.cstring(), m_version);
        MovieClip *base = ctx.original ? ctx.original->clip() : nullptr;
        MovieClip *c = path.isEmpty() ? base : resolveTarget(path, base);
        ctx.target = c ? c->object : ctx.original;
        return true;
    }
    case 0x20: { // SetTarget2
        const Value v = ctx.pop();
        MovieClip *base = ctx.original ? ctx.original->clip() : nullptr;
        // Accepts either a clip object or a path string.
        MovieClip *c = v.type == Value::Object ? v.obj->clip()
                       : toString(v).isEmpty() ? base
                                               : resolveTarget(toString(v), base);
        ctx.target = c ? c->object : ctx.original;
        return true;
    }
    // Names with ':' or '/' resolve as clip paths from the target. Dotted names look up the first
    // segment and follow members, so "a.b.c" reads a, then b, then c. Anything else is a plain
    // lookup.
    case 0x1C: { // GetVariable
        const QString name = toString(ctx.pop());
        QString object, member;
        MovieClip *base = targetClip(ctx);
        if (base && (name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('/')))) {
            ctx.push(getVariable(name, base));
        } else if (splitPath(name, object, member)) {
            Value v = lookup(ctx, object.section(QLatin1Char('.'), 0, 0));
            const QStringList rest =
                object.section(QLatin1Char('.'), 1).split(QLatin1Char('.'), Qt::SkipEmptyParts);
            for (const QString &part : rest)
                v = getMember(v, part);
            ctx.push(getMember(v, member));
        } else {
            ctx.push(lookup(ctx, name));
        }
        return true;
    }
    // Mirrors GetVariable, but plain names go through assign.
    case 0x1D: { // SetVariable
        const Value value = ctx.pop();
        const QString name = toString(ctx.pop());
        QString object, member;
        MovieClip *base = targetClip(ctx);
        if (base && (name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('/')))) {
            setVariable(name, value, base);
        } else if (splitPath(name, object, member)) {
            Value v = lookup(ctx, object.section(QLatin1Char('.'), 0, 0));
            const QStringList rest =
                object.section(QLatin1Char('.'), 1).split(QLatin1Char('.'), Qt::SkipEmptyParts);
            for (const QString &part : rest)
                v = getMember(v, part);
            setMember(v, member, value);
        } else {
            assign(ctx, name, value);
        }
        return true;
    }
    // The property index is on top of the stack and the target below it, and an empty target means
    // the current one.
    case 0x22: { // GetProperty
        const QString name = propertyName(toNumber(ctx.pop()));
        const Value t = ctx.pop();
        MovieClip *c = t.type == Value::Object ? t.obj->clip()
                       : toString(t).isEmpty() ? targetClip(ctx)
                                               : resolveTarget(toString(t), targetClip(ctx));
        bool found = false;
        ctx.push(c && !name.isEmpty() ? clipProperty(c, name, &found) : Value());
        return true;
    }
    case 0x23: { // SetProperty
        const Value value = ctx.pop();
        const QString name = propertyName(toNumber(ctx.pop()));
        const Value t = ctx.pop();
        MovieClip *c = t.type == Value::Object ? t.obj->clip()
                       : toString(t).isEmpty() ? targetClip(ctx)
                                               : resolveTarget(toString(t), targetClip(ctx));
        if (c && !name.isEmpty())
            setClipProperty(c, name, value);
        return true;
    }
    case 0x26: { // Trace
        const Value v = ctx.pop();
        // Undefined always prints "undefined", even before version 7 where toString gives "".
        trace(v.isUndefined() ? QStringLiteral("undefined") : toString(v));
        return true;
    }
    // Only "FSCommand:" URLs are passed on, as the text after the 10-character prefix together
    // with the target; other URLs are ignored.
    case 0x83: { // GetURL
        SwfStream s(data, len);
        const QString url = decodeSwfString(s.cstring(), m_version);
        const QString target = decodeSwfString(s.cstring(), m_version);
        if (url.startsWith(QLatin1String("FSCommand:"), Qt::CaseInsensitive) &&
            m_player.commandSink)
            m_player.commandSink(url.mid(10), target);
        return true;
    }
    // The target is on top of the stack and the URL below it.
    case 0x9A: { // GetURL2
        const QString target = toString(ctx.pop());
        const QString url = toString(ctx.pop());
        if (url.startsWith(QLatin1String("FSCommand:"), Qt::CaseInsensitive) &&
            m_player.commandSink)
            m_player.commandSink(url.mid(10), target);
        return true;
    }
    case 0x9E: // Call
        callFrameValue(ctx, ctx.pop());
        return true;
    // The operands are still popped so the stack stays balanced.
    case 0x24: // CloneSprite: not supported
        ctx.pop(), ctx.pop(), ctx.pop();
        return true;
    case 0x25: // RemoveSprite
        ctx.pop();
        return true;
    // Pops the target and the lock flag, then the constrain flag, and four bounds only when
    // constrain is true.
    case 0x27: { // StartDrag
        ctx.pop();
        ctx.pop();
        if (toBool(ctx.pop()))
            for (int i = 0; i < 4; ++i)
                ctx.pop();
        return true;
    }
    case 0x28: // EndDrag
        return true;
    default:
        return false;
    }
}

} // namespace platform::swf
