#pragma once
// The main window on a small data folder with the drills and dictation plugged in.
//
// Volume 一年级上册: unit 汉语拼音 (a o e), unit 识字（一） with the lessons
// 天地人你我 (5 entries, 地 not must-master), 上下 (2, none must-master), 大小多
// (3) and 一 (1), unit 课文 with 四十字 (40 entries).
#include "drills/Dictation.h"
#include "drills/FourChoiceDrills.h"
#include "support/MainWindowHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class DrillsFixture : public testing::Test
{
protected:
    void SetUp() override;

    Tfrm_Main &w() const { return harness->main(); }
    FourChoiceDrills &drills() const;
    Dictation &dictation() const;
    // Select a lesson of the catalog: 0 天地人你我, 1 上下, 2 大小多, 3 一, 4 四十字,
    // 5 the pinyin unit's lesson.
    void selectLesson(int which);
    // The files played in sound_stream since the last call, as "folder/name".
    QStringList heard();

    QTemporaryDir dir;
    std::unique_ptr<MainWindowHarness> harness;

private:
    std::size_t m_seen{0};
};
