#pragma once
// The catalog tree and the character records of the pack, made from the
// sources; the data file writers store them as unit.xml and hanzi<V>.xml.
#include "content/CatalogReader.h"
#include "content/DataFileWriter.h"
#include "pack/PackSources.h"

namespace pack {

// Tree icons of the catalog nodes (book, unit, lesson).
enum CatalogIcon { IconBook = 0, IconUnit = 1, IconLesson = 2 };

// Display name of a volume: 1 -> "一年级上册" ... 12 -> "六年级下册"; others empty.
QString volumeName(int volume);

// One top-level node "小学语文" holding the twelve volumes, their units and lessons.
QList<CatalogNode> catalogTree(const PackSources &sources);
// Every record of the volume, lesson by lesson in catalog order: the lesson's
// characters, then its words.
QList<CharacterRecord> characterRecords(const VolumeSource &volume);

} // namespace pack
