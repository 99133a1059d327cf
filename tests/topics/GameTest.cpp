// The matching game window, used with the mouse, and its best-time file.
#include "TopicsFixture.h"
#include "platform/ini/IniFile.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Skins.h"
#include "shell/U_Main.h"
#include "topics/ClickLabel.h"
#include "topics/UDDP.h"
#include "topics/U_zhuanti_choice.h"
#include <QDir>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class Game : public TopicsFixture
{
protected:
    TfrmDDP &open(int volume = 1, int topic = 0)
    {
        return openTile(&SecondaryWindows::frmDDP, volume, topic, 2);
    }
    Tfrm_zhuanti_choice &chooser() { return *topics().chooser(); }
    // The shown card whose caption is the partner of card i.
    int partnerOf(const TfrmDDP &g, int i)
    {
        for (int k = 0; k < boardSide * boardSide; ++k)
            if (k != i && g.game().card(k).shown &&
                g.game().card(k).caption == g.game().card(i).hint)
                return k;
        return -1;
    }
    int notPartnerOf(const TfrmDDP &g, int i)
    {
        for (int k = 0; k < boardSide * boardSide; ++k)
            if (k != i && g.game().card(k).shown &&
                g.game().card(k).caption != g.game().card(i).hint)
                return k;
        return -1;
    }
    int firstShown(const TfrmDDP &g)
    {
        for (int k = 0; k < boardSide * boardSide; ++k)
            if (g.game().card(k).shown)
                return k;
        return -1;
    }
    // Clears the board with the mouse; the last pair wins.
    void clearBoard(TfrmDDP &g)
    {
        for (int a = firstShown(g); a >= 0; a = firstShown(g)) {
            const int b = partnerOf(g, a);
            ASSERT_GE(b, 0);
            click(g.cards[a]);
            click(g.cards[b]);
        }
    }
    QString iniPath() { return dir.filePath(QStringLiteral("Data/systxt/MyGame.ini")); }
};

TEST_F(Game, ShowsThePromptWithNoCardsAndStartsTheMusic)
{
    harness->audio.filesMustExist = false;
    TfrmDDP &g = open();
    EXPECT_EQ(g.lblinfo->text(), QStringLiteral("请点击“开始”按钮开始吧！"));
    EXPECT_EQ(g.infoFontSize(), 22);
    for (QPushButton *card : g.cards)
        EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(g.rb[0]->isChecked());
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("00:00"));
    EXPECT_TRUE(harness->audio.isPlaying(MusicSlot));
    const auto music = harness->audio.plays(MusicSlot);
    ASSERT_FALSE(music.empty());
    EXPECT_TRUE(music.back().loop);
    click(g.Button2);
    ASSERT_FALSE(harness->dialogs.boxes.isEmpty());
    EXPECT_EQ(harness->dialogs.boxes.last().caption, QStringLiteral("《对对碰》说明！"));
    EXPECT_TRUE(harness->dialogs.boxes.last().text.startsWith(
        QStringLiteral("\u3000\u3000《对对碰》规则：\r\r１、")));
    click(g.Button3);
    EXPECT_FALSE(harness->audio.hasStream(MusicSlot)) << "the music goes with the game";
}

TEST_F(Game, StartDealsTheLevelsGridAndTheInfoLineStartsToo)
{
    TfrmDDP &g = open(1);
    click(g.lblinfo); // the opening prompt starts the game
    EXPECT_TRUE(chooser().Timer1->isActive());
    int shown = 0;
    for (QPushButton *card : g.cards)
        shown += card->isVisible();
    EXPECT_EQ(shown, 12) << "volume 1, level 1: 4 x 3";
    EXPECT_EQ(g.lblinfo->text(), QStringLiteral("创造新记录，我行！"));
    click(g.lblinfo); // the info line no longer starts anything
    EXPECT_TRUE(harness->dialogs.boxes.isEmpty());

    // Another level chosen, then 开始 answered No: the game goes on unchanged.
    click(g.levelLabels[2]);
    EXPECT_TRUE(g.rb[2]->isChecked());
    harness->dialogs.script({false});
    click(g.Button1);
    EXPECT_EQ(harness->dialogs.boxes.last().caption, QStringLiteral("重新来一局？"));
    EXPECT_EQ(g.game().level(), 1);
    harness->dialogs.script({true});
    click(g.Button1);
    EXPECT_EQ(g.game().level(), 3);
    shown = 0;
    for (QPushButton *card : g.cards)
        shown += card->isVisible();
    EXPECT_EQ(shown, 30) << "volume 1, level 3: 6 x 5";
}

