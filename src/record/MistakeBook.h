#pragma once
// The mistake book's rule (错字本): a card enters on its first wrong answer and
// leaves after three right reviews in a row spaced at least a week apart. A right
// answer sooner than a week after the last one counted keeps the row but does not
// count; a wrong answer ends the row (and puts a card that had left back in).
#include "record/Fsrs.h"

struct BookMark
{
    bool inBook{false};
    int rightInRow{0};        // right reviews counted since the last mistake
    qint64 lastCountedDay{0}; // day of the last one counted
};

// One card of the record: its memory for the scheduler and its place in the book.
struct ReviewCard
{
    Memory memory;
    BookMark book;
};

class MistakeBook
{
public:
    static constexpr int rightToLeave = 3;
    static constexpr int daysApart = 7;

    static BookMark afterAnswer(const BookMark &mark, bool right, qint64 day);
    // The card after an answer on day: scheduled by fsrs, marked by the book's rule.
    static ReviewCard answer(const Fsrs &fsrs, const ReviewCard &card, bool right, qint64 day);
};
