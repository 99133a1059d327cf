#pragma once
// Reads the resource directory of a Windows PE file (PE32 or PE32+): resources are
// addressed by type and name as strings ("Flash", "a050102"; numeric ids as "#10")
// and returned as bytes. A damaged file is an error, never a crash.
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace platform::pe {

struct ResourceEntry
{
    QString type;     // string name, or "#<id>" for a numeric id
    QString name;     // the same
    quint16 language; // language id of the entry
    quint32 offset;   // file offset of the data
    quint32 size;     // bytes
};

class ResourceFile
{
public:
    // Reads the file at path; the bytes are mapped, not copied, when possible.
    static std::optional<ResourceFile> open(const QString &path, QString *error = nullptr);
    // Reads a PE image held in memory.
    static std::optional<ResourceFile> fromData(const QByteArray &data, QString *error = nullptr);

    bool isPe32Plus() const { return m_pe32Plus; }
    const QList<ResourceEntry> &entries() const { return m_entries; }
    // The first resource of this type and name (compared without regard to case; "#10"
    // or "10" match a numeric id), any language. Empty when there is none.
    std::optional<QByteArray> resource(const QString &type, const QString &name) const;
    const ResourceEntry *find(const QString &type, const QString &name) const;

private:
    struct Storage;
    std::shared_ptr<Storage> m_storage;
    QList<ResourceEntry> m_entries;
    bool m_pe32Plus{false};

    static std::optional<ResourceFile> parse(std::shared_ptr<Storage> storage, QString *error);
};

} // namespace platform::pe
