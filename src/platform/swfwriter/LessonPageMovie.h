#pragma once
// A lesson page: the title, the text set in cells with pinyin over the
// characters that carry it, the new characters marked, a border in the unit's
// colour, and buttons that send the page commands ("read_lx" true / false,
// "lesson_play" with a passage's byte range, "btnzcsj", "lesson_page"). A long
// text runs over several pages. Frame 0 is page one at rest; from frame 1 on the
// movie highlights the line being read, in time with the passages; after that
// comes one still frame for every further page.
//
// A pinyin lesson shows its letters as cards, each a button playing its passage.
#include "MovieWriter.h"

namespace platform::swfwriter {

struct PageGlyph
{
    QString text;
    QString pinyin; // empty: no pinyin shown over it
    bool marked{false};
};

struct PagePassage
{
    QList<PageGlyph> glyphs;
    QString author;          // title passage only
    bool prose{false};       // in a verse lesson: a paragraph (a reading note), set as prose
    qint64 start{0}, end{0}; // byte range in the reading
    double from{0}, to{0};   // seconds from the start of the reading
};

struct PageLetter
{
    QString letter;
    QString example; // a syllable
    QString character;
};

struct PageTexts
{
    QString read{QStringLiteral("朗读")};
    QString stop{QStringLiteral("停止")};
    QString quickStudy{QStringLiteral("字词速记")};
    QString previous{QStringLiteral("上一页")};
    QString next{QStringLiteral("下一页")};
    QString newCharacters{QStringLiteral("生字：")};
};

struct LessonPageContent
{
    QList<PagePassage> passages; // the title first
    QList<PageLetter> letters;   // pinyin lesson: passage i + 1 reads letter i
    QStringList newCharacters;
    QString heading;   // small, top left: the unit and its theme
    bool verse{false}; // lines centred one under another (passages marked prose aside)
    bool large{false}; // large cells with room for pinyin over every character
    int hue{30};       // colour of the border and buttons, 0-359
    bool quickStudy{true};
    QString face{QStringLiteral("楷体_GB2312")}; // a Windows face name, as the player resolves it
    QString pinyinFace{QStringLiteral("Andika")};
    PageTexts texts;
};

inline constexpr double kPageFrameRate = 12;

// The movie, and the number of pages it has when asked.
QByteArray lessonPageMovie(const LessonPageContent &content, int *pages = nullptr);
// The frame at which the highlight reaches a passage (from 1 on).
int passageFrame(const PagePassage &p);

// Where the lines of the text stand (the title and pinyin letters aside): page
// from 0, passage index, the line's box on the 800 x 560 page.
struct PageLine
{
    int page{0};
    int passage{0};
    QRectF rect;
};
QList<PageLine> lessonPageLines(const LessonPageContent &content);

} // namespace platform::swfwriter
