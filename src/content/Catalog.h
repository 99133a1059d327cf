#pragma once
// What a position in the catalog means: volume, unit and lesson numbers, the
// lesson's texts and its character data file. The tree widget itself is the
// main window's; this holds the rules.
#include <QList>
#include <QString>

// The position of the start-up lesson: first top-level node, its first child
// (volume 1), that volume's second child (its second unit), its first lesson.
inline const QList<int> startupLessonPath{0, 0, 1, 0};

// Relative path of a volume's character data file ("Data\xml\hanzi3.xml").
QString hanziFileName(int volume);

// Volume caption + "→【" + lesson title + "】".
QString lessonCaptionText(const QString &volumeText, const QString &lessonTitle);

// Status bar text of the current lesson.
QString currentLessonStatus(const QString &lessonCaption);

// Status bar text after the start-up selection.
inline const QString startupStatus = QStringLiteral("请选择相应的课文，进行每课内容的学习或练习！");

// The caption of a volume's pinyin unit: several modes refuse its lessons.
inline const QString pinyinUnitText = QStringLiteral("汉语拼音");
