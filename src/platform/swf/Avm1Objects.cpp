// Objects: properties, members, construction and the object actions.
#include "Avm1Context.h"
#include "SwfPlayer.h"

#include <cmath>

namespace platform::swf {

// Names are matched by their lower-cased form, so "Foo" and "foo" are the same property; found is
// written only when given, and an absent name yields Undefined.
Value AsObject::getOwn(const QString &name, bool *found) const
{
    const auto it = m_index.constFind(name.toLower());
    if (found)
        *found = it != m_index.cend();
    return it == m_index.cend() ? Value() : m_slots[size_t(*it)].value;
}

bool AsObject::hasOwn(const QString &name) const
{
    return m_index.contains(name.toLower());
}

// An existing name keeps its slot, so overwriting never moves it in keys(). A new name takes the
// most recently freed slot if there is one, or else a slot at the end. The slot stores the name as
// first spelled, so keys() reports that spelling. A name added after a removal takes the removed
// one's slot, and so its place in keys().
void AsObject::setOwn(const QString &name, const Value &value)
{
    const QString key = name.toLower();
    const auto it = m_index.constFind(key);
    if (it != m_index.cend()) {
        m_slots[size_t(*it)].value = value;
        return;
    }
    int slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
        m_slots[size_t(slot)] = {name, value};
    } else {
        slot = int(m_slots.size());
        m_slots.push_back({name, value});
    }
    m_index.insert(key, slot);
}

// The slot is reset to empty so the value's references go at once. Its index goes on the free list
// for reuse by setOwn. Returns false when there is no own property of that name; prototypes are
// never touched.
bool AsObject::remove(const QString &name)
{
    const auto it = m_index.find(name.toLower());
    if (it == m_index.end())
        return false;
    m_slots[size_t(*it)] = {};
    m_free.push_back(*it);
    m_index.erase(it);
    return true;
}

// The order is ascending slot index. Freed slots are not in m_index, so removed names never
// appear.
QStringList AsObject::keys() const
{
    std::vector<int> order;
    for (int slot : m_index)
        order.push_back(slot);
    std::sort(order.begin(), order.end());
    QStringList out;
    for (int slot : order)
        out << m_slots[size_t(slot)].name;
    return out;
}

// Emptying the properties and the prototype drops every object this one holds.
void AsObject::clearReferences()
{
    m_index.clear();
    m_slots.clear();
    m_free.clear();
    proto.reset();
}

void FunctionObject::clearReferences()
{
    AsObject::clearReferences();
    native = nullptr; // its captures may hold objects too
    // Scope chain entries are shared objects and may lead back to this function.
    scope.clear();
    definingClip.reset();
}

// Walks this object and then its prototypes, at most 64 of them, so a cyclic chain still ends. An
// own property named __proto__ wins at each level. Otherwise __proto__ returns the current
// object's prototype; for a missing property named __proto__ that happens on the first hop, so it
// returns this object's prototype.
Value AsObject::get(const QString &name, Avm1 &vm)
{
    const AsObject *o = this;
    for (int hops = 0; o && hops < 64; ++hops, o = o->proto.get()) {
        bool found = false;
        Value v = o->getOwn(name, &found);
        if (found)
            return v;
        if (name.compare(QLatin1String("__proto__"), Qt::CaseInsensitive) == 0)
            return Value::object(o->proto);
    }
    return Value();
}

// Assigning __proto__ replaces the prototype instead of storing a property, and any non-object
// value clears it. Every other name is written as an own property, never into a prototype.
void AsObject::set(const QString &name, const Value &value, Avm1 &)
{
    if (name.compare(QLatin1String("__proto__"), Qt::CaseInsensitive) == 0) {
        proto = value.type == Value::Object ? value.obj : nullptr;
        return;
    }
    setOwn(name, value);
}

