// The paper engine: building a paper of 100 questions against creating bare labels
// with the same texts on the same parent, marking 100 questions, and building a
// paper of 2,000 questions. Figures as ratios against the bare labels of the same run.
#include "RatioReporter.h"

#include "content/DataFileWriter.h"
#include "exams/Marking.h"
#include "exams/PaperBuilder.h"
#include "exams/TestFile.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// n questions cycling through the kinds a paper mixes most: blanks, choices,
// matching, strike-out, true/false, underline blanks.
QList<TestQuestion> questions(int n)
{
    // Turns a UTF-8 literal into a QString for the question texts.
    const auto s = [](const char *u) { return QString::fromUtf8(u); };
    QList<CharacterRecord> records;
    for (int i = 0; i < n; ++i) {
        // Each record gets its own name, q0, q1 and so on.
        const QString e = QStringLiteral("q%1").arg(i);
        const QString title = s("第%1题　读一读，填一填").arg(i + 1);
        // The kind cycles with i % 6; for n = 100 that gives 17 questions each of cases 0 to 3 and
        // 16 each of cases 4 and 5.
        switch (i % 6) {
        case 0:
            records.append({e,
                            {{"ty", "1"},
                             {"bt", title},
                             {"item1", s("春天来了，小草（　　）了，花儿（　　）了。")},
                             {"item2", s("绿")},
                             {"item3", s("红")},
                             {"item13", "1"}}});
            break;
        case 1:
            records.append({e,
                            {{"ty", "2"},
                             {"bt", title},
                             {"item1", s("“长城”的“长”读作：")},
                             {"item2", "zhang"},
                             {"item3", "chang"},
                             {"item4", "chan"},
                             {"item6", "B"},
                             {"item13", "1"}}});
            break;
        case 2:
            records.append({e,
                            {{"ty", "6"},
                             {"bt", title},
                             {"item1", s("太阳")},
                             {"item2", s("白白的")},
                             {"item3", s("雪花")},
                             {"item4", s("红红的")},
                             {"item9", "1423"},
                             {"item13", "1"}}});
            break;
        case 3:
            records.append({e,
                            {{"ty", "7"},
                             {"bt", title},
                             {"item1", s("我们（")},
                             {"item2", s("在")},
                             {"item3", s("再")},
                             {"item4", s("）学校读书。")},
                             {"item8", "2"},
                             {"item13", "1"}}});
            break;
        case 4:
            records.append({e,
                            {{"ty", "10"},
                             {"bt", title},
                             {"item1", s("太阳从西边升起。（　　）\r\n一天有二十四小时。（　　）")},
                             {"item2", s("×")},
                             {"item3", s("√")},
                             {"item13", "1"}}});
            break;
        default:
            records.append({e,
                            {{"ty", "5"},
                             {"bt", title},
                             {"item1", s("选一选：")},
                             {"item2", s("明")},
                             {"item3", s("国")},
                             {"item4", s("林")},
                             {"item8", "13"},
                             {"item13", "1"}}});
        }
    }
    // The records go through a temporary test file and are loaded back, so the benchmarks use
    // questions exactly as loadTestFile makes them; the directory and the file are removed when
    // dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    writeTestFile(path, records);
    return loadTestFile(path, TestFileKind::Paper).questions;
}

// Every text a question shows.
QStringList texts(const TestQuestion &q)
{
    QStringList out{q.bt};
    // Only slots 1 to 9 are read and empty slots are skipped, so the baseline creates one label
    // per text and none for an unused slot.
    for (size_t i = 1; i <= 9; ++i)
        if (!q.item[i].isEmpty())
            out << q.item[i];
    return out;
}

PaperContext context(QWidget *paper)
{
    // Only the parent and the two widths are set; every other field keeps PaperContext's defaults,
    // the same for BuildPaper and MarkPaper.
    PaperContext ctx;
    ctx.paper = paper;
    ctx.width = ctx.windowWidth = 1060;
    return ctx;
}

void BareLabels(benchmark::State &state)
{
    // The questions are made outside the timed loop; each iteration makes a fresh parent, and
    // destroying it at the end of the iteration deletes its labels, so that cost is timed too.
    const QList<TestQuestion> qs = questions(int(state.range(0)));
    for (auto _ : state) {
        QWidget paper;
        int y = 0;
        for (const TestQuestion &q : qs)
            for (const QString &t : texts(q)) {
                auto *label = new QLabel(t, &paper);
                label->adjustSize();
                // y grows by each label's height before the move, so every label sits below the
                // one before; y is also kept alive so the loop is not optimised away.
                label->move(20, y += label->height());
            }
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BareLabels)->Arg(100)->Unit(benchmark::kMicrosecond);

void BuildPaper(benchmark::State &state)
{
    // A new parent and builder are made each iteration, so each build starts on an empty paper.
    const QList<TestQuestion> qs = questions(int(state.range(0)));
    for (auto _ : state) {
        QWidget paper;
        PaperBuilder builder(context(&paper));
        benchmark::DoNotOptimize(builder.build(qs, 178));
    }
}
BENCHMARK(BuildPaper)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

void MarkPaper(benchmark::State &state)
{
    // The paper is built once, outside the timed loop, and only markPaper over the built items is
    // timed.
    QWidget paper;
    PaperBuilder builder(context(&paper));
    builder.build(questions(int(state.range(0))), 178);
    for (auto _ : state)
        benchmark::DoNotOptimize(markPaper(builder.items).score);
}
BENCHMARK(MarkPaper)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is chosen unless one is already set, so widgets can be made without a
    // display; it has to be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // BuildPaper/2000 is also divided by the 100-question baseline, so that ratio shows the growth
    // with paper size; printRatio prints nothing for a pair that was not measured, for example
    // when a filter excludes one.
    reporter.printRatio("BuildPaper/100", "BareLabels/100");
    reporter.printRatio("BuildPaper/2000", "BareLabels/100");
    reporter.printRatio("MarkPaper/100", "BareLabels/100");
    return 0;
}
