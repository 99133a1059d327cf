/*
 * Reads PDF files through the poppler command-line tools, each run as a child process. A call
 * returns empty when its tool is not on the path, or when the run takes longer than 60 seconds,
 * crashes or exits with a non-zero status. renderPdfPages reads back the page images that pdftoppm
 * writes. pdfText and pdfIdeographSizes parse pdftotext's standard output.
 */
#include "support/PdfPages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

QList<QImage> renderPdfPages(const QString &pdf, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    const QFileInfo info(pdf);
    // pdftoppm writes one .ppm per page next to the PDF under this prefix, and the files are left
    // there once read.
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
    // Only CJK radicals are touched. NFKC gives the unified character wherever Unicode defines a
    // compatibility mapping, and at(0) keeps the first character of the result; a radical without
    // such a mapping is left unchanged.
    for (QChar &c : text)
        if ((c.unicode() >= 0x2E80 && c.unicode() <= 0x2EFF) ||
            (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF))
            c = QString(c).normalized(QString::NormalizationForm_KC).at(0);
    return text;
}

QList<double> pdfIdeographSizes(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                   QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    // <word xMin="72.0" yMin="80.1" xMax="106.5" yMax="95.2">文字</word>
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<"));
    QList<double> sizes;
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString text = m.captured(3);
        // A one-character word, or a word mixing ideographs with other characters, adds no figure.
        const bool ideographs =
            text.size() >= 2 && std::all_of(text.begin(), text.end(), [](QChar c) {
                // Ideographs, radicals, full-width punctuation and forms.
                const char16_t u = c.unicode();
                return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x2E80 && u <= 0x2FDF) ||
                       (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF5E);
            });
        if (ideographs)
            sizes << (m.captured(2).toDouble() - m.captured(1).toDouble()) / text.size();
    }
    return sizes;
}
