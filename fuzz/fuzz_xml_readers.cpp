// Character data and catalog files of any content: load, walk, look up.
#include "content/CatalogReader.h"
#include "content/UReadXML.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readCatalogBytes(bytes);
    XmlDocument doc;
    if (!doc.loadBytes(bytes))
        return 0;
    lessonListOf(doc, QStringLiteral("lesson"), QStringLiteral("Chinese"));
    volumeListOf(doc, QStringLiteral("1"), QStringLiteral("PinYin1"));
    recordLookup(doc, recordXPath(QStringLiteral("lesson101"), QStringLiteral("山")),
                 QStringLiteral("PinYin1"));
    recordLookup(doc, QStringLiteral("*[2]"), QStringLiteral("Chinese"));
    // The first line of the input as an expression too: queries come from callers,
    // but a bad one must only give " ".
    const qsizetype eol = bytes.indexOf('\n');
    if (eol > 0)
        recordLookup(doc, QString::fromUtf8(bytes.left(eol)), QStringLiteral("a"));
    return 0;
}
