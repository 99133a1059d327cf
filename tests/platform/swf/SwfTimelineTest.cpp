// Timelines: frame advance, jumps, sprites, text fields, buttons and masks.
#include "SwfBuilder.h"
#include "platform/swf/Avm1.h"
#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfRender.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace platform::swf;
using swftest::Asm;
using swftest::SwfBuilder;

namespace {

// Wraps a Player on the parsed movie and records what its actions send out, so that tests can
// compare lists of traces and commands.
struct Fixture
{
    explicit Fixture(const QByteArray &file) : player(Movie::fromData(file))
    {
        // The sinks are installed before start() so that anything frame 0's actions output is
        // already captured.
        player.traceSink = [this](const QString &l) { traces << l; };
        player.commandSink = [this](const QString &c, const QString &) { commands << c; };
        player.start();
    }
    QStringList children() const
    {
        QStringList out;
        // Each root child becomes "depth:character id" in the order the children container
        // iterates; shape 1 at depth 1 gives "1:1".
        for (const auto &[depth, o] : player.root()->children)
            out << QStringLiteral("%1:%2").arg(depth).arg(o->character->id);
        return out;
    }
    Player player;
    QStringList traces, commands;
};

// Frame n traces "f<n>"; shape 1 is placed at depth 1 in frame 2 and removed in frame 4.
QByteArray fourFrames()
{
    SwfBuilder b;
    b.rectShape(1, QRectF(0, 0, 100, 100), Qt::blue);
    b.action(Asm().trace(QStringLiteral("f1"))).showFrame();
    b.place(1, 1)
        .label(QStringLiteral("second"))
        .action(Asm().trace(QStringLiteral("f2")))
        .showFrame();
    b.action(Asm().trace(QStringLiteral("f3"))).showFrame();
    b.remove(1).action(Asm().trace(QStringLiteral("f4"))).showFrame();
    return b.finish();
}

// After start the root is on frame 0, which places nothing. One advance reaches frame 1 with the
// shape, two more reach frame 3 where it is removed, and a fourth wraps to frame 0 and runs its
// trace again.
TEST(SwfTimeline, FramesAdvanceLoopAndKeepTheDisplayList)
{
    Fixture f(fourFrames());
    EXPECT_TRUE(f.children().isEmpty());
    f.player.advance();
    EXPECT_EQ(f.children(), QStringList{QStringLiteral("1:1")});
    f.player.advance();
    f.player.advance();
    EXPECT_TRUE(f.children().isEmpty());
    f.player.advance(); // loops
    EXPECT_EQ(f.player.root()->frame, 0);
    EXPECT_EQ(f.traces,
              (QStringList{QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"),
                           QStringLiteral("f4"), QStringLiteral("f1")}));
    // With looping off, five advances from frame 0 stop at the last frame, index 3, and no
    // timeline is left playing.
    f.player.loop = false;
    for (int i = 0; i < 5; ++i)
        f.player.advance();
    EXPECT_EQ(f.player.root()->frame, 3);
    EXPECT_FALSE(f.player.anyPlaying());
}

TEST(SwfTimeline, JumpsRunOnlyTheTargetFrameAndRebuildTheList)
{
    struct Case
    {
        int from, to;
        QStringList children;
        QString trace;
    };
    const Case cases[] = {
        {0, 2, {QStringLiteral("1:1")}, QStringLiteral("f3")},
        {2, 0, {}, QStringLiteral("f1")},
        {3, 1, {QStringLiteral("1:1")}, QStringLiteral("f2")},
        // beyond the end: the last frame shows, its actions do not run
        {0, 99, {}, QString()},
    };
    for (const Case &c : cases) {
        // Encodes the pair as one number, so a jump from 3 to 1 shows as 31.
        SCOPED_TRACE(c.from * 10 + c.to);
        Fixture f(fourFrames());
        // The third argument false leaves the timeline stopped, as the last check expects.
        // runQueue then executes the actions the jump queued.
        f.player.gotoFrame(f.player.root(), c.from, false);
        f.player.runQueue();
        // Traces from reaching the start frame are cleared, so only the target frame's actions are
        // compared.
        f.traces.clear();
        f.player.gotoFrame(f.player.root(), c.to, false);
        f.player.runQueue();
        EXPECT_EQ(f.children(), c.children);
        EXPECT_EQ(f.traces, c.trace.isEmpty() ? QStringList() : QStringList{c.trace});
        EXPECT_FALSE(f.player.root()->playing);
    }
}

TEST(SwfTimeline, ScriptJumpsByLabelAndFrameStop)
{
    SwfBuilder b;
    b.rectShape(1, QRectF(0, 0, 100, 100), Qt::blue);
    // gotoLabel with "SECOND" reaches the frame labelled "second". The pushed name, read and
    // traced by the two opcodes, prints "2", the one-based frame number, before the target frame's
    // own trace.
    b.action(Asm()
                 .gotoLabel(QStringLiteral("SECOND"))
                 .push(QStringLiteral("_currentframe"))
                 .op(0x1C)
                 .op(0x26))
        .showFrame();
    b.label(QStringLiteral("second")).action(Asm().trace(QStringLiteral("f2"))).showFrame();
    Fixture f(b.finish());
    EXPECT_EQ(f.traces, (QStringList{QStringLiteral("2"), QStringLiteral("f2")}));
    // The scripted jump leaves the root stopped, so advancing keeps it on frame index 1.
    f.player.advance();
    EXPECT_EQ(f.player.root()->frame, 1); // stopped there
}

TEST(SwfTimeline, SpritesPlayTheirOwnTimelineAndAnswerToPaths)
{
    SwfBuilder b;
    b.rectShape(1, QRectF(0, 0, 100, 100), Qt::blue);
    b.sprite(2, [](SwfBuilder &s) {
        s.action(Asm().trace(QStringLiteral("s1"))).showFrame();
        // The sprite's second frame traces and then runs 0x07, after which the clip is found
        // stopped below.
        s.action(Asm().trace(QStringLiteral("s2")).op(0x07)).showFrame();
    });
    // Places sprite 2 at depth 1, shifted by 200 twips, with the instance name "clip".
    b.place(1, 2, QTransform::fromTranslate(200, 0), QStringLiteral("clip"));
    b.action(Asm().trace(QStringLiteral("root"))).showFrame();
    b.action(Asm()
                 .setTarget(QStringLiteral("clip"))
                 .push(QStringLiteral("_currentframe"))
                 .op(0x1C)
                 .op(0x26)
                 .setTarget(QString())
                 .push(QStringLiteral("clip._x"))
                 .op(0x1C)
                 .op(0x26)
                 .push(QStringLiteral("/clip:_name"))
                 .op(0x1C)
                 .op(0x26))
        .showFrame();
    Fixture f(b.finish());
    f.player.advance();
    // On the advance, the root's frame-2 script runs before the sprite's own second frame. It
    // already reads the sprite's _currentframe as 2, and "s2" comes last. clip._x gives 10 because
    // 200 twips is 10 px, and the slash path gives the name "clip".
    EXPECT_EQ(f.traces,
              (QStringList{QStringLiteral("root"), QStringLiteral("s1"), QStringLiteral("2"),
                           QStringLiteral("10"), QStringLiteral("clip"), QStringLiteral("s2")}));
    MovieClip *clip = f.player.resolveClip(QStringLiteral("_root.clip"), f.player.root());
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->playing);
    EXPECT_EQ(clip, f.player.resolveClip(QStringLiteral("/clip"), f.player.root()));
    // Dot, slash and ".." paths all resolve to the same clip objects.
    EXPECT_EQ(f.player.root(), f.player.resolveClip(QStringLiteral(".."), clip));
}

