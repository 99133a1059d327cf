// Values of the data files: decoding any text, and encoding then decoding any
// text the code page holds gives it back.
#include "content/Codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    codec::decodeValue(text);
    codec::decodeValue(QString::fromLatin1(bytes));
    codec::fromGbk(bytes);

    bool ok = false;
    codec::toGbk(text, &ok);
    if (ok && !text.contains(QChar(0))) {
        const QString back = codec::decodeValue(codec::encodeValue(text));
        // CP936 maps a few characters to the bytes of others; compare through the code page.
        if (codec::toGbk(back) != codec::toGbk(text))
            std::abort();
    }
    return 0;
}
