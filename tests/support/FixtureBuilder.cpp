/*
 * Every writer builds its target from root through path(), writes it, and returns the absolute
 * path. A write that fails throws std::runtime_error with the writer's message, so a test stops at
 * the broken fixture. The static helpers only build CatalogNode and CharacterRecord values for
 * catalog and hanzi.
 */
#include "support/FixtureBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

FixtureBuilder::FixtureBuilder(QString root) : m_root(std::move(root))
{
}

QString FixtureBuilder::path(const QString &relative) const
{
    QString r = relative;
    // Backslashes become slashes and the relative path is appended as is, so "Data\\xml\\a.xml"
    // under "/tmp/x" gives "/tmp/x/Data/xml/a.xml".
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return m_root + QLatin1Char('/') + r;
}

QString FixtureBuilder::catalog(const QList<CatalogNode> &volumes, const QString &topText)
{
    // The volumes hang under one top node written with the same 0 and 1 numbers as a volume.
    CatalogNode top{topText, 0, 1, volumes};
    return catalogRoots({top});
}

QString FixtureBuilder::catalogRoots(const QList<CatalogNode> &roots)
{
    const QString p = path(QStringLiteral("Data/xml/unit.xml"));
    QString error;
    if (!writeCatalogFile(p, roots, &error))
        throw std::runtime_error(error.toStdString());
    return p;
}

QString FixtureBuilder::hanzi(int volume, const QList<CharacterRecord> &records)
{
    const QString p = path(QStringLiteral("Data/xml/hanzi%1.xml").arg(volume));
    QString error;
    if (!writeCharacterFile(p, records, &error))
        throw std::runtime_error(error.toStdString());
    return p;
}

QString FixtureBuilder::file(const QString &relative, const QByteArray &bytes)
{
    const QString p = path(relative);
    // Parent folders are made first; opening WriteOnly replaces any existing file of that name.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    // A short write throws as well.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + p).toStdString());
    return p;
}

CatalogNode FixtureBuilder::volume(const QString &text, const QList<CatalogNode> &units)
{
    return CatalogNode{text, 0, 1, units};
}

CatalogNode FixtureBuilder::unit(const QString &text, const QStringList &lessons)
{
    CatalogNode node{text, 0, 1, {}};
    for (const QString &lesson : lessons)
        node.children.append(CatalogNode{lesson, 2, 2, {}});
    return node;
}

CharacterRecord FixtureBuilder::word(const QString &element, const QString &chinese,
                                     const QString &pinyin, bool mustMaster,
                                     const QStringList &zuci, const QString &zaoju)
{
    CharacterRecord record{
        element, {{QStringLiteral("Chinese"), chinese}, {QStringLiteral("PinYin1"), pinyin}}};
    if (mustMaster)
        record.attributes.append({QStringLiteral("bx_shengzi"), QStringLiteral("1")});
    // Only the first three words are kept: zuci {"a", "b", "c", "d"} gives ZuCi1 a, ZuCi2 b and
    // ZuCi3 c, and "d" is dropped.
    for (int i = 0; i < zuci.size() && i < 3; ++i)
        record.attributes.append({QStringLiteral("ZuCi%1").arg(i + 1), zuci[i]});
    if (!zaoju.isEmpty())
        record.attributes.append({QStringLiteral("ZaoJu"), zaoju});
    return record;
}
