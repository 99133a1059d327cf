/*
 * Builds and runs the matching-game window: a title banner, three level radio buttons with
 * clickable labels, start, rules and back buttons, a backdrop, an info strip along the bottom, a
 * square grid of card buttons and three movie players for a match, a wrong pick and a win. The
 * game itself lives in m_game. This window deals it at 开始, passes card clicks to it, mirrors its
 * picked flags into card styles and shows its seconds as clock text. The per-second clock is the
 * chooser's Timer1, reached through clock(); cards react only while that timer runs, and
 * Timer1Timer handles one tick of it. showEvent puts the window back in its waiting state and
 * closeEvent stops the game and the clock. Best times are read at start and written at a win
 * through the ini file named by bestTimeFile.
 */
#include "topics/UDDP.h"

#include "platform/ini/IniFile.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Fonts.h"
#include "shell/Skins.h"
#include "shell/U_Main.h"
#include "topics/ClickLabel.h"
#include "topics/TopicPictures.h"
#include "topics/Topics.h"
#include "topics/U_zhuanti_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace {

// Card colours (Windows colour numbers): idle, picked, under the mouse, border.
constexpr int idleColor = 15916407;
constexpr int pickedColor = 6286588;
constexpr int hotColor = 8454016;
constexpr int shadowColor = 6184542;

// The placeholders follow the arg order: %1 idle, %2 picked, %3 hot and %4 border. Hover uses %3,
// and the picked property or a press uses %2. The [picked="true"] selector is only looked at again
// after a repolish, which styleCard does whenever the flag changes.
QString cardStyle()
{
    return QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid %4;"
                          " border-radius: 6px; }"
                          "QPushButton:hover { background: %3; }"
                          "QPushButton[picked=\"true\"], QPushButton:pressed { background: %2; }")
        .arg(fromWindowsColor(idleColor).name(), fromWindowsColor(pickedColor).name(),
             fromWindowsColor(hotColor).name(), fromWindowsColor(shadowColor).name());
}

// The level captions, indexed like rb and levelLabels, in UTF-8 and turned into text with
// QString::fromUtf8 in build.
const char *const levelNames[] = {"简单", "一般", "稍难"};

} // namespace

// Only names and titles the widget. m_topics stays null and no children are built, so every
// handler that tests m_topics returns at once.
TfrmDDP::TfrmDDP(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDDP"));
    setWindowTitle(QStringLiteral("对对碰"));
}

