#pragma once
// The small controls a paper is made of: clickable labels (titles, matching
// items, strike-out words), the stem drawn in square cells, the matching panel
// with its lines, the question pictures.
#include <QComboBox>
#include <QLabel>
#include <QLine>
#include <QLineEdit>
#include <QList>
#include <QWidget>

// A label that reports clicks; optionally red while the mouse is over it.
class PaperClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PaperClickLabel(const QString &text, QWidget *parent);
    void setHoverColours(const QColor &normal, const QColor &hover);
    void setTextColour(const QColor &colour);
    // A strike-out word crossed out: a thick slanting stroke over the whole word,
    // clear on any character (a thin level line hides in 电's own strokes).
    void setStruck(bool struck);
    bool struck() const { return m_struck; }

public slots:
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_normal, m_hover;
    bool m_struck{false};
};

// A stem: its own line breaks only, every Chinese character in a square cell of
// the font's pixel height, so that the blank fields lie on their markers. A run
// of Latin letters (pinyin, numbers) is written as words in the pinyin face and
// takes the whole cells it needs. Its lines stand apart as a printed paper's do:
// a line starts rowPitch() below the one before (a field on one line never
// touches the field on the next).
class StemLabel : public QWidget
{
    Q_OBJECT
public:
    StemLabel(const QString &text, const QFont &font, QWidget *parent);
    int cell() const { return m_cell; }
    // The distance from the top of one line to the top of the next.
    int rowPitch() const { return m_pitch; }
    // The top of line row within the stem.
    int rowTop(int row) const { return row * m_pitch; }
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    // Where the character at column of line row starts (cells past the last line
    // or the line's end go on by whole cells).
    int columnX(int row, int column) const;
    const QFont &latinFont() const { return m_latin; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Run
    {
        int from{0}, to{0}; // characters [from, to)
        bool latin{false};
    };
    QStringList m_lines;
    QList<QList<int>> m_x;    // per line: the left edge of every character, and the end
    QList<QList<Run>> m_runs; // per line
    int m_cell;
    int m_pitch;
    QFont m_latin;
};

// Characters a stem writes as Latin words rather than in square cells.
bool isLatinLetter(QChar c);
// The face pinyin is written in: one whose l, I, 1 and i differ.
QFont pinyinFont(int pixelSize);

// The matching panel of kind 6: transparent, the lines drawn on it.
class MatchingPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MatchingPanel(QWidget *parent);
    void addLine(const QLine &line);
    // "重新连线": the lines erased.
    void clearLines();
    const QList<QLine> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QLine> m_lines;
};

// A blank field: red text centred over a red bottom line, no frame, the paper
// showing through. Drawn by itself rather than by a style sheet of its own (a
// style sheet per field is most of the cost of a paper's build).
class BlankField : public QLineEdit
{
public:
    explicit BlankField(const QFont &font, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The true/false list: "×" and "√", nothing chosen at first. Its drop-down is
// made when it first drops down, not when its font is set (a paper has many of
// these lists and most are never opened).
class MarkList : public QComboBox
{
public:
    MarkList(const QFont &font, const QColor &textColour, QWidget *parent);
    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool hasPopup() const;
};

// A radio or check box option that answers a click anywhere on it, as wide as
// its row is.
template <typename Button> class OptionButton : public Button
{
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

// The pixel height of a font given in points, as the test-paper sizes are.
int pixelsOf(int pointSize);
// A label sized to its text on one line.
QLabel *textLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent);
// A question picture at its natural size, or an empty 105 × 105 box when the file
// cannot be read.
QLabel *pictureLabel(const QString &path, QWidget *parent);
// What a control shows on its parent: a one-line label by the extent of its
// text (where its alignment puts it), a group of options or the matching panel
// by what its controls show, anything else by its geometry.
QRect drawnExtent(const QWidget *w);
// Text colour of a widget through its palette.
void setTextColour(QWidget *w, const QColor &colour);
