#pragma once
// The per-lesson test: the questions of the selected lesson from the volume's
// lesson test bank, marked by the share of right answers. Replaced by a new
// window, embedded in the right-hand area, each time it opens.
#include "exams/PaperWindow.h"

class QPushButton;

class Tfrm_mkcy : public PaperWindow
{
    Q_OBJECT
public:
    explicit Tfrm_mkcy(Tfrm_Main &main, QWidget *parent = nullptr);

    // What the opening sequence sets before the window is shown.
    void open(const QString &heading, const QString &bankName, const QString &lessonKey);

    void FormShow();
    void FormResize();
    // 交卷: marks the test once; the three buttons go.
    void btnkeyClick();
    void btnprintClick();

    QLabel *lblbiaoti{};
    QPushButton *btnkey{}, *btnprint{}, *btnbg{};

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showTime(const QString &text) override;
    int &paperColour() override;
    QStringList headingLines() const override;

private:
    QString m_bankName;
    QString m_key;
    bool m_built{false};
};
