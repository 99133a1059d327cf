#pragma once
// The test double of the child's record: keeps every answer handed to it.
#include "shell/AnswerRecord.h"

#include <QList>

class FakeAnswerRecord : public AnswerRecord
{
public:
    bool record(const RecordedAnswer &answer) override
    {
        answers << answer;
        return true;
    }
    QList<RecordedAnswer> answers;
};
