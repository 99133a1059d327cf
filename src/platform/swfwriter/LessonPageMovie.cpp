/*
 * Lays out a lesson page and writes it as an SWF movie. Typesetter fills a shared Layout with
 * per-page character cells, highlight rows and button spots, keeping prose paragraphs from leaving
 * a lone line at a page edge; layLetters replaces the body with cards in a pinyin lesson.
 * PageMovie turns each page into a sprite of captions and buttons, then builds the root timeline:
 * a stopped frame 0, a reading stretch that moves a highlight over the rows and swaps page
 * sprites, and one stopped frame per further page. lessonPageLines runs the same typesetting
 * without a movie.
 */
#include "LessonPageMovie.h"

#include "MovieParts.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <cmath>

namespace platform::swfwriter {
namespace {

constexpr double kW = 800, kH = 560;
constexpr double kLeft = 64, kRight = 756;
constexpr double kTitleTop = 30;
// The first page's body starts lower to leave room for the title and author; any line whose row
// would pass kBodyBottom goes to a new page starting at kBodyTop.
constexpr double kBodyTopFirst = 118, kBodyTop = 42, kBodyBottom = 478;
constexpr double kFooterY = 496;
const Rgba kPaper{255, 252, 240};
const Rgba kInk{40, 40, 40};
const Rgba kNew{200, 30, 30};
const Rgba kPinyin{70, 110, 160};

// Punctuation in this set never opens a line: the passage layout lets it overhang the full line
// instead.
const QString kClosing = QStringLiteral("，。！？、：；”’）》…");

Rgba hueColor(int hue, int s, int v, int a = 255)
{
    const QColor c = QColor::fromHsv(hue % 360, s, v);
    return {quint8(c.red()), quint8(c.green()), quint8(c.blue()), quint8(a)};
}

struct Metrics
{
    double size, cell, pinyin, row;
};

// size is the glyph size, cell the horizontal advance, pinyin the room left above the glyph and
// row the line pitch.
Metrics metricsFor(bool large)
{
    return large ? Metrics{30, 40, 16, 58} : Metrics{22, 26, 13, 43};
}

struct Cell
{
    PageGlyph glyph;
    QPointF at; // top-left of the character box
    double size{0};
};

struct Row
{
    int page{0};
    QRectF rect;
    int passage{0};
    int weight{1}; // characters, for timing within the passage
};

struct Layout
{
    // Starts with one empty page so page 0 exists before anything is typeset.
    QList<QList<Cell>> pages{{}};
    QList<Row> rows;
    QList<std::pair<int, QPointF>> buttons; // page and place of each passage's button
    QList<std::pair<int, QString>> authors; // title author (page 0)
    QList<QRectF> cards;                    // pinyin letter cards on page 0
};

// The buttons live in the page sprites; their frame jumps move the root timeline.
Actions rootGoto(int frame)
{
    Actions a;
    // Switches to the root timeline, jumps there, then switches back so later actions in the same
    // button act on the sprite again.
    a.setTarget(QStringLiteral("/")).gotoFrame(frame).setTarget(QString());
    return a;
}

bool isClosing(const QString &s)
{
    return s.size() == 1 && kClosing.contains(s.at(0));
}

class Typesetter
{
public:
    Typesetter(Layout &out, const Metrics &m) : m_out(out), m_m(m) {}

    void title(const PagePassage &p)
    {
        // The title is 6 larger than body text and centred; with large metrics, size 36 and cell
        // 40.32, a four-character title is 161.28 wide and starts at x = 319.36.
        const double size = m_m.size + 6, cell = size * 1.12;
        const double width = cell * p.glyphs.size();
        double x = (kW - width) / 2;
        const double y = kTitleTop + m_m.pinyin;
        for (const PageGlyph &g : p.glyphs) {
            m_out.pages[0].append({g, QPointF(x + (cell - size) / 2, y), size});
            x += cell;
        }
        const QRectF rect((kW - width) / 2 - 8, kTitleTop - 2, width + 16, size + m_m.pinyin + 8);
        // The title's row belongs to passage 0 and weighs its character count, like a body line.
        m_out.rows.append({0, rect, 0, int(p.glyphs.size())});
        m_out.buttons.append({0, QPointF(rect.left() - 34, y + size / 2 - 12)});
        if (!p.author.isEmpty())
            m_out.authors.append({0, p.author});
        // Without an author line the body moves up 14 into that space.
        m_y = kBodyTopFirst - (p.author.isEmpty() ? 14 : 0);
    }

