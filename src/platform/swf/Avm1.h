#pragma once
// The action interpreter (AVM1) for what content movies use: frame control,
// variables with paths, the version 4 operators and the version 5 stack,
// object and function actions. Runaway scripts are cut off by an instruction
// budget and a call-depth limit.
#include "Avm1Value.h"

#include <QElapsedTimer>
#include <utility>

namespace platform::swf {

class Player;
class MovieClip;

class Avm1
{
public:
    explicit Avm1(Player &player);
    ~Avm1();

    // Runs one action block with this clip as target.
    void run(const QByteArray &code, MovieClip *target);
    // Instructions left to the runs of one slice (one drain of the player's queue):
    // each run gets at most its own budget and at most what the slice has left, so
    // many runaway scripts queued together cost a bounded time, not one budget each.
    void beginSlice(qint64 instructions) { m_slice = instructions; }
    void endSlice() { m_slice = -1; }
    bool sliceSpent() const { return m_slice == 0; }
    bool running() const { return m_depth > 0; }
    int version() const { return m_version; }
    Player &player() { return m_player; }

    // Calls a function value; returns Undefined when it is not a function.
    Value call(const Value &function, const ObjectPtr &self, std::vector<Value> args);

    // Variables by name or path ("a", "/clip:a", "_root.clip.a"), from a clip.
    Value getVariable(const QString &path, MovieClip *base);
    void setVariable(const QString &path, const Value &value, MovieClip *base);
    // A clip by target path, relative to base; null when there is none.
    MovieClip *resolveTarget(const QString &path, MovieClip *base);

    QString toString(const Value &v);
    double toNumber(const Value &v);
    bool toBool(const Value &v);
    static QString numberToString(double d);

    // Counts an object made by a script; past the limit the running scripts stop.
    void countAllocation();
    ObjectPtr newObject();
    ObjectPtr newArray(const std::vector<Value> &items);
    ObjectPtr newFunction(NativeFunction f);
    // Makes a script object this interpreter owns (see adopt()).
    template <class T, class... Args> std::shared_ptr<T> make(Args &&...args)
    {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        adopt(object);
        return object;
    }
    // Takes an object made elsewhere into the care of this interpreter: whatever of
    // it is still alive when the interpreter goes is taken apart, so that objects
    // that refer to each other in a cycle are freed with the movie, not never.
    void adopt(const ObjectPtr &object);
    const ObjectPtr &clipProto() const { return m_clipProto; }
    const ObjectPtr &global() const { return m_global; }
    Value getMember(const Value &object, const QString &name);
    void setMember(const Value &object, const QString &name, const Value &value);

    void trace(const QString &line);
    // Clip properties by index (GetProperty / SetProperty) or name.
    Value clipProperty(MovieClip *clip, const QString &name, bool *found);
    bool setClipProperty(MovieClip *clip, const QString &name, const Value &v);

private:
    struct Context;
    void execute(Context &ctx, const QByteArray &code, qsizetype from, qsizetype to);
    bool step(Context &ctx, const QByteArray &code, qsizetype &pc, qsizetype end);
    bool frameAction(Context &ctx, int op, const char *data, int len);
    bool stackAction(Context &ctx, int op);
    bool objectAction(Context &ctx, int op);
    void push(Context &ctx, const char *data, int len);
    Value lookup(Context &ctx, const QString &name);
    void assign(Context &ctx, const QString &name, const Value &v);
    MovieClip *targetClip(Context &ctx);
    void gotoValue(Context &ctx, const Value &frame, bool play, int bias);
    void callFrameValue(Context &ctx, const Value &frame);
    ObjectPtr defineFunction(Context &ctx, const char *data, int len, bool two, qsizetype &pc,
                             const QByteArray &code, QString &name);
    Value construct(Context &ctx, const Value &ctor, std::vector<Value> args);
    void installBuiltins();
    bool equalsLoose(const Value &a, const Value &b);
    Value compareLess(const Value &a, const Value &b);

    Player &m_player;
    int m_version;
    int m_depth = 0;
    qint64 m_budget = 0;
    qint64 m_slice = -1; // -1: no slice
    qint64 m_allocations = 0; // objects made since the outermost run began
    bool m_abort = false;
    ObjectPtr m_global, m_objectProto, m_clipProto, m_arrayProto, m_functionProto, m_stringProto;
    std::vector<Value> m_globalRegisters;
    QElapsedTimer m_clock;
    std::vector<std::weak_ptr<AsObject>> m_owned; // every object made for the movie
    size_t m_pruneAt = 1024;
};

} // namespace platform::swf
