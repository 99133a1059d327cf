#pragma once
// The pictures of the menus' items (30 x 30, drawn by the program): the settings
// menu's voice prompts, pad, skins, test font size and update, and the books of
// the twelve volumes.
#include <QIcon>
#include <QString>

// "voice", "pad", "skins", "size", "update"; an unknown name gives a null icon.
QIcon settingsIcon(const QString &name);
// A book in the colour of its grade with the volume's number on it (1 ... 12);
// out of range gives a null icon.
QIcon volumeIcon(int volume);
