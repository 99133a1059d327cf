/*
 * Checks a test file for what its reader would silently accept or drop: undecodable attributes,
 * kinds outside range, answers that do not fit their question, missing pictures and, on papers,
 * points that do not add up to 100. checkTestFile parses the XML once raw, for the attribute and
 * ty checks, and loads it again through loadTestFile for decoded questions. It walks the raw
 * elements and takes the next decoded question only when an element passes the reader's own ty
 * test, which keeps the two lists in step. Each problem carries its element's name; file-wide
 * problems have an empty name.
 */
#include "exams/TestFileCheck.h"

#include "content/Codec.h"
#include "content/UReadXML.h"
#include "exams/BlankPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <pugixml.hpp>

namespace {

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Kinds whose points count toward the paper total; other kinds are still checked but add no
// points.
bool graded(int kind)
{
    return QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 13}.contains(kind);
}

// Checks the answers of one decoded question; adds to out.
void checkAnswers(const TestQuestion &q, QStringList &out)
{
    const auto &it = q.item;
    switch (q.kind) {
    case 2:
    case 4: {
        const QString &a = it[6];
        // A single letter maps to 0-3, and option k lives in item k+2: A is item2 and D is item5.
        // A lowercase letter falls outside the range.
        const int k = a.size() == 1 ? a[0].unicode() - 'A' : -1;
        if (k < 0 || k > 3)
            out << s("item6: a choice answer is one upper-case letter A-D");
        else if (it[size_t(k + 2)].isEmpty())
            out << s("item6: names option %1, which is empty").arg(a);
        break;
    }
    case 3:
    case 5: {
        // Digits 1-6 name options A-F in item2 to item7, so 24 checks item3 and item5. Digits must
        // rise strictly, so 22 or 31 is reported.
        const QString a = it[8].trimmed();
        if (a.isEmpty())
            out << s("item8: no answer");
        for (qsizetype i = 0; i < a.size(); ++i) {
            const int d = a[i].unicode() - '0';
            if (d < 1 || d > 6)
                out << s("item8: '%1' is not an option digit 1-6").arg(a[i]);
            else if (it[size_t(d + 1)].isEmpty())
                out << s("item8: names option %1, which is empty").arg(QChar(u'A' + d - 1));
            if (i > 0 && a[i] <= a[i - 1])
                out << s("item8: digits not in ascending order (ticked boxes read A to F)");
        }
        break;
    }
    case 6: {
        const QString a = it[9].trimmed();
        // The digit count is also the highest item number, so 6 digits allow items 1-6. A pair
        // must join odd with even, smaller first: 14 passes, 41 and 13 are reported.
        if (a.size() != 4 && a.size() != 6 && a.size() != 8) {
            out << s("item9: matching pairs take 4, 6 or 8 digits");
            break;
        }
        const int items = int(a.size());
        for (qsizetype i = 0; i + 1 < a.size(); i += 2) {
            const int x = a[i].unicode() - '0', y = a[i + 1].unicode() - '0';
            if (x < 1 || y < 1 || x > items || y > items || x % 2 == y % 2)
                out << s("item9: pair %1 does not join a left and a right item").arg(a.mid(i, 2));
            else if (x > y)
                out << s("item9: pair %1 is not written smaller first").arg(a.mid(i, 2));
            else if (it[size_t(x)].trimmed().isEmpty() || it[size_t(y)].trimmed().isEmpty())
                out << s("item9: pair %1 names an empty item").arg(a.mid(i, 2));
        }
        break;
    }
    case 7: {
        const QString a = it[8].trimmed();
        if (a.isEmpty())
            out << s("item8: no word to strike");
        // Each strike digit must be 1-4. Two or more digits imply a second word pair, which needs
        // item5 and item6.
        for (const QChar c : a)
            if (c < QLatin1Char('1') || c > QLatin1Char('4'))
                out << s("item8: strike digit '%1' outside 1-4").arg(c);
        if (a.size() >= 2 && (it[5].isEmpty() || it[6].isEmpty()))
            out << s("item5/item6: the second word pair is missing");
        break;
    }
    // True/false items 2-5 are first checked for a tick or a cross, then fall through to the blank
    // checks shared with the fill-in kinds.
    case 10:
        for (size_t k = 2; k <= 5; ++k)
            if (!it[k].isEmpty() && it[k] != s("√") && it[k] != s("×"))
                out << s("item%1: a true/false answer is \"√\" or \"×\"").arg(k);
        [[fallthrough]];
    case 1:
    case 9:
    case 13:
    case 15:
    case 16: {
        // Kinds 13 and 16 find blanks as underline runs matched against the answers; the others
        // find bracket blanks in item1.
        const bool underline = q.kind == 13 || q.kind == 16;
        const QStringList answers{it[2], it[3], it[4], it[5]};
        const BlankScan scan =
            underline ? scanUnderlineBlanks(it[1], answers) : scanBracketBlanks(it[1]);
        // Up to four blanks are paired with item2 to item5: each blank needs an answer, and each
        // answer needs a blank.
        for (int k = 0; k < 4; ++k) {
            const bool blank = k < scan.count;
            const bool answer = !answers[k].trimmed().isEmpty();
            if (blank && !answer)
                out << s("blank %1 has no answer (item%2)").arg(k + 1).arg(k + 2);
            if (!blank && answer)
                out << s("item%1 answers no blank").arg(k + 2);
            if (blank && underline) {
                // Counts full-width low lines from the blank's start. A run longer than both its
                // answer and 2 is reported, so a run of 4 over a 3-character answer is flagged.
                qsizetype run = 0;
                while (scan.p[size_t(k)] + run < it[1].size() &&
                       it[1][scan.p[size_t(k)] + run] == QChar(0xFF3F))
                    ++run;
                if (run > std::max<qsizetype>(answers[k].size(), 2))
                    out << s("blank %1: underline run of %2 is longer than its answer (found "
                             "twice)")
                               .arg(k + 1)
                               .arg(run);
            }
        }
        break;
    }
    default:
        break;
    }
}

