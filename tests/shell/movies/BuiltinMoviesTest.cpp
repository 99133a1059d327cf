// The built-in movies "lose" and "laba" and the movie factory.
#include "platform/swf/SwfPlayerWidget.h"
#include "shell/movies/LabaMovie.h"
#include "shell/movies/LoseMovie.h"
#include "shell/movies/PlayerFactory.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

double reach(const BurstParticle &b)
{
    return std::hypot(b.centre.x() - 0.5, b.centre.y() - 0.5);
}

TEST(BurstParticles, FlyOutFromTheMiddleStayInsideAndFadeAway)
{
    // Over all kFrames the first particle's reach must grow strictly (previous starts at -1, so
    // frame 0's reach of 0 passes), and every circle, centre plus or minus radius, must stay
    // inside the unit square.
    const int n = LoseMovie::kFrames;
    double previous = -1;
    for (int f = 0; f < n; ++f) {
        const auto parts = burstParticles(f, n);
        ASSERT_FALSE(parts.empty());
        const double r = reach(parts.front());
        EXPECT_GT(r, previous) << "frame " << f;
        previous = r;
        for (const BurstParticle &b : parts) {
            EXPECT_GE(b.centre.x() - b.radius, 0.0) << f;
            EXPECT_LE(b.centre.x() + b.radius, 1.0) << f;
            EXPECT_GE(b.centre.y() - b.radius, 0.0) << f;
            EXPECT_LE(b.centre.y() + b.radius, 1.0) << f;
        }
    }
    // Frame 0 starts at the exact middle, fully opaque; on frame n - 1 every particle has opacity
    // 0.
    EXPECT_DOUBLE_EQ(reach(burstParticles(0, n).front()), 0.0);
    EXPECT_EQ(burstParticles(0, n).front().opacity, 1.0);
    for (const BurstParticle &b : burstParticles(n - 1, n))
        EXPECT_EQ(b.opacity, 0.0);
}

// Counts pixels with alpha above 0 and QColor saturation above 100 of 255, so white, grey, black
// and transparent pixels are left out and only coloured paint counts.
int colouredPixels(QWidget &w)
{
    const QImage img = w.grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += (c.alpha() > 0 && c.saturation() > 100) ? 1 : 0;
        }
    return n;
}

TEST(LoseMovie, PlaysOnceWhereShownAndAgainWhenPlayedAgain)
{
    LoseMovie movie;
    movie.resize(160, 160);
    movie.show();
    EXPECT_TRUE(movie.hasMovie());
    EXPECT_FALSE(movie.isPlaying());
    EXPECT_EQ(colouredPixels(movie), 0) << "nothing shows before it is played";
    movie.play();
    EXPECT_EQ(movie.currentFrame(), 0);
    EXPECT_TRUE(movie.timerActive());
    // The cap of 100 ticks keeps a movie that never stops from hanging the test; by the fifth tick
    // the burst must show more than 200 coloured pixels.
    int ticks = 0;
    while (movie.isPlaying() && ticks < 100) {
        movie.tick();
        ++ticks;
        if (ticks == 5)
            EXPECT_GT(colouredPixels(movie), 200);
    }
    // From frame 0 each tick advances one frame and play ends on the last one, so kFrames - 1
    // ticks are taken; the faded last frame shows no colour.
    EXPECT_EQ(ticks, LoseMovie::kFrames - 1);
    EXPECT_EQ(movie.currentFrame(), LoseMovie::kFrames - 1);
    EXPECT_FALSE(movie.timerActive());
    EXPECT_EQ(colouredPixels(movie), 0);
    movie.play();
    EXPECT_EQ(movie.currentFrame(), 0);
    EXPECT_TRUE(movie.isPlaying());
}

TEST(LoseMovie, TimerRunsOnlyWhilePlayingAndVisible)
{
    LoseMovie movie;
    // Playing while hidden sets the movie playing without a timer; the timer starts only once it
    // is shown.
    movie.play();
    EXPECT_TRUE(movie.isPlaying());
    EXPECT_FALSE(movie.timerActive()) << "hidden";
    movie.show();
    EXPECT_TRUE(movie.timerActive());
    movie.stop();
    EXPECT_FALSE(movie.timerActive());
    movie.tick();
    EXPECT_EQ(movie.currentFrame(), 0) << "a stopped movie does not move";
}

