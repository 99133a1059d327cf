/*
 * Checks a data folder and collects every problem found rather than stopping at the first. First
 * it checks that each file of the required layout exists, where a Windows program counts only if
 * it or a native program of the same name can run. Then it checks that the catalog reads and that
 * each volume's character, textbook and paper XML files are well-formed, with attribute values
 * that decode. Checker carries the folder's DataPaths, the list of problems and the set of
 * recordings already reported, and goes from load to checkValues to checkRecording. Progress is
 * counted in 13 steps: one per volume, then one at the end.
 */
#include "pack/DataFolderCheck.h"

#include "content/CatalogReader.h"
#include "content/Codec.h"
#include "content/UReadXML.h"
#include "shell/DataPaths.h"
#include "shell/Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <pugixml.hpp>

namespace {

// The reader's message without the path it begins with.
QString withoutPath(const QString &error, const QString &path)
{
    const QString lead = path + QStringLiteral(": ");
    return error.startsWith(lead) ? error.mid(lead.size()) : error;
}

struct Checker
{
    DataPaths paths;
    QList<DataProblem> problems;
    // Keeps each missing recording to one report, even when many elements name the same syllable.
    QSet<QString> recordingsReported;

    void report(const QString &path, const QString &problem) { problems.append({path, problem}); }

    // Loads an XML file that exists; reports it when it is not well-formed.
    bool load(const QString &relative, XmlDocument *doc)
    {
        // An absent file is skipped without a report. The layout check already reports required
        // files as missing.
        const QString path = paths.existing(relative);
        if (path.isEmpty())
            return false;
        QString error;
        if (doc->load(path, &error))
            return true;
        report(relative, QStringLiteral("not well-formed: ") + withoutPath(error, path));
        return false;
    }

    // Every attribute of the children of the document element must decode (item13 is plain).
    void checkValues(const QString &relative, const XmlDocument &doc, bool recordings)
    {
        // The index counts only element children, starting at 1, so text and comment nodes do not
        // shift the number in the message.
        int index = 0;
        for (const pugi::xml_node &node : doc.doc().document_element().children()) {
            if (node.type() != pugi::node_element)
                continue;
            ++index;
            for (const pugi::xml_attribute &attr : node.attributes()) {
                const QString name = QString::fromUtf8(attr.name());
                QString text;
                // Each attribute that fails to decode gets its own problem, except item13, which
                // is never decoded.
                if (name == QLatin1String("item13") ||
                    codec::tryDecodeValue(QString::fromUtf8(attr.value()), &text))
                    continue;
                report(relative, QStringLiteral("undecodable value of %1 in element %2 <%3>")
                                     .arg(name)
                                     .arg(index)
                                     .arg(QString::fromUtf8(node.name())));
            }
            // Only character files name recordings: each element's PinYin1 value points to
            // sound/<value>.mp3.
            if (recordings)
                checkRecording(
                    codec::decodeValue(QString::fromUtf8(node.attribute("PinYin1").value())));
        }
    }

    void checkRecording(const QString &pinyin)
    {
        // A blank syllable names no recording.
        if (pinyin.trimmed().isEmpty() || recordingsReported.contains(pinyin))
            return;
        const QString path =
            paths.inFolder(QStringLiteral("sound"), pinyin + QStringLiteral(".mp3"));
        // An empty path from inFolder counts as missing, the same as a file that is not there.
        if (!path.isEmpty() && QFileInfo::exists(path))
            return;
        recordingsReported.insert(pinyin);
        report(QStringLiteral("sound/") + pinyin + QStringLiteral(".mp3"),
               QStringLiteral("missing recording"));
    }

    void checkXml(const QString &relative, bool recordings)
    {
        XmlDocument doc;
        if (load(relative, &doc))
            checkValues(relative, doc, recordings);
    }
};

} // namespace

