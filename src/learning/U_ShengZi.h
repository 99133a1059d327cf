#pragma once
// The new-character table (生字表): every new character of a volume in a grid of
// ten columns, with the volume's units on the left to narrow it to one unit. A
// window of its own, created on first use from the " 生字表 " menu.
#include "shell/StudyMode.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QTableWidget;
class QVBoxLayout;
class Tfrm_Main;

class Tfrm_shengzi : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrm_shengzi(Tfrm_Main &main);

    void FormShow();
    void FormResize();
    void FormClose();
    void Rb_danyuanClick();

    // The window's state, set by the menu before the window is shown.
    QString tableVolume;
    QString tableFile;
    QStringList unitNames;
    QStringList tableCharacters;

    QWidget *pnlmain{}, *pnl_main{};
    QWidget *Rb_danyuanBox{};
    QButtonGroup *Rb_danyuan{};
    QTableWidget *GridChar{};
    QLabel *sb_state{};

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fillUnits();
    void clearGrid();
    void fillGrid();
    void sizeGrid(int fontSize);
    bool readCharacters(const QString &prefix);

    Tfrm_Main &m_main;
    QVBoxLayout *m_units{};
};

// MenuItem12Click: opens the table for the chosen volume.
class ShengZiTable : public StudyMode
{
public:
    explicit ShengZiTable(Tfrm_Main &main) : m_main{main} {}
    void enter(QObject *sender) override;
    Tfrm_shengzi *window() const { return m_window; }

private:
    Tfrm_Main &m_main;
    Tfrm_shengzi *m_window{}; // a child window of the main window once created
};

void installShengZiTable(Tfrm_Main &main);
