#pragma once
// Which words count as right for a word of the pair tables, so that the quiz
// never offers a right answer as a wrong option and the game never deals two
// pairs whose cards also match across (a card of one among the words not wrong
// for the other).
//
// A word's text may carry alternatives ("愉快、快乐", "伤心(痛苦)"); each counts.
// A word's partners are the words paired with it in a table, in either
// direction and in every volume.
#include "topics/U_jinfanci_globle.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The words a text stands for: the whole text and each alternative in it.
QStringList wordAlternatives(const QString &text);

// The partners in a table of any of the words (alternatives included).
QSet<QString> pairPartners(PairTable table, const QSet<QString> &words);

// The words that must never be offered as a wrong option of entry c of a table:
// the question word and the answer themselves, and every partner of either in
// both tables (a partner of the question word in its own table is a right answer;
// a synonym of the answer is right too; the rest would read as the question word).
QSet<QString> notWrongFor(PairTable table, int c);

// The words of both texts of entry c (alternatives included).
QSet<QString> entryWords(PairTable table, int c);

// True when the option's text, or one of its alternatives, is among the words.
bool meetsAny(const QString &option, const QSet<QString> &words);

// True when the option's text, or one of its alternatives, holds one of the words
// or is held in one (广阔 holds 阔): such an option reads as right beside them.
bool overlapsAny(const QString &option, const QSet<QString> &words);
