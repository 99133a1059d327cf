/*
 * Tests pack::parseUnihanReadings on inline Unihan-style text and pack::readUnihanReadings on a
 * path that doesn't exist. Each line holds a code point, a field name and a value, separated by
 * tabs. Comment lines, other fields and malformed lines add nothing, and readings of one character
 * from several fields merge into one set.
 */
#include "pack/UnihanReadings.h"

#include <gtest/gtest.h>

namespace {

TEST(UnihanReadings, CollectsEveryReadingFieldInItsOwnFormat)
{
    const QByteArray text = "# comment\n"
                            "U+957F\tkHanyuPinlu\tzhǎng(1879) cháng(1179)\n"
                            "U+957F\tkTGHZ2013\t038.110:cháng 466.110:zhǎng\n"
                            "U+7684\tkMandarin\tde\n"
                            "U+7684\tkHanyuPinyin\t42644.110:de,dī,dí,dì\n"
                            "U+7684\tkDefinition\tof, possessive\n"
                            "U+20000\tkMandarin\tqiū\n"
                            "not a line\n";
    const pack::ReadingTable t = pack::parseUnihanReadings(text);
    // 长 gets zhǎng and cháng from kHanyuPinlu, with the counts in brackets dropped, and again from
    // kTGHZ2013, with the indices dropped; the set keeps each reading once.
    EXPECT_EQ(t.value(QStringLiteral("长")),
              (QSet<QString>{QStringLiteral("zhǎng"), QStringLiteral("cháng")}));
    EXPECT_EQ(t.value(QStringLiteral("的")),
              (QSet<QString>{QStringLiteral("de"), QStringLiteral("dī"), QStringLiteral("dí"),
                             QStringLiteral("dì")}));
    // characters outside the basic plane are keyed by their surrogate pair
    EXPECT_TRUE(t.value(QString::fromUcs4(U"\U00020000", 1)).contains(QStringLiteral("qiū")));
    // Three keys: 长, 的 and U+20000. The comment line, kDefinition and the line without tabs add
    // none.
    EXPECT_EQ(t.size(), 3);
}

TEST(UnihanReadings, MissingFileGivesAnEmptyTableAndAMessage)
{
    QString error;
    // A path that can't be opened gives an empty table rather than a failure, and the reason is
    // put in error.
    EXPECT_TRUE(
        pack::readUnihanReadings(QStringLiteral("/nonexistent/Unihan.txt"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
