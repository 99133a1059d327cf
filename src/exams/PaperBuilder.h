#pragma once
// The paper builder: turns the questions of a test file into controls on a paper
// widget, one question under another, keeps the answer key and the gradable
// items, and wires every control to its handler. Used by both test windows and
// by kelvano-data.
#include "exams/BlankPlacement.h"
#include "exams/Matching.h"
#include "exams/PaperItems.h"
#include "exams/TestFile.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QPushButton;
class PaperClickLabel;
class MatchingPanel;

enum class PaperMode { Paper, Lesson };

// The five test-paper sizes (points) and the face.
struct PaperFonts
{
    QString face{QStringLiteral("宋体")};
    int title{20}, text{20}, choice{18}, check{18}, input{18};
};

struct PaperContext
{
    QWidget *paper{}; // the scroll box's content: every control is its child
    PaperMode mode{PaperMode::Paper};
    PaperFonts fonts;
    int width{1000};       // W
    int windowWidth{1000}; // the window's width (the same before hand-in)
    // Absolute path of a picture in Data\TestPicture (empty when it may not be read).
    std::function<QString(const QString &)> picturePath;
    // A click on a title or heading with a sound name; on the speaker of kind 8.
    std::function<void(const QString &)> titleSound;
    std::function<void(const QString &)> speakerSound;
};

// The controls of one question, for the windows' tests and the content tool.
struct BuiltQuestion
{
    int number{0}; // as in the answer key; 0 for kinds 12 and 14
    int kind{0};
    int control{0}; // control counter N
    QLabel *title{};
    QWidget *stem{};
    QLabel *picture{};
    QList<QAbstractButton *> options;  // A, B, ...
    std::array<QWidget *, 4> blanks{}; // fields or lists of blanks 1-4; [0]: kind 8, 11
    QList<BlankCell> cells;            // the shown blanks' rows and columns
    std::array<PaperClickLabel *, 8> matchItems{};
    QPushButton *clear{};
    std::array<PaperClickLabel *, 4> words{}; // item2, item3, item5, item6
    qsizetype firstItem{-1};                  // its first gradable item
    std::shared_ptr<Matching> matching;
};

class PaperBuilder : public QObject
{
    Q_OBJECT
public:
    explicit PaperBuilder(PaperContext context, QObject *parent = nullptr);

    // Builds every question from cursor down; returns the cursor after the last.
    int build(const QList<TestQuestion> &questions, int cursor);

    PaperItems items;
    QStringList key;
    QList<BuiltQuestion> questions;
    int markCount{0};
    int questionCounter{0};
    int controlCounter{0};
    const PaperContext &context() const { return m_ctx; }
    // The question numbered n (as in the key), or null.
    BuiltQuestion *question(int number);

private:
    struct Header
    {
        int y{0};         // the title's top (after the empty-title rule)
        int bottom{0};    // T0 - 20
        int x0{0};        // X0
        int indent{0};    // i
        QString position; // picture position when shown, else empty
    };
    bool lesson() const { return m_ctx.mode == PaperMode::Lesson; }
    QFont font(int points, bool bold = false) const;
    QFont textFont() const; // stems and text labels
    int W() const { return m_ctx.width; }

    int buildOne(const TestQuestion &q, BuiltQuestion &b, int y);
    Header header(const TestQuestion &q, BuiltQuestion &b, int y, int titleWidth);
    QLabel *makePicture(const TestQuestion &q, BuiltQuestion &b);
    void placeStem(const TestQuestion &q, BuiltQuestion &b, const Header &h);
    int nextCursor(const BuiltQuestion &b, int blockBottom, int gap = 40) const;
    void connectTitle(PaperClickLabel *title, const TestQuestion &q);
    QString soundName(const TestQuestion &q) const;

    int buildChoiceRow(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildChoiceColumn(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildBlanks(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildMatching(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildStrike(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildListen(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildWriting(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildPassage(const TestQuestion &q, BuiltQuestion &b, int y);
    int buildSection(const TestQuestion &q, BuiltQuestion &b, int y);

    QWidget *makeOptions(const TestQuestion &q, BuiltQuestion &b, bool checkBoxes, bool inRow,
                         QWidget *group, int optionWidth);
    qsizetype addItem(GradableItem item);

    PaperContext m_ctx;
};
