// The mistake book's entry and leave rule.
#include "record/MistakeBook.h"

BookMark MistakeBook::afterAnswer(const BookMark &mark, bool right, qint64 day)
{
    BookMark next = mark;
    if (!right) {
        next.inBook = true;
        next.rightInRow = 0;
        next.lastCountedDay = 0;
        return next;
    }
    if (!mark.inBook)
        return next;
    // The first right answer after a mistake always counts; later ones need daysApart days:
    // counted on day 100, a right answer on day 104 leaves the row at 1, one on day 107 makes it
    // 2.
    if (mark.rightInRow == 0 || day - mark.lastCountedDay >= daysApart) {
        ++next.rightInRow;
        next.lastCountedDay = day;
    }
    if (next.rightInRow >= rightToLeave) {
        next.inBook = false;
        next.rightInRow = 0;
        next.lastCountedDay = 0;
    }
    return next;
}

ReviewCard MistakeBook::answer(const Fsrs &fsrs, const ReviewCard &card, bool right, qint64 day)
{
    // Right maps to Good, wrong to Again.
    return {fsrs.review(card.memory, right ? Grade::Good : Grade::Again, day),
            afterAnswer(card.book, right, day)};
}
