/*
 * Keeps an INI text as a list of lines and answers lookups and edits by scanning them. sectionLine
 * finds a header, sectionEnd runs to the next header, and keyLine searches only between the two.
 * As a result, value and setValue both act on the first matching section and the first matching
 * key in it. Lines that are neither headers nor the matching key are never changed, and text joins
 * the lines back with the caller's line break.
 */
#include "platform/ini/IniText.h"

namespace platform {
namespace {

// The section name of a header line "[name]", or nothing.
std::optional<QString> headerName(const QString &line)
{
    // Example: "  [ Main ] ; note" gives "Main"; anything after the first ']' is ignored.
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool isKeyLine(const QString &line, const QString &key)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    const QString name = line.left(eq).trimmed();
    // A name starting with ';' is a commented-out line and never matches a key.
    return !name.startsWith(QLatin1Char(';')) &&
           name.compare(key.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

IniText::IniText(const QString &text)
{
    QString t = text;
    // All breaks become '\n' first, so CRLF, CR and LF files split alike; the empty piece after a
    // final break is dropped so that text does not add a blank line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = t.split(QLatin1Char('\n'));
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

int IniText::sectionLine(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const auto name = headerName(m_lines[i]);
        if (name && name->compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniText::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < m_lines.size() && !headerName(m_lines[i]))
        ++i;
    return i;
}

int IniText::keyLine(int header, const QString &key) const
{
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (isKeyLine(m_lines[i], key))
            return i;
    }
    return -1;
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    const int header = sectionLine(section);
    const int line = header < 0 ? -1 : keyLine(header, key);
    if (line < 0)
        return std::nullopt;
    const QString &l = m_lines[line];
    QString v = l.mid(l.indexOf(QLatin1Char('=')) + 1).trimmed();
    // Quotes are removed only when both ends carry one and the value has at least two characters,
    // so a lone '"' stays as it is.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    return v;
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    // A line break inside the value would start a new line of the file.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry = key.trimmed() + QLatin1Char('=') + v;
    const int header = sectionLine(section);
    if (header < 0) {
        // A missing section is added at the end of the text, header first and then the key.
        m_lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        m_lines.append(entry);
        return;
    }
    const int line = keyLine(header, key);
    if (line >= 0) {
        m_lines[line] = entry;
        return;
    }
    // After the section's last non-blank line.
    int at = sectionEnd(header);
    // Blank lines that end the section are stepped back over. For the lines [A], x=1, blank, [B],
    // the new key goes in at index 2, which keeps the blank line before [B].
    while (at > header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, entry);
}

QString IniText::text(const QString &lineBreak) const
{
    QString out;
    for (const QString &line : m_lines)
        out += line + lineBreak;
    return out;
}

} // namespace platform
