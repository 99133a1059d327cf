/*
 * Turns the pack sources into the records of the catalog and character files. volumeName names a
 * volume by grade and half, catalogTree nests volumes, units and lessons under one root, and
 * characterRecords builds one field set per character or word. Both walks follow the order of the
 * source lists.
 */
#include "pack/PackRecords.h"

namespace pack {

QString volumeName(int volume)
{
    // Volume v maps to grade (v-1)/2, and odd volumes to the first half. For example, volume 3
    // gives 二年级上册 and volume 4 gives 二年级下册. Volumes outside 1 to 12 give an empty name.
    static const QString grades = QStringLiteral("一二三四五六");
    if (volume < 1 || volume > 12)
        return {};
    return grades.at((volume - 1) / 2) + QStringLiteral("年级") +
           (volume % 2 ? QStringLiteral("上册") : QStringLiteral("下册"));
}

// Lessons are attached to units by number, so a lesson whose unit is absent appears nowhere in the
// tree.
QList<CatalogNode> catalogTree(const PackSources &sources)
{
    CatalogNode top{QStringLiteral("小学语文"), IconBook, IconBook, {}};
    for (const VolumeSource &v : sources.volumes) {
        CatalogNode vol{volumeName(v.number), IconBook, IconBook, {}};
        for (const UnitSource &u : v.units) {
            CatalogNode unit{u.name, IconUnit, IconUnit, {}};
            for (const LessonSource &l : v.lessons)
                if (l.unit == u.number)
                    unit.children.append({l.title, IconLesson, IconLesson, {}});
            vol.children.append(unit);
        }
        top.children.append(vol);
    }
    return {top};
}

QList<CharacterRecord> characterRecords(const VolumeSource &volume)
{
    QList<CharacterRecord> out;
    // Records follow lesson order. Within a lesson the characters come first, then the lesson
    // words, all under the lesson's element name.
    for (const LessonSource &l : volume.lessons) {
        const QString element = lessonPrefix(l.unit, l.lesson);
        for (const CharacterSource &c : volume.characters) {
            if (c.unit != l.unit || c.lesson != l.lesson)
                continue;
            // Every record has the same ten fields. value(i) leaves a field empty when a character
            // has fewer than three readings or words, and a character without a sentence gets an
            // empty ZaoJu.
            out.append({element,
                        {{QStringLiteral("Chinese"), c.character},
                         {QStringLiteral("PinYin1"), c.readings.value(0)},
                         {QStringLiteral("PinYin2"), c.readings.value(1)},
                         {QStringLiteral("PinYin3"), c.readings.value(2)},
                         {QStringLiteral("ZuCi1"), c.words.value(0)},
                         {QStringLiteral("ZuCi2"), c.words.value(1)},
                         {QStringLiteral("ZuCi3"), c.words.value(2)},
                         {QStringLiteral("ZaoJu"), volume.sentences.value(c.character).sentence},
                         {QStringLiteral("bx_shengzi"),
                          c.must ? QStringLiteral("1") : QStringLiteral("0")}}});
        }
        for (const WordSource &w : volume.words) {
            // Word records carry only the word and its pinyin; the other fields stay empty and
            // bx_shengzi is 0.
            if (w.unit == l.unit && w.lesson == l.lesson)
                out.append({element,
                            {{QStringLiteral("Chinese"), w.word},
                             {QStringLiteral("PinYin1"), w.pinyin},
                             {QStringLiteral("PinYin2"), QString()},
                             {QStringLiteral("PinYin3"), QString()},
                             {QStringLiteral("ZuCi1"), QString()},
                             {QStringLiteral("ZuCi2"), QString()},
                             {QStringLiteral("ZuCi3"), QString()},
                             {QStringLiteral("ZaoJu"), QString()},
                             {QStringLiteral("bx_shengzi"), QStringLiteral("0")}}});
        }
    }
    return out;
}

} // namespace pack
