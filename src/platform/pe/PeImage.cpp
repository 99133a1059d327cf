/*
 * Walks a PE image, held as a raw byte pointer and size, to list its resources. readResources
 * reads the headers and section table, maps the resource directory's RVA to a file offset and
 * bounds its size. walkDirectory then descends the type, name and language levels and appends one
 * entry per language. Every multi-byte read goes through readU16 or readU32, which refuse offsets
 * outside the image, and each failure goes through fail. m_resBase and m_resSize must be set
 * before walkDirectory or readName run.
 */
#include "PeImage.h"

namespace platform::pe {

namespace {
// Caps on directories visited and on entries listed; a directory that points back at itself runs
// into the first cap.
constexpr int kMaxDirectories = 4096;
constexpr int kMaxEntries = 65536;
constexpr int kResourceDirectoryIndex = 2;
} // namespace

// Keeps only the first message, which is the innermost cause, and returns false so that callers
// can return fail(...) directly.
bool PeImage::fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

// Little-endian read; an offset that would run past the image fails without touching v.
bool PeImage::readU16(qint64 at, quint16 *v) const
{
    if (at < 0 || at + 2 > m_size)
        return false;
    *v = quint16(m_data[at] | (m_data[at + 1] << 8));
    return true;
}

bool PeImage::readU32(qint64 at, quint32 *v) const
{
    if (at < 0 || at + 4 > m_size)
        return false;
    *v = quint32(m_data[at]) | (quint32(m_data[at + 1]) << 8) | (quint32(m_data[at + 2]) << 16) |
         (quint32(m_data[at + 3]) << 24);
    return true;
}

bool PeImage::rvaToOffset(quint32 rva, quint32 len, qint64 *offset) const
{
    for (const Section &s : m_sections) {
        // A section spans the larger of its virtual and raw sizes. The first section covering rva
        // to rva+len decides, and bytes past its raw data fail without trying other sections.
        // Example: a section at RVA 0x1000 with raw offset 0x400 and raw size 0x200 maps rva
        // 0x1010, len 16, to offset 0x410.
        const quint64 extent = std::max(s.virtualSize, s.rawSize);
        if (rva < s.virtualAddress || quint64(rva) + len > quint64(s.virtualAddress) + extent)
            continue;
        const quint64 delta = rva - s.virtualAddress;
        // The bytes must lie in the section's raw data and in the file.
        if (delta + len > s.rawSize)
            return false;
        const quint64 at = quint64(s.rawOffset) + delta;
        if (at + len > quint64(m_size))
            return false;
        *offset = qint64(at);
        return true;
    }
    return false;
}

bool PeImage::readHeaders(quint32 *resRva, quint32 *resSize)
{
    quint16 mz = 0;
    quint32 peOffset = 0, signature = 0;
    // Offset 0x3C of the DOS header holds the file offset of the PE signature.
    if (!readU16(0, &mz) || mz != 0x5A4D)
        return fail(QStringLiteral("not a PE file: no MZ header"));
    if (!readU32(0x3C, &peOffset) || !readU32(peOffset, &signature) || signature != 0x00004550)
        return fail(QStringLiteral("not a PE file: no PE signature"));
    const qint64 coff = qint64(peOffset) + 4;
    quint16 sectionCount = 0, optionalSize = 0, magic = 0;
    if (!readU16(coff + 2, &sectionCount) || !readU16(coff + 16, &optionalSize))
        return fail(QStringLiteral("truncated file header"));
    const qint64 optional = coff + 20;
    if (!readU16(optional, &magic))
        return fail(QStringLiteral("truncated optional header"));
    if (magic != 0x10b && magic != 0x20b)
        return fail(QStringLiteral("unknown optional header magic %1").arg(magic, 0, 16));
    m_pe32Plus = magic == 0x20b;
    // The data-directory count follows the optional header's fixed fields, which are 16 bytes
    // longer in PE32+; the 8-byte directories (RVA, size) start right after the count.
    const qint64 countAt = optional + (m_pe32Plus ? 108 : 92);
    quint32 dirCount = 0;
    *resRva = *resSize = 0;
    // An image with too few directories, or whose optional header ends before the count, simply
    // has no resources.
    if (countAt + 4 <= optional + optionalSize && readU32(countAt, &dirCount) &&
        dirCount > kResourceDirectoryIndex) {
        const qint64 dirAt = countAt + 4 + 8 * kResourceDirectoryIndex;
        if (dirAt + 8 > optional + optionalSize || !readU32(dirAt, resRva) ||
            !readU32(dirAt + 4, resSize))
            return fail(QStringLiteral("truncated data directories"));
    }
    const qint64 table = optional + optionalSize;
    for (int i = 0; i < sectionCount; ++i) {
        // Each section header is 40 bytes; only the sizes, the RVA and the raw offset are kept.
        const qint64 at = table + 40 * i;
        Section s{};
        if (!readU32(at + 8, &s.virtualSize) || !readU32(at + 12, &s.virtualAddress) ||
            !readU32(at + 16, &s.rawSize) || !readU32(at + 20, &s.rawOffset))
            return fail(QStringLiteral("truncated section table"));
        m_sections.append(s);
    }
    return true;
}

bool PeImage::readName(quint32 entryName, QString *out)
{
    // With the high bit clear, the value is a numeric id, written as "#" plus its low 16 bits.
    // With the high bit set, the low bits give an offset in the resource directory to a
    // length-prefixed UTF-16LE string.
    if (!(entryName & 0x80000000u)) {
        *out = QLatin1Char('#') + QString::number(entryName & 0xFFFF);
        return true;
    }
    const quint32 rel = entryName & 0x7FFFFFFFu;
    quint16 length = 0;
    if (rel >= m_resSize || !readU16(m_resBase + rel, &length))
        return fail(QStringLiteral("resource name outside the image"));
    const qint64 start = m_resBase + rel + 2;
    if (start + 2 * qint64(length) > m_size)
        return fail(QStringLiteral("resource name outside the image"));
    QString name(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        name[i] = QChar(ushort(m_data[start + 2 * i] | (m_data[start + 2 * i + 1] << 8)));
    *out = name;
    return true;
}

bool PeImage::walkDirectory(quint32 dirOffset, int level, QString type, QString name,
                            QList<ResourceEntry> *entries)
{
    // Counted across the whole walk, not per branch.
    if (++m_visited > kMaxDirectories)
        return fail(QStringLiteral("resource directory too large or cyclic"));
    quint16 named = 0, ids = 0;
    const qint64 at = m_resBase + dirOffset;
    // A directory header is 16 bytes, with the named and id entry counts at offsets 12 and 14; the
    // 8-byte entries follow it.
    if (dirOffset + 16ull > m_resSize || !readU16(at + 12, &named) || !readU16(at + 14, &ids))
        return fail(QStringLiteral("resource directory outside the image"));
    const int count = named + ids;
    for (int i = 0; i < count; ++i) {
        quint32 entryName = 0, target = 0;
        const qint64 e = at + 16 + 8 * i;
        if (e + 8 > m_resBase + m_resSize || !readU32(e, &entryName) || !readU32(e + 4, &target))
            return fail(QStringLiteral("resource directory entry outside the image"));
        // The high bit of the target marks a subdirectory; the remaining bits are its offset in
        // the resource directory.
        const bool isDirectory = target & 0x80000000u;
        const quint32 rel = target & 0x7FFFFFFFu;
        // Levels 0 and 1 must point at subdirectories: keys at level 0 become the type and keys at
        // level 1 the name, and each is passed down to the next level.
        if (level < 2) {
            QString key;
            if (!isDirectory || !readName(entryName, &key))
                return fail(QStringLiteral("malformed resource directory"));
            if (!walkDirectory(rel, level + 1, level == 0 ? key : type,
                               level == 0 ? QString() : key, entries))
                return false;
            continue;
        }
        // Level 2: the language, pointing at a data entry.
        quint32 dataRva = 0, dataSize = 0;
        qint64 dataOffset = 0;
        // A data entry starts with the data's RVA and size; unlike directory offsets, that RVA is
        // mapped through the section table.
        if (isDirectory || rel + 16ull > m_resSize || !readU32(m_resBase + rel, &dataRva) ||
            !readU32(m_resBase + rel + 4, &dataSize))
            return fail(QStringLiteral("malformed resource data entry"));
        if (!rvaToOffset(dataRva, dataSize, &dataOffset))
            return fail(QStringLiteral("resource %1/%2 lies outside the image").arg(type, name));
        if (entries->size() >= kMaxEntries)
            return fail(QStringLiteral("too many resources"));
        // The language is the low 16 bits of the level-2 entry name.
        entries->append(
            ResourceEntry{type, name, quint16(entryName & 0xFFFF), quint32(dataOffset), dataSize});
    }
    return true;
}

bool PeImage::readResources(QList<ResourceEntry> *entries)
{
    quint32 resRva = 0, resSize = 0;
    if (!readHeaders(&resRva, &resSize))
        return false;
    // A missing resource directory is not an error: entries stays empty.
    if (resRva == 0 || resSize == 0)
        return true;
    if (!rvaToOffset(resRva, 16, &m_resBase))
        return fail(QStringLiteral("resource directory outside the image"));
    // The directory may not run past its section's raw data or the file.
    for (const Section &sec : m_sections) {
        if (resRva < sec.virtualAddress || resRva - sec.virtualAddress >= sec.rawSize)
            continue;
        const qint64 inSection = qint64(sec.rawSize) - (resRva - sec.virtualAddress);
        // Bounded by the directory's stated size, the rest of its section's raw data and the rest
        // of the file. For example, size 0x800 starting 0x100 into a 0x600-byte raw section gives
        // 0x500.
        m_resSize = quint32(std::min<qint64>({qint64(resSize), inSection, m_size - m_resBase}));
        break;
    }
    return walkDirectory(0, 0, QString(), QString(), entries);
}

} // namespace platform::pe
