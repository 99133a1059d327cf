#pragma once
// Builds small PE images in memory with one resource section, so that tests know
// exactly where each structure lies and can damage it on purpose.
#include <QByteArray>
#include <QList>
#include <QString>

namespace petest {

struct Resource
{
    QString type; // "Flash", or "#10" for a numeric id
    QString name;
    QByteArray data;
};

struct Layout
{
    qint64 optionalHeader{0};
    qint64 sectionTable{0};
    qint64 resourceBase{0};        // file offset of the root directory
    QList<qint64> dataEntries;     // file offsets of the data entries, in resource order
    QList<qint64> typeDirectories; // file offsets of the per-type directories
};

QByteArray buildPe(const QList<Resource> &resources, bool pe32Plus, Layout *layout = nullptr);

void putU16(QByteArray &b, qint64 at, quint16 v);
void putU32(QByteArray &b, qint64 at, quint32 v);

} // namespace petest
