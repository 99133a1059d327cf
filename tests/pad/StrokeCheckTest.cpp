// The stroke checker on real stroke medians of the pack's characters, written by
// a child who places the character their own way: a fixture per verdict (right,
// wrong order, backwards, another character's stroke, a touch too small to
// count, a stroke after the character is complete), the leniency a child's hand
// needs, and a character's session (misses per stroke, the hint, the verdict).
#include "pad/StrokeCheck.h"
#include "ChildHand.h"
#include "pack/PadInstall.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using namespace pad;

Strokes mediansOf(const QString &character)
{
    // The cache keeps each character's medians for the whole test program. A character without
    // data is cached as empty, which is why the tests assert the medians are not empty.
    static QHash<QString, Strokes> cache;
    if (!cache.contains(character))
        cache.insert(character,
                     hanziWriterMedians(QStringLiteral(KELVANO_SOURCE_DIR "/content"), character));
    return cache.value(character);
}

// Scale 0.85, shift (30, −20), slant 0.06. For example, the median point (600, 400) becomes x =
// 100 + 0.06 × (−100) = 94 and y = −100. Scaled by 0.85 and moved, it lands at (609.9, 395), plus
// the wobble.
const Hand child{0.85, {30, -20}, 0.06};

Stroke reversed(const Stroke &s)
{
    // The same points from end to start, which is what the Backwards cases draw.
    return Stroke(s.rbegin(), s.rend());
}

Stroke shifted(Stroke s, QPointF by)
{
    for (QPointF &p : s)
        p += by;
    return s;
}

struct VerdictCase
{
    const char *name;
    const char *character;
    // resembled is the index of the median stroke the drawn stroke looks like, or −1 when it looks
    // like none of them.
    int before; // the child's own strokes accepted before
    Stroke drawn;
    StrokeVerdict verdict;
    int resembled;
};

std::vector<VerdictCase> verdictCases()
{
    // Picks one stroke of a character as this child writes it; the whole character is rewritten on
    // each call.
    const auto own = [](const char *c, int stroke) {
        return writeWith(child, mediansOf(QString::fromUtf8(c)))[stroke];
    };
    // Three points within about ten units of each other, too short to count as a stroke.
    const Stroke touch{QPointF(480, 300), QPointF(486, 304), QPointF(483, 309)};
    using V = StrokeVerdict;
    // WrongOrder cases draw a later stroke of the same character, so resembled names that stroke.
    // Unlike cases draw another character's stroke, or 十's vertical moved 260 units right. Extra
    // draws after all the strokes are in.
    return {
        {"ren_first", "人", 0, own("人", 0), V::Right, 0},
        {"ren_second", "人", 1, own("人", 1), V::Right, 1},
        {"mu_dot", "木", 3, own("木", 3), V::Right, 3},
        {"kou_hengzhe", "口", 1, own("口", 1), V::Right, 1},
        {"tai_dot", "太", 3, own("太", 3), V::Right, 3},
        {"fu_short_stroke", "服", 2, own("服", 2), V::Right, 2},
        {"shi_vertical_first", "十", 0, own("十", 1), V::WrongOrder, 1},
        {"mu_pie_before_vertical", "木", 1, own("木", 2), V::WrongOrder, 2},
        {"kou_bottom_before_hengzhe", "口", 1, own("口", 2), V::WrongOrder, 2},
        {"da_na_before_pie", "大", 1, own("大", 2), V::WrongOrder, 2},
        {"san_middle_first", "三", 0, own("三", 1), V::WrongOrder, 1},
        {"shi_horizontal_leftwards", "十", 0, reversed(own("十", 0)), V::Backwards, 0},
        {"da_pie_upwards", "大", 1, reversed(own("大", 1)), V::Backwards, 1},
        {"kou_hengzhe_from_its_end", "口", 1, reversed(own("口", 1)), V::Backwards, 1},
        {"ren_na_backwards", "人", 1, reversed(own("人", 1)), V::Backwards, 1},
        {"tai_dot_backwards", "太", 3, reversed(own("太", 3)), V::Backwards, 3},
        {"tou_first_dot_backwards", "头", 0, reversed(own("头", 0)), V::Backwards, 0},
        {"fu_short_stroke_backwards", "服", 2, reversed(own("服", 2)), V::Backwards, 2},
        {"ren_kou_hengzhe", "人", 1, own("口", 1), V::Unlike, -1},
        {"shi_san_bottom", "十", 1, own("三", 2), V::Unlike, -1},
        {"da_mu_vertical", "大", 1, own("木", 1), V::Unlike, -1},
        {"kou_shi_vertical_first", "口", 0, own("十", 1), V::Unlike, -1},
        {"shi_vertical_far_right", "十", 1, shifted(own("十", 1), {260, 0}), V::Unlike, -1},
        {"da_touch", "大", 1, touch, V::TooSmall, -1},
        {"shi_point_first", "十", 0, Stroke{QPointF(500, 500)}, V::TooSmall, -1},
        {"shi_after_complete", "十", 2, own("十", 1), V::Extra, 1},
    };
}

