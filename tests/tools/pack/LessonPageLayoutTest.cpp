// A poem with a reading note on its lesson page: the poem's lines centred, the
// note's paragraphs left-aligned, and no paragraph leaves one line alone at the
// foot or the head of a page.
#include "pack/LessonPages.h"
#include "platform/swfwriter/LessonPageMovie.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace pack;
using namespace platform::swfwriter;

namespace {

Passage passageOf(const QString &text)
{
    Passage p;
    for (const QChar c : text)
        p.glyphs.append({QString(c), QStringLiteral("yī"), false});
    return p;
}

// A poem of eight lines, the note's heading and paragraphs of the given lengths.
LessonPlan poemWithNote(const QList<int> &paragraphs)
{
    LessonPlan plan;
    plan.volume = 11;
    plan.verse = true;
    plan.passages << passageOf(QStringLiteral("山居秋暝"));
    plan.passages.first().author = QStringLiteral("唐·王维");
    for (int i = 0; i < 8; ++i)
        plan.passages << passageOf(i % 2 ? QStringLiteral("天气晚来秋。")
                                         : QStringLiteral("空山新雨后，"));
    plan.passages << passageOf(QStringLiteral("读诗小记："));
    for (int n : paragraphs)
        plan.passages << passageOf(QString(n - 1, QChar(u'静')) + QStringLiteral("。"));
    return plan;
}

TEST(LessonPageLayout, ThePoemIsCentredAndItsNoteSetAsProse)
{
    const LessonPlan plan = poemWithNote({80, 120, 70, 75});
    const LessonPageContent content = pageContent(plan, LessonReading{}, QString());
    for (qsizetype i = 1; i < content.passages.size(); ++i)
        EXPECT_EQ(content.passages[i].prose, i >= 9) << i;
    double proseLeft = -1;
    for (const PageLine &line : lessonPageLines(content)) {
        if (line.passage <= 8) {
            EXPECT_NEAR(line.rect.center().x(), 400, 1) << "verse line " << line.passage;
        } else {
            // Every prose line starts at the text's left edge (a first line indented).
            if (proseLeft < 0)
                proseLeft = line.rect.left();
            EXPECT_LE(line.rect.left(), 120) << "passage " << line.passage;
            // A short line (a paragraph's last) stands left, not in the middle.
            if (line.rect.width() < 400)
                EXPECT_LT(line.rect.center().x(), 400 - 1) << "passage " << line.passage;
        }
    }
    EXPECT_GE(proseLeft, 0);
}

TEST(LessonPageLayout, NoParagraphLeavesALineAloneOnAPage)
{
    // Paragraph lengths that bring paragraph ends near the foot of a page.
    for (const QList<int> &paragraphs :
         {QList<int>{80, 120, 70, 75}, QList<int>{60, 60, 60, 60, 60, 60, 60, 60},
          QList<int>{100, 27, 140, 55, 90}, QList<int>{54, 81, 108, 135, 54}}) {
        const LessonPageContent content =
            pageContent(poemWithNote(paragraphs), LessonReading{}, QString());
        QMap<std::pair<int, int>, int> linesOn; // (passage, page) -> lines
        QMap<int, int> linesOf;                 // passage -> lines
        for (const PageLine &line : lessonPageLines(content)) {
            ++linesOn[{line.passage, line.page}];
            ++linesOf[line.passage];
        }
        for (auto it = linesOn.cbegin(); it != linesOn.cend(); ++it)
            if (linesOf[it.key().first] > 1)
                EXPECT_GE(it.value(), 2) << "passage " << it.key().first << " on page "
                                         << it.key().second << " of lengths " << paragraphs.size();
    }
}

} // namespace
