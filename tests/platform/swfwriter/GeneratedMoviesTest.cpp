// The movies the content pack is made of, played by the movie component:
// stroke order, the word-study page and the matching game's feedback.
#include "platform/swf/SwfMovie.h"
#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfPlayerWidget.h"
#include "platform/swfwriter/FeedbackMovies.h"
#include "platform/swfwriter/StrokeOrderMovie.h"
#include "platform/swfwriter/WordStudyMovie.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform::swfwriter;

namespace {

// Two strokes in the 1024 box with y pointing up (baseline 900): a bar across,
// then a bar down through its middle.
StrokeOrderGlyph crossGlyph()
{
    // Stroke outlines are given as path text, with one median polyline for each stroke.
    StrokeOrderGlyph g;
    g.strokes = {QStringLiteral("M 200 500 L 800 500 L 800 420 L 200 420 Z"),
                 QStringLiteral("M 460 800 C 500 810 540 800 540 800 L 540 100 L 460 100 Z")};
    g.medians = {{{220, 460}, {780, 460}}, {{500, 780}, {500, 120}}};
    return g;
}

// Colour classes of a rendered pixel: empty paper, the faint outline, the red brush of the stroke
// being drawn, and the dark finished stroke.
enum class Ink { Paper, Shadow, Brush, Done };

Ink inkAt(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    // The red test comes first, since a red brush pixel could also fall under the grey thresholds.
    if (c.red() > 150 && c.green() < 90)
        return Ink::Brush;
    if (qGray(c.rgb()) < 80)
        return Ink::Done;
    if (qGray(c.rgb()) < 240)
        return Ink::Shadow;
    return Ink::Paper;
}

int frameCount(platform::SwfPlayerWidget &p)
{
    return p.player()->movie().timeline.frameCount();
}

TEST(StrokeOrderMovie, DrawsEachStrokeAlongItsMedianAndKeepsTheFinishedOnes)
{
    const QByteArray swf = strokeOrderMovie(crossGlyph());
    ASSERT_FALSE(swf.isEmpty());
    platform::SwfPlayerWidget player;
    player.loadMovie(0, swf);
    ASSERT_TRUE(player.hasMovie());
    // One frame, twelve for each of the two strokes, and six more make 31 frames, so index 30 is
    // the last.
    EXPECT_EQ(frameCount(player), 1 + 2 * 12 + 6);
    // Points of the 200 px stage: on the bar's left part, its right part, and the
    // lower part of the down stroke.
    const QPoint barLeft(60, 86), barRight(140, 86), downLow(98, 140);
    struct Step
    {
        int frame;
        Ink left, right, down;
    } steps[] = {
        {0, Ink::Shadow, Ink::Shadow, Ink::Shadow}, // empty grid, faint outline
        {6, Ink::Brush, Ink::Shadow, Ink::Shadow},  // halfway along the bar
        {12, Ink::Brush, Ink::Brush, Ink::Shadow},  // bar drawn to its end
        {14, Ink::Done, Ink::Done, Ink::Shadow},    // bar finished, down stroke begun
        {30, Ink::Done, Ink::Done, Ink::Done},      // all finished
    };
    for (const Step &s : steps) {
        // Each step jumps straight to its frame and classifies the ink at the three fixed points.
        player.gotoFrame(s.frame);
        const QImage img = player.renderImage(QSize(200, 200));
        EXPECT_EQ(inkAt(img, barLeft.x(), barLeft.y()), s.left) << "frame " << s.frame;
        EXPECT_EQ(inkAt(img, barRight.x(), barRight.y()), s.right) << "frame " << s.frame;
        EXPECT_EQ(inkAt(img, downLow.x(), downLow.y()), s.down) << "frame " << s.frame;
    }
    // The brush never shows outside the stroke it draws.
    player.gotoFrame(6);
    // At frame 6, a point just below the bar must still be paper.
    EXPECT_EQ(inkAt(player.renderImage(QSize(200, 200)), 60, 110), Ink::Paper);
}

TEST(StrokeOrderMovie, PlaysOnceFromFrameZeroAndStops)
{
    platform::SwfPlayerWidget player;
    player.loadMovie(0, strokeOrderMovie(crossGlyph()));
    player.gotoFrame(0);
    player.play();
    // The 40-tick cap ends the loop if the movie never stops. The movie must stop on frame 30
    // rather than loop back.
    for (int i = 0; i < 40 && player.isPlaying(); ++i)
        player.tick();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentFrame(), 30);
}

