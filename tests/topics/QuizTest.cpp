// The quiz window, used with the mouse.
#include "TopicsFixture.h"
#include "platform/print/WidgetReport.h"
#include "shell/U_Main.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include "support/ClickCheck.h"
#include "support/WheelCheck.h"
#include "topics/ClickLabel.h"
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

// Each test opens a quiz window through the topics tile and answers it only with synthetic mouse
// clicks, so a covered or hidden option fails the click rather than being set directly.
class Quiz : public TopicsFixture
{
protected:
    // With topic 1 the quiz draws synonyms (the title reads 近义词 and the answers come from the
    // synonym table); the default topic 0 is used where the table does not matter.
    Tfrm_jinfanci_study &open(int volume = 1, int topic = 0)
    {
        return openTile(&SecondaryWindows::frm_jinfanci_study, volume, topic, 1);
    }
    // Scrolls the question into view and picks option i (0 = A) with the mouse.
    void choose(Tfrm_jinfanci_study &q, int question, int option)
    {
        QRadioButton *b = q.blocks[question].options[option];
        // Scrolls with a 100-pixel vertical margin so the button is not left at the edge of the
        // viewport, and settles before clicking so the click's cover check sees the scrolled
        // positions.
        q.sbox->ensureWidgetVisible(b, 0, 100);
        settle();
        // Clicks 12 pixels in from the left at mid-height, on the left end of the radio button.
        click(b, QPoint(12, b->height() / 2));
    }
    Tfrm_zhuanti_choice &chooser() { return *topics().chooser(); }
};

TEST_F(Quiz, ShowsTenQuestionsWithTitleKeyAndClock)
{
    Tfrm_jinfanci_study &q = open(1, 1);
    EXPECT_EQ(q.lblbiaoti->text(), QStringLiteral("【一年级上册·近义词练习】"));
    ASSERT_EQ(q.blocks.size(), 10);
    EXPECT_EQ(q.blocks[0].label->text(), QStringLiteral(" 1、") + q.questions()[0].word);
    // Blocks are stacked with a 25-pixel gap: the next label starts 25 pixels below the previous
    // answer panel's last row, matching the layout's bottom of panel top plus panel height plus
    // 25.
    EXPECT_EQ(q.blocks[1].label->y(), q.blocks[0].panel->geometry().bottom() + 1 + 25);
    QStringList key;
    for (int i = 0; i < 10; ++i) {
        key << QStringLiteral("第%1题：%2").arg(i + 1).arg(q.questions()[i].letter());
        EXPECT_EQ(q.blocks[i].panel->property("hint").toString(),
                  QString(q.questions()[i].letter()));
        // mid(4) drops the four-character caption prefix such as "(D):", leaving the option's
        // word.
        EXPECT_EQ(q.blocks[i].options[q.questions()[i].correct]->text().mid(4),
                  secondWord(PairTable::Synonyms, q.questions()[i].entry));
    }
    EXPECT_EQ(q.txtkey->toPlainText(), key.join(QLatin1Char('\n')));
    EXPECT_TRUE(chooser().Timer2->isActive());
    EXPECT_TRUE(w().pnltime->isVisible());
    q.Timer2Timer();
    q.Timer2Timer();
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("用时：00分02秒"));
    // One more tick makes 6000 seconds, which is 100 minutes and no seconds, and the clock shows
    // 00分00秒.
    chooser().timer2Tag = 5999;
    q.Timer2Timer();
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("用时：00分00秒")) << "100 minutes show 00";
}

