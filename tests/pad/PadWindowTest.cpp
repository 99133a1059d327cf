// The pad's window: writing with the mouse, candidates, undo and clear, and a
// chosen character reaching the focused field of Kelvano through the socket (or
// the clipboard when no Kelvano runs); the pad quits when Kelvano asks.
#include "pad/PadWindow.h"
#include "pad/PadClient.h"
#include "pad/WritingSquare.h"
#include "shell/PadLink.h"
#include "shell/PadProtocol.h"
#include "shell/Programs.h"
#include "support/MenuClicks.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using namespace pad;

// Writes strokes given in the 1000 box with the mouse, point by point.
void write(WritingSquare *square, const QList<QList<QPoint>> &strokes)
{
    // The 1000 box is mapped onto the largest centred square of the widget less 8 pixels, and the
    // pad is expected to map it back the same way. For example, a 308×200 widget gives side 192
    // and origin (58, 4), so the box's middle (500, 500) lands on pixel (154, 100).
    const double side = std::min(square->width(), square->height()) - 8.0;
    const QPointF origin((square->width() - side) / 2, (square->height() - side) / 2);
    // Converts a point of the 1000 box to a widget pixel; toPoint rounds, so a point can move by
    // up to half a pixel.
    auto at = [&](QPoint p) { return (origin + QPointF(p) * side / 1000.0).toPoint(); };
    for (const QList<QPoint> &stroke : strokes) {
        // Each stroke is one press at its first point, the moves between its points, and one
        // release at its last point, so the pad sees as many strokes as the list holds.
        QTest::mousePress(square, Qt::LeftButton, Qt::NoModifier, at(stroke.front()));
        // Each segment is cut into eight integer steps, and k = 8 lands exactly on the segment's
        // end point. A 600-unit line therefore arrives as eight moves of 75 units each, not as one
        // jump.
        for (qsizetype i = 1; i < stroke.size(); ++i)
            for (int k = 1; k <= 8; ++k) // a pen's many small moves
                QTest::mouseMove(square, at(stroke[i - 1] + (stroke[i] - stroke[i - 1]) * k / 8));
        QTest::mouseRelease(square, Qt::LeftButton, Qt::NoModifier, at(stroke.back()));
    }
}

// Two strokes written horizontal first and then vertical; the tests below expect 十 among the
// candidates for them.
const QList<QList<QPoint>> shi{{{200, 450}, {800, 450}}, {{500, 150}, {500, 880}}};

// Only visible buttons count, in the order of w.candidates: the window keeps its buttons and hides
// the ones it has no candidate for.
QStringList shownCandidates(const PadWindow &w)
{
    QStringList shown;
    for (QPushButton *b : w.candidates)
        if (b->isVisible())
            shown << b->text();
    return shown;
}

// The shown candidate button with this character, or null.
QPushButton *candidateButton(const PadWindow &w, const QString &character)
{
    // Returns null when the character is not shown, so clickControl receives null and the ASSERT
    // around it fails instead of clicking a hidden button.
    for (QPushButton *b : w.candidates)
        if (b->isVisible() && b->text() == character)
            return b;
    return nullptr;
}

class PadWindowTest : public testing::Test
{
protected:
    static PadRecognizer &recognizer()
    {
        // Every test in this file shares this one recogniser, so no test may change its state.
        static PadRecognizer r; // the model is read once for all cases
        return r;
    }
    // A fresh UUID for each test gives each test its own socket name, so a Kelvano or client from
    // another test or run is never reached.
    QString server = QStringLiteral("kelvano-test-") + QUuid::createUuid().toString(QUuid::Id128);
};

