// check DATA_FOLDER | check FILE.xml: everything the program would miss in a data
// folder, and what is wrong in its test banks and papers (or in one test file).
#include "Verbs.h"

#include "pack/DataFolderCheck.h"
#include "exams/TestFileCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Data\TestPicture beside a test file, found by walking up to the data folder.
QString pictureFolderOf(const QString &file)
{
    for (QDir d = QFileInfo(file).absoluteDir(); !d.isRoot(); d.cdUp())
        if (d.dirName().compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0)
            return d.filePath(QStringLiteral("TestPicture"));
    return QString();
}

int lintFile(VerbContext &ctx, const QString &path, const QString &shownAs)
{
    const QList<TestFileProblem> problems =
        checkTestFile(path, kindOfTestFile(path), pictureFolderOf(path));
    for (const TestFileProblem &p : problems)
        ctx.out << shownAs << ": " << (p.element.isEmpty() ? QString() : p.element + ": ") << p.rule
                << '\n';
    return int(problems.size());
}

// The banks (xml/人教版*.xml) and papers (ceshi/book*/*.xml) of a data folder.
QStringList testFiles(const QString &dataFolder)
{
    QStringList files;
    const QDir data(dataFolder);
    for (const QFileInfo &f : QDir(data.filePath(QStringLiteral("xml")))
                                  .entryInfoList({QStringLiteral("人教版*.xml")}, QDir::Files))
        files << f.absoluteFilePath();
    QDirIterator it(data.filePath(QStringLiteral("ceshi")), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

int runCheck(VerbContext &ctx)
{
    if (ctx.args.size() != 1)
        return usageError(ctx, "check");
    const QFileInfo given(ctx.args[0]);
    int count = 0;
    if (given.isFile()) {
        count = lintFile(ctx, given.absoluteFilePath(), ctx.args[0]);
    } else {
        const QList<DataProblem> problems =
            checkDataFolder(ctx.args[0], [&ctx](int done, int total) {
                ctx.progress(QStringLiteral("check"), done, total);
            });
        for (const DataProblem &p : problems)
            ctx.out << (p.path.isEmpty() ? QString() : p.path + QStringLiteral(": ")) << p.problem
                    << '\n';
        count = int(problems.size());
        const QDir data(given.absoluteFilePath());
        for (const QString &file : testFiles(given.absoluteFilePath()))
            count += lintFile(ctx, file, data.relativeFilePath(file));
    }
    if (count == 0)
        ctx.out << "ok\n";
    return count == 0 ? 0 : 1;
}
