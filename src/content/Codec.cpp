// Base64 + code page 936 values. The code page goes through iconv; one converter
// per direction and thread is kept open, because a lesson change decodes many
// short values.
#include "content/Codec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace codec {
namespace {

class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of in. An input sequence that cannot be converted is skipped
    // (skip(in) bytes) and replaced by replacement; ok then becomes false.
    QByteArray run(const QByteArray &in, const QByteArray &replacement,
                   int (*skip)(const char *, size_t), bool *ok)
    {
        bool good = valid();
        QByteArray out;
        if (!good) {
            if (ok)
                *ok = false;
            return out;
        }
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        out.resize(in.size() * 2 + 8);
        char *src = const_cast<char *>(in.constData());
        size_t srcLeft = size_t(in.size());
        size_t used = 0;
        while (true) {
            char *dst = out.data() + used;
            size_t dstLeft = size_t(out.size()) - used;
            const size_t rc = srcLeft ? iconv(m_cd, &src, &srcLeft, &dst, &dstLeft)
                                      : iconv(m_cd, nullptr, nullptr, &dst, &dstLeft);
            used = size_t(out.size()) - dstLeft;
            if (rc != size_t(-1)) {
                if (srcLeft == 0)
                    break;
                continue;
            }
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL (a sequence cut short at the end)
            good = false;
            const int n = std::max(1, skip(src, srcLeft));
            src += n;
            srcLeft -= size_t(n);
            out.resize(int(used));
            out.append(replacement);
            used = size_t(out.size());
            out.resize(int(used + srcLeft * 2 + 8));
        }
        out.resize(int(used));
        if (ok)
            *ok = good;
        return out;
    }

private:
    iconv_t m_cd;
};

int skipOneByte(const char *, size_t)
{
    return 1;
}

// Length of the UTF-8 sequence that starts at s (at least 1).
int skipUtf8Char(const char *s, size_t left)
{
    const auto c = static_cast<unsigned char>(s[0]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return int(std::min<size_t>(size_t(n), left));
}

int base64Value(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

// Strict Base64 of the alphabet characters of stored (everything else skipped):
// whole groups of four, "=" only as the fill of the last group.
bool base64Decode(const QString &stored, QByteArray *out)
{
    QByteArray bytes;
    bytes.reserve(stored.size() * 3 / 4 + 3);
    quint32 group = 0;
    int inGroup = 0;
    int fill = 0;
    for (const QChar qc : stored) {
        const char16_t c = qc.unicode();
        if (c == u'=') {
            ++fill;
            continue;
        }
        const int v = base64Value(c);
        if (v < 0)
            continue;
        if (fill)
            return false; // data after the fill
        group = (group << 6) | quint32(v);
        if (++inGroup == 4) {
            bytes.append(char(group >> 16));
            bytes.append(char(group >> 8));
            bytes.append(char(group));
            group = 0;
            inGroup = 0;
        }
    }
    if (bytes.isEmpty() && inGroup == 0)
        return false; // no Base64 at all: a plain text
    if (inGroup == 0 && fill == 0) {
        *out = bytes;
        return true;
    }
    if (inGroup + fill != 4 || inGroup < 2)
        return false;
    group <<= 6 * fill;
    bytes.append(char(group >> 16));
    if (inGroup == 3)
        bytes.append(char(group >> 8));
    *out = bytes;
    return true;
}

} // namespace

// Windows code page 936 maps every byte pair of a lead byte 81-FE and a trail byte
// 40-7E or 80-FE, the user-defined areas (A140-A7A0, AAA1-AFFE, F8A1-FEFE) and
// the rows added later (FE50 ...) included; glibc's CP936 table lacks those.
// GB18030's two-byte table maps them all. Its four-byte sequences are no pairs
// of code page 936, and its lone 80 is the euro sign of code page 936.
static bool decodePairs(const QByteArray &bytes, QByteArray *utf8)
{
    thread_local Converter gb18030("UTF-8", "GB18030");
    QByteArray run;
    const auto flush = [&] {
        bool good = false;
        utf8->append(gb18030.run(run, QByteArray(), skipOneByte, &good));
        run.clear();
        return good;
    };
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            run.append(char(b));
            ++i;
        } else if (b == 0x80) {
            if (!flush())
                return false;
            utf8->append("\xE2\x82\xAC"); // U+20AC
            ++i;
        } else if (b == 0xFF || i + 1 >= bytes.size()) {
            return false;
        } else {
            const auto t = static_cast<unsigned char>(bytes[i + 1]);
            if (t < 0x40 || t == 0x7F || t == 0xFF)
                return false;
            run.append(bytes.mid(i, 2));
            i += 2;
        }
    }
    return flush();
}

QString fromGbk(const QByteArray &bytes, bool *ok)
{
    thread_local Converter conv("UTF-8", "CP936");
    bool good = false;
    const QByteArray utf8 = conv.run(bytes, QByteArrayLiteral("\xEF\xBF\xBD"), skipOneByte, &good);
    if (!good) {
        QByteArray pairs;
        if (decodePairs(bytes, &pairs)) {
            if (ok)
                *ok = true;
            return QString::fromUtf8(pairs);
        }
    }
    if (ok)
        *ok = good;
    return QString::fromUtf8(utf8);
}

QByteArray toGbk(const QString &text, bool *ok)
{
    thread_local Converter conv("CP936", "UTF-8");
    // A character the code page lacks becomes "?", as the Windows conversion writes it.
    return conv.run(text.toUtf8(), QByteArrayLiteral("?"), skipUtf8Char, ok);
}

bool tryDecodeValue(const QString &stored, QString *text)
{
    if (stored.isEmpty()) {
        text->clear();
        return true;
    }
    QByteArray bytes;
    if (!base64Decode(stored, &bytes))
        return false;
    bool ok = false;
    QString decoded = fromGbk(bytes, &ok);
    // A NUL byte never stands in a text of the data files; such a value is raw text.
    if (!ok || bytes.contains('\0'))
        return false;
    *text = decoded;
    return true;
}

QString decodeValue(const QString &stored)
{
    QString text;
    return tryDecodeValue(stored, &text) ? text : stored;
}

QString encodeValue(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const QByteArray b64 = toGbk(text).toBase64();
    QString out;
    out.reserve(b64.size() + b64.size() / 38 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        const QByteArray line = b64.mid(i, 76);
        out += QString::fromLatin1(line);
        if (line.size() == 76)
            out += QStringLiteral("\r\n");
    }
    return out;
}

} // namespace codec
