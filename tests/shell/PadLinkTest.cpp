// The link to the handwriting pad and the programs of the data folder: the
// Windows program names, the pad's hello, quit and volume, characters typed into
// the focused field.
#include "shell/PadLink.h"
#include "shell/PadProtocol.h"
#include "shell/Periphery.h"
#include "shell/Programs.h"
#include "support/FakePrograms.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Writes a shell script that exits 0, readable and writable by the owner, and executable by the
// owner only when asked. An ASSERT here ends only this helper, not the calling test.
void writeFile(const QString &path, bool executable)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        p |= QFile::ExeOwner;
    f.setPermissions(p);
}

// For a name ending in .exe in any case, runnableProgram returns the absolute path of an
// executable file beside it with the suffix dropped, matched without case, so HandWrite.exe gives
// handwrite. A name without the suffix is returned when it is itself executable. Otherwise it
// returns empty: the .exe alone, a native file that is not executable, nothing there, or a
// document.
TEST(RunnableProgram, AWindowsProgramStandsForTheNativeOneBesideIt)
{
    struct Case
    {
        const char *name;
        QList<std::pair<const char *, bool>> files; // name, executable
        const char *asked;
        const char *runs; // empty: nothing runs
    } cases[] = {
        {"native beside", {{"HandWrite", true}}, "HandWrite.exe", "HandWrite"},
        {"native in other case", {{"handwrite", true}}, "HandWrite.exe", "handwrite"},
        {"upper-case suffix", {{"Moravupd", true}}, "Moravupd.EXE", "Moravupd"},
        {"only the Windows program", {{"HandWrite.exe", true}}, "HandWrite.exe", ""},
        {"native not executable", {{"HandWrite", false}}, "HandWrite.exe", ""},
        {"nothing there", {}, "Moravupd.exe", ""},
        {"a native program asked by name", {{"tool", true}}, "tool", "tool"},
        {"a document", {{"index.html", false}}, "index.html", ""},
    };
    // Each case gets its own temporary directory, so files from one case cannot satisfy another.
    for (const Case &c : cases) {
        QTemporaryDir dir;
        for (const auto &[name, exec] : c.files)
            writeFile(dir.filePath(QString::fromLatin1(name)), exec);
        const QString runs = runnableProgram(dir.filePath(QString::fromLatin1(c.asked)));
        // absoluteFilePath gives the same spelling runnableProgram returns, so the two strings
        // compare equal.
        const QString expected =
            *c.runs ? QDir(dir.path()).absoluteFilePath(QString::fromLatin1(c.runs)) : QString();
        EXPECT_EQ(runs, expected) << c.name;
    }
}

TEST(DesktopProgramsOpen, AMissingOrForeignProgramIsNotStarted)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("HandWrite.exe")), true);
    // A fresh UUID in the server name keeps tests from colliding with each other or with a running
    // program.
    DesktopPrograms programs(QStringLiteral("kelvano-test-") +
                             QUuid::createUuid().toString(QUuid::Id128));
    EXPECT_FALSE(programs.open(dir.filePath(QStringLiteral("HandWrite.exe"))));
    EXPECT_FALSE(programs.open(dir.filePath(QStringLiteral("Moravupd.exe"))));
}

