#pragma once
// Reader of the test files: the lesson test banks Data\xml\人教版<V>.xml and the
// test papers Data\ceshi\book<V>\<name>.xml. One question per child element of
// the document element, every value but the points decoded once, here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

struct TestQuestion
{
    QString element; // the element's name
    int kind{0};     // ty, 1 to 16
    QString bt;
    QString topicsnd;
    std::array<QString, 13> item; // item[1] .. item[12] decoded; item[0] unused
    QString points;               // item13 as written (plain text)

    // A picture is shown when item12 names one (5 characters or more) and item11
    // gives a position (3 or more); kinds 4, 5, 8 and 14 never show one, nor does
    // kind 6 in a lesson test.
    bool hasPicture(bool lessonTest = false) const;
    // item13 as an integer; 0 when it is not one.
    int pointValue() const;
};

enum class TestFileKind {
    Paper,      // kinds 1 to 16, every element
    LessonBank, // kinds 1 to 11, the elements whose names hold the lesson key
};

struct TestFile
{
    bool ok{false};
    QString error; // the parser's message when !ok
    QList<TestQuestion> questions;
    int skipped{0}; // elements left out for their kind
};

// "c<unit>s<lesson>" (no leading zeros): the lesson key of a bank element.
QString lessonKey(int unit, int lesson);

// The questions of a file, in document order. A bank keeps the elements whose
// names contain key anywhere (a plain substring test: c2s1 is inside c2s10).
TestFile readTestFile(const QByteArray &bytes, TestFileKind kind, const QString &key = QString());
TestFile loadTestFile(const QString &path, TestFileKind kind, const QString &key = QString());

// The highest kind a file of that kind may hold.
int maximumKind(TestFileKind kind);
