/*
 * Runs each refusal case through both the drill and the dictation entry points. Each run must show
 * exactly one message box with the expected caption and text start, while the lesson view, its
 * panel and the toolbar stay as they were.
 */
#include "DrillsFixture.h"

#include "shell/U_Main.h"

#include <QAction>
#include <QToolButton>

// The drills and dictation refuse a pinyin lesson, no lesson and a lesson of
// fewer than two entries, and then leave the study area and the toolbar alone.
class RefusalTest : public DrillsFixture
{
};

TEST_F(RefusalTest, RefusalsLeaveTheScreenAsItWas)
{
    struct Case
    {
        const char *name;
        int lesson; // -1: no lesson chosen
        QString caption;
        QString textStart;
    } cases[] = {
        {"pinyin unit", 5, "Kelvano练习说明！", "汉语拼音，不包括在本练习中"},
        {"no lesson", -1, "Kelvano说明！", "请通过左侧目录，先选择用于学习的具体课程！"},
        {"one entry", 3, "Kelvano生字练习说明！", "本课程中用于听写练习的字词数量少于2个！\r"},
    };
    const std::pair<const char *, std::function<void()>> entries[] = {
        {"drill", [this] { w().N18Click(w().N21); }},
        {"dictation", [this] { w().TB_listenAndWriteClick(w().TB_listenAndWrite); }},
    };
    for (const Case &c : cases)
        for (const auto &[entry, run] : entries) {
            SCOPED_TRACE(std::string(c.name) + " / " + entry);
            // Going back to the lesson view first resets whatever screen the previous case left.
            w().TBlessonClick(w().TBlesson);
            selectLesson(c.lesson >= 0 ? c.lesson : 0);
            // A missing lesson is produced by selecting lesson 0 and then clearing its caption.
            if (c.lesson < 0)
                w().shared().lesson_caption.clear();
            harness->dialogs.boxes.clear();
            run();
            // Exactly one box: the refusal, with no second dialog after it.
            ASSERT_EQ(harness->dialogs.boxes.size(), 1);
            EXPECT_EQ(harness->dialogs.boxes[0].caption, c.caption);
            EXPECT_TRUE(harness->dialogs.boxes[0].text.startsWith(c.textStart));
            EXPECT_TRUE(w().pnlrszc->isVisible());
            for (QWidget *panel : w().drillPanels())
                EXPECT_FALSE(panel->isVisible());
            EXPECT_FALSE(w().pnl_wnnx->isVisible());
            EXPECT_TRUE(w().TBlesson->isChecked());
            EXPECT_FALSE(w().N21->isChecked());
        }
}
