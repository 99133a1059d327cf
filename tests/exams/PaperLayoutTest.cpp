// The layout of a paper over its real geometry: question numbers as in the key,
// fields as wide as their markers, texts clear of their pictures, strike-out
// choices shown as choices, pinyin written as words, and after hand-in every
// mark in a place of its own.
#include "ExamsFixture.h"

#include "exams/PaperActions.h"
#include "exams/U_shijuan.h"
#include "support/PaperFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// A paper built on a widget of its own, as the windows build it.
struct Built
{
    explicit Built(const QList<CharacterRecord> &records)
    {
        writeTestPictures(dir.filePath("pictures"));
        const TestFile file =
            loadTestFile(writePaper(dir.filePath("p.xml"), records), TestFileKind::Paper);
        // A failed load is only recorded here, so the build below still runs and the test reports
        // any later failures as well.
        EXPECT_TRUE(file.ok);
        paper = std::make_unique<QWidget>();
        PaperContext ctx;
        ctx.paper = paper.get();
        // Both widths are 1000, matching the widget resize below and the 1000-pixel right edge
        // checked for stems with pictures.
        ctx.width = ctx.windowWidth = 1000;
        // The lambda captures this, so it resolves names against this Built's temporary folder
        // only while the object lives at this address.
        ctx.picturePath = [this](const QString &name) {
            return QDir(dir.filePath("pictures")).filePath(name);
        };
        builder = std::make_unique<PaperBuilder>(ctx);
        // The paper widget takes the height that build reports, so every question lies inside the
        // widget's rectangle.
        paper->resize(1000, builder->build(file.questions, 100));
    }
    // Members are destroyed in reverse order: the builder first, then the paper widget, then the
    // temporary folder with its pictures.
    QTemporaryDir dir;
    std::unique_ptr<QWidget> paper;
    std::unique_ptr<PaperBuilder> builder;
};

// Every text and picture of a question on the paper.
QList<QRect> textsAndPictures(const BuiltQuestion &b)
{
    // Every rectangle is in paper coordinates, so rectangles from different widgets can be tested
    // against each other for overlap.
    QList<QRect> rects;
    // Null, hidden and zero-height widgets are skipped, so an empty title or an absent picture
    // adds no rectangle.
    for (const QWidget *w :
         {static_cast<const QWidget *>(b.title), static_cast<const QWidget *>(b.stem),
          static_cast<const QWidget *>(b.picture)})
        if (w && !w->isHidden() && w->height() > 0)
            rects << drawnExtent(w);
    // Options sit inside a container, so their position is shifted by the parent's position. The
    // smaller of size hint and actual size is taken in each dimension, so a button stretched wider
    // than its content counts only its preferred extent.
    for (const QAbstractButton *o : b.options)
        rects << QRect(o->pos() + o->parentWidget()->pos(), o->sizeHint().boundedTo(o->size()));
    // Match items also sit inside a parent, so their drawn extent is shifted by that parent's
    // position. Null entries are skipped.
    for (const PaperClickLabel *item : b.matchItems)
        if (item)
            rects << drawnExtent(item).translated(item->parentWidget()->pos());
    // Words are taken at their geometry unshifted, in their parent's coordinates, with null
    // entries skipped.
    for (const PaperClickLabel *word : b.words)
        if (word)
            rects << word->geometry();
    return rects;
}

// The characters of a stem line a field covers, and the one after it.
struct Covered
{
    // The characters whose left edge falls inside the field's horizontal range, in order.
    QString under;
    // The first character whose left edge lies at or past the field's right edge. It stays a null
    // QChar when nothing follows the field on that row.
    QChar after;
};
// Only x positions are compared, and each character is judged by its left edge. For example, a
// field at x 100 with width 60 over characters at 90, 110, 130, 150 and 170 gets the three at 110
// to 150 in under, and the one at 170 as after.
Covered coveredBy(const StemLabel &stem, const QWidget &field, int row)
{
    // A row past the last line gives an empty string, so the result stays empty with a null after.
    const QString line = stem.text().split(QLatin1Char('\n')).value(row);
    Covered c;
    for (int col = 0; col < line.size(); ++col) {
        // The stem's own x is added so the column position is comparable with the field's x in the
        // shared parent.
        const int x = stem.x() + stem.columnX(row, col);
        if (x >= field.x() && x < field.x() + field.width())
            c.under += line.at(col);
        else if (x >= field.x() + field.width() && c.after.isNull())
            c.after = line.at(col);
    }
    return c;
}

