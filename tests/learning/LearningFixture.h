/*
 * Builds a small data folder with FixtureBuilder, then starts the main window on it through
 * MainWindowHarness with the lesson modes installed, and leaves the three-entry lesson selected.
 * The catalog is written first and the character records of volumes 1, 4 and 10 next, all before
 * the harness starts, because the harness reads this folder. Tests then move between lessons by
 * the Lesson enum, read newly played sound files through heard(), and fetch fake movie players by
 * name.
 */
#pragma once
// The main window on a small data folder with the lesson modes plugged in.
//
// Volume 1 (一年级上册): unit 汉语拼音 (a o e); unit 识字（一） with the lessons
// 一字 (长: readings 1 and 3 only, a one-character second compound word), 三字
// (大 小 多), 九字 (9 entries), 四十一字 (41 entries); unit 课文 with 秋天 (2).
// Volume 4 holds 95 characters (92 in unit 1, 3 in unit 2); volume 10 has one
// lesson. Volumes 2-9 are catalog nodes only.
#include "learning/InstallLearning.h"
#include "shell/U_Main.h"
#include "support/FixtureBuilder.h"
#include "support/MainWindowHarness.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class LearningFixture : public testing::Test
{
protected:
    // Each value indexes the paths table in select(), so the two must stay in the same order.
    enum Lesson { OneEntry, ThreeEntries, NineEntries, FortyOneEntries, Autumn, Pinyin, Volume10 };

    void SetUp() override
    {
        using FB = FixtureBuilder;
        FixtureBuilder fb(dir.path());
        // Volume v takes names.at(v - 1).
        const QStringList names{"一年级上册", "一年级下册", "二年级上册", "二年级下册",
                                "三年级上册", "三年级下册", "四年级上册", "四年级下册",
                                "五年级上册", "五年级下册"};
        QList<CatalogNode> volumes;
        for (int v = 1; v <= 10; ++v) {
            // Only volume 1 gets real units; every other volume gets one unit 第一组 holding a single
            // lesson 课文.
            if (v == 1)
                volumes << FB::volume(
                    names.at(0), {FB::unit(QStringLiteral("汉语拼音"), {QStringLiteral("a o e")}),
                                  FB::unit(QStringLiteral("识字（一）"),
                                           {QStringLiteral("一字"), QStringLiteral("三字"),
                                            QStringLiteral("九字"), QStringLiteral("四十一字")}),
                                  FB::unit(QStringLiteral("课文"), {QStringLiteral("秋天")})});
            else
                volumes << FB::volume(names.at(v - 1), {FB::unit(QStringLiteral("第一组"),
                                                                 {QStringLiteral("课文")})});
        }
        fb.catalog(volumes);

        // The two lesson201 and lesson202 entries are spelled out field by field rather than with
        // FB::word, so readings, compounds, sentence and bx_shengzi can each be set or left out.
        QList<CharacterRecord> one{
            {QStringLiteral("lesson201"),
             {{"Chinese", "长"},
              {"PinYin1", " cháng "},
              {"PinYin3", "zhǎng"},
              {"ZuCi1", "长短"},
              {"ZuCi2", "长"},
              {"ZuCi3", "长大"},
              {"ZaoJu", "小树长高了。"},
              {"bx_shengzi", "1"}}},
            {QStringLiteral("lesson202"),
             {{"Chinese", "大"},
              {"PinYin1", "dà"},
              {"PinYin2", "dài"},
              {"ZuCi1", "大小"},
              {"ZuCi2", "大人"},
              {"ZuCi3", "大家"},
              {"ZaoJu", "大家好。"}}},
            FB::word(QStringLiteral("lesson202"), QStringLiteral("小"), QStringLiteral("xiǎo"),
                     true, {QStringLiteral("大小")}),
            FB::word(QStringLiteral("lesson202"), QStringLiteral("多"), QStringLiteral("duō"), true,
                     {QStringLiteral("多少"), QStringLiteral("很多")}),
        };
        // Nine lesson203 entries, entry(0) to entry(8), with pinyin n0 to n8.
        for (int i = 0; i < 9; ++i)
            one << FB::word(QStringLiteral("lesson203"), entry(i), QStringLiteral("n%1").arg(i));
        // Entries start at 100 so they never share a character with lesson203; pinyin runs f0 to
        // f40.
        for (int i = 0; i < 41; ++i)
            one << FB::word(QStringLiteral("lesson204"), entry(100 + i),
                            QStringLiteral("f%1").arg(i));
        one << FB::word(QStringLiteral("lesson301"), QStringLiteral("秋"), QStringLiteral("qiū"))
            << FB::word(QStringLiteral("lesson301"), QStringLiteral("天"), QStringLiteral("tiān"));
        fb.hanzi(1, one);

        // Volume 4 uses entries 200-291 and 300-302, again apart from volume 1's characters.
        QList<CharacterRecord> four;
        for (int i = 0; i < 92; ++i)
            four << FB::word(QStringLiteral("lesson101"), entry(200 + i), QStringLiteral("a"));
        for (int i = 0; i < 3; ++i)
            four << FB::word(QStringLiteral("lesson201"), entry(300 + i), QStringLiteral("b"));
        fb.hanzi(4, four);
        fb.hanzi(10, {FB::word(QStringLiteral("lesson101"), QStringLiteral("湖"),
                               QStringLiteral("hú"))});

        // The harness must start before installLearning(), and a lesson must be selected before
        // any mode runs.
        harness = std::make_unique<MainWindowHarness>(dir.path());
        harness->start();
        installLearning(w());
        select(ThreeEntries);
    }

    // A one-character entry of the generated lessons.
    static QString entry(int i) { return QString(QChar(0x4e00 + 0x200 + i)); }

    Tfrm_Main &w() const { return harness->main(); }
    void select(Lesson lesson)
    {
        // Each path leads to a tree node: a leading 0, then volume, unit and lesson indexes.
        // Volume10 is {0, 9, 0, 0}, the tenth volume's first unit and lesson, and Pinyin is {0, 0,
        // 0, 0}, the first unit of volume 1.
        const QList<int> paths[] = {{0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, 1, 2}, {0, 0, 1, 3},
                                    {0, 0, 2, 0}, {0, 0, 0, 0}, {0, 9, 0, 0}};
        ASSERT_TRUE(harness->select(paths[lesson])) << lesson;
    }
    // The file names played in a slot since the last call.
    QStringList heard(int slot = SoundSlot)
    {
        QStringList files;
        const auto plays = harness->audio.plays(slot);
        for (std::size_t i = m_seen[slot]; i < plays.size(); ++i)
            files << QFileInfo(plays[i].path).fileName();
        m_seen[slot] = plays.size();
        return files;
    }
    // Looks the player up by name and records a failure naming it when the harness has none.
    FakePlayer &player(const char *name) const
    {
        FakePlayer *p = harness->movies.player(QString::fromLatin1(name));
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindowHarness> harness;

private:
    // One zero-initialised counter per audio slot, so slot must be 0, 1 or 2.
    std::size_t m_seen[3]{};
};
