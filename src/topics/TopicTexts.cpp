/*
 * Builds the volume captions and the clock text from numbers. All three volume captions share the
 * grade-and-half text, and all of them are empty outside volumes 1 ... 12.
 */
#include "topics/TopicTexts.h"

namespace {

// "一年级上" ... "六年级下"; empty outside 1 ... 12.
QString gradeHalf(int volume)
{
    static const char *const grades[] = {"一", "二", "三", "四", "五", "六"};
    if (volume < 1 || volume > 12)
        return QString();
    // Two volumes share each grade: volume 3 gives grade index 1 and, being odd, the first half of
    // that grade.
    return QString::fromUtf8(grades[(volume - 1) / 2]) + QStringLiteral("年级") +
           (volume % 2 == 1 ? QStringLiteral("上") : QStringLiteral("下"));
}

} // namespace

QString volumeLabelCaption(int volume)
{
    const QString half = gradeHalf(volume);
    return half.isEmpty() ? QString() : half + QStringLiteral(" \u25BC");
}

QString volumePrefix(int volume)
{
    const QString half = gradeHalf(volume);
    return half.isEmpty() ? QString() : half + QStringLiteral("册\u00B7");
}

QString volumeMenuCaption(int volume)
{
    return gradeHalf(volume);
}

QString lastTwoDigits(int n)
{
    // The clock uses this for each unit: 125 seconds gives "02" for the minutes and "05" for the
    // seconds.
    return (QStringLiteral("0") + QString::number(n)).right(2);
}

QString clockText(int seconds)
{
    return QStringLiteral("用时：") + lastTwoDigits(seconds / 60) + QStringLiteral("分") +
           lastTwoDigits(seconds % 60) + QStringLiteral("秒");
}
