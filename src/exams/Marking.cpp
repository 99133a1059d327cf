/*
 * Marks a handed-in paper or a lesson test in one pass over its gradable items, counting right,
 * wrong and to-verify answers and placing a mark picture for each. markPaper and markLessonTest
 * both run the shared mark with a Test tag. A paper starts at 100 and loses each wrong item's
 * points; a lesson score is recomputed at the end as the share of right over right plus wrong.
 * Small marks sit in their item's kept place or beside its control. Big marks go through
 * freePlace, which searches a 4-pixel grid inside the question's stretch, and each placed big mark
 * joins the taken list so later ones avoid it. verdictSound turns the final score into a sound
 * name.
 */
#include "exams/Marking.h"

#include <algorithm>

namespace {

enum class Test { Paper, Lesson };

const QString dsmall = QStringLiteral("Data\\dsmall.png");
const QString csmall = QStringLiteral("Data\\csmall.png");
const QString dui = QStringLiteral("Data\\dui.png");
const QString cuo = QStringLiteral("Data\\cuo.png");

// A small mark no taller than the row of its control.
QSize rowSized(const QSize &picture, int rowHeight)
{
    // A zero-height picture is returned as is, which avoids dividing by zero. Otherwise the width
    // shrinks in proportion and is at least 1. For example, 32x32 in a 20-pixel row gives 20x20,
    // and 64x32 in a 16-pixel row gives 32x16.
    if (picture.height() <= rowHeight || picture.height() <= 0)
        return picture;
    return {std::max(1, picture.width() * rowHeight / picture.height()), rowHeight};
}

MarkResult mark(const PaperItems &items, Test test, const MarkSizes &sizes, const MarkRoom &room)
{
    MarkResult r;
    r.score = 100;
    // A local copy, so big marks placed during this call block later ones without changing the
    // caller's room.
    QList<QRect> taken = room.taken;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const GradableItem &it = items[i];
        const QRect &c = it.rect;
        auto put = [&](const QString &file, QPoint pos, QSize size) {
            // Each mark records the index of the item it belongs to.
            r.marks.append({file, pos, i, size});
        };
        // In the place kept for it, else beside its control, on the control's own row.
        auto beside = [&](const QString &file) {
            const QRect &own = it.markPlace;
            // With a kept place, the mark is fitted to its height, then shrunk to fit its width,
            // and centred. For example, 32x32 in a 40x20 place becomes 20x20 at the place's left
            // plus 10, top plus 0.
            if (!own.isEmpty()) {
                QSize size = rowSized(sizes.small, own.height());
                size = size.scaled(size.boundedTo(own.size()), Qt::KeepAspectRatio);
                put(file,
                    own.topLeft() + QPoint((own.width() - size.width()) / 2,
                                           (own.height() - size.height()) / 2),
                    size);
                return;
            }
            // Without a kept place, the mark goes just right of the control, centred on its
            // height; the height is at least 1.
            const QSize size = rowSized(sizes.small, std::max(1, c.height()));
            put(file, {c.x() + c.width(), c.y() + (c.height() - size.height()) / 2}, size);
        };
        // A big mark: in a free place of its own question, nearest to where it is wanted.
        auto big = [&](const QString &file, const QRect &wanted, const QRect &own) {
            QPoint pos = wanted.topLeft();
            // A question with no stretch in room leaves its big mark exactly where it is wanted.
            if (const auto s = room.questions.constFind(it.question);
                s != room.questions.constEnd()) {
                // Keeps the area's right edge far from int's limit when room.right is left at its
                // default maximum, so the grid arithmetic in freePlace stays in range.
                const int right = std::min(room.right, 1 << 20);
                // The stretch's bottom is exclusive, hence bottom - 1.
                const QRect area(QPoint(0, s->top), QPoint(right - 1, s->bottom - 1));
                QList<QRect> others;
                // Drops the rectangle passed as own, so a writing stamp may sit over its own
                // answer box. Choices pass an empty rectangle.
                for (const QRect &t : std::as_const(taken))
                    if (t != own)
                        others.append(t);
                pos = freePlace(wanted, area, others);
            }
            put(file, pos, wanted.size());
            taken.append(QRect(pos, wanted.size()));
        };
        // On a lesson test the point deduction is later overwritten by the percentage, and only
        // the count matters.
        auto wrong = [&](int points) {
            ++r.wrong;
            r.score -= points;
        };
        switch (it.type) {
        case ItemType::Blank:
        case ItemType::TrueFalse:
            // Hidden blanks get neither a mark nor a count. Any state other than Right or Wrong is
            // also left unmarked.
            if (!it.shown)
                break;
            if (it.state == answer::Right) {
                beside(dsmall);
                ++r.right;
            } else if (it.state == answer::Wrong) {
                beside(csmall);
                wrong(it.points);
            }
            break;
        case ItemType::OpenBlank:
            // Open blanks are only marked when waiting for verification. They never change the
            // score.
            if (it.shown && it.state == answer::Verify) {
                beside(QStringLiteral("Data\\hssmall.png"));
                ++r.verify;
            }
            break;
        case ItemType::Writing: {
            // In the answer box's top right corner, as a teacher's stamp.
            const QSize size = test == Test::Paper ? sizes.hslarge : sizes.nokey;
            const int right = std::min(c.x() + c.width(), room.right);
            // The stamp sits 10 pixels in from the box's right edge, clipped to room.right, and 10
            // pixels down. For example, a box at x 100 with width 600, room.right 650 and a
            // 105-wide stamp gives x 535.
            const QRect wanted(QPoint(right - size.width() - 10, c.y() + 10), size);
            // Only a paper counts free writing for verification; a lesson test just stamps it.
            if (test == Test::Paper) {
                big(QStringLiteral("Data\\hslarge.png"), wanted, c);
                ++r.verify;
            } else {
                big(QStringLiteral("Data\\nokey.png"), wanted, c);
            }
            break;
        }
        case ItemType::Choice:
        case ItemType::Matching:
            // Every state other than Right, unanswered included, counts as wrong. The big mark is
            // wanted from the control's horizontal middle, 85 pixels above it when right and 65
            // when wrong.
            if (it.state == answer::Right) {
                big(dui, QRect(QPoint(c.x() + c.width() / 2, c.y() - 85), sizes.large), {});
                ++r.right;
            } else {
                big(cuo, QRect(QPoint(c.x() + c.width() / 2, c.y() - 65), sizes.large), {});
                wrong(it.points);
            }
            break;
        case ItemType::StrikeWord: {
            // strikeWord gives each pair one Right+Wrong or one Wrong+Missed, so skipping Wrong
            // counts every pair exactly once.
            if (it.state != answer::Right && it.state != answer::Missed)
                break;
            // Under the pair, clear of both its words.
            QRect pair = c;
            // The mark is centred under the union of both words' rectangles, 2 pixels below it. A
            // partner index out of range is ignored.
            if (it.partner >= 0 && it.partner < items.size())
                pair |= items[it.partner].rect;
            const QSize size = sizes.small;
            put(it.state == answer::Right ? dsmall : csmall,
                {pair.center().x() - size.width() / 2, pair.y() + pair.height() + 2}, size);
            if (it.state == answer::Right)
                ++r.right;
            else
                wrong(it.points);
            break;
        }
        }
    }
    // For example, 3 right and 1 wrong gives 75. With neither, the test is unscored, has score 0
    // and gets no verdict.
    if (test == Test::Lesson) {
        r.scored = r.right + r.wrong > 0;
        r.score = r.scored ? r.right * 100 / (r.right + r.wrong) : 0;
    }
    // A paper is always scored. A score below zero still gets an empty verdict from verdictSound.
    r.verdict = r.scored ? verdictSound(r.score) : QString();
    return r;
}

} // namespace

