// The UI tour: opens the main window offscreen on a data folder and saves a
// screenshot of every view, one PNG per view named after the control or window
// that shows it. In every view it also runs the click check: each control a
// child can click must be what a mouse press at its centre reaches; a control
// that something else covers fails the tour.
//
//   ui_tour OUTDIR [DATA_FOLDER]
//
// DATA_FOLDER is the data folder "Data" or the folder that holds it; without it
// the tour takes the Data folder beside itself, else the sample test data.
#include "app/Program.h"
#include "learning/U_ShengZi.h"
#include "drills/Dictation.h"
#include "drills/FourChoiceDrills.h"
#include "drills/InstallDrills.h"
#include "drills/U_wnnx_list.h"
#include "exams/InstallExams.h"
#include "exams/PaperActions.h"
#include "exams/StandalonePaper.h"
#include "exams/U_mkcy.h"
#include "exams/U_shijuan.h"
#include "learning/InstallLearning.h"
#include "learning/QuickMemorization.h"
#include "pack/PadInstall.h"
#include "pad/PadStartup.h"
#include "pad/PadWindow.h"
#include "pad/WritingSquare.h"
#include "platform/print/PrintPreview.h"
#include "platform/print/WidgetReport.h"
#include "platform/swf/SwfPlayerWidget.h"
#include "shell/U_Main.h"
#include "shell/U_showWrite.h"
#include "support/ClickCheck.h"
#include "support/FixtureBuilder.h"
#include "support/MainWindowHarness.h"
#include "support/MenuClicks.h"
#include "support/PaperFixture.h"
#include "topics/Topics.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include "shell/movies/PlayerFactory.h"
#include <QAction>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

struct View
{
    const char *name; // file name without .png
    std::function<void(MainWindowHarness &)> enter;
    // The window to photograph when it is not the main window.
    QWidget *(*window)(MainWindowHarness &) = nullptr;
};

// Starts a drill whose prompt slides in and lets it arrive.
void slideDrill(MainWindowHarness &h, QAction *item)
{
    h.main().N18Click(item);
    auto *d = dynamic_cast<FourChoiceDrills *>(h.main().mode(ModeId::Drills));
    for (int tick = 0; d && tick < 100 && h.main().Timer2->isActive(); ++tick)
        d->Timer2Timer();
}

// The folder the pictures go to.
QString tourOut;

Tfrm_zhuanti_choice *chooser(MainWindowHarness &h)
{
    return h.main().windows.frm_zhuanti_choice;
}

// Answers the quiz's first questions, the first three right and the fourth wrong.
void answerQuiz(Tfrm_jinfanci_study *quiz)
{
    for (int i = 0; quiz && i < 4 && i < quiz->blocks.size(); ++i) {
        const int right = quiz->questions()[i].correct;
        quiz->blocks[i].options[i < 3 ? right : (right + 1) % 4]->setChecked(true);
    }
}

// Opens the lesson page of a lesson and stops its reading at the start.
void lessonPage(MainWindowHarness &h, const QList<int> &lesson)
{
    if (!h.select(lesson))
        return;
    h.main().TBlessonClick(h.main().TBlesson);
    h.main().Flashbg->gotoFrame(0);
    h.main().Flashbg->stop();
}

// The lesson page of the first lesson of volume 1 whose new characters hold 真,
// whose Taiwan form 眞 a child must not learn; else of the first lesson there.
void lessonWithZhen(MainWindowHarness &h)
{
    for (int unit = 0; unit < 12; ++unit)
        for (int lesson = 0; lesson < 16 && h.select({0, 0, unit, lesson}); ++lesson)
            if (h.main().shared().word_list.value_or(QStringList()).contains(QStringLiteral("真")))
                return lessonPage(h, {0, 0, unit, lesson});
    lessonPage(h, {0, 0, 1, 0});
}

// Answers the question on show with a real click on the right button, then lets
// the next question come (the one-second timer's tick) and slide in.
void answerRight(MainWindowHarness &h, std::array<QPushButton *, 4> FourChoiceDrills::*buttons)
{
    auto *d = dynamic_cast<FourChoiceDrills *>(h.main().mode(ModeId::Drills));
    if (!d)
        return;
    for (QPushButton *b : d->*buttons)
        if (b->isVisible() && b->text() == d->engine().current().rightAnswer) {
            clickAt(b);
            break;
        }
    if (h.main().Timer1->isActive())
        d->Timer1Timer();
    for (int tick = 0; tick < 100 && h.main().Timer2->isActive(); ++tick)
        d->Timer2Timer();
}