// Delegates to the plain constructor, then keeps the Topics pointer. With WA_DeleteOnClose,
// close() schedules this window's deletion.
TfrmDDP::TfrmDDP(Topics &topics, QWidget *parent) : TfrmDDP(parent)
{
    m_topics = &topics;
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

// Creates every child at a placeholder position; FormResize, showEvent and Button1Click place them
// for real. Qt stacks later siblings above earlier ones, which is why Button1Click lowers imgbg
// and this method raises the movies at its end.
void TfrmDDP::build()
{
    Services &services = m_topics->main().services();
    imgself = new QLabel(this);
    imgself->setObjectName(QStringLiteral("imgself"));
    imgself->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    img_list_bg = new QLabel(this);
    img_list_bg->setObjectName(QStringLiteral("img_list_bg"));
    img_list_bg->setPixmap(ribbonPicture(QSize(363, 93), 3));
    img_list_bg->setGeometry(0, 0, 363, 93);
    lbltopic = new QLabel(this);
    lbltopic->setObjectName(QStringLiteral("lbltopic"));
    lbltopic->setFont(windowsFont(QStringLiteral("微软雅黑"), 27, true));
    lbltopic->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    lbltopic->setAlignment(Qt::AlignCenter);
    lbltopic->setGeometry(0, 0, 364, 94);

    const QFont font = windowsFont(QStringLiteral("宋体"), 16, true);
    for (int i = 0; i < 3; ++i) {
        rb[i] = new QRadioButton(this);
        rb[i]->setObjectName(QStringLiteral("rb%1").arg(i + 1));
        rb[i]->setGeometry(0, 30, 22, 30);
        levelLabels[i] =
            new ClickLabel(QStringLiteral("lbl%1").arg(i + 1).toLatin1().constData(), this);
        levelLabels[i]->setText(QString::fromUtf8(levelNames[i]));
        levelLabels[i]->setFont(font);
        levelLabels[i]->setStyleSheet(QStringLiteral("QLabel { color: #1E3A5F; }"));
        levelLabels[i]->setCursor(Qt::PointingHandCursor);
        levelLabels[i]->setGeometry(0, 30, 60, 30);
        // Clicking a caption checks its radio button. Sibling radio buttons are auto-exclusive, so
        // the other two uncheck.
        connect(levelLabels[i], &ClickLabel::clicked, this, [this, i] { rb[i]->setChecked(true); });
    }
    // Pairs each member slot with its caption. The loop writes through the pointer, so Button1,
    // Button2 and Button3 get the buttons in this order, and their object names follow the same
    // order.
    const std::pair<QPushButton **, const char *> buttons[] = {
        {&Button1, "开始"}, {&Button2, "说明"}, {&Button3, "返回"}};
    for (int i = 0; i < 3; ++i) {
        auto [button, text] = buttons[i];
        *button = new QPushButton(QString::fromUtf8(text), this);
        (*button)->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        (*button)->setFont(font);
        (*button)->setCursor(Qt::PointingHandCursor);
        (*button)->setGeometry(0, 28, 75, 34);
    }
    connect(Button1, &QPushButton::clicked, this, &TfrmDDP::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmDDP::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmDDP::Button3Click);

    imgbg = new QLabel(this);
    imgbg->setObjectName(QStringLiteral("imgbg"));
    imgbg->setScaledContents(true);
    imgbot = new QLabel(this);
    imgbot->setObjectName(QStringLiteral("imgbot"));
    imgbot->setScaledContents(true);
    imgbot->setPixmap(bottomStripPicture(QSize(400, 48)));
    imgbot->resize(400, 48);
    lblinfo = new ClickLabel("lblinfo", this);
    lblinfo->setCursor(Qt::PointingHandCursor);
    lblinfo->setAlignment(Qt::AlignCenter);
    connect(lblinfo, &ClickLabel::clicked, this, &TfrmDDP::lblinfoClick);

    // Shown over a matched card. Mouse events pass through it, so it never takes a card's click.
    flashword = services.movies.createBuiltin(QStringLiteral("lose"), this);
    flashword->setObjectName(QStringLiteral("flashword"));
    flashword->resize(114, 107);
    flashword->setAttribute(Qt::WA_TransparentForMouseEvents);
    flashword->hide();
    // Made without a movie; win() loads one into it.
    fla_good = services.movies.createPlayer(this);
    fla_good->setObjectName(QStringLiteral("fla_good"));
    fla_good->resize(350, 200);
    fla_good->setTransparent(true); // the stars and the words over the board
    fla_good->setAttribute(Qt::WA_TransparentForMouseEvents);
    fla_good->hide();
    fla_wrong = services.movies.createPlayer(this);
    fla_wrong->setObjectName(QStringLiteral("fla_wrong"));
    // Loaded once here; cardClick replays it from frame 0 on each wrong pick.
    fla_wrong->setMovie(services.paths.existing(QStringLiteral("Data\\Res\\ddp\\wrong.swf")));
    fla_wrong->setAttribute(Qt::WA_TransparentForMouseEvents);
    fla_wrong->setTransparent(true);
    fla_wrong->hide();
    tim_wrong = new QTimer(this);
    tim_wrong->setObjectName(QStringLiteral("tim_wrong"));
    // tim_wrongTimer hides the wrong movie and stops this timer, so it fires once, one second
    // after each wrong pick.
    tim_wrong->setInterval(1000);
    connect(tim_wrong, &QTimer::timeout, this, &TfrmDDP::tim_wrongTimer);
    buildCards();
    // Raised last so the movies stand above the cards built just before. showCards raises each
    // card it shows, so cardClick and win raise their movie again when they play it.
    for (QWidget *movie : {static_cast<QWidget *>(flashword), static_cast<QWidget *>(fla_good),
                           static_cast<QWidget *>(fla_wrong)})
        movie->raise();
}

// Creates the boardSide × boardSide buttons once, hidden. They are reused for every deal, and
// showCards shows the ones in play.
void TfrmDDP::buildCards()
{
    const QFont font = windowsFont(QStringLiteral("仿宋_GB2312"), 27, true);
    const QString style = cardStyle();
    for (int i = 0; i < boardSide * boardSide; ++i) {
        auto *card = new QPushButton(this);
        // The name comes from the row-major index: with boardSide 5, index 7 gives row 7/5+1 = 2
        // and column 7%5+1 = 3, so card2_3.
        card->setObjectName(
            QStringLiteral("card%1_%2").arg(i / boardSide + 1).arg(i % boardSide + 1));
        card->setFont(font);
        card->setFlat(true);
        card->setStyleSheet(style);
        // Starts false so that styleCard's comparison with the game's flag is meaningful from the
        // first pick on.
        card->setProperty("picked", false);
        card->setFocusPolicy(Qt::NoFocus);
        card->hide();
        // Captures the grid index, so cardClick works with board positions, not button pointers.
        connect(card, &QPushButton::clicked, this, [this, i] { cardClick(i); });
        cards[i] = card;
    }
}

// The game clock belongs to the chooser. This returns null when there is no Topics or no chooser,
// and every caller checks for null.
QTimer *TfrmDDP::clock() const
{
    Tfrm_zhuanti_choice *chooser = m_topics ? m_topics->chooser() : nullptr;
    return chooser ? chooser->Timer1 : nullptr;
}

// Empty without a Topics. The flag picks writePath or readPath for the same best-times name.
QString TfrmDDP::bestTimeFile(bool writing) const
{
    if (!m_topics)
        return QString();
    const DataPaths &paths = m_topics->main().services().paths;
    return writing ? paths.writePath(DataPaths::bestTimesFile)
                   : paths.readPath(DataPaths::bestTimesFile);
}

// The size is kept in m_infoSize so that lblinfoClick can tell the start prompt (22) from the
// record line (16).
void TfrmDDP::setInfo(const QString &text, int pointSize, int windowsColor)
{
    m_infoSize = pointSize;
    // The font size given is pointSize*4/3 in integer arithmetic: 22 gives 29 and 16 gives 21.
    lblinfo->setFont(windowsFont(QStringLiteral("微软雅黑"), pointSize * 4 / 3, true));
    // A dark colour (the record line's dark red) would vanish on the dark green
    // strip: it stands on a pale ground of its own.
    const QColor ink = fromWindowsColor(windowsColor);
    // An ink that reaches a 4.5:1 contrast against the strip colour (the usual threshold for
    // normal text) stands directly on the strip. Any other ink gets the pale ground.
    m_infoGround =
        contrastRatio(ink, stripColor()) >= 4.5 ? stripColor() : QColor(0xFF, 0xF8, 0xE1);
    lblinfo->setStyleSheet(
        QStringLiteral(
            "QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 12px; }")
            .arg(ink.name(), m_infoGround == stripColor() ? QStringLiteral("transparent")
                                                          : m_infoGround.name()));
    lblinfo->setText(text);
    // adjustSize must follow setText so that the width used for centring fits the new text.
    // FormResize centres the label again with the same formula.
    lblinfo->adjustSize();
    lblinfo->move((imgbot->width() - lblinfo->width()) / 2,
                  imgbot->y() + (imgbot->height() - lblinfo->height()) / 2);
    lblinfo->show();
    lblinfo->raise();
}

// below(20)+1 gives 1 to 20, picking one of the numbered backdrop pictures.
void TfrmDDP::randomBackdrop()
{
    Services &services = m_topics->main().services();
    const int n = services.random.below(20) + 1;
    imgbg->setPixmap(
        QPixmap(services.paths.existing(QStringLiteral("DATA\\Res\\ddp\\%1.png").arg(n))));
}

void TfrmDDP::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows that come from a show() call reset the window; a spontaneous show, such as a
    // restore by the window system, leaves a running game alone.
    if (!m_topics || event->spontaneous())
        return;
    Tfrm_Main &main = m_topics->main();
    Services &services = main.services();
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // The movies are parked at a negative x, off the left edge, until they are placed for use.
    fla_wrong->move(-200, fla_wrong->y());
    flashword->move(-200, flashword->y());
    fla_good->move(-500, fla_good->y());
    if (Tfrm_zhuanti_choice *chooser = m_topics->chooser())
        imgself->setPixmap(chooser->imgself->pixmap());
    m_topics->placeClock();
    const int W = width(), H = height();
    // The backdrop takes 8/11 of the width and 9/13 of the height. At 1100×650 it is 800×450, at x
    // (1100-800)/2 = 150 and y (650-450-20)/2 = 90.
    imgbg->resize(W * 8 / 11, H * 9 / 13);
    imgbg->move((W - imgbg->width()) / 2, (H - imgbg->height() - 20) / 2);
    main.pnltime->setText(QStringLiteral("00:00"));
    main.pnltime->show();
    main.pnltime->raise();
    rb[0]->setChecked(true);
    m_level = 1;
    services.random.reseed();
    // Runs before setInfo so that imgbot has its final geometry when setInfo centres lblinfo on
    // it.
    FormResize();
    // Size 22 is above 16, so lblinfoClick treats a click on this prompt as 开始.
    setInfo(QStringLiteral("请点击“开始”按钮开始吧！"), 22, 65535);
    for (QPushButton *card : cards)
        card->hide();
    randomBackdrop();
    // The slot is freed before playing so the background music never plays twice.
    services.audio.free(MusicSlot);
    services.audio.play(MusicSlot, services.paths.resolve(QStringLiteral("Data\\sndsoft\\bg.mp3")),
                        0, 0, true);
}