TEST(StrokeOrderMovie, RefusesBadInput)
{
    StrokeOrderGlyph missingMedian = crossGlyph();
    missingMedian.medians.pop_back();
    StrokeOrderGlyph badPath = crossGlyph();
    badPath.strokes[1] = QStringLiteral("M 1 2 L oops");
    // One glyph lacks its second median and the other has a path that cannot be parsed; each must
    // give empty data and an error message.
    for (const StrokeOrderGlyph &g : {missingMedian, badPath}) {
        QString error;
        EXPECT_TRUE(strokeOrderMovie(g, {}, &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(StrokeOrderMovie, PolylinePrefixFollowsTheLength)
{
    // The polyline is 40 long, 10 across and 30 down. A fraction of 0.25 is 10 and ends at the
    // corner, 0.5 is 20 and adds the point (10, 10), 0 gives the start point twice, and 7.0 is
    // clamped to the whole line.
    const std::vector<QPointF> line{{0, 0}, {10, 0}, {10, 30}};
    struct Case
    {
        double fraction;
        std::vector<QPointF> expected;
    } cases[] = {
        {0.0, {{0, 0}, {0, 0}}},
        {0.25, {{0, 0}, {10, 0}}},
        {0.5, {{0, 0}, {10, 0}, {10, 10}}},
        {1.0, {{0, 0}, {10, 0}, {10, 30}}},
        {7.0, {{0, 0}, {10, 0}, {10, 30}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(polylinePrefix(line, c.fraction), c.expected) << c.fraction;
}

class WordStudyPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The click points and render sizes in these tests assume this 576 x 304 widget size.
        player.resize(576, 304);
        QObject::connect(&player, &platform::MoviePlayer::command,
                         [this](const QString &c, const QString &) { commands.append(c); });
        player.loadMovie(0, wordStudyMovie());
        ASSERT_TRUE(player.hasMovie());
    }
    void click(QPointF at)
    {
        // A press and a release at the same point make one click; the global positions come from
        // the widget's own mapping.
        QMouseEvent press(QEvent::MouseButtonPress, at, player.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, player.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &press);
        QApplication::sendEvent(&player, &release);
    }
    platform::SwfPlayerWidget player;
    QStringList commands;
};

TEST_F(WordStudyPage, KeepsTheValuesTheProgramSetsWhenFrameZeroIsCalled)
{
    const QStringList names{"str_ziimg", "txt_pinyin", "txt_pinyinall", "txt_zi",   "txt_book",
                            "txt_zuci1", "txt_zuci2",  "txt_zuci3",     "txt_juzi", "str_path"};
    // Each variable gets its own value ending in 值, and running frame 0 of _root must leave all of
    // them as set.
    for (const QString &n : names)
        player.setVariable(n, n + QStringLiteral("值"));
    player.callFrame(QStringLiteral("_root"), 0);
    for (const QString &n : names)
        EXPECT_EQ(player.variable(n), n + QStringLiteral("值"));
}

TEST_F(WordStudyPage, ShowsTheCharacterAndLeavesTheStrokeViewFree)
{
    // Counts the pixels of the rendered page whose grey is below 110 inside a rectangle, with both
    // edges included.
    auto dark = [this](const QRect &r) {
        const QImage img = player.renderImage(QSize(576, 304));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 110 ? 1 : 0;
        return n;
    };
    const QRect charField(140, 18, 50, 44), strokeView(35, 79, 90, 90);
    // Before any text is set, the character field has no dark pixels.
    EXPECT_EQ(dark(charField), 0);
    for (const char *n : {"txt_zi", "txt_zuci1", "txt_juzi", "txt_pinyinall"})
        player.setVariable(QString::fromLatin1(n), QStringLiteral("学习"));
    EXPECT_GT(dark(charField), 30);
    // Filling the text fields must leave the stroke view without any dark pixels.
    EXPECT_EQ(dark(strokeView), 0);
}

TEST_F(WordStudyPage, ButtonsSendTheirCommands)
{
    const struct
    {
        QPointF at;
        const char *command;
    } cases[] = {{{214, 40}, "btnhanzi"}, {{527, 79}, "btnnospeak"}, {{490, 269}, "btnzcsj"}};
    for (const auto &c : cases) {
        commands.clear();
        click(c.at);
        EXPECT_EQ(commands, QStringList{QString::fromLatin1(c.command)}) << c.command;
    }
    commands.clear();
    click(QPointF(129, 172)); // the middle of the stroke view
    EXPECT_TRUE(commands.isEmpty());
}

TEST(FeedbackMovies, PlayOnceAndStopOnAChangedPicture)
{
    // Both feedback movies are checked in the same way.
    for (const QByteArray &swf : {goodMovie(), wrongMovie()}) {
        platform::SwfPlayerWidget player;
        player.loadMovie(0, swf);
        ASSERT_TRUE(player.hasMovie());
        const QImage first = player.renderImage(QSize(160, 160));
        player.play();
        int ticks = 0;
        while (player.isPlaying() && ticks < 30) {
            player.tick();
            ++ticks;
        }
        EXPECT_FALSE(player.isPlaying());
        // Eleven ticks take the movie from frame 0 to frame 11, the last of its twelve, where it
        // stops by itself.
        EXPECT_EQ(ticks, 11); // 12 frames, about one second
        // The picture on the final frame must differ from the one shown on frame 0.
        EXPECT_NE(player.renderImage(QSize(160, 160)), first);
    }
}

} // namespace
