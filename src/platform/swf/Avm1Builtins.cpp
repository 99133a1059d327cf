// Built-in functions and objects, and the properties of clips.
#include "Avm1Context.h"
#include "SwfPlayer.h"
#include "SwfRender.h"

#include <QRegularExpression>
#include <cmath>
#include <random>

namespace platform::swf {
namespace {

// Returns the argument at index i, or undefined when fewer were passed, so natives can read
// optional parameters without checking the size first.
Value arg(const std::vector<Value> &args, size_t i)
{
    return i < args.size() ? args[i] : Value();
}

// Translation, per-axis scale and rotation read back from a clip matrix, all in matrix units
// (rotation in radians); clipProperty divides x and y by 20 to report them.
struct Decomposed
{
    double x, y, xscale, yscale, rotation;
};

// Each scale is the length of one basis row, and rotation is the angle of the first row, in (-π,
// π]. No shear term is kept. Example: m11 = 0, m12 = 2, m21 = -3, m22 = 0 gives xscale 2, yscale 3
// and rotation π/2.
Decomposed decompose(const QTransform &m)
{
    return {m.dx(), m.dy(), std::hypot(m.m11(), m.m12()), std::hypot(m.m21(), m.m22()),
            std::atan2(m.m12(), m.m11())};
}

// Inverse of decompose: rotates the scaled unit axes, with the x row (xscale·cos, xscale·sin) and
// the y row (-yscale·sin, yscale·cos). Example: xscale 2, yscale 3 and rotation π/2 rebuild m11 =
// 0, m12 = 2, m21 = -3, m22 = 0.
QTransform compose(const Decomposed &d)
{
    const double c = std::cos(d.rotation), s = std::sin(d.rotation);
    return QTransform(d.xscale * c, d.xscale * s, -d.yscale * s, d.yscale * c, d.x, d.y);
}

// Builds a slash path by recursing up to the parentless root, which is "/". The check avoids a
// doubled slash right after the root, so a child of the root gives "/a" and a grandchild gives
// "/a/b".
QString slashPath(const MovieClip *c)
{
    if (!c->parent)
        return QStringLiteral("/");
    const QString up = slashPath(c->parent);
    return (up == QLatin1String("/") ? up : up + QLatin1Char('/')) + c->name;
}

} // namespace

// Reads a built-in underscore property. Positions and sizes are in matrix units divided by 20,
// scales and alpha are percentages, and rotation is in degrees. *found is cleared only for names
// that are not listed, so the caller can fall back to ordinary members. Example: m11 = 1.5 and m12
// = 0 give _xscale 150.
Value Avm1::clipProperty(MovieClip *c, const QString &n, bool *found)
{
    *found = true;
    // Matching ignores case, so "_X" reads the same as "_x".
    const QString name = n.toLower();
    const Decomposed d = decompose(c->matrix);
    if (name == QLatin1String("_x"))
        return Value::number(d.x / 20);
    if (name == QLatin1String("_y"))
        return Value::number(d.y / 20);
    if (name == QLatin1String("_xscale"))
        return Value::number(d.xscale * 100);
    if (name == QLatin1String("_yscale"))
        return Value::number(d.yscale * 100);
    // atan2 keeps the result in (-180, 180].
    if (name == QLatin1String("_rotation"))
        return Value::number(d.rotation * 180 / M_PI);
    // The alpha multiplier is stored as a fraction; am 0.5 reports 50.
    if (name == QLatin1String("_alpha"))
        return Value::number(c->cxform.am * 100);
    if (name == QLatin1String("_visible"))
        return Value::boolean(c->visible);
    if (name == QLatin1String("_width") || name == QLatin1String("_height")) {
        // The bounds are mapped through the full matrix, so rotation or scaling widens the
        // axis-aligned box that is reported.
        const QRectF r = c->matrix.mapRect(objectBounds(c));
        return Value::number((name == QLatin1String("_width") ? r.width() : r.height()) / 20);
    }
    // Frames are stored zero-based and reported one-based.
    if (name == QLatin1String("_currentframe"))
        return Value::number(c->frame + 1);
    // Both names report the full frame count, so every frame counts as loaded.
    if (name == QLatin1String("_totalframes") || name == QLatin1String("_framesloaded"))
        return Value::number(c->frameCount());
    if (name == QLatin1String("_name"))
        return Value::string(c->name);
    if (name == QLatin1String("_target"))
        return Value::string(slashPath(c));
    // The root has no parent, so _parent is undefined there.
    if (name == QLatin1String("_parent"))
        return c->parent ? Value::object(c->parent->object) : Value();
    if (name == QLatin1String("_root") || name == QLatin1String("_level0"))
        return Value::object(m_player.root()->object);
    // From here on the values are fixed, because no clip state backs them.
    if (name == QLatin1String("_url") || name == QLatin1String("_droptarget"))
        return Value::string(QString());
    if (name == QLatin1String("_quality"))
        return Value::string(QStringLiteral("HIGH"));
    if (name == QLatin1String("_highquality") || name == QLatin1String("_focusrect"))
        return Value::number(1);
    if (name == QLatin1String("_soundbuftime"))
        return Value::number(5);
    if (name == QLatin1String("_xmouse") || name == QLatin1String("_ymouse"))
        return Value::number(0);
    *found = false;
    return Value();
}

// Writes a built-in property. It returns false only for names clipProperty does not know, so the
// caller can store those as plain members. A NaN or infinite number leaves the clip unchanged but
// still counts as handled.
bool Avm1::setClipProperty(MovieClip *c, const QString &n, const Value &v)
{
    const QString name = n.toLower();
    // The conversion runs before the name is checked, so an object value has its valueOf called
    // even for _visible or _name.
    const double x = toNumber(v);
    Decomposed d = decompose(c->matrix);
    if (name == QLatin1String("_visible")) {
        c->visible = toBool(v);
        return true;
    }
    if (name == QLatin1String("_name")) {
        c->name = toString(v);
        return true;
    }
    if (name == QLatin1String("_alpha")) {
        if (std::isfinite(x))
            c->cxform.am = x / 100;
        return true;
    }
    // Scales the matching axis by requested/current size. Example: a clip 100 wide set to _width
    // 50 has its xscale halved. A current size of 0 is skipped, which avoids a division by zero.
    if (name == QLatin1String("_width") || name == QLatin1String("_height")) {
        const QRectF r = c->matrix.mapRect(objectBounds(c));
        const bool w = name == QLatin1String("_width");
        const double now = (w ? r.width() : r.height()) / 20;
        if (std::isfinite(x) && now > 0) {
            (w ? d.xscale : d.yscale) *= x / now;
            c->matrix = compose(d);
        }
        return true;
    }
    // Only the chosen component is overwritten and the others are recomposed unchanged, so setting
    // _rotation keeps both scales.
    double *field = name == QLatin1String("_x")          ? &d.x
                    : name == QLatin1String("_y")        ? &d.y
                    : name == QLatin1String("_xscale")   ? &d.xscale
                    : name == QLatin1String("_yscale")   ? &d.yscale
                    : name == QLatin1String("_rotation") ? &d.rotation
                                                         : nullptr;
    // Not writable here: a name that clipProperty knows swallows the assignment and returns true,
    // while an unknown name returns false.
    if (!field) {
        bool found = false;
        clipProperty(c, name, &found);
        return found; // read-only properties ignore the assignment
    }
    // Otherwise the value goes back to matrix units: _x and _y times 20, _rotation from degrees to
    // radians, scales from percent (50 becomes 0.5).
    if (!std::isfinite(x))
        return true;
    *field = field == &d.x || field == &d.y ? x * 20
             : field == &d.rotation         ? x * M_PI / 180
                                            : x / 100;
    // Rebuilding from the decomposed parts drops any shear the matrix had.
    c->matrix = compose(d);
    return true;
}

// The object and function prototypes are created with make directly, and the function prototype
// chains to the object prototype. Every other prototype and the global object come from newObject
// after them. Natives are then stored as own properties of these objects.
void Avm1::installBuiltins()
{
    m_objectProto = make<AsObject>();
    m_functionProto = make<AsObject>();
    m_functionProto->proto = m_objectProto;
    m_arrayProto = newObject();
    m_stringProto = newObject();
    m_clipProto = newObject();
    m_global = newObject();
    // Wraps a native in a function object and stores it as an own property of o under the given
    // name.
    auto def = [this](const ObjectPtr &o, const char *name, NativeFunction f) {
        o->setOwn(QString::fromLatin1(name), Value::object(newFunction(std::move(f))));
    };
    // Natives may run with a null or non-clip this. clipOf then returns nullptr, and each clip
    // method does nothing but return undefined.
    auto clipOf = [](const ObjectPtr &self) { return self ? self->clip() : nullptr; };

    // Clip methods.
    auto gotoMethod = [this, clipOf](bool play) {
        // A fresh Context that targets the clip makes gotoValue resolve "path:frame" strings and
        // labels relative to that clip, with no bias.
        return [this, clipOf, play](Avm1 &, const ObjectPtr &self, std::vector<Value> &args) {
            if (MovieClip *c = clipOf(self)) {
                Context ctx;
                ctx.target = ctx.original = c->object;
                gotoValue(ctx, arg(args, 0), play, 0);
            }
            return Value();
        };
    };
    def(m_clipProto, "gotoAndPlay", gotoMethod(true));
    def(m_clipProto, "gotoAndStop", gotoMethod(false));
    def(m_clipProto, "play", [clipOf](Avm1 &, const ObjectPtr &self, std::vector<Value> &) {
        if (MovieClip *c = clipOf(self))
            c->playing = true;
        return Value();
    });
    def(m_clipProto, "stop", [clipOf](Avm1 &, const ObjectPtr &self, std::vector<Value> &) {
        if (MovieClip *c = clipOf(self))
            c->playing = false;
        return Value();
    });
    // Moves one frame without playing. Range handling is left to gotoFrame.
    auto step = [this, clipOf](int delta) {
        return [this, clipOf, delta](Avm1 &, const ObjectPtr &self, std::vector<Value> &) {
            if (MovieClip *c = clipOf(self))
                m_player.gotoFrame(c, c->frame + delta, false);
            return Value();
        };
    };
    def(m_clipProto, "nextFrame", step(1));
    def(m_clipProto, "prevFrame", step(-1));
    // Both report the file length, so a preloader sees the whole movie as loaded.
    auto bytes = [this](Avm1 &, const ObjectPtr &, std::vector<Value> &) {
        return Value::number(m_player.movie().fileLength);
    };
    def(m_clipProto, "getBytesLoaded", bytes);
    def(m_clipProto, "getBytesTotal", bytes);

    // Conversions and numbers.
    def(m_global, "Number", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        // With no argument this returns 0, whereas toNumber(undefined) gives NaN from version 7.
        return Value::number(a.empty() ? 0 : vm.toNumber(a[0]));
    });
    def(m_global, "String", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        return Value::string(a.empty() ? QString() : vm.toString(a[0]));
    });
    def(m_global, "Boolean", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        return Value::boolean(!a.empty() && vm.toBool(a[0]));
    });
    def(m_global, "isNaN", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        return Value::boolean(std::isnan(vm.toNumber(arg(a, 0))));
    });
    // Trims the text, takes an optional sign, then reads digits until the first character that is
    // not valid in the radix. It returns NaN when no digit was read. Examples: "12px" gives 12,
    // "0x1F" gives 31, and ("z", 36) gives 35.
    def(m_global, "parseInt", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        QString s = vm.toString(arg(a, 0)).trimmed();
        int radix = a.size() > 1 ? int(vm.toNumber(a[1])) : 10;
        // The hex prefix switches the radix only when no radix argument was given. It is checked
        // before the sign, so "-0x10" reads the 0, stops at x and gives -0.
        if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && a.size() < 2)
            s = s.mid(2), radix = 16;
        // A radix outside 2..36 gives NaN.
        if (radix < 2 || radix > 36)
            return Value::number(NAN);
        const bool negative = s.startsWith(QLatin1Char('-'));
        qsizetype n = (negative || s.startsWith(QLatin1Char('+'))) ? 1 : 0;
        double v = 0;
        bool any = false;
        for (; n < s.size(); ++n) {
            // Lower-casing makes 'A' and 'a' both 10. Any other character maps to 99, which ends
            // the scan in every radix.
            const char16_t ch = QChar(s[n]).toLower().unicode();
            const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                              : ch >= 'a' && ch <= 'z' ? ch - 'a' + 10
                                                       : 99;
            if (digit >= radix)
                break;
            v = v * radix + digit;
            any = true;
        }
        const bool ok = any;
        v = negative ? -v : v;
        return Value::number(ok ? double(v) : NAN);
    });
    // Only string arguments are matched. Any other type is matched against an empty string and
    // gives NaN.
    def(m_global, "parseFloat", [](Avm1 &, const ObjectPtr &, std::vector<Value> &a) {
        // The regex is compiled once and matches a numeric prefix: "3.5abc" gives 3.5, ".5" gives
        // 0.5, and "1e3x" gives 1000.
        static const QRegularExpression re(
            QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
        const Value v = arg(a, 0);
        const auto m = re.match(v.type == Value::String ? v.str : QString());
        return Value::number(m.hasMatch() ? m.captured(0).trimmed().toDouble() : NAN);
    });
    m_global->setOwn(QStringLiteral("NaN"), Value::number(NAN));
    m_global->setOwn(QStringLiteral("Infinity"), Value::number(INFINITY));
    auto math = newObject();
    m_global->setOwn(QStringLiteral("Math"), Value::object(math));
    // Registers a Math function that applies f to the first argument converted to a number; a
    // missing argument converts from undefined.
    auto unary = [&](const char *name, double (*f)(double)) {
        def(math, name, [f](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
            return Value::number(f(vm.toNumber(arg(a, 0))));
        });
    };
    unary("abs", [](double x) { return std::fabs(x); });
    unary("floor", [](double x) { return std::floor(x); });
    unary("ceil", [](double x) { return std::ceil(x); });
    // Adding 0.5 before the floor rounds halves upward, so -2.5 gives -2 and 2.5 gives 3.
    unary("round", [](double x) { return std::floor(x + 0.5); });
    unary("sqrt", [](double x) { return std::sqrt(x); });
    unary("sin", [](double x) { return std::sin(x); });
    unary("cos", [](double x) { return std::cos(x); });
    // Only the first two arguments are compared. fmax and fmin return the other operand when one
    // is NaN.
    def(math, "max", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        return Value::number(std::fmax(vm.toNumber(arg(a, 0)), vm.toNumber(arg(a, 1))));
    });
    def(math, "min", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        return Value::number(std::fmin(vm.toNumber(arg(a, 0)), vm.toNumber(arg(a, 1))));
    });
    def(math, "pow", [](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        return Value::number(std::pow(vm.toNumber(arg(a, 0)), vm.toNumber(arg(a, 1))));
    });
    def(math, "random", [](Avm1 &, const ObjectPtr &, std::vector<Value> &) {
        // One generator, seeded once from random_device, is shared by all calls. Results lie in
        // [0, 1).
        static std::mt19937 gen{std::random_device{}()};
        return Value::number(std::uniform_real_distribution<double>(0, 1)(gen));
    });
    math->setOwn(QStringLiteral("PI"), Value::number(M_PI));

    // Object and Array constructors.
    auto objectCtor = newFunction([this](Avm1 &, const ObjectPtr &, std::vector<Value> &) {
        // Arguments and this are ignored; every call returns a new plain object.
        return Value::object(newObject());
    });
    objectCtor->setOwn(QStringLiteral("prototype"), Value::object(m_objectProto));
    m_global->setOwn(QStringLiteral("Object"), Value::object(objectCtor));
    auto arrayCtor = newFunction([this](Avm1 &vm, const ObjectPtr &, std::vector<Value> &a) {
        // A single numeric argument only sets length and stores no elements, so Array(3) has
        // length 3 with indices 0..2 undefined. Any other argument list becomes the elements.
        if (a.size() == 1 && a[0].type == Value::Number) {
            auto arr = newArray({});
            arr->setOwn(QStringLiteral("length"), a[0]);
            return Value::object(arr);
        }
        return Value::object(newArray(a));
    });
    arrayCtor->setOwn(QStringLiteral("prototype"), Value::object(m_arrayProto));
    m_global->setOwn(QStringLiteral("Array"), Value::object(arrayCtor));
    // Appends at indices length, length+1, and so on, then stores and returns the new length. A
    // negative or non-finite length counts as 0. Example: length 2 with push(a, b) writes "2" and
    // "3" and gives length 4.
    def(m_arrayProto, "push", [](Avm1 &vm, const ObjectPtr &self, std::vector<Value> &a) {
        if (!self)
            return Value();
        double n = vm.toNumber(self->getOwn(QStringLiteral("length")));
        n = std::isfinite(n) && n >= 0 ? n : 0;
        for (const Value &v : a)
            self->setOwn(QString::number(qint64(n++)), v);
        self->setOwn(QStringLiteral("length"), Value::number(n));
        return Value::number(n);
    });
    // The separator defaults to ",". Indices 0..length-1 are read, capped at 100000, and a
    // non-finite length gives "". Missing elements convert from undefined, which is "" before
    // version 7.
    def(m_arrayProto, "join", [](Avm1 &vm, const ObjectPtr &self, std::vector<Value> &a) {
        if (!self)
            return Value();
        const QString sep = a.empty() ? QStringLiteral(",") : vm.toString(a[0]);
        const double n = vm.toNumber(self->getOwn(QStringLiteral("length")));
        QStringList parts;
        for (qint64 i = 0; std::isfinite(n) && i < qint64(std::min(n, 1e5)); ++i)
            parts << vm.toString(self->getOwn(QString::number(i)));
        return Value::string(parts.join(sep));
    });
    // toString shares the join function object, so arrays convert to comma-separated text.
    m_arrayProto->setOwn(QStringLiteral("toString"), m_arrayProto->getOwn(QStringLiteral("join")));

    // String methods (`this` carries the string in __value__).
    auto text = [](Avm1 &vm, const ObjectPtr &self) {
        // A null this yields an empty string.
        return self ? vm.toString(self->getOwn(QStringLiteral("__value__"))) : QString();
    };
    def(m_stringProto, "toUpperCase", [text](Avm1 &vm, const ObjectPtr &s, std::vector<Value> &) {
        return Value::string(text(vm, s).toUpper());
    });
    def(m_stringProto, "toLowerCase", [text](Avm1 &vm, const ObjectPtr &s, std::vector<Value> &) {
        return Value::string(text(vm, s).toLower());
    });
    // A fractional index is truncated, and an out-of-range or NaN index gives "".
    def(m_stringProto, "charAt", [text](Avm1 &vm, const ObjectPtr &s, std::vector<Value> &a) {
        const QString t = text(vm, s);
        const double i = vm.toNumber(arg(a, 0));
        return Value::string(i >= 0 && i < t.size() ? QString(t[qsizetype(i)]) : QString());
    });
    // Searches from the start only and gives -1 when the text is absent.
    def(m_stringProto, "indexOf", [text](Avm1 &vm, const ObjectPtr &s, std::vector<Value> &a) {
        return Value::number(double(text(vm, s).indexOf(vm.toString(arg(a, 0)))));
    });
    // A NaN start becomes 0, and a negative start counts from the end, clamped at 0. The length
    // defaults to the rest of the string, a length that is not positive gives "", and the length
    // is capped at 1e9 before conversion. Example: "hello".substr(-3, 2) starts at 2 and gives
    // "ll".
    def(m_stringProto, "substr", [text](Avm1 &vm, const ObjectPtr &s, std::vector<Value> &a) {
        const QString t = text(vm, s);
        double from = vm.toNumber(arg(a, 0));
        from = std::isnan(from) ? 0 : from < 0 ? std::max(0.0, t.size() + from) : from;
        const double n = a.size() > 1 ? vm.toNumber(a[1]) : double(t.size());
        return Value::string(from >= t.size() || !(n > 0)
                                 ? QString()
                                 : t.mid(qsizetype(from), qsizetype(std::min(n, 1e9))));
    });
    // Both indices are clamped to 0..size, NaN becomes 0, and reversed bounds are swapped, so
    // "hello".substring(4, 1) gives "ell".
    def(m_stringProto, "substring", [text](Avm1 &vm, const ObjectPtr &s, std::vector<Value> &a) {
        const QString t = text(vm, s);
        auto clampIndex = [&](double d) {
            return std::isnan(d) ? qsizetype(0) : qsizetype(std::clamp(d, 0.0, double(t.size())));
        };
        qsizetype from = clampIndex(vm.toNumber(arg(a, 0)));
        qsizetype to = a.size() > 1 ? clampIndex(vm.toNumber(a[1])) : t.size();
        if (from > to)
            std::swap(from, to);
        return Value::string(t.mid(from, to - from));
    });
}

} // namespace platform::swf