class StrokeVerdicts : public testing::TestWithParam<VerdictCase>
{
};

TEST_P(StrokeVerdicts, JudgesTheStrokeAfterTheChildsOwn)
{
    const VerdictCase &c = GetParam();
    const Strokes medians = mediansOf(QString::fromUtf8(c.character));
    ASSERT_FALSE(medians.isEmpty()) << "content/node_modules is made by scripts/setup.sh";
    // The first c.before strokes as the child wrote them stand already accepted before the drawn
    // stroke.
    const Strokes before = writeWith(child, medians).mid(0, c.before);
    const StrokeJudgement j = judgeStroke(medians, before, c.drawn);
    EXPECT_EQ(verdictName(j.verdict), verdictName(c.verdict)) << "distance " << j.distance;
    EXPECT_EQ(j.resembled, c.resembled);
    // expected is the next stroke's index, and −1 once every stroke has been written.
    EXPECT_EQ(j.expected, c.before < medians.size() ? c.before : -1);
    EXPECT_EQ(j.matched(), c.verdict == StrokeVerdict::Right);
}

// Each case is named by its name field, so a failure shows which fixture it was.
INSTANTIATE_TEST_SUITE_P(Fixtures, StrokeVerdicts, testing::ValuesIn(verdictCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// However the child places the character within reason, every stroke written in
// order and direction is right at the first try.
TEST(StrokeCheck, ACharacterPlacedTheChildsWayIsRight)
{
    // The hands range over scales from 0.7 to 1.15, shifts up to 80 units and slants of ±0.12.
    const Hand hands[] = {
        {1, {0, 0}, 0},          {0.7, {0, 0}, 0},       {1.15, {0, 0}, 0},
        {0.8, {80, -60}, 0},     {0.9, {-70, 50}, 0.12}, {0.75, {-60, -70}, -0.12},
        {1.05, {40, 60}, -0.08},
    };
    for (const char *c : {"人", "大", "木", "口", "十", "小", "三"}) {
        const Strokes medians = mediansOf(QString::fromUtf8(c));
        ASSERT_FALSE(medians.isEmpty()) << c;
        for (const Hand &hand : hands) {
            // A fresh session for each hand, so misses never carry over between hands.
            CharacterCheck check(medians);
            for (const Stroke &s : writeWith(hand, medians)) {
                const StrokeJudgement j = check.add(s);
                EXPECT_TRUE(j.matched())
                    << c << " stroke " << j.expected + 1 << " at scale " << hand.scale << ": "
                    << verdictName(j.verdict).toStdString() << ", distance " << j.distance;
            }
            EXPECT_EQ(check.verdict(), CharacterVerdict::Right) << c << " at scale " << hand.scale;
            // Every stroke must count as right at its first try.
            EXPECT_EQ(check.rightFirstTime(), check.strokeCount());
        }
    }
}

// The first stroke has only the box to go by: far outside where a smaller or
// larger character would put it, it is not the stroke.
TEST(StrokeCheck, AFirstStrokeFarFromItsPlaceIsNotIt)
{
    const Strokes medians = mediansOf(QStringLiteral("三"));
    // The empty hand keeps scale 1 with no shift or slant, so only the wobble moves the top
    // stroke.
    const Stroke top = writeWith({}, medians)[0];
    struct Case
    {
        QPointF by;
        bool right;
    } cases[] = {{{0, 0}, true},    {{0, 60}, true},   {{-70, 0}, true},
                 {{0, 520}, false}, {{0, 350}, false}, {{430, 0}, false}};
    for (const Case &c : cases)
        EXPECT_EQ(judgeStroke(medians, {}, shifted(top, c.by)).matched(), c.right)
            << c.by.x() << "," << c.by.y();
}

TEST(StrokeCheck, ASessionCountsMissesPerStrokeAndHintsAfterThree)
{
    const Strokes medians = mediansOf(QStringLiteral("木"));
    const Strokes own = writeWith(child, medians);
    CharacterCheck check(medians);
    EXPECT_EQ(check.verdict(), CharacterVerdict::Unfinished);
    EXPECT_TRUE(check.add(own[0]).matched());
    // Drawing stroke 2 while stroke 1 is due is counted as a miss against stroke 1.
    EXPECT_EQ(check.add(own[2]).verdict, StrokeVerdict::WrongOrder);
    EXPECT_EQ(check.add(Stroke{QPointF(400, 400)}).verdict, StrokeVerdict::TooSmall);
    EXPECT_EQ(check.mistakes(), QList<int>({0, 1, 0, 0})); // the touch is not a miss
    // The backwards stroke is the second miss on stroke 1, and two misses do not yet call for a
    // hint.
    EXPECT_EQ(check.add(reversed(own[1])).verdict, StrokeVerdict::Backwards);
    EXPECT_FALSE(check.hintDue());
    EXPECT_EQ(check.add(own[3]).verdict, StrokeVerdict::WrongOrder);
    // The third miss on stroke 1 makes the hint due, while next() still names stroke 1.
    EXPECT_TRUE(check.hintDue());
    EXPECT_EQ(check.next(), 1);
    for (int s = 1; s < 4; ++s)
        EXPECT_TRUE(check.add(own[s]).matched()) << s;
    // Writing the due stroke right ends the hint.
    EXPECT_FALSE(check.hintDue());
    EXPECT_TRUE(check.complete());
    EXPECT_EQ(check.mistakes(), QList<int>({0, 3, 0, 0}));
    // Strokes 0, 2 and 3 were right first time, while stroke 1 took three misses, so the
    // character's verdict is Mistakes.
    EXPECT_EQ(check.rightFirstTime(), 3);
    EXPECT_EQ(check.verdict(), CharacterVerdict::Mistakes);
}

TEST(StrokeCheck, AStrokeTooManyMakesAWholeCharacterWrong)
{
    const Strokes medians = mediansOf(QStringLiteral("十"));
    const Strokes own = writeWith(child, medians);
    CharacterCheck check(medians);
    check.add(own[0]);
    check.add(own[1]);
    EXPECT_EQ(check.verdict(), CharacterVerdict::Right);
    // After completion, any further stroke is judged Extra. It leaves rightFirstTime at 2 but
    // turns a Right character into Mistakes.
    EXPECT_EQ(check.add(own[0]).verdict, StrokeVerdict::Extra);
    EXPECT_EQ(check.extraStrokes(), 1);
    EXPECT_EQ(check.rightFirstTime(), 2);
    EXPECT_EQ(check.verdict(), CharacterVerdict::Mistakes);
}

} // namespace
