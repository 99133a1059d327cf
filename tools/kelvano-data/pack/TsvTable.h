#pragma once
// The tab-separated tables of the content sources: UTF-8, one row a line,
// fields separated by tabs, lines starting with '#' and blank lines skipped.
#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

struct TsvRow
{
    int line{0}; // 1-based line number in the file, for messages
    QStringList fields;
    // The field at i, or empty when the row is shorter.
    QString at(int i) const { return i < fields.size() ? fields.at(i) : QString(); }
};

struct TsvTable
{
    bool ok{false};
    QString error; // "cannot open <path>" when !ok
    QList<TsvRow> rows;
};

TsvTable readTsv(const QString &path);
TsvTable parseTsv(const QByteArray &bytes);

} // namespace pack
