#pragma once
// Checks a data folder for what the program reads: the files of its layout,
// well-formed XML, values that decode, and the recordings the character data names.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct DataProblem
{
    QString path;    // relative to the data folder, "/" separators
    QString problem; // what is wrong, one line
};

// The files every data folder holds (relative to the data folder). The files the
// program writes itself (MySet.ini, MyGame.ini, news.txt) are not among them. A
// Windows program "X.exe" among them may be a native program "X" instead.
QStringList requiredDataFiles();

// dataFolder: the folder named Data (or DATA) itself. progress, when given, hears
// the steps done of the whole (the layout, then each volume's files).
QList<DataProblem> checkDataFolder(const QString &dataFolder,
                                   const std::function<void(int done, int total)> &progress = {});
