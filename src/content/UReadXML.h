#pragma once
// Readers of the character data files Data\xml\hanzi<V>.xml.
#include <QString>
#include <QStringList>
#include <memory>

namespace pugi { class xml_document; }

// Outcome of a reader: the values, or the XML parser's message for the caller to show.
struct ListResult
{
    bool ok{false};
    QString error;     // the parser's message when !ok (missing or broken file)
    QStringList values;
};

struct LessonListResult : ListResult
{
    QStringList mustWords;   // decoded Chinese of records with bx_shengzi "1"
    QStringList mustPinyin;  // their decoded PinYin1, parallel
};

// A loaded XML document (the program's XMLRead / XMLTree).
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument &&) noexcept;
    XmlDocument &operator=(XmlDocument &&) noexcept;

    // Parse the file. On failure the document keeps what it held and the
    // parser's message is returned in error.
    bool load(const QString &path, QString *error = nullptr);
    // The same from the file's bytes. A document declared in GB2312, GBK or
    // GB18030 is converted first; UTF-8 and UTF-16 are read as they are.
    bool loadBytes(const QByteArray &bytes, QString *error = nullptr);
    bool isLoaded() const;
    const pugi::xml_document &doc() const;

private:
    std::unique_ptr<pugi::xml_document> m_doc;
    bool m_loaded{false};
};

// Lesson list: every child of the document element whose name contains prefix
// (substring test), in file order; the decoded attribute of each (missing: "").
LessonListResult lessonList(const QString &path, const QString &prefix, const QString &attribute);
// Volume list: the same walk, no must-master lists.
ListResult volumeList(const QString &path, const QString &prefix, const QString &attribute);
// Record lookup: the first node the XPath expression selects relative to the
// document element; its attribute decoded. " " on any failure.
QString recordLookup(const XmlDocument &document, const QString &xpath, const QString &attribute);
// The XPath that finds the record of an entry in a lesson:
// prefix[@Chinese='<encoded entry>'] (the encoded value compared as stored).
QString recordXPath(const QString &prefix, const QString &entry);

// The same walks over a document already loaded (the readers above load the file first).
LessonListResult lessonListOf(const XmlDocument &document, const QString &prefix,
                              const QString &attribute);
ListResult volumeListOf(const XmlDocument &document, const QString &prefix,
                        const QString &attribute);