TEST(LoseMovie, OperationsOfTheMovieComponent)
{
    LoseMovie movie;
    struct Step
    {
        int gotoFrame, frame;
    } steps[] = {{5, 5}, {-3, 0}, {999, LoseMovie::kFrames - 1}};
    // gotoFrame clamps into 0 .. kFrames - 1: 5 stays 5, -3 becomes 0 and 999 becomes the last
    // frame.
    for (const Step &s : steps) {
        movie.gotoFrame(s.gotoFrame);
        EXPECT_EQ(movie.currentFrame(), s.frame) << s.gotoFrame;
    }
    movie.setVariable(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_EQ(movie.variable(QStringLiteral("a")), QStringLiteral("1"));
    movie.unload();
    EXPECT_FALSE(movie.hasMovie());
    movie.play();
    EXPECT_FALSE(movie.isPlaying()) << "an unloaded movie does not play";
    // Any bytes load a movie; setMovie with an empty path unloads it again.
    movie.loadMovie(0, QByteArray("FWS"));
    EXPECT_TRUE(movie.hasMovie());
    movie.setMovie(QString());
    EXPECT_FALSE(movie.hasMovie());
}

TEST(LabaLayout, ButtonsSitSideBySideUnderTheSpeakerInsideTheWidget)
{
    // Square, small, wide and tall sizes; in each the read button must lie wholly left of the next
    // button, and the speaker must end at or above the buttons' top.
    for (const QSize size : {QSize(250, 250), QSize(100, 100), QSize(600, 300), QSize(300, 600)}) {
        const LabaLayout l = labaLayout(size);
        const QRect all(QPoint(0, 0), size);
        EXPECT_TRUE(all.contains(l.readButton)) << size.width() << "x" << size.height();
        EXPECT_TRUE(all.contains(l.nextButton)) << size.width();
        EXPECT_TRUE(QRectF(all).contains(l.speaker)) << size.width();
        EXPECT_FALSE(l.readButton.intersects(l.nextButton)) << size.width();
        EXPECT_LT(l.readButton.right(), l.nextButton.left());
        EXPECT_LE(l.speaker.bottom(), l.readButton.top());
        EXPECT_GE(l.readButton.height(), 20);
    }
}

// Shows a 250 x 250 loudspeaker and logs each command signal as "command|args", in order.
class Laba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        movie.resize(250, 250);
        movie.show();
        QObject::connect(
            &movie, &platform::MoviePlayer::command,
            [this](const QString &c, const QString &a) { commands.append(c + '|' + a); });
    }
    // Sends the press and release straight to the movie, so its own test of the point decides and
    // the window's hit testing plays no part.
    void clickAt(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, movie.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, movie.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&movie, &press);
        QApplication::sendEvent(&movie, &release);
    }
    LabaMovie movie;
    QStringList commands;
};

TEST_F(Laba, ButtonsAndTheSpeakerSendTheirCommands)
{
    movie.readButton()->click();
    movie.nextButton()->click();
    clickAt(labaLayout(movie.size()).speaker.center());
    clickAt(QPointF(2, 249)); // a corner outside every part
    // The speaker sends the same "btnread" as the read button, both with empty arguments.
    EXPECT_EQ(commands, (QStringList{"btnread|", "btnnext|", "btnread|"}));
}

TEST_F(Laba, WavesPulseWhilePlaying)
{
    // The loudspeaker plays once shown, without a call to play().
    EXPECT_TRUE(movie.isPlaying());
    const QImage first = movie.grab().toImage();
    for (int i = 0; i < 3; ++i)
        movie.tick();
    EXPECT_NE(movie.grab().toImage(), first);
    // After three ticks, kFrames - 3 more make kFrames in all, which brings the frame back to 0.
    for (int i = 0; i < LabaMovie::kFrames - 3; ++i)
        movie.tick();
    EXPECT_EQ(movie.currentFrame(), 0) << "the loudspeaker loops";
}

TEST_F(Laba, UnloadedSpeakerHidesItsButtons)
{
    movie.unload();
    EXPECT_FALSE(movie.readButton()->isVisible());
    EXPECT_FALSE(movie.nextButton()->isVisible());
    movie.loadMovie(0, QByteArray("x"));
    EXPECT_TRUE(movie.readButton()->isVisible());
}

TEST(PlayerFactory, MakesTheRightPlayerForEachName)
{
    PlayerFactory factory;
    QWidget parent;
    struct Case
    {
        const char *name;
        bool lose, laba, loaded;
    } cases[] = {{"lose", true, false, true},  {"LOSE", true, false, true},
                 {"laba", false, true, true},  {"Laba", false, true, true},
                 {"win", false, false, false}, {"", false, false, false}};
    // Names match regardless of case; an unknown or empty name still yields a player parented to
    // parent, but it has no movie and stays empty even after loadMovie.
    for (const Case &c : cases) {
        platform::MoviePlayer *p = factory.createBuiltin(QString::fromLatin1(c.name), &parent);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->parent(), &parent);
        EXPECT_EQ(qobject_cast<LoseMovie *>(p) != nullptr, c.lose) << c.name;
        EXPECT_EQ(qobject_cast<LabaMovie *>(p) != nullptr, c.laba) << c.name;
        EXPECT_EQ(p->hasMovie(), c.loaded) << c.name;
        p->loadMovie(0, QByteArray("FWS"));
        EXPECT_EQ(p->hasMovie(), c.loaded) << "an unknown name stays empty: " << c.name;
    }
    // createPlayer makes an SWF player that starts empty.
    platform::MoviePlayer *swf = factory.createPlayer(&parent);
    EXPECT_NE(qobject_cast<platform::SwfPlayerWidget *>(swf), nullptr);
    EXPECT_FALSE(swf->hasMovie());
}

} // namespace
