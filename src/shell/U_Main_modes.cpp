// Mode switching: the helpers every entry handler uses, and the entry handlers
// of the modes that are not plugged in (see README.md).
#include "platform/movie/MoviePlayer.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

// The seven study-mode buttons, which act as one radio group. The full-test, character-table,
// settings and web buttons are not in it, so switching modes never changes their state.
QList<QToolButton *> Tfrm_Main::modeButtons() const
{
    return {TBlesson, tb_zcxx, tbtest, tb_zcsj, TB_zclx, TB_listenAndWrite, tb_zxxx};
}

void Tfrm_Main::pressModeButton(QToolButton *button)
{
    // Checks the given button and unchecks the other six. A button outside the list unchecks all
    // seven.
    for (QToolButton *b : modeButtons())
        b->setChecked(b == button);
    // The drill items lose their ticks on every switch except a drill entry, so a drill tick never
    // outlives its mode. N18Click ticks its own item after this call.
    if (button != TB_zclx)
        for (QAction *item : {N21, N19, N20, N18})
            item->setChecked(false);
}

// Unchecks only the buttons given. No other button is checked in their place, so the group can be
// left with none down.
void Tfrm_Main::raiseModeButtons(std::initializer_list<QToolButton *> buttons)
{
    for (QToolButton *b : buttons)
        b->setChecked(false);
}

// The table of mode entries. Each row names what leaves when that entry is taken:
// the modes whose windows go (each mode knows its own), the timers of this window
// that stop and the sound slots let go. What an entry shows, and its refusals,
// are the entry's own.
QList<Tfrm_Main::ModeEntry> Tfrm_Main::modeEntries() const
{
    using M = ModeId;
    // clang-format off
    return {
        // entry          modes that leave             timers stopped                               sounds freed
        {M::LessonStudy, {M::LessonTest, M::Topics},  {Timer11, Timer21, tim_tx},                  {}},
        {M::WordStudy,   {M::LessonTest, M::Topics},  {Timer11, Timer21, tim_tx},                  {ReadingSlot}},
        {M::LessonTest,  {M::Topics},                 {Timer11, Timer21, tim_tx, Timer1, Timer2},  {ReadingSlot}},
        {M::QuickMemo,   {M::LessonTest, M::Topics},  {tim_tx},                                    {ReadingSlot}},
        {M::Drills,      {M::LessonTest, M::Topics},  {tim_tx, Timer11},                           {ReadingSlot}},
        {M::Dictation,   {M::LessonTest, M::Topics},  {tim_tx, Timer11},                           {ReadingSlot}},
        {M::Topics,      {M::LessonTest, M::Topics},  {Timer11, Timer21, tim_tx},                  {SoundSlot, ReadingSlot}},
        {M::FullTest,    {},                          {Timer11, Timer21, tim_tx, Timer1},          {ReadingSlot}},
        {M::CharTable,   {},                          {Timer1, Timer21},                           {ReadingSlot}},
    };
    // clang-format on
}

// Scans the whole table instead of stopping at the first match, so an entry listed twice would
// apply every one of its rows. Per row, modes leave first, then timers stop, then sound slots are
// freed. For example, WordStudy makes LessonTest and Topics leave, stops Timer11, Timer21 and
// tim_tx, and frees ReadingSlot. An entry with no row does nothing.
void Tfrm_Main::leaveFor(ModeId entry)
{
    for (const ModeEntry &row : modeEntries()) {
        if (row.entry != entry)
            continue;
        for (ModeId id : row.leaving)
            leaveMode(id);
        for (QTimer *t : row.stopped)
            t->stop();
        for (AudioSlot slot : row.freed)
            freeAudio(slot);
    }
}

void Tfrm_Main::leaveMode(ModeId id)
{
    // An id with no mode object is skipped, so the table may name modes that are not plugged in.
    if (StudyMode *m = mode(id))
        m->leave();
}

void Tfrm_Main::stopTimers(std::initializer_list<QTimer *> timers)
{
    // QTimer::stop on a timer that is not running does nothing, so a list may repeat timers
    // already stopped by the table.
    for (QTimer *t : timers)
        t->stop();
}

void Tfrm_Main::freeAudio(AudioSlot slot)
{
    m_services.audio.free(slot);
}

QList<QWidget *> Tfrm_Main::drillPanels() const
{
    return {pnl_tyrz, pnl_kyrz, pnl_tyby, pnl_kzry};
}

QList<QWidget *> Tfrm_Main::studyPanels() const
{
    // The four drill panels sit in the same list, so showing any one panel hides the others and
    // every drill view with them.
    return {pnl_info, pnlrszc, pnlmain, pnl_tyrz, pnl_kyrz, pnl_tyby, pnl_kzry, pnl_wnnx};
}

