/*
 * Tests checkPack, which validates in-memory pack sources against a reading table and returns
 * errors, warnings and counted figures. Each test starts from the fixture's smallPack and a table
 * that allows only yī for every character. It may then spoil one thing and looks for a message
 * fragment among the errors or warnings. One parameterised suite gives one source fault per case.
 * Another decides when a character's first reading counts as shown by a compound word or a
 * sentence.
 */
#include "pack/PackChecks.h"
#include "PackFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives every character of every volume the single reading yī, the same one the fixture assigns,
// so the unspoilt pack raises no reading error.
pack::ReadingTable readingsOf(const pack::PackSources &s)
{
    pack::ReadingTable t;
    for (const auto &v : s.volumes)
        for (const auto &c : v.characters)
            t[c.character].insert(QStringLiteral("yī"));
    return t;
}

// Matches fragments, not whole messages, so each case checks only its distinctive wording and is
// not tied to the rest of the sentence.
bool mentions(const QStringList &errors, const QString &part)
{
    for (const QString &e : errors)
        if (e.contains(part))
            return true;
    return false;
}

TEST(PackChecks, TheSmallPackPassesAndIsCounted)
{
    const pack::PackSources s = packtest::smallPack();
    const pack::CheckResult r = pack::checkPack(s, readingsOf(s));
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(QLatin1Char('\n')).toStdString();
    // Unit 2's three lessons each hold eight characters, giving 24.
    EXPECT_EQ(r.figures.characters, 24);
    // The fixture marks the even positions as must-master, so half of the 24 count.
    EXPECT_EQ(r.figures.mustMaster, 12);
    EXPECT_EQ(r.figures.lessons, 6); // the pinyin lessons count as lessons
    // Every fixture reading is yī, which the table from readingsOf allows.
    EXPECT_EQ(r.figures.readingsConfirmed, 24);
    // The fixture gives no character a sentence.
    EXPECT_EQ(r.figures.charactersWithoutSentence, 24);
}

// One broken-source case: a name used as the test name, a function that damages the pack in place,
// and a fragment that some error must contain.
struct Fault
{
    const char *name;
    std::function<void(pack::PackSources &)> spoil;
    const char *message; // part of the expected error
};

class PackCheckFaults : public testing::TestWithParam<Fault>
{
};

TEST_P(PackCheckFaults, IsReported)
{
    pack::PackSources s = packtest::smallPack();
    const pack::ReadingTable readings = readingsOf(s);
    // The reading table is built before the damage, so it still describes the intact pack. A case
    // that changes a reading is then judged against the original allowed readings.
    GetParam().spoil(s);
    const pack::CheckResult r = pack::checkPack(s, readings);
    EXPECT_TRUE(mentions(r.errors, QString::fromUtf8(GetParam().message)))
        << "errors: " << r.errors.join(QLatin1Char('\n')).toStdString();
}

// Returns a reference to volume 1 so the spoil functions can edit it in place.
pack::VolumeSource &v1(pack::PackSources &s)
{
    return s.volumes[0];
}