TEST(SwfTimeline, TextFieldsFollowTheirVariable)
{
    SwfBuilder b;
    // Field 1 is bound to the variable "word" and has initial text; field 2 is bound to "empty"
    // and has none.
    b.editText(1, QRectF(0, 0, 2000, 400), QStringLiteral("word"), QStringLiteral("初始"));
    b.editText(2, QRectF(0, 400, 2000, 800), QStringLiteral("empty"), QString());
    b.place(1, 1).place(2, 2).showFrame();
    Fixture f(b.finish());
    auto text = [&f](int depth) {
        return static_cast<EditTextObject *>(f.player.root()->children.at(depth).get())->text;
    };
    EXPECT_EQ(text(1), QStringLiteral("初始"));
    EXPECT_EQ(f.player.variable(QStringLiteral("word")), QStringLiteral("初始"));
    // A field with no initial text creates no variable on the root object.
    EXPECT_FALSE(f.player.root()->object->hasOwn(QStringLiteral("empty")));
    // Setting a variable, whether it exists yet or not, rewrites the text of the field bound to
    // it.
    f.player.setVariable(QStringLiteral("word"), QStringLiteral("汉字"));
    f.player.setVariable(QStringLiteral("empty"), QStringLiteral("now"));
    EXPECT_EQ(text(1), QStringLiteral("汉字"));
    EXPECT_EQ(text(2), QStringLiteral("now"));
}

