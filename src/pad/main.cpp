// kelvano-pad: the handwriting pad of Kelvano.
//
//   kelvano-pad                    the window "手写输入"
//   kelvano-pad --help | --version
//   kelvano-pad --recognize FILE   reads one written character (JSON: a list of
//                                  strokes, each a list of [x, y] points in a
//                                  1000 × 1000 box, y downwards, in writing order)
//                                  and prints the candidates, best first, one a line
//   kelvano-pad --check CHAR FILE  checks the strokes of FILE one after another as
//                                  the strokes of CHAR and prints the verdicts (JSON)
//
// Installed in the data folder as Data/hand/HandWrite; it reads the pack's
// characters and the median table of that data folder.
#include "pad/PadClient.h"
#include "pad/PadCommandLine.h"
#include "pad/PadStartup.h"
#include "pad/PadWindow.h"
#include "shell/DataPaths.h"
#include "shell/Fonts.h"
#include "shell/PadProtocol.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <optional>

namespace {

int recognizeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kelvano-pad: cannot read %s\n", qPrintable(path));
        return 1;
    }
    QString error;
    const pad::Strokes strokes = pad::readStrokesJson(file.readAll(), &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "kelvano-pad: %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    pad::PadRecognizer recognizer;
    if (!recognizer.zinnia().isOpen())
        std::fprintf(stderr, "kelvano-pad: no zinnia model (%s)\n",
                     qPrintable(recognizer.zinnia().error()));
    pad::loadDataFolder(recognizer, pad::dataRootFor(QCoreApplication::applicationDirPath()));
    for (const pad::Candidate &c : recognizer.recognize(strokes))
        std::printf("%s\n", c.character.toUtf8().constData());
    return 0;
}

// Errors of --check: one line, status 2, as a refused command line.
int refuseCheck(const QString &why)
{
    std::fprintf(stderr, "kelvano-pad: %s\n", why.toUtf8().constData());
    return 2;
}

int checkFile(const QString &character, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuseCheck(QStringLiteral("cannot read %1").arg(path));
    QString error;
    const pad::Strokes strokes = pad::readStrokesJson(file.readAll(), &error);
    if (!error.isEmpty())
        return refuseCheck(QStringLiteral("%1: %2").arg(path, error));
    const QString root = pad::dataRootFor(QCoreApplication::applicationDirPath());
    const QString tablePath = DataPaths(root).existing(pad::medianTable);
    const std::optional<pad::MedianMatcher::Table> table =
        tablePath.isEmpty() ? std::nullopt : pad::MedianMatcher::readTable(tablePath);
    if (!table)
        return refuseCheck(
            QStringLiteral("no stroke table %1 under %2").arg(pad::medianTable, root));
    for (const auto &[known, medians] : *table)
        if (known == character) {
            std::fputs(pad::checkReport(character, medians, strokes).constData(), stdout);
            return 0;
        }
    return refuseCheck(
        QStringLiteral("the strokes of %1 are not in %2").arg(character, pad::medianTable));
}

} // namespace

int main(int argc, char **argv)
{
    using pad::PadCommandLine;
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    // Help, version and a refusal need no display: answered before any window.
    // Qt's own options are judged once the application object has taken them out.
    PadCommandLine line = pad::parsePadCommandLine(raw);
    switch (line.action) {
    case PadCommandLine::Action::Help:
        std::fputs(pad::padHelpText().toUtf8().constData(), stdout);
        return 0;
    case PadCommandLine::Action::Version:
        std::fputs(pad::padVersionText().toUtf8().constData(), stdout);
        return 0;
    case PadCommandLine::Action::Recognize: {
        QCoreApplication app(argc, argv);
        return recognizeFile(line.file);
    }
    case PadCommandLine::Action::Check: {
        QCoreApplication app(argc, argv);
        return checkFile(line.character, line.file);
    }
    case PadCommandLine::Action::Error:
    case PadCommandLine::Action::Run:
        break;
    }

    QApplication app(argc, argv);
    line = pad::parsePadCommandLine(app.arguments().mid(1));
    if (line.action == PadCommandLine::Action::Error) {
        std::fprintf(stderr, "%s\n", line.error.toUtf8().constData());
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("kelvano-pad"));
    useMainlandFaces();
    QApplication::setApplicationDisplayName(padlink::windowTitle);
    pad::PadRecognizer recognizer;
    pad::loadDataFolder(recognizer, pad::dataRootFor(QCoreApplication::applicationDirPath()));
    pad::PadClient client(padlink::serverName());
    pad::PadWindow window(recognizer, &client);
    QObject::connect(&client, &pad::PadClient::quitRequested, &app, &QApplication::quit);
    // Bottom right of the screen, out of the way of the paper.
    window.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        window.move(free.right() - window.width() - 24, free.bottom() - window.height() - 48);
    }
    window.show();
    return app.exec();
}
