/*
 * Updates gradable items as the student answers. Each function stores the current answer and sets
 * the state. Choices and ticks become Right or 0, typed blanks and marks become Right or Wrong,
 * and strikeWord sets a word together with its partner. normaliseAnswer lets typed blanks ignore
 * spaces and full-width digits unless the item is exact.
 */
#include "exams/PaperItems.h"

QString normaliseAnswer(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        // Drops ideographic and ASCII spaces and turns full-width digits into ASCII ones. For
        // example, "１ ２" becomes "12".
        if (ch == QChar(0x3000) || ch == QLatin1Char(' '))
            continue;
        if (ch.unicode() >= 0xFF10 && ch.unicode() <= 0xFF19)
            out += QChar(u'0' + (ch.unicode() - 0xFF10));
        else
            out += ch;
    }
    return out;
}

void chooseOption(GradableItem &group, const QString &letter)
{
    group.current = letter;
    group.state = letter == group.expected ? answer::Right : 0;
}

void tickOptions(GradableItem &group, const QString &tickedDigits)
{
    group.current = tickedDigits;
    group.state = tickedDigits == group.expected ? answer::Right : 0;
}

void typeAnswer(GradableItem &blank, const QString &text)
{
    blank.current = text;
    // Exact items compare the raw text; the others compare both sides normalised.
    const bool equal = blank.exact ? text == blank.expected
                                   : normaliseAnswer(text) == normaliseAnswer(blank.expected);
    blank.state = equal ? answer::Right : answer::Wrong;
}

void chooseMark(GradableItem &list, const QString &mark)
{
    list.current = mark;
    list.state = mark == list.expected ? answer::Right : answer::Wrong;
}

void strikeWord(PaperItems &items, qsizetype index)
{
    // An index out of range changes nothing.
    if (index < 0 || index >= items.size())
        return;
    GradableItem &word = items[index];
    // Striking one word unstrikes its partner, so at most one of a pair is struck.
    word.struck = true;
    GradableItem *partner =
        word.partner >= 0 && word.partner < items.size() ? &items[word.partner] : nullptr;
    if (partner)
        partner->struck = false;
    // Striking the right word makes it Right and its partner Wrong. Striking the wrong one makes
    // it Wrong and its partner Missed.
    if (word.toStrike) {
        word.state = answer::Right;
        if (partner)
            partner->state = answer::Wrong;
    } else {
        word.state = answer::Wrong;
        if (partner)
            partner->state = answer::Missed;
    }
}

QString tickedDigits(const QList<bool> &ticked)
{
    QString digits;
    for (qsizetype i = 0; i < ticked.size(); ++i)
        if (ticked[i])
            digits += QChar(char16_t(u'1' + i));
    return digits;
}