// Frees the music only on hides that come from hide() or close(), matching showEvent, which starts
// it only on such shows.
void TfrmDDP::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_topics && !event->spontaneous())
        m_topics->main().services().audio.free(MusicSlot);
}

// Stops the game and the chooser's clock, then hides the shared pnltime and puts its prompt text
// back.
void TfrmDDP::closeEvent(QCloseEvent *event)
{
    if (m_topics) {
        m_game.stop();
        if (QTimer *c = clock())
            c->stop();
        m_topics->main().pnltime->hide();
        m_topics->main().pnltime->setText(QStringLiteral("请点击开始按钮！"));
    }
    QWidget::closeEvent(event);
}

void TfrmDDP::Button3Click()
{
    if (!m_topics)
        return;
    // close() schedules this window's deletion, so the chooser is reached through a local copy of
    // the pointer.
    Topics *topics = m_topics;
    close();
    if (Tfrm_zhuanti_choice *chooser = topics->chooser()) {
        chooser->show();
        chooser->raise();
    }
}

void TfrmDDP::Button2Click()
{
    if (!m_topics)
        return;
    // The rules name a 15-minute limit and a 10-second penalty. This window does not count them;
    // the figures are text only.
    const QStringList paragraphs{
        QStringLiteral("\u3000\u3000《对对碰》规则："),
        QStringLiteral("１、首先选择对对碰的难度范围（有3种难度）。"),
        QStringLiteral("２、点击＂开始＂将初始化游戏并计时开始（总时间15分钟）。"),
        QStringLiteral("３、如选中的词语是近义词（或反义词），则选中的词语消失。"),
        QStringLiteral("４、若所有的词语都消失，小朋友就赢得胜利。"),
        QStringLiteral("５、若游戏时间超过15分钟，小朋友就输了。"),
        QStringLiteral("【说明】：如所选词语不正确，时间将自动缩减10秒钟。")};
    m_topics->main().services().dialogs.information(QStringLiteral("《对对碰》说明！"),
                                                    paragraphs.join(QStringLiteral("\r\r")));
}

