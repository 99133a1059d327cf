/*
 * Shows the lesson's words one card at a time on the black pnlmain. Timer11 paces the cards, and
 * its "tag" property holds the index of the next card. Timer21 slides each new card down from
 * above the panel until slideStep reports it has arrived. enter checks the selection, resets the
 * index and starts Timer11 at firstCardInterval; the first tick switches to the chosen speed. Each
 * card plays its reading's sound, and a click on the word or the pinyin replays it. After the last
 * card Timer11 stops, and it starts over only if the learner confirms.
 */
#include "learning/QuickMemorization.h"

#include "learning/QuickMemoRules.h"
#include "shell/Clickable.h"
#include "shell/Fonts.h"
#include "shell/Panel.h"
#include "shell/U_Main.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {
QLabel *cardLabel(QWidget *parent, const char *name, int height, const QFont &font,
                  const QString &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent").arg(color));
    label->resize(parent->width(), height);
    return label;
}
} // namespace

QuickMemorization::QuickMemorization(Tfrm_Main &main) : m_main{main}
{
    // If pnlmain is not a Panel, it keeps its colour and lblstate is not docked.
    auto *panel = qobject_cast<Panel *>(main.pnlmain);
    if (panel)
        panel->setColor(Qt::black);
    lblword =
        cardLabel(main.pnlmain, "lblword", 149,
                  windowsFont(QStringLiteral("仿宋_GB2312"), 147, true), QStringLiteral("yellow"));
    lblpinyin = cardLabel(main.pnlmain, "lblpinyin", 70,
                          windowsFont(QStringLiteral("宋体"), 48, true), QStringLiteral("lime"));
    // A QLabel has no click signal, so releases are caught by eventFilter instead.
    for (QLabel *label : {lblword, lblpinyin}) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        markClickable(label);
    }
    lblstate = cardLabel(main.pnlmain, "lblstate", 44, windowsFont(QStringLiteral("宋体"), 14),
                         QStringLiteral("yellow"));
    if (panel)
        panel->dock(lblstate, Panel::Dock::Bottom, 44);

    pnl_nandu = new QWidget(main.pnlmain);
    pnl_nandu->setObjectName(QStringLiteral("pnl_nandu"));
    pnl_nandu->resize(320, 38);
    pnl_nandu->setStyleSheet(QStringLiteral(
        "QWidget{background:black;color:lime}"
        "QRadioButton::indicator,QCheckBox::indicator{width:12px;height:12px;"
        "border:2px solid lime;background:black}"
        "QRadioButton::indicator{border-radius:8px}"
        "QRadioButton::indicator:checked,QCheckBox::indicator:checked{background:lime}"));
    const QFont small = windowsFont(QStringLiteral("宋体"), 16);
    auto *row = new QHBoxLayout(pnl_nandu);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);
    auto *speedLabel = new QLabel(QStringLiteral("浏览速度："), pnl_nandu);
    speedLabel->setFont(small);
    row->addWidget(speedLabel);
    const auto radio = [&](const char *name, const QString &text) {
        auto *b = new QRadioButton(text, pnl_nandu);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(small);
        // All three buttons share one slot, which reads whichever button is checked.
        connect(b, &QRadioButton::clicked, this, &QuickMemorization::rb_easyClick);
        row->addWidget(b);
        return b;
    };
    rb_easy = radio("rb_easy", QStringLiteral("慢"));
    rb_normal = radio("rb_normal", QStringLiteral("中"));
    rb_hard = radio("rb_hard", QStringLiteral("快"));
    rb_normal->setChecked(true);
    chkpinyin = new QCheckBox(QStringLiteral("开启拼音"), pnl_nandu);
    chkpinyin->setObjectName(QStringLiteral("chkpinyin"));
    chkpinyin->setFont(small);
    chkpinyin->setChecked(true);
    connect(chkpinyin, &QCheckBox::clicked, this, &QuickMemorization::chkpinyinClick);
    row->addWidget(chkpinyin);

    connect(main.Timer11, &QTimer::timeout, this, &QuickMemorization::Timer11Timer);
    connect(main.Timer21, &QTimer::timeout, this, &QuickMemorization::Timer21Timer);
}

int QuickMemorization::tag() const
{
    // The index is stored as a dynamic property on Timer11. While the property is unset it reads
    // as 0.
    return m_main.Timer11->property("tag").toInt();
}

void QuickMemorization::setTag(int tag)
{
    m_main.Timer11->setProperty("tag", tag);
}

int QuickMemorization::tickedInterval() const
{
    return speedInterval(rb_easy->isChecked() ? 0 : rb_hard->isChecked() ? 2 : 1);
}

bool QuickMemorization::eventFilter(QObject *watched, QEvent *event)
{
    // The release is passed on after the sound is replayed, so the labels still get it.
    if ((watched == lblword || watched == lblpinyin) && event->type() == QEvent::MouseButtonRelease)
        lblwordClick();
    return QObject::eventFilter(watched, event);
}

