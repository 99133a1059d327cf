#pragma once
// Where a mode hands every answer of the child for the child's record (the
// mistake book, the review schedule and the parents' progress page read it).
// A mode calls record(...) once per answered question; it never waits for the
// record and never reads it back. The program plugs in the record of the profile
// in use (record/RecordStore); tests and a program without a record use none(),
// which keeps nothing.
#include <QDateTime>
#include <QList>
#include <QString>

struct RecordedAnswer
{
    QString mode;   // the mode's record name, e.g. "tyrz", "kzry", "mkcy", "shijuan", "pad"
    QString item;   // the character or word asked
    int volume{0};  // 1 ... 12; 0 when the question belongs to no volume
    QString lesson; // the lesson's code; empty when none
    bool right{false};
    int millis{-1};            // time the child took; −1 when not measured
    QList<int> strokeMistakes; // mistakes per stroke (the pad); empty when not known
    QDateTime at;              // when; an invalid time means now
};

class AnswerRecord
{
public:
    virtual ~AnswerRecord() = default;
    // Keeps one answer. False when it could not be kept (no record, a full disk):
    // the mode goes on as before, the child never sees it.
    virtual bool record(const RecordedAnswer &answer) = 0;

    // The record that keeps nothing.
    static AnswerRecord &none();
};