// Every character a stem draws (brackets and "＿" included, spaces not), each
// by its cell on the paper.
QList<QRect> characterCells(const StemLabel &stem)
{
    QList<QRect> cells;
    // Splitting at '\n' alone leaves a trailing '\r' on lines of "\r\n" stems, which the loop
    // below skips.
    const QStringList lines = stem.text().split(QLatin1Char('\n'));
    for (int row = 0; row < lines.size(); ++row)
        for (int col = 0; col < lines[row].size(); ++col) {
            const QChar ch = lines[row].at(col);
            // Ideographic spaces (the empty inside of a bracket), ASCII spaces and carriage
            // returns draw nothing, so they get no cell.
            if (ch == QChar(0x3000) || ch == QLatin1Char(' ') || ch == QLatin1Char('\r'))
                continue;
            // A cell is as wide as the step to the next column, so narrow Latin letters get narrow
            // cells. Every cell is one stem cell tall, starting at its row's top.
            const int left = stem.columnX(row, col);
            cells << QRect(stem.x() + left, stem.y() + stem.rowTop(row),
                           stem.columnX(row, col + 1) - left, stem.cell());
        }
    return cells;
}

int redPixels(const QImage &image)
{
    // A pixel counts when red is above 200 while green and blue are both below 90. The comparison
    // adds 0 or 1 per pixel.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    return n;
}

} // namespace

TEST(PaperLayout, QuestionsCarryTheNumbersOfTheKeyAndAStrikeOutKeyNamesTheRightWords)
{
    Built p(everyKindPaper());
    // Questions numbered 0 carry no number, so they are skipped and not counted.
    int numbered = 0;
    for (const BuiltQuestion &b : p.builder->questions) {
        if (b.number == 0)
            continue;
        ++numbered;
        const QString head = QStringLiteral("第%1题").arg(b.number);
        EXPECT_TRUE(b.title->text().startsWith(head)) << b.title->text().toStdString();
        EXPECT_GT(b.title->height(), 0) << head.toStdString();
        // The colon makes the match exact: "第1题：" is not a substring of "第11题：". Exactly one key
        // line per number rules out both a missing number and a repeated one.
        EXPECT_EQ(p.builder->key.filter(head + QStringLiteral("：")).size(), 1);
    }
    EXPECT_EQ(numbered, 14);
    // 我们（在 再）学校里读书，下课后（在 再）去玩。: 在 and 再 are kept.
    EXPECT_TRUE(p.builder->key.contains(QStringLiteral("第7题：在，再")));
}

