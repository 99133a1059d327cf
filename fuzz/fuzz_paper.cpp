// libFuzzer target: any bytes as one test file, read by the test-file reader as
// a paper and as a lesson bank, each built into a paper offscreen (the builders
// and their widgets), answered through the controls' own handlers and marked.
#include "exams/Marking.h"
#include "exams/PaperActions.h"
#include "exams/PaperBuilder.h"
#include "exams/TestFile.h"

#include "OffscreenApplication.h"

#include <QApplication>
#include <QWidget>
#include <cstdint>

// The paper draws its icons; no picture is read from the resources.
void initKelvanoResources()
{
}

namespace {

// Tried on every numbered question: each handler runs, most on the wrong kind
// (which the actions refuse), a matching drawn, undone and drawn again.
const char *const actions[] = {
    "choose B", "tick B",   "tick A",   "tick F",   "type 1 １２", "type 2 7",
    "type 4 x", "mark 1 √", "mark 2 ×", "mark 4 √", "click 1",     "click 4",
    "click 3",  "click 2",  "click 8",  "click 7",  "strike 2",    "strike 3",
    "strike 1", "strike 4", "clear",    "click 2",  "click 1",
};

// Questions answered; a huge file is built and marked, but only its first
// questions are answered.
constexpr int answeredQuestions = 16;

void buildAnswerAndMark(const TestFile &file, PaperMode mode)
{
    QWidget paper;
    PaperContext ctx;
    ctx.paper = &paper;
    ctx.mode = mode;
    ctx.width = ctx.windowWidth = 1000;
    // Every named picture is missing: its empty box takes its place.
    ctx.picturePath = [](const QString &) { return QString(); };
    PaperBuilder builder(ctx);
    builder.build(file.questions, 178);
    const int numbered = std::min(builder.questionCounter, answeredQuestions);
    for (int n = 1; n <= numbered; ++n)
        for (const char *action : actions)
            applyAction(builder, QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(action));
    if (mode == PaperMode::Paper)
        markPaper(builder.items);
    else
        markLessonTest(builder.items, ctx.windowWidth);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    offscreenApplication<QApplication>("fuzz_paper");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    buildAnswerAndMark(readTestFile(bytes, TestFileKind::Paper), PaperMode::Paper);
    // As a lesson bank: the empty key is inside every element name.
    buildAnswerAndMark(readTestFile(bytes, TestFileKind::LessonBank, QString()), PaperMode::Lesson);
    return 0;
}
