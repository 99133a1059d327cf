// Selecting catalog nodes: the lesson state, the failure rules and the re-dispatch.
#include "SampleWindow.h"
#include "content/CatalogReader.h"

#include <QAction>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class CatalogSelection : public SampleWindow
{
protected:
    // Every mode plugged in as a recorder, so the re-dispatch can be read.
    void installRecorders()
    {
        const std::pair<ModeId, const char *> modes[] = {
            {ModeId::LessonStudy, "lesson"}, {ModeId::WordStudy, "words"},
            {ModeId::LessonTest, "test"},    {ModeId::QuickMemo, "memo"},
            {ModeId::Drills, "drill"},       {ModeId::Dictation, "dictation"},
            {ModeId::Topics, "topics"}};
        for (auto [id, name] : modes)
            harness.main().installMode(
                id, std::make_unique<RecordingMode>(log, QString::fromLatin1(name)));
    }
    QStringList log;
};

TEST_F(CatalogSelection, LessonTwoOfUnitThreeOfVolumeThree)
{
    Tfrm_Main &w = start();
    ASSERT_TRUE(harness.select({0, 2, 2, 1}));
    const SharedState &s = state();
    EXPECT_EQ(s.cur_volume, 3);
    EXPECT_EQ(s.cur_unit, 3);
    EXPECT_EQ(s.cur_lesson, 2);
    EXPECT_EQ(s.lessonCode(), QStringLiteral("030302"));
    EXPECT_EQ(lessonPrefix(s.cur_unit, s.cur_lesson), QStringLiteral("lesson302"));
    EXPECT_EQ(s.hanzi_file, fixture.path(QStringLiteral("Data/xml/hanzi3.xml")));
    EXPECT_TRUE(w.XMLRead.isLoaded());
    // Only the records named lesson302 belong to it.
    EXPECT_EQ(s.word_list, QStringList({"玲", "画", "肯定"}));
    EXPECT_EQ(s.pinyin_list, QStringList({"líng", "huà", "kěn dìng"}));
    EXPECT_EQ(s.must_word_list, QStringList({"玲", "肯定"}));
    EXPECT_EQ(s.must_pinyin_list, QStringList({"líng", "kěn dìng"}));
    EXPECT_EQ(s.lesson_title, QStringLiteral("玲玲的画"));
    EXPECT_EQ(s.lesson_caption, QStringLiteral("二年级上册→【玲玲的画】"));
    EXPECT_EQ(w.statusText(2), QStringLiteral("当前课文：二年级上册→【玲玲的画】"));
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
}

TEST_F(CatalogSelection, UnitNodeKeepsTheLessonAndReDispatches)
{
    Tfrm_Main &w = start();
    installRecorders();
    ASSERT_TRUE(harness.select({0, 2, 2, 1}));
    w.tb_zcsj->setChecked(true);
    log.clear();
    const SharedState before = state();

    ASSERT_TRUE(harness.select({0, 0, 1})); // the unit 识字（一） of volume 1
    const SharedState &s = state();
    EXPECT_EQ(s.cur_volume, 3);
    EXPECT_EQ(s.word_list, before.word_list);
    EXPECT_EQ(s.lesson_caption, before.lesson_caption);
    EXPECT_EQ(s.hanzi_file, before.hanzi_file);
    // The code still names the lesson the numbers hold, not the volume of the
    // unit's grandparent (the top node): selecting a unit, a volume or the top
    // node leaves the code of the lesson selected before.
    EXPECT_EQ(s.lessonCode(), QStringLiteral("030302"));
    EXPECT_EQ(w.statusText(2), QStringLiteral("当前课文：二年级上册→【玲玲的画】"));
    EXPECT_EQ(log, QStringList({"memo:tb_zcsj"}));
    for (const QList<int> &path : {QList<int>{0, 1}, QList<int>{0}}) {
        ASSERT_TRUE(harness.select(path));
        EXPECT_EQ(s.code_volume, QStringLiteral("03")) << path.size();
        EXPECT_EQ(s.lessonCode(), QStringLiteral("030302")) << path.size();
    }
}