// The added question's bracket holds two ideographic spaces for the three-character answer 桃花儿.
// The check at the end of the loop requires more markers than answer characters, so the built
// field must cover at least four.
TEST(PaperLayout, FieldsAreAsWideAsTheirMarkersAndBracketsWideEnoughForTheirAnswers)
{
    QList<CharacterRecord> records = everyKindPaper();
    records << question(
        "wide", 1,
        {{"bt", s("填一填")}, {"item1", s("春天来了，（　　）开了。")}, {"item2", s("桃花儿")}});
    Built p(records);
    int fields = 0;
    for (const BuiltQuestion &b : p.builder->questions) {
        // Only these kinds have blank fields; every other question is passed over.
        if (!QList<int>{1, 9, 10, 13, 15, 16}.contains(b.kind))
            continue;
        const auto *stem = static_cast<const StemLabel *>(b.stem);
        // Kinds 13 and 16 mark their blanks with fullwidth low lines (U+FF3F). The others use
        // ideographic spaces (U+3000) inside fullwidth brackets.
        const bool underline = b.kind == 13 || b.kind == 16;
        const QChar marker = underline ? QChar(0xFF3F) : QChar(0x3000);
        for (int k = 0; k < b.cells.size(); ++k) {
            ++fields;
            // For kind 9 the stem is read at row 1 whatever the cell says, as placement puts kind
            // 9 blanks on row 1 even in a one-line stem.
            const int row = b.kind == 9 ? 1 : b.cells[k].row;
            const Covered c = coveredBy(*stem, *b.blanks[size_t(k)], row);
            const std::string where = QStringLiteral("第%1题 blank %2: %3 | %4")
                                          .arg(b.number)
                                          .arg(k + 1)
                                          .arg(c.under, QString(c.after))
                                          .toStdString();
            // Everything under the field is a marker, and the next character is not a marker, so
            // the field spans the whole run and no more.
            EXPECT_EQ(c.under, QString(c.under.size(), marker)) << where;
            EXPECT_NE(c.after, marker) << where;
            if (!underline) {
                // A bracket field ends exactly where the fullwidth closing bracket (U+FF09)
                // begins.
                EXPECT_EQ(c.after, QChar(0xFF09)) << where; // the closing bracket shows
                // Strictly more markers than answer characters: a three-character answer needs at
                // least four.
                EXPECT_GT(c.under.size(), p.builder->items[b.firstItem + k].expected.size())
                    << where;
            }
        }
    }
    EXPECT_EQ(fields, 11);
}

TEST(PaperLayout, TextsKeepClearOfTheirPictures)
{
    // The reading passage is doubled below so it runs long enough to pass its picture.
    const QString passage = s("小松鼠住在大树上。秋天到了，它每天早早起来，在树林里找松果，"
                              "找到一个就藏进树洞里。冬天下雪的时候，小松鼠就不怕饿了。");
    QList<CharacterRecord> records = everyKindPaper();
    // Each of the three picture positions gets a kind 12 and a kind 11 question, six in all.
    for (const char *position : {"right", "bottom", "left"})
        records << question(QStringLiteral("passage_%1").arg(position), 12,
                            {{"bt", s("小松鼠")},
                             {"item1", passage + passage},
                             {"item11", QString::fromLatin1(position)},
                             {"item12", "apple.png"}})
                << question(QStringLiteral("writing_%1").arg(position), 11,
                            {{"bt", s("写一写")},
                             {"item1", passage},
                             {"item11", QString::fromLatin1(position)},
                             {"item12", "apple.png"}});
    Built p(records);
    int pictures = 0;
    for (const BuiltQuestion &b : p.builder->questions) {
        if (!b.picture)
            continue;
        ++pictures;
        for (const QRect &r : textsAndPictures(b)) {
            // The picture's own rectangle is not compared with itself.
            if (r == b.picture->geometry())
                continue;
            EXPECT_FALSE(r.intersects(b.picture->geometry()))
                << "question of kind " << b.kind << " (" << b.control << "): text at " << r.x()
                << "," << r.y() << " " << r.width() << "x" << r.height() << " under its picture at "
                << b.picture->x() << "," << b.picture->y();
        }
        // Even with a picture beside it, the stem must not reach past the 1000-pixel paper.
        EXPECT_LE(b.stem->x() + b.stem->width(), 1000) << b.control;
    }
    // Twelve pictures: the six questions added here plus six from everyKindPaper.
    EXPECT_EQ(pictures, 12);
}

