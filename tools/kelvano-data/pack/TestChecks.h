#pragma once
// A teacher's check of the built test banks and papers: what a child would be
// taught wrong or could answer without reading. One line per problem, naming the
// file, the element and the rule:
// - "title question": the passage-title question stands under its own heading,
//   and the passage above it does not show the answer as its title;
// - "picture story": 看图写话 shows a scene of the paper's grade with that grade's
//   task, and a volume's two papers show different scenes;
// - "grade": no first-grade item (看图写字, 看图选字, 哪个词语里有…字) after grade 2;
// - "reading": a wrong reading is toned, near the right one and no reading of
//   the character;
// - "statement": a √ statement is a whole sentence of the text, a × one the same
//   with one fact changed;
// - "blank": no other character a child knows fills a blank;
// - "passage": a volume's two papers read different passages, and no passage is
//   a lesson text.
#include "pack/LessonPlans.h"
#include "pack/TestFiles.h"

namespace pack {

QStringList checkTestQuestions(const TestPlan &plan, const PackSources &sources,
                               const QList<LessonPlan> &plans, const ReadingTable &unihan = {});

} // namespace pack
