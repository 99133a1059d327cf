/*
 * Registers a new FourChoiceDrills and a new Dictation as the main window's Drills and Dictation
 * modes.
 */
#include "drills/InstallDrills.h"

#include "drills/Dictation.h"
#include "drills/FourChoiceDrills.h"
#include "shell/U_Main.h"

void installDrills(Tfrm_Main &main)
{
    main.installMode(ModeId::Drills, std::make_unique<FourChoiceDrills>(main));
    main.installMode(ModeId::Dictation, std::make_unique<Dictation>(main));
}