// The pad's window with a character written in it: 学 from its medians when the
// content's stroke data is there, else 十.
QWidget *padWithWriting(MainWindowHarness &h)
{
    static pad::PadRecognizer recognizer;
    // Made once; main() deletes it before the application ends.
    static QPointer<pad::PadWindow> window;
    if (!window) {
        pad::loadDataFolder(recognizer, h.paths.root());
        const QString content = QStringLiteral(KELVANO_SOURCE_DIR "/content");
        recognizer.setPack(pad::sourceCharacters(content));
        window = new pad::PadWindow(recognizer, nullptr);
        window->show();
        pad::Strokes strokes = pad::hanziWriterMedians(content, QStringLiteral("学"));
        if (recognizer.medians().size() == 0) // a data folder without the pad's table
            for (const QStringList &chars : pad::sourceCharacters(content))
                for (const QString &c : chars)
                    recognizer.medians().add(c, pad::hanziWriterMedians(content, c));
        if (strokes.isEmpty())
            strokes = {{QPointF(200, 450), QPointF(800, 450)},
                       {QPointF(500, 150), QPointF(500, 880)}};
        // A child's hand: every stroke a little off its median.
        for (qsizetype i = 0; i < strokes.size(); ++i)
            for (QPointF &p : strokes[i])
                p += QPointF((i % 3 - 1) * 9.0, (i % 2) * 11.0);
        window->square->setStrokes(strokes);
    }
    return window.data();
}

// Answers a paper through its controls' own handlers, one action line each.
void answerPaper(PaperWindow *test, const QStringList &actions)
{
    for (const QString &line : actions)
        if (test && test->paperBuilder()) {
            const QString wrong = applyAction(*test->paperBuilder(), line);
            if (!wrong.isEmpty())
                std::fprintf(stderr, "ui_tour: %s: %s\n", qPrintable(line), qPrintable(wrong));
        }
}

// On another data folder than the sample one (the demo pack): the answers of the
// key, but those of question 2 left out, as a child might leave one.
QStringList keyAnswersButOne(PaperWindow *test)
{
    QStringList lines =
        test && test->paperBuilder() ? rightAnswerActions(*test->paperBuilder()) : QStringList();
    lines.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("2 ")); });
    return lines;
}

// The paper scrolled so that a question's title is at the top.
void scrollToQuestion(PaperWindow *test, int number)
{
    const BuiltQuestion *q =
        test && test->paperBuilder() ? test->paperBuilder()->question(number) : nullptr;
    if (q && q->title)
        test->sbox->verticalScrollBar()->setValue(q->title->y() - 20);
}

// The paper scrolled so that the first question of a kind is at the top.
void scrollToKind(PaperWindow *test, int kind)
{
    if (!test || !test->paperBuilder())
        return;
    for (const BuiltQuestion &q : test->paperBuilder()->questions)
        if (q.kind == kind && q.title) {
            test->sbox->verticalScrollBar()->setValue(q.title->y() - 20);
            return;
        }
}

// A paper of volume 9 with its reading passage and picture (on the demo pack).
void openVolume9Paper(MainWindowHarness &h)
{
    Tfrm_Main &w = h.main();
    QAction *volume = w.ceshiVolumeItems.value(8);
    if (!volume || !volume->menu() || volume->menu()->actions().isEmpty())
        return; // the sample data has no paper of volume 9
    if (Tfrm_shijuan *test = w.windows.frm_shijuan; test && test->isVisible())
        clickAt(test->btnexit);
    volume->menu()->actions().first()->trigger();
    Tfrm_shijuan *test = w.windows.frm_shijuan;
    if (!test || !test->isVisible())
        return;
    test->Timer1->stop();
    scrollToKind(test, 12);
}

