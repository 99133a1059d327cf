#pragma once
// The pages of a PDF file as pictures, drawn by poppler's pdftoppm (poppler-utils),
// to look at what a printer would get.
#include <QImage>
#include <QList>
#include <QString>

// Empty when pdftoppm is not installed or cannot read the file.
QList<QImage> renderPdfPages(const QString &pdf, int dpi);

// The text of a PDF as pdftotext reads it (empty without poppler-utils).
QString pdfText(const QString &pdf);

// The size in points of the Chinese text of a PDF, read from the words
// pdftotext -bbox finds: a run of n ideographs (and full-width punctuation) is
// n ems wide. One figure per word of two or more such characters, in page
// order (empty without poppler-utils).
QList<double> pdfIdeographSizes(const QString &pdf);
