#include "support/PdfPages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QList<QImage> renderPdfPages(const QString &pdf, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    const QFileInfo info(pdf);
    const QString prefix = info.absoluteFilePath() + QStringLiteral("-page");
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QString::number(dpi), info.absoluteFilePath(), prefix});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QList<QImage> pages;
    for (const QString &name : info.dir().entryList(
             {info.fileName() + QStringLiteral("-page*.ppm")}, QDir::Files, QDir::Name))
        pages << QImage(info.dir().filePath(name));
    return pages;
}

QString pdfText(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
