/*
 * Builds a minimal PE image in memory: a DOS header pointing at a PE signature, a COFF header with
 * one section, a PE32 or PE32+ optional header whose resource data directory covers that section,
 * and a single .rsrc section. buildSection lays out the section in a fixed order: root directory,
 * one directory per type, one single-entry directory per resource, data entries, name strings,
 * then data aligned to 4. It reports the file offsets of data entries and type directories. The
 * section sits at file offset 0x200 and RVA 0x1000, so a section offset becomes a file offset by
 * adding 0x200. buildPe fills a Layout so tests can damage exact fields.
 */
#include "PeBuilder.h"

#include <QMap>

namespace petest {

// Both writers overwrite existing bytes in place, low byte first, so the caller must size the
// array beforehand.
void putU16(QByteArray &b, qint64 at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void putU32(QByteArray &b, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

namespace {

constexpr quint32 kSectionRva = 0x1000;
constexpr qint64 kSectionFileOffset = 0x200;

// A key starting with '#' is a numeric id, so "#10" becomes 10. Anything else is stored as a name
// string.
bool isId(const QString &key)
{
    return key.startsWith(QLatin1Char('#'));
}

// Lays out root, type and name directories, data entries, names and data in one section.
QByteArray buildSection(const QList<Resource> &res, QList<qint64> *dataEntries,
                        QList<qint64> *typeDirs)
{
    // Types keep the order they were first seen. byType maps each type to its resource indexes.
    QStringList types;
    QMap<QString, QList<int>> byType;
    for (int i = 0; i < res.size(); ++i) {
        if (!byType.contains(res[i].type))
            types.append(res[i].type);
        byType[res[i].type].append(i);
    }
    // Named entries come before numeric ones, as the format wants.
    std::stable_sort(types.begin(), types.end(),
                     [](const QString &a, const QString &b) { return !isId(a) && isId(b); });
    // A directory is a 16-byte header plus 8 bytes per entry. With 3 types the root takes 16 + 3 ×
    // 8 = 40 bytes, so the first type directory starts at 40.
    qint64 at = 16 + 8 * types.size();
    QMap<QString, qint64> typeDirAt;
    for (const QString &t : types) {
        typeDirAt[t] = at;
        at += 16 + 8 * byType[t].size();
    }
    QList<qint64> nameDirAt(res.size()), dataEntryAt(res.size()), nameAt, dataAt(res.size());
    // Each resource gets its own directory of one entry (16 + 8 = 24 bytes). Each data entry takes
    // 16 bytes.
    for (int i = 0; i < res.size(); ++i, at += 24)
        nameDirAt[i] = at;
    for (int i = 0; i < res.size(); ++i, at += 16)
        dataEntryAt[i] = at;
    QMap<QString, qint64> stringAt;
    // A string is a 16-bit length followed by UTF-16 units, so "OK" takes 2 + 4 = 6 bytes. A
    // string used as both a type and a name is stored once, and ids take no space.
    auto placeString = [&](const QString &s) {
        if (!isId(s) && !stringAt.contains(s)) {
            stringAt[s] = at;
            at += 2 + 2 * s.size();
        }
    };
    for (const Resource &r : res) {
        placeString(r.type);
        placeString(r.name);
    }
    for (int i = 0; i < res.size(); ++i) {
        // Rounds up to a multiple of 4, so 41 becomes 44.
        at = (at + 3) & ~3;
        dataAt[i] = at;
        at += res[i].data.size();
    }
    QByteArray s(at, '\0');
    auto key = [&](const QString &k) {
        // An entry key is either the id number, or the high bit plus the string's offset within
        // the section.
        return isId(k) ? quint32(k.mid(1).toUInt()) : (0x80000000u | quint32(stringAt[k]));
    };
    // Writes only the named and id entry counts at offsets 12 and 14. The rest of the 16-byte
    // header stays zero.
    auto putDirectory = [&](qint64 dir, int named, int ids) {
        putU16(s, dir + 12, quint16(named));
        putU16(s, dir + 14, quint16(ids));
    };
    int namedTypes = 0;
    for (const QString &t : types)
        namedTypes += isId(t) ? 0 : 1;
    // The sort put named types first, which matches these counts.
    putDirectory(0, namedTypes, types.size() - namedTypes);
    for (int ti = 0; ti < types.size(); ++ti) {
        const QString &t = types[ti];
        putU32(s, 16 + 8 * ti, key(t));
        // The high bit marks the offset as a subdirectory rather than a data entry.
        putU32(s, 16 + 8 * ti + 4, 0x80000000u | quint32(typeDirAt[t]));
        const QList<int> &members = byType[t];
        putDirectory(typeDirAt[t], int(members.size()), 0);
        for (int k = 0; k < members.size(); ++k) {
            const int i = members[k];
            putU32(s, typeDirAt[t] + 16 + 8 * k, key(res[i].name));
            putU32(s, typeDirAt[t] + 16 + 8 * k + 4, 0x80000000u | quint32(nameDirAt[i]));
        }
        typeDirs->append(kSectionFileOffset + typeDirAt[t]);
    }
    for (int i = 0; i < res.size(); ++i) {
        putDirectory(nameDirAt[i], 0, 1);
        putU32(s, nameDirAt[i] + 16, 2052);
        // Without the high bit, this points at a data entry. The data entry holds the data's RVA
        // (section RVA plus section offset) and its size.
        putU32(s, nameDirAt[i] + 20, quint32(dataEntryAt[i]));
        putU32(s, dataEntryAt[i], kSectionRva + quint32(dataAt[i]));
        putU32(s, dataEntryAt[i] + 4, quint32(res[i].data.size()));
        s.replace(dataAt[i], res[i].data.size(), res[i].data);
        dataEntries->append(kSectionFileOffset + dataEntryAt[i]);
    }
    // Iteration order does not matter, because each string goes to the offset chosen for it
    // earlier.
    for (auto it = stringAt.cbegin(); it != stringAt.cend(); ++it) {
        putU16(s, it.value(), quint16(it.key().size()));
        for (int c = 0; c < it.key().size(); ++c)
            putU16(s, it.value() + 2 + 2 * c, it.key()[c].unicode());
    }
    return s;
}

} // namespace

QByteArray buildPe(const QList<Resource> &resources, bool pe32Plus, Layout *layout)
{
    Layout local;
    // A local Layout is used when the caller passes none, so buildSection always has lists to
    // fill.
    Layout &l = layout ? *layout : local;
    const QByteArray section = buildSection(resources, &l.dataEntries, &l.typeDirectories);
    // Raw size is rounded up to a multiple of 0x200, so 0x5A3 becomes 0x600.
    const qint64 rawSize = (section.size() + 0x1FF) & ~0x1FF;
    QByteArray pe(kSectionFileOffset + rawSize, '\0');
    pe[0] = 'M';
    pe[1] = 'Z';
    // The offset at 0x3C points to 0x40, where "PE\0\0" goes. The COFF header follows at 0x44.
    putU32(pe, 0x3C, 0x40);
    pe.replace(0x40, 4, QByteArray("PE\0\0", 4));
    const qint64 coff = 0x44;
    const quint16 optionalSize = pe32Plus ? 240 : 224;
    // The machine is x64 for PE32+ and i386 otherwise, with one section and an optional-header
    // size of 240 or 224.
    putU16(pe, coff, pe32Plus ? 0x8664 : 0x14c);
    putU16(pe, coff + 2, 1);
    putU16(pe, coff + 16, optionalSize);
    l.optionalHeader = coff + 20;
    // The magic 0x20b or 0x10b is what tells a reader which header kind follows.
    putU16(pe, l.optionalHeader, pe32Plus ? 0x20b : 0x10b);
    // The count of data directories sits 92 bytes into a PE32 optional header and 108 into a PE32+
    // one. The directories follow it at 8 bytes each, so +4+16 is the resource entry, which gets
    // the section's RVA and size.
    const qint64 count = l.optionalHeader + (pe32Plus ? 108 : 92);
    putU32(pe, count, 16);
    putU32(pe, count + 4 + 16, kSectionRva);
    putU32(pe, count + 4 + 20, quint32(section.size()));
    // The section table follows the optional header: name, then virtual size at 8, RVA at 12, raw
    // size at 16 and raw file offset at 20.
    l.sectionTable = l.optionalHeader + optionalSize;
    pe.replace(l.sectionTable, 6, QByteArray(".rsrc\0", 6));
    putU32(pe, l.sectionTable + 8, quint32(section.size()));
    putU32(pe, l.sectionTable + 12, kSectionRva);
    putU32(pe, l.sectionTable + 16, quint32(rawSize));
    putU32(pe, l.sectionTable + 20, quint32(kSectionFileOffset));
    pe.replace(kSectionFileOffset, section.size(), section);
    // The root directory is the first thing in the section.
    l.resourceBase = kSectionFileOffset;
    return pe;
}

} // namespace petest
