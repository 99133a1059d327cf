// Test banks and papers made from the tables: lesson keys that find only their
// own lesson, answers right by construction, papers of all sixteen kinds whose
// points add up to 100.
#include "pack/TestFiles.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pack;

namespace {

// Each lesson's key is checked against the element names of all six lessons for question numbers
// 1, 2, 10 and 12. It must match only its own lesson. Units 11 and 12 and question numbers 10 and
// 12 add two-digit numbers on both sides of the key.
TEST(BankElement, NoLessonKeyFindsAnotherLessonsQuestions)
{
    // Units have fewer than ten lessons (c2s1 is inside any name of lesson 10, and
    // the build reports such a unit); question numbers run past ten.
    const QList<std::pair<int, int>> lessons{{2, 1}, {2, 2}, {1, 1}, {11, 1}, {1, 2}, {12, 1}};
    for (const auto &[unit, lesson] : lessons) {
        const QString key = QStringLiteral("c%1s%2").arg(unit).arg(lesson);
        for (const auto &[u, l] : lessons)
            for (int n : {1, 2, 10, 12})
                EXPECT_EQ(bankElement(u, l, n).contains(key), u == unit && l == lesson)
                    << key.toStdString() << " in " << bankElement(u, l, n).toStdString();
    }
}

TextPart part(const QString &text, const QString &pinyin)
{
    // One token per character, punctuation included. For example, "春天来了，小草绿了。" has ten characters
    // and ten pinyin tokens.
    return {text, pinyin.split(QLatin1Char(' '))};
}

CharacterSource character(int lesson, const QString &c, const QString &reading,
                          const QStringList &words = {})
{
    // Unit is fixed at 1; callers change it where needed.
    return {1, lesson, c, true, {reading}, words};
}

// Volume 3, one unit of three short lessons with their texts, words and sentences.
PackSources smallCourse()
{
    PackSources s;
    // Twelve volumes, so s.volumes[2] is volume 3.
    for (int v = 1; v <= 12; ++v)
        s.volumes.append(VolumeSource{v, {}, {}, {}, {}, {}, {}});
    VolumeSource &v = s.volumes[2];
    v.units = {{1, QStringLiteral("识字1"), QStringLiteral("四季")},
               {2, QStringLiteral("识字2"), QStringLiteral("夜晚")}};
    v.lessons = {{1, 1, QStringLiteral("春天")},
                 {1, 2, QStringLiteral("秋天")},
                 {2, 1, QStringLiteral("夜晚")}};
    v.texts = {{1,
                1,
                part("春天", "chūn tiān"),
                {},
                {part("春天来了，小草绿了。", "chūn tiān lái le ， xiǎo cǎo lǜ le 。"),
                 part("花儿开了，小鸟唱歌。", "huā ér kāi le ， xiǎo niǎo chàng gē 。")}},
               {1,
                2,
                part("秋天", "qiū tiān"),
                {},
                {part("秋天到了，树叶黄了。", "qiū tiān dào le ， shù yè huáng le 。"),
                 part("一片片叶子落下来。", "yí piàn piàn yè zi luò xià lái 。")}},
               {2,
                1,
                part("夜晚", "yè wǎn"),
                {},
                {part("夜晚，月亮出来了。", "yè wǎn ， yuè liang chū lái le 。"),
                 part("星星眨着眼睛。", "xīng xing zhǎ zhe yǎn jing 。")}}};
    v.characters = {
        character(1, "春", "chūn", {"春天", "春风"}), character(1, "草", "cǎo", {"小草", "草地"}),
        character(1, "绿", "lǜ", {"绿色", "绿叶"}),   character(1, "花", "huā", {"花朵", "开花"}),
        character(1, "鸟", "niǎo", {"小鸟", "鸟儿"}), character(1, "唱", "chàng", {"唱歌", "合唱"}),
        character(1, "歌", "gē", {"唱歌", "儿歌"}),   character(1, "来", "lái", {"来到", "起来"}),
        character(2, "秋", "qiū", {"秋天", "秋风"}),  character(2, "树", "shù", {"大树", "树叶"}),
        character(2, "叶", "yè", {"树叶", "叶子"}),   character(2, "黄", "huáng", {"黄色", "金黄"}),
        character(2, "片", "piàn", {"一片", "片刻"}), character(2, "落", "luò", {"落下", "降落"}),
        character(2, "到", "dào", {"到了", "来到"}),  character(2, "下", "xià", {"下来", "上下"}),
    };
    for (CharacterSource &c : v.characters)
        c.unit = 1;
    const QList<CharacterSource> night{character(1, "夜", "yè", {"夜晚", "夜里"}),
                                       character(1, "晚", "wǎn", {"晚上", "夜晚"}),
                                       character(1, "月", "yuè", {"月亮", "月光"}),
                                       character(1, "星", "xīng", {"星星", "星空"}),
                                       character(1, "眨", "zhǎ", {"眨眼", "眨一眨"}),
                                       character(1, "眼", "yǎn", {"眼睛", "眼光"}),
                                       character(1, "出", "chū", {"出来", "出去"}),
                                       character(1, "亮", "liàng", {"月亮", "明亮"})};
    // Taken by value, so the copy gets unit 2 before it is appended and the night list is left
    // unchanged.
    for (CharacterSource c : night) {
        c.unit = 2;
        v.characters << c;
    }
    // Lesson words give their pinyin as one unspaced string.
    v.words = {{1, 1, "春天", "chūntiān"},
               {1, 1, "小草", "xiǎocǎo"},
               {1, 2, "树叶", "shùyè"},
               {2, 1, "月亮", "yuèliang"}};
    v.sentences.insert("春", {"春天到了。", "chūn tiān dào le 。"});
    // Volume 1 characters, each read "yī", as what comes before volume 3.
    for (const QChar c : QStringLiteral("夏冬妈哥妹爸早晚星期六天门前种两棵我和常给喝水"))
        s.volumes[0].characters.append({1, 1, QString(c), true, {"yī"}, {}});
    PaperMaterial &p = s.papers;
    // The two passages use characters from volumes 1 and 3. The two scenes both include grade 2,
    // and the one task runs from 1 to 2.
    p.passages = {
        {3,
         1,
         "小树",
         {"春天，爸爸在门前种了两棵小树。", "我和妹妹常常给小树喝水。", "哥哥早上也给小树喝水。"}},
        {3,
         2,
         "月亮",
         {"星期六晚上，月亮出来了。", "哥哥和我在门前看星星。", "妈妈在门前给我们讲故事。"}}};
    p.swaps = {{"family", {"爸爸", "妈妈", "哥哥", "妹妹"}},
               {"season", {"春天", "夏天", "秋天", "冬天"}},
               {"daytime", {"早上", "晚上"}}};
    p.scenes = {{"kite", 1, 2, "放风筝"}, {"planting", 1, 3, "种树"}};
    p.tasks = {{1, 2, "图上有谁？他们在做什么？"}};
    return s;
}

// The lesson texts and the papers' passages.
QString allText(const PackSources &s)
{
    // Lines are joined with no separator, so a filled stem is found as a plain substring.
    QString all;
    for (const TextSource &t : s.volumes[2].texts)
        for (const TextPart &p : t.lines)
            all += p.text;
    for (const PassageSource &p : s.papers.passages)
        all += p.lines.join(QString());
    return all;
}

// The stem with its answers put into the blanks, without the final full stop.
QString filled(const Question &q)
{
    QString stem = q.item(1).section(QStringLiteral("\r\n"), -1);
    static const QRegularExpression blank(QStringLiteral("（　　）|＿＿+"));
    for (int i = 2; i <= 5 && !q.item(i).isEmpty(); ++i)
        stem.replace(stem.indexOf(blank),
                     stem.indexOf(blank) >= 0 ? blank.match(stem).capturedLength() : 0, q.item(i));
    return stem.chopped(1);
}

class SmallCourseTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reading table is filled before testPlan, which receives it.
        sources = smallCourse();
        QStringList errors;
        plans = lessonPlans(sources, {}, &errors);
        ASSERT_TRUE(errors.isEmpty());
        // The other tones of the course's readings, as Unihan would give them.
        unihan.insert("乙",
                      {"chún", "chǔn", "chùn", "cāo",   "cáo",   "cào",   "lú",    "lù",   "lǚ",
                       "huá",  "huà",  "niāo", "niào",  "cháng", "chǎng", "chāng", "gé",   "gě",
                       "gè",   "lāi",  "lǎi",  "lài",   "qiú",   "qiǔ",   "shū",   "shú",  "shǔ",
                       "yē",   "yé",   "yě",   "huāng", "huǎng", "huàng", "piān",  "pián", "luō",
                       "luó",  "luǒ",  "dāo",  "dáo",   "dǎo",   "xiā",   "xiá",   "xiǎ",  "wān",
                       "wán",  "wàn",  "yuē",  "yuě",   "xíng",  "xǐng",  "xìng",  "zhá",  "zhà",
                       "yān",  "yán",  "yàn",  "chú",   "chǔ",   "chù",   "liáng", "liǎng"});
        plan = testPlan(sources, plans, QStringLiteral("/sound"), unihan);
    }
    ReadingTable unihan;
    PackSources sources;
    QList<LessonPlan> plans;
    TestPlan plan;
};