TEST_F(Game, PickingWithTheMouse)
{
    TfrmDDP &g = open(5);
    g.cardClick(0); // before 开始 (the cards are hidden then): nothing
    EXPECT_FALSE(g.cards[0]->property("picked").toBool());
    click(g.Button1);
    const int a = firstShown(g);
    const int wrong = notPartnerOf(g, a);
    click(g.cards[a]);
    EXPECT_TRUE(g.cards[a]->property("picked").toBool());
    click(g.cards[wrong]);
    EXPECT_FALSE(g.cards[a]->property("picked").toBool());
    EXPECT_TRUE(g.cards[wrong]->property("picked").toBool());
    EXPECT_EQ(chooser().timer1Tag, 10);
    EXPECT_EQ(harness->audio.wavs().size(), 1u);
    EXPECT_TRUE(g.tim_wrong->isActive());
    g.tim_wrongTimer();
    EXPECT_FALSE(g.fla_wrong->isVisible());
    const int b = partnerOf(g, wrong);
    click(g.cards[b]);
    EXPECT_FALSE(g.cards[b]->isVisible());
    EXPECT_FALSE(g.cards[wrong]->isVisible());
    EXPECT_EQ(g.game().pairsRemoved(), 1);
    EXPECT_EQ(g.flashword->pos(), g.cards[b]->pos());
    g.Timer1Timer();
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("用时：00分11秒"));
}

TEST_F(Game, TimeUpAfterFifteenMinutesLeavesTheBoardInert)
{
    TfrmDDP &g = open(5);
    click(g.Button1);
    for (int s = 0; s < 899; ++s)
        g.Timer1Timer();
    EXPECT_TRUE(chooser().Timer1->isActive());
    g.Timer1Timer();
    EXPECT_FALSE(chooser().Timer1->isActive());
    EXPECT_EQ(harness->dialogs.boxes.last().caption, QStringLiteral("游戏时间到！"));
    EXPECT_EQ(harness->dialogs.boxes.last().kind, FakeDialogs::Kind::QuestionOk)
        << "the question icon";
    const int a = firstShown(g);
    click(g.cards[a]);
    EXPECT_FALSE(g.cards[a]->property("picked").toBool());
}

TEST_F(Game, ARecordIsWrittenReadBackAndBeaten)
{
    TfrmDDP &g = open(5, 1);
    click(g.levelLabels[1]);
    click(g.Button1);
    for (int s = 0; s < 75; ++s)
        g.Timer1Timer();
    clearBoard(g);
    EXPECT_FALSE(chooser().Timer1->isActive());
    EXPECT_EQ(platform::IniFile(iniPath()).read(QStringLiteral("近义词对对碰"),
                                                QStringLiteral("book5_2"), QString()),
              QStringLiteral("75"));
    EXPECT_EQ(harness->dialogs.boxes.last().caption, QStringLiteral("你赢了！"));
    EXPECT_EQ(harness->dialogs.boxes.last().text,
              QStringLiteral(
                  "恭喜你创造新记录！\r\r你本次用时：01分15秒！\r\r重新开始请点击“开始”按钮！"));
    EXPECT_EQ(g.lblinfo->text(), QStringLiteral("恭喜你创造新记录！用时：01分15秒"));

    // Read back at the next 开始; an equal time is no record, a shorter one is.
    click(g.Button1);
    EXPECT_EQ(g.lblinfo->text(), QStringLiteral("本难度最快记录:01分15秒"));
    for (int s = 0; s < 75; ++s)
        g.Timer1Timer();
    clearBoard(g);
    EXPECT_EQ(harness->dialogs.boxes.last().text,
              QStringLiteral("恭喜你赢得本次游戏，如果要继续，请点击“开始”按钮！"));
    click(g.Button1);
    for (int s = 0; s < 40; ++s)
        g.Timer1Timer();
    clearBoard(g);
    EXPECT_EQ(platform::IniFile(iniPath()).read(QStringLiteral("近义词对对碰"),
                                                QStringLiteral("book5_2"), QString()),
              QStringLiteral("40"));
    // Other levels and the other topic have their own keys.
    EXPECT_TRUE(platform::IniFile(iniPath())
                    .read(QStringLiteral("反义词对对碰"), QStringLiteral("book5_2"), QString())
                    .isEmpty());
}

