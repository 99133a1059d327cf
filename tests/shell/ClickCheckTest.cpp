// The click check itself: what it finds covered and what it lets pass.
#include "support/ClickCheck.h"
#include "shell/Clickable.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A 400 by 300 top-level widget placed at the origin; each test parents its controls to top, so
// they are destroyed along with it.
struct Window
{
    Window()
    {
        top.resize(400, 300);
        top.move(0, 0);
    }
    QWidget top;
};

// The label is created after the button, so it stacks above it. Its rows 0 to 199 cover rows 150
// to 199 of the button, which spans 150 to 209. The failure text starts with the class, object
// name and quoted caption of the covered control, and it names the covering widget by class and
// object name.
TEST(ClickCheck, ALabelMadeLaterOverAButtonFailsIt)
{
    Window w;
    auto *button = new QPushButton(QStringLiteral("天"), &w.top);
    button->setObjectName(QStringLiteral("btn_a"));
    button->setGeometry(10, 150, 100, 60);
    auto *prompt = new QLabel(QStringLiteral("tiān"), &w.top);
    prompt->setObjectName(QStringLiteral("lbl_prompt"));
    prompt->setGeometry(0, 0, 400, 200);
    w.top.show();

    const QStringList failures = clickCheckFailures(&w.top);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(QStringLiteral("QPushButton btn_a \"天\"")));
    EXPECT_TRUE(failures[0].contains(QStringLiteral("QLabel lbl_prompt")));

    // The press really goes to the label: the button's handler does not run.
    QSignalSpy clicks(button, &QPushButton::clicked);
    // clickAt presses on the button, and the spy shows that the press did not reach it.
    clickAt(button);
    EXPECT_EQ(clicks.count(), 0);

    // Once the label is transparent to the mouse, the check passes and the same click gets
    // through, so the check's verdict matches where presses really land.
    prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    EXPECT_EQ(clickCheckFailures(&w.top), QStringList());
    clickAt(button);
    EXPECT_EQ(clicks.count(), 1);
}

// The field is created after the stem, so it lies above it, wholly inside the stem's rectangle,
// and passes. Lowering it puts the stem on top and gives one failure.
TEST(ClickCheck, AFieldLaidOverItsStemLabelPasses)
{
    Window w;
    auto *stem = new QLabel(QStringLiteral("（    ）里填字"), &w.top);
    stem->setGeometry(10, 10, 300, 40);
    auto *field = new QLineEdit(&w.top);
    field->setObjectName(QStringLiteral("edit_blank"));
    field->setGeometry(20, 15, 60, 30);
    w.top.show();
    EXPECT_EQ(clickCheckFailures(&w.top), QStringList());
    field->lower(); // under the stem: the child cannot type into it
    EXPECT_EQ(clickCheckFailures(&w.top).size(), 1);
}

// The cover is created last and spans the whole window. It lies over the card (made clickable by
// markClickable) and over the list, which gives two failures. The hidden button is never counted.
TEST(ClickCheck, ClickableLabelsAndListsAreChecked)
{
    Window w;
    auto *card = new QLabel(QStringLiteral("大"), &w.top);
    card->setObjectName(QStringLiteral("lblcard"));
    card->setGeometry(10, 10, 100, 100);
    markClickable(card);
    auto *list = new QListWidget(&w.top);
    list->setObjectName(QStringLiteral("list"));
    list->setGeometry(200, 10, 150, 200);
    auto *cover = new QWidget(&w.top);
    cover->setGeometry(0, 0, 400, 300);
    // Hidden and disabled controls are not checked.
    auto *hidden = new QPushButton(&w.top);
    hidden->hide();
    w.top.show();
    EXPECT_EQ(clickCheckFailures(&w.top).size(), 2);
    cover->setEnabled(false); // a disabled widget still takes the press
    EXPECT_EQ(clickCheckFailures(&w.top).size(), 2);
    cover->lower();
    EXPECT_EQ(clickCheckFailures(&w.top), QStringList());
    card->setEnabled(false);
    list->hide();
    cover->raise();
    // The card is disabled and the list hidden, so nothing is left to check even with the cover
    // raised again.
    EXPECT_EQ(clickCheckFailures(&w.top), QStringList());
}

// The scroll area is 200 pixels tall, so low is cut by its lower edge and below lies far outside
// it. The check reports neither, and a click on low still lands on low.
TEST(ClickCheck, AControlPartlyScrolledOutIsCheckedWhereItShows)
{
    Window w;
    auto *area = new QScrollArea(&w.top);
    area->setGeometry(0, 0, 300, 200);
    auto *paper = new QWidget;
    paper->resize(280, 1000);
    auto *low = new QPushButton(QStringLiteral("交卷"), paper);
    low->setGeometry(10, 180, 100, 60); // its lower half below the fold
    auto *below = new QPushButton(QStringLiteral("下"), paper);
    below->setGeometry(10, 600, 100, 60); // wholly out of sight
    area->setWidget(paper);
    w.top.show();
    EXPECT_EQ(clickCheckFailures(&w.top), QStringList());
    QSignalSpy clicks(low, &QPushButton::clicked);
    clickAt(low);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
