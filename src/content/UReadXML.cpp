// Readers of the character data files: lesson and volume lists, record lookups.
#include "content/UReadXML.h"

#include "content/Codec.h"

#include <QFile>
#include <QRegularExpression>
#include <pugixml.hpp>

namespace {

// The encoding named in the XML declaration, lower case; empty when none.
QByteArray declaredEncoding(const QByteArray &bytes)
{
    // Only a declaration at the very first byte counts, so a byte order mark or leading whitespace
    // gives an empty result. The search stops at the first "?>", so an encoding= later in the file
    // is never taken.
    if (!bytes.startsWith("<?xml"))
        return QByteArray();
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return QByteArray();
    static const QRegularExpression re(
        QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const auto m = re.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).toLower().toLatin1() : QByteArray();
}

// Line and column of a byte offset, for the parser's message.
QString position(const QByteArray &bytes, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const QByteArray head = bytes.left(offset);
    const qsizetype line = head.count('\n') + 1;
    const qsizetype column = offset - (head.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

QString attributeText(const pugi::xml_node &node, const char *name)
{
    return codec::decodeValue(QString::fromUtf8(node.attribute(name).value()));
}

template <typename Visit> void walk(const XmlDocument &document, const QString &prefix, Visit visit)
{
    const QByteArray key = prefix.toUtf8();
    // Only direct element children of the document element are visited, in file order; text,
    // comments and deeper descendants are skipped. The name test is a substring match on the UTF-8
    // bytes, so prefix "lesson3" also matches "lesson301".
    for (const pugi::xml_node &node : document.doc().document_element().children()) {
        if (node.type() != pugi::node_element)
            continue;
        if (std::string_view(node.name())
                .find(std::string_view(key.constData(), size_t(key.size()))) !=
            std::string_view::npos)
            visit(node);
    }
}

} // namespace

XmlDocument::XmlDocument() : m_doc(std::make_unique<pugi::xml_document>())
{
}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument &&) noexcept = default;
XmlDocument &XmlDocument::operator=(XmlDocument &&) noexcept = default;

bool XmlDocument::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(
                path, file.exists() ? file.errorString() : QStringLiteral("File was not found"));
        return false;
    }
    // The usual file (UTF-8 or UTF-16) is read straight into a buffer the parser
    // takes over, with no copy; a file declared in a Chinese code page goes
    // through loadBytes.
    const qint64 size = file.size();
    // Only the first 256 bytes are peeked, so a declaration that ends later is not seen and the
    // file takes the in-place path. peek leaves the read position at 0 for the reads below.
    const QByteArray head = file.peek(256);
    const QByteArray declared = declaredEncoding(head);
    QString message;
    bool ok = false;
    // Any encoding name starting with gb, containing gbk or equal to cp936 skips the in-place
    // parse, and so does an empty file. Those bytes go to loadBytes instead.
    if (!declared.startsWith("gb") && !declared.contains("gbk") && declared != "cp936" &&
        size > 0) {
        void *buffer = pugi::get_memory_allocation_function()(size_t(size));
        const qint64 got = buffer ? file.read(static_cast<char *>(buffer), size) : -1;
        auto doc = std::make_unique<pugi::xml_document>();
        // load_buffer_inplace_own hands the buffer to the document, which frees it. Only a short
        // read leaves the buffer with this code, which frees it below.
        const pugi::xml_parse_result result =
            got == size ? doc->load_buffer_inplace_own(buffer, size_t(size))
                        : pugi::xml_parse_result();
        if (got != size && buffer)
            pugi::get_memory_deallocation_function()(buffer);
        ok = result && doc->document_element();
        if (ok) {
            m_doc = std::move(doc);
            m_loaded = true;
            return true;
        }
        // A failed in-place parse rereads the whole file through loadBytes, which parses a copy
        // and reports line and column. m_doc is replaced only after a parse succeeds.
        file.seek(0);
    }
    ok = loadBytes(file.readAll(), &message);
    if (!ok && error)
        *error = QStringLiteral("%1: %2").arg(path, message);
    return ok;
}

