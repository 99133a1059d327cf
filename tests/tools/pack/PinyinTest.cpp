/*
 * Checks the conversion of tone-marked pinyin into tone-numbered pinyin, one syllable at a time
 * and as whole texts, and the building of a sentence's sound name. Each syllable case compares the
 * converted marked form with the expected numbered form.
 */
#include "pack/Pinyin.h"

#include <gtest/gtest.h>

namespace {

// One table row. Both strings are UTF-8 source text and go through QString::fromUtf8 before they
// are compared.
struct ToneCase
{
    const char *marked;
    const char *numbered;
};

class ToneNumbered : public testing::TestWithParam<ToneCase>
{
};

// For example, "zhāng" must come back as "zhang1" and "de", which has no mark, as "de5".
TEST_P(ToneNumbered, GivesTheSynthesiserForm)
{
    EXPECT_EQ(pack::toneNumbered(QString::fromUtf8(GetParam().marked)),
              QString::fromUtf8(GetParam().numbered));
}

INSTANTIATE_TEST_SUITE_P(Syllables, ToneNumbered,
                         testing::Values(ToneCase{"zhāng", "zhang1"}, ToneCase{"cháng", "chang2"},
                                         ToneCase{"hǎo", "hao3"}, ToneCase{"yuè", "yue4"},
                                         // the neutral tone has no mark
                                         ToneCase{"de", "de5"}, ToneCase{"men", "men5"},
                                         // ü is written v, with or without a tone
                                         ToneCase{"lǜ", "lv4"}, ToneCase{"nǚ", "nv3"},
                                         ToneCase{"lüe", "lve5"}, ToneCase{"ń", "n2"},
                                         // upper case letters are read the same
                                         ToneCase{"Běi", "bei3"},
                                         // not a syllable: unchanged
                                         ToneCase{"，", "，"}, ToneCase{"", ""},
                                         ToneCase{"a1", "a1"}));

// In the first case the two "，" collapse into a single "," and the final "。" is dropped. In the
// second, punctuation at both ends goes, leaving "tian1".
TEST(ToneNumberedText, PunctuationBecomesOnePauseAndTrailingPausesGo)
{
    EXPECT_EQ(pack::toneNumberedText(QStringLiteral("nǐ hǎo ， ， wǒ shì xiǎo míng 。")),
              QStringLiteral("ni3 hao3 , wo3 shi4 xiao3 ming2"));
    EXPECT_EQ(pack::toneNumberedText(QStringLiteral("「 tiān 」")), QStringLiteral("tian1"));
}

// Punctuation tokens are dropped and the marks are kept, with one space between syllables. A
// sentence of punctuation only gives a null QString.
TEST(SentenceSoundName, KeepsTheMarkedSyllablesOnly)
{
    EXPECT_EQ(pack::sentenceSoundName(QStringLiteral("tiān hēi le ， wǒ men huí jiā ba 。")),
              QStringLiteral("tiān hēi le wǒ men huí jiā ba"));
    EXPECT_EQ(pack::sentenceSoundName(QStringLiteral("。")), QString());
}

} // namespace
