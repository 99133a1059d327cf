#pragma once
// The arithmetic of word study: where the entry strip puts its buttons, how the
// compound words and readings of an entry are arranged, and which group of
// entries the paging buttons go to. No widgets here.
#include <QString>
#include <QStringList>
#include <array>

// Where the strip's buttons go for n entries.
struct StripLayout
{
    int shown{0};              // entry buttons shown (btn_zc_1 ... btn_zc_<shown>)
    std::array<int, 8> left{}; // left edges of the shown entry buttons
    bool paging{false};        // btn_zc_pre and btn_zc_next shown
    int preLeft{0};
    int nextLeft{0};
};

// n entries, a strip stripWidth pixels wide in a window windowWidth pixels wide. The
// wide row is centred in a strip of 698 px or more of a window wider than 768 px.
StripLayout stripLayout(int n, int stripWidth, int windowWidth);

// The three compound-word slots after the moving rule, and their count "1" ... "3".
struct CompoundWords
{
    QString count;
    QString w1, w2, w3;
};
CompoundWords arrangeCompoundWords(const QString &w1, const QString &w2, const QString &w3);

// "① r1 ② r2 ③ r3" for a character with several readings, r1 alone otherwise.
QString allReadingsText(const QString &r1, const QString &r2, const QString &r3);

// What a paging button does, given the list and the caption of btn_zc_1.
struct PageStep
{
    enum Kind { Nothing, Message, Group } kind{Nothing};
    int group{0}; // 1 ... 5 for Group
};
PageStep nextGroup(const QStringList &entries, const QString &firstCaption);
PageStep previousGroup(const QStringList &entries, const QString &firstCaption);

// The captions of the eight entry buttons for group g going forward (a short last
// group leaves the rest empty) or back (always full; an entry beyond the list is empty).
std::array<QString, 8> groupCaptions(const QStringList &entries, int group);
