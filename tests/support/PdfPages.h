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