MarkResult markPaper(const PaperItems &items, const MarkSizes &sizes, const MarkRoom &room)
{
    return mark(items, Test::Paper, sizes, room);
}

MarkResult markLessonTest(const PaperItems &items, int, const MarkSizes &sizes,
                          const MarkRoom &room)
{
    return mark(items, Test::Lesson, sizes, room);
}

QPoint freePlace(const QRect &wanted, const QRect &area, const QList<QRect> &taken)
{
    const QSize size = wanted.size();
    // Only taken rectangles touching the area can block a place inside it.
    QList<QRect> near;
    for (const QRect &t : taken)
        if (t.intersects(area))
            near.append(t);
    constexpr int step = 4;
    qint64 bestCost = -1;
    QPoint best = wanted.topLeft();
    // A grid through the wanted place, so that a free wanted place is kept.
    const auto first = [](int from, int at) { return from + ((at - from) % step + step) % step; };
    // Both loops stop where the rectangle would cross the area's bottom or right edge.
    for (int y = first(area.top(), wanted.y()); y + size.height() - 1 <= area.bottom(); y += step) {
        const qint64 dy = y - wanted.y();
        for (int x = first(area.left(), wanted.x()); x + size.width() - 1 <= area.right();
             x += step) {
            const qint64 dx = x - wanted.x();
            // The squared distance is computed in 64 bits. A place no nearer than the best is
            // skipped before the overlap test, so ties keep the first one found, top row first.
            const qint64 cost = dx * dx + dy * dy;
            if (bestCost >= 0 && cost >= bestCost)
                continue;
            const QRect here(QPoint(x, y), size);
            if (std::none_of(near.begin(), near.end(),
                             [&here](const QRect &t) { return t.intersects(here); })) {
                best = here.topLeft();
                bestCost = cost;
            }
        }
    }
    // Reached when every grid place overlaps something or the area is smaller than the rectangle.
    // The wanted corner is then clamped; if the area is too narrow, its left or top edge wins.
    if (bestCost < 0) { // nowhere free: as far inside the area as it goes
        best.setX(std::max(area.left(), std::min(best.x(), area.right() - size.width() + 1)));
        best.setY(std::max(area.top(), std::min(best.y(), area.bottom() - size.height() + 1)));
    }
    return best;
}

QString verdictSound(int score)
{
    // Bands: 100 gives 1, 90–99 gives 2, 80s 3, 70s 4, 60s 5, 41–59 6, 21–40 7, 2–20 8, 0 gives 9.
    // For example, 85 gives "test3.mp3".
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
    // Scores of 1 and below 0 reach here with n 0. Scores above 100 would land in the 80 band, so
    // they are rejected explicitly.
    if (n == 0 || score > 100)
        return QString();
    return QStringLiteral("test%1.mp3").arg(n);
}
