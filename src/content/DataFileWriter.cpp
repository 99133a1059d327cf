/*
 * Turns character records, test questions and catalog trees into pugixml documents and writes each
 * as indented UTF-8 through save. writeRecords and writeCatalogFile build a document with a
 * declaration and one document element, then hand it to save. save writes through a QSaveFile, so
 * the target file is replaced only once every byte is known to be written. Record values go
 * through codec::encodeValue, except the one attribute name passed as plain; catalog text is
 * written as it stands.
 */
#include "content/DataFileWriter.h"

#include "content/Codec.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <pugixml.hpp>
#include <sstream>

namespace {

// The whole document is serialised to memory first so its byte count is known. The folder
// creation, open, write, flush, size check and commit are chained with &&, so the first failure
// skips the rest; cancelWriting then drops the temporary file and leaves any earlier file at path
// as it was.
bool save(const pugi::xml_document &doc, const QString &path, QString *error)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = out.str();
    QSaveFile file(path);
    const bool ok =
        QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) &&
        // Qt counts a short write (a full disk) as written: the size after the flush shows it.
        file.flush() && file.size() == qint64(bytes.size()) && file.commit();
    if (!ok)
        file.cancelWriting();
    if (!ok && error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return ok;
}

void addNode(pugi::xml_node parent, const CatalogNode &node, int depth)
{
    static const char *const names[] = {"root", "volume", "unit", "lesson"};
    // Depth picks the element name: 0 is root, 1 volume, 2 unit and 3 lesson. Anything deeper is
    // clamped to lesson, so a fifth level is also written as lesson.
    pugi::xml_node element = parent.append_child(names[std::min(depth, 3)]);
    element.append_attribute("text") = node.text.toUtf8().constData();
    element.append_attribute("ImageIndex") = node.imageIndex;
    element.append_attribute("SelectedIndex") = node.selectedIndex;
    for (const CatalogNode &child : node.children)
        addNode(element, child, depth + 1);
}

} // namespace

namespace {

// Records as elements of one document element; values encoded unless plain.
bool writeRecords(const QString &path, const char *rootName, const QList<CharacterRecord> &records,
                  const QString &plain, QString *error)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child(rootName);
    for (const CharacterRecord &record : records) {
        pugi::xml_node element = root.append_child(record.element.toUtf8().constData());
        // Attributes are appended in list order, and append_attribute does not check for
        // duplicates, so a name repeated in one record is written twice.
        for (const auto &[name, value] : record.attributes)
            element.append_attribute(name.toUtf8().constData()) =
                (name == plain ? value : codec::encodeValue(value)).toUtf8().constData();
    }
    return save(doc, path, error);
}

} // namespace

bool writeCharacterFile(const QString &path, const QList<CharacterRecord> &records, QString *error)
{
    return writeRecords(path, "hanzi", records, QString(), error);
}

bool writeTestFile(const QString &path, const QList<CharacterRecord> &questions, QString *error)
{
    return writeRecords(path, "shiti", questions, QStringLiteral("item13"), error);
}

bool writeCatalogFile(const QString &path, const QList<CatalogNode> &roots, QString *error)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("unit");
    for (const CatalogNode &node : roots)
        addNode(root, node, 0);
    return save(doc, path, error);
}
