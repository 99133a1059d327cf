// The catalog tree: every element below the document element is a node with a
// caption and two icon numbers; the nesting is the tree.
#include "content/CatalogReader.h"

#include "content/UReadXML.h"

#include <pugixml.hpp>

namespace {

// A decimal integer with optional sign and surrounding blanks, as the icon numbers are written.
bool readIndex(const pugi::xml_node &element, const char *name, int *value)
{
    const pugi::xml_attribute attr = element.attribute(name);
    if (!attr)
        return false;
    bool ok = false;
    *value = QString::fromUtf8(attr.value()).trimmed().toInt(&ok, 10);
    return ok;
}

// Adds element as a node to into, then its children under it. False at the first
// element without numeric indices; error then names it.
// Far deeper than any catalog; it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 256;

bool addElement(const pugi::xml_node &element, QList<CatalogNode> *into, QString *error, int depth)
{
    if (depth > kMaxDepth) {
        *error = QStringLiteral("Element <%1> is nested more than %2 levels deep")
                     .arg(QString::fromUtf8(element.name()))
                     .arg(kMaxDepth);
        return false;
    }
    CatalogNode node;
    node.text = QString::fromUtf8(element.attribute("text").value());
    const char *missing = !readIndex(element, "ImageIndex", &node.imageIndex) ? "ImageIndex"
                          : !readIndex(element, "SelectedIndex", &node.selectedIndex)
                              ? "SelectedIndex"
                              : nullptr;
    if (missing) {
        const QString caption =
            node.text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(node.text);
        *error = QStringLiteral("Element <%1>%2 has no numeric %3")
                     .arg(QString::fromUtf8(element.name()), caption, QLatin1String(missing));
        return false;
    }
    into->append(node);
    QList<CatalogNode> &children = into->last().children;
    for (const pugi::xml_node &child : element.children()) {
        if (child.type() == pugi::node_element && !addElement(child, &children, error, depth + 1))
            return false;
    }
    return true;
}

} // namespace

namespace {

CatalogResult readDocument(const XmlDocument &document)
{
    CatalogResult result;
    for (const pugi::xml_node &child : document.doc().document_element().children()) {
        if (child.type() == pugi::node_element &&
            !addElement(child, &result.roots, &result.error, 1))
            return result;
    }
    result.ok = true;
    return result;
}

} // namespace

CatalogResult readCatalog(const QString &path)
{
    XmlDocument document;
    CatalogResult result;
    if (!document.load(path, &result.error))
        return result;
    return readDocument(document);
}

CatalogResult readCatalogBytes(const QByteArray &bytes)
{
    XmlDocument document;
    CatalogResult result;
    if (!document.loadBytes(bytes, &result.error))
        return result;
    return readDocument(document);
}

QString twoDigits(int n)
{
    return QString::asprintf("%2.2d", n);
}

QString lessonPrefix(int unit, int lesson)
{
    return QStringLiteral("lesson") + QString::number(unit) + twoDigits(lesson);
}

QString lessonCode(int volume, int unit, int lesson)
{
    return twoDigits(volume) + twoDigits(unit) + twoDigits(lesson);
}
