// The resource-directory reader on PE images built in memory: lookups, both header
// kinds, and damaged images that must be refused without reading out of bounds.
#include "platform/pe/PeResources.h"
#include "PeBuilder.h"

#include <gtest/gtest.h>

#include <functional>

using platform::pe::ResourceFile;

namespace {

// Deterministic filler that differs by seed, so returning one resource's bytes for another's
// lookup would not compare equal.
QByteArray bytes(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 131 + seed * 17) & 0xFF);
    return b;
}

// Two resources share FLASH, so one type directory has two entries. "#10"/"#7" are numeric ids.
// The 1-byte LAID makes the next data offset, 3001, round up to 3004.
QList<petest::Resource> sampleResources()
{
    return {{QStringLiteral("FLASH"), QStringLiteral("A050102"), bytes(3000, 1)},
            {QStringLiteral("FLASH"), QStringLiteral("LAID"), bytes(1, 2)},
            {QStringLiteral("WAV"), QStringLiteral("OK"), bytes(77, 3)},
            {QStringLiteral("#10"), QStringLiteral("#7"), bytes(12, 4)}};
}

class PeKinds : public ::testing::TestWithParam<bool>
{
};

// Runs once as PE32 and once as PE32+. isPe32Plus must match the header kind built, and all four
// resources must read back unchanged.
TEST_P(PeKinds, ReadsEveryResourceBackByteForByte)
{
    const auto resources = sampleResources();
    const auto file = ResourceFile::fromData(petest::buildPe(resources, GetParam()));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->isPe32Plus(), GetParam());
    ASSERT_EQ(file->entries().size(), resources.size());
    for (const auto &r : resources) {
        const auto data = file->resource(r.type, r.name);
        ASSERT_TRUE(data) << r.type.toStdString() << "/" << r.name.toStdString();
        EXPECT_EQ(*data, r.data);
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, PeKinds, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "PE32Plus" : "PE32"; });

// The expected sizes say "10"/"7" without '#' also find the numeric entry. An empty type or name,
// or an unknown id, finds nothing.
TEST(PeResources, LooksUpTypeAndNameWithoutRegardToCase)
{
    const auto file = ResourceFile::fromData(petest::buildPe(sampleResources(), false));
    ASSERT_TRUE(file);
    struct Case
    {
        const char *type, *name;
        int size; // -1: not found
    } cases[] = {
        {"Flash", "a050102", 3000}, {"flash", "A050102", 3000},
        {"FLASH", "laid", 1},       {"wav", "ok", 77},
        {"#10", "#7", 12},          {"10", "7", 12},
        {"Flash", "a050103", -1},   {"WAV", "a050102", -1},
        {"Flash", "", -1},          {"", "ok", -1},
        {"#11", "#7", -1},
    };
    for (const Case &c : cases) {
        const auto data = file->resource(QString::fromUtf8(c.type), QString::fromUtf8(c.name));
        EXPECT_EQ(data ? int(data->size()) : -1, c.size) << c.type << "/" << c.name;
    }
}

TEST(PeResources, ImageWithoutResourceDirectoryHasNoEntries)
{
    petest::Layout layout;
    QByteArray pe = petest::buildPe({}, false, &layout);
    // Zeroes the resource directory's RVA, using the PE32 offsets from buildPe. The image must
    // still open, with no entries.
    petest::putU32(pe, layout.optionalHeader + 92 + 4 + 16, 0);
    const auto file = ResourceFile::fromData(pe);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->entries().isEmpty());
    EXPECT_FALSE(file->resource(QStringLiteral("Flash"), QStringLiteral("a")));
}

struct Damage
{
    const char *name;
    std::function<void(QByteArray &, const petest::Layout &)> apply;
};

class DamagedImage : public ::testing::TestWithParam<Damage>
{
};

