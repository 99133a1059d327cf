#pragma once
// Small helpers of the record's tests: answers made from a table, a second
// connection that reads the file as SQLite sees it.
#include "record/RecordStore.h"

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace recordtest {

inline RecordedAnswer answer(const QString &item, bool right, const QString &at,
                             const QString &mode = QStringLiteral("tyrz"), int millis = -1)
{
    RecordedAnswer a;
    a.mode = mode;
    a.item = item;
    a.right = right;
    a.at = QDateTime::fromString(at, Qt::ISODate);
    a.millis = millis;
    return a;
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Runs statements on the file through a connection of its own; returns the first
// column of the last statement's rows.
inline QStringList sql(const QString &path, const QStringList &statements)
{
    QStringList rows;
    const QString name = QStringLiteral("record-test-probe");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString &s : statements) {
                rows.clear();
                if (!q.exec(s)) {
                    rows << QStringLiteral("error: ") + q.lastError().text();
                    break;
                }
                while (q.next())
                    rows << q.value(0).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace recordtest