// The lookup order is: underscore-named clip properties from the interpreter, then own properties,
// then a named child sprite's object or button's face, then the prototype chain. An underscore
// name the interpreter does not recognise falls through to the normal lookup.
Value ClipObject::get(const QString &name, Avm1 &vm)
{
    if (m_clip && name.startsWith(QLatin1Char('_'))) {
        bool found = false;
        Value v = vm.clipProperty(m_clip, name, &found);
        if (found)
            return v;
    }
    bool own = false;
    Value v = getOwn(name, &own);
    if (own)
        return v;
    // Children of other kinds, such as shapes or text, are not reachable by name and fall through
    // to the prototypes.
    if (m_clip)
        if (DisplayObject *child = m_clip->childByName(name)) {
            if (child->kind == CharacterKind::Sprite)
                return Value::object(static_cast<MovieClip *>(child)->object);
            if (child->kind == CharacterKind::Button)
                return Value::object(static_cast<ButtonObject *>(child)->face);
        }
    return AsObject::get(name, vm);
}

void ClipObject::set(const QString &name, const Value &value, Avm1 &vm)
{
    // setClipProperty returns false for names it does not handle, and those are stored as ordinary
    // properties.
    if (m_clip && name.startsWith(QLatin1Char('_')) && vm.setClipProperty(m_clip, name, value))
        return;
    AsObject::set(name, value, vm);
}

// Past the limit every later allocation keeps m_abort set; the counter itself is never reset here.
void Avm1::countAllocation()
{
    if (++m_allocations > MaxAllocations)
        m_abort = true;
}

ObjectPtr Avm1::newObject()
{
    countAllocation();
    auto o = make<AsObject>();
    o->proto = m_objectProto;
    return o;
}

// Elements become properties "0", "1" and so on, followed by "length". For example, two items give
// the keys "0", "1" and "length", with length 2.
ObjectPtr Avm1::newArray(const std::vector<Value> &items)
{
    countAllocation();
    auto a = make<AsObject>();
    a->proto = m_arrayProto;
    for (size_t i = 0; i < items.size(); ++i)
        a->setOwn(QString::number(i), items[i]);
    a->setOwn(QStringLiteral("length"), Value::number(double(items.size())));
    return a;
}

ObjectPtr Avm1::newFunction(NativeFunction f)
{
    auto fn = make<FunctionObject>();
    fn->proto = m_functionProto;
    fn->native = std::move(f);
    return fn;
}

// A string's length is its count of UTF-16 code units. Other string members come from the String
// prototype. Numbers, booleans, null and undefined yield Undefined.
Value Avm1::getMember(const Value &object, const QString &name)
{
    switch (object.type) {
    case Value::Object:
        return object.obj->get(name, *this);
    case Value::String:
        if (name.compare(QLatin1String("length"), Qt::CaseInsensitive) == 0)
            return Value::number(double(object.str.size()));
        return m_stringProto->get(name, *this);
    default:
        return Value();
    }
}

// Writes to anything but an object are dropped.
void Avm1::setMember(const Value &object, const QString &name, const Value &value)
{
    if (object.type == Value::Object)
        object.obj->set(name, value, *this);
}

// Anything but a function object yields Undefined. A native constructor is called with no self,
// and a non-object result is replaced by a fresh plain object. For a script constructor, the new
// object inherits from the constructor's own "prototype", or from the Object prototype if that is
// not an object. It records __constructor__, and it is replaced only if the constructor returns an
// object.
Value Avm1::construct(Context &ctx, const Value &ctor, std::vector<Value> args)
{
    if (ctor.type != Value::Object)
        return Value();
    auto *fn = dynamic_cast<FunctionObject *>(ctor.obj.get());
    if (!fn)
        return Value();
    if (fn->native) {
        // Native constructors build their own object when given none.
        Value r = fn->native(*this, nullptr, args);
        return r.type == Value::Object ? r : Value::object(newObject());
    }
    auto obj = make<AsObject>();
    const Value proto = ctor.obj->getOwn(QStringLiteral("prototype"));
    obj->proto = proto.type == Value::Object ? proto.obj : m_objectProto;
    obj->setOwn(QStringLiteral("__constructor__"), ctor);
    const Value r = call(ctor, obj, std::move(args));
    return r.type == Value::Object ? r : Value::object(obj);
}

