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
    // The CJK faces draw a radical and its unified character with one glyph, and the
    // PDF writer names that glyph by the radical (⼀ for 一): read both as the character.
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (QChar &c : text)
        if ((c.unicode() >= 0x2E80 && c.unicode() <= 0x2EFF) ||
            (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF))
            c = QString(c).normalized(QString::NormalizationForm_KC).at(0);
    return text;
}