// A fixed list of 76 paths: the catalog, two XML files for each of 12 volumes, five fixed files, 8
// named sounds, 9 test sounds, 20 numbered pictures, 2 movies and 7 images at the folder root.
QStringList requiredDataFiles()
{
    QStringList files{QStringLiteral("xml/unit.xml")};
    for (int v = 1; v <= 12; ++v)
        files << QStringLiteral("xml/hanzi%1.xml").arg(v)
              << QStringLiteral("xml/人教版%1.xml").arg(v);
    files << QStringLiteral("lesson/book.dll") << QStringLiteral("systxt/zcxx.swf")
          << QStringLiteral("systxt/snd.txt") << QStringLiteral("systxt/localize.cn.ini")
          << QStringLiteral("hand/HandWrite.exe");
    for (const char *name : {"begin.mp3", "right.wav", "think.mp3", "replay.mp3", "tingxie.mp3",
                             "click1.mp3", "zhenbang.mp3", "bg.mp3"})
        files << QStringLiteral("sndsoft/") + QLatin1String(name);
    for (int i = 1; i <= 9; ++i)
        files << QStringLiteral("sndsoft/test%1.mp3").arg(i);
    for (int i = 1; i <= 20; ++i)
        files << QStringLiteral("Res/ddp/%1.png").arg(i);
    files << QStringLiteral("Res/ddp/good.swf") << QStringLiteral("Res/ddp/wrong.swf");
    for (const char *name : {"dui.png", "cuo.png", "dsmall.png", "csmall.png", "hslarge.png",
                             "hssmall.png", "nokey.png"})
        files << QLatin1String(name);
    return files;
}

QList<DataProblem> checkDataFolder(const QString &dataFolder,
                                   const std::function<void(int done, int total)> &progress)
{
    // Volumes report steps 1 to 12 and the end reports 13, so the total is always 13.
    const auto step = [&progress](int done) {
        if (progress)
            progress(done, 13);
    };
    Checker checker{DataPaths(dataFolder), {}, {}};
    // A folder that does not exist gives one problem with an empty path, and nothing else is
    // checked.
    if (!QFileInfo(dataFolder).isDir()) {
        checker.report(QString(), QStringLiteral("no such folder: ") + dataFolder);
        return checker.problems;
    }
    for (const QString &file : requiredDataFiles()) {
        const bool present = !checker.paths.existing(file).isEmpty();
        // Any file that is not a .exe only has to exist.
        if (!file.endsWith(QLatin1String(".exe"))) {
            if (!present)
                checker.report(file, QStringLiteral("missing"));
            continue;
        }
        // A Windows program is there when it, or a native program of its name
        // beside it (what the program starts instead), can run here.
        if (!runnableProgram(checker.paths.resolve(file)).isEmpty())
            continue;
        // The message tells a program that is there but cannot run apart from one that is absent.
        checker.report(file, present ? QStringLiteral("cannot run here, and no program of its "
                                                      "name without \".exe\" is beside it")
                                     : QStringLiteral("missing"));
    }
    const QString catalog = checker.paths.existing(QStringLiteral("xml/unit.xml"));
    if (!catalog.isEmpty()) {
        // The catalog goes through the catalog reader rather than the generic load, so its problem
        // is the reader's own message.
        const CatalogResult result = readCatalog(catalog);
        if (!result.ok)
            checker.report(QStringLiteral("xml/unit.xml"), withoutPath(result.error, catalog));
    }
    for (int v = 1; v <= 12; ++v) {
        step(v);
        // Character files also check recordings; textbook files do not.
        checker.checkXml(QStringLiteral("xml/hanzi%1.xml").arg(v), true);
        checker.checkXml(QStringLiteral("xml/人教版%1.xml").arg(v), false);
        // The ceshi/bookN folder is optional. When it exists, every .xml file in it is checked in
        // name order.
        const QString book = checker.paths.existing(QStringLiteral("ceshi/book%1").arg(v));
        if (book.isEmpty())
            continue;
        for (const QString &paper :
             QDir(book).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            checker.checkXml(QStringLiteral("ceshi/book%1/").arg(v) + paper, false);
    }
    step(13);
    return checker.problems;
}
