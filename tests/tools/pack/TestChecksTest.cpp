// The teacher's check of the built tests: clean on the papers and lesson tests
// of a small course, and one problem for each fault planted in them (a heading
// that does not fit its question, the answer printed above it, a picture story
// of another grade, a first-grade item in grade 3, a reading without a tone or
// far from the right one, a scrambled or cut statement, a blank another word
// fills, a passage shared by both papers or copied from a lesson).
#include "pack/TestChecks.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace pack;

namespace {

// Builds a TextPart with one pinyin entry per QChar. Code points below 0x3400 and the listed
// Chinese punctuation stand for themselves, and every other character reads "yī". For example,
// "秋天，" gives ["yī", "yī", "，"].
TextPart part(const QString &text)
{
    QStringList pinyin;
    for (const QChar c : text)
        pinyin << (c.unicode() < 0x3400 || QStringLiteral("。，！？：“”").contains(c)
                       ? QString(c)
                       : QStringLiteral("yī"));
    return {text, pinyin};
}

// Volume 5 (grade 3): two units, three lessons with texts full of facts, the
// characters of volume 1 as what came before, two passages, scenes and swaps.
PackSources course()
{
    // Twelve empty volumes, so index v-1 is volume v and s.volumes[4] is volume 5.
    PackSources s;
    for (int v = 1; v <= 12; ++v)
        s.volumes.append(VolumeSource{v, {}, {}, {}, {}, {}, {}});
    // Every one of these characters goes into unit 1, lesson 1 of volume 1, read "yī".
    for (const QChar c :
         QStringLiteral("一不要大风树果鱼人子了天我和在的有是河水白今年头小门前种两给"
                        "叶绿色夏长出红黄春草地下午去带放高飞明再来说星六上家到"))
        s.volumes[0].characters.append({1, 1, QString(c), true, {QStringLiteral("yī")}, {}});
    VolumeSource &v = s.volumes[4];
    // Two units and three lessons: unit 1 has lessons 1 and 2, and unit 2 has lesson 1. The texts
    // below use the same unit and lesson pairs.
    v.units = {{1, QStringLiteral("第一组"), QString()}, {2, QStringLiteral("第二组"), QString()}};
    v.lessons = {{1, 1, QStringLiteral("1　秋天的果园")},
                 {1, 2, QStringLiteral("2　小河边")},
                 {2, 1, QStringLiteral("3　下雪了")}};
    v.texts = {
        {1,
         1,
         part("秋天的果园"),
         {},
         {part("秋天到了，爷爷带我去果园。"), part("果园里有三棵苹果树，树上挂满了红色的苹果。"),
          part("我和妹妹在树下捡苹果，爷爷笑了。")}},
        {1,
         2,
         part("小河边"),
         {},
         {part("星期天，爸爸和我去河边钓鱼。"), part("河里有两只白鹅，它们在水里游来游去。"),
          part("一阵大风吹来，河边的柳树摇来摇去。"), part("你不妨也来河边看一看。")}},
        {2,
         1,
         part("下雪了"),
         {},
         {part("冬天的早上，外面下雪了。"), part("哥哥和我在院子里堆了一个大雪人。"),
          part("我们给雪人戴上一顶黄色的帽子。")}}};
    // Pairs the i-th character with the i-th space-separated reading. The two must have the same
    // count, or r[i] reads past the list. mid(i, 1) takes one UTF-16 unit per character.
    const auto add = [&v](int unit, int lesson, const QString &chars, const QString &readings) {
        const QStringList r = readings.split(QLatin1Char(' '));
        for (int i = 0; i < chars.size(); ++i)
            v.characters.append({unit, lesson, chars.mid(i, 1), true, {r[i]}, {}});
    };
    add(1, 1, QStringLiteral("秋爷园棵挂苹捡笑"),
        QStringLiteral("qiū yé yuán kē guà píng jiǎn xiào"));
    add(1, 2, QStringLiteral("期钓鹅阵吹柳摇妨"),
        QStringLiteral("qī diào é zhèn chuī liǔ yáo fáng"));
    add(2, 1, QStringLiteral("冬雪哥院堆戴顶帽"),
        QStringLiteral("dōng xuě gē yuàn duī dài dǐng mào"));
    // size() - 8 is the first character of the last add call, 冬, which gains "dòng" as a second
    // reading.
    v.characters[v.characters.size() - 8].readings << QStringLiteral("dòng"); // a second reading
    // Every lexicon word gets the same reading "yī yī". Only its presence in the lexicon is used
    // by these tests.
    for (const char *w : {"不妨", "不要", "一阵", "苹果", "果园", "钓鱼", "大风", "雪人", "帽子",
                          "柳树", "爷爷", "院子", "冬天", "秋天", "河边", "星期", "星期天"})
        s.lexicon.insert(QString::fromUtf8(w), QStringLiteral("yī yī"));
    PaperMaterial &p = s.papers;
    // Two passages, then swap groups of interchangeable words. The fault "picture story of another
    // grade" uses scene_kite.png, so the kite scene's numbers 1 and 2 act as a grade range outside
    // grade 3. The tasks are given in the same way.
    p.passages = {{5,
                   1,
                   QStringLiteral("门前的小树"),
                   {QStringLiteral("春天，爸爸在门前种了两棵小树。"),
                    QStringLiteral("秋天到了，小树上挂满了绿色的叶子。"),
                    QStringLiteral("我和妹妹常常给小树浇水。")}},
                  {5,
                   2,
                   QStringLiteral("放风筝"),
                   {QStringLiteral("星期六下午，哥哥带我去草地上放风筝。"),
                    QStringLiteral("我的风筝是黄色的，飞得高高的。"),
                    QStringLiteral("哥哥说：“明天我们再来。”")}}};
    p.swaps = {{QStringLiteral("family"), {"爸爸", "妈妈", "爷爷", "奶奶", "哥哥", "姐姐", "妹妹"}},
               {QStringLiteral("colour"), {"红色", "黄色", "绿色", "白色"}},
               {QStringLiteral("season"), {"春天", "夏天", "秋天", "冬天"}},
               {QStringLiteral("weekday"), {"星期六", "星期天"}}};
    p.scenes = {{QStringLiteral("kite"), 1, 2, QStringLiteral("放风筝")},
                {QStringLiteral("cleaning"), 3, 6, QStringLiteral("打扫教室")},
                {QStringLiteral("reading"), 3, 6, QStringLiteral("读书")}};
    p.tasks = {{1, 2, QStringLiteral("图上有谁？")},
               {3, 4, QStringLiteral("仔细看图，写一段话。")}};
    // Words the check can find in the paper dictionary, including some that appear only in the
    // passages, such as 风筝 and 白鹅.
    for (const char *w :
         {"苹果", "果园", "钓鱼",   "大风",   "雪人", "帽子", "柳树", "一阵", "不妨",
          "不要", "星期", "星期天", "星期六", "爷爷", "妹妹", "哥哥", "爸爸", "院子",
          "红色", "黄色", "绿色",   "冬天",   "秋天", "春天", "河边", "白鹅", "风筝"})
        p.dictionary.insert(QString::fromUtf8(w));
    return s;
}

class TestChecks : public ::testing::Test
{
public:
    // Builds lesson plans, stops if they report errors, fills the reading table, then builds the
    // test plan. The table must be filled before testPlan, which receives it.
    void SetUp() override
    {
        sources = course();
        QStringList errors;
        plans = lessonPlans(sources, {}, &errors);
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // 冬 gets only dōng here, although the course gives it dōng and dòng.
        unihan.insert(QStringLiteral("冬"), {QStringLiteral("dōng")});
        // The other tones of lesson 1's readings, as Unihan gives them to other characters.
        unihan.insert(QStringLiteral("乙"),
                      {"qiú",  "qiǔ",  "qiù",  "yē",   "yě",   "yè",   "yuān", "yuǎn",
                       "yuàn", "ké",   "kě",   "kè",   "guā",  "guá",  "guǎ",  "pīng",
                       "pǐng", "pìng", "jiān", "jián", "jiàn", "xiāo", "xiáo", "xiǎo"});
        // 阵 is listed with its own reading only.
        unihan.insert(QStringLiteral("阵"), {QStringLiteral("zhèn")});
        plan = testPlan(sources, plans, QStringLiteral("/sound"), unihan);
    }
    // Runs the check on the current plan. The faults change that plan through find before check is
    // called.
    QStringList check() const { return checkTestQuestions(plan, sources, plans, unihan); }

