/*
 * Opens a PE file or buffer, reads its resource directory once through PeImage and answers lookups
 * by type and name. Storage holds either a mapped file or an owned byte array, and its data and
 * size point at whichever is in use. The shared pointer keeps that storage alive for every copy of
 * the ResourceFile. Entries store checked file offsets, so resource can slice the stored bytes
 * directly.
 */
#include "PeResources.h"

#include "PeImage.h"

#include <QFile>

namespace platform::pe {

struct ResourceFile::Storage
{
    QByteArray bytes; // owned copy, when the file was not mapped
    // Kept open while data points into its mapping.
    std::unique_ptr<QFile> file;
    const uchar *data{nullptr};
    qint64 size{0};
};

namespace {

bool sameKey(const QString &key, const QString &wanted)
{
    if (key.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    // A numeric id is written "#10"; "10" asks for it too.
    return key.startsWith(QLatin1Char('#')) && key.mid(1) == wanted;
}

} // namespace

std::optional<ResourceFile> ResourceFile::open(const QString &path, QString *error)
{
    auto storage = std::make_shared<Storage>();
    storage->file = std::make_unique<QFile>(path);
    if (!storage->file->open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, storage->file->errorString());
        return std::nullopt;
    }
    storage->size = storage->file->size();
    storage->data = storage->size > 0 ? storage->file->map(0, storage->size) : nullptr;
    // An empty file or a failed map falls back to reading the whole file; the QFile is then
    // dropped and data points at the owned bytes.
    if (!storage->data) {
        storage->bytes = storage->file->readAll();
        storage->file.reset();
        storage->data = reinterpret_cast<const uchar *>(storage->bytes.constData());
        storage->size = storage->bytes.size();
    }
    return parse(std::move(storage), error);
}

std::optional<ResourceFile> ResourceFile::fromData(const QByteArray &data, QString *error)
{
    auto storage = std::make_shared<Storage>();
    storage->bytes = data;
    storage->data = reinterpret_cast<const uchar *>(storage->bytes.constData());
    storage->size = storage->bytes.size();
    return parse(std::move(storage), error);
}

std::optional<ResourceFile> ResourceFile::parse(std::shared_ptr<Storage> storage, QString *error)
{
    PeImage image(storage->data, storage->size);
    QList<ResourceEntry> entries;
    if (!image.readResources(&entries)) {
        if (error)
            *error = image.error();
        return std::nullopt;
    }
    ResourceFile file;
    file.m_storage = std::move(storage);
    file.m_entries = std::move(entries);
    file.m_pe32Plus = image.isPe32Plus();
    return file;
}

const ResourceEntry *ResourceFile::find(const QString &type, const QString &name) const
{
    // Entries are in directory order, so the first match wins whatever its language.
    for (const ResourceEntry &e : m_entries)
        if (sameKey(e.type, type) && sameKey(e.name, name))
            return &e;
    return nullptr;
}

std::optional<QByteArray> ResourceFile::resource(const QString &type, const QString &name) const
{
    const ResourceEntry *e = find(type, name);
    if (!e)
        return std::nullopt;
    // Entries were checked against the image bounds when the directory was read.
    return QByteArray(reinterpret_cast<const char *>(m_storage->data + e->offset), e->size);
}

} // namespace platform::pe
