// Operators: arithmetic, comparison, logic, strings and the stack.
#include "Avm1Context.h"

#include <cmath>
#include <random>

namespace platform::swf {
namespace {

// Wraps to 32 bits the way bitwise operators expect. The value is truncated, reduced modulo 2^32,
// negatives are shifted into 0..2^32-1, and the bits are read as signed. For example, 4294967295
// and -1 both give -1; NaN and infinities give 0.
qint32 toInt32(double d)
{
    if (!std::isfinite(d))
        return 0;
    const double m = std::fmod(std::trunc(d), 4294967296.0);
    return qint32(quint32(qint64(m < 0 ? m + 4294967296.0 : m)));
}

std::mt19937 &rng()
{
    // One generator serves the whole process, seeded once on first use.
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

// Substring by 1-based index and count, clamped as the reference player does.
QString extract(const QString &s, double index, double count)
{
    // Index 1 is the first character. Index 0 or a negative index becomes -1 here and is then
    // raised to 0; a NaN index also starts at 0.
    qsizetype from = std::isnan(index) ? 0 : qsizetype(std::max(0.0, std::min(index, 1e9)) - 1);
    from = std::max<qsizetype>(from, 0);
    if (from >= s.size())
        return QString();
    // A negative or NaN count takes the rest of the string. For example, "hello" with index 2 and
    // count 3 gives "ell".
    const qsizetype n = std::isnan(count) || count < 0 ? s.size() : qsizetype(std::min(count, 1e9));
    return s.mid(from, n);
}

} // namespace

bool Avm1::stackAction(Context &ctx, int op)
{
    auto num = [&](double d) { ctx.push(Value::number(d)); };
    auto boolean = [&](bool b) {
        // Version 4 movies get 1 and 0 where later ones get true and false.
        ctx.push(m_version >= 5 ? Value::boolean(b) : Value::number(b ? 1 : 0));
    };
    switch (op) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x3F: { // Add Subtract Multiply Divide Modulo
        // The right operand is on top, so it is popped first and a - b keeps the script's order.
        const double b = toNumber(ctx.pop()), a = toNumber(ctx.pop());
        double r = 0;
        switch (op) {
        case 0x0A:
            r = a + b;
            break;
        case 0x0B:
            r = a - b;
            break;
        case 0x0C:
            r = a * b;
            break;
        case 0x0D:
            // Version 4 movies get the string "#ERROR#" on division by zero; later versions get
            // the IEEE result, such as Infinity or NaN.
            if (b == 0 && m_version < 5) {
                ctx.push(Value::string(QStringLiteral("#ERROR#")));
                return true;
            }
            r = a / b;
            break;
        default:
            // fmod keeps the sign of the dividend, so -7 % 3 gives -1, and a zero divisor gives
            // NaN.
            r = std::fmod(a, b);
            break;
        }
        num(r);
        return true;
    }
    case 0x0E: { // Equals (numeric)
        const double b = toNumber(ctx.pop()), a = toNumber(ctx.pop());
        boolean(a == b);
        return true;
    }
    case 0x0F: { // Less (numeric)
        const double b = toNumber(ctx.pop()), a = toNumber(ctx.pop());
        boolean(a < b);
        return true;
    }
    case 0x10:
    case 0x11: { // And Or
        const bool b = toBool(ctx.pop()), a = toBool(ctx.pop());
        boolean(op == 0x10 ? a && b : a || b);
        return true;
    }
    case 0x12: // Not
        boolean(!toBool(ctx.pop()));
        return true;
    case 0x13:
    case 0x29:
    case 0x68: { // StringEquals StringLess StringGreater
        const QString b = toString(ctx.pop()), a = toString(ctx.pop());
        // QString operators compare UTF-16 code units, not locale order.
        boolean(op == 0x13 ? a == b : op == 0x29 ? a < b : a > b);
        return true;
    }
    case 0x14:
    case 0x31: // StringLength MBStringLength
        // Both opcodes count UTF-16 code units.
        num(double(toString(ctx.pop()).size()));
        return true;
    case 0x15:
    case 0x35: { // StringExtract MBStringExtract
        // The count is on top, the index beneath it and the string below that.
        const double count = toNumber(ctx.pop()), index = toNumber(ctx.pop());
        ctx.push(Value::string(extract(toString(ctx.pop()), index, count)));
        return true;
    }
    case 0x17: // Pop
        ctx.pop();
        return true;
    case 0x18: { // ToInteger
        const double d = toNumber(ctx.pop());
        // Truncates toward zero, so -2.7 becomes -2. Only NaN becomes 0; infinities pass through.
        num(std::isnan(d) ? 0 : std::trunc(d));
        return true;
    }
    case 0x21: { // StringAdd
        const QString b = toString(ctx.pop()), a = toString(ctx.pop());
        ctx.push(Value::string(a + b));
        return true;
    }
    case 0x30: { // RandomNumber
        const double max = toNumber(ctx.pop());
        // The result is an integer from 0 to max-1, with max capped at 2^31-1. A max that is below
        // 1 or not finite gives 0. For example, 10 gives 0 to 9.
        const qint64 n = std::isfinite(max) && max >= 1 ? qint64(std::min(max, 2147483647.0)) : 1;
        num(double(std::uniform_int_distribution<qint64>(0, n - 1)(rng())));
        return true;
    }
    case 0x32:
    case 0x36: { // CharToAscii MBCharToAscii
        const QString s = toString(ctx.pop());
        // This is the first UTF-16 code unit; an empty string gives 0.
        num(s.isEmpty() ? 0 : s.at(0).unicode());
        return true;
    }
    case 0x33:
    case 0x37: { // AsciiToChar MBAsciiToChar
        const double d = toNumber(ctx.pop());
        // The code unit is the number modulo 65536.
        const auto unit = std::isfinite(d) ? quint16(qint64(std::fmod(std::trunc(d), 65536.0))) : 0;
        ctx.push(Value::string(QString(QChar(char16_t(unit)))));
        return true;
    }
    case 0x34: // GetTime
        num(double(m_clock.elapsed()));
        return true;
    case 0x47: { // Add2
        const Value b = ctx.pop(), a = ctx.pop();
        auto stringy = [](const Value &v) {
            // A clip object counts as a string, so adding one to anything concatenates its text.
            // For example, "1" plus 2 gives "12", while 1 plus 2 gives 3.
            return v.type == Value::String || (v.type == Value::Object && v.obj->clip());
        };
        if (stringy(a) || stringy(b))
            ctx.push(Value::string(toString(a) + toString(b)));
        else
            num(toNumber(a) + toNumber(b));
        return true;
    }
    case 0x48: { // Less2
        const Value b = ctx.pop(), a = ctx.pop();
        ctx.push(compareLess(a, b));
        return true;
    }
    case 0x67: { // Greater
        const Value b = ctx.pop(), a = ctx.pop();
        // Greater is Less2 with its operands swapped.
        ctx.push(compareLess(b, a));
        return true;
    }
    case 0x49: { // Equals2
        const Value b = ctx.pop(), a = ctx.pop();
        ctx.push(Value::boolean(equalsLoose(a, b)));
        return true;
    }
    case 0x66: { // StrictEquals
        const Value b = ctx.pop(), a = ctx.pop();
        // Values must have the same type. Undefined and Null then always match. Booleans compare
        // their stored 1 or 0, and NaN never equals NaN.
        bool eq = a.type == b.type;
        if (eq && a.type == Value::String)
            eq = a.str == b.str;
        else if (eq && a.type == Value::Object)
            eq = a.obj == b.obj;
        else if (eq && (a.type == Value::Number || a.type == Value::Bool))
            eq = a.num == b.num;
        ctx.push(Value::boolean(eq));
        return true;
    }
    case 0x4A: // ToNumber
        num(toNumber(ctx.pop()));
        return true;
    case 0x4B: // ToString
        ctx.push(Value::string(toString(ctx.pop())));
        return true;
    case 0x4C: // PushDuplicate
        // On an empty stack, Undefined is pushed.
        ctx.push(ctx.stack.empty() ? Value() : ctx.stack.back());
        return true;
    case 0x4D: { // StackSwap
        Value a = ctx.pop(), b = ctx.pop();
        ctx.push(a);
        ctx.push(b);
        return true;
    }
    case 0x50:
    case 0x51: // Increment Decrement
        num(toNumber(ctx.pop()) + (op == 0x50 ? 1 : -1));
        return true;
    case 0x60:
    case 0x61:
    case 0x62:
    case 0x63:
    case 0x64:
    case 0x65: {
        // Operands are wrapped to signed 32 bits, and shift counts use only their low five bits,
        // so a shift of 33 shifts by 1.
        const qint32 b = toInt32(toNumber(ctx.pop())), a = toInt32(toNumber(ctx.pop()));
        switch (op) {
        case 0x60:
            num(a & b);
            break;
        case 0x61:
            num(a | b);
            break;
        case 0x62:
            num(a ^ b);
            break;
        case 0x63:
            // The left shift is done unsigned so that bits shifted past the sign do not overflow.
            num(qint32(quint32(a) << (b & 31)));
            break;
        case 0x64:
            num(a >> (b & 31));
            break;
        default:
            // The unsigned result stays non-negative, so -1 shifted right unsigned by 0 gives
            // 4294967295.
            num(double(quint32(a) >> (b & 31)));
            break;
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform::swf
