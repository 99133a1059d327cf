#pragma once
// Writes small data folders for tests: catalogs and character data files from
// plain structs (values encoded by the codec), and any other file as bytes.
//
//   QTemporaryDir tmp;
//   FixtureBuilder fb(tmp.path());
//   fb.catalog({FixtureBuilder::volume("一年级上册", {FixtureBuilder::unit("识字（一）",
//   {"天地人"})})}); fb.hanzi(1, {FixtureBuilder::word("lesson101", "天", "tiān"),
//                {"lesson101", {{"Chinese", "地"}, {"PinYin1", "dì"}, {"bx_shengzi", "1"}}}});
//   DataPaths paths(fb.root());
#include "content/CatalogReader.h"
#include "content/DataFileWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class FixtureBuilder
{
public:
    // root: the folder that holds "Data" (a temporary folder of the test).
    explicit FixtureBuilder(QString root);

    const QString &root() const { return m_root; }
    // Absolute path of a path relative to root, with "/" or "\\" separators.
    QString path(const QString &relative) const;

    // Data/xml/unit.xml: one top-level node (topText) holding the volumes.
    QString catalog(const QList<CatalogNode> &volumes,
                    const QString &topText = QStringLiteral("小学语文"));
    // Data/xml/unit.xml with exactly these top-level nodes.
    QString catalogRoots(const QList<CatalogNode> &roots);
    // Data/xml/hanzi<volume>.xml.
    QString hanzi(int volume, const QList<CharacterRecord> &records);
    // Any file under root (folders created); returns its absolute path.
    QString file(const QString &relative, const QByteArray &bytes = QByteArray());

    // Catalog nodes (volume 0/1 icons, unit 0/1, lesson 2/2).
    static CatalogNode volume(const QString &text, const QList<CatalogNode> &units);
    static CatalogNode unit(const QString &text, const QStringList &lessons);
    // A record with Chinese, PinYin1 and bx_shengzi ("1" when mustMaster, else
    // no attribute), plus ZuCi1-3 and ZaoJu when given.
    static CharacterRecord word(const QString &element, const QString &chinese,
                                const QString &pinyin, bool mustMaster = true,
                                const QStringList &zuci = {}, const QString &zaoju = QString());

private:
    QString m_root;
};
