/*
 * Tests the message-box helpers. displayText turns carriage returns into line breaks. makeBox
 * builds a QMessageBox with Chinese button captions, the converted text and the given title. Once
 * shown, the box draws its text at 16 pixels or more and fits each line in the label's content
 * width. The boxes have no parent, and only the last test shows them.
 */
#include "shell/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

// A lone \r becomes \n and a \r\n pair becomes one \n, so "a\r\rb" keeps its blank line.
TEST(MessageBoxDialogs, CarriageReturnsBecomeLineBreaks)
{
    struct Case
    {
        const char *in, *out;
    } cases[] = {
        {"a\rb", "a\nb"},
        {"a\r\rb", "a\n\nb"},
        {"a\r\nb", "a\nb"},
        {"plain", "plain"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MessageBoxDialogs::displayText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in;
}

TEST(MessageBoxDialogs, ButtonsCarryChineseCaptionsAndTheTextItsBreaks)
{
    struct Case
    {
        QMessageBox::StandardButtons buttons;
        QStringList captions;
    } cases[] = {
        {QMessageBox::Ok, {QStringLiteral("确定")}},
        {QMessageBox::Ok | QMessageBox::Cancel, {QStringLiteral("确定"), QStringLiteral("取消")}},
        {QMessageBox::Yes | QMessageBox::No, {QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")}},
    };
    // Both caption lists are sorted, so the check does not depend on the order in which buttons()
    // returns the buttons.
    for (const Case &c : cases) {
        const auto box =
            MessageBoxDialogs::makeBox(QMessageBox::Question, QStringLiteral("标题"),
                                       QStringLiteral("第一行\r第二行"), c.buttons, nullptr);
        QStringList shown;
        for (QAbstractButton *b : box->buttons())
            shown << b->text();
        shown.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(box->text(), QStringLiteral("第一行\n第二行"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("标题"));
    }
}

// A child reads the boxes: 16-pixel text, and a line that fits a box of readable
// width is not broken (no character left alone on a last line).
TEST(MessageBoxDialogs, TextIsReadableAndLinesStayWhole)
{
    const QString lines[] = {
        QStringLiteral("确定要退出吗？"),
        QStringLiteral("每次运行软件，是否开启“鼠标手写识字”的功能？请选一个。"),
        QStringLiteral("没有找到软件中的手写板！\r\r可能是软件安装不完整或手写板被删除的原因"),
    };
    for (const QString &text : lines) {
        const auto box = MessageBoxDialogs::makeBox(
            QMessageBox::Information, QStringLiteral("提示"), text, QMessageBox::Ok, nullptr);
        // Showing the box and processing events lets the layout give the label its final size
        // before it is measured.
        box->show();
        QApplication::processEvents();
        // The text label that QMessageBox names qt_msgbox_label.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        EXPECT_GE(QFontInfo(label->font()).pixelSize(), 16) << text.toStdString();
        // Each line of the converted text must fit in the label's content width in the label's
        // font, so word wrapping never has to split it.
        for (const QString &line : box->text().split('\n'))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
                << line.toStdString();
        box->hide();
    }
}
