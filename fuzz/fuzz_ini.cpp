// INI files of any content: read every key, write one, read it back.
#include "platform/ini/IniFile.h"
#include "platform/ini/IniText.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    platform::IniText text(QString::fromUtf8(bytes));
    text.value(QStringLiteral("MySet"), QStringLiteral("hand"));
    text.setValue(QStringLiteral("MySet"), QStringLiteral("hand"), QStringLiteral("0"));
    if (text.value(QStringLiteral("MySet"), QStringLiteral("hand")) != QStringLiteral("0"))
        std::abort();

    // The file layer: encoding detection and the write back, in any code page.
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/f.ini");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(bytes);
    f.close();
    platform::IniFile ini(path);
    ini.read(QStringLiteral("反义词对对碰"), QStringLiteral("book1_1"), QString());
    if (ini.write(QStringLiteral("反义词对对碰"), QStringLiteral("book1_1"),
                  QStringLiteral("95")) &&
        ini.read(QStringLiteral("反义词对对碰"), QStringLiteral("book1_1"), QString()) !=
            QStringLiteral("95"))
        std::abort();
    return 0;
}