TEST(PaperLayout, StrikeOutChoicesStandInBracketsApart)
{
    // The first question gives no brackets in its items, while the second already has "（" and "）"
    // in its outer items. The expected texts show that both read as a single pair of brackets
    // around the two choices.
    Built p({question("a", 7,
                      {{"bt", s("划去括号里用错的字")},
                       {"item1", s("沉甸")},
                       {"item2", s("电")},
                       {"item3", s("甸")},
                       {"item4", s("甸的稻穗")},
                       {"item8", "1"}}),
             question("b", 7,
                      {{"bt", s("划去括号里用错的字")},
                       {"item1", s("我们（")},
                       {"item2", s("在")},
                       {"item3", s("再")},
                       {"item4", s("）学校里读书。")},
                       {"item8", "2"}})});
    const QStringList expected{s("沉甸（电甸）甸的稻穗"), s("我们（在再）学校里读书。")};
    for (int i = 0; i < 2; ++i) {
        const BuiltQuestion &b = p.builder->questions[i];
        QList<QLabel *> row;
        // The visible row is rebuilt from non-empty direct-child labels at the first choice's
        // height, sorted left to right and joined.
        for (QLabel *l : p.paper->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->y() == b.words[0]->y() && !l->text().isEmpty())
                row << l;
        std::sort(row.begin(), row.end(), [](QLabel *a, QLabel *c) { return a->x() < c->x(); });
        QString text;
        for (QLabel *l : row)
            text += l->text();
        EXPECT_EQ(text, expected[i]);
        const int gap = b.words[1]->x() - (b.words[0]->x() + b.words[0]->width());
        // The two choices must be at least a quarter of a word's height apart.
        EXPECT_GE(gap, b.words[0]->height() / 4) << "the two choices stand apart";
    }
}

TEST(PaperLayout, PinyinInAStemIsWrittenAsWordsInAFaceThatTellsLFromOne)
{
    Built p({question("a", 1,
                      {{"bt", s("读拼音，写词语")},
                       {"item1", s("lì liàng bú yào（　　）")},
                       {"item2", s("力")}})});
    const BuiltQuestion &b = p.builder->questions[0];
    const auto *stem = static_cast<const StemLabel *>(b.stem);
    const int c = stem->cell();
    // "lì liàng bú yào" is 15 characters: written as words, far narrower than 15 cells.
    EXPECT_LT(stem->columnX(0, 15), 15 * c * 2 / 3);
    // Even the first letter takes less than half a cell.
    EXPECT_LT(stem->columnX(0, 1) - stem->columnX(0, 0), c / 2);
    // The field still lies over the bracket's inside.
    const Covered covered = coveredBy(*stem, *b.blanks[0], 0);
    EXPECT_EQ(covered.under, QString(2, QChar(0x3000)));
    // l, I, 1 and i are four different shapes in the face pinyin is written in.
    const QFont font = stem->latinFont();
    // Each letter is drawn centred in black on a white 40 by 40 grey image. Any differing pixel
    // makes two images unequal, and the six pairs of four letters are each compared.
    auto shape = [&font](QChar ch) {
        QImage image(40, 40, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, QString(ch));
        return image;
    };
    const QList<QChar> letters{u'l', u'I', u'1', u'i'};
    for (int a = 0; a < letters.size(); ++a)
        for (int z = a + 1; z < letters.size(); ++z)
            EXPECT_NE(shape(letters[a]), shape(letters[z]))
                << QString(letters[a]).toStdString() << " looks like "
                << QString(letters[z]).toStdString() << " in " << font.family().toStdString();
}

