#include "SwfStrings.h"

#include <cerrno>
#include <iconv.h>

namespace platform::swf {
namespace {

bool isAscii(const QByteArray &b)
{
    for (char c : b)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// Runs iconv over the whole input; a byte it cannot convert is replaced by
// `bad` and skipped, so the result is always complete.
QByteArray convert(const char *to, const char *from, const QByteArray &in, const QByteArray &bad)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    QByteArray out;
    out.reserve(in.size() * 2 + 8);
    char buf[1024];
    char *src = const_cast<char *>(in.constData());
    size_t left = size_t(in.size());
    while (left > 0) {
        char *dst = buf;
        size_t room = sizeof buf;
        const size_t rc = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, dst - buf);
        if (rc == size_t(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL (truncated sequence): drop one byte and go on.
            out.append(bad);
            ++src;
            --left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

QString decodeSwfString(const QByteArray &bytes, int version)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (version >= 6)
        return QString::fromUtf8(bytes);
    return QString::fromUtf8(convert("UTF-8", "GBK", bytes, "\xEF\xBF\xBD"));
}

QByteArray encodeSwfString(const QString &text, int version)
{
    const QByteArray utf8 = text.toUtf8();
    if (version >= 6 || isAscii(utf8))
        return utf8;
    return convert("GBK", "UTF-8", utf8, "?");
}

} // namespace platform::swf
