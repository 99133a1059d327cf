// The record that keeps nothing, for tests and a program without a record.
#include "shell/AnswerRecord.h"

namespace {

class NoRecord final : public AnswerRecord
{
public:
    bool record(const RecordedAnswer &) override { return false; }
};

} // namespace

AnswerRecord &AnswerRecord::none()
{
    static NoRecord record;
    return record;
}
