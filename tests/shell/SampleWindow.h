#pragma once
// A main window on the sample data folder, for the tests of the shell.
#include "shell/U_Main.h"
#include "support/FixtureBuilder.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

class SampleWindow : public testing::Test
{
protected:
    // The data folder is written; the windows are not created until start().
    SampleWindow() { writeSampleData(fixture); }

    Tfrm_Main &start(bool show = true) { return harness.start(show); }
    SharedState &state() { return harness.main().shared(); }

    QTemporaryDir tmp;
    FixtureBuilder fixture{tmp.path()};
    MainWindowHarness harness{tmp.path()};
};

// A mode that only records that its entry ran.
class RecordingMode : public StudyMode
{
public:
    explicit RecordingMode(QStringList &log, QString name) : m_log(log), m_name(std::move(name)) {}
    void enter(QObject *sender) override
    {
        m_log.append(m_name + QLatin1Char(':') + (sender ? sender->objectName() : QString()));
    }
    void relayout() override { m_log.append(m_name + QStringLiteral(":relayout")); }
    void areaResized() override { m_log.append(m_name + QStringLiteral(":area")); }

private:
    QStringList &m_log;
    QString m_name;
};