// The per-lesson test on the tour's lesson, opened by a click on 每课测验.
void openLessonTest(MainWindowHarness &h)
{
    // The dictation's word list (modal) is closed first, as a child closes it.
    h.main().windows.frm_wnnx_list->hide();
    if (!h.select({0, 2, 2, 1}))
        h.select({0, 0, 1, 0});
    clickAt(h.main().tbtest);
    Tfrm_mkcy *test = h.main().windows.frm_mkcy;
    if (!test || !test->isVisible()) {
        std::fprintf(stderr, "ui_tour: tbtest opened no test\n");
        return;
    }
    // A child's answers, some right and some wrong (on the sample data's 玲玲的画:
    // the first blank, the true-or-false and the strike-out right, the second
    // blank and the choice wrong, one pair of the matching drawn).
    const bool sample = test->paperBuilder()->key.join(QString()).contains(QStringLiteral("玲玲"));
    answerPaper(test,
                sample ? QStringList{QStringLiteral("1 type 1 玲玲"),
                                     QStringLiteral("1 type 2 肯订"), QStringLiteral("2 choose A"),
                                     QStringLiteral("3 mark 1 √"), QStringLiteral("4 strike 2"),
                                     QStringLiteral("6 click 1"), QStringLiteral("6 click 4")}
                       : keyAnswersButOne(test));
    test->Timer1->stop();
    for (int s = 0; s < 75; ++s) // a minute and a quarter on the clock
        test->Timer1Timer();
}

// The print preview of the paper on show, open beside it (not modally): the
// preview the 打印 button asked the dialogs service for.
std::unique_ptr<platform::print::PrintPreview> preview;

QWidget *printPreview(MainWindowHarness &h)
{
    if (!preview && !h.dialogs.previews.isEmpty()) {
        const FakeDialogs::Preview &asked = h.dialogs.previews.last();
        preview = std::make_unique<platform::print::PrintPreview>(asked.report, asked.captions);
        preview->dialog().show(); // at the size it opens at
        QCoreApplication::processEvents();
    }
    return preview ? &preview->dialog() : nullptr;
}

void closePreview()
{
    if (preview)
        preview->dialog().hide();
    preview.reset();
}

// The settings menu dropped down under its button.
void openSettingsMenu(MainWindowHarness &h)
{
    Tfrm_Main &w = h.main();
    w.popset->popup(w.ToolButton3->mapToGlobal(QPoint(0, w.ToolButton3->height())));
}

// Chooses a skin through its menu item, as the settings menu does.
void chooseSkin(MainWindowHarness &h, int index)
{
    Tfrm_Main &w = h.main();
    if (w.tbtest->isChecked())
        w.TBlessonClick(w.TBlesson);
    w.N5Click(w.skinItems().value(index));
}

// The sample paper (or on the demo pack its mid-term paper of volume 1) chosen in
// the test menu under 综合测试 and answered: every question right but two, on the
// sample paper the first blank and the true-or-false question.
void openSamplePaper(MainWindowHarness &h)
{
    Tfrm_Main &w = h.main();
    w.tim_menuTimer(); // the menu's first tick
    const QString volume =
        w.ceshiVolumeItems.value(0) ? w.ceshiVolumeItems.value(0)->text() : QString();
    QString failure = chooseFromMenu(w.ToolButton5, {volume, samplePaperName()});
    const bool sample = failure.isEmpty();
    if (!sample) // the demo pack: its mid-term paper of volume 1
        failure = chooseFromMenu(w.ToolButton5, {volume, QStringLiteral("期中测试卷")});
    if (!failure.isEmpty())
        std::fprintf(stderr, "ui_tour: test menu: %s\n", qPrintable(failure));
    Tfrm_shijuan *test = w.windows.frm_shijuan;
    if (!test || !test->isVisible())
        return;
    QStringList answers = everyKindAnswers();
    answers.replaceInStrings(QStringLiteral("1 type 1 12"), QStringLiteral("1 type 1 10"));
    answers.replaceInStrings(QStringLiteral("10 mark 1 ×"), QStringLiteral("10 mark 1 √"));
    answerPaper(test, sample ? answers : keyAnswersButOne(test));
    test->Timer1->stop();
    for (int s = 0; s < 754; ++s)
        test->Timer1Timer();
}

