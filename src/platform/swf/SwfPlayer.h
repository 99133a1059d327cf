#pragma once
// Plays a movie without any widget: the display list of every timeline,
// frame advance, buttons and the action interpreter. The widget (or a test)
// drives it: advance() once per frame, mouse events in stage twips.
#include "SwfDisplay.h"

#include <QSet>
#include <deque>
#include <functional>

namespace platform::swf {

class Avm1;

class Player
{
public:
    explicit Player(std::shared_ptr<const Movie> movie);
    ~Player();
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    const Movie &movie() const { return *m_movie; }
    MovieClip *root() const { return m_root.get(); }
    Avm1 &vm() { return *m_vm; }

    // Shows the first frame and runs its actions; called once before anything else.
    void start();
    // One frame of the movie's rate: every playing timeline moves on, then actions run.
    void advance();
    // True while some timeline would move on the next advance().
    bool anyPlaying() const;
    // Root timeline loops back to frame 0 after its last frame (sprites always loop).
    bool loop = true;

    // Moves a timeline's playhead (frames from 0; clamped), running the target frame's actions.
    void gotoFrame(MovieClip *clip, int frame, bool play);
    // Runs the actions of a frame of a clip now, without moving its playhead.
    void callFrame(MovieClip *clip, int frame);
    // Runs queued actions (after gotoFrame from outside a script).
    void runQueue();

    // Root variables as text (set by the program, read by text fields).
    void setVariable(const QString &name, const QString &value);
    QString variable(const QString &name);
    // Finds a clip from a slash or dot path ("/a/b", "_root.a", "_parent", "..").
    MovieClip *resolveClip(const QString &path, MovieClip *base);

    // Mouse input in stage twips. Buttons change state and run their condition actions.
    void mouseMove(const QPointF &stage);
    void mouseDown(const QPointF &stage);
    void mouseUp(const QPointF &stage);
    // True when the point lies on a button's hit area.
    bool overButton(const QPointF &stage);

    std::function<void(const QString &)> traceSink;
    std::function<void(const QString &command, const QString &args)> commandSink;
    // Called for each StartSound of a frame as the frame's actions are queued.
    std::function<void(const SoundStart &)> soundSink;

    // Text fields bound to variables take up the variables' current values.
    void updateTextFields();
    // Called by the interpreter when a clip's timeline must run a frame's actions later.
    void queueActions(MovieClip *clip, const QByteArray &code);
    void queueFrameActions(MovieClip *clip, int frame);

private:
    void executeFrame(MovieClip *clip, int frame);
    void advanceClip(MovieClip *clip);
    void applyCommand(MovieClip *clip, const PlaceCommand &cmd);
    std::unique_ptr<DisplayObject> instantiate(int id, MovieClip *parent, int depth);
    void initObject(DisplayObject *o);
    void rewind(MovieClip *clip, int frame);
    void updateFields(MovieClip *clip);
    ButtonObject *buttonAt(const QPointF &stage);
    void setButtonState(ButtonObject *b, int state);
    void runButtonActions(ButtonObject *b, quint16 condition);

    struct Pending
    {
        std::weak_ptr<AsObject> target;
        QByteArray code;
    };
    std::shared_ptr<const Movie> m_movie;
    std::unique_ptr<MovieClip> m_root;
    std::unique_ptr<Avm1> m_vm;
    std::deque<Pending> m_queue;
    int m_nesting = 0;
    std::weak_ptr<ButtonFace> m_hover;
    std::weak_ptr<ButtonFace> m_pressed;
    QSet<int> m_initDone; // sprites whose DoInitAction ran
    bool m_mouseDown = false;
    quint64 m_tick = 0;
};

} // namespace platform::swf