TEST_F(SmallCourseTests, AnswersAreRightByConstruction)
{
    const QString text = allText(sources);
    int checked = 0;
    for (const TestFile &f : plan.files) {
        for (const auto &[element, q] : f.questions) {
            const std::string where = (f.path + ' ' + element).toStdString();
            switch (q.kind) {
            // Fill-in kinds: with its answers in place, the stem must appear in the course's text.
            case 1:
            case 9:
            case 13:
                if (q.item(12).isEmpty()) { // a picture question has no text to come from
                    EXPECT_TRUE(text.contains(filled(q))) << where << filled(q).toStdString();
                    ++checked;
                }
                break;
            case 2:
            case 4: {
                // Item 6 names the right letter, which must be A to D and point at a non-empty
                // option. removeDuplicates returns how many it removed, so 0 also allows at most
                // one empty option.
                const int letter = q.item(6).at(0).unicode() - 'A';
                ASSERT_TRUE(letter >= 0 && letter < 4) << where;
                EXPECT_FALSE(q.item(2 + letter).isEmpty()) << where;
                QStringList options;
                for (int i = 2; i <= 5; ++i)
                    options << q.item(i);
                EXPECT_EQ(options.removeDuplicates(), 0) << where;
                ++checked;
                break;
            }
            case 3:
            case 5: {
                // Item 8 lists digits in ascending order, each naming a non-empty item. For
                // example, "135" requires items 2, 4 and 6.
                const QString digits = q.item(8);
                QString sorted = digits;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(digits, sorted) << where;
                for (const QChar d : digits)
                    EXPECT_FALSE(q.item(1 + d.digitValue()).isEmpty()) << where;
                ++checked;
                break;
            }
            case 6: {
                // The answer is three two-digit pairs, each written low digit first. A pair may
                // appear only at an even offset. For example, "123456" fails because the wrong
                // pairs "23" and "45" straddle the right ones.
                const QString answer = q.item(9);
                ASSERT_EQ(answer.size(), 6) << where;
                // No wrong line spells itself inside the answer.
                for (int l = 1; l <= 5; l += 2)
                    for (int r = 2; r <= 6; r += 2) {
                        const QString pair =
                            QString::number(std::min(l, r)) + QString::number(std::max(l, r));
                        bool right = false;
                        for (int k = 0; k < 6; k += 2)
                            right = right || answer.mid(k, 2) == pair;
                        EXPECT_EQ(answer.contains(pair), right) << where << pair.toStdString();
                    }
                ++checked;
                break;
            }
            case 7: {
                // Item 8 names the struck option. With strike 1 the kept option is item 3,
                // otherwise item 2, and the stem followed by the kept option must appear in the
                // text.
                const int strike = q.item(8).toInt();
                const QString kept = q.item(strike == 1 ? 3 : 2);
                EXPECT_TRUE(text.contains(q.item(1) + kept)) << where;
                ++checked;
                break;
            }
            case 10: {
                // Each line is a circled number, a clause and kBracket. A clause is marked √
                // exactly when it occurs in the text.
                const QStringList lines = q.item(1).split(QStringLiteral("\r\n"));
                for (int i = 0; i < lines.size(); ++i) {
                    const QString clause = lines[i].mid(1).chopped(kBracket.size());
                    EXPECT_EQ(text.contains(clause), q.item(2 + i) == QStringLiteral("√"))
                        << where << clause.toStdString();
                }
                ++checked;
                break;
            }
            default:
                break;
            }
        }
    }
    // Guards against a plan where no question was checked at all.
    EXPECT_GT(checked, 20);
}

