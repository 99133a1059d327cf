// The interpreter loop, Push, control flow and functions.
#include "Avm1Context.h"
#include "SwfPlayer.h"
#include "SwfStream.h"
#include "SwfStrings.h"

namespace platform::swf {

Avm1::Avm1(Player &player) : m_player(player), m_version(player.movie().version)
{
    m_clock.start();
    installBuiltins();
}

Avm1::~Avm1()
{
    // Objects may refer to each other in cycles (a function kept in its own scope,
    // a prototype and its constructor): take every one apart, then let them go.
    std::vector<ObjectPtr> alive;
    // Locking pins each live object, so none is freed while the others are still being taken
    // apart.
    for (const auto &weak : m_owned)
        if (ObjectPtr o = weak.lock())
            alive.push_back(std::move(o));
    m_owned.clear();
    // Clearing every object's references breaks the cycles; the objects are freed when alive goes
    // out of scope.
    for (const ObjectPtr &o : alive)
        o->clearReferences();
    m_globalRegisters.clear();
}

void Avm1::adopt(const ObjectPtr &object)
{
    if (!object)
        return;
    m_owned.push_back(object);
    // At the first prune, 1024 entries of which 600 are still alive leave 600, and the next prune
    // comes at max(1024, 1200) = 1200.
    if (m_owned.size() >= m_pruneAt) {
        // Forget the objects gone already (a weak handle pins the memory of one made
        // by make_shared), so the list stays within twice the live ones.
        std::erase_if(m_owned, [](const std::weak_ptr<AsObject> &w) { return w.expired(); });
        m_pruneAt = std::max<size_t>(1024, m_owned.size() * 2);
    }
}

void Avm1::run(const QByteArray &code, MovieClip *target)
{
    // Nothing runs without a target object or once the call depth is reached.
    if (!target || !target->object || m_depth >= MaxCallDepth)
        return;
    const bool outermost = m_depth == 0;
    if (outermost) {
        // A slice of 0 is spent, so an outermost run is skipped entirely; a slice of -1 gives the
        // full MaxInstructions.
        if (m_slice == 0)
            return;
        m_budget = m_slice > 0 ? std::min(MaxInstructions, m_slice) : MaxInstructions;
        m_allocations = 0;
        m_abort = false;
    }
    const qint64 budgetAtStart = m_budget;
    Context ctx;
    ctx.target = ctx.original = ctx.self = target->object;
    ++m_depth;
    execute(ctx, code, 0, code.size());
    --m_depth;
    // The slice is charged with the instructions used. The budget may have gone negative on abort,
    // so it is clamped at 0 and no more than budgetAtStart is charged. For example, a slice of
    // 5000 whose run ends with 1800 left becomes 1800.
    if (outermost && m_slice > 0)
        m_slice = std::max<qint64>(0, m_slice - (budgetAtStart - std::max<qint64>(0, m_budget)));
}

void Avm1::execute(Context &ctx, const QByteArray &code, qsizetype from, qsizetype to)
{
    to = std::min(to, code.size());
    qsizetype pc = from;
    // The loop also stops when a jump leaves [from, to), on Return or Throw, or once any run has
    // aborted.
    while (pc >= from && pc < to && !ctx.done && !m_abort) {
        // Each instruction costs one; an exhausted budget sets m_abort, which also stops every
        // enclosing execute and call.
        if (--m_budget < 0) {
            m_abort = true;
            break;
        }
        if (!step(ctx, code, pc, to))
            break;
    }
}

void Avm1::push(Context &ctx, const char *data, int len)
{
    // The payload is a run of typed values, each led by a type byte.
    SwfStream s(data, len);
    while (!s.atEnd()) {
        const int type = s.u8();
        Value v;
        switch (type) {
        case 0:
            v = Value::string(decodeSwfString(s.cstring(), m_version));
            break;
        case 1:
            v = Value::number(s.f32());
            break;
        case 2:
            v = Value::null();
            break;
        case 3:
            // Type 3 leaves v as the default Value, which is undefined.
            break;
        case 4: {
            const int r = s.u8();
            // An out-of-range register pushes undefined.
            if (r < int(ctx.registers.size()))
                v = ctx.registers[size_t(r)];
            break;
        }
        case 5:
            v = Value::boolean(s.u8() != 0);
            break;
        case 6:
            v = Value::number(s.avmDouble());
            break;
        case 7:
            v = Value::number(s.s32());
            break;
        case 8:
        case 9: {
            // Type 8 has a one-byte index and type 9 a two-byte index into the constant pool; an
            // index past the pool pushes undefined.
            const int i = type == 8 ? s.u8() : s.u16();
            if (i < ctx.constants.size())
                v = Value::string(ctx.constants[i]);
            break;
        }
        default:
            return; // unknown type: the rest cannot be read
        }
        // A value cut short by the payload's end is dropped, along with everything after it.
        if (s.overrun())
            return;
        ctx.push(std::move(v));
    }
}

bool Avm1::step(Context &ctx, const QByteArray &code, qsizetype &pc, qsizetype end)
{
    const int op = uchar(code[pc++]);
    // Action code 0 ends the block.
    if (op == 0)
        return false;
    int len = 0;
    const char *data = nullptr;
    // Codes from 0x80 up carry a 16-bit length and a payload; a payload running past end stops the
    // block.
    if (op >= 0x80) {
        if (pc + 2 > end)
            return false;
        len = readU16(code.constData() + pc);
        pc += 2;
        if (pc + len > end)
            return false;
        data = code.constData() + pc;
        pc += len;
    }
    switch (op) {
    case 0x96: // Push
        push(ctx, data, len);
        return true;
    case 0x99:   // Jump
    case 0x9D: { // If
        if (len < 2)
            return false;
        // The signed offset counts from just after this action, so a Jump of -10 from pc 50 goes
        // to 40.
        const qint16 offset = qint16(readU16(data));
        // If pops its condition; Jump pops nothing.
        if (op == 0x99 || toBool(ctx.pop()))
            pc += offset;
        // A target outside the code stops the block; one outside [from, to) but within the code
        // ends execute's loop.
        return pc >= 0 && pc <= code.size();
    }
    case 0x87: // StoreRegister
        if (len >= 1 && uchar(data[0]) < ctx.registers.size())
            ctx.registers[uchar(data[0])] = ctx.stack.empty() ? Value() : ctx.stack.back();
        return true;
    case 0x88: { // ConstantPool
        SwfStream s(data, len);
        const int n = s.u16();
        // A new pool replaces the old one.
        ctx.constants.clear();
        for (int i = 0; i < n && !s.atEnd(); ++i)
            ctx.constants.push_back(decodeSwfString(s.cstring(), m_version));
        return true;
    }
    case 0x9B:   // DefineFunction
    case 0x8E: { // DefineFunction2
        QString name;
        // defineFunction moves pc past the function body, so the body is not run inline.
        ObjectPtr fn = defineFunction(ctx, data, len, op == 0x8E, pc, code, name);
        if (!fn)
            return false;
        // An anonymous function is pushed. A named one becomes a local inside a function and an
        // assigned variable elsewhere.
        if (name.isEmpty())
            ctx.push(Value::object(fn));
        else if (ctx.activation)
            ctx.activation->setOwn(name, Value::object(fn));
        else
            assign(ctx, name, Value::object(fn));
        return true;
    }
    case 0x94: { // With
        if (len < 2)
            return false;
        const qsizetype size = readU16(data);
        const Value obj = ctx.pop();
        // The block is clamped to end; for a non-object, its body is skipped.
        const qsizetype blockEnd = std::min<qsizetype>(pc + size, end);
        if (obj.type == Value::Object) {
            ctx.with.push_back(obj.obj);
            execute(ctx, code, pc, blockEnd);
            ctx.with.pop_back();
        }
        pc = blockEnd;
        return true;
    }
    case 0x8F: { // Try: runs the try and finally blocks; nothing is thrown to catch
        SwfStream s(data, len);
        // The flags byte is read and ignored; the catch block is never run.
        s.u8();
        const qsizetype trySize = s.u16(), catchSize = s.u16(), finallySize = s.u16();
        const qsizetype tryEnd = std::min(pc + trySize, end);
        const qsizetype finallyAt = std::min(tryEnd + catchSize, end);
        const qsizetype after = std::min(finallyAt + finallySize, end);
        execute(ctx, code, pc, tryEnd);
        if (!m_abort) {
            // A Return inside the try still runs the finally, and done is restored after it.
            const bool done = ctx.done;
            ctx.done = false;
            execute(ctx, code, finallyAt, after);
            ctx.done = ctx.done || done;
        }
        pc = after;
        return true;
    }
    case 0x3E: // Return
        ctx.result = ctx.pop();
        ctx.done = true;
        return false;
    case 0x2A: // Throw: leaves the block
        ctx.pop();
        ctx.done = true;
        return false;
    default:
        break;
    }
    // The remaining codes go to frameAction, then stackAction, then objectAction; the first that
    // claims one ends the search.
    if (frameAction(ctx, op, data, len))
        return true;
    if (stackAction(ctx, op))
        return true;
    objectAction(ctx, op); // unknown actions are skipped
    return true;
}

ObjectPtr Avm1::defineFunction(Context &ctx, const char *data, int len, bool two, qsizetype &pc,
                               const QByteArray &code, QString &name)
{
    SwfStream s(data, len);
    auto fn = make<FunctionObject>();
    fn->proto = m_functionProto;
    name = decodeSwfString(s.cstring(), m_version);
    fn->name = name;
    const int n = s.u16();
    fn->isFunction2 = two;
    if (two) {
        fn->registerCount = s.u8();
        fn->flags = s.u16();
    }
    for (int i = 0; i < n && !s.overrun(); ++i) {
        // A plain DefineFunction gives every parameter register 0, so call stores each by name.
        fn->paramRegisters.push_back(two ? s.u8() : 0);
        fn->params.push_back(decodeSwfString(s.cstring(), m_version));
    }
    const qsizetype size = s.u16();
    // The body must lie inside the code; otherwise null is returned and step stops the block.
    if (s.overrun() || pc + size > code.size())
        return nullptr;
    fn->code = code.mid(pc, size);
    pc += size;
    // The constant pool, the scope chain and the current activation are captured at definition, so
    // the function sees them when called later.
    fn->constants = ctx.constants;
    fn->swfVersion = m_version;
    fn->scope = ctx.scope;
    if (ctx.activation)
        fn->scope.push_back(ctx.activation);
    fn->definingClip = ctx.original;
    countAllocation();
    // No "constructor" back-reference: the cycle it makes with the prototype would
    // keep both until the movie goes.
    fn->setOwn(QStringLiteral("prototype"), Value::object(newObject()));
    return fn;
}

Value Avm1::call(const Value &function, const ObjectPtr &self, std::vector<Value> args)
{
    if (function.type != Value::Object)
        return Value();
    auto *fn = dynamic_cast<FunctionObject *>(function.obj.get());
    if (!fn || m_depth >= MaxCallDepth || m_abort)
        return Value();
    m_budget -= CallCost;
    if (m_budget < 0) {
        m_abort = true;
        return Value();
    }
    // fn is a raw pointer, so this copy keeps the function object alive for the whole call.
    const auto keep = function.obj;
    if (fn->native)
        return fn->native(*this, self, args);
    Context ctx;
    ctx.original = fn->definingClip.lock();
    // When the defining clip is gone or is no longer a clip, the root clip stands in.
    if (!ctx.original || !ctx.original->clip())
        ctx.original = m_player.root()->object;
    ctx.target = ctx.original;
    ctx.self = self ? self : ctx.original;
    ctx.scope = fn->scope;
    ctx.constants = fn->constants;
    ctx.activation = make<AsObject>();
    auto arguments = newArray(args);
    // A DefineFunction2 gets its declared register count (at least 1); other functions get 4.
    ctx.registers.assign(size_t(fn->isFunction2 ? std::max(fn->registerCount, 1) : 4), Value());
    if (fn->isFunction2) {
        // Preloaded values fill registers from 1 in flag order: 0x01, 0x04, 0x10 (undefined here),
        // 0x40, 0x80, 0x100. Flags 0x01 and 0x40 put self in r1 and the root in r2.
        int r = 1;
        auto preload = [&](quint16 flag, const Value &v) {
            if ((fn->flags & flag) && r < int(ctx.registers.size()))
                ctx.registers[size_t(r++)] = v;
        };
        MovieClip *clip = ctx.original->clip();
        preload(0x01, Value::object(ctx.self));
        preload(0x04, Value::object(arguments));
        preload(0x10, Value());
        preload(0x40, Value::object(m_player.root()->object));
        preload(0x80, clip && clip->parent ? Value::object(clip->parent->object) : Value());
        preload(0x100, Value::object(m_global));
    }
    for (int i = 0; i < fn->params.size(); ++i) {
        const Value v = size_t(i) < args.size() ? args[size_t(i)] : Value();
        const int reg = fn->isFunction2 ? fn->paramRegisters[size_t(i)] : 0;
        // A parameter with register 0, or with a register past the count, becomes a named local.
        if (reg > 0 && reg < int(ctx.registers.size()))
            ctx.registers[size_t(reg)] = v;
        else
            ctx.activation->setOwn(fn->params[i], v);
    }
    // Flags 0x08 and 0x02 of a DefineFunction2 leave out the arguments and this locals.
    if (!(fn->isFunction2 && (fn->flags & 0x08)))
        ctx.activation->setOwn(QStringLiteral("arguments"), Value::object(arguments));
    if (!(fn->isFunction2 && (fn->flags & 0x02)))
        ctx.activation->setOwn(QStringLiteral("this"), Value::object(ctx.self));
    ++m_depth;
    execute(ctx, fn->code, 0, fn->code.size());
    --m_depth;
    // Without a Return, the result stays the default undefined.
    return ctx.result;
}

} // namespace platform::swf