// The counts in the expected messages follow from the fixture's eight characters per lesson. For
// example, removing the last character leaves unit 2 lesson 3 with 7.
INSTANTIATE_TEST_SUITE_P(
    Sources, PackCheckFaults,
    testing::Values(
        Fault{"LessonWithSevenCharacters",
              [](pack::PackSources &s) { v1(s).characters.removeLast(); },
              "lesson 3: 7 new characters"},
        Fault{"LessonWithSeventeenCharacters",
              [](pack::PackSources &s) {
                  // Nine characters appended to unit 2 lesson 1 raise its count from 8 to 17,
                  // which must be reported.
                  for (const QString &c :
                       {QStringLiteral("米"), QStringLiteral("花"), QStringLiteral("草"),
                        QStringLiteral("鸟"), QStringLiteral("虫"), QStringLiteral("鱼"),
                        QStringLiteral("羊"), QStringLiteral("牛"), QStringLiteral("马")})
                      v1(s).characters.append({2, 1, c, false, {QStringLiteral("yī")}, {}});
              },
              "lesson 1: 17 new characters"},
        Fault{"UnitWithTwoLessons",
              [](pack::PackSources &s) {
                  // Lesson 3 and its eight characters, the last eight in the list, go together, so
                  // no character is left pointing at the removed lesson and only the unit's lesson
                  // count is at fault.
                  v1(s).lessons.removeLast();
                  v1(s).characters.erase(v1(s).characters.end() - 8, v1(s).characters.end());
              },
              "unit 2: 2 lessons"},
        Fault{"LessonWithoutTitle", [](pack::PackSources &s) { v1(s).lessons[4].title.clear(); },
              "unit 2 lesson 2: no title"},
        Fault{"CharacterOfNoLesson", [](pack::PackSources &s) { v1(s).characters[0].lesson = 9; },
              "has no lesson"},
        Fault{"CharacterTaughtTwice",
              [](pack::PackSources &s) {
                  // Volume 2 gains a unit 1 to hold a second 一, which volume 1 already teaches in
                  // unit 2 lesson 1.
                  s.volumes[1].units = {{1, QStringLiteral("识字1")}};
                  s.volumes[1].characters.append(
                      {1, 1, QStringLiteral("一"), true, {QStringLiteral("yī")}, {}});
              },
              "一 is taught twice"},
        Fault{"ReadingNotInUnihan",
              [](pack::PackSources &s) { v1(s).characters[3].readings = {QStringLiteral("sí")}; },
              "sí is not a reading"},
        Fault{"CharacterWithoutReading",
              [](pack::PackSources &s) { v1(s).characters[3].readings.clear(); }, "no reading"},
        Fault{"SentenceWithoutItsCharacter",
              [](pack::PackSources &s) {
                  // The sentence filed under 山 does not contain 山.
                  v1(s).sentences.insert(QStringLiteral("山"), {QStringLiteral("我爱爬高高的坡。"),
                                                                QStringLiteral("wǒ")});
              },
              "lacks it"},
        Fault{"RecordedSentenceWithoutPinyin",
              [](pack::PackSources &s) {
                  // The sentence contains 山 but its pinyin is left empty.
                  v1(s).sentences.insert(QStringLiteral("山"),
                                         {QStringLiteral("山很高。"), QString()});
              },
              "sentence has no pinyin"},
        Fault{"CompoundWordWithoutItsCharacter",
              [](pack::PackSources &s) {
                  // 大人 has a lexicon reading but is listed as a word of 一 (character 0), which it
                  // does not contain.
                  s.lexicon.insert(QStringLiteral("大人"), QStringLiteral("dà rén"));
                  v1(s).characters[0].words = {QStringLiteral("大人")};
              },
              "compound word 大人 lacks it"},
        Fault{"RecordedCompoundWordWithoutReading",
              [](pack::PackSources &s) { v1(s).characters[8].words = {QStringLiteral("人口")}; },
              "人口 has no reading in the lexicon"},
        Fault{"LessonWithoutText", [](pack::PackSources &s) { v1(s).texts.removeLast(); },
              "unit 2 lesson 3: no lesson text"},
        Fault{"TextWithoutLines", [](pack::PackSources &s) { v1(s).texts[0].lines.clear(); },
              "unit 2 lesson 1: no lesson text"},
        Fault{"TextOfNoLesson",
              [](pack::PackSources &s) {
                  // Copies lesson 1's text under lesson 4, which unit 2 does not have.
                  v1(s).texts.append({2, 4, v1(s).texts[0].title, {}, v1(s).texts[0].lines});
              },
              "unit 2 lesson 4: text of no lesson"},
        Fault{"NewCharacterMissingFromText",
              [](pack::PackSources &s) {
                  // The line drops 山, one of lesson 2's new characters. The message quotes the
                  // lesson's title text, 人口手.
                  v1(s).texts[1].lines[0].text = QStringLiteral("人口手日月水火。");
              },
              "lesson 2: new characters 山 are not in the text \"人口手\""},
        Fault{"NewCharacterOfAnotherLessonsText",
              [](pack::PackSources &s) { v1(s).characters[0].lesson = 2; },
              "lesson 2: new characters 一 are not in the text"},
        Fault{"FirstReadingOfNoWordOrSentence",
              [](pack::PackSources &s) {
                  // Index 15 is 山, the last of lesson 2. With its exception removed, its first
                  // reading yī must be shown. The word 山水 reads shān shuǐ and the sentence starts
                  // with shān, so neither shows it.
                  s.readingExceptions.remove(QStringLiteral("山"));
                  s.lexicon.insert(QStringLiteral("山水"), QStringLiteral("shān shuǐ"));
                  v1(s).characters[15].words = {QStringLiteral("山水")};
                  v1(s).sentences.insert(QStringLiteral("山"), {QStringLiteral("山很高。"),
                                                                QStringLiteral("shān hěn gāo 。")});
              },
              "volume 1, 山: no compound word or sentence reads it yī"},
        Fault{"FirstReadingOfANeglectedCharacter",
              [](pack::PackSources &s) { s.readingExceptions.clear(); },
              "volume 1, 上: no compound word or sentence reads it yī"},
        Fault{"LessonWordWithWrongSyllableCount",
              [](pack::PackSources &s) {
                  // rénkǒu is a single pinyin item for a two-character word, so the lesson word is
                  // reported as having no reading.
                  s.lexicon.insert(QStringLiteral("人口"), QStringLiteral("rénkǒu"));
                  v1(s).words.append({2, 2, QStringLiteral("人口"), QStringLiteral("rénkǒu")});
              },
              "lesson word 人口 has no reading"}),
    [](const testing::TestParamInfo<Fault> &i) { return std::string(i.param.name); });

