#pragma once
// A study mode of the right-hand area, plugged into the main window. See README.md.
#include <QObject>

// The entries of the modes, one per entry handler of the main window.
enum class ModeId {
    LessonStudy, // TBlessonClick
    WordStudy,   // tb_zcxxClick
    LessonTest,  // tbtestClick
    QuickMemo,   // tb_zcsjClick
    Drills,      // N18Click
    Dictation,   // TB_listenAndWriteClick
    Topics,      // tb_zxxxClick
    FullTest,    // mnu_ceshiclickClick
    CharTable,   // MenuItem12Click
};

class StudyMode
{
public:
    virtual ~StudyMode() = default;
    // The whole entry handler: refusals, mode switching (through the main window's
    // helpers) and the mode's own start. sender is the clicked control, or the
    // menu item the catalog re-dispatch passes.
    virtual void enter(QObject *sender) = 0;
    // The main window was resized while the mode's panel is visible.
    virtual void relayout() {}
    // Only the right-hand area changed size (the splitter moved): the mode's
    // controls take their places again; what the mode shows stays.
    virtual void areaResized() { relayout(); }
    // Another entry takes over (the main window's table of mode entries says which
    // modes leave for which): the mode hides the windows it opened, stops their
    // clocks and lets go of their sounds. Leaving twice does nothing more.
    virtual void leave() {}
    // The program is asked to close. False when the mode closed a window of its own
    // instead (a comprehensive test goes first, the program on the next close).
    virtual bool letProgramClose() { return true; }
    // True while the mode runs a timed test that a change of skin must not disturb.
    virtual bool holdsSkin() const { return false; }
};
