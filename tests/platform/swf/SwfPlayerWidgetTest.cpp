// The movie component: loading, playing, timer, variables, commands, clicks.
#include "platform/swf/SwfPlayerWidget.h"
#include "SwfBuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using platform::SwfPlayerWidget;
using swftest::Asm;
using swftest::SwfBuilder;

namespace {

// Records the widget's command events.
struct Commands
{
    explicit Commands(SwfPlayerWidget &w)
    {
        QObject::connect(&w, &platform::MoviePlayer::command, &w,
                         [this](const QString &c, const QString &a) {
                             list.append({c, a});
                         });
    }
    int count() const { return int(list.size()); }
    QList<QPair<QString, QString>> list;
};

// Three frames at 20 fps; frame 1 sends "read_lx" with the variable "word";
// frame 3 stops the movie.
QByteArray movie()
{
    SwfBuilder b(6, QSize(200, 100), 20);
    b.rectShape(1, QRectF(0, 0, 4000, 2000), Qt::black);
    b.place(1, 1);
    b.action(Asm()
                 .push(QStringLiteral("FSCommand:read_lx"))
                 .push(QStringLiteral("word"))
                 .op(0x1C)
                 .raw(0x9A, QByteArray(1, 0)))
        .showFrame();
    b.showFrame();
    b.action(Asm().op(0x07)).showFrame();
    return b.finish(true);
}

TEST(SwfPlayerWidget, LoadsStoppedAndPlaysOnlyWhileAsked)
{
    SwfPlayerWidget w;
    Commands commands(w);
    w.loadMovie(0, movie());
    ASSERT_TRUE(w.hasMovie());
    EXPECT_FALSE(w.isPlaying());
    EXPECT_FALSE(w.timerActive());
    EXPECT_EQ(w.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(commands.count(), 1); // the first frame ran at load
    w.play();
    EXPECT_TRUE(w.timerActive());
    EXPECT_EQ(w.timerInterval(), 50);
    w.tick();
    EXPECT_EQ(w.currentFrame(), 1);
    w.tick(); // frame 3 stops the movie: the timer stops with it
    EXPECT_EQ(w.currentFrame(), 2);
    EXPECT_FALSE(w.isPlaying());
    EXPECT_FALSE(w.timerActive());
    w.play();
    w.tick(); // loops
    EXPECT_EQ(w.currentFrame(), 0);
    EXPECT_EQ(commands.count(), 2);
    w.stop();
    EXPECT_FALSE(w.timerActive());
    w.gotoFrame(1);
    EXPECT_EQ(w.currentFrame(), 1);
    EXPECT_FALSE(w.timerActive());
}

TEST(SwfPlayerWidget, VariablesAndCallFrameReachTheMovie)
{
    SwfPlayerWidget w;
    w.loadMovie(0, movie());
    w.gotoFrame(2);
    Commands commands(w);
    w.setVariable(QStringLiteral("word"), QStringLiteral("汉字"));
    EXPECT_EQ(w.variable(QStringLiteral("word")), QStringLiteral("汉字"));
    w.callFrame(QStringLiteral("_root"), 0);
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.list[0].first, QStringLiteral("read_lx"));
    EXPECT_EQ(commands.list[0].second, QStringLiteral("汉字"));
    EXPECT_EQ(w.currentFrame(), 2); // the playhead stays
}

TEST(SwfPlayerWidget, CommandHandlerMayUnloadThePlayer)
{
    SwfPlayerWidget w;
    QObject::connect(&w, &platform::MoviePlayer::command, &w, [&w] { w.unload(); });
    w.loadMovie(0, movie());
    EXPECT_FALSE(w.hasMovie());
    w.tick(); // harmless on an empty player
}

TEST(SwfPlayerWidget, FilesAndEmptyPathsAndBadData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.swf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(movie());
    f.close();
    struct Case
    {
        QString path;
        bool loaded;
    };
    const Case cases[] = {{path, true},
                          {QString(), false},
                          {dir.filePath(QStringLiteral("missing.swf")), false},
                          {path, true}};
    SwfPlayerWidget w;
    for (const Case &c : cases) {
        w.setMovie(c.path);
        EXPECT_EQ(w.hasMovie(), c.loaded) << c.path.toStdString();
    }
    w.loadMovie(0, QByteArray("garbage"));
    EXPECT_FALSE(w.hasMovie());
    // One resource stream loads into several players in turn.
    SwfPlayerWidget a, b;
    const QByteArray data = movie();
    a.loadMovie(0, data);
    b.loadMovie(0, data);
    EXPECT_TRUE(a.hasMovie() && b.hasMovie());
    a.loadMovie(0, QByteArray());
    EXPECT_FALSE(a.hasMovie());
}

TEST(SwfPlayerWidget, ClickIsReported)
{
    SwfPlayerWidget w;
    w.resize(200, 100);
    w.loadMovie(0, movie());
    int clicks = 0;
    QObject::connect(&w, &platform::MoviePlayer::clicked, &w, [&clicks] { ++clicks; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
    QCoreApplication::sendEvent(&w, &release);
    EXPECT_EQ(clicks, 1);
}

TEST(SwfPlayerWidget, RendersShowAllAtAnySize)
{
    SwfPlayerWidget w;
    w.loadMovie(0, movie());
    for (QSize size : {QSize(200, 100), QSize(800, 800), QSize(33, 77)}) {
        const QImage img = w.renderImage(size);
        // The black stage fills the width and is centred vertically.
        const int h = size.width() / 2, top = (size.height() - h) / 2;
        EXPECT_EQ(img.pixel(size.width() / 2, top + h / 2), QColor(Qt::black).rgb());
        if (top > 1) {
            EXPECT_EQ(img.pixel(size.width() / 2, top - 2), QColor(Qt::white).rgb());
        }
    }
}

// A transparent player draws only the movie's shapes: around them (and around the
// stage) what lies under the player shows, in the widget over its parent as well.
TEST(SwfPlayerWidget, ATransparentPlayerDrawsNoBackground)
{
    QWidget parent;
    parent.resize(200, 200);
    QPalette red = parent.palette();
    red.setColor(QPalette::Window, Qt::red);
    parent.setPalette(red);
    parent.setAutoFillBackground(true);
    SwfBuilder b(6, QSize(200, 100), 20);
    b.background(Qt::white);
    b.rectShape(1, QRectF(0, 0, 2000, 2000), Qt::black); // the left half of the stage
    b.place(1, 1);
    b.showFrame();
    auto *w = new SwfPlayerWidget(&parent);
    w->setGeometry(0, 0, 200, 200);
    w->loadMovie(0, b.finish());
    for (bool transparent : {false, true}) {
        w->setTransparent(transparent);
        const QImage own = w->renderImage(QSize(200, 100));
        EXPECT_EQ(own.pixel(50, 50), QColor(Qt::black).rgb());
        EXPECT_EQ(qAlpha(own.pixel(150, 50)), transparent ? 0 : 255);
        const QImage shown = parent.grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(50, 100)), QColor(Qt::black));
        // Right half of the stage, and below the stage (show all leaves a band).
        for (QPoint at : {QPoint(150, 100), QPoint(100, 20)})
            EXPECT_EQ(QColor(shown.pixel(at)), transparent ? QColor(Qt::red) : QColor(Qt::white))
                << transparent;
    }
}

} // namespace
