/*
 * Owns the main window and, once, creates the secondary windows into the main window's slots. On
 * destruction it frees the secondary windows that have no parent, then the main window.
 */
#include "app/StartupWindows.h"

#include "drills/U_wnnx_list.h"
#include "exams/U_mkcy.h"
#include "exams/U_shijuan.h"
#include "shell/U_Main.h"
#include "shell/U_showWrite.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include <utility>

StartupWindows::StartupWindows(Services &services, bool secondaryNow)
    : m_main(std::make_unique<Tfrm_Main>(services))
{
    if (secondaryNow)
        createSecondaryWindows();
}

void StartupWindows::createSecondaryWindows()
{
    // std::exchange returns the old flag, so a second call returns before creating a second set of
    // windows.
    if (std::exchange(m_secondaryCreated, true))
        return;
    m_main->buildHiddenMemo();
    SecondaryWindows &w = m_main->windows;
    w.frm_wnnx_list = new Tfrm_wnnx_list;
    w.frm_mkcy = new Tfrm_mkcy(*m_main);
    w.frm_showwrite = new Tfrm_showwrite(m_main->services());
    w.frm_jinfanci_study = new Tfrm_jinfanci_study;
    w.frmDDP = new TfrmDDP;
    w.frm_zhuanti_choice = new Tfrm_zhuanti_choice;
    w.frm_shijuan = new Tfrm_shijuan(*m_main);
}

StartupWindows::~StartupWindows()
{
    // A window embedded in the main window goes with it; the others are ours.
    SecondaryWindows &w = m_main->windows;
    const QList<QWidget *> windows{w.frm_wnnx_list,      w.frm_mkcy, w.frm_showwrite,
                                   w.frm_jinfanci_study, w.frmDDP,   w.frm_zhuanti_choice,
                                   w.frm_shijuan};
    // A window with a parent is deleted by Qt along with that parent, so deleting it here would
    // free it twice; empty slots are skipped when the secondary windows were never made.
    for (QWidget *window : windows)
        if (window && !window->parent())
            delete window;
    m_main.reset();
}
