/*
 * Tests unitNameList, which takes a volume number as text and returns the volume's name followed
 * by its unit names. A volume it does not know ("0", "13", an empty string, a Chinese numeral)
 * gives an empty list. The parameterised cases check each list's size and its first and last
 * items. A separate test checks that certain group names are left out of some volumes.
 */
#include "content/U_book.h"

#include <gtest/gtest.h>

namespace {

struct UnitCase
{
    const char *volume;
    // For volume "1", the 7 items are its name plus six units.
    int count; // items including the volume's name
    const char *first;
    const char *last;
};

class UnitNames : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(UnitNames, ListsTheVolumeThenItsUnits)
{
    const UnitCase &c = GetParam();
    const QStringList list = unitNameList(QString::fromUtf8(c.volume));
    ASSERT_EQ(list.size(), c.count);
    // The empty cases end here, because first() and last() must not be called on an empty
    // QStringList.
    if (c.count == 0)
        return;
    EXPECT_EQ(list.first(), QString::fromUtf8(c.first));
    EXPECT_EQ(list.last(), QString::fromUtf8(c.last));
}

INSTANTIATE_TEST_SUITE_P(Volumes, UnitNames,
                         ::testing::Values(UnitCase{"1", 7, "一年级上册", "课文（四）"},
                                           UnitCase{"2", 9, "一年级下册", "识字8"},
                                           UnitCase{"9", 8, "五年级上册", "第八组"},
                                           UnitCase{"12", 6, "六年级下册", "第五组"},
                                           UnitCase{"0", 0, "", ""}, UnitCase{"13", 0, "", ""},
                                           UnitCase{"", 0, "", ""}, UnitCase{"一", 0, "", ""}));

TEST(UnitNames, VolumesNineToElevenSkipOneGroup)
{
    EXPECT_FALSE(unitNameList(QStringLiteral("9")).contains(QStringLiteral("第五组")));
    EXPECT_FALSE(unitNameList(QStringLiteral("10")).contains(QStringLiteral("第六组")));
    EXPECT_FALSE(unitNameList(QStringLiteral("11")).contains(QStringLiteral("第六组")));
    EXPECT_FALSE(unitNameList(QStringLiteral("1")).contains(QStringLiteral("汉语拼音")));
}

} // namespace