TEST(PackChecks, OnlyThePinyinUnitHasLessonsWithoutCharacters)
{
    pack::PackSources s = packtest::smallPack();
    // Once the unit is no longer named 汉语拼音, it is treated as an ordinary unit. Each of its three
    // lessons then lacks both characters and a text, which gives the six errors.
    v1(s).units[0].name = QStringLiteral("识字");
    const pack::CheckResult r = pack::checkPack(s, readingsOf(s));
    EXPECT_EQ(r.errors.size(), 6); // each of its three lessons lacks characters and a text
    EXPECT_TRUE(mentions(r.errors, QStringLiteral("unit 1 lesson 2: 0 new characters")));
    EXPECT_TRUE(mentions(r.errors, QStringLiteral("unit 1 lesson 2: no lesson text")));
}

TEST(PackChecks, CountsCompoundWordsOfCharactersNotYetTaught)
{
    pack::PackSources s = packtest::smallPack();
    s.lexicon.insert(QStringLiteral("人口"), QStringLiteral("rén kǒu"));
    s.lexicon.insert(QStringLiteral("大人"), QStringLiteral("dà rén"));
    v1(s).characters[8].words = {QStringLiteral("人口"),
                                 QStringLiteral("大人")}; // 大 is not taught
    const pack::CheckResult r = pack::checkPack(s, readingsOf(s));
    // Both words of 人 are counted, whether or not their other character is taught.
    EXPECT_EQ(r.figures.compoundWords, 2);
    // Only 人口 counts as taught, since 口 is in the pack and 大 is not.
    EXPECT_EQ(r.figures.compoundWordsTaught, 1);
}

// One first-reading case: the character, its only reading, an optional word or sentence with their
// pinyin, and whether the check should accept the reading as shown.
struct ReadingCase
{
    const char *name;
    const char *character; // one of the small pack's, taken off the exception list
    const char *reading;   // its first reading
    const char *word;      // a compound word and its lexicon syllables, or none
    const char *wordPinyin;
    const char *sentence; // its sentence and pinyin, or none
    const char *sentencePinyin;
    bool shown;
};