    void passage(const PagePassage &p, int index, bool verse)
    {
        // Small metrics fit 692 / 26 = 26 cells per line, large ones 692 / 40 = 17.
        const int cols = int((kRight - kLeft) / m_m.cell);
        QList<QList<PageGlyph>> lines{{}};
        // A paragraph's first line is indented; a letter's greeting is not.
        const bool greeting = p.glyphs.size() <= 14 && !p.glyphs.isEmpty() &&
                              p.glyphs.last().text == QStringLiteral("：");
        const bool indent = !verse && !greeting;
        // Counting the indent as two used cells makes the first line hold two characters fewer.
        int col = indent ? 2 : 0;
        for (const PageGlyph &g : p.glyphs) {
            // A new line opens only before a glyph that is not closing punctuation, so a comma or
            // full stop stays on the full line.
            if (col >= cols && !isClosing(g.text)) {
                lines.append(QList<PageGlyph>());
                col = 0;
            }
            lines.last().append(g);
            ++col;
        }
        // A paragraph of prose never leaves its first line alone at the foot of a
        // page, nor its last line alone at the head of the next, however many
        // pages it runs over.
        const QSet<int> breaks = verse ? QSet<int>() : proseBreaks(int(lines.size()));
        bool first = true;
        for (qsizetype li = 0; li < lines.size(); ++li) {
            const QList<PageGlyph> &line = lines[li];
            if (m_y + m_m.row > kBodyBottom || breaks.contains(int(li))) {
                m_out.pages.append(QList<Cell>());
                m_y = kBodyTop;
            }
            // Only the first line is shifted by the two-cell indent; verse lines are centred
            // instead.
            const double shift = (first && indent) ? 2 * m_m.cell : 0;
            const double width = m_m.cell * line.size();
            const double x0 = verse ? (kW - width) / 2 : kLeft + shift;
            const int page = int(m_out.pages.size()) - 1;
            const double top = m_y + m_m.pinyin;
            for (qsizetype i = 0; i < line.size(); ++i)
                m_out.pages[page].append(
                    {line[i], QPointF(x0 + i * m_m.cell + (m_m.cell - m_m.size) / 2, top),
                     m_m.size});
            m_out.rows.append(
                {page, QRectF(x0 - 4, m_y, width + 8, m_m.row - 4), index, int(line.size())});
            if (first)
                m_out.buttons.append(
                    {page, QPointF(std::min(x0, kLeft) - 38, top + m_m.size / 2 - 11)});
            first = false;
            m_y += m_m.row;
        }
        // Prose paragraphs are separated by an extra 0.15 row; verse lines follow one another
        // directly.
        m_y += verse ? 0 : m_m.row * 0.15;
    }

private:
    // The lines of a paragraph of n lines that open a new page.
    QSet<int> proseBreaks(int n) const
    {
        // perPage is 10 lines for small metrics (436 / 43) and 7 for large ones; fit is how many
        // rows still fit on the current page.
        const int perPage = std::max(1, int((kBodyBottom - kBodyTop) / m_m.row));
        const int fit = std::max(0, int((kBodyBottom - m_y) / m_m.row));
        // The first line of every page the paragraph runs onto, when this page takes
        // `first` lines of it (0: the paragraph starts overleaf).
        const auto starts = [n, perPage](int first) {
            QList<int> at;
            if (first == 0)
                at << 0;
            // When fit is at least n, no start is produced and the paragraph stays whole on this
            // page.
            for (int k = first == 0 ? perPage : first; k < n; k += perPage)
                at << k;
            return at;
        };
        // A paragraph of several lines with room for only one here starts overleaf rather than
        // leave its first line alone.
        QList<int> at = starts(n > 1 && fit == 1 ? 0 : fit);
        // The last page would hold one line: the page before gives it a second, or,
        // when that would leave the first line alone here, the paragraph starts overleaf.
        if (n > 1 && !at.isEmpty() && at.last() > 0 && n - at.last() == 1) {
            const int before = at.size() > 1 ? at[at.size() - 2] : 0;
            if (at.last() - before >= 3)
                --at.last();
            else if (at.size() == 1)
                at = starts(0);
        }
        return QSet<int>(at.begin(), at.end());
    }

