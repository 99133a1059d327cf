// Dictation at work: entering the mode, the two starts, the timers, the
// loudspeaker's commands and the end grid.
#include "drills/Dictation.h"
#include "drills/U_wnnx_list.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

// Each refusal returns before any widget or timer changes. Once accepted, the mode turns off any
// running word timer and opens on the choice screen, since the dictation screen pnl_wnnx_main
// stays hidden until a choice button is pressed.
void Dictation::TB_listenAndWriteClick(QObject *)
{
    Tfrm_Main &m = m_main;
    Dialogs &dialogs = m.services().dialogs;
    if (m.pinyinUnitSelected()) {
        dialogs.information(
            QStringLiteral("Kelvano练习说明！"),
            QStringLiteral("汉语拼音，不包括在本练习中，请选择“同步学课文”进入汉语拼音的学习！\r"
                           "也可以选择课文（非汉语拼音）进行练习"));
        return;
    }
    if (!m.shared().lessonChosen()) {
        dialogs.information(QStringLiteral("Kelvano说明！"),
                            QStringLiteral("请通过左侧目录，先选择用于学习的具体课程！"));
        return;
    }
    // An unset word list counts as empty, so it is refused like a one-word lesson.
    if (m.shared().word_list.value_or(QStringList()).size() < 2) {
        dialogs.information(QStringLiteral("Kelvano生字练习说明！"),
                            QStringLiteral("本课程中用于听写练习的字词数量少于2个！\r"
                                           "请选择其它课文进行相关字词的练习！"));
        return;
    }
    // The refusals come first, so that a refused dictation leaves the toolbar as it was.
    m.pressModeButton(m.TB_listenAndWrite);
    m.leaveFor(ModeId::Dictation);
    m.Flashbg->unload();
    m.pnl_lianxu->hide();
    m.pro_hanzi->hide();
    m.pnl_info->hide();
    m_engine.stop();
    m.Timer11->setProperty("tag", 0);
    m.services().random.reseed();
    m.pnlmain->hide();
    if (m.N1->isChecked())
        playFile(QStringLiteral("Data\\sndsoft\\tingxie.mp3"));
    pnl_wnnx_main->hide();
    m.showStudyPanel(m.pnl_wnnx);
    btn_wnnxshow();
}

void Dictation::btn_wnnx1Click()
{
    begin(false);
}

void Dictation::btn_wnnx2Click()
{
    // An unset must-master list counts as empty and is refused here, so begin(true) gets a
    // non-empty word list.
    if (m_main.shared().must_word_list.value_or(QStringList()).isEmpty()) {
        m_main.services().dialogs.information(
            QStringLiteral("Kelvano生字练习说明！"),
            QStringLiteral(
                "本课没有“必需掌握”的生字！\r可以进行“全部生字”的默写试一下你的水平吧！"));
        return;
    }
    begin(true);
}

void Dictation::begin(bool mustMaster)
{
    const SharedState &s = m_main.shared();
    pnl_wnnx_main->show();
    pnl_wnnx_main->raise();
    btn_wnnxshow();
    // Words and readings come from the same pair of lists, all words or must-master words, so the
    // engine can index them in parallel.
    const QStringList words = (mustMaster ? s.must_word_list : s.word_list).value_or(QStringList());
    const QStringList readings =
        (mustMaster ? s.must_pinyin_list : s.pinyin_list).value_or(QStringList());
    m_engine.start(words, readings, mustMaster, s.lesson_caption);
}

// A tick while the end grid shows turns the word timer off. A tick while the dictation screen is
// hidden is skipped, but the timer keeps running.
void Dictation::tim_txTimer()
{
    Tfrm_wnnx_list *grid = endGrid();
    if (grid && grid->isVisible())
        m_engine.stop();
    else if (pnl_wnnx_main->isVisibleTo(&m_main))
        m_engine.wordTick();
}

void Dictation::Timer4Timer()
{
    // The second reading is one shot: the timer stops before the reading. The word is read again
    // only if both the mode panel and the dictation screen are visible.
    m_main.Timer4->stop();
    m_engine.secondReadingTick(m_main.pnl_wnnx->isVisibleTo(&m_main) &&
                               pnl_wnnx_main->isVisibleTo(&m_main));
}