    // The first question of a file whose path starts so and that `pick` takes.
    Question *find(const QString &path, const std::function<bool(const Question &)> &pick)
    {
        // An empty path matches every file. The returned pointer points into plan.files and stays
        // valid until the plan is rebuilt.
        for (TestFile &f : plan.files)
            if (f.path.startsWith(path))
                for (auto &[element, q] : f.questions)
                    if (pick(q))
                        return &q;
        return nullptr;
    }

    PackSources sources;
    QList<LessonPlan> plans;
    ReadingTable unihan;
    TestPlan plan;
};

TEST_F(TestChecks, TheCourseBuiltIsClean)
{
    // An empty joined string means the check reported nothing.
    EXPECT_EQ(check().join('\n').toStdString(), "");
    // It has the questions the planted faults go into.
    for (int kind : {2, 10, 11, 12})
        EXPECT_TRUE(find(QStringLiteral("ceshi/book5/期中"), [kind](const Question &q) {
            return q.kind == kind;
        })) << kind;
}

// One planted fault. The name is for reading only; the rule is the text that must begin a reported
// problem, followed by ": ".
struct Fault
{
    const char *name;
    const char *rule;
    std::function<bool(TestChecks &)> plant; // false when there was nowhere to plant it
};

// Path prefixes of the volume 5 papers that find searches.
const auto paper1 = QStringLiteral("ceshi/book5/期中");
const auto paper2 = QStringLiteral("ceshi/book5/期末");

bool isTitleQuestion(const Question &q)
{
    // A kind 2 question is told apart by a phrase in its stem (item 1).
    return q.kind == 2 && q.item(1).contains(QStringLiteral("题目"));
}

bool isReadingQuestion(const Question &q)
{
    return q.kind == 2 && q.item(1).contains(QStringLiteral("字在"));
}

// Sets wrong option n (0 ... 2) of a choice question to `option`.
bool setWrong(Question *q, int n, const QString &option)
{
    // A question that find did not locate gives false, which the test reports as nowhere to plant.
    if (!q)
        return false;
    // Item 6 holds the right letter, so "C" gives index 2. The loop skips that index and counts
    // the wrong options. With right = 0 and n = 1, i = 1 is wrong number 0 and i = 2 is wrong
    // number 1, so item 4 is set.
    const int right = q->item(6).at(0).unicode() - u'A';
    for (int i = 0, seen = 0; i < 4; ++i)
        if (i != right && seen++ == n) {
            q->setItem(2 + i, option);
            return true;
        }
    // Reached only when n is 3 or more, because a four-option question has three wrong options.
    return false;
}

// Replaces statement n of a true/false question with `text`, marked as `mark`.
bool setStatement(Question *q, const QString &text, const QString &mark)
{
    if (!q)
        return false;
    QStringList lines = q->item(1).split(QStringLiteral("\r\n"));
    lines[0] = QStringLiteral("①") + text + kBracket;
    q->setItem(1, lines.join(QStringLiteral("\r\n")));
    q->setItem(2, mark);
    return true;
}

// Each plant lambda changes the question and returns true through a comma expression, or returns
// false when find gave null.
const Fault kFaults[] = {
    {"title question under the reading heading", "title question",
     [](TestChecks &t) {
         Question *q = t.find(paper1, isTitleQuestion);
         // Puts the title question under a reading heading.
         return q && (q->title = QStringLiteral("选择正确的读音"), true);
     }},
    {"title question answered by the passage's title", "title question",
     [](TestChecks &t) {
         Question *p = t.find(paper1, [](const Question &q) { return q.kind == 12; });
         // Gives the kind 12 question the title of the first passage.
         return p && (p->title = QStringLiteral("门前的小树"), true);
     }},
    {"picture story of another grade", "picture story",
     [](TestChecks &t) {
         Question *q = t.find(
             paper1, [](const Question &q) { return q.kind == 11 && !q.item(12).isEmpty(); });
         // The kite scene belongs to grades 1 to 2, not the grade 3 paper.
         return q && (q->setItem(12, QStringLiteral("scene_kite.png")), true);
     }},
    {"picture story with a task of no grade", "picture story",
     [](TestChecks &t) {
         Question *q = t.find(
             paper1, [](const Question &q) { return q.kind == 11 && !q.item(12).isEmpty(); });
         // This task text is not among the tasks listed in course().
         return q && (q->setItem(1, QStringLiteral("图上有什么？他们在做什么？写一写。")), true);
     }},
    {"both papers show one scene", "picture story",
     [](TestChecks &t) {
         const auto story = [](const Question &q) { return q.kind == 11 && !q.item(12).isEmpty(); };
         Question *a = t.find(paper1, story), *b = t.find(paper2, story);
         // The second paper now shows the first paper's picture.
         return a && b && (b->setItem(12, a->item(12)), true);
     }},
    {"看图写字 in grade 3", "grade",
     [](TestChecks &t) {
         Question *q = t.find(paper1, [](const Question &q) { return q.kind == 1; });
         // Gives a kind 1 question in the grade 3 paper the title 看图写字.
         return q && (q->title = QStringLiteral("看图写字"), true);
     }},
    {"which word has the character, in grade 3", "grade",
     [](TestChecks &t) {
         Question *q = t.find(paper1, isTitleQuestion);
         // The question becomes kind 4 and asks which word contains 秋.
         return q && (q->kind = 4, q->setItem(1, QStringLiteral("哪个词语里有“秋”字？")), true);
     }},
    {"reading without a tone", "reading",
     [](TestChecks &t) {
         // "ya" carries no tone mark.
         return setWrong(t.find(paper1, isReadingQuestion), 0, QStringLiteral("ya"));
     }},
    {"reading far from the right one", "reading",
     [](TestChecks &t) {
         // "miè" is set as the second wrong option.
         return setWrong(t.find(paper1, isReadingQuestion), 1, QStringLiteral("miè"));
     }},
    {"a real reading offered as wrong", "reading",
     [](TestChecks &t) {
         // Unihan gives the character a second reading, which the question offers as wrong.
         Question *q = t.find({}, isReadingQuestion);
         if (!q)
             return false;
         // item(1).mid(1, 1) is the character after the stem's first character. operator[] creates
         // its entry if absent, then "mò" is added as a known reading.
         t.unihan[q->item(1).mid(1, 1)].insert(QStringLiteral("mò"));
         return setWrong(q, 2, QStringLiteral("mò"));
     }},
    {"a statement with a character scrambled", "statement",
     [](TestChecks &t) {
         // The stem from the lesson 1 text has 园 replaced by 茬 and is marked ×.
         return setStatement(
             t.find(QStringLiteral("xml/"), [](const Question &q) { return q.kind == 10; }),
             QStringLiteral("秋天到了，爷爷带我去果茬。"), QStringLiteral("×"));
     }},
    {"a fragment marked true", "statement",
     [](TestChecks &t) {
         // "爷爷带我去" does appear in the lesson text, but only as a cut piece of the sentence, and it
         // is marked true.
         return setStatement(
             t.find(QStringLiteral("xml/"), [](const Question &q) { return q.kind == 10; }),
             QStringLiteral("爷爷带我去"), QStringLiteral("√"));
     }},
    {"一（阵）大风: 一股 and any measure word fit", "blank",
     [](TestChecks &t) {
         Question *q =
             t.find(QStringLiteral("xml/"), [](const Question &q) { return q.kind == 1; });
         // Item 2 is the answer 阵 and item 3 is cleared. The lexicon also holds 一阵 and 大风 for the
         // check to weigh other words against.
         return q && (q->setItem(1, QStringLiteral("一（　　）大风吹来，河边的柳树摇来摇去。")),
                      q->setItem(2, QStringLiteral("阵")), q->setItem(3, QString()), true);
     }},
    {"你不（妨）: 不要 fits", "blank",
     [](TestChecks &t) {
         Question *q =
             t.find(QStringLiteral("xml/"), [](const Question &q) { return q.kind == 1; });
         // The answer is 妨, while 不要 is also in the lexicon as a word that fits the blank.
         return q && (q->setItem(1, QStringLiteral("你不（　　）也来河边看一看。")),
                      q->setItem(2, QStringLiteral("妨")), q->setItem(3, QString()), true);
     }},
    {"both papers read one passage", "passage",
     [](TestChecks &t) {
         const auto passage = [](const Question &q) { return q.kind == 12; };
         Question *a = t.find(paper1, passage), *b = t.find(paper2, passage);
         // The second paper's passage text is copied from the first.
         return a && b && (b->setItem(1, a->item(1)), true);
     }},
    {"a passage quoting a lesson", "passage",
     [](TestChecks &t) {
         Question *q = t.find(paper2, [](const Question &q) { return q.kind == 12; });
         // Two lines of lesson 3's text, each indented with full-width spaces and separated by
         // CRLF.
         return q &&
                (q->setItem(
                     1,
                     QStringLiteral(
                         "　　冬天的早上，外面下雪了。\r\n　　哥哥和我在院子里堆了一个大雪人。")),
                 true);
     }},
};

// Each fault runs with a fresh SetUp, so faults never see one another's changes.
class PlantedFaults : public TestChecks, public ::testing::WithParamInterface<Fault>
{
};

TEST_P(PlantedFaults, AreFoundByTheirRule)
{
    ASSERT_TRUE(GetParam().plant(*this)) << "nowhere to plant it";
    const QStringList problems = check();
    // For example, the rule "grade" must appear in the problems as "grade: ".
    const QString rule = QString::fromUtf8(GetParam().rule) + QStringLiteral(": ");
    EXPECT_TRUE(problems.join('\n').contains(rule)) << problems.join('\n').toStdString();
}

// Tests are named by index because the fault names hold spaces and Chinese, which gtest test names
// cannot carry.
INSTANTIATE_TEST_SUITE_P(TestChecks, PlantedFaults, ::testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault> &info) {
                             return std::to_string(info.index);
                         });

} // namespace