    Layout &m_out;
    Metrics m_m;
    double m_y{kBodyTopFirst};
};

// Letter cards of a pinyin lesson, in up to two rows.
void layLetters(Layout &out, const LessonPageContent &content)
{
    const int n = int(content.letters.size());
    // More than four cards make two rows, the first holding the larger half: five cards give rows
    // of 3 and 2, each row centred on its own count.
    const int perRow = n > 4 ? (n + 1) / 2 : n;
    const double w = 150, h = 150, gap = 24;
    for (int i = 0; i < n; ++i) {
        const int row = i / perRow, col = i % perRow;
        const int inRow = std::min(perRow, n - row * perRow);
        const double x0 = (kW - inRow * w - (inRow - 1) * gap) / 2;
        const QRectF r(x0 + col * (w + gap), 130 + row * (h + gap), w, h);
        out.cards.append(r);
        // Each card is also a highlight row for passage i + 1, 6 larger than the card on every
        // side.
        out.rows.append({0, r.adjusted(-6, -6, 6, 6), i + 1, 1});
    }
}

class PageMovie
{
public:
    // Both fonts and the button colour come from the content before any shape or caption is
    // defined.
    explicit PageMovie(const LessonPageContent &content)
        : m_content(content), m_movie(QSizeF(kW, kH), kPageFrameRate, kPaper)
    {
        m_face = m_movie.defineFont(content.face);
        m_pinyinFace = m_movie.defineFont(content.pinyinFace);
        m_look.face = hueColor(content.hue, 150, 215);
        m_look.radius = 8;
    }

    QByteArray build(int *pageCount)
    {
        const Metrics m = metricsFor(m_content.large);
        Typesetter set(m_layout, m);
        if (!m_content.passages.isEmpty())
            set.title(m_content.passages.first());
        if (!m_content.letters.isEmpty())
            layLetters(m_layout, m_content);
        else
            for (qsizetype i = 1; i < m_content.passages.size(); ++i)
                set.passage(m_content.passages[i], int(i),
                            m_content.verse && !m_content.passages[i].prose);
        const int pages = int(m_layout.pages.size());
        if (pageCount)
            *pageCount = pages;
        // Reading frames run from 1 to m_animationEnd - 1, and pageFrame counts the still page
        // frames from m_animationEnd.
        m_animationEnd = animationFrames() + 1;
        QList<int> sprites;
        for (int p = 0; p < pages; ++p)
            sprites << pageSprite(p, pages);
        timeline(sprites);
        return m_movie.toSwf();
    }

private:
    // A caption centred on x = 0 from y = 0 down. Its box is 1.35 lines high; pinyin
    // takes more (lineHeight 1.8), so that the tails of g, j, p, q and y below the
    // line and the tone marks above it are never cut off.
    int text(const QString &s, double size, Rgba color, int font, double width = 0,
             double lineHeight = 1.35)
    {
        // The pinyin face may need a taller box than lineHeight gives; wholeLine returns 0 for any
        // other font, leaving lineHeight as passed.
        lineHeight = std::max(lineHeight, wholeLine(font, size) / size);
        // Every parameter goes into the key, so an identical caption reuses the definition already
        // made instead of defining another.
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(s)
                                .arg(size)
                                .arg(color.r * 65536 + color.g * 256 + color.b)
                                .arg(font)
                                .arg(width)
                                .arg(lineHeight);
        if (const auto it = m_texts.find(key); it != m_texts.end())
            return *it;
        // Without a given width the box is 1.2 times the size, enough for one character.
        const double w = width > 0 ? width : size * 1.2;
        const int id = defineCaption(m_movie, font, s, QRectF(-w / 2, 0, w, size * lineHeight),
                                     size, color, EditText::Center);
        m_texts.insert(key, id);
        return id;
    }

