#pragma once
// What both test windows share around their paper: the scroll box sbox with the
// paper, the results panel pnlkey with the answer key txtkey, the clock Timer1,
// the marks placed at hand-in, the paper colour and mouse-wheel scrolling.
#include "exams/Marking.h"
#include "exams/PaperBuilder.h"
#include "exams/PrintPaper.h"
#include "platform/print/WidgetReport.h"
#include "shell/Panel.h"

#include <QString>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class Tfrm_Main;

// "用时：MM分SS秒", each number its last two digits.
QString elapsedText(int seconds);

class PaperWindow : public Panel
{
    Q_OBJECT
public:
    PaperWindow(Tfrm_Main &main, PaperMode mode, const char *name, QWidget *parent);
    ~PaperWindow() override;

    Tfrm_Main &main() const { return m_main; }
    PaperBuilder *paperBuilder() const { return m_builder.get(); }
    bool handedIn() const { return m_handedIn; }
    const MarkResult &result() const { return m_result; }
    int elapsedSeconds() const { return m_elapsed; }
    QList<QLabel *> markLabels() const { return m_marks; }

    // Timer1: one second more on the clock.
    void Timer1Timer();
    // 背景: the colour dialog; a chosen colour becomes the paper's and this kind's.
    void btnbgClick();
    // The paper laid out for print, its heading on top, as a printed report
    // (for the preview and PDF export).
    void printPaper();
    // The paper as it was last laid out for print (null before).
    const PrintPaper *printCopy() const { return m_print.get(); }
    // Writes the paper through the same report as the preview; false on failure.
    bool writePdf(const QString &path);

    QScrollArea *sbox{};
    QWidget *paper{}; // sbox's content: every generated control is its child
    Panel *pnlkey{};
    Panel *pnlscore{};
    QLabel *Label4{}, *Label3{}, *lbl_pingjia{}, *Label5{}, *lbl_right{}, *Label1{}, *lbl_wrong{},
        *Label9{}, *lbl_heshi{}, *Label2{};
    QPlainTextEdit *txtkey{};
    QTimer *Timer1{};

protected:
    // Docks pnlkey right and sbox filling the rest (after the subclass's top docks).
    void dockPaperArea();
    // Reads the file and builds its paper from cursor down; false when the file
    // is missing or broken.
    bool buildPaper(const QString &relativePath, TestFileKind kind, const QString &key, int cursor);
    // The paper's height: the builder's last cursor plus the window's footer.
    virtual int finishPaper(int cursor) { return cursor; }
    // Marks, counters, the results panel and the verdict.
    void handIn();
    virtual void showTime(const QString &text) = 0;
    // The heading lines the print shows above the questions.
    virtual QStringList headingLines() const { return {}; }
    virtual int &paperColour() = 0;
    void setPaperColour(const QColor &colour);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildResultsPanel();
    void placeMarks();

    Tfrm_Main &m_main;
    PaperMode m_mode;
    std::unique_ptr<PaperBuilder> m_builder;
    QList<TestQuestion> m_questions;
    std::unique_ptr<PrintPaper> m_print;
    // The paper laid out for print (made on the first print); null without a paper.
    const PrintPaper *layOutForPrint();
    MarkResult m_result;
    QList<QLabel *> m_marks;
    bool m_handedIn{false};
    int m_elapsed{0};
};
