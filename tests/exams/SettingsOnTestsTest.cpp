// The settings and the pad on real tests: a test font size chosen while a lesson
// test runs, and characters chosen on the handwriting pad arriving in the blank a
// child clicked on a paper.
#include "ExamsFixture.h"

#include "shell/PadLink.h"
#include "shell/PadProtocol.h"
#include "shell/Skins.h"
#include "shell/U_Main.h"
#include "support/MenuClicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUuid>

namespace {

QString textOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *box = qobject_cast<QPlainTextEdit *>(field))
        return box->toPlainText();
    return QStringLiteral("<not a text field>");
}

// The texts of a paper a child must read: every shown widget's text colour against
// the colour it stands on, as drawn.
QStringList unreadable(PaperWindow *test)
{
    QStringList found;
    const QColor paper = test->paper->palette().color(QPalette::Window);
    for (QWidget *w : test->paper->findChildren<QWidget *>()) {
        // Lines carry no text; push buttons are the frame's controls and wear the
        // skin's colours, on a ground of their own.
        if (!w->isVisible() || qobject_cast<QPushButton *>(w) ||
            QLatin1String(w->metaObject()->className()) == QLatin1String("QFrame"))
            continue;
        const bool field = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
        const QColor text = w->palette().color(field ? QPalette::Text : QPalette::WindowText);
        // A field's ground as drawn: a skin's style sheet can paint over its palette.
        const QColor ground =
            field ? test->paper->grab(QRect(w->mapTo(test->paper, QPoint(0, 0)), w->size()))
                        .toImage()
                        .pixelColor(3, 3)
                  : paper;
        if (contrastRatio(text, ground) < 3.0)
            found << QStringLiteral("%1 %2: %3 on %4")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                              text.name(), ground.name());
    }
    return found;
}

const QStringList bigSize{QStringLiteral("字体大小（测验）"), QStringLiteral("大　字")};

} // namespace

TEST_F(ExamsFixture, AFontSizeDuringALessonTestKeepsItOnCancelAndRebuildsItOnOk)
{
    Tfrm_mkcy *test = openLessonTest();
    ASSERT_TRUE(test);
    const int titleBefore = test->paperBuilder()->question(1)->title->font().pixelSize();
    QWidget *field = test->paperBuilder()->question(1)->blanks[0];
    click(field);
    type(field, QStringLiteral("天"));
    test->Timer1Timer();

    // Cancel: the child goes on with the same paper, answer and clock; the new size
    // waits for the next test.
    harness->dialogs.script({false});
    ASSERT_EQ(chooseFromMenu(w().ToolButton3, bigSize), QString());
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes[0].caption, QStringLiteral("是否立即应用所选的试卷字体？"));
    EXPECT_EQ(w().windows.frm_mkcy, test);
    EXPECT_EQ(test->paperBuilder()->question(1)->blanks[0], field);
    EXPECT_EQ(textOf(field), QStringLiteral("天"));
    EXPECT_EQ(test->paperBuilder()->question(1)->title->font().pixelSize(), titleBefore);
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("用时：00分01秒"));

    // OK: the test starts again at once, built with the big sizes.
    harness->dialogs.script({true});
    ASSERT_EQ(chooseFromMenu(w().ToolButton3, bigSize), QString());
    ASSERT_EQ(harness->dialogs.boxes.size(), 2);
    Tfrm_mkcy *again = w().windows.frm_mkcy;
    ASSERT_TRUE(again && again->isVisible());
    EXPECT_TRUE(w().tbtest->isChecked());
    PaperBuilder &rebuilt = *again->paperBuilder();
    EXPECT_EQ(rebuilt.questions.size(), 7);
    EXPECT_EQ(rebuilt.question(1)->title->font().pixelSize(), pixelsOf(32));
    EXPECT_NE(pixelsOf(32), titleBefore);
    for (QWidget *blank : rebuilt.question(1)->blanks)
        if (blank) {
            EXPECT_EQ(textOf(blank), QString());
            EXPECT_EQ(blank->font().pixelSize(), pixelsOf(31));
        }
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("计时开始"));
    EXPECT_FALSE(again->handedIn());
    // The new paper answers clicks.
    click(rebuilt.question(2)->options[1]);
    EXPECT_TRUE(qobject_cast<QAbstractButton *>(rebuilt.question(2)->options[1])->isChecked());
}

TEST_F(ExamsFixture, PapersKeepTheirOwnColoursInEverySkin)
{
    for (int skin = 0; skin < int(skins().size()); ++skin) {
        SCOPED_TRACE(skin);
        ASSERT_TRUE(applySkin(skin));
        Tfrm_mkcy *test = openLessonTest();
        ASSERT_TRUE(test);
        EXPECT_EQ(unreadable(test).join('\n').toStdString(), "");
        click(w().TBlesson);
        Tfrm_shijuan *paper = openPaper();
        ASSERT_TRUE(paper);
        EXPECT_EQ(unreadable(paper).join('\n').toStdString(), "");
        click(paper->btnexit);
    }
    applySkin(0);
}

TEST_F(ExamsFixture, CharactersFromThePadGoIntoTheBlankTheChildClicked)
{
    Tfrm_shijuan *paper = openPaper();
    ASSERT_TRUE(paper);
    PaperBuilder &b = *paper->paperBuilder();

    // The program's end of the link, and the pad's: hello, then one message for
    // each candidate the child picks.
    const QString server =
        QStringLiteral("kelvano-test-") + QUuid::createUuid().toString(QUuid::Id128);
    PadLink link(server);
    ASSERT_TRUE(link.listening());
    QLocalSocket pad;
    pad.connectToServer(server);
    ASSERT_TRUE(pad.waitForConnected(1000));
    const auto send = [&pad](const QString &verb, const QString &argument) {
        pad.write(padlink::encode(verb, argument));
        pad.flush();
        QTest::qWait(20);
    };
    send(QStringLiteral("hello"), padlink::windowTitle);

    struct Case
    {
        int number; // as in the answer key
        int blank;
        const char *written;
        bool graded; // a blank marked right or wrong (the free-writing box is not)
    } cases[] = {
        {8, 0, "大山", true},   // listen and write
        {9, 1, "短", true},     // the second blank of a fill-in
        {11, 0, "黄", true},    // a blank laid over its underlined stem
        {14, 0, "秋天", false}, // free writing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        BuiltQuestion *q = b.question(c.number);
        ASSERT_TRUE(q);
        QWidget *field = q->blanks[size_t(c.blank)];
        ASSERT_TRUE(field);
        click(field);
        QApplication::setActiveWindow(paper->window());
        for (const QChar ch : QString::fromUtf8(c.written))
            send(QStringLiteral("text"), QString(ch));
        EXPECT_EQ(textOf(field), QString::fromUtf8(c.written));
    }
    // The typed answers count as the child's own when the paper is handed in.
    click(paper->btnkey);
    ASSERT_TRUE(paper->handedIn());
    for (const Case &c : cases) {
        if (!c.graded)
            continue;
        const BuiltQuestion *q = b.question(c.number);
        const GradableItem &item = b.items.at(q->firstItem + c.blank);
        EXPECT_EQ(item.current, QString::fromUtf8(c.written)) << c.number;
        EXPECT_EQ(item.state, answer::Right) << c.number;
    }
}
