#include "content/pack/PackChecks.h"
#include "PackFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

pack::ReadingTable readingsOf(const pack::PackSources &s)
{
    pack::ReadingTable t;
    for (const auto &v : s.volumes)
        for (const auto &c : v.characters)
            t[c.character].insert(QStringLiteral("yī"));
    return t;
}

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
    EXPECT_EQ(r.figures.characters, 24);
    EXPECT_EQ(r.figures.mustMaster, 12);
    EXPECT_EQ(r.figures.lessons, 6); // the pinyin lessons count as lessons
    EXPECT_EQ(r.figures.readingsConfirmed, 24);
    EXPECT_EQ(r.figures.charactersWithoutSentence, 24);
}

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
    GetParam().spoil(s);
    const pack::CheckResult r = pack::checkPack(s, readings);
    EXPECT_TRUE(mentions(r.errors, QString::fromUtf8(GetParam().message)))
        << "errors: " << r.errors.join(QLatin1Char('\n')).toStdString();
}

pack::VolumeSource &v1(pack::PackSources &s)
{
    return s.volumes[0];
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PackCheckFaults,
    testing::Values(
        Fault{"LessonWithSevenCharacters",
              [](pack::PackSources &s) { v1(s).characters.removeLast(); },
              "lesson 3: 7 new characters"},
        Fault{"LessonWithSeventeenCharacters",
              [](pack::PackSources &s) {
                  for (const QString &c :
                       {QStringLiteral("米"), QStringLiteral("花"), QStringLiteral("草"),
                        QStringLiteral("鸟"), QStringLiteral("虫"), QStringLiteral("鱼"),
                        QStringLiteral("羊"), QStringLiteral("牛"), QStringLiteral("马")})
                      v1(s).characters.append({2, 1, c, false, {QStringLiteral("yī")}, {}});
              },
              "lesson 1: 17 new characters"},
        Fault{"UnitWithTwoLessons",
              [](pack::PackSources &s) {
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
                  v1(s).sentences.insert(QStringLiteral("山"), {QStringLiteral("我爱爬高高的坡。"),
                                                                QStringLiteral("wǒ")});
              },
              "lacks it"},
        Fault{"RecordedSentenceWithoutPinyin",
              [](pack::PackSources &s) {
                  v1(s).sentences.insert(QStringLiteral("山"),
                                         {QStringLiteral("山很高。"), QString()});
              },
              "sentence has no pinyin"},
        Fault{"CompoundWordWithoutItsCharacter",
              [](pack::PackSources &s) {
                  s.lexicon.insert(QStringLiteral("大人"), QStringLiteral("dà rén"));
                  v1(s).characters[0].words = {QStringLiteral("大人")};
              },
              "compound word 大人 lacks it"},
        Fault{"RecordedCompoundWordWithoutReading",
              [](pack::PackSources &s) { v1(s).characters[8].words = {QStringLiteral("人口")}; },
              "人口 has no reading in the lexicon"},
        Fault{"LessonWordWithWrongSyllableCount",
              [](pack::PackSources &s) {
                  s.lexicon.insert(QStringLiteral("人口"), QStringLiteral("rénkǒu"));
                  v1(s).words.append({2, 2, QStringLiteral("人口"), QStringLiteral("rénkǒu")});
              },
              "lesson word 人口 has no reading"}),
    [](const testing::TestParamInfo<Fault> &i) { return std::string(i.param.name); });

TEST(PackChecks, OnlyThePinyinUnitHasLessonsWithoutCharacters)
{
    pack::PackSources s = packtest::smallPack();
    v1(s).units[0].name = QStringLiteral("识字");
    const pack::CheckResult r = pack::checkPack(s, readingsOf(s));
    EXPECT_EQ(r.errors.size(), 3);
    EXPECT_TRUE(mentions(r.errors, QStringLiteral("unit 1 lesson 2: 0 new characters")));
}

TEST(PackChecks, CountsCompoundWordsOfCharactersNotYetTaught)
{
    pack::PackSources s = packtest::smallPack();
    s.lexicon.insert(QStringLiteral("人口"), QStringLiteral("rén kǒu"));
    s.lexicon.insert(QStringLiteral("大人"), QStringLiteral("dà rén"));
    v1(s).characters[8].words = {QStringLiteral("人口"),
                                 QStringLiteral("大人")}; // 大 is not taught
    const pack::CheckResult r = pack::checkPack(s, readingsOf(s));
    EXPECT_EQ(r.figures.compoundWords, 2);
    EXPECT_EQ(r.figures.compoundWordsTaught, 1);
}

TEST(PackChecks, WithoutUnihanTheReadingsAreOnlyWarnedAbout)
{
    const pack::CheckResult r = pack::checkPack(packtest::smallPack(), {});
    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_EQ(r.figures.readingsChecked, 0);
    EXPECT_EQ(r.warnings.size(), 1);
}

} // namespace
