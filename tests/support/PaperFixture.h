#pragma once
// Small test files for the exam tests, written through the codec: questions as
// plain attribute lists, the file as the program reads it.
#include "content/DataFileWriter.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// One question element; attributes as name/value pairs of plain text.
CharacterRecord question(const QString &element, int kind,
                         std::initializer_list<std::pair<const char *, QString>> attributes);

// Writes the questions to path (folders made); returns path.
QString writePaper(const QString &path, const QList<CharacterRecord> &questions);

// A paper with every kind and the four picture positions, points adding up to 100.
// Its answers: see everyKindAnswers().
QList<CharacterRecord> everyKindPaper();
// The action lines that answer every question of everyKindPaper() right.
QStringList everyKindAnswers();
// The pictures everyKindPaper() names (sun.png, apple.png, leaf.png) in folder.
void writeTestPictures(const QString &folder);

// The lesson test bank of volume 1 (lessons c2s1 and c2s2), a paper with every
// kind in Data\ceshi\book1, their pictures and the mark pictures, under root.
void writeSampleTests(const QString &root);
// The name of that paper.
QString samplePaperName();