TEST(DesktopProgramsOpen, TheNativeProgramRuns)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("ran"));
    QFile f(dir.filePath(QStringLiteral("HandWrite")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes "ok" into ran beside itself. It runs as a separate process, so the test
    // polls for the file up to 200 times at 10 ms.
    f.write("#!/bin/sh\necho ok > \"$(dirname \"$0\")/ran\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DesktopPrograms programs(QStringLiteral("kelvano-test-") +
                             QUuid::createUuid().toString(QUuid::Id128));
    ASSERT_TRUE(programs.open(dir.filePath(QStringLiteral("HandWrite.exe"))));
    for (int i = 0; i < 200 && !QFile::exists(marker); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST(PadProtocol, LinesRoundTripAndStrangeLinesAreNothing)
{
    // chopped(1) drops the last byte of the encoded line before decoding. The newline inside the
    // argument does not survive: "天\n地" comes back as "天地".
    const padlink::Message m = padlink::decode(
        padlink::encode(QStringLiteral("text"), QStringLiteral("天\n地")).chopped(1));
    EXPECT_EQ(m.verb, QStringLiteral("text"));
    EXPECT_EQ(m.argument, QStringLiteral("天地"));
    EXPECT_EQ(padlink::decode("quit").verb, QStringLiteral("quit"));
    EXPECT_EQ(padlink::decode("volume 3\r").argument, QStringLiteral("3"));
    // An unknown verb, or an empty line, decodes to an empty verb.
    EXPECT_TRUE(padlink::decode("rm -rf /").verb.isEmpty());
    EXPECT_TRUE(padlink::decode("").verb.isEmpty());
    EXPECT_TRUE(padlink::serverName().startsWith(QStringLiteral("kelvano-pad-")));
}

// A pad played by the test: a socket that says hello and reads its messages.
class FakePad
{
public:
    // Connects to the named local server, waiting up to one second.
    explicit FakePad(const QString &server)
    {
        socket.connectToServer(server);
        EXPECT_TRUE(socket.waitForConnected(1000));
    }
    // Each send writes one encoded line and then waits 20 ms, so the event loop hands it to the
    // server before the test checks its effect.
    void send(const QString &verb, const QString &argument = QString())
    {
        socket.write(padlink::encode(verb, argument));
        socket.flush();
        QTest::qWait(20);
    }
    // Polls up to 50 times at 10 ms, stops at the first batch of complete lines, and trims each
    // line.
    QStringList received()
    {
        QStringList lines;
        for (int i = 0; i < 50 && lines.isEmpty(); ++i) {
            QTest::qWait(10);
            while (socket.canReadLine())
                lines.append(QString::fromUtf8(socket.readLine()).trimmed());
        }
        return lines;
    }
    QLocalSocket socket;
};

// Each test listens on its own server name; title is the window title the fake pad gives in its
// hello.
class PadLinkTest : public testing::Test
{
protected:
    QString server = QStringLiteral("kelvano-test-") + QUuid::createUuid().toString(QUuid::Id128);
    DesktopPrograms programs{server};
    const QString title = padlink::windowTitle;
};

// windowExists becomes true only after a hello with the matching title, never for another title.
// closeHandPad sends quit, and after the pad disconnects the window no longer exists.
TEST_F(PadLinkTest, ThePadWindowExistsOnceItSaidHelloAndQuitsWhenAsked)
{
    ASSERT_TRUE(programs.padLink().listening());
    EXPECT_FALSE(programs.windowExists(title));
    FakePad pad(server);
    EXPECT_FALSE(programs.windowExists(title)); // connected, not introduced
    pad.send(QStringLiteral("hello"), title);
    EXPECT_TRUE(programs.windowExists(title));
    EXPECT_FALSE(programs.windowExists(QStringLiteral("其他窗口")));

    // What the main window does when it closes.
    closeHandPad(programs);
    EXPECT_EQ(pad.received(), QStringList{QStringLiteral("quit")});
    pad.socket.disconnectFromServer();
    QTest::qWait(30);
    EXPECT_FALSE(programs.windowExists(title));
}

// A volume sent before any pad connects is held and delivered after its hello; a later volume goes
// out at once.
TEST_F(PadLinkTest, ThePadHearsTheVolumeEvenWhenItOpensLater)
{
    programs.sendTo(title, QStringLiteral("volume"), QStringLiteral("3"));
    FakePad pad(server);
    pad.send(QStringLiteral("hello"), title);
    EXPECT_EQ(pad.received(), QStringList{QStringLiteral("volume 3")});
    programs.sendTo(title, QStringLiteral("volume"), QStringLiteral("5"));
    EXPECT_EQ(pad.received(), QStringList{QStringLiteral("volume 5")});
}

// A second instance with the same name does not listen, and the first keeps listening.
TEST_F(PadLinkTest, ASecondProgramDoesNotTakeTheNameOfARunningOne)
{
    DesktopPrograms second(server);
    EXPECT_FALSE(second.padLink().listening());
    EXPECT_TRUE(programs.padLink().listening());
}

TEST_F(PadLinkTest, ChosenCharactersAreTypedIntoTheFocusedField)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("交卷"), &window);
    column->addWidget(first);
    column->addWidget(second);
    column->addWidget(button);
    window.show();
    // Making the window active lets setFocus give the line edit real keyboard focus.
    QApplication::setActiveWindow(&window);
    second->setFocus();
    second->setText(QStringLiteral("小")); // the child wrote one character already

    // Characters are appended to the focused field's existing text, but only after hello; the
    // first field stays empty.
    FakePad pad(server);
    pad.send(QStringLiteral("text"), QStringLiteral("天")); // before hello: ignored
    EXPECT_EQ(second->text(), QStringLiteral("小"));
    pad.send(QStringLiteral("hello"), title);
    pad.send(QStringLiteral("text"), QStringLiteral("天"));
    EXPECT_EQ(second->text(), QStringLiteral("小天"));
    EXPECT_TRUE(first->text().isEmpty());

    // A button with the focus takes no characters: the character is kept on the
    // clipboard and the pad hears it went there.
    QApplication::clipboard()->clear();
    // With the button focused, the character goes to the clipboard instead, and the pad is told
    // "copied 地".
    button->setFocus();
    pad.send(QStringLiteral("text"), QStringLiteral("地"));
    EXPECT_EQ(second->text(), QStringLiteral("小天"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("地"));
    EXPECT_EQ(pad.received(), QStringList{QStringLiteral("copied 地")});
}

} // namespace
