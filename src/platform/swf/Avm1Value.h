#pragma once
// Values and objects of the movie's action language (AVM1).
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace platform::swf {

class AsObject;
class Avm1;
class MovieClip;
using ObjectPtr = std::shared_ptr<AsObject>;

struct Value
{
    enum Type { Undefined, Null, Bool, Number, String, Object };
    Type type = Undefined;
    double num = 0;
    QString str;
    ObjectPtr obj;

    static Value null()
    {
        Value v;
        v.type = Null;
        return v;
    }
    static Value boolean(bool b)
    {
        Value v;
        v.type = Bool;
        v.num = b ? 1 : 0;
        return v;
    }
    static Value number(double d)
    {
        Value v;
        v.type = Number;
        v.num = d;
        return v;
    }
    static Value string(const QString &s)
    {
        Value v;
        v.type = String;
        v.str = s;
        return v;
    }
    static Value object(ObjectPtr o)
    {
        if (!o)
            return null();
        Value v;
        v.type = Object;
        v.obj = std::move(o);
        return v;
    }
    bool isUndefined() const { return type == Undefined; }
};

// A script object: named properties (compared without case, as movies up to
// version 6 expect) and a prototype.
class AsObject : public std::enable_shared_from_this<AsObject>
{
public:
    AsObject() { ++s_live; }
    AsObject(const AsObject &) = delete;
    AsObject &operator=(const AsObject &) = delete;
    virtual ~AsObject() { --s_live; }

    // Script objects alive in the process, of every movie (for leak checks).
    static qint64 liveCount() { return s_live.load(); }
    // Lets go of every object this one refers to, so that reference cycles
    // through it come apart (the interpreter does this as its movie goes).
    virtual void clearReferences();

    // Own or inherited property; Undefined when absent.
    virtual Value get(const QString &name, Avm1 &vm);
    virtual void set(const QString &name, const Value &value, Avm1 &vm);
    virtual bool remove(const QString &name);
    virtual QString typeOf() const { return QStringLiteral("object"); }
    virtual MovieClip *clip() const { return nullptr; }
    // Names of own properties in the order they were first set.
    virtual QStringList keys() const;

    Value getOwn(const QString &name, bool *found = nullptr) const;
    void setOwn(const QString &name, const Value &value);
    bool hasOwn(const QString &name) const;

    ObjectPtr proto;

private:
    struct Slot
    {
        QString name;
        Value value;
    };
    QHash<QString, int> m_index; // lower-case name -> slot
    std::vector<Slot> m_slots;
    std::vector<int> m_free;
    static inline std::atomic<qint64> s_live{0};
};

// Arguments of a call, `this` first.
using NativeFunction =
    std::function<Value(Avm1 &, const ObjectPtr &self, std::vector<Value> &args)>;

class FunctionObject : public AsObject
{
public:
    QString typeOf() const override { return QStringLiteral("function"); }
    void clearReferences() override;

    NativeFunction native;
    // Script functions:
    QString name;
    QByteArray code;
    QStringList params;
    std::vector<int> paramRegisters; // DefineFunction2: register of each parameter (0: none)
    int registerCount = 0;
    quint16 flags = 0; // DefineFunction2 preload/suppress flags
    bool isFunction2 = false;
    int swfVersion = 0;
    QStringList constants;
    std::vector<ObjectPtr> scope;         // the scope chain where it was defined
    std::weak_ptr<AsObject> definingClip; // the clip whose timeline defined it
};

} // namespace platform::swf