TEST_F(Quiz, MarkingCountsOnlyTheLastChoiceAndUnansweredAsWrong)
{
    Tfrm_jinfanci_study &q = open();
    const int right0 = q.questions()[0].correct;
    // Adding 1 modulo 4 always gives an option other than the right one; adding 2 below does the
    // same.
    const int wrong0 = (right0 + 1) % 4;
    choose(q, 0, wrong0);
    choose(q, 0, right0); // changed to the right one: counts right
    choose(q, 1, q.questions()[1].correct);
    choose(q, 1, (q.questions()[1].correct + 2) % 4); // changed to a wrong one
    choose(q, 2, q.questions()[2].correct);
    // 7 unanswered.
    q.sbox->verticalScrollBar()->setValue(0);
    settle();
    // Lets the audio harness record the verdict sound without its file on disk.
    harness->audio.filesMustExist = false;
    click(q.btnkey);
    EXPECT_TRUE(q.marked());
    EXPECT_FALSE(q.pnl_anniu->isVisible());
    EXPECT_TRUE(q.pnlkey->isVisible());
    EXPECT_EQ(q.pnlkey->width(), 200);
    EXPECT_FALSE(chooser().Timer2->isActive());
    // Question 0 ends right, question 1 ends wrong, question 2 is right, and the seven unanswered
    // ones count as wrong: 2 right, 8 wrong, 20 points, which takes verdict sound 8.
    EXPECT_EQ(q.lbl_right->text(), QStringLiteral("2题"));
    EXPECT_EQ(q.lbl_wrong->text(), QStringLiteral("8题"));
    EXPECT_EQ(q.lbl_pingjia->text(), QStringLiteral("20分"));
    const auto voice = harness->audio.plays(SoundSlot);
    ASSERT_FALSE(voice.empty());
    EXPECT_TRUE(voice.back().path.endsWith(QStringLiteral("/sndsoft/test8.mp3")));
    const bool expected[] = {true, false, true, false, false, false, false, false, false, false};
    for (int i = 0; i < 10; ++i) {
        const auto &b = q.blocks[i];
        ASSERT_NE(b.marker, nullptr);
        EXPECT_EQ(b.marker->property("right").toBool(), expected[i]) << i;
        EXPECT_EQ(b.marker->size(), QSize(105, 105));
        EXPECT_EQ(b.marker->x(), b.panel->x() + b.panel->width() / 2);
        // A right marker sits 20 pixels lower than its panel top minus 105, a wrong one 40 pixels
        // lower; for a panel at y 300 these are 215 and 235.
        EXPECT_EQ(b.marker->y(), b.panel->y() - 105 + (expected[i] ? 20 : 40));
    }
    // After marking: no second marking, and a click changes no answer.
    const int before = q.blocks[3].panel->property("tag").toInt();
    q.sbox->ensureWidgetVisible(q.blocks[3].options[q.questions()[3].correct], 0, 100);
    settle();
    QRadioButton *late = q.blocks[3].options[q.questions()[3].correct];
    // The answers no longer take the mouse: the click at the option lands on its panel.
    click(q.blocks[3].panel, late->pos() + QPoint(12, late->height() / 2));
    EXPECT_FALSE(late->isChecked());
    EXPECT_EQ(q.blocks[3].panel->property("tag").toInt(), before);
    // Calls the slot directly because the key button's panel is hidden after marking; the counts
    // must stay unchanged.
    q.btnkeyClick();
    EXPECT_EQ(q.lbl_right->text(), QStringLiteral("2题"));
}

TEST_F(Quiz, CountRadiosAskFirstAndCancelKeepsEverything)
{
    Tfrm_jinfanci_study &q = open();
    const QList<QuizQuestion> old = q.questions();
    chooser().timer2Tag = 42;
    // The scripted confirm answers no, so the draw must leave the questions, the blocks and the
    // clock's count as they were.
    harness->dialogs.script({false});
    click(q.rb3);
    ASSERT_FALSE(harness->dialogs.boxes.isEmpty());
    EXPECT_EQ(harness->dialogs.boxes.last().caption, QStringLiteral("确定生成测试题目吗？"));
    EXPECT_EQ(q.blocks.size(), 10);
    EXPECT_EQ(q.questions()[0].entry, old[0].entry);
    EXPECT_EQ(chooser().timer2Tag, 42);
    harness->dialogs.script({true});
    click(q.rb2);
    EXPECT_EQ(q.blocks.size(), 20);
    EXPECT_EQ(chooser().timer2Tag, 0);
    // 20 blocks of 4 options make 80 radio buttons; any more would mean the ten earlier blocks
    // were not deleted.
    EXPECT_EQ(q.paper->findChildren<QRadioButton *>().size(), 80) << "old blocks are gone";
}

TEST_F(Quiz, BackgroundColourThroughTheDialogsService)
{
    Tfrm_jinfanci_study &q = open();
    const QColor start = q.backgroundColor();
    EXPECT_EQ(start, QColor(0xD1, 0xFE, 0xEC));
    click(q.btnbg); // cancelled
    EXPECT_EQ(q.backgroundColor(), start);
    // The colour dialog opens on white, not on the current colour.
    EXPECT_EQ(harness->dialogs.colorStarts.value(0), QColor(Qt::white));
    harness->dialogs.colors = {QColor(255, 230, 240)};
    click(q.btnbg);
    EXPECT_EQ(q.backgroundColor(), QColor(255, 230, 240));
    EXPECT_EQ(q.paper->palette().color(QPalette::Window), QColor(255, 230, 240));
    EXPECT_EQ(q.pnl_anniu->palette().color(QPalette::Window), QColor(255, 230, 240));
    EXPECT_EQ(q.blocks[0].panel->palette().color(QPalette::Window), start)
        << "answer panels keep the colour they were built with";
}

