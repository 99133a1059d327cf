#pragma once
// The main window on the sample data folder with the special topics plugged in,
// and a click that reaches a control the way a child's does: at its place in
// the window, delivered to whatever widget is there.
#include "support/MainWindowHarness.h"
#include "topics/Topics.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class TopicsFixture : public testing::Test
{
protected:
    void SetUp() override;

    Tfrm_Main &w() const { return harness->main(); }
    Topics &topics() const;
    // 专项学习 pressed with a lesson of this volume selected (0: none selected).
    Tfrm_zhuanti_choice &openChooser(int volume = 1);
    // A left click at the control's place in its window (its centre, or at, in the
    // control's own coordinates). Fails the test when another widget covers it.
    void click(QWidget *control, QPoint at = QPoint(-1, -1));
    // Runs the events posted so far (deferred deletions included).
    static void settle();

    QTemporaryDir dir;
    std::unique_ptr<MainWindowHarness> harness;
};