TEST_F(CatalogSelection, MissingVolumeFileKeepsThePreviousLists)
{
    Tfrm_Main &w = start();
    installRecorders();
    w.tb_zcxx->setChecked(true);
    ASSERT_EQ(state().lessonCode(), QStringLiteral("010201"));
    log.clear();

    ASSERT_TRUE(harness.select({0, 1, 0, 0})); // 一年级下册 has no character file
    const SharedState &s = state();
    ASSERT_EQ(harness.dialogs.boxes.size(), 1);
    EXPECT_EQ(harness.dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    EXPECT_FALSE(harness.dialogs.boxes[0].text.isEmpty());
    // The lists are the previous lesson's ...
    EXPECT_EQ(s.word_list, QStringList({"天", "地", "人"}));
    EXPECT_EQ(s.must_word_list, QStringList({"天", "人"}));
    // ... the numbers and texts the new lesson's ...
    EXPECT_EQ(s.cur_volume, 2);
    EXPECT_EQ(s.cur_unit, 1);
    EXPECT_EQ(s.lesson_caption, QStringLiteral("一年级下册→【春夏秋冬】"));
    EXPECT_EQ(s.hanzi_file, fixture.path(QStringLiteral("Data/xml/hanzi2.xml")));
    EXPECT_EQ(w.statusText(2), QStringLiteral("当前课文：一年级下册→【春夏秋冬】"));
    // ... and neither the code parts nor the re-dispatch ran.
    EXPECT_EQ(s.lessonCode(), QStringLiteral("010201"));
    EXPECT_TRUE(log.isEmpty());
    // XMLRead kept the volume it held.
    EXPECT_TRUE(w.XMLRead.isLoaded());
}

struct RedispatchCase
{
    const char *name;
    const char *down;     // the mode button down, or the drill item ticked
    QList<int> node;      // the node then selected
    QStringList expected; // entries that ran
};

class Redispatch : public CatalogSelection, public testing::WithParamInterface<RedispatchCase>
{
};

TEST_P(Redispatch, RunsTheActiveModeAgain)
{
    const RedispatchCase &c = GetParam();
    Tfrm_Main &w = start();
    installRecorders();
    if (auto *button = w.TOBzhuanti->findChild<QToolButton *>(QString::fromLatin1(c.down)))
        w.pressModeButton(button);
    else if (auto *item = w.popzclx->findChild<QAction *>(QString::fromLatin1(c.down))) {
        w.pressModeButton(w.TB_zclx);
        item->setChecked(true);
    }
    ASSERT_TRUE(harness.select(c.node));
    EXPECT_EQ(log, c.expected);
}

const RedispatchCase redispatchCases[] = {
    {"lesson_study", "TBlesson", {0, 2, 0, 0}, {"lesson:TBlesson"}},
    {"lesson_study_not_on_unit", "TBlesson", {0, 2, 1}, {}},
    {"lesson_test", "tbtest", {0, 2, 0, 0}, {"test:tbtest"}},
    {"lesson_test_on_unit", "tbtest", {0, 2, 1}, {"test:tbtest"}},
    {"quick_memo", "tb_zcsj", {0, 2, 0, 0}, {"memo:tb_zcsj"}},
    {"word_study", "tb_zcxx", {0, 2, 0, 0}, {"words:tb_zcxx"}},
    {"listen_drill", "N21", {0, 2, 0, 0}, {"drill:N21"}},
    {"pinyin_drill", "N19", {0, 2, 0, 0}, {"drill:N19"}},
    {"reading_drills_not_rerun", "N20", {0, 2, 0, 0}, {}},
    {"reading_drill_kzry_not_rerun", "N18", {0, 2, 0, 0}, {}},
    {"dictation", "TB_listenAndWrite", {0, 2, 0, 0}, {"dictation:TB_listenAndWrite"}},
    {"topics_not_rerun", "tb_zxxx", {0, 2, 0, 0}, {}},
    {"no_mode", "none", {0, 2, 0, 0}, {}},
};

INSTANTIATE_TEST_SUITE_P(Catalog, Redispatch, testing::ValuesIn(redispatchCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogSelection, TreeCarriesTheCatalogIcons)
{
    Tfrm_Main &w = start();
    QTreeWidgetItem *lesson = harness.node({0, 0, 1, 0});
    ASSERT_NE(lesson, nullptr);
    EXPECT_FALSE(lesson->icon(0).isNull());
    EXPECT_FALSE(lesson->icon(0).pixmap(20, 20, QIcon::Selected).isNull());
    EXPECT_EQ(w.tv_mulu->topLevelItem(0)->text(0), QStringLiteral("小学语文"));
    EXPECT_EQ(harness.node({0, 2})->childCount(), 3);
}

} // namespace

namespace {

// The catalog pane keeps its designed width for short titles and grows, within a
// cap, until the longest lesson title shows whole.
TEST_F(CatalogSelection, PaneGrowsToShowLongLessonTitlesWhole)
{
    const QString longTitle = QStringLiteral("12　我们、他们、你们");
    const QString endless = QStringLiteral("13　") + QString(40, QChar(0x5B57));
    struct Case
    {
        QStringList lessons;
        int atLeast;
        int atMost;
    } cases[] = {
        {{QStringLiteral("天地人")}, 186, 186},
        {{longTitle}, 187, 280},
        {{endless}, 280, 280},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        FixtureBuilder fb(dir.path());
        fb.catalog({FixtureBuilder::volume(
            QStringLiteral("一年级上册"),
            {FixtureBuilder::unit(QStringLiteral("汉语拼音"), {QStringLiteral("a o e")}),
             FixtureBuilder::unit(QStringLiteral("识字（一）"), c.lessons)})});
        MainWindowHarness h(dir.path());
        Tfrm_Main &w = h.start();
        const int pane = w.Splitter1->sizes().value(0);
        EXPECT_GE(pane, c.atLeast) << c.lessons.first().toStdString();
        EXPECT_LE(pane, c.atMost) << c.lessons.first().toStdString();
        QTreeWidgetItem *lesson = h.node({0, 0, 1, 0});
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(lesson->toolTip(0), c.lessons.first());
        if (c.atMost < 280) { // the whole title fits in the pane
            const QRect text = w.tv_mulu->visualItemRect(lesson);
            EXPECT_LE(text.left() + w.tv_mulu->iconSize().width() +
                          w.tv_mulu->fontMetrics().horizontalAdvance(lesson->text(0)),
                      w.tv_mulu->viewport()->width());
        }
    }
}

} // namespace
