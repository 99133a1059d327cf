#pragma once
// Plugs the drills and dictation into the main window.
class Tfrm_Main;

void installDrills(Tfrm_Main &main);
