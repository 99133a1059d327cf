#pragma once
// The bounds-checked walk over a PE image: headers, section table and the
// three-level resource directory (type, name, language). Every read is checked
// against the image size; a cycle or an absurd count in the directory is an error.
#include "PeResources.h"

#include <QList>
#include <QString>

namespace platform::pe {

class PeImage
{
public:
    PeImage(const uchar *data, qint64 size) : m_data(data), m_size(size) {}

    // Fills entries; false with error() set when the image is damaged. An image
    // without a resource directory has no entries and is not an error.
    bool readResources(QList<ResourceEntry> *entries);
    bool isPe32Plus() const { return m_pe32Plus; }
    const QString &error() const { return m_error; }

private:
    struct Section
    {
        quint32 virtualAddress, virtualSize, rawOffset, rawSize;
    };

    bool fail(const QString &message);
    bool readU16(qint64 at, quint16 *v) const;
    bool readU32(qint64 at, quint32 *v) const;
    // File offset of an RVA with at least len bytes inside one section's raw data.
    bool rvaToOffset(quint32 rva, quint32 len, qint64 *offset) const;
    bool readHeaders(quint32 *resRva, quint32 *resSize);
    bool readName(quint32 entryName, QString *out);
    bool walkDirectory(quint32 dirOffset, int level, QString type, QString name,
                       QList<ResourceEntry> *entries);

    const uchar *m_data;
    qint64 m_size;
    bool m_pe32Plus{false};
    QString m_error;
    QList<Section> m_sections;
    qint64 m_resBase{0};  // file offset of the resource directory
    quint32 m_resSize{0}; // its size as the data directory gives it
    int m_visited{0};     // directories walked so far, against cycles
};

} // namespace platform::pe
