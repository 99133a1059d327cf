#pragma once
// The word-pair quiz (综合训练), opened by the topic chooser in its panel: 10, 20
// or 30 generated four-choice questions on the pairs of the topic volume, marked
// on 交卷 with ticks and crosses, a score, the answer key and a spoken verdict;
// printable, on a background colour of the child's choice.
#include "topics/QuizEngine.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class Topics;
namespace platform::print {
struct Report;
}

class Tfrm_jinfanci_study : public QWidget
{
    Q_OBJECT
public:
    // The empty window made at start-up, before the mode is plugged in.
    explicit Tfrm_jinfanci_study(QWidget *parent = nullptr);
    Tfrm_jinfanci_study(Topics &topics, QWidget *parent);

    // Builds a new quiz of the question count (the window's Show does it too).
    void buildQuestions();
    void rbClick(QRadioButton *sender);
    void btnkeyClick();
    void btnbgClick();
    void btnprintClick();
    void btnexitClick();
    // One second of the quiz clock (the chooser's Timer2).
    void Timer2Timer();
    void FormResize();
    // The report 打印 previews: the paper with every question, cut between questions.
    platform::print::Report report() const;

    QScrollArea *sbox{};
    QWidget *paper{}; // the scrolled page of sbox
    QLabel *lblbiaoti{};
    QWidget *pnl_anniu{};
    QPushButton *btnbg{}, *btnprint{}, *btnkey{}, *btnexit{};
    QRadioButton *rb1{}, *rb2{}, *rb3{};
    QWidget *pnlkey{}, *pnlscore{};
    QLabel *lbl_pingjia{}, *lbl_right{}, *lbl_wrong{};
    QPlainTextEdit *txtkey{};

    // The blocks built, in order: the question label, the answer panel, its buttons.
    struct Block
    {
        QLabel *label;
        QWidget *panel;
        QList<QRadioButton *> options;
        QLabel *marker{};
    };
    QList<Block> blocks;
    const QList<QuizQuestion> &questions() const { return m_questions; }
    int questionCount() const { return m_count; }
    QColor backgroundColor() const { return m_background; }
    bool marked() const { return m_marked; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildButtons();
    void buildKeyPanel();
    void addBlock(const QuizQuestion &question);
    void setPaperColor(const QColor &color);

    Topics *m_topics{};
    QList<QuizQuestion> m_questions;
    int m_count{10};
    int m_nextTop{0};
    QColor m_background;
    bool m_marked{false};
};
