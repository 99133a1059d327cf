#pragma once
// Internal to the interpreter: the state of one running action block or function.
#include "Avm1.h"
#include "SwfDisplay.h"

namespace platform::swf {

constexpr int MaxCallDepth = 64;
constexpr qint64 MaxInstructions = 500'000;
constexpr qint64 CallCost = 50; // a call counts as this many instructions
constexpr size_t MaxStack = 100'000;
constexpr qint64 MaxAllocations = 200'000;

struct Avm1::Context
{
    ObjectPtr target;     // the clip actions address (SetTarget changes it)
    ObjectPtr original;   // the clip whose action block this is
    ObjectPtr activation; // locals of a function, or null at top level
    ObjectPtr self;       // `this`
    std::vector<ObjectPtr> scope;
    std::vector<ObjectPtr> with;
    std::vector<Value> stack;
    std::vector<Value> registers = std::vector<Value>(4);
    QStringList constants;
    Value result;
    bool done = false;

    Value pop()
    {
        if (stack.empty())
            return Value();
        Value v = std::move(stack.back());
        stack.pop_back();
        return v;
    }
    void push(Value v)
    {
        if (stack.size() < MaxStack)
            stack.push_back(std::move(v));
    }
};

inline quint16 readU16(const char *p)
{
    return quint16(uchar(p[0]) | (uchar(p[1]) << 8));
}

} // namespace platform::swf