int weight(const TestQuestion &q)
{
    // How many times a question's points count: two for a strike question with two or more digits,
    // the blank count for kinds 1, 9, 10 and 13, and one otherwise. So 5 points on three bracket
    // blanks adds 15.
    if (q.kind == 7)
        return q.item[8].trimmed().size() >= 2 ? 2 : 1;
    if (q.kind == 1 || q.kind == 9 || q.kind == 10 || q.kind == 13) {
        const QStringList answers{q.item[2], q.item[3], q.item[4], q.item[5]};
        return q.kind == 13 ? scanUnderlineBlanks(q.item[1], answers).count
                            : scanBracketBlanks(q.item[1]).count;
    }
    return 1;
}

} // namespace

TestFileKind kindOfTestFile(const QString &path)
{
    // Only the file name's prefix decides; the folder is not looked at.
    return QFileInfo(path).fileName().startsWith(s("人教版")) ? TestFileKind::LessonBank
                                                              : TestFileKind::Paper;
}

QList<TestFileProblem> checkTestFile(const QString &path, TestFileKind kind,
                                     const QString &pictureFolder)
{
    QList<TestFileProblem> problems;
    XmlDocument document;
    QString error;
    // Unreadable XML gives a single file-wide problem, and nothing else is checked.
    if (!document.load(path, &error))
        return {{QString(), s("not readable XML: ") + error}};
    const TestFile file = loadTestFile(path, kind, QString());
    qsizetype next = 0;
    int points = 0;
    bool anyGraded = false;
    for (const pugi::xml_node &node : document.doc().document_element().children()) {
        if (node.type() != pugi::node_element)
            continue;
        const QString element = QString::fromUtf8(node.name());
        QStringList out;
        // item13 is plain text, so it is the one attribute not tried as encoded; empty values are
        // not tried either.
        for (const pugi::xml_attribute &a : node.attributes()) {
            const QString name = QString::fromUtf8(a.name());
            QString text;
            if (name != QLatin1String("item13") && !QString::fromUtf8(a.value()).isEmpty() &&
                !codec::tryDecodeValue(QString::fromUtf8(a.value()), &text))
                out << s("%1: not Base64 of GBK text").arg(name);
        }
        bool isNumber = false;
        const int ty =
            codec::decodeValue(QString::fromUtf8(node.attribute("ty").value())).toInt(&isNumber);
        // Uses the reader's ty test, plus a bound on the decoded list, so next always points at
        // the question this element produced.
        const bool read =
            isNumber && ty >= 1 && ty <= maximumKind(kind) && next < file.questions.size();
        if (!read) {
            out << s("ty: kind outside 1-%1").arg(maximumKind(kind));
        } else {
            const TestQuestion &q = file.questions[next++];
            checkAnswers(q, out);
            if (kind == TestFileKind::Paper && graded(q.kind)) {
                bool ok = false;
                const int value = q.points.trimmed().toInt(&ok);
                if (!ok)
                    out << s("item13: points \"%1\" not an integer").arg(q.points);
                // A non-integer points value adds 0 here but still marks the paper as graded.
                points += value * weight(q);
                anyGraded = true;
            }
            // A null picture folder turns the picture check off.
            if (!pictureFolder.isNull() && q.hasPicture(kind == TestFileKind::LessonBank) &&
                !QFileInfo::exists(QDir(pictureFolder).filePath(q.item[12])))
                out << s("item12: picture %1 not found in TestPicture").arg(q.item[12]);
        }
        for (const QString &rule : std::as_const(out))
            problems.append({element, rule});
    }
    // The total is checked only on papers with at least one graded question: 5 questions worth 15
    // points each make 75 and are reported.
    if (kind == TestFileKind::Paper && anyGraded && points != 100)
        problems.append({QString(), s("points add up to %1, not 100").arg(points)});
    return problems;
}