TEST_F(PadWindowTest, AlwaysOnTopAndNeverTakesTheFocus)
{
    PadWindow w(recognizer(), nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("手写输入"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(w.testAttribute(Qt::WA_ShowWithoutActivating));
    // Every child widget must refuse focus; one focusable button would take the keyboard focus
    // from Kelvano's field when it is clicked.
    for (QWidget *c : w.findChildren<QWidget *>())
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
}

TEST_F(PadWindowTest, WritingShowsCandidatesAndUndoAndClearTakeItBack)
{
    PadWindow w(recognizer(), nullptr);
    w.show();
    EXPECT_TRUE(shownCandidates(w).isEmpty());
    write(w.square, shi);
    ASSERT_EQ(w.square->strokes().size(), 2);
    const QStringList shown = shownCandidates(w);
    // The window shows at least five and at most ten candidates for a clear two-stroke character.
    EXPECT_GE(shown.size(), 5);
    EXPECT_LE(shown.size(), 10);
    EXPECT_TRUE(shown.mid(0, 5).contains(QStringLiteral("十"))) << shown.join(' ').toStdString();

    // Undo takes back only the last stroke (2 becomes 1); clear removes the rest and hides every
    // candidate button.
    ASSERT_TRUE(clickControl(w.btnUndo));
    EXPECT_EQ(w.square->strokes().size(), 1);
    ASSERT_TRUE(clickControl(w.btnClear));
    EXPECT_TRUE(w.square->strokes().isEmpty());
    EXPECT_TRUE(shownCandidates(w).isEmpty());
}

TEST_F(PadWindowTest, WithoutKelvanoTheChosenCharacterGoesToTheClipboard)
{
    PadClient client(server); // nobody listens
    PadWindow w(recognizer(), &client);
    w.show();
    // Clearing first makes the later check prove that the pad wrote the clipboard, not that an
    // earlier run did.
    QApplication::clipboard()->clear();
    write(w.square, shi);
    ASSERT_TRUE(clickControl(candidateButton(w, QStringLiteral("十"))));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("十"));
    // Choosing a candidate also empties the square, ready for the next character.
    EXPECT_TRUE(w.square->strokes().isEmpty());
    EXPECT_EQ(w.lblState->text(), QStringLiteral("“十”已复制到剪贴板。"));
}

TEST_F(PadWindowTest, WithNoBlankFocusedTheCharacterGoesToTheClipboardAndThePadSaysSo)
{
    DesktopPrograms kelvano(server);
    // The paper's focused widget is a button, so Kelvano has no blank to type into and must answer
    // that none is focused.
    QWidget paper; // a paper whose blanks have no focus
    auto *column = new QVBoxLayout(&paper);
    auto *button = new QPushButton(QStringLiteral("交卷"), &paper);
    column->addWidget(button);
    paper.show();
    QApplication::setActiveWindow(&paper);
    button->setFocus();

    PadClient client(server);
    // Polls for up to about a second until Kelvano sees the pad's link window; the pad is built
    // only once the link is there.
    for (int i = 0; i < 100 && !kelvano.windowExists(padlink::windowTitle); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(kelvano.windowExists(padlink::windowTitle));
    PadWindow pad(recognizer(), &client);
    pad.show();
    QApplication::clipboard()->clear();
    write(pad.square, shi);
    ASSERT_TRUE(clickControl(candidateButton(pad, QStringLiteral("十"))));
    // Kelvano's answer arrives later through the socket, so the test waits until the label
    // mentions the clipboard.
    for (int i = 0; i < 100 && !pad.lblState->text().contains(QStringLiteral("剪贴板")); ++i)
        QTest::qWait(10);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("十"));
    EXPECT_EQ(pad.lblState->text(), QStringLiteral("没有选中的答题框，“十”已复制到剪贴板。"));
    EXPECT_TRUE(pad.square->strokes().isEmpty());
}

TEST_F(PadWindowTest, KelvanoRaisesTheRunningPad)
{
    DesktopPrograms kelvano(server);
    PadClient client(server);
    for (int i = 0; i < 100 && !kelvano.windowExists(padlink::windowTitle); ++i)
        QTest::qWait(10);
    PadWindow pad(recognizer(), &client);
    pad.show();
    // The pad is first shown and then minimised, so the raise must bring a minimised window back.
    pad.showMinimized();
    kelvano.sendTo(padlink::windowTitle, QStringLiteral("raise"), QString());
    for (int i = 0; i < 100 && pad.isMinimized(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(pad.isMinimized());
    EXPECT_TRUE(pad.isVisible());
}

// The hint names where the candidates are, in a readable size, on one line.
TEST_F(PadWindowTest, TheHintMatchesTheLayoutAndFitsOnOneLine)
{
    PadClient client(server); // nobody listens
    PadWindow w(recognizer(), &client);
    w.show();
    write(w.square, shi);
    const QPushButton *first = w.candidates[0];
    ASSERT_TRUE(first->isVisible());
    // The candidates stand right of the square, and the hint says so.
    EXPECT_GE(first->mapTo(&w, QPoint(0, 0)).x(),
              w.square->mapTo(&w, QPoint(w.square->width(), 0)).x());
    EXPECT_TRUE(w.lblState->text().contains(QStringLiteral("右边")))
        << w.lblState->text().toStdString();
    EXPECT_GE(QFontInfo(w.lblState->font()).pixelSize(), 16);
    EXPECT_FALSE(w.lblState->wordWrap());
    // Three texts must fit: the label's current text, the plain writing hint, and the longest
    // clipboard message. With word wrap off, a wider text would be cut off, not wrapped.
    for (const QString &text :
         {w.lblState->text(), QStringLiteral("在格子里写一个字，点选右边的字，就会写进答题框。"),
          QStringLiteral("没有选中的答题框，“十”已复制到剪贴板。")}) {
        const int needed = w.lblState->fontMetrics().horizontalAdvance(text);
        EXPECT_LE(needed, w.lblState->contentsRect().width()) << text.toStdString();
    }
}

TEST_F(PadWindowTest, AChosenCharacterIsTypedIntoTheFocusedBlankOfKelvano)
{
    DesktopPrograms kelvano(server);
    // A paper's blank fields, the second one focused.
    QWidget paper;
    auto *column = new QVBoxLayout(&paper);
    auto *blank1 = new QLineEdit(&paper);
    auto *blank2 = new QLineEdit(&paper);
    column->addWidget(blank1);
    column->addWidget(blank2);
    paper.show();
    QApplication::setActiveWindow(&paper);
    blank2->setFocus();

    PadClient client(server);
    for (int i = 0; i < 100 && !kelvano.windowExists(padlink::windowTitle); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(kelvano.windowExists(padlink::windowTitle));
    PadWindow pad(recognizer(), &client);
    pad.show();
    QApplication::setActiveWindow(&paper); // the pad never takes it
    write(pad.square, shi);
    ASSERT_TRUE(clickControl(candidateButton(pad, QStringLiteral("十"))));
    // Typing into the blank happens through the socket after the click returns, so the test polls
    // until text arrives.
    for (int i = 0; i < 100 && blank2->text().isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(blank2->text(), QStringLiteral("十"));
    // Only the focused blank receives the character.
    EXPECT_TRUE(blank1->text().isEmpty());

    // Kelvano tells the volume and, when it closes, asks the pad to quit.
    QSignalSpy volume(&client, &PadClient::volumeChanged);
    QSignalSpy quit(&client, &PadClient::quitRequested);
    // The volume message is sent before the quit, and only the quit is waited for. By the time
    // quit arrives, volumeChanged is expected to have fired exactly once with 4.
    kelvano.sendTo(padlink::windowTitle, QStringLiteral("volume"), QStringLiteral("4"));
    kelvano.postQuit(padlink::windowTitle);
    for (int i = 0; i < 100 && quit.isEmpty(); ++i)
        QTest::qWait(10);
    ASSERT_EQ(volume.size(), 1);
    EXPECT_EQ(volume[0][0].toInt(), 4);
    EXPECT_EQ(quit.size(), 1);
}

} // namespace
