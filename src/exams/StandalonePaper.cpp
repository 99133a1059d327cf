/*
 * Builds a test file's paper the way a window would, but on a widget that never appears on screen,
 * and then offers its print layout, its marking and the actions that would answer it correctly.
 * buildStandalonePaper loads the file, picks lesson or paper mode from unit and lesson, roots a
 * DataPaths above the Data folder for pictures, and runs PaperBuilder on the hidden widget.
 * printStandalonePaper and markStandalonePaper reuse the kept questions and builder, so they need
 * a paper whose read succeeded. rightAnswerActions pairs each numbered built question with its key
 * line and turns that key into action lines.
 */
#include "exams/StandalonePaper.h"

#include "exams/PaperWidgets.h"
#include "exams/TestFile.h"
#include "shell/Fonts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

// The folder that holds "Data" above a test file, for its pictures.
QString dataRoot(const QString &file)
{
    // Walks up from the file's folder and stops before the filesystem root. The first folder named
    // Data, in any letter case, yields its parent: /x/Data/ceshi/book3/a.xml gives /x. With no
    // Data folder the result is empty, and picture lookups then give no path.
    for (QDir d = QFileInfo(file).absoluteDir(); !d.isRoot(); d.cdUp())
        if (d.dirName().compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0) {
            d.cdUp();
            return d.absolutePath();
        }
    return QString();
}

// The answers of a key line after "第n题：", one per blank.
QStringList keyAnswers(const QString &line)
{
    // Keeps what follows the first full-width colon and splits it at full-width commas. A line
    // with no such colon gives a single empty answer.
    return line.section(QStringLiteral("："), 1).split(QStringLiteral("，"));
}

} // namespace

StandalonePaper buildStandalonePaper(const QString &path, int unit, int lesson)
{
    StandalonePaper b;
    // Both numbers must be positive for a lesson test; otherwise the whole file is read as a paper
    // with no key.
    b.lesson = unit > 0 && lesson > 0;
    const TestFile file =
        loadTestFile(path, b.lesson ? TestFileKind::LessonBank : TestFileKind::Paper,
                     b.lesson ? lessonKey(unit, lesson) : QString());
    // On failure only error is set; paper, paths and builder stay null.
    if (!file.ok) {
        b.error = file.error;
        return b;
    }
    b.questions = file.questions;
    const QFileInfo info(path);
    const QString folder = info.absoluteDir().dirName();
    // Headings come only from a folder named book plus a positive number. For example, book7 gives
    // the file's base name and the grade title of volume 7, which is index (7-1)/2 = 3 in the
    // title table.
    if (!b.lesson && folder.startsWith(QLatin1String("book"), Qt::CaseInsensitive) &&
        folder.mid(4).toInt() > 0)
        b.headings = paperHeadings(info.completeBaseName(), folder.mid(4).toInt());
    b.paths = std::make_unique<DataPaths>(dataRoot(path));
    b.paper = std::make_unique<QWidget>();
    // The widget is never drawn; showing it at the end makes its children count as shown.
    b.paper->setAttribute(Qt::WA_DontShowOnScreen);
    b.paper->setAutoFillBackground(true);
    QPalette pal = b.paper->palette();
    pal.setColor(QPalette::Window, fromWindowsColor(b.lesson ? 15531729 : 16644590));
    b.paper->setPalette(pal);
    PaperContext ctx;
    ctx.paper = b.paper.get();
    ctx.mode = b.lesson ? PaperMode::Lesson : PaperMode::Paper;
    // Paper and window width are both fixed at 1060 pixels, whatever the screen.
    ctx.width = ctx.windowWidth = 1060;
    const DataPaths *paths = b.paths.get();
    // Captures the raw DataPaths pointer, which stays valid while the returned StandalonePaper
    // owns paths. An empty root gives no picture path.
    ctx.picturePath = [paths](const QString &name) {
        return paths->root().isEmpty() ? QString()
                                       : paths->inFolder(QStringLiteral("Data\\TestPicture"), name);
    };
    b.builder = std::make_unique<PaperBuilder>(ctx);
    // Building starts lower on a paper (178) than on a lesson test (89); the returned cursor
    // becomes the paper's height.
    const int bottom = b.builder->build(file.questions, b.lesson ? 89 : 178);
    b.paper->resize(ctx.width, bottom);
    b.paper->show();
    return b;
}

