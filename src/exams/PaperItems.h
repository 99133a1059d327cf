#pragma once
// The gradable items of a paper: what each answer control is expected to hold,
// its points and its answer state, kept in plain objects that the controls'
// handlers update. Marking (Marking.h) is a function over them.
#include <QList>
#include <QRect>
#include <QString>

// Answer states.
namespace answer {
constexpr int Right = 100;
constexpr int Wrong = -1;    // a blank, list or struck word that is wrong
constexpr int Missed = -2;   // a strike-out pair whose wrong word is graded
constexpr int Ungraded = -3; // the second word of an untouched pair
constexpr int Verify = -100; // an open blank, marked by hand
} // namespace answer

enum class ItemType {
    Choice,     // choice group of kinds 2 to 5
    Matching,   // matching panel of kind 6
    StrikeWord, // one word of a strike-out pair (kind 7)
    Blank,      // blank field of kinds 1, 8, 9, 13
    OpenBlank,  // open blank field of kinds 15, 16
    TrueFalse,  // true/false list of kind 10
    Writing,    // free-writing box of kind 11
};

struct GradableItem
{
    ItemType type{ItemType::Blank};
    int question{0}; // the question's control counter
    QString expected;
    int points{0};
    int state{0};
    bool shown{true};  // blanks of absent markers stay hidden and are never graded
    bool exact{false}; // blank fields of a lesson test compare without normalising
    QString current;   // ticked digits, drawn pairs, typed text or chosen mark
    QRect rect;        // the control on the paper
    QRect markPlace;   // a small mark's own place (empty: beside rect)
    int partner{-1};   // strike-out word: index of the pair's other word
    bool toStrike{false};
    bool struck{false};
};

using PaperItems = QList<GradableItem>;

// Blank fields of a paper: full-width digits become ASCII, ideographic and
// ordinary spaces go; nothing else changes.
QString normaliseAnswer(const QString &text);

// The handlers of the controls, each on the item of the control it belongs to.
void chooseOption(GradableItem &group, const QString &letter);      // radio A-D
void tickOptions(GradableItem &group, const QString &tickedDigits); // check boxes, A to F order
void typeAnswer(GradableItem &blank, const QString &text);          // blank field
void chooseMark(GradableItem &list, const QString &mark);           // true/false list
// Strike-out click on the word at index: it is struck and its partner is not.
void strikeWord(PaperItems &items, qsizetype index);

// The digits of the ticked boxes in the order A to F.
QString tickedDigits(const QList<bool> &ticked);