void Tfrm_Main::showStudyPanel(QWidget *keep)
{
    // Hides every listed panel except keep, then shows keep. With nullptr the whole study area is
    // cleared. The lesson test and topic entries use that.
    for (QWidget *panel : studyPanels())
        if (panel != keep)
            panel->hide();
    if (keep)
        keep->show();
}

bool Tfrm_Main::runMode(ModeId id, QObject *sender)
{
    // A plugged-in mode takes over the whole entry and the caller returns at once. False means the
    // handler's own fallback below runs.
    if (StudyMode *m = mode(id)) {
        m->enter(sender);
        return true;
    }
    return false;
}

// The refusals shared by the lesson modes; true when the entry refuses.
bool Tfrm_Main::refuseLessonMode(const QString &pinyinCaption, const QString &pinyinText,
                                 const QString &noLessonCaption, int minimumWords)
{
    Dialogs &dialogs = m_services.dialogs;
    // The checks run in order: pinyin unit, then missing lesson, then too few words. Only the
    // first check that fails shows a dialog.
    if (pinyinUnitSelected()) {
        dialogs.information(pinyinCaption, pinyinText);
        return true;
    }
    if (!m_state.lessonChosen()) {
        // An empty caption makes the no-lesson case refuse silently; the lesson test passes one.
        if (!noLessonCaption.isEmpty())
            dialogs.information(noLessonCaption,
                                QStringLiteral("请通过左侧目录，先选择用于学习的具体课程！"));
        return true;
    }
    // A minimumWords of 0 skips the count. An unset word list counts as empty, so with 2 a list of
    // zero or one word refuses.
    if (minimumWords > 0 && m_state.word_list.value_or(QStringList()).size() < minimumWords) {
        dialogs.information(QStringLiteral("Kelvano生字练习说明！"),
                            QStringLiteral("本课程中用于听写练习的字词数量少于2个！\r"
                                           "请选择其它课文进行相关字词的练习！"));
        return true;
    }
    return false;
}

namespace {
// Shared by the two drill-like entries, N18Click and TB_listenAndWriteClick.
const QString drillPinyinText =
    QStringLiteral("汉语拼音，不包括在本练习中，请选择“同步学课文”进入汉语拼音的学习！\r"
                   "也可以选择课文（非汉语拼音）进行练习");
} // namespace

void Tfrm_Main::TBlessonClick(QObject *sender)
{
    if (runMode(ModeId::LessonStudy, sender))
        return;
    pressModeButton(TBlesson);
    leaveFor(ModeId::LessonStudy);
    // The casts give the braced list a single element type; without them the list could not deduce
    // one from the mixed pointer types.
    for (QWidget *w : {pnl_lianxu, static_cast<QWidget *>(pro_hanzi), pnl_zc,
                       static_cast<QWidget *>(FlashPlay_Main)})
        w->hide();
    // The panel is reshown only when hidden, so re-entering while it shows leaves the study area
    // as it is.
    if (pnlrszc->isHidden())
        showStudyPanel(pnlrszc);
    // The reading slot is stopped here. This entry's table row frees no sound.
    m_services.audio.stop(ReadingSlot);
}

void Tfrm_Main::tb_zcxxClick(QObject *sender)
{
    if (runMode(ModeId::WordStudy, sender))
        return;
    // The refusal comes before pressModeButton, so the button stays up and the current mode stays.
    if (pinyinUnitSelected()) {
        m_services.dialogs.information(QStringLiteral("字词学习说明！"),
                                       QStringLiteral("汉语拼音没有相应的字词学习内容！"));
        return;
    }
    pressModeButton(tb_zcxx);
    leaveFor(ModeId::WordStudy);
    // The word panel and movie are shown only when the study panel was hidden; placeStrokeMovie
    // runs on every entry.
    if (pnlrszc->isHidden()) {
        showStudyPanel(pnlrszc);
        pnl_zc->show();
        FlashPlay_Main->show();
    }
    placeStrokeMovie();
}

void Tfrm_Main::tbtestClick(QObject *sender)
{
    if (runMode(ModeId::LessonTest, sender))
        return;
    prepareLessonTest();
}

// Returns false when refused and true once the study area is cleared for the test. The empty
// caption makes a missing lesson refuse without a dialog.
bool Tfrm_Main::prepareLessonTest()
{
    if (refuseLessonMode(QStringLiteral("每课测验说明！"),
                         QStringLiteral("汉语拼音，不包括在每课测验中，请选择“同步学课文”进入汉语"
                                        "拼音的学习！\r也可以选择课文（非汉语拼音）进行每课测验的"
                                        "练习。"),
                         QString(), 0))
        return false;
    pnl_lianxu->hide();
    pro_hanzi->hide();
    // The pending hand-pad offer starts its timer here; tim_handTimer clears the flag when it
    // fires.
    if (m_state.hand_offer_pending)
        tim_hand->start();
    pressModeButton(tbtest);
    pnltime->hide();
    // The test covers the whole study area: the mode under it goes, and a drill's
    // next question does not come (and speak) behind the paper.
    leaveFor(ModeId::LessonTest);
    showStudyPanel(nullptr);
    return true;
}