    // A whole line of the pinyin face (its ascent and descent: 1.6 em for Andika)
    // as the player draws it, with its margins of 2 pixels above and below: a box
    // of fewer lines cut the foot off the 2 of "1/2" and the tail off a small g.
    double wholeLine(int font, double size) const
    {
        if (font != m_pinyinFace)
            return 0;
        QFont face(m_content.pinyinFace);
        // Measured at 20 times the pixel size and divided by 20 again, plus 4 for the two 2-pixel
        // margins and half a pixel more.
        face.setPixelSize(qRound(size * 20)); // in twips, as the player sets it
        const QFontMetricsF metrics(face);
        return (metrics.ascent() + metrics.descent()) / 20 + 4 + 0.5;
    }

    int passageFrameOf(int passage) const
    {
        // An index past the passages falls back to frame 1, the start of the reading.
        return passage < m_content.passages.size() ? passageFrame(m_content.passages[passage]) : 1;
    }

    // Example with m_animationEnd = 40: page 0 is frame 0, page 1 frame 40, page 2 frame 41.
    int pageFrame(int page) const { return page == 0 ? 0 : m_animationEnd + page - 1; }

    int animationFrames() const
    {
        double end = 0;
        for (const PagePassage &p : m_content.passages)
            end = std::max(end, p.to);
        // Example: the latest passage ending at 3.1 s gives ceil(37.2) + 1 = 39 frames.
        return int(std::ceil(end * kPageFrameRate)) + 1;
    }

    int passageButton(int passage)
    {
        const PagePassage &p = m_content.passages[passage];
        // Clicking jumps the root to where the highlight reaches this passage, then asks the host
        // to play the passage's byte range as "start,end".
        Actions a = rootGoto(passageFrameOf(passage));
        a.fscommand(QStringLiteral("lesson_play"), QStringLiteral("%1,%2").arg(p.start).arg(p.end));
        const double d = 24;
        const VectorPath disc = VectorPath::circle(QPointF(d / 2, d / 2), d / 2 - 1);
        const auto face = [&](Rgba c) {
            return m_movie.defineShape(Shape().add(disc, c, LineStyle{1.5, shade(c, 0.7)}));
        };
        // The four faces are up, over (lighter), down (darker) and the hit area, all the same
        // disc.
        Button b = Button::simple(face(m_look.face), face(shade(m_look.face, 1.3)),
                                  face(shade(m_look.face, 0.8)), face(m_look.face), a);
        VectorPath tri;
        tri.contours.push_back({QPointF(9, 6),
                                {{false, {}, QPointF(18, 12)},
                                 {false, {}, QPointF(9, 18)},
                                 {false, {}, QPointF(9, 6)}},
                                true});
        // The white play triangle sits above the disc in every visible state but not in the hit
        // area.
        b.records.push_back({Button::Up | Button::Over | Button::Down,
                             m_movie.defineShape(Shape().add(tri, Rgba{255, 255, 255})), 2,
                             QTransform()});
        return m_movie.defineButton(b);
    }

    int commandButton(const QString &caption, double w, const Actions &a)
    {
        const VectorPath outline = VectorPath::roundedRect(QRectF(0, 0, w, 34), m_look.radius);
        const auto face = [&](Rgba c) {
            return m_movie.defineShape(Shape().add(outline, c, LineStyle{2, shade(c, 0.7)}));
        };
        Button b = Button::simple(face(m_look.face), face(shade(m_look.face, 1.25)),
                                  face(shade(m_look.face, 0.85)), face(m_look.face), a);
        // The white caption is centred on the button, 6 down from its top, and shows in every
        // visible state.
        b.records.push_back({Button::Up | Button::Over | Button::Down,
                             text(caption, 18, {255, 255, 255}, m_face, w), 2,
                             QTransform::fromTranslate(w / 2, 6)});
        return m_movie.defineButton(b);
    }

