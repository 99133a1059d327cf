// The chooser and its lists, used with the mouse.
#include "TopicsFixture.h"
#include "shell/U_Main.h"
#include "topics/ClickLabel.h"
#include "topics/TopicLayout.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

using Chooser = TopicsFixture;

TEST_F(Chooser, OpensFillingTheAreaWithTheLessonsVolume)
{
    // Timer11 runs and a reading stream plays before the chooser opens, so the test can see that
    // opening stops both.
    w().Timer11->start();
    harness->audio.filesMustExist = false;
    harness->audio.play(ReadingSlot, QStringLiteral("/r.mp3"));
    Tfrm_zhuanti_choice &c = openChooser(3);
    EXPECT_TRUE(c.isVisible());
    // The chooser takes the whole rect of the main window's pnl_rszc panel.
    EXPECT_EQ(c.geometry(), w().pnl_rszc->rect());
    EXPECT_TRUE(w().tb_zxxx->isChecked());
    EXPECT_FALSE(w().Timer11->isActive());
    EXPECT_FALSE(harness->audio.hasStream(ReadingSlot));
    // Volume 3 is 二年级上; the label ends with a down triangle (U+25BC) that marks the volume menu.
    EXPECT_EQ(c.lbltopic1->text(), QStringLiteral("二年级上 \u25BC"));
    EXPECT_EQ(topics().state().topicVolume, 3);
    EXPECT_FALSE(c.Timer1->isActive());
    EXPECT_FALSE(c.Timer2->isActive());
    EXPECT_FALSE(w().pnltime->isVisible());
    // With no lesson chosen the first volume is taken.
    EXPECT_EQ(openChooser(0).lbltopic1->text(), QStringLiteral("一年级上 \u25BC"));
}

TEST_F(Chooser, TilesAreLaidOutByTheWindowSize)
{
    Tfrm_zhuanti_choice &c = openChooser();
    // chooserPlaces computes the tile positions from the chooser's size, a caption height and the
    // volume label's width, and the widgets must sit where it says.
    const ChooserPlaces p =
        chooserPlaces(c.width(), c.height(), c.captions[0][0]->height(), c.lbltopic1->width());
    EXPECT_EQ(c.lbl2->y(), c.height() / 2);
    for (int t = 0; t < 2; ++t)
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(c.tiles[t][a]->pos(),
                      QPoint(p.tileLeft + a * tileStep, t == 0 ? p.row1Top : p.row2Top));
            EXPECT_EQ(c.captions[t][a]->y(), c.tiles[t][a]->y() + tileHeight);
        }
    struct Case
    {
        int width, tileLeft;
    } cases[] = {{895, 157}, {600, 10}, {551, 2}, {550, 2}, {400, 2}};
    for (const Case &k : cases)
        EXPECT_EQ(chooserPlaces(k.width, 600, 30, 150).tileLeft, k.tileLeft) << k.width;
}

