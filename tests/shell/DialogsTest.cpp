#include "shell/Dialogs.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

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
    for (const Case &c : cases) {
        const auto box = MessageBoxDialogs::makeBox(QMessageBox::Question, QStringLiteral("标题"),
                                                    QStringLiteral("第一行\r第二行"), c.buttons,
                                                    nullptr);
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