PrintPaper printStandalonePaper(const StandalonePaper &p)
{
    // Lays out a new print copy on every call and dereferences builder, so it needs a paper that
    // was read without error.
    return buildPrintPaper(p.questions, p.builder->context(), p.headings);
}

MarkResult markStandalonePaper(const StandalonePaper &p)
{
    // A lesson test is marked with the paper's width as well; a paper is marked from its items
    // alone.
    return p.lesson ? markLessonTest(p.builder->items, p.paper->width())
                    : markPaper(p.builder->items);
}

QStringList rightAnswerActions(const PaperBuilder &paper, QStringList *problems)
{
    QStringList actions;
    const auto problem = [problems](const QString &why) {
        if (problems)
            *problems << why;
    };
    for (const BuiltQuestion &q : paper.questions) {
        // Questions without a positive number get no actions and no problems.
        if (q.number <= 0)
            continue;
        const QString head = QStringLiteral("第%1题：").arg(q.number);
        QString line;
        // The last matching key line wins. Because the colon follows the digits, the head for
        // question 1 is not a prefix of the one for question 10.
        for (const QString &k : paper.key)
            if (k.startsWith(head))
                line = k;
        if (line.isEmpty()) {
            problem(head + QStringLiteral("no key line"));
            continue;
        }
        const QString n = QString::number(q.number);
        const QString answer = line.mid(head.size());
        switch (q.kind) {
        // The whole rest of the key line becomes one action: question 3 with answer B gives "3
        // choose B".
        case 2:
        case 4:
            actions << n + QStringLiteral(" choose ") + answer;
            break;
        // Each character is ticked separately: answer 13 on question 5 gives "5 tick 1" and "5
        // tick 3".
        case 3:
        case 5:
            for (const QChar letter : answer)
                actions << n + QStringLiteral(" tick ") + letter;
            break;
        case 6:
            for (const QChar digit : answer)
                actions << n + QStringLiteral(" click ") + digit;
            break;
        case 7: {
            // The key names the word each pair keeps, pairs parted by "，": its
            // partner is struck.
            const QStringList kept = answer.split(QStringLiteral("，"));
            for (int pair = 0; pair < kept.size(); ++pair) {
                // Only pairs 0 and 1 have labels: words 0-1 and 2-3. Keeping a pair's first word
                // strikes its partner, counted from 1, so pair 1 keeping words[2] strikes 4. A
                // third kept word always falls through to a problem.
                PaperClickLabel *first = pair < 2 ? q.words[size_t(2 * pair)] : nullptr;
                PaperClickLabel *second = pair < 2 ? q.words[size_t(2 * pair + 1)] : nullptr;
                if (first && first->text() == kept[pair])
                    actions << n + QStringLiteral(" strike ") + QString::number(2 * pair + 2);
                else if (second && second->text() == kept[pair])
                    actions << n + QStringLiteral(" strike ") + QString::number(2 * pair + 1);
                else
                    problem(line + QStringLiteral(": no word ") + kept[pair]);
            }
            break;
        }
        case 8:
        case 11:
            // The whole answer is typed into field 1.
            actions << n + QStringLiteral(" type 1 ") + answer;
            break;
        default: { // blanks, one answer each in the order of the blanks
            // Only blanks that are not hidden count. A mismatch is reported, and actions go only
            // as far as the shorter list: 3 answers for 2 shown blanks types the first two.
            const QStringList answers = keyAnswers(line);
            int shown = 0;
            for (QWidget *blank : q.blanks)
                shown += blank && !blank->isHidden();
            if (answers.size() != shown)
                problem(
                    line +
                    QStringLiteral(": %1 answers for %2 blanks").arg(answers.size()).arg(shown));
            // Kind 10 marks its blanks instead of typing into them; blanks are numbered from 1.
            for (qsizetype k = 0; k < answers.size() && k < shown; ++k)
                actions << n +
                               (q.kind == 10 ? QStringLiteral(" mark ")
                                             : QStringLiteral(" type ")) +
                               QString::number(k + 1) + QLatin1Char(' ') + answers[k];
            break;
        }
        }
    }
    return actions;
}