bool Avm1::objectAction(Context &ctx, int op)
{
    // The count is on top of the stack and the arguments sit beneath it, the first argument
    // nearest the top. A non-finite or non-positive count means none, the count is capped at
    // 100000, and popping stops early when the stack runs out.
    auto popArgs = [&]() {
        const double n = toNumber(ctx.pop());
        std::vector<Value> args;
        const size_t count = std::isfinite(n) && n > 0 ? size_t(std::min(n, 1e5)) : 0;
        for (size_t i = 0; i < count && !ctx.stack.empty(); ++i)
            args.push_back(ctx.pop());
        return args;
    };
    switch (op) {
    // The name is on top and the object beneath. The result is true only when an own property was
    // actually removed.
    case 0x3A: { // Delete
        const QString name = toString(ctx.pop());
        const Value obj = ctx.pop();
        ctx.push(Value::boolean(obj.type == Value::Object && obj.obj->remove(name)));
        return true;
    }
    case 0x3B: { // Delete2
        const QString name = toString(ctx.pop());
        // A function's local is deleted first; only if there is none is the target clip's property
        // tried.
        bool done = ctx.activation && ctx.activation->remove(name);
        if (!done && ctx.target)
            done = ctx.target->remove(name);
        ctx.push(Value::boolean(done));
        return true;
    }
    // The value is on top and the name beneath. Outside a function, the value goes through the
    // target's set, so underscore clip properties still apply.
    case 0x3C: { // DefineLocal
        const Value v = ctx.pop();
        const QString name = toString(ctx.pop());
        if (ctx.activation)
            ctx.activation->setOwn(name, v);
        else if (ctx.target)
            ctx.target->set(name, v, *this);
        return true;
    }
    case 0x41: { // DefineLocal2
        const QString name = toString(ctx.pop());
        // This declares the local without overwriting one that already exists. It has no effect
        // outside a function.
        if (ctx.activation && !ctx.activation->hasOwn(name))
            ctx.activation->setOwn(name, Value());
        return true;
    }
    case 0x3D: { // CallFunction
        const QString name = toString(ctx.pop());
        std::vector<Value> args = popArgs();
        const Value fn = lookup(ctx, name);
        // A plain function call runs with the target clip's object as this.
        ctx.push(call(fn, ctx.target, std::move(args)));
        return true;
    }
    case 0x52: { // CallMethod
        const Value nameValue = ctx.pop();
        const Value obj = ctx.pop();
        std::vector<Value> args = popArgs();
        const QString name = toString(nameValue);
        // An undefined or empty method name means the object itself is called as a function, with
        // no this.
        if (nameValue.isUndefined() || name.isEmpty()) {
            ctx.push(call(obj, nullptr, std::move(args)));
        } else {
            const Value fn = getMember(obj, name);
            ObjectPtr self = obj.type == Value::Object ? obj.obj : nullptr;
            // A string receiver gets a fresh wrapper object holding the string under __value__, so
            // that string methods have a self.
            if (!self && obj.type == Value::String) {
                self = newObject();
                self->setOwn(QStringLiteral("__value__"), obj);
            }
            ctx.push(call(fn, self, std::move(args)));
        }
        return true;
    }
    case 0x40: { // NewObject
        const QString name = toString(ctx.pop());
        std::vector<Value> args = popArgs();
        ctx.push(construct(ctx, lookup(ctx, name), std::move(args)));
        return true;
    }
    case 0x53: { // NewMethod
        const Value nameValue = ctx.pop();
        const Value obj = ctx.pop();
        std::vector<Value> args = popArgs();
        const QString name = toString(nameValue);
        // Only an empty name constructs the object itself. Any other name selects a member of it
        // as the constructor.
        ctx.push(construct(ctx, name.isEmpty() ? obj : getMember(obj, name), std::move(args)));
        return true;
    }
    case 0x42: { // InitArray
        ctx.push(Value::object(newArray(popArgs())));
        return true;
    }
    // Pairs are popped value first, then name. Because the pair pushed first is set last, it wins
    // when a name repeats. The loop stops when fewer than two values remain.
    case 0x43: { // InitObject
        const double n = toNumber(ctx.pop());
        auto obj = newObject();
        const int count = std::isfinite(n) && n > 0 ? int(std::min(n, 1e5)) : 0;
        for (int i = 0; i < count && ctx.stack.size() >= 2; ++i) {
            const Value v = ctx.pop();
            obj->setOwn(toString(ctx.pop()), v);
        }
        ctx.push(Value::object(obj));
        return true;
    }
    case 0x44: { // TypeOf
        const Value v = ctx.pop();
        // The table is indexed by Value::Type, Undefined through String. Objects report their own
        // typeOf, for example "function".
        static const char *const names[] = {"undefined", "null", "boolean", "number", "string"};
        ctx.push(Value::string(v.type == Value::Object ? v.obj->typeOf()
                                                       : QString::fromLatin1(names[v.type])));
        return true;
    }
    case 0x45: { // TargetPath
        const Value v = ctx.pop();
        // Values that are not clips push Undefined.
        MovieClip *c = v.type == Value::Object ? v.obj->clip() : nullptr;
        ctx.push(c ? Value::string(c->path()) : Value());
        return true;
    }
    case 0x46:
    case 0x55: { // Enumerate Enumerate2
        const Value v = ctx.pop();
        ObjectPtr obj;
        // Enumerate2 (0x55) takes the object itself, while Enumerate looks up a variable by name.
        if (op == 0x55)
            obj = v.type == Value::Object ? v.obj : nullptr;
        else if (const Value r = lookup(ctx, toString(v)); r.type == Value::Object)
            obj = r.obj;
        // The null marks the end of the list. Names are pushed in reverse so the first key is
        // popped first. For keys a and b the stack becomes null, b, a.
        ctx.push(Value::null());
        if (obj) {
            const QStringList keys = obj->keys();
            for (auto it = keys.crbegin(); it != keys.crend(); ++it)
                ctx.push(Value::string(*it));
        }
        return true;
    }
    case 0x4E: { // GetMember
        const QString name = toString(ctx.pop());
        const Value obj = ctx.pop();
        ctx.push(getMember(obj, name));
        return true;
    }
    case 0x4F: { // SetMember
        // The value is on top, the name beneath it and the object below that.
        const Value v = ctx.pop();
        const QString name = toString(ctx.pop());
        setMember(ctx.pop(), name, v);
        return true;
    }
    case 0x54: { // InstanceOf
        const Value ctor = ctx.pop();
        const Value obj = ctx.pop();
        bool result = false;
        if (ctor.type == Value::Object && obj.type == Value::Object) {
            const Value proto = ctor.obj->getOwn(QStringLiteral("prototype"));
            int hops = 0;
            // Only the object's prototypes are compared with the constructor's "prototype", never
            // the object itself, and at most 64 links are followed.
            for (ObjectPtr p = obj.obj->proto; p && hops < 64; p = p->proto, ++hops)
                if (proto.type == Value::Object && p == proto.obj) {
                    result = true;
                    break;
                }
        }
        ctx.push(Value::boolean(result));
        return true;
    }
    case 0x69: { // Extends
        const Value super = ctx.pop();
        const Value sub = ctx.pop();
        if (super.type == Value::Object && sub.type == Value::Object) {
            // The subclass gets a new prototype object that inherits from super.prototype, or from
            // the Object prototype. This replaces sub.prototype entirely. Nothing is pushed.
            auto proto = make<AsObject>();
            const Value sp = super.obj->getOwn(QStringLiteral("prototype"));
            proto->proto = sp.type == Value::Object ? sp.obj : m_objectProto;
            proto->setOwn(QStringLiteral("__constructor__"), super);
            sub.obj->setOwn(QStringLiteral("prototype"), Value::object(proto));
        }
        return true;
    }
    default:
        // False tells the caller this opcode belongs to another handler.
        return false;
    }
}

} // namespace platform::swf
