// The lesson page: its buttons send the page commands with the passages' byte
// ranges, the reading lights one line after another, a long text turns pages.
#include "platform/swfwriter/LessonPageMovie.h"
#include "platform/swf/SwfMovie.h"
#include "platform/swf/SwfPlayerWidget.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform::swfwriter;

namespace {

PagePassage passage(const QString &text, qint64 start, qint64 end, double from, double to)
{
    PagePassage p;
    for (const QChar c : text)
        p.glyphs.append({QString(c), QStringLiteral("yī"), c == u'春'});
    p.start = start;
    p.end = end;
    p.from = from;
    p.to = to;
    return p;
}

// A title, a short paragraph and one so long that the text needs a second page.
LessonPageContent longContent()
{
    LessonPageContent s;
    s.passages << passage(QStringLiteral("春天"), 0, 1000, 0.05, 0.8)
               << passage(QStringLiteral("春天来了，小草绿了。"), 1000, 9000, 1.3, 3.0)
               << passage(QString(300, QChar(u'花')) + QStringLiteral("。"), 9000, 60000, 3.5,
                          40.0);
    s.newCharacters = {QStringLiteral("春")};
    s.heading = QStringLiteral("第一组 · 春天");
    return s;
}

class LessonPage : public ::testing::Test
{
protected:
    void load(const LessonPageContent &content)
    {
        player.resize(800, 560);
        QObject::connect(&player, &platform::MoviePlayer::command,
                         [this](const QString &c, const QString &a) { commands << c + '|' + a; });
        player.loadMovie(0, lessonPageMovie(content, &pages));
        ASSERT_TRUE(player.hasMovie());
    }
    void click(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, player.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, player.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &press);
        QApplication::sendEvent(&player, &release);
    }
    // Pixels of the highlight's colour in a rectangle.
    int lit(const QRect &r)
    {
        const QImage img = player.renderImage(QSize(800, 560));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 235 && c.green() > 215 && c.blue() < 205 ? 1 : 0;
            }
        return n;
    }
    platform::SwfPlayerWidget player;
    QStringList commands;
    int pages{0};
};

TEST_F(LessonPage, ButtonsSendThePageCommands)
{
    load(longContent());
    EXPECT_EQ(pages, 2);
    const struct
    {
        QPointF at;
        const char *command;
    } cases[] = {{{728, 513}, "btnzcsj|"},
                 {{640, 513}, "read_lx|false"},
                 {{568, 513}, "read_lx|true"},
                 {{38, 128}, "lesson_play|1000,9000"}};
    for (const auto &c : cases) {
        commands.clear();
        click(c.at);
        EXPECT_EQ(commands, QStringList{QString::fromUtf8(c.command)}) << c.command;
    }
    // The passage button leaves the page at its passage, still.
    EXPECT_EQ(player.currentFrame(), passageFrame(longContent().passages[1]));
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(LessonPage, TheReadingLightsTheLineBeingReadAndTurnsThePage)
{
    load(longContent());
    const QRect firstLine(70, 104, 200, 30); // the short paragraph's line
    EXPECT_EQ(lit(firstLine), 0) << "frame 0 rests";
    const LessonPageContent content = longContent();
    player.gotoFrame(passageFrame(content.passages[1]) + 2);
    EXPECT_GT(lit(firstLine), 200);
    // Near the end of the long passage its last line, on the second page, is lit.
    player.gotoFrame(int(39.5 * kPageFrameRate));
    EXPECT_EQ(lit(firstLine), 0);
    EXPECT_GT(lit(QRect(70, 40, 600, 300)), 200);
}

TEST_F(LessonPage, PageButtonsTurnPagesAndTellTheProgram)
{
    load(longContent());
    click(QPointF(485, 513)); // next page
    EXPECT_EQ(commands, QStringList{QStringLiteral("lesson_page|")});
    const int second = player.currentFrame();
    EXPECT_GT(second, int(40 * kPageFrameRate));
    commands.clear();
    click(QPointF(330, 513)); // previous page, left of "2/2"
    EXPECT_EQ(commands, QStringList{QStringLiteral("lesson_page|")});
    EXPECT_EQ(player.currentFrame(), 0);
}

TEST_F(LessonPage, PinyinLettersPlayTheirOwnPassage)
{
    LessonPageContent s;
    s.passages << passage(QStringLiteral("bpmf"), 0, 500, 0.05, 0.3)
               << passage(QStringLiteral("b"), 500, 2000, 0.8, 1.5)
               << passage(QStringLiteral("p"), 2000, 3500, 2.0, 2.6);
    s.letters = {{QStringLiteral("b"), QStringLiteral("bā"), QStringLiteral("八")},
                 {QStringLiteral("p"), QStringLiteral("pá"), QStringLiteral("爬")}};
    s.quickStudy = false;
    load(s);
    // Two cards of 150 centred side by side from y 130.
    click(QPointF(400 - 12 - 75, 205));
    click(QPointF(400 + 12 + 75, 205));
    EXPECT_EQ(commands, (QStringList{QStringLiteral("lesson_play|500,2000"),
                                     QStringLiteral("lesson_play|2000,3500")}));
    commands.clear();
    click(QPointF(728, 513)); // 停止 stands where other pages have 字词速记
    EXPECT_EQ(commands, QStringList{QStringLiteral("read_lx|false")});
}

// Every caption of a page (characters, pinyin, the page count "1/2", headings,
// the new characters) holds a whole line of its face as the player draws it:
// the box, less its margins, is as tall as the face's ascent and descent. The
// pinyin face's tall line cut the foot off the 2 of "1/2" in a box of 1.35 lines.
TEST(LessonPageCaptions, EveryCaptionHoldsALineOfItsFace)
{
    LessonPageContent letters;
    letters.passages << passage(QStringLiteral("bpmf"), 0, 500, 0.05, 0.3)
                     << passage(QStringLiteral("b"), 500, 2000, 0.8, 1.5);
    letters.letters = {{QStringLiteral("b"), QStringLiteral("bā"), QStringLiteral("八")}};
    LessonPageContent large = longContent();
    large.large = true;
    for (const LessonPageContent &content : {longContent(), large, letters}) {
        const auto movie = platform::swf::Movie::fromData(lessonPageMovie(content, nullptr));
        ASSERT_TRUE(movie);
        int captions = 0;
        for (const auto &character : movie->dictionary) {
            if (character->kind != platform::swf::CharacterKind::EditText)
                continue;
            const auto &field = static_cast<const platform::swf::EditTextCharacter &>(*character);
            const auto *font =
                static_cast<const platform::swf::FontCharacter *>(movie->character(field.fontId));
            ASSERT_TRUE(font);
            QFont face(font->name);
            face.setPixelSize(int(field.height)); // as the player sets it, in twips
            const QFontMetricsF metrics(face);
            const double room = field.bounds.height() - 2 * 40; // the player's margins
            EXPECT_GE(room, metrics.ascent() + metrics.descent() - 1)
                << font->name.toStdString() << " at " << field.height / 20 << " px: \""
                << field.initialText.toStdString() << "\"";
            ++captions;
        }
        EXPECT_GT(captions, 5);
    }
}

} // namespace
