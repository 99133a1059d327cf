// Start-up time of the program to its first painted main window, against an
// empty Qt main window shown the same way in the same run.
//
//   QT_QPA_PLATFORM=offscreen bench_startup
//
// The counter "x_empty" of the Kelvano start-up is its time as a multiple of the
// empty window's (target: within 1.5).
#include "app/Program.h"
#include "content/DataFileWriter.h"
#include "platform/audio/AudioEngine.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Services.h"
#include "shell/U_Main.h"
#include "shell/movies/PlayerFactory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Counts the paint events a window receives.
class PaintWatch : public QObject
{
public:
    bool painted{false};
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows the window and runs the event loop until it has been painted.
void showUntilPainted(QWidget &window)
{
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    for (int i = 0; i < 1000 && !watch.painted; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&watch);
}

class SilentDialogs : public Dialogs
{
public:
    void information(const QString &, const QString &) override {}
    void error(const QString &, const QString &) override {}
    bool okCancel(const QString &, const QString &) override { return false; }
    bool yesNo(const QString &, const QString &) override { return false; }
};

// A full catalog: twelve volumes of eight units of four lessons, and the
// character file of the start-up lesson's volume.
QString writeDataFolder(const QTemporaryDir &dir)
{
    static const char *volumes[] = {"一年级上册", "一年级下册", "二年级上册", "二年级下册",
                                    "三年级上册", "三年级下册", "四年级上册", "四年级下册",
                                    "五年级上册", "五年级下册", "六年级上册", "六年级下册"};
    CatalogNode top{QStringLiteral("小学语文"), 0, 1, {}};
    for (const char *name : volumes) {
        CatalogNode volume{QString::fromUtf8(name), 0, 1, {}};
        for (int u = 1; u <= 8; ++u) {
            CatalogNode unit{QStringLiteral("第%1单元").arg(u), 1, 1, {}};
            for (int l = 1; l <= 4; ++l)
                unit.children.append({QStringLiteral("第%1课").arg(l), 2, 2, {}});
            volume.children.append(unit);
        }
        top.children.append(volume);
    }
    writeCatalogFile(dir.filePath(QStringLiteral("Data/xml/unit.xml")), {top});
    QList<CharacterRecord> records;
    for (int u = 1; u <= 8; ++u)
        for (int l = 1; l <= 4; ++l)
            for (int c = 0; c < 10; ++c)
                records.append(
                    {QStringLiteral("lesson%1%2").arg(u).arg(l, 2, 10, QLatin1Char('0')),
                     {{QStringLiteral("Chinese"), QString(QChar(0x4e00 + u * 100 + l * 10 + c))},
                      {QStringLiteral("PinYin1"), QStringLiteral("yī")},
                      {QStringLiteral("bx_shengzi"), QStringLiteral("1")}}});
    writeCharacterFile(dir.filePath(QStringLiteral("Data/xml/hanzi1.xml")), records);
    return dir.path();
}

double baselineSeconds = 0;

void BM_EmptyMainWindow(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            QMainWindow window;
            window.resize(1081, 728);
            showUntilPainted(window);
            const double seconds = clock.nsecsElapsed() / 1e9;
            state.SetIterationTime(seconds);
            total += seconds;
        }
    }
    baselineSeconds = total / double(state.iterations());
}
BENCHMARK(BM_EmptyMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_KelvanoStartup(benchmark::State &state)
{
    QTemporaryDir dir;
    SilentDialogs dialogs;
    platform::AudioEngine audio;
    PlayerFactory movies(&audio);
    DesktopPrograms programs;
    ClockRandom random;
    DataPaths paths(writeDataFolder(dir));
    Services services{dialogs, audio, movies, programs, random, paths};
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            // The program's own start-up: the main window first, the rest after its paint.
            Program program(services);
            program.main().resize(1081, 728);
            showUntilPainted(program.main());
            const double seconds = clock.nsecsElapsed() / 1e9;
            state.SetIterationTime(seconds);
            total += seconds;
            if (!program.main().shared().lessonChosen())
                state.SkipWithError("the start-up lesson was not selected");
        }
    }
    if (baselineSeconds > 0)
        state.counters["x_empty"] = total / double(state.iterations()) / baselineSeconds;
}
BENCHMARK(BM_KelvanoStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(); // the style and fonts the program starts with, for both sides
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
