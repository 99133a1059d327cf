#pragma once
// The text of an INI file as lines: lookups and edits like the Windows profile
// functions (section and key names compared without case, the first of
// duplicates wins, other lines kept as they are).
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

class IniText
{
public:
    IniText() = default;
    explicit IniText(const QString &text);

    // The value of key in section: blanks around it removed, one pair of
    // surrounding double quotes removed. Nothing when the section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the key's value, or adds the key at the end of its section, or the
    // section at the end of the text.
    void setValue(const QString &section, const QString &key, const QString &value);

    // The lines joined with lineBreak, ending with one.
    QString text(const QString &lineBreak) const;
    const QStringList &lines() const { return m_lines; }

private:
    // Index of the section's header line, or -1.
    int sectionLine(const QString &section) const;
    // Index one past the section's last line.
    int sectionEnd(int header) const;
    // Index of the key's line in the section of header, or -1.
    int keyLine(int header, const QString &key) const;

    QStringList m_lines;
};

} // namespace platform
