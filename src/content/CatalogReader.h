#pragma once
// The catalog Data\xml\unit.xml: element tree with text, ImageIndex, SelectedIndex.
#include <QList>
#include <QString>

struct CatalogNode
{
    QString text;
    int imageIndex{0};
    int selectedIndex{0};
    QList<CatalogNode> children;
};

struct CatalogResult
{
    QList<CatalogNode> roots;  // top-level nodes read (all of them, or up to the error)
    bool ok{false};
    // Missing or broken file: the parser's message. An element without a numeric
    // ImageIndex or SelectedIndex: a message naming that element; the nodes read
    // before it are kept in roots.
    QString error;
};

CatalogResult readCatalog(const QString &path);
// The same from the file's bytes.
CatalogResult readCatalogBytes(const QByteArray &bytes);

// "%2.2d" of a number, as the lesson code and element prefix write them.
QString twoDigits(int n);
// Lesson element prefix: "lesson" + unit (no leading zeros) + two-digit lesson.
QString lessonPrefix(int unit, int lesson);
// Lesson code VVUULL.
QString lessonCode(int volume, int unit, int lesson);