TEST_F(ExamsFixture, EveryMarkHasAPlaceOfItsOwn)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    // Right answers but for the single choice and the true/false question: ticks and crosses.
    for (const QString &line : everyKindAnswers()) {
        // Answer lines beginning "2 " and "10 " are left unapplied, so those questions collect
        // crosses. applyAction returns an empty string when a line applies.
        if (!line.startsWith(QStringLiteral("2 ")) && !line.startsWith(QStringLiteral("10 "))) {
            EXPECT_EQ(applyAction(*test->paperBuilder(), line), QString()) << line.toStdString();
        }
    }
    click(test->btnkey);
    const PaperBuilder &builder = *test->paperBuilder();
    const MarkResult &result = test->result();
    const QList<QLabel *> marks = test->markLabels();
    // Mark labels and result marks are paired by index, so their counts must agree.
    ASSERT_EQ(marks.size(), result.marks.size());
    // Each question's stretch of the paper: from its top to the next one's.
    QHash<int, std::pair<int, int>> stretch;
    // A question's stretch runs from its title down to the next title, and the last one runs to
    // the paper's bottom. It is keyed by control so that items can look it up by their question.
    for (qsizetype i = 0; i < builder.questions.size(); ++i) {
        const int top = builder.questions[i].title->y();
        const int bottom = i + 1 < builder.questions.size() ? builder.questions[i + 1].title->y()
                                                            : test->paper->height();
        stretch.insert(builder.questions[i].control, {top, bottom});
    }
    int small = 0, big = 0, strike = 0;
    for (qsizetype m = 0; m < marks.size(); ++m) {
        const QRect mark = marks[m]->geometry();
        const GradableItem &it = builder.items[result.marks[m].item];
        const std::string what = marks[m]->property("file").toString().toStdString() + " of " +
                                 std::to_string(it.question);
        ASSERT_FALSE(marks[m]->pixmap().isNull()) << what;
        // Marks fall into three groups: small ones beside a field or list, ones for struck words,
        // and larger ones for every other item type.
        switch (it.type) {
        case ItemType::Blank:
        case ItemType::OpenBlank:
        case ItemType::TrueFalse:
            // On the row of its field or list, not a row below.
            ++small;
            // The mark stays within its field's rows and starts at or after the field's right
            // edge.
            EXPECT_GE(mark.top(), it.rect.top()) << what;
            EXPECT_LE(mark.bottom(), it.rect.bottom()) << what;
            EXPECT_GE(mark.left(), it.rect.right()) << what;
            // Every tool button on the paper is treated as a speaker the mark must not cover.
            for (const QToolButton *speaker : test->paper->findChildren<QToolButton *>()) {
                EXPECT_FALSE(mark.intersects(speaker->geometry())) << what << " on the speaker";
            }
            // Clear of every character and bracket of every stem, of every other
            // field or list, and of every other mark.
            for (const BuiltQuestion &b : builder.questions) {
                if (const auto *stem = qobject_cast<const StemLabel *>(b.stem)) {
                    for (const QRect &cell : characterCells(*stem)) {
                        EXPECT_FALSE(mark.intersects(cell))
                            << what << " covers a character of the stem of question " << b.control
                            << " at " << cell.x() << "," << cell.y();
                    }
                }
            }
            for (const GradableItem &other : builder.items) {
                // Only shown items count, and the mark's own item is excluded by address.
                if (other.shown && &other != &it) {
                    EXPECT_FALSE(mark.intersects(other.rect)) << what << " on another control";
                }
            }
            for (const QLabel *other : marks) {
                if (other != marks[m]) {
                    EXPECT_FALSE(mark.intersects(other->geometry())) << what << " on a mark";
                }
            }
            break;
        case ItemType::StrikeWord: {
            ++strike;
            // A strike mark may cover no choice word of any question.
            for (const BuiltQuestion &b : builder.questions) {
                for (const PaperClickLabel *word : b.words) {
                    if (word) {
                        EXPECT_FALSE(mark.intersects(word->geometry()))
                            << what << " covers " << word->text().toStdString();
                    }
                }
            }
            break;
        }
        default: {
            ++big;
            // A question missing from the stretch gives {0, 0}, which fails these bounds.
            const auto [top, bottom] = stretch.value(it.question);
            EXPECT_GE(mark.top(), top) << what;
            EXPECT_LE(mark.bottom(), bottom) << what;
            // The right edge must stay within the visible viewport, so the results panel beside it
            // hides no mark.
            EXPECT_LE(mark.right(), test->sbox->viewport()->width()) << what << " under the panel";
            for (const BuiltQuestion &b : builder.questions)
                for (const QRect &r : textsAndPictures(b))
                    EXPECT_FALSE(mark.intersects(r))
                        << what << " covers something of question " << b.control << " at " << r.x()
                        << "," << r.y();
            for (const QLabel *other : marks) {
                if (other != marks[m]) {
                    EXPECT_FALSE(mark.intersects(other->geometry())) << what;
                }
            }
        }
        }
    }
    // Eleven small marks, two strike marks and six larger ones, nineteen in all.
    EXPECT_EQ(small, 11);
    EXPECT_EQ(strike, 2);
    EXPECT_EQ(big, 6);
}

