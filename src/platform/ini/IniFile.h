#pragma once
// INI files read and written like the Windows profile functions: sections,
// keys, values. Reads files in code page 936 as well as UTF-8. Writes create the
// folder first and replace the file atomically (written aside, then renamed).
#include <QString>

namespace platform {

class IniFile
{
public:
    explicit IniFile(QString path);
    const QString &path() const { return m_path; }

    // The value, or defaultValue when the file, section or key is missing.
    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    // Set one value and save the whole file; false when it could not be saved
    // (the previous file is then left as it was).
    bool write(const QString &section, const QString &key, const QString &value);

private:
    QString m_path;
};

} // namespace platform
