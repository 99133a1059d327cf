#pragma once
// The comprehensive test: one test paper of a volume as a full-window exam,
// embedded in the main window's pnl_shijuan while it is open.
#include "exams/PaperWindow.h"

class QToolBar;
class QToolButton;
class QFrame;

class Tfrm_shijuan : public PaperWindow
{
    Q_OBJECT
public:
    explicit Tfrm_shijuan(Tfrm_Main &main, QWidget *parent = nullptr);

    // The paper to show: its name, its folder ("book7") and the grade title.
    void open(const QString &paperName, const QString &bookFolder, const QString &gradeTitle);
    const QString &paperName() const { return m_paperName; }

    void FormShow();
    void FormResize();
    void btnkeyClick();
    void btnprintClick();
    void ToolButton2Click();
    void btnexitClick();

    QToolBar *TOBzhuanti{};
    QToolButton *btnbg{}, *btnprint{}, *ToolButton2{}, *btnkey{}, *btnexit{};
    QLabel *pnltime{};
    QLabel *lbl_ceshitopic{}, *lblbiaoti{}, *Label6{}, *lbl_bot{};
    QFrame *shpline{}, *shp_bot{};

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showTime(const QString &text) override;
    int &paperColour() override;
    int finishPaper(int cursor) override;
    QStringList headingLines() const override;

private:
    QString m_paperName;
    QString m_bookFolder;
    bool m_built{false};
};
