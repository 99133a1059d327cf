#pragma once
// Writers of the data files the readers take: character data files (values
// encoded) and catalogs (plain text). Used by kelvano-data and the test fixtures.
#include "content/CatalogReader.h"

#include <QList>
#include <QString>
#include <utility>

// One attribute of a character record, the value as plain text.
using RecordAttribute = std::pair<QString, QString>;

struct CharacterRecord
{
    QString element; // "lesson301"
    QList<RecordAttribute> attributes;
};

// Data\xml\hanzi<V>.xml: a document element "hanzi" holding one element per
// record, every value encoded. Creates the folder; false when it cannot be written.
bool writeCharacterFile(const QString &path, const QList<CharacterRecord> &records,
                        QString *error = nullptr);

// Data\xml\unit.xml: a document element "unit" holding the roots as elements
// with text, ImageIndex and SelectedIndex, nested as the tree.
// A test bank or paper: a document element "shiti" holding one element per
// question, every value encoded but the points item13, which stays plain.
bool writeTestFile(const QString &path, const QList<CharacterRecord> &questions,
                   QString *error = nullptr);
bool writeCatalogFile(const QString &path, const QList<CatalogNode> &roots,
                      QString *error = nullptr);
