#pragma once
// The main window on the sample data folder with the special topics plugged in,
// and a click that reaches a control the way a child's does: at its place in
// the window, delivered to whatever widget is there.
#include "shell/U_Main.h"
#include "support/MainWindowHarness.h"
#include "topics/ClickLabel.h"
#include "topics/Topics.h"
#include "topics/U_zhuanti_choice.h"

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
    // The chooser of that volume, then the tile of a topic (0 反义词, 1 近义词) and
    // action (1 quiz, 2 game) clicked; the window the tile opened.
    template <typename Window>
    Window &openTile(QPointer<Window> SecondaryWindows::*slot, int volume, int topic, int action)
    {
        click(openChooser(volume).tiles[topic][action]);
        return *(w().windows.*slot);
    }
    // A left click at the control's place in its window (its centre, or at, in the
    // control's own coordinates). Fails the test when another widget covers it.
    void click(QWidget *control, QPoint at = QPoint(-1, -1));
    // Runs the events posted so far (deferred deletions included).
    static void settle();

    QTemporaryDir dir;
    std::unique_ptr<MainWindowHarness> harness;
};
