// Conversions and comparisons between action values.
#include "Avm1Context.h"

#include <cmath>

namespace platform::swf {

// Both zeros print "0", and whole numbers below 1e15 in magnitude print without a decimal point.
// Everything else uses 15 significant digits.
QString Avm1::numberToString(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (d == 0)
        return QStringLiteral("0");
    // Example: 3.0 gives "3", while 1e20 fails the size test and goes on to the 'g' format.
    if (d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    // The 'g' format pads exponents, as in "1e-07". The loop starts past the 'e' and its sign and
    // strips zeros while at least one digit remains, so "1e-07" becomes "1e-7".
    QString s = QString::number(d, 'g', 15);
    // Exponents print without leading zeros ("1e-7", "1.5e+21").
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        qsizetype digits = e + 2;
        while (digits < s.size() - 1 && s[digits] == QLatin1Char('0'))
            s.remove(digits, 1);
    }
    return s;
}

// Undefined converts to "" before version 7, and booleans keep their value in num.
QString Avm1::toString(const Value &v)
{
    switch (v.type) {
    case Value::Undefined:
        return m_version >= 7 ? QStringLiteral("undefined") : QString();
    case Value::Null:
        return QStringLiteral("null");
    case Value::Bool:
        return v.num ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Number:
        return numberToString(v.num);
    case Value::String:
        return v.str;
    // Clips convert to their path and functions to fixed text. Other objects call their own
    // toString while the call depth is under MaxCallDepth, and an object result is ignored.
    case Value::Object: {
        if (MovieClip *c = v.obj->clip())
            return c->path();
        if (v.obj->typeOf() == QLatin1String("function"))
            return QStringLiteral("[type Function]");
        const Value f = v.obj->get(QStringLiteral("toString"), *this);
        if (f.type == Value::Object && m_depth < MaxCallDepth) {
            const Value r = call(f, v.obj, {});
            if (r.type != Value::Object)
                return toString(r);
        }
        // A clip object whose clip is gone converts to "".
        if (v.obj->clip() == nullptr && dynamic_cast<ClipObject *>(v.obj.get()))
            return QString(); // a clip that is gone
        return QStringLiteral("[object Object]");
    }
    }
    return QString();
}

// Undefined and null give 0 before version 7 and NaN from then on. Empty or unparsable strings
// give 0 before version 5 and NaN from then on. Objects go through valueOf and otherwise give NaN.
double Avm1::toNumber(const Value &v)
{
    switch (v.type) {
    case Value::Undefined:
        return m_version >= 7 ? NAN : 0;
    case Value::Null:
        return m_version >= 7 ? NAN : 0;
    case Value::Bool:
    case Value::Number:
        return v.num;
    case Value::String: {
        const QString s = v.str.trimmed();
        if (s.isEmpty())
            return m_version >= 5 ? NAN : 0;
        bool ok = false;
        double d;
        if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            // The digits after "0x" are parsed as a 64-bit hex integer, so " 0x1A " gives 26. A
            // bare "0x" fails and falls through to the Infinity checks.
            d = double(s.mid(2).toLongLong(&ok, 16));
        } else {
            d = s.toDouble(&ok);
        }
        if (ok)
            return d;
        if (s == QLatin1String("Infinity"))
            return INFINITY;
        if (s == QLatin1String("-Infinity"))
            return -INFINITY;
        return m_version >= 5 ? NAN : 0;
    }
    case Value::Object: {
        const Value f = v.obj->get(QStringLiteral("valueOf"), *this);
        if (f.type == Value::Object && m_depth < MaxCallDepth) {
            const Value r = call(f, v.obj, {});
            if (r.type != Value::Object)
                return toNumber(r);
        }
        return NAN;
    }
    }
    return NAN;
}

// From version 7 a string is true when it is non-empty. Earlier versions convert it to a number,
// so "1" is true while "0" and "abc" are false.
bool Avm1::toBool(const Value &v)
{
    switch (v.type) {
    case Value::Undefined:
    case Value::Null:
        return false;
    case Value::Bool:
        return v.num != 0;
    case Value::Number:
        return v.num != 0 && !std::isnan(v.num);
    case Value::String:
        if (m_version >= 7)
            return !v.str.isEmpty();
        {
            const double d = toNumber(v);
            return d != 0 && !std::isnan(d);
        }
    case Value::Object:
        return true;
    }
    return false;
}

// Undefined and null equal only each other. Values of the same type compare directly, with objects
// compared by identity. An object against a string, or a clip object, compares as text, and
// everything else compares as numbers. Example: "10" == 10 gives true.
bool Avm1::equalsLoose(const Value &a, const Value &b)
{
    const bool aNull = a.type == Value::Undefined || a.type == Value::Null;
    const bool bNull = b.type == Value::Undefined || b.type == Value::Null;
    if (aNull || bNull)
        return aNull && bNull;
    if (a.type == b.type) {
        switch (a.type) {
        case Value::String:
            return a.str == b.str;
        case Value::Object:
            return a.obj == b.obj;
        default:
            return a.num == b.num;
        }
    }
    if (a.type == Value::Object || b.type == Value::Object) {
        const Value &o = a.type == Value::Object ? a : b;
        const Value &p = a.type == Value::Object ? b : a;
        if (o.obj->clip() || p.type == Value::String)
            return toString(o) == toString(p);
        return toNumber(o) == toNumber(p);
    }
    return toNumber(a) == toNumber(b);
}

// Less2: strings compare as strings, anything else as numbers; undefined when NaN.
Value Avm1::compareLess(const Value &a, const Value &b)
{
    // QString compares UTF-16 code units, so "B" < "a".
    if (a.type == Value::String && b.type == Value::String)
        return Value::boolean(a.str < b.str);
    const double x = toNumber(a), y = toNumber(b);
    // Any NaN operand makes the comparison undefined, not false.
    if (std::isnan(x) || std::isnan(y))
        return Value();
    return Value::boolean(x < y);
}

} // namespace platform::swf
