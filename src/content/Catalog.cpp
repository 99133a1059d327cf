/*
 * Builds a volume's character data path and the caption and status texts of a lesson.
 */
#include "content/Catalog.h"

QString hanziFileName(int volume)
{
    // Volume numbers are not padded: volume 12 gives "Data\xml\hanzi12.xml".
    return QStringLiteral("Data\\xml\\hanzi%1.xml").arg(volume);
}

QString lessonCaptionText(const QString &volumeText, const QString &lessonTitle)
{
    return volumeText + QStringLiteral("→【") + lessonTitle + QStringLiteral("】");
}

QString currentLessonStatus(const QString &lessonCaption)
{
    return QStringLiteral("当前课文：") + lessonCaption;
}
