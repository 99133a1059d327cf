/*
 * Registers the four learning modes with the main window. Lesson study and the new-character table
 * go in through their own install functions; word study and quick memorization are created here.
 */
#include "learning/InstallLearning.h"

#include "learning/LessonStudy.h"
#include "learning/QuickMemorization.h"
#include "learning/U_ShengZi.h"
#include "learning/WordStudy.h"
#include "shell/U_Main.h"

void installLearning(Tfrm_Main &main)
{
    installLessonStudy(main);
    main.installMode(ModeId::WordStudy, std::make_unique<WordStudy>(main));
    main.installMode(ModeId::QuickMemo, std::make_unique<QuickMemorization>(main));
    installShengZiTable(main);
}
