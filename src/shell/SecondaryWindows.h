#pragma once
// The windows created at start-up after the main window, as the main window
// sees them. The per-lesson test, the topic chooser and the comprehensive test
// are replaced while the program runs; a pointer turns null when its window goes.
#include <QPointer>

class Tfrm_wnnx_list;
class Tfrm_mkcy;
class Tfrm_showwrite;
class Tfrm_jinfanci_study;
class TfrmDDP;
class Tfrm_zhuanti_choice;
class Tfrm_shijuan;

struct SecondaryWindows
{
    QPointer<Tfrm_wnnx_list> frm_wnnx_list;
    QPointer<Tfrm_mkcy> frm_mkcy;
    QPointer<Tfrm_showwrite> frm_showwrite;
    QPointer<Tfrm_jinfanci_study> frm_jinfanci_study;
    QPointer<TfrmDDP> frmDDP;
    QPointer<Tfrm_zhuanti_choice> frm_zhuanti_choice;
    QPointer<Tfrm_shijuan> frm_shijuan;
};