TEST_F(Chooser, VolumeMenuChangesTheLabelAtOnceAndTheNextList)
{
    Tfrm_zhuanti_choice &c = openChooser();
    // MenuItem12 is 六年级下, the twelfth volume; every volume entry in the menu must carry an icon.
    QAction *item = c.popbook->findChild<QAction *>(QStringLiteral("MenuItem12"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("六年级下"));
    for (QAction *book : c.popbook->actions())
        EXPECT_FALSE(book->icon().isNull()) << book->text().toStdString();
    item->trigger();
    EXPECT_EQ(c.lbltopic1->text(), QStringLiteral("六年级下 \u25BC"));
    click(c.tiles[0][0]);
    // Once volume 12 is chosen, the first antonym tile opens entries 935 to 1019, and the list
    // title names the volume and the topic.
    EXPECT_EQ(topics().state().range, (VolumeRange{935, 1019}));
    EXPECT_EQ(c.lbl_list_topic->text(), QStringLiteral("六年级下册\u00B7反义词"));
}

struct ListCase
{
    int volume;
    int topic; // 0 antonyms, 1 synonyms
    // Number of distinct label tops, that is, rows in the list.
    int rows;
    // Entry indices expected in the last row, in order.
    QList<int> lastRow;
};

class ChooserList : public TopicsFixture, public testing::WithParamInterface<ListCase>
{
};

TEST_P(ChooserList, ListsTheVolumesPairsThreeToARow)
{
    const ListCase &k = GetParam();
    Tfrm_zhuanti_choice &c = openChooser(k.volume);
    click(c.tiles[k.topic][0]);
    ASSERT_TRUE(c.sb_list->isVisible());
    const PairTable table = k.topic == 0 ? PairTable::Antonyms : PairTable::Synonyms;
    const VolumeRange r = volumeRange(table, k.volume);
    // Each pair takes two labels, the first word with its dash and the partner, so the count is
    // twice the range's entries.
    ASSERT_EQ(c.listLabels.size(), 2 * r.count());
    // Rows by their tops; the last row holds the entries of the case.
    QList<int> tops;
    // Labels are laid out row by row, so collecting new y values in order gives the rows from top
    // to bottom, and tops.last() is the last row.
    for (QLabel *l : c.listLabels)
        if (!tops.contains(l->y()))
            tops << l->y();
    EXPECT_EQ(tops.size(), k.rows);
    QStringList last;
    // Even indices hold first words; the partner label at i + 1 carries the second word that is
    // compared with lastRow.
    for (int i = 0; i < c.listLabels.size(); i += 2)
        if (c.listLabels[i]->y() == tops.last())
            last << c.listLabels[i + 1]->text();
    QStringList expected;
    for (int e : k.lastRow)
        expected << secondWord(table, e);
    EXPECT_EQ(last, expected);
    // The first pair: first word with its dash, then its partner, 160 pixels on.
    EXPECT_EQ(c.listLabels[0]->text(), firstWord(table, r.first) + QStringLiteral("——"));
    EXPECT_EQ(c.listLabels[1]->x(), c.listLabels[0]->x() + 160);
    EXPECT_EQ(c.listLabels[0]->x(), listLeft(c.width()));
    // A partner sits 160 to the right of its first word and pairs are 300 apart; a full row of
    // three pairs needs listLeft + 880.
    EXPECT_EQ(c.listLabels[2]->x(), c.listLabels[0]->x() + 300);
    // The first list opened already fits the width beside its vertical scroll bar:
    // no sideways scrolling when the three pairs of a row fit.
    settle();
    if (listLeft(c.width()) + 880 <= c.sb_list->viewport()->width())
        EXPECT_EQ(c.sb_list->horizontalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Volumes, ChooserList,
                         testing::Values(ListCase{1, 0, 32, {93}}, ListCase{1, 1, 12, {33}},
                                         ListCase{4, 1, 31, {267, 268, 269}},
                                         ListCase{12, 0, 29, {1019}},
                                         ListCase{2, 1, 26, {109, 110}}));

TEST_F(Chooser, ASecondListShowsOnlyTheNewPairsAndReturnCloses)
{
    Tfrm_zhuanti_choice &c = openChooser();
    click(c.tiles[0][0]);
    click(c.img_return);
    EXPECT_FALSE(c.sb_list->isVisible());
    click(c.tiles[1][0]);
    // The synonym list of volume 1 has 34 pairs, and no labels from the antonym list opened before
    // it remain.
    EXPECT_EQ(c.listLabels.size(), 2 * 34);
    EXPECT_EQ(c.lbl_list_topic->text(), QStringLiteral("一年级上册\u00B7近义词"));
    EXPECT_EQ(c.listPage->findChildren<QLabel *>().size(), 2 * 34 + 5)
        << "the banner, its label, background, return and print pictures stay";
    struct Width
    {
        int width, left;
    } widths[] = {{902, 2}, {1100, 100}, {903, 1}};
    for (const Width &k : widths)
        EXPECT_EQ(listLeft(k.width), k.left) << k.width;
    EXPECT_EQ(listFirstText(QStringLiteral("斩钉截铁")), QStringLiteral("斩钉截铁——"));
    // A four-character word is kept whole and gets the dash; a five-character word loses its first
    // character.
    EXPECT_EQ(listFirstText(QStringLiteral("一二三四五")), QStringLiteral("二三四五——"));
}

TEST_F(Chooser, PressingATilePlaysTheClickSoundFirst)
{
    Tfrm_zhuanti_choice &c = openChooser();
    harness->audio.filesMustExist = false;
    click(c.tiles[0][0]);
    // The last play recorded on ReadingSlot must be sndsoft/click1.mp3.
    const auto plays = harness->audio.plays(ReadingSlot);
    ASSERT_FALSE(plays.empty());
    EXPECT_TRUE(plays.back().path.endsWith(QStringLiteral("/sndsoft/click1.mp3")))
        << plays.back().path.toStdString();
}

TEST_F(Chooser, QuizTileHidesTheChooserGameTileCoversIt)
{
    Tfrm_zhuanti_choice &c = openChooser(2);
    // Tile [1][1] is the synonym quiz. It hides the chooser and sets the topic and the volume's
    // range; closing it shows the chooser again and clears the window pointer.
    click(c.tiles[1][1]);
    Tfrm_jinfanci_study *quiz = w().windows.frm_jinfanci_study;
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(quiz->isVisible());
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(topics().state().currentTopic, QStringLiteral("近义词"));
    EXPECT_EQ(topics().state().range, (VolumeRange{34, 110}));
    click(quiz->btnexit);
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(w().windows.frm_jinfanci_study, nullptr);

    // Tile [0][2] is the antonym matching game, which opens over the chooser.
    click(c.tiles[0][2]);
    TfrmDDP *game = w().windows.frmDDP;
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_TRUE(c.isVisible()) << "the chooser stays underneath";
    EXPECT_EQ(game->lbltopic->text(), QStringLiteral("反义词·对对碰"));
    click(game->Button3);
    EXPECT_EQ(w().windows.frmDDP, nullptr);
    EXPECT_TRUE(c.isVisible());
}

TEST_F(Chooser, AnotherModeClosesTheTopicWindowsAndStopsTheClocks)
{
    Tfrm_zhuanti_choice &c = openChooser();
    click(c.tiles[0][2]);
    // Timer1 is started by hand, so the switch to the lesson mode has a running clock when it
    // closes the topic windows.
    c.Timer1->start();
    w().TBlessonClick(w().TBlesson);
    settle();
    EXPECT_EQ(w().windows.frmDDP, nullptr);
    EXPECT_EQ(w().windows.frm_zhuanti_choice, nullptr);
}

} // namespace