bool XmlDocument::loadBytes(const QByteArray &bytes, QString *error)
{
    QByteArray data = bytes;
    pugi::xml_encoding encoding = pugi::encoding_auto;
    const QByteArray declared = declaredEncoding(bytes);
    if (declared == "gb2312" || declared == "gbk" || declared == "cp936" || declared == "gb18030" ||
        declared == "x-gbk") {
        bool ok = false;
        // The declaration still names the Chinese code page after conversion, so the UTF-8
        // encoding is forced below rather than left to pugixml's detection.
        data = codec::fromGbk(bytes, &ok).toUtf8();
        if (!ok) {
            if (error)
                *error =
                    QStringLiteral("Bytes that are not %1 text").arg(QString::fromLatin1(declared));
            return false;
        }
        encoding = pugi::encoding_utf8;
    }
    auto doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        doc->load_buffer(data.constData(), size_t(data.size()), pugi::parse_default, encoding);
    // A parse that succeeds but yields no element, such as only a declaration or comments, is
    // still a failure. result.offset indexes data, so after a conversion the reported position
    // counts UTF-8 bytes.
    if (!result || !doc->document_element()) {
        if (error) {
            *error = result ? QStringLiteral("No document element")
                            : QStringLiteral("%1 at %2")
                                  .arg(QString::fromUtf8(result.description()),
                                       position(data, result.offset));
        }
        return false;
    }
    m_doc = std::move(doc);
    m_loaded = true;
    return true;
}

bool XmlDocument::isLoaded() const
{
    return m_loaded;
}

const pugi::xml_document &XmlDocument::doc() const
{
    return *m_doc;
}

LessonListResult lessonListOf(const XmlDocument &document, const QString &prefix,
                              const QString &attribute)
{
    LessonListResult result;
    // ok only tells whether the document is loaded: a loaded document with no matching element
    // gives ok and empty lists.
    result.ok = document.isLoaded();
    const QByteArray name = attribute.toUtf8();
    walk(document, prefix, [&](const pugi::xml_node &node) {
        // The flag is compared with the text after decodeValue, which passes a value it cannot
        // decode through unchanged.
        if (attributeText(node, "bx_shengzi") == QLatin1String("1")) {
            // A missing attribute reads as empty, so the two lists stay parallel.
            result.mustPinyin.append(attributeText(node, "PinYin1"));
            result.mustWords.append(attributeText(node, "Chinese"));
        }
        result.values.append(attributeText(node, name.constData()));
    });
    return result;
}

ListResult volumeListOf(const XmlDocument &document, const QString &prefix,
                        const QString &attribute)
{
    ListResult result;
    result.ok = document.isLoaded();
    const QByteArray name = attribute.toUtf8();
    walk(document, prefix, [&](const pugi::xml_node &node) {
        result.values.append(attributeText(node, name.constData()));
    });
    return result;
}

LessonListResult lessonList(const QString &path, const QString &prefix, const QString &attribute)
{
    XmlDocument document;
    LessonListResult result;
    if (!document.load(path, &result.error))
        return result;
    return lessonListOf(document, prefix, attribute);
}

ListResult volumeList(const QString &path, const QString &prefix, const QString &attribute)
{
    XmlDocument document;
    ListResult result;
    if (!document.load(path, &result.error))
        return result;
    return volumeListOf(document, prefix, attribute);
}

QString recordLookup(const XmlDocument &document, const QString &xpath, const QString &attribute)
{
    // Every failure path returns this same single space.
    const QString failed = QStringLiteral(" ");
    if (!document.isLoaded())
        return failed;
    try {
        // A bad expression is caught whether pugixml throws (xpath_exception derives from
        // std::exception) or returns a false query; both give the failure value.
        const pugi::xpath_query query(xpath.toUtf8().constData());
        if (!query)
            return failed;
        // select_node takes the first match in document order, relative to the document element,
        // so the path starts at a child name such as lesson301[...].
        const pugi::xpath_node found = document.doc().document_element().select_node(query);
        const pugi::xml_attribute attr = found.node().attribute(attribute.toUtf8().constData());
        if (!found.node() || !attr)
            return failed;
        return codec::decodeValue(QString::fromUtf8(attr.value()));
    } catch (const std::exception &) {
        return failed;
    }
}

QString recordXPath(const QString &prefix, const QString &entry)
{
    // Base64 holds no quote, so the encoded value can stand between quotes as it is.
    return QStringLiteral("%1[@Chinese='%2']").arg(prefix, codec::encodeValue(entry));
}