void TfrmDDP::lblinfoClick()
{
    // Only the start prompt (size 22) starts a game. The record line (size 16) does nothing on a
    // click.
    if (m_infoSize > 16)
        Button1Click();
}

void TfrmDDP::Button1Click()
{
    if (!m_topics)
        return;
    Tfrm_Main &main = m_topics->main();
    Services &services = main.services();
    QTimer *timer = clock();
    // Asks before throwing away a game only while the clock runs; a finished or timed-out game
    // restarts without asking.
    if (timer && timer->isActive() &&
        !services.dialogs.yesNo(QStringLiteral("重新来一局？"),
                                QStringLiteral("你真的想取消当前的游戏并重启开始吗？")))
        return;
    // The level comes from the radio buttons: rb[2] gives 3, rb[1] gives 2, and anything else
    // gives 1.
    m_level = rb[2]->isChecked() ? 3 : rb[1]->isChecked() ? 2 : 1;
    for (platform::MoviePlayer *movie : {fla_wrong, flashword, fla_good})
        movie->hide();
    const TopicState &state = m_topics->state();
    // The section is keyed by the topic and the key by the volume and level. An empty default
    // means no record yet, which bestTimeText and isRecord receive as is.
    m_best = platform::IniFile(bestTimeFile(false))
                 .read(bestTimeSection(state.currentTopic), bestTimeKey(state.topicVolume, m_level),
                       QString());
    setInfo(bestTimeText(m_best), 16, 128);
    imgbg->hide();
    randomBackdrop();
    for (QPushButton *card : cards)
        card->hide();
    services.random.reseed();
    const std::optional<PairTable> table = tableOfTopic(state.currentTopic);
    // showCards recomputes the same places from the same level, volume and size, so the card
    // rectangles match the deal.
    const BoardPlaces places = boardPlaces(m_level, state.topicVolume, width(), height());
    imgbg->setGeometry(places.backdrop);
    // A topic without a pair table deals nothing: the board stays empty and the clock below is not
    // started.
    if (table) {
        m_game.deal(services.random, *table, state.range, m_level, state.topicVolume, places);
        showCards();
        // Shrinks the backdrop around the dealt grid.
        imgbg->resize(shrunkBackdrop(places, m_game.grid()));
    }
    imgbg->show();
    // imgbg goes under the cards, and imgself, lowered after it, goes under everything.
    imgbg->lower();
    imgself->lower();
    if (Tfrm_zhuanti_choice *chooser = m_topics->chooser())
        chooser->timer1Tag = 0;
    if (timer && table)
        timer->start();
    placeWinMovie();
    // A square as wide as the backdrop's left margin, so with the backdrop at x 150 it is 150×150,
    // vertically centred at x -3.
    fla_wrong->setGeometry(-3, 0, imgbg->x(), imgbg->x());
    fla_wrong->move(-3, (height() - fla_wrong->height()) / 2);
}