TEST_F(ExamsFixture, AStruckWordShowsItsStroke)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    BuiltQuestion *b = test->paperBuilder()->question(7);
    ASSERT_TRUE(b && b->words[1]);
    PaperClickLabel *word = b->words[1];
    // Red pixels are counted before and after the click, so red already in the word's drawing does
    // not count toward the stroke.
    const int before = redPixels(word->grab().toImage());
    click(word);
    ASSERT_TRUE(word->struck());
    EXPECT_FALSE(b->words[0]->struck());
    const int after = redPixels(word->grab().toImage());
    // With a word 30 pixels high, more than 60 new red pixels are needed: a line a few pixels
    // thick across the word.
    EXPECT_GT(after - before, word->height() * 2) << "a stroke of a few pixels' width";
    // Striking the other choice releases the first, so at most one of the pair is struck.
    click(b->words[0]);
    EXPECT_FALSE(word->struck());
    EXPECT_TRUE(b->words[0]->struck());
}

TEST(PaperLayout, TrueFalseStatementsStandApartAsOnAPrintedPaper)
{
    // Three statements on lines split by "\r\n", each with its own bracket.
    Built p({question("tf", 10,
                      {{"bt", s("判断对错")},
                       {"item1", s("小鸟会飞。（　　）\r\n小鱼住在树上。（　　）\r\n"
                                   "冬天很冷。（　　）")},
                       {"item2", s("√")},
                       {"item3", s("×")},
                       {"item4", s("√")}})});
    const BuiltQuestion &b = p.builder->questions[0];
    const auto *stem = static_cast<const StemLabel *>(b.stem);
    const int c = stem->cell();
    for (int k = 0; k < 3; ++k) {
        const QWidget *list = b.blanks[size_t(k)];
        ASSERT_TRUE(list && !list->isHidden()) << k;
        // On the line of its statement, over the inside of its bracket.
        EXPECT_EQ(list->y(), stem->y() + stem->rowTop(k)) << k;
        EXPECT_EQ(coveredBy(*stem, *list, k).after, QChar(0xFF09)) << k;
        // Its mark's place lies after the bracket, on the same line.
        const QRect place = p.builder->items[b.firstItem + k].markPlace;
        // The mark's place begins more than half a cell past the list, on the list's top line.
        EXPECT_GT(place.left(), list->geometry().right() + c / 2) << k;
        EXPECT_EQ(place.top(), list->y()) << k;
        if (k == 0)
            continue;
        // Half a line or more of paper between one statement's list and the next.
        const QWidget *above = b.blanks[size_t(k - 1)];
        // At least half a cell of space between consecutive lists.
        EXPECT_GE(list->y() - (above->y() + above->height()), c / 2) << k;
    }
    // Three rows plus two half-cell gaps: with a cell of 30 the stem must be at least 120 high.
    EXPECT_GE(stem->height(), 3 * c + 2 * (c / 2));
}

TEST_F(ExamsFixture, AfterHandInNothingOfThePaperLiesUnderTheResultsPanel)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    // drawBeyond's results are joined into one string, so a failure names everything drawn past
    // the viewport's width.
    const auto under = [test] {
        return drawnBeyond(*test, test->sbox->viewport()->width())
            .join(QLatin1Char('\n'))
            .toStdString();
    };
    // Before hand-in the paper fills its view; its reading passage runs across.
    EXPECT_EQ(test->sbox->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(under(), "");
    click(test->btnkey);
    ASSERT_TRUE(test->handedIn());
    ASSERT_TRUE(test->pnlkey->isVisible());
    // Posted events, such as layout requests, are handled before any geometry is read.
    QCoreApplication::sendPostedEvents();
    ASSERT_GE(test->pnlkey->x(), test->sbox->x() + test->sbox->viewport()->width())
        << "the panel beside the view";
    EXPECT_EQ(test->sbox->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
    EXPECT_EQ(under(), "");
    // The headings are centred over what shows of the paper.
    EXPECT_EQ(test->lblbiaoti->width(), test->sbox->viewport()->width());
}