void Dictation::cmb_timerChange(int item)
{
    const int ms = dictationInterval(item);
    m_engine.setInterval(ms);
    // An active timer has already been restarted by setInterval in a timed dictation; an idle
    // timer only gets its stored interval updated.
    if (ms > 0 && !m_main.tim_tx->isActive())
        m_main.tim_tx->setInterval(ms);
}

void Dictation::flash_labaHandleFSCommand(const QString &command, const QString &)
{
    if (command == QLatin1String("btnread"))
        m_engine.readAgain();
    else if (command == QLatin1String("btnnext"))
        m_engine.next();
}

Tfrm_wnnx_list *Dictation::endGrid() const
{
    return m_main.windows.frm_wnnx_list;
}

void Dictation::playFile(const QString &relative)
{
    platform::AudioOutput &audio = m_main.services().audio;
    // The slot is freed even when the file cannot be resolved, so an older sound stops either way.
    audio.free(SoundSlot);
    const QString path = m_main.services().paths.resolve(relative);
    if (!path.isEmpty())
        audio.play(SoundSlot, path);
}

void Dictation::freeSound()
{
    m_main.services().audio.free(SoundSlot);
}

void Dictation::playRecording(const QString &reading)
{
    const QString path = m_main.services().paths.inFolder(QStringLiteral("Data\\sound"),
                                                          reading + QStringLiteral(".mp3"));
    // This plays without freeing the slot; the engine and readFromGrid call freeSound first.
    if (!reading.isEmpty() && !path.isEmpty())
        m_main.services().audio.play(SoundSlot, path);
}

void Dictation::showProgress(int percent, const QString &status)
{
    prog_In->setValue(percent);
    lbl_wnnx_state->setText(status);
}

void Dictation::startWordTimer(int intervalMs)
{
    m_main.tim_tx->start(intervalMs);
}

void Dictation::stopWordTimer()
{
    m_main.tim_tx->stop();
}

void Dictation::startSecondReading()
{
    m_main.Timer4->start(DictationEngine::secondReadingMs);
}

void Dictation::dictationFinished(bool mustMaster)
{
    m_main.services().dialogs.information(
        QStringLiteral("听写练习说明！"),
        mustMaster ? QStringLiteral("小朋友，本课程中要求【必需掌握】的字词已经听写完成！\r\r"
                                    "点击确定按钮，核对一下你听写的字词是否正确？")
                   : QStringLiteral("小朋友，本课程中的字词已经听写完成！\r\r"
                                    "点击确定按钮，核对一下你听写的字词是否正确？"));
    showEndGrid();
}

void Dictation::showEndGrid()
{
    Tfrm_Main &m = m_main;
    Tfrm_wnnx_list *grid = endGrid();
    // Every drill panel and the study area are hidden, so only the choice screen stays behind the
    // end grid.
    for (QWidget *panel : m.drillPanels())
        panel->hide();
    m.pnlrszc->hide();
    pnl_wnnx_main->hide();
    m.pnl_wnnx->show();
    btn_wnnxshow();
    if (!grid)
        return;
    grid->setGeometry(m.geometry());
    grid->setDictation(m_engine.words(), m_engine.readings());
    // UniqueConnection keeps repeated dictations from connecting the grid's signals to these slots
    // more than once.
    connect(grid, &Tfrm_wnnx_list::readingChosen, this, &Dictation::readFromGrid,
            Qt::UniqueConnection);
    connect(grid, &Tfrm_wnnx_list::closed, this, &Dictation::gridClosed, Qt::UniqueConnection);
    // Application modality keeps the main window, and so the choice buttons, out of reach until
    // the grid is closed.
    grid->setWindowModality(Qt::ApplicationModal);
    grid->show();
}

void Dictation::readFromGrid(const QString &reading)
{
    freeSound();
    playRecording(reading);
}

void Dictation::gridClosed()
{
    // Turns the word timer off once more when the grid closes, whatever ticks came while it was
    // open.
    m_engine.stop();
}