    int letterCard(int i)
    {
        const PageLetter &l = m_content.letters[i];
        // value() yields a default passage with an empty range when the letter has no matching
        // passage.
        const PagePassage &p = m_content.passages.value(i + 1);
        const QRectF r(0, 0, m_layout.cards[i].width(), m_layout.cards[i].height());
        // Each card shifts the hue by 40, so neighbouring cards differ in colour.
        const Rgba base = hueColor(m_content.hue + i * 40, 60, 250);
        const auto face = [&](Rgba c) {
            return m_movie.defineShape(
                Shape().add(VectorPath::roundedRect(r, 16), c, LineStyle{3, m_look.face}));
        };
        Actions a = rootGoto(passageFrameOf(i + 1));
        a.fscommand(QStringLiteral("lesson_play"), QStringLiteral("%1,%2").arg(p.start).arg(p.end));
        Button b = Button::simple(face(base), face(shade(base, 1.2)), face(shade(base, 0.9)),
                                  face(base), a);
        const auto add = [&](int id, double x, double y) {
            b.records.push_back({Button::Up | Button::Over | Button::Down, id,
                                 int(b.records.size()) + 2, QTransform::fromTranslate(x, y)});
        };
        add(text(l.letter, 56, kNew, m_pinyinFace, r.width(), 1.6), r.width() / 2, 12);
        add(text(l.example, 20, kPinyin, m_pinyinFace, r.width(), 1.8), r.width() / 2, 92);
        add(text(l.character, 24, kInk, m_face, r.width()), r.width() / 2, 114);
        return m_movie.defineButton(b);
    }

    int pageSprite(int page, int pages)
    {
        Timeline t;
        int depth = 1;
        const auto put = [&](int id, double x, double y) {
            // Depths count up from 1 in placing order and continue into the footer through the
            // shared counter.
            t.place(depth++, id, QTransform::fromTranslate(x, y));
        };
        for (const Cell &c : m_layout.pages[page]) {
            const PageGlyph &g = c.glyph;
            const double cx = c.at.x() + c.size / 2;
            put(text(g.text, c.size, g.marked ? kNew : kInk, m_face), cx, c.at.y());
            const bool syllable = !g.pinyin.isEmpty() && g.pinyin != g.text;
            // Pinyin shows only where it differs from the glyph, over every such character in a
            // large layout but only over marked ones otherwise.
            if (syllable && (m_content.large || g.marked))
                put(text(g.pinyin, m_content.large ? 12 : 11, g.marked ? kNew : kPinyin,
                         m_pinyinFace, c.size * 2, 1.8),
                    cx, c.at.y() - (m_content.large ? 17 : 14));
        }
        if (page == 0)
            for (const auto &[p, author] : m_layout.authors)
                put(text(author, 16, {110, 90, 70}, m_face, 300), kW / 2, 96);
        for (qsizetype i = 0; i < m_layout.cards.size() && page == 0; ++i)
            put(letterCard(int(i)), m_layout.cards[i].x(), m_layout.cards[i].y());
        // buttons[i] belongs to passage i, since the title and each passage append exactly one; a
        // pinyin lesson uses its cards instead.
        for (qsizetype i = 0; i < m_layout.buttons.size(); ++i)
            if (m_layout.buttons[i].first == page && i < m_content.passages.size() &&
                m_content.letters.isEmpty())
                put(passageButton(int(i)), m_layout.buttons[i].second.x(),
                    m_layout.buttons[i].second.y());
        footer(t, depth, page, pages);
        return m_movie.defineSprite(t);
    }

