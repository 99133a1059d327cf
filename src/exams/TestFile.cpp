/*
 * Reads test XML into TestQuestion records. Each element child of the document element becomes one
 * question when its decoded ty is an integer within the file kind's range; otherwise it only adds
 * to skipped. loadTestFile and readTestFile differ only in their source. Both parse into an
 * XmlDocument and hand it to readDocument, which alone sets ok. A lesson bank first drops elements
 * whose names lack the key.
 */
#include "exams/TestFile.h"

#include "content/Codec.h"
#include "content/UReadXML.h"

#include <pugixml.hpp>

namespace {

// A missing attribute reads as pugixml's empty value and is decoded like any other.
QString decoded(const pugi::xml_node &node, const char *name)
{
    return codec::decodeValue(QString::fromUtf8(node.attribute(name).value()));
}

TestFile readDocument(const XmlDocument &document, TestFileKind kind, const QString &key)
{
    TestFile file;
    file.ok = true;
    // The key is matched as UTF-8 bytes against the raw element name, as a plain substring.
    const QByteArray keyBytes = key.toUtf8();
    const std::string_view keyView(keyBytes.constData(), size_t(keyBytes.size()));
    for (const pugi::xml_node &node : document.doc().document_element().children()) {
        if (node.type() != pugi::node_element)
            continue;
        // Elements dropped here never reach the ty test, so they do not count as skipped.
        if (kind == TestFileKind::LessonBank &&
            std::string_view(node.name()).find(keyView) == std::string_view::npos)
            continue;
        bool isNumber = false;
        // Non-numeric or out-of-range kinds are counted and left out: ty 12 in a bank, whose top
        // kind is 11, is skipped.
        const int ty = decoded(node, "ty").toInt(&isNumber);
        if (!isNumber || ty < 1 || ty > maximumKind(kind)) {
            ++file.skipped;
            continue;
        }
        TestQuestion q;
        q.element = QString::fromUtf8(node.name());
        q.kind = ty;
        q.item[12] = decoded(node, "item12");
        q.item[11] = decoded(node, "item11");
        q.bt = decoded(node, "bt");
        q.topicsnd = decoded(node, "topicsnd");
        static const char *const names[] = {"",      "item1", "item2", "item3", "item4",
                                            "item5", "item6", "item7", "item8", "item9"};
        for (int i = 1; i <= 9; ++i)
            q.item[size_t(i)] = decoded(node, names[i]);
        q.item[10] = decoded(node, "item10");
        // Only papers keep points, and they are kept undecoded.
        if (kind == TestFileKind::Paper)
            q.points = QString::fromUtf8(node.attribute("item13").value());
        file.questions.append(std::move(q));
    }
    return file;
}

} // namespace

bool TestQuestion::hasPicture(bool lessonTest) const
{
    if (kind == 4 || kind == 5 || kind == 8 || kind == 14 || (lessonTest && kind == 6))
        return false;
    return item[12].size() >= 5 && item[11].size() >= 3;
}

int TestQuestion::pointValue() const
{
    bool ok = false;
    // Surrounding spaces are ignored; empty or non-numeric text gives 0.
    const int value = points.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString lessonKey(int unit, int lesson)
{
    // Unit 2, lesson 10 gives c2s10.
    return QStringLiteral("c%1s%2").arg(unit).arg(lesson);
}

int maximumKind(TestFileKind kind)
{
    return kind == TestFileKind::Paper ? 16 : 11;
}

TestFile readTestFile(const QByteArray &bytes, TestFileKind kind, const QString &key)
{
    XmlDocument document;
    TestFile file;
    // A parse failure returns ok false, with only the parser's message set.
    if (!document.loadBytes(bytes, &file.error))
        return file;
    return readDocument(document, kind, key);
}

TestFile loadTestFile(const QString &path, TestFileKind kind, const QString &key)
{
    XmlDocument document;
    TestFile file;
    // An empty path never reaches the parser. A failed load that leaves no message gets a fixed
    // not-found message.
    if (path.isEmpty() || !document.load(path, &file.error)) {
        if (file.error.isEmpty())
            file.error = QStringLiteral("File was not found");
        return file;
    }
    return readDocument(document, kind, key);
}
