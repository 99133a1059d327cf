// libFuzzer target: the resource-directory reader on arbitrary bytes. Every entry it
// accepts must lie inside the image, and reading each one back must be safe.
#include "platform/pe/PeResources.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto file = platform::pe::ResourceFile::fromData(bytes);
    if (!file)
        return 0;
    for (const auto &e : file->entries()) {
        if (qint64(e.offset) + e.size > qint64(size))
            std::abort();
        const auto res = file->resource(e.type, e.name);
        if (!res)
            std::abort();
    }
    return 0;
}