TEST_F(Quiz, PrintPreviewsThePaperCutBetweenQuestions)
{
    Tfrm_jinfanci_study &q = open(5);
    harness->dialogs.script({true});
    click(q.rb3);
    // Printing must first return the paper to the top, as the next check shows.
    q.sbox->verticalScrollBar()->setValue(200);
    click(q.btnprint);
    EXPECT_EQ(q.sbox->verticalScrollBar()->value(), 0);
    ASSERT_EQ(harness->dialogs.previews.size(), 1);
    const auto &preview = harness->dialogs.previews[0];
    EXPECT_EQ(preview.captions.previewTitle, QStringLiteral("打印预览"));
    EXPECT_EQ(preview.captions.pdfFileName, QStringLiteral("Kelvano打印"));
    EXPECT_EQ(preview.report.source, q.paper);
    // Pages are cut for the printable area of the report page at 300 dots per inch.
    const QRect area = platform::print::reportPageLayout().paintRectPixels(300);
    const auto pages = platform::print::reportPages(preview.report, QSizeF(area.size()));
    ASSERT_GE(pages.starts.size(), 2u);
    // Every page starts at the top of a question block (or of the paper).
    for (std::size_t i = 1; i < pages.starts.size(); ++i) {
        bool atBlock = false;
        for (const auto &b : q.blocks)
            atBlock = atBlock || b.label->y() == pages.starts[i] ||
                      b.panel->geometry().bottom() + 1 + 25 == pages.starts[i];
        EXPECT_TRUE(atBlock) << pages.starts[i];
    }
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("quiz.pdf"));
    ASSERT_TRUE(platform::print::writePdf(preview.report, pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST_F(Quiz, TheWheelScrollsAsTheToolkitsOwnScrollAreasDo)
{
    Tfrm_jinfanci_study &q = open();
    // A 5000-pixel-tall paper gives the scroll bar room to move for each delta.
    q.paper->resize(q.paper->width(), 5000);
    // The wheel is tried both over the viewport and over the window itself, in both scroll
    // directions, and must move the bar as a plain scroll area does.
    for (QWidget *target : {static_cast<QWidget *>(q.sbox->viewport()), static_cast<QWidget *>(&q)})
        for (const bool inverted : {false, true})
            for (const int delta : {120, -360}) {
                const int own = plainScrollAreaMoves(delta, inverted);
                ASSERT_NE(own, 0);
                EXPECT_EQ(wheelMoves(target, q.sbox->verticalScrollBar(), delta, inverted), own)
                    << delta << (inverted ? " natural" : "");
            }
}

} // namespace

namespace {

// Every option can be clicked wherever the paper is scrolled: the buttons at the
// top right never lie on one (the click check finds a covered control).
TEST_F(Quiz, NoOptionLiesUnderTheButtonsWhereverThePaperIsScrolled)
{
    Tfrm_jinfanci_study &q = open(5, 0);
    harness->audio.filesMustExist = false;
    const auto scrollThrough = [&](const char *when) {
        QScrollBar *bar = q.sbox->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        // Steps 37 pixels at a time, clamped to the maximum so the last position is always checked
        // before the loop breaks.
        for (int at = 0;; at = std::min(at + 37, bar->maximum())) {
            bar->setValue(at);
            settle();
            // Checks every control in the window at this scroll position, both before and after
            // marking.
            const QStringList failures = clickCheckFailures(&q);
            EXPECT_TRUE(failures.isEmpty()) << when << ", scrolled to " << at << ":\n"
                                            << failures.join('\n').toStdString();
            if (at == bar->maximum())
                break;
        }
    };
    scrollThrough("answering");
    // The last question's last option, scrolled into view, takes the click.
    QRadioButton *last = q.blocks.last().options.last();
    q.sbox->verticalScrollBar()->setValue(q.sbox->verticalScrollBar()->maximum());
    settle();
    click(last, QPoint(last->width() / 2, last->height() / 2));
    EXPECT_TRUE(last->isChecked());
    click(q.btnkey);
    ASSERT_TRUE(q.marked());
    scrollThrough("marked");
}

} // namespace