TEST_F(Game, ADamagedFileReadsAsNoRecord)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Data/systxt")));
    // A stored 0 shows as a time, but like no time at all it is beaten by any win.
    const std::pair<QByteArray, QString> files[] = {
        {QByteArray("\x00\xff\xfe garbage [[[\n\x01", 17), QStringLiteral("创造新记录，我行！")},
        {QByteArray("[反义词对对碰]\nbook1_1=abc\n"), QStringLiteral("创造新记录，我行！")},
        {QByteArray("[反义词对对碰]\nbook1_1=0\n"), QStringLiteral("本难度最快记录:00分00秒")}};
    for (const auto &[bytes, shown] : files) {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        TfrmDDP &g = open(1);
        click(g.Button1);
        EXPECT_EQ(g.lblinfo->text(), shown);
        g.Timer1Timer();
        clearBoard(g);
        EXPECT_EQ(harness->dialogs.boxes.last().text.left(9), QStringLiteral("恭喜你创造新记录！"));
        EXPECT_EQ(platform::IniFile(iniPath()).read(QStringLiteral("反义词对对碰"),
                                                    QStringLiteral("book1_1"), QString()),
                  QStringLiteral("1"));
        click(g.Button3);
    }
}

} // namespace

namespace {

// The info line reads well in every state (the record line's dark red stands on
// a pale ground), and the win movie shows over the board without a white box,
// above the record line and inside the window.
TEST_F(Game, TheInfoLineReadsAndTheWinMovieKeepsClearOfIt)
{
    harness->audio.filesMustExist = false;
    TfrmDDP &g = open(5, 1);
    const auto readable = [&](const char *when) {
        settle();
        const QColor text = g.lblinfo->palette().color(QPalette::WindowText);
        EXPECT_GE(contrastRatio(text, g.infoGround()), 4.5)
            << when << ": " << text.name().toStdString() << " on "
            << g.infoGround().name().toStdString();
        // What is drawn beside the text (in the label's padding) is that ground.
        const QImage shot = g.grab().toImage();
        const QPoint inside = g.lblinfo->geometry().topLeft() + QPoint(4, g.lblinfo->height() / 2);
        EXPECT_LT(contrastRatio(QColor(shot.pixel(inside)), g.infoGround()), 1.3) << when;
    };
    readable("the prompt");
    click(g.Button1);
    readable("the best time");
    clearBoard(g);
    readable("the record");
    EXPECT_TRUE(g.fla_good->transparent());
    EXPECT_TRUE(g.fla_wrong->transparent());
    const QRect movie = g.fla_good->geometry();
    EXPECT_TRUE(g.rect().contains(movie)) << "the win movie runs off the window";
    EXPECT_FALSE(movie.intersects(g.lblinfo->geometry())) << "it covers the record line";
    EXPECT_LE(movie.bottom(), g.imgbot->y());
}

// The level choice, the buttons and the title banner side by side at every width
// of the main window from a 1024-pixel screen up: nothing covers another, nor a
// card of the largest grid, and each level is chosen by a click on its label.
TEST_F(Game, TheLevelChoiceStandsClearOfTheBannerAndTheButtons)
{
    harness->audio.filesMustExist = false;
    TfrmDDP &g = open(5, 0);
    for (const int width : {1024, 1081, 1280, 1366, 1920}) {
        w().resize(width, 728);
        settle();
        click(g.levelLabels[2]); // the largest grid
        click(g.Button1);
        const QList<QWidget *> fixed{g.img_list_bg, g.lbltopic, g.Button1, g.Button2, g.Button3};
        for (int i = 0; i < 3; ++i) {
            const QWidget *level[] = {g.rb[i], g.levelLabels[i]};
            for (const QWidget *part : level) {
                const QRect r = part->geometry();
                EXPECT_TRUE(g.rect().contains(r)) << width << ": level " << i + 1;
                for (const QWidget *other : fixed)
                    EXPECT_FALSE(r.intersects(other->geometry()))
                        << width << ": level " << i + 1 << " on "
                        << other->objectName().toStdString();
                for (const QPushButton *card : g.cards)
                    if (card->isVisible())
                        EXPECT_FALSE(r.intersects(card->geometry()))
                            << width << ": level " << i + 1 << " on a card";
            }
            EXPECT_FALSE(g.levelLabels[i]->geometry().intersects(g.rb[(i + 1) % 3]->geometry()));
        }
        for (int i = 0; i < 3; ++i) {
            click(g.levelLabels[i]);
            EXPECT_TRUE(g.rb[i]->isChecked()) << width << ": level " << i + 1;
        }
    }
}

} // namespace
