#pragma once
// The main window on the sample data (with the volume 1 test bank and a paper
// with every kind), the tests plugged in.
#include "exams/PaperWidgets.h"
#include "exams/U_mkcy.h"
#include "exams/U_shijuan.h"
#include "support/MainWindowHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class ExamsFixture : public testing::Test
{
protected:
    void SetUp() override;

    Tfrm_Main &w() const { return harness->main(); }
    // Opens the per-lesson test of 天地人 (volume 1, unit 2, lesson 1) by clicking tbtest.
    Tfrm_mkcy *openLessonTest();
    // Fills the test menu (the first tick of tim_menu) and opens the sample paper.
    Tfrm_shijuan *openPaper();
    // Clicks a control as a child would: at its centre, on its window; fails when
    // another widget covers that place.
    static void click(QWidget *control);
    // Types text into the focused control: ASCII by key presses, Chinese as an
    // input method commits it.
    static void type(QWidget *control, const QString &text);
    // What of the paper is drawn at x or right of it, in paper coordinates: the
    // class and name of each such control with its extent.
    static QStringList drawnBeyond(const PaperWindow &test, int x);
    // The files played in sound_stream, as "folder/name".
    QStringList heard() const;

    QTemporaryDir dir;
    std::unique_ptr<MainWindowHarness> harness;
};