class FirstReading : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(FirstReading, IsShownByAWordOrTheSentence)
{
    const ReadingCase &c = GetParam();
    pack::PackSources s = packtest::smallPack();
    pack::ReadingTable readings = readingsOf(s);
    const QString ch = QString::fromUtf8(c.character);
    // Taking the character off the exception list is what makes its first reading subject to the
    // check.
    s.readingExceptions.remove(ch);
    for (pack::CharacterSource &cs : v1(s).characters) {
        if (cs.character != ch)
            continue;
        cs.readings = {QString::fromUtf8(c.reading)};
        // The table also allows the case's reading, so a failure can only come from the
        // first-reading check and not from the reading-table check.
        readings[ch].insert(cs.readings.first());
        // An empty C string in the case means "no word"; only its first character is tested.
        if (*c.word) {
            cs.words = {QString::fromUtf8(c.word)};
            s.lexicon.insert(cs.words.first(), QString::fromUtf8(c.wordPinyin));
        }
    }
    if (*c.sentence)
        v1(s).sentences.insert(
            ch, {QString::fromUtf8(c.sentence), QString::fromUtf8(c.sentencePinyin)});
    const pack::CheckResult r = pack::checkPack(s, readings);
    // The case passes when the absence of the first-reading error matches the expected shown flag.
    EXPECT_EQ(!mentions(r.errors, QStringLiteral("no compound word or sentence reads it")), c.shown)
        << r.errors.join(QLatin1Char('\n')).toStdString();
}

// A syllable shows the reading only at the character's own position and with its tone: shàng
// matches shàng, and the neutral shang also counts. yí in 一个 counts through the tone change of 一.
// In "上山。" with "shān shàn 。", shān sits under 上, not under 山, so 山 is not shown. Pinyin with
// fewer items than the sentence's characters never counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstReading,
    testing::Values(
        ReadingCase{"ByAWord", "上", "shàng", "上山", "shàng shān", "", "", true},
        ReadingCase{"ByTheSentence", "上", "shàng", "", "", "上山。", "shàng shān 。", true},
        ReadingCase{"NotByAnotherReading", "上", "shàng", "上声", "shǎng shēng", "", "", false},
        ReadingCase{"ByANeutralTone", "上", "shàng", "", "", "山上。", "shān shang 。", true},
        ReadingCase{"NotByAnotherToneOfTheSameLetters", "山", "shān", "", "", "山上。",
                    "shàn shàng 。", false},
        ReadingCase{"ByTheToneSandhiOfYi", "一", "yī", "一个", "yí gè", "", "", true},
        ReadingCase{"NotByAnotherCharacterInTheSentence", "山", "shān", "", "", "上山。",
                    "shān shàn 。", false},
        ReadingCase{"NotByASentenceWhosePinyinDoesNotLineUp", "上", "shàng", "", "", "上山。",
                    "shàng 。", false},
        ReadingCase{"NotByAWordMissingFromTheLexicon", "上", "shàng", "上山", "", "", "", false}),
    [](const testing::TestParamInfo<ReadingCase> &i) { return std::string(i.param.name); });

TEST(PackChecks, AListedExceptionThatIsShownAfterAllIsWarnedAbout)
{
    pack::PackSources s = packtest::smallPack();
    // The sentence's pinyin puts yī under 山, the reading the table allows. The character is
    // therefore shown even though it is listed as an exception, which must produce a warning and
    // no error.
    v1(s).sentences.insert(QStringLiteral("山"),
                           {QStringLiteral("山很高。"), QStringLiteral("yī hěn gāo 。")});
    const pack::CheckResult r = pack::checkPack(s, readingsOf(s));
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mentions(r.warnings, QStringLiteral("山: listed as a reading exception")));
}

TEST(PackChecks, WithoutUnihanTheReadingsAreOnlyWarnedAbout)
{
    // With an empty reading table no reading is checked, and that gap is reported as a single
    // warning instead of errors.
    const pack::CheckResult r = pack::checkPack(packtest::smallPack(), {});
    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_EQ(r.figures.readingsChecked, 0);
    EXPECT_EQ(r.warnings.size(), 1);
}

} // namespace
