#pragma once
// Plugs the per-lesson test (tbtest) and the comprehensive test (the menu
// pop_ceshi, filled by the first tick of tim_menu) into the main window.
class Tfrm_Main;

void installExams(Tfrm_Main &main);