TEST(SwfTimeline, ButtonsRunReleaseActionsOnlyForAClickOnThem)
{
    SwfBuilder b;
    b.rectShape(1, QRectF(0, 0, 400, 400), Qt::green);
    // Button 2 uses shape 1, 400 twips square, and sends an FSCommand on release. Placed at
    // 1000,1000, it covers 1000 to 1400 on both axes.
    b.button(2, 1, Asm().getUrl(QStringLiteral("FSCommand:btnhanzi"), QString()));
    b.place(1, 2, QTransform::fromTranslate(1000, 1000)).showFrame();
    Fixture f(b.finish());
    struct Case
    {
        QPointF down, up;
        int commands;
    };
    const Case cases[] = {
        {{1200, 1200}, {1200, 1200}, 1}, // click on it
        {{1200, 1200}, {100, 100}, 0},   // pressed, released outside
        {{100, 100}, {1200, 1200}, 0},   // pressed outside
    };
    for (const Case &c : cases) {
        f.commands.clear();
        // The pointer moves before the press so the player knows what lies under it. The command
        // counts only when both the press and the release fall on the button.
        f.player.mouseMove(c.down);
        f.player.mouseDown(c.down);
        f.player.mouseMove(c.up);
        f.player.mouseUp(c.up);
        EXPECT_EQ(f.commands.size(), c.commands);
    }
    // The hit test is exact at the edge: x 1001 is inside, and x 999 is just outside the left
    // side.
    EXPECT_TRUE(f.player.overButton({1001, 1399}));
    EXPECT_FALSE(f.player.overButton({999, 1200}));
}

QImage render(Player &p, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    // showAllTransform fits the frame rectangle into the image; the white fill shows wherever
    // nothing is drawn.
    renderMovie(painter, p, showAllTransform(p.movie().frameRect, size));
    return img;
}

TEST(SwfTimeline, MasksClipTheLayersUpToTheirClipDepth)
{
    SwfBuilder b;                                          // stage 100 x 100 px
    b.rectShape(1, QRectF(0, 0, 2000, 2000), Qt::red);     // whole stage
    b.rectShape(2, QRectF(0, 0, 1000, 1000), Qt::black);   // top-left quarter
    b.rectShape(3, QRectF(0, 1000, 2000, 1000), Qt::blue); // bottom half
    // Shape 2 at depth 1 is a mask with clip depth 2, so it clips shape 1 at depth 2 to the
    // top-left quarter. Shape 3 at depth 3 lies above the clip depth and is drawn whole.
    b.place(1, 2, {}, {}, 2).place(2, 1).place(3, 3).showFrame();
    Fixture f(b.finish());
    const QImage img = render(f.player, QSize(100, 100));
    EXPECT_EQ(img.pixel(25, 25), QColor(Qt::red).rgb());   // inside the mask
    EXPECT_EQ(img.pixel(75, 25), QColor(Qt::white).rgb()); // masked away
    EXPECT_EQ(img.pixel(75, 75), QColor(Qt::blue).rgb());  // above the clip depth
}

TEST(SwfTimeline, ShowAllKeepsProportionsAndEdgesCrisp)
{
    SwfBuilder b(6, QSize(100, 50));
    // Places a 1000-twip (50 px) black square at the top-left corner of a 100 x 50 px stage.
    b.rectShape(1, QRectF(0, 0, 1000, 1000), Qt::black).place(1, 1).showFrame();
    Fixture f(b.finish());
    // 400 x 400: scale 4, centred vertically (100 px bands above and below).
    const QImage img = render(f.player, QSize(400, 400));
    // The scale is min(400/100, 400/50) = 4, so the square spans x 0..200 and y 100..300. Pixels
    // one or two away from each edge must show no blended border.
    EXPECT_EQ(img.pixel(1, 101), QColor(Qt::black).rgb());
    EXPECT_EQ(img.pixel(198, 298), QColor(Qt::black).rgb());
    EXPECT_EQ(img.pixel(201, 150), QColor(Qt::white).rgb());
    EXPECT_EQ(img.pixel(100, 99), QColor(Qt::white).rgb());
    EXPECT_EQ(img.pixel(100, 301), QColor(Qt::white).rgb());
}

} // namespace