// The views in the order a visitor meets them. Each mode adds its own rows.
const View views[] = {
    {"start", [](MainWindowHarness &) {}},
    {"tv_mulu-lesson",
     [](MainWindowHarness &h) {
         // Lesson 2 of unit 3 of the third volume, or the deepest first lesson there is.
         if (!h.select({0, 2, 2, 1}))
             h.select({0, 0, 1, 0});
     }},
    // Lesson modes on the lesson selected above.
    {"TBlesson", [](MainWindowHarness &h) { h.main().TBlessonClick(h.main().TBlesson); }},
    {"tb_zcxx", [](MainWindowHarness &h) { h.main().tb_zcxxClick(h.main().tb_zcxx); }},
    {"tb_zcsj",
     [](MainWindowHarness &h) {
         Tfrm_Main &w = h.main();
         w.tb_zcsjClick(w.tb_zcsj);
         auto *memo = dynamic_cast<QuickMemorization *>(w.mode(ModeId::QuickMemo));
         // The second card, slid into place.
         for (int card = 0; memo && card < 2; ++card) {
             memo->Timer11Timer();
             for (int tick = 0; tick < 60 && w.Timer21->isActive(); ++tick)
                 memo->Timer21Timer();
         }
         w.Timer11->stop();
     }},
    {"frm_shengzi",
     [](MainWindowHarness &h) { h.main().MenuItem12Click(h.main().shengziItems.value(0)); },
     [](MainWindowHarness &h) -> QWidget * {
         auto *table = h.main().findChild<Tfrm_shengzi *>();
         if (table)
             table->resize(1081, 728);
         return table;
     }},
    // Drills and dictation, on the lesson selected above.
    {"pnl_tyrz", [](MainWindowHarness &h) { h.main().N18Click(h.main().N21); }},
    {"pnl_tyrz-right",
     [](MainWindowHarness &h) {
         auto *d = dynamic_cast<FourChoiceDrills *>(h.main().mode(ModeId::Drills));
         for (QPushButton *b : d ? d->btn_tyrz : std::array<QPushButton *, 4>{})
             if (b && b->isVisible() && b->text() == d->engine().current().rightAnswer) {
                 clickAt(b);
                 break;
             }
         h.main().Timer1->stop();
     }},
    {"pnl_tyrz-next",
     [](MainWindowHarness &h) {
         if (auto *d = dynamic_cast<FourChoiceDrills *>(h.main().mode(ModeId::Drills)))
             d->Timer1Timer();
     }},
    {"pnl_kyrz", [](MainWindowHarness &h) { slideDrill(h, h.main().N19); }},
    {"pnl_kyrz-next", [](MainWindowHarness &h) { answerRight(h, &FourChoiceDrills::btn_kyrz); }},
    {"pnl_tyby", [](MainWindowHarness &h) { h.main().N18Click(h.main().N20); }},
    {"pnl_tyby-next", [](MainWindowHarness &h) { answerRight(h, &FourChoiceDrills::btn_tyby); }},
    {"pnl_kzry", [](MainWindowHarness &h) { slideDrill(h, h.main().N18); }},
    {"pnl_kzry-next", [](MainWindowHarness &h) { answerRight(h, &FourChoiceDrills::btn_kzry); }},
    {"pnl_tyrz-four",
     [](MainWindowHarness &h) {
         // A longer lesson, to see the four-button rows.
         SharedState &s = h.main().shared();
         const QStringList words = s.word_list.value_or(QStringList());
         const QStringList readings = s.pinyin_list.value_or(QStringList());
         s.word_list = words + QStringList{QStringLiteral("春"), QStringLiteral("夏"),
                                           QStringLiteral("秋"), QStringLiteral("冬")};
         s.pinyin_list =
             s.pinyin_list.value_or(QStringList()) + QStringList{"chūn", "xià", "qiū", "dōng"};
         h.main().N18Click(h.main().N21);
         s.word_list = words;
         s.pinyin_list = readings;
     }},
    {"pnl_wnnx",
     [](MainWindowHarness &h) { h.main().TB_listenAndWriteClick(h.main().TB_listenAndWrite); }},
    {"pnl_wnnx_main",
     [](MainWindowHarness &h) {
         if (auto *d = dynamic_cast<Dictation *>(h.main().mode(ModeId::Dictation)))
             clickAt(d->btn_wnnx1);
         h.main().tim_tx->stop();
         h.main().Timer4->stop();
     }},
    {"frm_wnnx_list",
     [](MainWindowHarness &h) {
         auto *d = dynamic_cast<Dictation *>(h.main().mode(ModeId::Dictation));
         // The loudspeaker's "下一个" button, pressed until the list comes.
         auto *next = h.main().flash_laba->findChild<QPushButton *>(QStringLiteral("btnnext"));
         for (int i = 0; d && i < 40 && !(h.main().windows.frm_wnnx_list->isVisible()); ++i) {
             if (next && next->isVisible())
                 clickAt(next);
             else
                 d->flash_labaHandleFSCommand(QStringLiteral("btnnext"), QString());
         }
         h.main().tim_tx->stop();
         h.main().Timer4->stop();
     },
     [](MainWindowHarness &h) -> QWidget * { return h.main().windows.frm_wnnx_list; }},
    // Special topics, on the volume of the lesson selected above.
    {"frm_zhuanti_choice", [](MainWindowHarness &h) { h.main().tb_zxxxClick(h.main().tb_zxxx); }},
    {"sb_list-antonyms",
     [](MainWindowHarness &h) {
         if (Tfrm_zhuanti_choice *c = chooser(h))
             c->tileClick(0, 0);
     }},
    {"frm_jinfanci_study",
     [](MainWindowHarness &h) {
         if (Tfrm_zhuanti_choice *c = chooser(h)) {
             c->img_returnClick();
             c->tileClick(1, 1);
             c->Timer2->stop();
         }
         if (Tfrm_jinfanci_study *quiz = h.main().windows.frm_jinfanci_study) {
             answerQuiz(quiz);
             for (int s = 0; s < 83; ++s)
                 quiz->Timer2Timer();
             // The paper as 打印 would print it: a PDF and its pages as pictures.
             const platform::print::Report report = quiz->report();
             platform::print::writePdf(report, QDir(tourOut).filePath("frm_jinfanci_study.pdf"));
             const QList<QImage> pages = platform::print::pageImages(report, 72);
             for (int i = 0; i < pages.size(); ++i)
                 pages[i].save(QDir(tourOut).filePath(
                     QStringLiteral("frm_jinfanci_study-page%1.png").arg(i + 1)));
         }
     }},
    // Scrolled to the last question: every option clear of the buttons above.
    {"frm_jinfanci_study-last",
     [](MainWindowHarness &h) {
         if (Tfrm_jinfanci_study *quiz = h.main().windows.frm_jinfanci_study)
             quiz->sbox->verticalScrollBar()->setValue(quiz->sbox->verticalScrollBar()->maximum());
     }},
    {"frm_jinfanci_study-marked",
     [](MainWindowHarness &h) {
         if (Tfrm_jinfanci_study *quiz = h.main().windows.frm_jinfanci_study)
             quiz->btnkeyClick();
         h.audio.clearCalls();
     }},
    {"frmDDP",
     [](MainWindowHarness &h) {
         if (Tfrm_jinfanci_study *quiz = h.main().windows.frm_jinfanci_study)
             quiz->btnexitClick();
         Tfrm_zhuanti_choice *c = chooser(h);
         if (!c)
             return;
         c->tileClick(0, 2);
         TfrmDDP *game = h.main().windows.frmDDP;
         if (!game)
             return;
         game->Button1Click();
         // One pair found and gone, then one card picked.
         int first = -1;
         for (int i = 0; i < boardSide * boardSide && first < 0; ++i)
             if (game->game().card(i).shown)
                 first = i;
         for (int i = 0; first >= 0 && i < boardSide * boardSide; ++i)
             if (i != first && game->game().card(i).shown &&
                 game->game().card(i).caption == game->game().card(first).hint) {
                 game->cardClick(first);
                 game->cardClick(i);
                 break;
             }
         for (int i = 0; i < boardSide * boardSide; ++i)
             if (game->game().card(i).shown) {
                 game->cardClick(i);
                 break;
             }
         for (int s = 0; s < 47; ++s)
             game->Timer1Timer();
         c->Timer1->stop();
         game->flashword->hide();
     }},
    // The same game played to the end: the win movie over the empty board, the
    // record line below it.
    {"frmDDP-won",
     [](MainWindowHarness &h) {
         TfrmDDP *game = h.main().windows.frmDDP;
         Tfrm_zhuanti_choice *c = chooser(h);
         if (!game || !c)
             return;
         c->Timer1->start();
         for (int first = 0; first < boardSide * boardSide; ++first) {
             if (!game->game().card(first).shown)
                 continue;
             for (int i = 0; i < boardSide * boardSide; ++i)
                 if (i != first && game->game().card(i).shown &&
                     game->game().card(i).caption == game->game().card(first).hint) {
                     if (game->game().pickedCard() >= 0)
                         game->cardClick(game->game().pickedCard());
                     game->cardClick(first);
                     game->cardClick(i);
                     break;
                 }
         }
         game->flashword->hide();
         game->fla_wrong->hide();
         for (int f = 0; f < 12; ++f) // the movie's stars spread out
             if (auto *movie = qobject_cast<platform::SwfPlayerWidget *>(game->fla_good))
                 movie->tick();
     }},
    // The per-lesson test on the tour's lesson, answered in part, then handed in.
    {"frm_mkcy", openLessonTest},
    {"frm_mkcy-marked",
     [](MainWindowHarness &h) {
         Tfrm_mkcy *test = h.main().windows.frm_mkcy;
         if (test && test->btnkey->isVisible()) {
             clickAt(test->btnkey);
             h.audio.clearCalls();
         }
     }},
    // A paper with every kind of question and each picture position, chosen in
    // the test menu under 综合测试.
    {"frm_shijuan", openSamplePaper},
    {"frm_shijuan-lower",
     [](MainWindowHarness &h) { scrollToQuestion(h.main().windows.frm_shijuan, 6); }},
    // 打印 before hand-in: the preview of the paper, and two of its pages.
    {"print-preview",
     [](MainWindowHarness &h) {
         Tfrm_shijuan *test = h.main().windows.frm_shijuan;
         if (!test)
             return;
         clickAt(test->btnprint);
         if (h.dialogs.previews.isEmpty())
             return;
         const platform::print::Report report = h.dialogs.previews.last().report;
         test->writePdf(QDir(tourOut).filePath(QStringLiteral("print-preview.pdf")));
         const QList<QImage> pages = platform::print::pageImages(report, 72);
         for (int i = 0; i < pages.size() && i < 2; ++i)
             pages[i].save(
                 QDir(tourOut).filePath(QStringLiteral("print-preview-page%1.png").arg(i + 1)));
     },
     printPreview},
    {"frm_shijuan-marked",
     [](MainWindowHarness &h) {
         closePreview();
         Tfrm_shijuan *test = h.main().windows.frm_shijuan;
         if (!test)
             return;
         test->sbox->verticalScrollBar()->setValue(0);
         clickAt(test->btnkey);
         h.audio.clearCalls();
     }},
    {"frm_shijuan-marked-lower",
     [](MainWindowHarness &h) { scrollToQuestion(h.main().windows.frm_shijuan, 6); }},
    {"frm_shijuan-marked-truefalse",
     [](MainWindowHarness &h) { scrollToKind(h.main().windows.frm_shijuan, 10); }},
    {"frm_shijuan-marked-strikeout",
     [](MainWindowHarness &h) { scrollToKind(h.main().windows.frm_shijuan, 7); }},
    {"frm_shijuan-volume9-passage", openVolume9Paper},
    // Lesson pages of a first-grade, a third-grade and a sixth-grade lesson.
    {"TBlesson-volume1",
     [](MainWindowHarness &h) {
         // The paper left with 退出, as a child leaves it.
         if (Tfrm_shijuan *test = h.main().windows.frm_shijuan)
             clickAt(test->btnexit);
         lessonPage(h, {0, 0, 1, 0});
     }},
    {"TBlesson-volume1-zhen", lessonWithZhen},
    {"TBlesson-volume5",
     [](MainWindowHarness &h) {
         lessonPage(h, {0, 4, 0, 1});
     }},
    {"TBlesson-volume11",
     [](MainWindowHarness &h) {
         lessonPage(h, {0, 10, 1, 0});
     }},
    // Settings and periphery.
    {"popset",
     [](MainWindowHarness &h) {
         h.main().windows.frm_wnnx_list->hide();
         openSettingsMenu(h);
     },
     [](MainWindowHarness &h) -> QWidget * { return h.main().popset; }},
    {"frm_showwrite",
     [](MainWindowHarness &h) {
         h.main().popset->hide();
         h.main().windows.frm_showwrite->show();
     },
     [](MainWindowHarness &h) -> QWidget * { return h.main().windows.frm_showwrite; }},
    {"skin-1",
     [](MainWindowHarness &h) {
         h.main().windows.frm_showwrite->hide();
         h.main().TBlessonClick(h.main().TBlesson);
         chooseSkin(h, 1);
     }},
    {"skin-2", [](MainWindowHarness &h) { chooseSkin(h, 2); }},
    {"skin-2-pnl_tyrz", [](MainWindowHarness &h) { slideDrill(h, h.main().N21); }},
    {"skin-2-popset", openSettingsMenu,
     [](MainWindowHarness &h) -> QWidget * { return h.main().popset; }},
    // A lesson test and a paper in the darkest skin: the papers keep their own colours.
    {"skin-2-frm_mkcy",
     [](MainWindowHarness &h) {
         h.main().popset->hide();
         openLessonTest(h);
     }},
    {"skin-2-frm_shijuan", openSamplePaper},
    {"skin-2-frm_jinfanci_study",
     [](MainWindowHarness &h) {
         if (Tfrm_shijuan *test = h.main().windows.frm_shijuan; test && test->isVisible())
             clickAt(test->btnexit);
         h.main().tb_zxxxClick(h.main().tb_zxxx);
         if (Tfrm_zhuanti_choice *c = chooser(h)) {
             c->tileClick(1, 1);
             c->Timer2->stop();
         }
         answerQuiz(h.main().windows.frm_jinfanci_study);
     }},
    {"skin-3",
     [](MainWindowHarness &h) {
         h.main().popset->hide();
         if (Tfrm_jinfanci_study *quiz = h.main().windows.frm_jinfanci_study)
             quiz->btnexitClick();
         h.main().TBlessonClick(h.main().TBlesson);
         chooseSkin(h, 3);
     }},
    {"skin-4", [](MainWindowHarness &h) { chooseSkin(h, 4); }},
    {"skin-4-pnl_wnnx",
     [](MainWindowHarness &h) { h.main().TB_listenAndWriteClick(h.main().TB_listenAndWrite); }},
    {"skin-0",
     [](MainWindowHarness &h) {
         h.main().TBlessonClick(h.main().TBlesson);
         chooseSkin(h, 0);
     }},
    {"pad", [](MainWindowHarness &) {}, padWithWriting},
};

