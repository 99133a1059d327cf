// INI files on disk: the text is UTF-8 (with or without byte-order mark),
// UTF-16 with its mark, or else code page 936; a write keeps the file's encoding
// and line breaks and replaces the file atomically.
#include "platform/ini/IniFile.h"

#include "platform/ini/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

enum class Encoding { Utf8, Utf8Bom, Utf16, Gbk };

struct Loaded
{
    IniText text;
    Encoding encoding{Encoding::Utf8};
    QString lineBreak{QStringLiteral("\r\n")};
    bool unreadable{false}; // the file is there but cannot be read
};

// Code page 936 through iconv; false when the bytes (or text) do not convert.
bool iconvConvert(const char *to, const char *from, const QByteArray &in, QByteArray *out)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out->resize(in.size() * 4 + 16);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    char *dst = out->data();
    size_t dstLeft = size_t(out->size());
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    const bool ok = rc != size_t(-1) && iconv(cd, nullptr, nullptr, &dst, &dstLeft) != size_t(-1);
    out->resize(out->size() - qsizetype(dstLeft));
    iconv_close(cd);
    return ok;
}

QString decodeText(const QByteArray &bytes, Encoding *encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *encoding = Encoding::Utf8Bom;
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        *encoding = Encoding::Utf16;
        auto decode = QStringDecoder(QStringDecoder::Utf16LE);
        return decode(bytes.mid(2));
    }
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) {
        *encoding = Encoding::Utf8;
        return text;
    }
    QByteArray converted;
    if (iconvConvert("UTF-8", "CP936", bytes, &converted)) {
        *encoding = Encoding::Gbk;
        return QString::fromUtf8(converted);
    }
    *encoding = Encoding::Utf8;
    return text;
}

QByteArray encodeText(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8Bom:
        return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16: {
        auto encode = QStringEncoder(QStringEncoder::Utf16LE);
        return QByteArrayLiteral("\xFF\xFE") + QByteArray(encode(text));
    }
    case Encoding::Gbk: {
        QByteArray out;
        // A text the code page cannot hold is written in UTF-8, which is read back as well.
        return iconvConvert("CP936", "UTF-8", text.toUtf8(), &out) ? out : text.toUtf8();
    }
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

Loaded load(const QString &path)
{
    Loaded loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.unreadable = file.exists();
        return loaded;
    }
    const QByteArray bytes = file.readAll();
    const QString text = decodeText(bytes, &loaded.encoding);
    if (!bytes.isEmpty() && !text.contains(QLatin1String("\r\n")) &&
        text.contains(QLatin1Char('\n')))
        loaded.lineBreak = QStringLiteral("\n");
    loaded.text = IniText(text);
    return loaded;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path))
{
}

QString IniFile::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    return load(m_path).text.value(section, key).value_or(defaultValue);
}

bool IniFile::write(const QString &section, const QString &key, const QString &value)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    Loaded loaded = load(m_path);
    if (loaded.unreadable)
        return false; // writing would throw away what the file holds
    loaded.text.setValue(section, key, value);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeText(loaded.text.text(loaded.lineBreak), loaded.encoding);
    // Qt counts a short write (a full disk, a size limit) as written: the size on
    // disk after the flush tells whether the whole text is there.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace platform
