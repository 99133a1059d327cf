#pragma once
// The comprehensive test: one test paper of a volume as a full-window exam,
// embedded in the main window's pnl_shijuan while it is open.
#include <QWidget>

class Tfrm_shijuan : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrm_shijuan(QWidget *parent = nullptr);

protected:
    // Closing hides the host panel, so the main window shows again.
    void closeEvent(QCloseEvent *event) override;
};
