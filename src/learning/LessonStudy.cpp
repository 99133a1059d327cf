/*
 * Runs lesson study. openLesson loads the page movie "a<lesson code>" of resource type "Flash"
 * from book.dll into Flashbg and plays DATA\lessonread\<code>.mp3 in the reading slot. book.dll is
 * opened on first use. FlashbgHandleFSCommand turns the movie's commands into audio and movie
 * actions. For passage commands, lessonPassage turns the "start,end" text into a byte range of the
 * reading. Volumes below 9 play the page along with the reading; later volumes hold it still. A
 * click on FlashPlay_Main replays that movie and the current character's sound.
 */
#include "learning/LessonStudy.h"

#include "platform/movie/MoviePlayer.h"
#include "shell/Clickable.h"
#include "shell/U_Main.h"

#include <QFile>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

LessonPassage lessonPassage(const QString &args)
{
    const QStringList parts = args.split(QLatin1Char(','));
    LessonPassage p;
    qint64 *fields[] = {&p.start, &p.end};
    // Examples: "100,250" gives length 150. "100" leaves end 0, so the passage plays to the end.
    // "300,200" gives length -100, so play is false. "x,5" stops at the first field and leaves
    // both at 0.
    for (int i = 0; i < 2 && i < parts.size(); ++i) {
        bool ok = false;
        const qint64 value = parts.at(i).trimmed().toLongLong(&ok);
        if (!ok || value < 0)
            break;
        *fields[i] = value;
    }
    // end 0 means no end was given, so length stays 0 and play stays true.
    if (p.end != 0) {
        p.length = p.end - p.start;
        p.play = p.length > 0;
    }
    return p;
}

LessonStudy::LessonStudy(Tfrm_Main &main) : m_main{main}
{
    connect(main.Flashbg, &platform::MoviePlayer::command, this,
            &LessonStudy::FlashbgHandleFSCommand);
    connect(main.FlashPlay_Main, &platform::MoviePlayer::clicked, this,
            &LessonStudy::FlashPlay_MainClick);
    markClickable(main.FlashPlay_Main);
}

bool LessonStudy::animatedVolume() const
{
    // A code that is not a number reads as 0, which counts as an animated volume.
    return m_main.shared().code_volume.toInt() < 9;
}

QString LessonStudy::readingPath() const
{
    return m_main.services().paths.resolve(QStringLiteral("DATA\\lessonread\\") +
                                           m_main.shared().lessonCode() + QStringLiteral(".mp3"));
}

void LessonStudy::enter(QObject *)
{
    Tfrm_Main &w = m_main;
    w.pressModeButton(w.TBlesson);
    w.leaveFor(ModeId::LessonStudy);
    for (QWidget *c : {w.pnl_lianxu, static_cast<QWidget *>(w.pro_hanzi), w.pnl_zc,
                       static_cast<QWidget *>(w.FlashPlay_Main)})
        c->hide();
    // The study panel is only switched to when it is not already showing.
    if (w.pnlrszc->isHidden())
        w.showStudyPanel(w.pnlrszc);
    w.services().audio.stop(ReadingSlot);
    if (w.selectedIsLesson())
        openLesson();
    w.Flashbg->setFocus();
}

bool LessonStudy::openLesson()
{
    Tfrm_Main &w = m_main;
    Services &services = w.services();
    const QString name = QStringLiteral("a") + w.shared().lessonCode();
    // The library is opened once and kept. If the file is missing, m_book stays empty and the next
    // call looks again.
    if (!m_book) {
        const QString dll = services.paths.existing(QStringLiteral("Data\\lesson\\book.dll"));
        if (!dll.isEmpty())
            m_book = platform::pe::ResourceFile::open(dll);
    }
    const std::optional<QByteArray> page =
        m_book ? m_book->resource(QStringLiteral("Flash"), name) : std::nullopt;
    // Returns before unloading anything, so on a missing library or page the previous page stays
    // in Flashbg.
    if (!page || page->isEmpty()) {
        services.dialogs.error(QString(), QStringLiteral("未找到资源 %1。").arg(name));
        return false;
    }
    w.Flashbg->unload();
    w.Flashbg->loadMovie(0, *page);
    // The old reading is freed before the new lesson's reading starts.
    services.audio.free(ReadingSlot);
    services.audio.play(ReadingSlot, readingPath());
    if (animatedVolume()) {
        w.Flashbg->gotoFrame(1);
        w.Flashbg->play();
    } else {
        w.Flashbg->stop();
    }
    w.Flashbg->show();
    return true;
}

void LessonStudy::playEntrySound()
{
    Services &services = m_main.services();
    const QString reading = m_main.shared().cur_pinyin;
    services.audio.free(SoundSlot);
    if (!reading.isEmpty())
        services.audio.play(SoundSlot, services.paths.resolve(QStringLiteral("DATA\\sound\\") +
                                                              reading + QStringLiteral(".mp3")));
}

void LessonStudy::FlashbgHandleFSCommand(const QString &command, const QString &args)
{
    Tfrm_Main &w = m_main;
    Services &services = w.services();
    platform::AudioOutput &audio = services.audio;
    if (command == QLatin1String("read_lx")) {
        // "true" restarts the whole reading. Any other value stops both sound slots and the movie.
        if (args == QLatin1String("true")) {
            audio.free(ReadingSlot);
            audio.play(ReadingSlot, readingPath());
            if (animatedVolume()) {
                w.Flashbg->gotoFrame(1);
                w.Flashbg->play();
            }
        } else {
            audio.stop(SoundSlot);
            audio.stop(ReadingSlot);
            w.Flashbg->stop();
        }
    } else if (command == QLatin1String("lesson_page")) {
        // Only animated volumes stop here, because only they play the page with the reading.
        if (animatedVolume()) {
            audio.stop(ReadingSlot);
            w.Flashbg->stop();
        }
    } else if (command == QLatin1String("btnzcsj")) {
        w.tb_zcsjClick(w.tb_zcsj);
        // Shown pressed only when quick memorization took the study area.
        if (!w.pnlmain->isHidden())
            w.tb_zcsj->setChecked(true);
    } else if (command == QLatin1String("btnhanzi")) {
        playEntrySound();
    } else if (command == QLatin1String("btnnospeak")) {
        services.dialogs.information(QStringLiteral("发音说明！"),
                                     QStringLiteral("组词、例句，只在一、二年级有发音！\r\r"
                                                    "三年级及以上的词语和句子没有发音。"));
    } else if (command == QLatin1String("lesson_play")) {
        // The raw fields are stored in the shared state before parsing. The movie stops whether or
        // not the passage plays.
        w.shared().args_list = args.split(QLatin1Char(','));
        const LessonPassage passage = lessonPassage(args);
        audio.free(ReadingSlot);
        if (passage.play)
            audio.play(ReadingSlot, readingPath(), passage.start, passage.length);
        w.Flashbg->stop();
    }
}

void LessonStudy::FlashPlay_MainClick()
{
    // Frame 0 restarts the stroke-order movie from its start.
    m_main.FlashPlay_Main->gotoFrame(0);
    m_main.FlashPlay_Main->play();
    playEntrySound();
}

void installLessonStudy(Tfrm_Main &main)
{
    main.installMode(ModeId::LessonStudy, std::make_unique<LessonStudy>(main));
}