// The win movie stands in the bottom right corner, above the info strip (the
// record line stays readable) and inside the window.
void TfrmDDP::placeWinMovie()
{
    // At a width of 1024 and a movie 350 wide, x is 1024-350-15 = 659. In a window too small for
    // it, both coordinates are clamped to 0.
    fla_good->move(std::max(0, width() - fla_good->width() - 15),
                   std::max(0, height() - stripHeight - fla_good->height() - boardGap));
}

void TfrmDDP::showCards()
{
    const BoardPlaces places =
        boardPlaces(m_level, m_topics->state().topicVolume, width(), height());
    for (int i = 0; i < boardSide * boardSide; ++i) {
        const Card &c = m_game.card(i);
        QPushButton *card = cards[i];
        // Cards the game no longer shows, such as matched ones, stay hidden.
        if (!c.shown) {
            card->hide();
            continue;
        }
        card->setText(c.caption);
        card->setToolTip(QString());
        card->setGeometry(QRect(c.place, places.card));
        styleCard(i);
        card->show();
        card->raise();
    }
}

// Repolishes only when the game's picked flag differs from the stored property. Qt does not
// re-apply property selectors by itself, and repolishing every card on every click would be wasted
// work.
void TfrmDDP::styleCard(int index)
{
    QPushButton *card = cards[index];
    const bool picked = m_game.card(index).picked;
    if (card->property("picked").toBool() == picked)
        return;
    card->setProperty("picked", picked);
    card->style()->unpolish(card);
    card->style()->polish(card);
    card->update();
}