void Tfrm_Main::tb_zcsjClick(QObject *sender)
{
    if (runMode(ModeId::QuickMemo, sender))
        return;
    if (refuseLessonMode(QStringLiteral("字词速记说明！"),
                         QStringLiteral("汉语拼音，不包括在字词练习中，请选择“同步学课文”进入汉语"
                                        "拼音的学习！\r也可以选择课文（非汉语拼音）进行练习"),
                         QStringLiteral("Kelvano练习说明！"), 0))
        return;
    pnl_lianxu->hide();
    pro_hanzi->hide();
    pressModeButton(tb_zcsj);
    leaveFor(ModeId::QuickMemo);
    // The word list is checked only after the mode is entered. When it is empty, the button stays
    // down, Timer11 and Timer21 stop (the table row stops only tim_tx), and the info panel shows
    // instead of pnlmain.
    if (m_state.word_list.value_or(QStringList()).isEmpty()) {
        stopTimers({Timer11, Timer21});
        m_services.dialogs.information(
            QStringLiteral("Kelvano说明！"),
            QStringLiteral("您当前选择的课文，对应的课本中不包含相应的生字内容！\r\r\r请选择其它"
                           "课文进行相关生字的学习与训练！"));
        showStudyPanel(pnl_info);
        return;
    }
    showStudyPanel(pnlmain);
}

void Tfrm_Main::N18Click(QObject *sender)
{
    if (runMode(ModeId::Drills, sender))
        return;
    if (refuseLessonMode(QStringLiteral("Kelvano练习说明！"), drillPinyinText,
                         QStringLiteral("Kelvano说明！"), 2))
        return;
    // Each drill item is paired with its panel; the sender picks which one shows.
    const std::pair<QAction *, QWidget *> drills[] = {
        {N21, pnl_tyrz}, {N19, pnl_kyrz}, {N20, pnl_tyby}, {N18, pnl_kzry}};
    QWidget *panel = nullptr;
    for (auto [item, drillPanel] : drills)
        if (item == sender)
            panel = drillPanel;
    // A sender that is none of the four items changes nothing, even after passing the refusals.
    if (!panel)
        return;
    // Pressing TB_zclx keeps the item ticks, so the next loop is what ticks only the chosen item.
    pressModeButton(TB_zclx);
    for (auto [item, drillPanel] : drills)
        item->setChecked(item == sender);
    leaveFor(ModeId::Drills);
    Flashbg->unload();
    showStudyPanel(panel);
    // Raised so it sits above the drill panel shown just before.
    pnl_lianxu->show();
    pnl_lianxu->raise();
    pro_hanzi->show();
}

void Tfrm_Main::TB_listenAndWriteClick(QObject *sender)
{
    if (runMode(ModeId::Dictation, sender))
        return;
    // Same refusals as the drills, including the two-word minimum.
    if (refuseLessonMode(QStringLiteral("Kelvano练习说明！"), drillPinyinText,
                         QStringLiteral("Kelvano说明！"), 2))
        return;
    pressModeButton(TB_listenAndWrite);
    leaveFor(ModeId::Dictation);
    Flashbg->unload();
    pnl_lianxu->hide();
    pro_hanzi->hide();
    showStudyPanel(pnl_wnnx);
}

void Tfrm_Main::tb_zxxxClick(QObject *sender)
{
    if (runMode(ModeId::Topics, sender))
        return;
    // No refusals. All study panels are cleared, then only pnl_rszc is shown.
    pressModeButton(tb_zxxx);
    leaveFor(ModeId::Topics);
    showStudyPanel(nullptr);
    pnl_lianxu->hide();
    pro_hanzi->hide();
    pnl_rszc->show();
}

void Tfrm_Main::mnu_ceshiclickClick(QObject *sender)
{
    // Without a plugged-in mode the entry only leaves; no button, panel or dialog changes.
    if (runMode(ModeId::FullTest, sender))
        return;
    leaveFor(ModeId::FullTest);
}

void Tfrm_Main::MenuItem12Click(QObject *sender)
{
    // The sender is one volume's table item from popshengzi. The fallback, like the full test,
    // only leaves.
    if (runMode(ModeId::CharTable, sender))
        return;
    leaveFor(ModeId::CharTable);
}
