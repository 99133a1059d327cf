// A movie made by the writer, played by the movie component: variables, call
// frame, frame jumps, play and stop, and the command a button sends.
#include "platform/swf/SwfPlayerWidget.h"
#include "platform/swfwriter/MovieWriter.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform::swfwriter;

namespace {

constexpr int kFrames = 20;
// The button's rectangle in stage pixels; the click test aims at its center, (170, 170).
const QRectF kButton(150, 150, 40, 40);

// A 200 × 200 stage: a text field bound to txt_zi, a button sending
// fscommand("btnhanzi", ""), and a red square moving 5 px a frame for 20 frames.
// Frame 0's actions copy txt_zi into "seen", so calling frame 0 shows it ran.
QByteArray sampleMovie()
{
    MovieWriter movie(QSizeF(200, 200), 12);
    const int font = movie.defineFont(QStringLiteral("_sans"));
    EditText field;
    field.bounds = QRectF(0, 0, 100, 40);
    field.variable = QStringLiteral("txt_zi");
    field.fontId = font;
    field.fontSize = 30;
    const int text = movie.defineEditText(field);
    const int face = movie.defineShape(
        Shape().add(VectorPath::rectangle(QRectF(QPointF(0, 0), kButton.size())), Rgba{0, 0, 255}));
    const int button = movie.defineButton(Button::simple(
        face, face, face, face, Actions().fscommand(QStringLiteral("btnhanzi"), QString())));
    const int square = movie.defineShape(
        Shape().add(VectorPath::rectangle(QRectF(0, 0, 10, 10)), Rgba{255, 0, 0}));
    Timeline &root = movie.root();
    root.place(1, text, QTransform::fromTranslate(10, 10));
    root.place(2, button, QTransform::fromTranslate(kButton.x(), kButton.y()));
    root.place(3, square, QTransform::fromTranslate(0, 100));
    // These actions belong to frame 0, the frame that callFrame runs in the first test.
    root.actions(Actions().copyVariable(QStringLiteral("seen"), QStringLiteral("txt_zi")));
    root.showFrame();
    for (int f = 1; f < kFrames; ++f) {
        // Frame f moves the square to x = 5f, so its left edge is at column 50 on frame 10 and
        // column 60 on frame 12.
        root.move(3, QTransform::fromTranslate(5 * f, 100));
        // Only frame 15 has a label and an fscommand, which the play-through test expects after
        // one tick from frame 14.
        if (f == 15)
            root.label(QStringLiteral("late"))
                .actions(Actions().fscommand(QStringLiteral("at15"), QStringLiteral("x")));
        root.showFrame();
    }
    // The output is compressed, so loading also goes through the CWS path.
    return movie.toSwf(Compression::Zlib);
}

class WrittenMovie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        player.resize(200, 200);
        // Commands are kept in order, so a test can check both that none fired and which one did.
        QObject::connect(&player, &platform::MoviePlayer::command,
                         [this](const QString &c, const QString &a) {
                             commands.append({c, a});
                         });
        player.loadMovie(0, sampleMovie());
        // A fatal failure in SetUp skips the test body.
        ASSERT_TRUE(player.hasMovie());
    }
    // Column of the red square in row 105 of a 200 × 200 picture, or -1.
    int squareColumn()
    {
        // Row 105 crosses the 10 px square placed at y = 100, and the first strongly red pixel
        // from the left is its left edge.
        const QImage img = player.renderImage(QSize(200, 200));
        for (int x = 0; x < 200; ++x) {
            const QColor c = img.pixelColor(x, 105);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return x;
        }
        return -1;
    }
    void click(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, player.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // The release reports no buttons held, as a real release after the press would.
        QMouseEvent release(QEvent::MouseButtonRelease, at, player.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &press);
        QApplication::sendEvent(&player, &release);
    }

    platform::SwfPlayerWidget player;
    QList<QPair<QString, QString>> commands;
};

TEST_F(WrittenMovie, SetVariableThenCallFrameRunsFrameZeroWithoutMoving)
{
    player.gotoFrame(7);
    player.setVariable(QStringLiteral("txt_zi"), QStringLiteral("学"));
    EXPECT_EQ(player.variable(QStringLiteral("txt_zi")), QStringLiteral("学"));
    // Setting the variable alone does not run frame 0, so seen does not yet hold the value.
    EXPECT_NE(player.variable(QStringLiteral("seen")), QStringLiteral("学"));
    player.callFrame(QStringLiteral("_root"), 0);
    EXPECT_EQ(player.variable(QStringLiteral("seen")), QStringLiteral("学"));
    // callFrame ran frame 0's actions but left the playhead at 7.
    EXPECT_EQ(player.currentFrame(), 7);
}

TEST_F(WrittenMovie, BoundTextFieldShowsTheVariable)
{
    auto inkInField = [this] {
        const QImage img = player.renderImage(QSize(200, 200));
        int dark = 0;
        // The scanned area is the field's 100 × 40 bounds at its placement offset of (10, 10).
        for (int y = 10; y < 50; ++y)
            for (int x = 10; x < 110; ++x)
                dark += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    EXPECT_EQ(inkInField(), 0);
    player.setVariable(QStringLiteral("txt_zi"), QStringLiteral("WW"));
    EXPECT_GT(inkInField(), 20);
}

TEST_F(WrittenMovie, GotoPlayAndStopMoveTheTimeline)
{
    EXPECT_FALSE(player.isPlaying());
    // The movie loads stopped at frame 0, with the square at x = 0.
    EXPECT_EQ(squareColumn(), 0);
    player.gotoFrame(10);
    EXPECT_EQ(player.currentFrame(), 10);
    EXPECT_EQ(squareColumn(), 50);
    player.tick();
    EXPECT_EQ(player.currentFrame(), 10) << "a stopped movie stays";
    player.play();
    EXPECT_TRUE(player.isPlaying());
    player.tick();
    player.tick();
    EXPECT_EQ(player.currentFrame(), 12);
    EXPECT_EQ(squareColumn(), 60);
    player.stop();
    player.tick();
    EXPECT_EQ(player.currentFrame(), 12);
    // Playing on loops to frame 0 after the last frame.
    player.play();
    // Eight ticks from frame 12 pass frame 19, the last of the 20 frames, and wrap to 0.
    for (int i = 12; i < kFrames; ++i)
        player.tick();
    EXPECT_EQ(player.currentFrame(), 0);
}

TEST_F(WrittenMovie, FrameActionSendsItsCommandWhenPlayedThrough)
{
    // gotoFrame(14) sends nothing; the single tick enters frame 15 and runs its action.
    player.gotoFrame(14);
    EXPECT_TRUE(commands.isEmpty());
    player.play();
    player.tick();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0], qMakePair(QStringLiteral("at15"), QStringLiteral("x")));
}

TEST_F(WrittenMovie, ButtonClickRaisesTheCommandEvent)
{
    // The point (20, 180) lies outside the button's x range of 150–190.
    click(QPointF(20, 180)); // beside the button
    EXPECT_TRUE(commands.isEmpty());
    click(kButton.center());
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0], qMakePair(QStringLiteral("btnhanzi"), QString()));
}

} // namespace