void TfrmDDP::cardClick(int index)
{
    if (!m_topics)
        return;
    QTimer *timer = clock();
    // Clicks count only while the clock runs: before 开始, after a win or after time-up they are
    // dropped.
    if (!timer || !timer->isActive())
        return;
    // Read before pick() changes it, so both the earlier and the new card can be hidden or
    // restyled afterwards; it is negative when no card was picked.
    const int before = m_game.pickedCard();
    const PickResult result = m_game.pick(index);
    Services &services = m_topics->main().services();
    const SharedState &shared = m_topics->main().shared();
    switch (result) {
    // An ignored pick changes nothing, so no card is restyled.
    case PickResult::Ignored:
        return;
    case PickResult::Picked:
        break;
    case PickResult::Wrong:
        if (Tfrm_zhuanti_choice *chooser = m_topics->chooser())
            chooser->timer1Tag = m_game.seconds();
        fla_wrong->show();
        fla_wrong->raise();
        fla_wrong->gotoFrame(0);
        fla_wrong->play();
        // Hidden again when no movie is loaded, so an empty player never covers the board;
        // tim_wrong hides a playing one after a second.
        if (!fla_wrong->hasMovie())
            fla_wrong->hide();
        tim_wrong->start();
        services.audio.playWav(shared.wrong_sound);
        break;
    case PickResult::Match:
    case PickResult::Won:
        for (int i : {before, index}) {
            cards[i]->setText(QString());
            cards[i]->hide();
        }
        // The match movie plays where the second card of the pair stood.
        flashword->move(cards[index]->pos());
        flashword->show();
        flashword->raise();
        flashword->gotoFrame(0);
        flashword->play();
        if (!flashword->hasMovie())
            flashword->hide();
        services.audio.playWav(shared.ok_sound);
        break;
    }
    for (int i : {before, index})
        if (i >= 0)
            styleCard(i);
    // Checked after restyling so that the last pair is gone before the win dialog opens.
    if (result == PickResult::Won)
        win();
}

void TfrmDDP::win()
{
    Tfrm_Main &main = m_topics->main();
    Services &services = main.services();
    services.audio.free(ReadingSlot);
    services.audio.play(ReadingSlot,
                        services.paths.resolve(QStringLiteral("DATA\\sndsoft\\zhenbang.mp3")));
    fla_good->unload();
    fla_good->play();
    fla_good->setMovie(services.paths.existing(QStringLiteral("Data\\Res\\ddp\\good.swf")));
    fla_good->play();
    fla_good->setVisible(fla_good->hasMovie());
    fla_good->raise();
    // The game and clock stop before the seconds are read, so the time saved is the final one.
    m_game.stop();
    QTimer *timer = clock();
    if (timer)
        timer->stop();
    Tfrm_zhuanti_choice *chooser = m_topics->chooser();
    const int seconds = m_game.seconds();
    if (chooser)
        chooser->timer1Tag = 0;
    const TopicState &state = m_topics->state();
    bool saved = false;
    // Compares with the best time read at 开始, not with the file's current contents.
    if (isRecord(m_best, seconds)) {
        const QString file = bestTimeFile(true);
        // Creates the folder of the write path first, because the user's copy may not exist yet.
        QDir().mkpath(QFileInfo(file).absolutePath());
        saved = platform::IniFile(file).write(bestTimeSection(state.currentTopic),
                                              bestTimeKey(state.topicVolume, m_level),
                                              QString::number(seconds));
    }
    // The record message appears only when the write succeeded. It quotes pnltime's text, the
    // clock text Timer1Timer last set.
    if (saved) {
        const QString shown = main.pnltime->text();
        setInfo(QStringLiteral("恭喜你创造新记录！") + shown, 16, 128);
        services.dialogs.information(QStringLiteral("你赢了！"),
                                     QStringLiteral("恭喜你创造新记录！\r\r你本次") + shown +
                                         QStringLiteral("！\r\r重新开始请点击“开始”按钮！"));
    } else {
        services.dialogs.information(
            QStringLiteral("你赢了！"),
            QStringLiteral("恭喜你赢得本次游戏，如果要继续，请点击“开始”按钮！"));
    }
}

