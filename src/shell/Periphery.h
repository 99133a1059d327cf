#pragma once
// The program's periphery: the handwriting pad as the program sees it (starting
// it, closing its window, the setting "start it with the first test of a run" in
// MySet.ini), the updater and its marker file. The only place that names the
// files the program writes outside the content (DataPaths decides where they go).
#include "shell/DataPaths.h"

#include <QString>
#include <QStringList>

class Programs;
struct Services;

inline const QString handPadProgram = QStringLiteral("Data\\hand\\HandWrite.exe");
// Read and written where DataPaths puts the program's own files: the data folder,
// or the user's folder when the data folder cannot take them (an installed copy).
inline const QString &settingsFile = DataPaths::settingsFile;
inline const QString updaterProgram = QStringLiteral("Moravupd.exe");
// The marker the automatic update start writes for the updater.
inline const QString &newsFile = DataPaths::updateMarkerFile;

// Starts the pad, or brings the running one to the front (one pad at a time);
// false when it could not be started.
bool startHandPad(Services &services);
// Asks the pad's window to quit when it is open.
void closeHandPad(Programs &programs);

// "Use_HandWrite" of section "SoftBoot": "1" start the pad, "0" do not, "-1" (also
// for a missing or unreadable file) not decided yet.
QString readHandSetting(const DataPaths &paths);
// False when the file could not be written (the previous file is kept).
bool writeHandSetting(const DataPaths &paths, const QString &value);

// Replaces the marker file with these lines (atomically); false when it could not.
bool writeNewsFile(const DataPaths &paths, const QStringList &lines);