QString dataRoot(const QStringList &args, QTemporaryDir &sample)
{
    if (args.size() > 2) {
        const QFileInfo given(args.at(2));
        return given.fileName().compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0
                   ? given.absolutePath()
                   : given.absoluteFilePath();
    }
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo(beside + QStringLiteral("/Data/xml/unit.xml")).exists())
        return beside;
    FixtureBuilder fixture(sample.path());
    writeSampleData(fixture);
    return sample.path();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(); // the style, fonts and names of the program itself
    // Offscreen the pointer rests at (0, 0), on the first toolbar button: move it
    // off the window so that no button shows its hover colour in the pictures.
    QCursor::setPos(-100, -100);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: ui_tour OUTDIR [DATA_FOLDER]\n");
        return 2;
    }
    const QString out = args.at(1);
    tourOut = out;
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "ui_tour: cannot create %s\n", qPrintable(out));
        return 1;
    }

    QTemporaryDir sample;
    PlayerFactory players;
    MainWindowHarness harness(dataRoot(args, sample), &players);
    Tfrm_Main &window = harness.start(false);
    installLearning(window);
    installDrills(window);
    installTopics(window);
    installExams(window);
    window.resize(1081, 728);
    window.show();

    int failures = 0;
    for (const View &view : views) {
        view.enter(harness);
        QCoreApplication::processEvents();
        const QString file = QDir(out).filePath(QString::fromLatin1(view.name) + ".png");
        QWidget *shown = view.window ? view.window(harness) : &window;
        if (!shown) {
            std::fprintf(stderr, "ui_tour: no window for %s\n", view.name);
            ++failures;
            continue;
        }
        QCoreApplication::processEvents();
        for (const QString &failure : clickCheckFailures(shown)) {
            std::fprintf(stderr, "ui_tour: %s: %s\n", view.name, qPrintable(failure));
            ++failures;
        }
        if (!shown->grab().save(file)) {
            std::fprintf(stderr, "ui_tour: cannot write %s\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    for (const auto &box : harness.dialogs.boxes)
        std::printf("box: %s | %s\n", qPrintable(box.caption), qPrintable(box.text));
    closePreview();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<pad::PadWindow *>(top))
            delete top;
    return failures == 0 ? 0 : 1;
}
