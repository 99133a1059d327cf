#include "exams/Marking.h"

namespace {

enum class Test { Paper, Lesson };

const QString dsmall = QStringLiteral("Data\\dsmall.png");
const QString csmall = QStringLiteral("Data\\csmall.png");
const QString dui = QStringLiteral("Data\\dui.png");
const QString cuo = QStringLiteral("Data\\cuo.png");

MarkResult mark(const PaperItems &items, Test test, int windowWidth, const MarkSizes &sizes)
{
    MarkResult r;
    r.score = 100;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const GradableItem &it = items[i];
        const QRect &c = it.rect;
        auto put = [&](const QString &file, int x, int y) { r.marks.append({file, {x, y}, i}); };
        auto wrong = [&](int points) {
            ++r.wrong;
            r.score -= points;
        };
        switch (it.type) {
        case ItemType::Blank:
        case ItemType::TrueFalse:
            if (!it.shown)
                break;
            if (it.state == answer::Right) {
                put(dsmall, c.x() + c.width(), c.y() + c.height() * 2 / 3);
                ++r.right;
            } else if (it.state == answer::Wrong) {
                const bool paperBlank = test == Test::Paper && it.type == ItemType::Blank;
                put(csmall, c.x() + c.width(), c.y() + c.height() - (paperBlank ? 8 : 0));
                wrong(it.points);
            }
            break;
        case ItemType::OpenBlank:
            if (it.shown && it.state == answer::Verify) {
                put(QStringLiteral("Data\\hssmall.png"), c.x() + c.width(),
                    c.y() + c.height() * 2 / 3);
                ++r.verify;
            }
            break;
        case ItemType::Writing:
            if (test == Test::Paper) {
                put(QStringLiteral("Data\\hslarge.png"), c.width() - sizes.hslarge.width() - 30,
                    c.y() - 80);
                ++r.verify;
            } else {
                put(QStringLiteral("Data\\nokey.png"), windowWidth - sizes.nokey.width() - 230,
                    c.y() - 60);
            }
            break;
        case ItemType::Choice:
        case ItemType::Matching:
            if (it.state == answer::Right) {
                put(dui, c.x() + c.width() / 2, c.y() - 105 + 20);
                ++r.right;
            } else {
                put(cuo, c.x() + c.width() / 2, c.y() - 105 + 40);
                wrong(it.points);
            }
            break;
        case ItemType::StrikeWord:
            if (it.state == answer::Right) {
                put(dsmall, c.x() + c.width(), c.y() - 10);
                ++r.right;
            } else if (it.state == answer::Missed) {
                put(csmall, c.x() + c.width(), c.y() - 10);
                wrong(it.points);
            }
            break;
        }
    }
    if (test == Test::Lesson) {
        r.scored = r.right + r.wrong > 0;
        r.score = r.scored ? r.right * 100 / (r.right + r.wrong) : 0;
    }
    r.verdict = r.scored ? verdictSound(r.score) : QString();
    return r;
}

} // namespace

MarkResult markPaper(const PaperItems &items, const MarkSizes &sizes)
{
    return mark(items, Test::Paper, 0, sizes);
}

MarkResult markLessonTest(const PaperItems &items, int windowWidth, const MarkSizes &sizes)
{
    return mark(items, Test::Lesson, windowWidth, sizes);
}

QString verdictSound(int score)
{
    int n = 0;
    if (score == 100)
        n = 1;
    else if (score >= 90 && score <= 99)
        n = 2;
    else if (score >= 80)
        n = 3;
    else if (score >= 70)
        n = 4;
    else if (score >= 60)
        n = 5;
    else if (score >= 41)
        n = 6;
    else if (score >= 21)
        n = 7;
    else if (score >= 2)
        n = 8;
    else if (score == 0)
        n = 9;
    if (n == 0 || score > 100)
        return QString();
    return QStringLiteral("test%1.mp3").arg(n);
}
