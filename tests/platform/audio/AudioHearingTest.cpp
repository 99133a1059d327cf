// End to end: the engine plays into a private PulseAudio null sink and the sink's
// monitor is recorded and measured. Each scenario runs in a child copy of this test
// program, so that Qt's audio back end meets the private server from the start.
// Skips itself when no PulseAudio server can be started.
#include "AudioFixtures.h"
#include "PulseRecorder.h"
#include "platform/audio/AudioEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace audiotest;
using platform::AudioEngine;

namespace {
// Carries the scenario name in the child's environment. When it is absent the child test skips, so
// a plain run of the binary plays nothing by itself.
const char ScenarioVariable[] = "KELVANO_HEARING_SCENARIO";

// Waits while still serving this thread's events in 10 ms slices, so the engine's timers and
// callbacks keep running during the pause.
void runEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Runs events until nothing sounds any more, at most limitMs; true if something sounded.
bool playOut(const AudioEngine &engine, int limitMs = 6000)
{
    auto sounding = [&] {
        return engine.isSounding(0) || engine.isSounding(1) || engine.isSounding(2) ||
               engine.isWavSounding();
    };
    QElapsedTimer clock;
    clock.start();
    bool sounded = false;
    while (clock.elapsed() < limitMs) {
        const bool now = sounding();
        sounded = sounded || now;
        // Ends once sound has stopped after having started, or after a second in which nothing
        // sounded, which bounds a scenario whose sound never starts.
        if (!now && (sounded || clock.elapsed() > 1000))
            break;
        runEvents(10);
    }
    runEvents(300); // what the sink still buffers
    return sounded;
}

// name is both the child's selector and the test's name; soundSeconds is compared with the
// recording within 0.15 s.
struct Scenario
{
    const char *name;
    std::function<void(AudioEngine &)> run;
    double soundSeconds; // expected of the recording
};

// Half the file's bytes, used as an offset, plays about half of the one-second tone.
const qint64 halfTone = QFileInfo(toneMp3()).size() / 2;

const Scenario scenarios[] = {
    {"Nothing", [](AudioEngine &) { runEvents(800); }, 0.0},
    {"MissingFile",
     [](AudioEngine &e) {
         e.play(0, QStringLiteral("/nonexistent/a1.mp3"));
         playOut(e, 800);
     },
     0.0},
    {"WholeFile",
     [](AudioEngine &e) {
         e.play(0, toneMp3());
         EXPECT_TRUE(playOut(e));
     },
     1.0},
    {"FromTheMiddle",
     [](AudioEngine &e) {
         e.play(1, toneMp3(), halfTone);
         EXPECT_TRUE(playOut(e));
     },
     0.5},
    {"TwoSlotsAtOnce",
     [](AudioEngine &e) {
         e.play(0, toneMp3());
         // Both slots sound over the same stretch, so the recording holds about 1.0 s of sound,
         // not 1.5 s.
         e.play(1, toneMp3(), halfTone);
         runEvents(100);
         EXPECT_TRUE(e.isSounding(0) && e.isSounding(1));
         EXPECT_TRUE(playOut(e));
     },
     1.0},
    {"StopThenResume",
     [](AudioEngine &e) {
         e.play(2, toneMp3());
         runEvents(400);
         e.stop(2);
         EXPECT_FALSE(e.isSounding(2));
         runEvents(700);
         // Expecting 1.0 s rather than 1.4 s requires resume to continue from where stop left off
         // instead of starting the tone over.
         e.resume(2);
         EXPECT_TRUE(playOut(e));
     },
     1.0},
    {"Looping",
     [](AudioEngine &e) {
         e.play(2, toneMp3(), 0, 0, true);
         // The looping slot sounds through the whole 2.5 s wait until free ends it, which gives
         // the expected 2.5.
         runEvents(2500);
         EXPECT_TRUE(e.isSounding(2));
         e.free(2);
         runEvents(300);
     },
     2.5},
    {"WaveFromMemory",
     [](AudioEngine &e) {
         e.playWav(makeWav({ToneRate, 1, 1, 16}, sinePcm16(ToneRate, ToneHz, 0.6)));
         EXPECT_TRUE(playOut(e));
     },
     0.6},
};

const Scenario *findScenario(const QString &name)
{
    // An unknown name gives null, which the child turns into a failed assertion that carries the
    // name.
    for (const Scenario &s : scenarios)
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}
} // namespace

// The child side: plays one scenario through the default output and returns.
TEST(AudioHearingChild, PlaysTheScenario)
{
    const QString name = qEnvironmentVariable(ScenarioVariable);
    if (name.isEmpty())
        GTEST_SKIP() << "runs only as the child of AudioHearing";
    const Scenario *scenario = findScenario(name);
    ASSERT_TRUE(scenario) << name.toStdString();
    AudioEngine engine;
    ASSERT_EQ(engine.initialise(), platform::AudioInitResult::Ok);
    scenario->run(engine);
}

class AudioHearing : public ::testing::TestWithParam<Scenario>
{
protected:
    // The server starts once per suite. If it fails, its reason is kept and the pointer is
    // cleared, so each test skips with that reason.
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<PulseServer>();
        if (!s_server->start()) {
            s_why = s_server->why();
            s_server.reset();
        }
    }
    static void TearDownTestSuite() { s_server.reset(); }
    static inline std::unique_ptr<PulseServer> s_server;
    static inline QString s_why;
};

TEST_P(AudioHearing, SoundsAsLongAndAsHighAsPlayed)
{
    if (!s_server)
        GTEST_SKIP() << s_why.toStdString();
    const Scenario &scenario = GetParam();
    // Recording starts before the child, so the whole playback is captured.
    MonitorRecorder recorder(*s_server);
    if (!recorder.start())
        GTEST_SKIP() << "parec could not record the null sink";

    QProcess child;
    QProcessEnvironment env = s_server->clientEnvironment();
    env.insert(QString::fromLatin1(ScenarioVariable), QString::fromLatin1(scenario.name));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same program filtered to the child test, run with the server's client
    // environment plus the scenario name; merged channels put its stderr into the failure message.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=AudioHearingChild.*")});
    const bool finished = child.waitForFinished(20000);
    // A hung child is killed, and the recording is still stopped and analysed before the
    // assertions, so the recorder never outlives the test.
    if (!finished)
        child.kill();
    const QByteArray childOutput = child.readAll();
    const Heard heard = analyse(recorder.stop(), MonitorRecorder::Rate);

    ASSERT_TRUE(finished) << "the child hung";
    EXPECT_EQ(child.exitCode(), 0) << childOutput.constData();
    EXPECT_NEAR(heard.soundSeconds, scenario.soundSeconds, 0.15) << "peak RMS " << heard.peakRms;
    // Pitch is checked only when sound is expected: 880 crossings per second, within 44.
    if (scenario.soundSeconds > 0) {
        EXPECT_NEAR(heard.crossingsPerSecond, 2 * ToneHz, 2 * ToneHz * 0.05);
    }
}

// Test names come from the scenario names.
INSTANTIATE_TEST_SUITE_P(Scenarios, AudioHearing, ::testing::ValuesIn(scenarios),
                         [](const auto &info) { return std::string(info.param.name); });