    void footer(Timeline &t, int &depth, int page, int pages)
    {
        const auto put = [&](int id, double x, double y) {
            t.place(depth++, id, QTransform::fromTranslate(x, y));
        };
        // Footer buttons are laid right to left from x = 776 with 8 between them, and x ends at
        // the left edge of what was placed.
        double x = kW - 24;
        const auto button = [&](const QString &caption, double w, const Actions &a) {
            x -= w;
            put(commandButton(caption, w, a), x, kFooterY);
            x -= 8;
        };
        if (m_content.quickStudy)
            button(m_content.texts.quickStudy, 96, Actions().fscommand(QStringLiteral("btnzcsj")));
        button(m_content.texts.stop, 64,
               Actions().fscommand(QStringLiteral("read_lx"), QStringLiteral("false")));
        button(m_content.texts.read, 64,
               Actions().fscommand(QStringLiteral("read_lx"), QStringLiteral("true")));
        if (pages > 1) {
            // The page buttons keep their places on every page; the first page has
            // no previous one, the last no next one.
            x -= 8;
            if (page + 1 < pages)
                put(commandButton(
                        m_content.texts.next, 70,
                        rootGoto(pageFrame(page + 1)).fscommand(QStringLiteral("lesson_page"))),
                    x - 70, kFooterY);
            x -= 78;
            put(text(QStringLiteral("%1/%2").arg(page + 1).arg(pages), 16, kInk, m_pinyinFace, 44),
                x - 22, kFooterY + 8);
            x -= 52;
            if (page > 0)
                put(commandButton(
                        m_content.texts.previous, 70,
                        rootGoto(pageFrame(page - 1)).fscommand(QStringLiteral("lesson_page"))),
                    x - 70, kFooterY);
            x -= 78;
        }
        if (m_content.newCharacters.isEmpty())
            return;
        put(text(m_content.texts.newCharacters, 18, kInk, m_face, 60), 54, kFooterY + 6);
        double cx = 96;
        for (const QString &c : m_content.newCharacters) {
            // New characters are placed 22 apart from x = 96 and stop before reaching within 12 of
            // the leftmost footer control.
            if (cx > x - 12)
                break;
            put(text(c, 20, kNew, m_face), cx, kFooterY + 5);
            cx += 22;
        }
    }

    int background()
    {
        const Rgba border = hueColor(m_content.hue, 120, 220);
        const Rgba band = hueColor(m_content.hue, 25, 252);
        Shape s;
        // A framed paper panel, a tinted band behind the footer buttons and two flowers in the top
        // corners, all in one shape.
        s.add(VectorPath::roundedRect(QRectF(10, 10, kW - 20, kH - 20), 18), kPaper,
              LineStyle{6, border});
        s.add(VectorPath::rectangle(QRectF(16, kFooterY - 8, kW - 32, 50)), band);
        // Small flowers of five petals in the corners.
        const Rgba petal = hueColor(m_content.hue + 20, 90, 245);
        for (const QPointF c : {QPointF(34, 34), QPointF(kW - 34, 34)}) {
            for (int k = 0; k < 5; ++k) {
                const double a = k * 2 * M_PI / 5;
                s.add(VectorPath::circle(c + QPointF(9 * std::cos(a), 9 * std::sin(a)), 6), petal);
            }
            s.add(VectorPath::circle(c, 5), Rgba{255, 210, 60});
        }
        return m_movie.defineShape(s);
    }

