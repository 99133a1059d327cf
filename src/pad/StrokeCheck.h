#pragma once
// The stroke checker: a character written stroke by stroke, each stroke judged
// as the pen lifts against the stroke expected next (the character's stroke
// medians, in the 1000 × 1000 box of Strokes.h, in writing order). A stroke is
// judged by its shape, its direction, where it starts and ends and its length,
// all relative to the character as the child has placed it so far: the strokes
// already accepted tell how large, where and how askew the child writes, and
// the expected stroke is placed the same way before it is compared. Before the
// first stroke only the writing box is known, so the first stroke may sit
// further off. No widgets; pure and fast (a stroke in well under a millisecond).
#include "pad/Strokes.h"

#include <QList>
#include <QString>

namespace pad {

enum class StrokeVerdict {
    Right,      // the stroke expected, in its direction
    WrongOrder, // another stroke of the character (resembled says which)
    Backwards,  // the stroke expected, drawn from its end to its start
    Unlike,     // like no stroke of the character
    TooSmall,   // a touch of the pen too small to count: ignored, not a mistake
    Extra,      // drawn after the character was complete
};

enum class CharacterVerdict {
    Right,      // every stroke right at the first try, nothing extra
    Mistakes,   // complete, with misses on the way (or strokes too many)
    Unfinished, // strokes still missing
};

struct StrokeJudgement
{
    StrokeVerdict verdict{StrokeVerdict::Unlike};
    int expected{-1};  // the stroke expected (from 0); -1 once the character is complete
    int resembled{-1}; // the character's stroke the drawn one is like (from 0); -1: none
    // How far the drawn stroke is from the expected one, in tolerances: up to 1
    // is near enough (infinite when nothing was expected or nothing compared).
    double distance{0};
    bool matched() const { return verdict == StrokeVerdict::Right; }
};

// A touch shorter than this (in the 1000 box) is too small to count as a stroke.
inline constexpr double smallestStroke = 24.0;
// After this many misses on one stroke the expected stroke is shown as a hint.
inline constexpr int missesBeforeHint = 3;

// Judges drawn as the next stroke of the character with these medians, where
// accepted holds the strokes the child drew for the first accepted.size() of
// them (they place the character). Pure.
StrokeJudgement judgeStroke(const Strokes &medians, const Strokes &accepted, const Stroke &drawn);

// One character written from its first stroke: the strokes accepted so far, the
// misses per stroke, the verdict.
class CharacterCheck
{
public:
    explicit CharacterCheck(const Strokes &medians);

    // Judges drawn as the next stroke; a right stroke is accepted, a miss counts
    // against the stroke expected; too small a touch changes nothing.
    StrokeJudgement add(const Stroke &drawn);

    int strokeCount() const { return int(m_medians.size()); }
    int next() const { return int(m_accepted.size()); } // strokeCount() once complete
    bool complete() const { return next() >= strokeCount(); }
    const Strokes &medians() const { return m_medians; }
    const Strokes &accepted() const { return m_accepted; }
    const QList<int> &mistakes() const { return m_mistakes; } // misses per stroke
    int rightFirstTime() const;                               // accepted with no miss
    int extraStrokes() const { return m_extra; }
    bool hintDue() const; // the next stroke missed missesBeforeHint times or more
    CharacterVerdict verdict() const;

private:
    Strokes m_medians;
    Strokes m_accepted;
    QList<int> m_mistakes;
    int m_extra{0};
};

// The names the command line prints: "right", "wrong order", "backwards",
// "unlike", "too small", "extra"; "right", "mistakes", "unfinished".
QString verdictName(StrokeVerdict verdict);
QString verdictName(CharacterVerdict verdict);

} // namespace pad