// Each kind of damage must make fromData return nothing and fill the error text.
TEST_P(DamagedImage, IsRefusedWithAMessage)
{
    petest::Layout layout;
    QByteArray pe = petest::buildPe(sampleResources(), false, &layout);
    GetParam().apply(pe, layout);
    QString error;
    EXPECT_FALSE(ResourceFile::fromData(pe, &error));
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedImage,
                         ::testing::Values(
                             Damage{"Empty",
                                    [](QByteArray &b, const petest::Layout &) { b.clear(); }},
                             Damage{"NoMz",
                                    [](QByteArray &b, const petest::Layout &) { b[0] = 'X'; }},
                             Damage{"PeOffsetPastEnd",
                                    [](QByteArray &b, const petest::Layout &) {
                                        // The PE offset is set near 4 GiB, far past the image.
                                        petest::putU32(b, 0x3C, 0xFFFFFFF0u);
                                    }},
                             Damage{"NoPeSignature",
                                    [](QByteArray &b, const petest::Layout &) { b[0x41] = 'X'; }},
                             Damage{"UnknownMagic",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // 0x107 is neither 0x10b nor 0x20b.
                                        petest::putU16(b, l.optionalHeader, 0x107);
                                    }},
                             Damage{"DataPastEndOfFile",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // Gives the first resource a size of about 2 GiB.
                                        petest::putU32(b, l.dataEntries[0] + 4, 0x7FFFFFF0u);
                                    }},
                             Damage{"DataRvaOutsideSections",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // The only section starts at RVA 0x1000 and is only a few
                                        // kilobytes long, so RVA 0x90000000 lies in no section.
                                        petest::putU32(b, l.dataEntries[1], 0x90000000u);
                                    }},
                             Damage{"SubdirectoryOutsideSection",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // The root's first entry keeps the subdirectory bit but
                                        // points 0xFFF0 bytes into a section only a few kilobytes
                                        // long.
                                        petest::putU32(b, l.resourceBase + 16 + 4, 0x8000FFF0u);
                                    }},
                             Damage{"TooManyEntriesForSection",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // An id count of 65535 at 8 bytes per entry needs far more
                                        // than the section holds.
                                        petest::putU16(b, l.resourceBase + 14, 0xFFFF);
                                    }},
                             Damage{"DirectoryLoopsBackToRoot",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // The type directory's entries point back at the root: a
                                        // loop.
                                        petest::putU32(b, l.typeDirectories[0] + 16 + 4,
                                                       0x80000000u);
                                    }},
                             Damage{"NameStringPastSection",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // The root's first type, FLASH, is named. Its name field
                                        // now points to a string at offset 0xFFF0, past the
                                        // section's end.
                                        petest::putU32(b, l.resourceBase + 16, 0x8000FFF0u);
                                    }},
                             Damage{"SectionTableTruncated",
                                    [](QByteArray &b, const petest::Layout &l) {
                                        // Cuts the file 10 bytes into the section table, which
                                        // leaves the RVA and raw-data fields missing.
                                        b.truncate(l.sectionTable + 10);
                                    }}),
                         [](const auto &info) { return std::string(info.param.name); });

// Every prefix of a good image either reads (then every resource lies inside it) or
// is refused; none may read past the end (the sanitizer build checks the reads).
TEST(PeResources, EveryTruncationIsSafe)
{
    const QByteArray pe = petest::buildPe(sampleResources(), true);
    int refused = 0;
    // Prefixes every 7 bytes of the PE32+ image. Any prefix that parses must keep each entry's
    // offset plus size within its n bytes.
    for (qsizetype n = 0; n < pe.size(); n += 7) {
        const QByteArray cut = pe.left(n);
        const auto file = ResourceFile::fromData(cut);
        if (!file) {
            ++refused;
            continue;
        }
        for (const auto &e : file->entries())
            EXPECT_LE(qint64(e.offset) + e.size, n);
    }
    // Short prefixes, starting with the empty one, must be refused, so at least one refusal is
    // expected.
    EXPECT_GT(refused, 0);
}

TEST(PeResources, FileThatCannotBeOpenedIsAnError)
{
    QString error;
    EXPECT_FALSE(ResourceFile::open(QStringLiteral("/nonexistent/book.dll"), &error));
    // The error text must name the file that could not be opened.
    EXPECT_TRUE(error.contains(QStringLiteral("book.dll")));
}

} // namespace
