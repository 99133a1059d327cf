#pragma once
// Builds the program's windows offscreen on a fixture data folder with every
// service replaced by its test double.
#include "support/FakeAnswerRecord.h"
#include "support/FakeAudio.h"
#include "support/FakeDialogs.h"
#include "support/FakeMovies.h"
#include "support/FakePrograms.h"
#include "support/ScriptedRandom.h"

#include "app/StartupWindows.h"
#include "shell/Services.h"

#include <QList>
#include <memory>

class FixtureBuilder;
class QTreeWidgetItem;
class Tfrm_Main;

class MainWindowHarness
{
public:
    // root: the folder that holds "Data". Nothing is created until start().
    // realMovies: players to use instead of the recording doubles (the UI tour
    // photographs the real movies).
    explicit MainWindowHarness(const QString &root, MovieFactory *realMovies = nullptr);
    ~MainWindowHarness();

    // Creates the windows (the main window's start-up runs) and, when show is
    // true, shows the main window at its design size (its first show runs).
    Tfrm_Main &start(bool show = true);
    Tfrm_Main &main() const;

    // The catalog node at this path of indices from the top level, or null.
    QTreeWidgetItem *node(const QList<int> &path) const;
    // Selects that node as a click would; false when there is no such node.
    bool select(const QList<int> &path);
    // Texts of the boxes shown so far, "caption|text" each.
    QStringList boxTexts() const;

    FakeDialogs dialogs;
    FakeAudio audio;
    FakeMovies movies;
    FakePrograms programs;
    ScriptedRandom random;
    DataPaths paths;
    FakeAnswerRecord answers;
    Services services;
    std::unique_ptr<StartupWindows> windows;
};

// The sample catalog the shell tests share: 一年级上册 (units 汉语拼音, 识字（一）,
// 课文), 一年级下册 (one unit, no character file), 二年级上册 (three units), each
// with the character records of its lessons.
void writeSampleData(FixtureBuilder &fixture);
