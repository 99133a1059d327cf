#pragma once
// Plugs the lesson modes into the main window: lesson study, word study, quick
// memorization and the new-character table.
class Tfrm_Main;

void installLearning(Tfrm_Main &main);