    void timeline(const QList<int> &sprites)
    {
        Timeline &root = m_movie.root();
        // The highlight is a 100 × 100 shape, so scaling it by the row's width and height over 100
        // fits it to any row.
        const int highlight = m_movie.defineShape(Shape().add(
            VectorPath::roundedRect(QRectF(0, 0, 100, 100), 8), hueColor(55, 90, 255, 200)));
        // Parking the highlight far off-stage hides it without removing it from depth 3.
        const QTransform hidden = QTransform::fromTranslate(-2000, -2000);
        // Depths: 1 background, 2 heading, 3 highlight, 4 the current page sprite.
        root.place(1, background());
        if (!m_content.heading.isEmpty())
            root.place(2, text(m_content.heading, 14, {120, 100, 80}, m_face, 400),
                       QTransform::fromTranslate(256, 16));
        root.place(3, highlight, hidden);
        root.place(4, sprites[0]);
        root.actions(Actions().stop()).showFrame();
        // The reading: each line of a passage lit for its share of the passage's time.
        struct Span
        {
            int frame;
            int row;
        };
        QList<Span> spans;
        for (int r = 0; r < m_layout.rows.size(); ++r) {
            const Row &row = m_layout.rows[r];
            const PagePassage &p = m_content.passages.value(row.passage);
            int before = 0, total = 0;
            for (int k = 0; k < m_layout.rows.size(); ++k) {
                if (m_layout.rows[k].passage != row.passage)
                    continue;
                total += m_layout.rows[k].weight;
                if (k < r)
                    before += m_layout.rows[k].weight;
            }
            // A row starts at its passage's start plus the passage's time times the weight of
            // earlier rows of that passage over the total. Example: a passage from 2 to 5 s with
            // rows of weight 10 and 5 lights its second row at 2 + 3 × 10 / 15 = 4 s, frame 49.
            const double at = p.from + (p.to - p.from) * before / std::max(1, total);
            spans.append({1 + int(at * kPageFrameRate), r});
        }
        int page = 0, lit = -1;
        for (int f = 1; f < m_animationEnd; ++f) {
            int row = lit;
            // The row lit on frame f is the last row in layout order whose start frame has been
            // reached.
            for (const Span &s : spans)
                if (s.frame <= f)
                    row = s.row;
            if (row != lit && row >= 0) {
                const Row &r = m_layout.rows[row];
                if (r.page != page) {
                    // When the lit row lies on another page, that page's sprite replaces the one
                    // at depth 4 before the highlight moves.
                    root.remove(4).place(4, sprites[r.page]);
                    page = r.page;
                }
                QTransform m;
                m.translate(r.rect.x(), r.rect.y());
                m.scale(r.rect.width() / 100, r.rect.height() / 100);
                root.move(3, m);
                lit = row;
            }
            if (f + 1 == m_animationEnd)
                root.actions(Actions().gotoFrame(0));
            root.showFrame();
        }
        // One still frame for every further page.
        for (int p = 1; p < sprites.size(); ++p) {
            // Still page frames hide the highlight and stop, so page buttons land on a quiet page.
            root.move(3, hidden);
            root.remove(4).place(4, sprites[p]);
            root.actions(Actions().stop()).showFrame();
        }
    }

    const LessonPageContent &m_content;
    MovieWriter m_movie;
    Layout m_layout;
    ButtonLook m_look;
    int m_face{0}, m_pinyinFace{0};
    int m_animationEnd{1};
    QHash<QString, int> m_texts;
};

} // namespace

int passageFrame(const PagePassage &p)
{
    // Floors the start time: a passage from 2.5 s begins at frame 31, the same frame timeline
    // gives its first row.
    return 1 + int(p.from * kPageFrameRate);
}

QByteArray lessonPageMovie(const LessonPageContent &content, int *pages)
{
    return PageMovie(content).build(pages);
}

QList<PageLine> lessonPageLines(const LessonPageContent &content)
{
    Layout layout;
    Typesetter set(layout, metricsFor(content.large));
    if (!content.passages.isEmpty())
        set.title(content.passages.first());
    // A pinyin lesson typesets only its title, so with the title row skipped its list is empty.
    if (content.letters.isEmpty())
        for (qsizetype i = 1; i < content.passages.size(); ++i)
            set.passage(content.passages[i], int(i), content.verse && !content.passages[i].prose);
    QList<PageLine> lines;
    for (const Row &r : layout.rows)
        if (r.passage > 0)
            lines.append({r.page, r.passage, r.rect});
    return lines;
}

} // namespace platform::swfwriter