void TfrmDDP::Timer1Timer()
{
    if (!m_topics)
        return;
    QTimer *timer = clock();
    // The chooser's tag and pnltime both follow the game's seconds, formatted by clockText.
    const TickResult result = m_game.tick();
    if (Tfrm_zhuanti_choice *chooser = m_topics->chooser())
        chooser->timer1Tag = m_game.seconds();
    m_topics->main().pnltime->setText(clockText(m_game.seconds()));
    // Stopping the clock at time-up makes cardClick drop every later click until 开始.
    if (result == TickResult::TimeUp) {
        if (timer)
            timer->stop();
        m_topics->main().services().dialogs.questionOk(
            QStringLiteral("游戏时间到！"),
            QStringLiteral(
                "本次对对碰的时间已经到了!\r\r小朋友，要加油噢！点击“开始”按钮可再试一次！"));
    }
}

void TfrmDDP::tim_wrongTimer()
{
    fla_wrong->hide();
    tim_wrong->stop();
}

void TfrmDDP::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

// Does nothing without a Topics, since no children exist then.
void TfrmDDP::FormResize()
{
    if (!m_topics)
        return;
    const int W = width(), H = height();
    imgself->setGeometry(rect());
    // Right-aligned buttons 20 px apart: at a width of 1280 with 75-px buttons, Button1 is at x
    // 1185, Button2 at 1090 and Button3 at 995, so the levels would start at 995-270 = 725.
    Button1->move(W - Button1->width() - 20, Button1->y());
    Button2->move(Button1->x() - Button2->width() - 20, Button2->y());
    Button3->move(Button2->x() - Button3->width() - 20, Button3->y());
    // The level choice stands left of the buttons, 90 pixels a level, where that
    // clears the title banner; in a narrower window (a 1024-pixel screen) it takes
    // a row of its own under the buttons, above the cards.
    int levelsLeft = Button3->x() - 3 * 90, levelsTop = Button3->y() + 2;
    if (levelsLeft <= lbltopic->geometry().right() + 8) {
        // The fallback right-aligns the row under the buttons. The last caption's right edge,
        // levelsLeft+180+rb width+label width, meets Button1's right edge.
        levelsLeft =
            Button1->geometry().right() + 1 - 2 * 90 - rb[2]->width() - levelLabels[2]->width();
        levelsTop = Button1->geometry().bottom() + 3;
    }
    for (int i = 0; i < 3; ++i) {
        rb[i]->move(levelsLeft + 90 * i, levelsTop);
        levelLabels[i]->move(rb[i]->x() + rb[i]->width(), levelsTop);
    }
    // The strip spans the full width at the bottom, and lblinfo is centred on it with setInfo's
    // formula.
    imgbot->setGeometry(0, H - imgbot->height(), W, imgbot->height());
    lblinfo->move((imgbot->width() - lblinfo->width()) / 2,
                  imgbot->y() + (imgbot->height() - lblinfo->height()) / 2);
    m_topics->placeClock();
    placeWinMovie();
    // The same square as in Button1Click, sized by the backdrop's left margin, but at x 0.
    fla_wrong->setGeometry(0, 0, imgbg->x(), imgbg->x());
    fla_wrong->move(0, (H - fla_wrong->height()) / 2);
}
