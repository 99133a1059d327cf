#pragma once
// The entries of the two tests: 每课测验 (tbtestClick) and a paper of the test
// menu (mnu_ceshiclickClick), and the building of that menu.
#include "shell/StudyMode.h"

#include <QString>
#include <QStringList>

class QAction;
class Tfrm_Main;

// The papers of a volume's folder (Data\ceshi\book<N>): the names of its .xml files
// without extension, in the order the folder lists them; folders are left out.
QStringList listPapers(const QString &folder);

class LessonTest : public StudyMode
{
public:
    explicit LessonTest(Tfrm_Main &main) : m_main(main) {}
    void enter(QObject *sender) override;
    // The test window and its clock hidden, the clock reset to "计时开始".
    void leave() override;

private:
    Tfrm_Main &m_main;
};

class FullTest : public StudyMode
{
public:
    explicit FullTest(Tfrm_Main &main) : m_main(main) {}
    void enter(QObject *sender) override;
    // A paper on show is closed first; the program closes on the next request.
    bool letProgramClose() override;
    // The first tick of tim_menu: one sub-entry per paper under each volume.
    void tim_menuTimer();

private:
    Tfrm_Main &m_main;
    bool m_menusFilled{false};
};
