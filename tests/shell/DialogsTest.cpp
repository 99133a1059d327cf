#include "shell/Dialogs.h"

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
