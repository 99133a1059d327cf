// The drills' answers, their timers, continuous mode and the replay buttons.
#include "drills/DrillLayout.h"
#include "drills/FourChoiceDrills.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/U_Main.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <utility>

// Checks and follows up each pick. A pick is compared with DrillEngine's right answer, and the
// first pick of a question is recorded with the time since present() started m_askedAt. A wrong
// pick plays a hint sound. A right pick hides the buttons, plays the feedback movie where the pick
// was, and starts Timer1, whose handler advances the engine and asks the next question. Timer2
// slides the prompt in, and the continuous box hides or restores the progress bar; every sound
// shares one audio slot.
void FourChoiceDrills::playSound(const QString &relative)
{
    platform::AudioOutput &audio = m_main.services().audio;
    // Freeing the slot first stops any sound still playing, so even a path that does not resolve
    // leaves the slot silent.
    audio.free(SoundSlot);
    const QString path = m_main.services().paths.resolve(relative);
    if (!path.isEmpty())
        audio.play(SoundSlot, path);
}

void FourChoiceDrills::playRecording()
{
    const QString &name = m_engine.current().recording;
    platform::AudioOutput &audio = m_main.services().audio;
    // The slot is freed even when the question has no recording, so a replay then only stops the
    // sound.
    audio.free(SoundSlot);
    if (name.isEmpty())
        return;
    const QString path = m_main.services().paths.inFolder(QStringLiteral("Data\\sound"),
                                                          name + QStringLiteral(".mp3"));
    if (!path.isEmpty())
        audio.play(SoundSlot, path);
}

void FourChoiceDrills::answer(Drill drill, QAbstractButton *sender)
{
    if (!sender)
        return;
    const bool right = m_engine.isRight(sender->text());
    // std::exchange sets m_picked and yields its old value, so only a question's first pick is
    // recorded; present() leaves m_picked true for an empty entry, which is then never recorded.
    if (!std::exchange(m_picked, true))
        recordFirstPick(drill, right);
    if (!right) {
        playSound(QStringLiteral("Data\\sndsoft\\think.mp3"));
        return;
    }
    const DrillView v = view(drill);
    for (QPushButton *b : *v.buttons)
        b->hide();
    if (v.feedback) {
        v.feedback->move(sender->pos());
        v.feedback->show();
        v.feedback->raise();
        v.feedback->gotoFrame(0);
        v.feedback->play();
    }
    playSound(QStringLiteral("Data\\sndsoft\\right.wav"));
    // Only a right pick starts Timer1, so after a wrong one the child stays on the same question.
    m_main.Timer1->start();
}

void FourChoiceDrills::recordFirstPick(Drill drill, bool right)
{
    static const QString names[] = {QStringLiteral("tyrz"), QStringLiteral("kyrz"),
                                    QStringLiteral("tyby"), QStringLiteral("kzry")};
    const SharedState &s = m_main.shared();
    RecordedAnswer a;
    // The array is indexed by the drill's enum value, as m_views is, so its order must follow
    // Drill's.
    a.mode = names[static_cast<int>(drill)];
    a.item = m_asked;
    a.volume = s.cur_volume;
    a.lesson = s.lessonCode();
    a.right = right;
    a.millis = static_cast<int>(m_askedAt.elapsed());
    m_main.services().answers.record(a);
}

void FourChoiceDrills::btn_kyrz1Click(QAbstractButton *sender)
{
    // Both entry drills share this handler; a visible 听发音认汉字 panel decides which of them was
    // answered.
    answer(m_main.pnl_tyrz->isVisibleTo(&m_main) ? Drill::tyrz : Drill::kyrz, sender);
}

void FourChoiceDrills::btn_tyby1Click(QAbstractButton *sender)
{
    answer(Drill::tyby, sender);
}

void FourChoiceDrills::btn_kzry1Click(QAbstractButton *sender)
{
    answer(Drill::kzry, sender);
}

void FourChoiceDrills::Timer1Timer()
{
    m_main.Timer1->stop();
    const int n = static_cast<int>(m_main.shared().word_list.value_or(QStringList()).size());
    const bool end = m_engine.advance(n);
    // In continuous mode the bar is hidden and its value is left as it was.
    if (!m_engine.continuous())
        m_main.pro_hanzi->setValue(m_engine.progress());
    if (end) {
        // Cancel returns without a new caption, so the drill stays on the last question with its
        // buttons hidden.
        if (!m_main.services().dialogs.okCancel(
                QStringLiteral("练习完毕！"),
                QStringLiteral("本部分中的内容已经练习完毕，你是否要重新进行练习呢？\r\r"
                               "点击确定，将重新开始本内容的练习，点击取消，将停止练习。")))
            return;
        m_engine.restart();
        m_main.pro_hanzi->setValue(m_engine.progress());
    }
    if (const DrillView *v = visibleView())
        caption(v->drill);
}

void FourChoiceDrills::Timer2Timer()
{
    QLabel *label = nullptr;
    if (m_main.pnl_kyrz->isVisibleTo(&m_main))
        label = lbl_kyrz_pinyin;
    else if (m_main.pnl_kzry->isVisibleTo(&m_main))
        label = lbl_kzry_zi;
    // The prompt starts above its panel (see present()); each tick moves it to promptSlideStep's
    // next top, and the timer stops once that gives none or no sliding drill is shown.
    const std::optional<int> top = label ? promptSlideStep(label->y()) : std::nullopt;
    if (top)
        label->move(label->x(), *top);
    else
        m_main.Timer2->stop();
}

void FourChoiceDrills::chklianxuClick()
{
    const bool on = chklianxu->isChecked();
    m_engine.setContinuous(on);
    if (on) {
        m_main.pro_hanzi->hide();
    } else {
        // Back to the start of the lesson on show, whose length the bar may not know yet.
        const int n = static_cast<int>(m_main.shared().word_list.value_or(QStringList()).size());
        m_main.pro_hanzi->setRange(0, n);
        m_main.pro_hanzi->setValue(m_engine.progress());
        m_main.pro_hanzi->show();
    }
    // Either way Timer1 is started, so Timer1Timer advances and asks the next question under the
    // new mode.
    m_main.Timer1->start();
}

void FourChoiceDrills::CnSpeedButton1Click()
{
    playRecording();
}

void FourChoiceDrills::btnreplayClick()
{
    playRecording();
}