TEST_F(SmallCourseTests, PapersUseEveryKindAndAddUpToAHundred)
{
    int papers = 0;
    for (const TestFile &f : plan.files) {
        // Only the volume 3 papers are counted.
        if (!f.path.startsWith(QStringLiteral("ceshi/book3/")))
            continue;
        ++papers;
        std::set<int> kinds;
        int points = 0;
        std::set<QString> positions;
        for (const auto &[element, q] : f.questions) {
            kinds.insert(q.kind);
            // Points count only when positive and are multiplied by units(). Each paper's total
            // must be 100.
            points += q.points > 0 ? q.points * q.units() : 0;
            // Item 11 is the position of a question that has a picture in item 12.
            if (!q.item(12).isEmpty())
                positions.insert(q.item(11));
        }
        EXPECT_EQ(kinds.size(), 16u) << f.path.toStdString();
        EXPECT_EQ(points, 100) << f.path.toStdString();
        // Grade 2: the passage's picture and the picture story's; no pictures of
        // single things (a first-grader's task).
        EXPECT_EQ(positions, (std::set<QString>{"right", "top"}));
    }
    EXPECT_EQ(papers, 2);
}

// Element names are grouped by their prefix before the first '_'. The three lessons must each have
// 4 to 8 questions, and together the bank must use eleven kinds, none above 11.
TEST_F(SmallCourseTests, EveryBankLessonHasFourToEightQuestionsAndTheVolumeEveryKind)
{
    std::map<QString, int> perLesson;
    std::set<int> kinds;
    for (const TestFile &f : plan.files)
        if (f.path == QStringLiteral("xml/人教版3.xml"))
            for (const auto &[element, q] : f.questions) {
                ++perLesson[element.section(QLatin1Char('_'), 0, 0)];
                kinds.insert(q.kind);
                EXPECT_LE(q.kind, 11);
                EXPECT_TRUE(q.titleSound.endsWith(QStringLiteral(".mp3")))
                    << "volume 3 speaks titles";
            }
    EXPECT_EQ(perLesson.size(), 3u);
    for (const auto &[key, n] : perLesson) {
        EXPECT_GE(n, 4) << key.toStdString();
        EXPECT_LE(n, 8) << key.toStdString();
    }
    EXPECT_EQ(kinds.size(), 11u);
    EXPECT_TRUE(plan.errors.isEmpty()) << plan.errors.join('\n').toStdString();
}

} // namespace