void QuickMemorization::enter(QObject *)
{
    Tfrm_Main &w = m_main;
    Dialogs &dialogs = w.services().dialogs;
    w.pnl_lianxu->hide();
    w.pro_hanzi->hide();
    // A pinyin unit is refused before any mode button or panel changes.
    if (w.pinyinUnitSelected()) {
        dialogs.information(
            QStringLiteral("字词速记说明！"),
            QStringLiteral("汉语拼音，不包括在字词练习中，请选择“同步学课文”进入汉语"
                           "拼音的学习！\r也可以选择课文（非汉语拼音）进行练习"));
        return;
    }
    w.raiseModeButtons({w.tb_zcxx, w.TBlesson, w.tbtest});
    // The topics and the reading go even when no lesson is chosen.
    w.leaveMode(ModeId::Topics);
    w.freeAudio(ReadingSlot);
    if (!w.shared().lessonChosen()) {
        dialogs.information(QStringLiteral("Kelvano练习说明！"),
                            QStringLiteral("请通过左侧目录，先选择用于学习的具体课程！"));
        return;
    }
    w.pressModeButton(w.tb_zcsj);
    w.leaveFor(ModeId::QuickMemo);
    // A missing word list counts as empty.
    const QStringList words = w.shared().word_list.value_or(QStringList());
    if (words.isEmpty()) {
        w.stopTimers({w.Timer11, w.Timer21});
        dialogs.information(QStringLiteral("Kelvano说明！"),
                            QStringLiteral("您当前选择的课文，对应的课本中不包含相应的生字内容！"
                                           "\r\r\r请选择其它课文进行相关生字的学习与训练！"));
        w.showStudyPanel(w.pnl_info);
        return;
    }
    if (w.pnlmain->isHidden())
        w.showStudyPanel(w.pnlmain);
    w.tim_tx->stop();
    setTag(0);

    lblword->clear();
    lblpinyin->clear();
    m_cardReading.clear();
    w.Timer11->setInterval(firstCardInterval);
    w.Timer11->start();
    const int width = w.pnlmain->width();
    // The card rests 10 px below the vertical centre, with the pinyin 15 px above it. Example: a
    // panel 400 high puts the word at 136 and the pinyin at 51.
    lblword->setGeometry(0, w.pnlmain->height() / 2 - lblword->height() / 2 + 10, width,
                         lblword->height());
    lblpinyin->setGeometry(0, lblword->y() - lblpinyin->height() - 15, width, lblpinyin->height());
    pnl_nandu->move(width - pnl_nandu->width() - 3, 8);
    pnl_nandu->raise();
    lblstate->setText(cardStatus(w.shared().lesson_caption, 0, words.size()));
}

void QuickMemorization::Timer11Timer()
{
    QTimer *timer = m_main.Timer11;
    // tickedInterval never returns 400, so only the first tick finds firstCardInterval and
    // replaces it with the chosen speed.
    if (timer->interval() == firstCardInterval)
        timer->setInterval(tickedInterval());
    const int n = m_main.shared().word_list.value_or(QStringList()).size();
    const int t = tag();
    // With n words, tag n means every card has been shown. An empty list stops at once, since 0 >
    // -1. A restart begins again from index 0 at the speed's interval.
    if (t > n - 1) {
        timer->stop();
        setTag(0);
        if (m_main.services().dialogs.okCancel(
                QStringLiteral("字词速记学习完毕！"),
                QStringLiteral(
                    "本课中的字词已经全部学习完毕，您是否要重新进行字词速记学习呢？\r\r"
                    "点击确定，将重新开始字词速记的学习，点击取消，将停止字词速记学习。")))
            timer->start();
        return;
    }
    showCard(t);
}

void QuickMemorization::showCard(int t)
{
    const SharedState &s = m_main.shared();
    const QStringList words = s.word_list.value_or(QStringList());
    const QStringList readings = s.pinyin_list.value_or(QStringList());
    // A reading list shorter than the word list leaves this card without pinyin.
    const QString reading = t < readings.size() ? readings.at(t) : QString();
    // Each card restarts above the panel with the pinyin 15 px over it, and Timer21 slides both
    // down.
    lblword->move(lblword->x(), cardStartTop);
    lblpinyin->move(lblpinyin->x(), lblword->y() - lblpinyin->height() - 15);
    m_main.Timer21->start();
    lblword->setText(words.at(t));
    lblpinyin->setText(reading);
    m_cardReading = reading;
    // Visibility follows the checkbox for each new card.
    lblpinyin->setVisible(chkpinyin->isChecked());
    lblstate->setText(cardStatus(s.lesson_caption, t, words.size()));
    Services &services = m_main.services();
    services.audio.free(SoundSlot);
    services.audio.play(SoundSlot, services.paths.resolve(QStringLiteral("Data\\sound\\") +
                                                          reading + QStringLiteral(".mp3")));
    // The index moves on only after the card is shown, so the next tick shows the following word.
    setTag(t + 1);
}

void QuickMemorization::Timer21Timer()
{
    const int top = lblword->y();
    const int next = slideStep(top, m_main.pnlmain->height(), lblword->height());
    if (next == top) {
        m_main.Timer21->stop();
        return;
    }
    lblword->move(lblword->x(), next);
    // The pinyin moves by the same step, which keeps its 15-px gap above the word.
    lblpinyin->move(lblpinyin->x(), lblpinyin->y() + (next - top));
}

void QuickMemorization::rb_easyClick()
{
    // A running card timer starts its wait again with the new interval.
    m_main.Timer11->setInterval(tickedInterval());
}

void QuickMemorization::chkpinyinClick()
{
    // Toggles visibility instead of reading the checkbox, so it depends on the label matching the
    // box beforehand.
    lblpinyin->setVisible(lblpinyin->isHidden());
}

void QuickMemorization::lblwordClick()
{
    // Replays the shown card's reading. enter clears it, so a click before the first card plays
    // nothing.
    const QString &reading = m_cardReading;
    Services &services = m_main.services();
    services.audio.free(SoundSlot);
    if (!reading.isEmpty())
        services.audio.play(SoundSlot, services.paths.resolve(QStringLiteral("Data\\sound\\") +
                                                              reading + QStringLiteral(".mp3")));
}
