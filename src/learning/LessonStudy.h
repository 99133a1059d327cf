#pragma once
// Lesson study (同步学课文): the page movie of the selected lesson from the lesson
// library Data\lesson\book.dll in Flashbg, with the lesson's recorded reading.
// Also answers the commands of whatever Flashbg shows (the page movie and the
// word-study page) and clicks on the stroke-order movie.
#include "platform/pe/PeResources.h"
#include "shell/StudyMode.h"

#include <QString>
#include <optional>

class Tfrm_Main;

// A passage of the lesson reading from the argument text "start,end" (byte
// offsets into the MP3 file). What is missing or not a number reads as 0 from
// there on. length 0 plays to the end of the file; play false when the range is
// empty or backwards (end before start).
struct LessonPassage
{
    qint64 start{0};
    qint64 end{0};
    qint64 length{0};
    bool play{true};
};
LessonPassage lessonPassage(const QString &args);

class LessonStudy : public QObject, public StudyMode
{
    Q_OBJECT
public:
    explicit LessonStudy(Tfrm_Main &main);

    // TBlessonClick.
    void enter(QObject *sender) override;
    // Shows the lesson of the code in the shared state; false when the lesson
    // library or the lesson's page is missing (the previous page stays).
    bool openLesson();
    void FlashbgHandleFSCommand(const QString &command, const QString &args);
    void FlashPlay_MainClick();

    // Volumes 1 to 8 animate their pages while the reading plays.
    bool animatedVolume() const;

private:
    QString readingPath() const;
    void playEntrySound();

    Tfrm_Main &m_main;
    std::optional<platform::pe::ResourceFile> m_book; // stays loaded once opened
};

// Plugs lesson study into the main window.
void installLessonStudy(Tfrm_Main &main);
