// The special topics' two heavy steps against bare Qt doing the same number of
// widgets in the same run:
//  - BM_DealBoard: a new game window (its 9 x 9 card buttons) dealt at level 3,
//    against BM_Bare81Buttons (81 plain buttons with a word and a place);
//  - BM_Quiz30: 30 questions built into the quiz paper (a label, a panel and four
//    options each, the previous quiz thrown away), against BM_Bare30Blocks (the
//    same 180 plain widgets made and thrown away).
//
//   QT_QPA_PLATFORM=offscreen bench_topics
//
// The counter "x_bare" is the time as a multiple of its baseline's.
#include "RatioReporter.h"
#include "app/Program.h"
#include "content/DataFileWriter.h"
#include "platform/audio/AudioEngine.h"
#include "shell/U_Main.h"
#include "shell/movies/PlayerFactory.h"
#include "topics/Topics.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// Answers every question with OK / Yes and shows nothing.
class YesDialogs : public Dialogs
{
public:
    void information(const QString &, const QString &) override {}
    void error(const QString &, const QString &) override {}
    bool okCancel(const QString &, const QString &) override { return true; }
    bool yesNo(const QString &, const QString &) override { return true; }
};

struct Run
{
    Run()
        : paths(dir.path()), services{dialogs, audio, movies, programs, random, paths},
          program(services)
    {
        writeCatalogFile(dir.filePath(QStringLiteral("Data/xml/unit.xml")), {});
        program.finishStartup();
        program.main().resize(1081, 728);
        program.main().show();
        program.main().shared().cur_volume = 5;
        program.main().tb_zxxxClick(program.main().tb_zxxx);
        QCoreApplication::processEvents();
    }
    Tfrm_zhuanti_choice &chooser() { return *program.main().windows.frm_zhuanti_choice; }

    QTemporaryDir dir;
    YesDialogs dialogs;
    platform::AudioEngine audio;
    PlayerFactory movies{&audio};
    DesktopPrograms programs;
    ClockRandom random;
    DataPaths paths;
    Services services;
    Program program;
};

std::unique_ptr<Run> run;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_Bare81Buttons(benchmark::State &state)
{
    QWidget host(&run->program.main());
    host.resize(880, 640);
    host.show();
    for (auto _ : state) {
        auto *board = new QWidget(&host);
        for (int i = 0; i < 81; ++i) {
            auto *b = new QPushButton(QStringLiteral("反义"), board);
            b->setGeometry(i % 9 * 90, i / 9 * 60, 88, 58);
        }
        board->show();
        delete board;
    }
}
BENCHMARK(BM_Bare81Buttons)->Unit(benchmark::kMillisecond);

void BM_DealBoard(benchmark::State &state)
{
    run->chooser().show();
    for (auto _ : state) {
        run->chooser().tileClick(0, 2);
        TfrmDDP *game = run->program.main().windows.frmDDP;
        game->rb[2]->setChecked(true);
        game->Button1Click();
        state.PauseTiming();
        game->close();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DealBoard)->Unit(benchmark::kMillisecond);

void BM_Bare30Blocks(benchmark::State &state)
{
    QWidget host(&run->program.main());
    host.resize(880, 640);
    host.show();
    QWidget *paper = nullptr;
    for (auto _ : state) {
        delete paper;
        paper = new QWidget(&host);
        for (int i = 0; i < 30; ++i) {
            auto *label = new QLabel(QStringLiteral(" %1、反义").arg(i + 1), paper);
            label->setGeometry(0, i * 120, 800, 38);
            auto *panel = new QWidget(paper);
            panel->setGeometry(0, i * 120 + 58, 800, 41);
            for (int k = 0; k < 4; ++k)
                new QRadioButton(QStringLiteral("(A):反义"), panel);
        }
        paper->show();
    }
    delete paper;
}
BENCHMARK(BM_Bare30Blocks)->Unit(benchmark::kMillisecond);

void BM_Quiz30(benchmark::State &state)
{
    run->chooser().tileClick(0, 1);
    Tfrm_jinfanci_study *quiz = run->program.main().windows.frm_jinfanci_study;
    quiz->rbClick(quiz->rb3);
    for (auto _ : state)
        quiz->buildQuestions();
    if (quiz->blocks.size() != 30)
        state.SkipWithError("the quiz did not build 30 questions");
    quiz->btnexitClick();
    settle();
}
BENCHMARK(BM_Quiz30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    run = std::make_unique<Run>();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *name, const char *bare) {
        const double t = reporter.times[name], b = reporter.times[bare];
        if (t > 0 && b > 0)
            std::printf("%s: %.2f x %s\n", name, t / b, bare);
    };
    ratio("BM_DealBoard", "BM_Bare81Buttons");
    ratio("BM_Quiz30", "BM_Bare30Blocks");
    run.reset();
    benchmark::Shutdown();
    return 0;
}
