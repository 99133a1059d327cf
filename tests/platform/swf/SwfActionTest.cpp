// The action interpreter: operators, variables, control flow, functions, commands.
#include "SwfBuilder.h"
#include "platform/swf/SwfPlayer.h"

#include <gtest/gtest.h>

using namespace platform::swf;
using swftest::Asm;
using swftest::SwfBuilder;

namespace {

// Traces and commands in the order the player reported them.
struct Outcome
{
    QStringList traces;
    QList<QPair<QString, QString>> commands;
};

// The sinks capture r by reference and are set before start, so everything the first frame's
// action emits during start lands in r; the player is gone once this returns.
Outcome runFirstFrame(const Asm &code, int version = 6)
{
    SwfBuilder b(version);
    b.action(code).showFrame();
    Player player(Movie::fromData(b.finish()));
    Outcome r;
    player.traceSink = [&r](const QString &l) { r.traces << l; };
    player.commandSink = [&r](const QString &c, const QString &a) { r.commands.append({c, a}); };
    player.start();
    return r;
}

// version defaults to 6; cases set 4 to check the older behaviour of the same operators.
struct OpCase
{
    const char *what;
    std::function<void(Asm &)> code; // leaves one value on the stack
    const char *expected;
    int version = 6;
};

class SwfOperators : public ::testing::TestWithParam<OpCase>
{
};

TEST_P(SwfOperators, TraceTheResult)
{
    Asm a;
    GetParam().code(a);
    // Each case leaves one value; 0x26 turns it into the single trace the test compares.
    a.op(0x26);
    const Outcome r = runFirstFrame(a, GetParam().version);
    // Exactly one trace is expected, so stray values or extra output fail the case.
    EXPECT_EQ(r.traces, QStringList{QString::fromUtf8(GetParam().expected)});
}

// The parameter name comes from what, so each must be unique and made of letters, digits and
// underscores. Two cases run the same bytes under different versions: 1 / 0 traces "Infinity" in
// version 6 but "#ERROR#" in version 4. String results count characters, not UTF-8 bytes: "汉字" has
// length 2, and "hello" from position 2 for 3 characters gives "ell".
INSTANTIATE_TEST_SUITE_P(
    Avm1, SwfOperators,
    ::testing::Values(
        OpCase{"add2_numbers", [](Asm &a) { a.pushInt(2).pushInt(3).op(0x47); }, "5"},
        OpCase{"add2_string_wins", [](Asm &a) { a.push(QStringLiteral("a")).pushInt(1).op(0x47); },
               "a1"},
        OpCase{"v4_add_converts",
               [](Asm &a) { a.push(QStringLiteral("1")).push(QStringLiteral("2")).op(0x0A); }, "3",
               4},
        OpCase{"v4_equals_gives_1", [](Asm &a) { a.pushInt(2).push(QStringLiteral("2")).op(0x0E); },
               "1", 4},
        OpCase{"equals2_bool", [](Asm &a) { a.pushInt(2).push(QStringLiteral("2")).op(0x49); },
               "true"},
        OpCase{"strict_equals", [](Asm &a) { a.pushInt(2).push(QStringLiteral("2")).op(0x66); },
               "false"},
        OpCase{"less2_strings",
               [](Asm &a) { a.push(QStringLiteral("b")).push(QStringLiteral("a")).op(0x48); },
               "false"},
        OpCase{"less2_nan_undefined",
               [](Asm &a) { a.push(QStringLiteral("x")).pushInt(1).op(0x48); }, "undefined"},
        OpCase{"fraction_digits", [](Asm &a) { a.push(1.0).push(3.0).op(0x0D); },
               "0.333333333333333"},
        OpCase{"sum_rounds", [](Asm &a) { a.push(0.1).push(0.2).op(0x47); }, "0.3"},
        OpCase{"exponent", [](Asm &a) { a.push(1e21).push(1.0).op(0x0C); }, "1e+21"},
        OpCase{"divide_by_zero", [](Asm &a) { a.pushInt(1).pushInt(0).op(0x0D); }, "Infinity"},
        OpCase{"v4_divide_by_zero", [](Asm &a) { a.pushInt(1).pushInt(0).op(0x0D); }, "#ERROR#", 4},
        OpCase{"modulo", [](Asm &a) { a.pushInt(7).pushInt(3).op(0x3F); }, "1"},
        OpCase{"extract",
               [](Asm &a) { a.push(QStringLiteral("hello")).pushInt(2).pushInt(3).op(0x15); },
               "ell"},
        OpCase{"extract_chinese",
               [](Asm &a) { a.push(QStringLiteral("汉字拼音")).pushInt(3).pushInt(2).op(0x35); },
               "拼音"},
        OpCase{"length", [](Asm &a) { a.push(QStringLiteral("汉字")).op(0x14); }, "2"},
        OpCase{"string_add",
               [](Asm &a) { a.push(QStringLiteral("ab")).push(QStringLiteral("cd")).op(0x21); },
               "abcd"},
        OpCase{"to_integer", [](Asm &a) { a.push(-2.7).op(0x18); }, "-2"},
        OpCase{"not", [](Asm &a) { a.pushInt(0).op(0x12); }, "true"},
        OpCase{"bit_ops", [](Asm &a) { a.pushInt(-1).pushInt(28).op(0x65); }, "15"},
        OpCase{"typeof_clip", [](Asm &a) { a.push(QStringLiteral("_root")).op(0x1C).op(0x44); },
               "movieclip"},
        OpCase{"target_path", [](Asm &a) { a.push(QStringLiteral("this")).op(0x1C).op(0x45); },
               "_level0"},
        OpCase{"ascii", [](Asm &a) { a.pushInt(0x5B57).op(0x37); }, "字"},
        OpCase{"empty_stack_pops_undefined", [](Asm &a) { a.op(0x17).op(0x17); }, "undefined"}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(SwfActions, VariablesByNameAndPath)
{
    Asm a;
    // Sets v in the current scope, read back by name.
    a.setVar(QStringLiteral("v"), QStringLiteral("one"));
    a.push(QStringLiteral("v")).op(0x1C).op(0x26);
    // The slash path "/:w" sets w on the root, and the dotted path "_root.w" reads it back.
    a.setVar(QStringLiteral("/:w"), QStringLiteral("two"));
    a.push(QStringLiteral("_root.w")).op(0x1C).op(0x26);
    a.push(QStringLiteral("V")).op(0x1C).op(0x26); // names ignore case
    // An unknown name reads as "undefined".
    a.push(QStringLiteral("nothing")).op(0x1C).op(0x26);
    // Reads w as a member of the clip pushed as "_root", giving the same "two".
    a.push(QStringLiteral("_root")).op(0x1C).push(QStringLiteral("w")).op(0x4E).op(0x26);
    const Outcome r = runFirstFrame(a);
    EXPECT_EQ(r.traces,
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("one"),
                           QStringLiteral("undefined"), QStringLiteral("two")}));
}

TEST(SwfActions, LoopsWithIfAndJump)
{
    // i = 0; while (i < 3) { trace(i); i++ }
    Asm body;
    // Traces i, then sets i to i plus one.
    body.push(QStringLiteral("i")).op(0x1C).op(0x26);
    body.push(QStringLiteral("i")).push(QStringLiteral("i")).op(0x1C).op(0x50).op(0x1D);
    Asm a;
    a.push(QStringLiteral("i")).pushInt(0).op(0x1D);
    const int loopStart = a.size();
    // The loop condition is negated, so the conditional branch jumps out when i < 3 no longer
    // holds.
    a.push(QStringLiteral("i")).op(0x1C).pushInt(3).op(0x48).op(0x12);
    // The branch skips the body plus the 5-byte jump after it (1 code byte, 2 length bytes, 2
    // offset bytes), landing on the "done" trace.
    a.ifTrue(qint16(body.size() + 5));
    const QByteArray b = body.bytes().chopped(1);
    for (char c : b)
        a.op(uchar(c));
    // Offsets count from the end of the jump; a.size() is taken before the 5 jump bytes are added,
    // so the result is negative and lands on loopStart.
    a.jump(qint16(loopStart - (a.size() + 5)));
    a.trace(QStringLiteral("done"));
    const Outcome r = runFirstFrame(a);
    EXPECT_EQ(r.traces, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("done")}));
}

TEST(SwfActions, RunawayLoopIsCutOffAndThePlayerGoesOn)
{
    SwfBuilder b;
    // jump(-5) lands on its own first byte, so "before" is traced once and the jump then repeats
    // forever until the player cuts it off.
    b.action(Asm().trace(QStringLiteral("before")).jump(-5)).showFrame();
    b.action(Asm().trace(QStringLiteral("frame 2"))).showFrame();
    Player player(Movie::fromData(b.finish()));
    QStringList traces;
    player.traceSink = [&traces](const QString &l) { traces << l; };
    player.start();
    // frame 2 must still run after the runaway first frame.
    player.advance();
    EXPECT_EQ(traces, (QStringList{QStringLiteral("before"), QStringLiteral("frame 2")}));
}

// Many runaway scripts due in the same frame share one bounded allowance: the
// first few are cut off in turn, the rest are dropped, and the movie goes on.
TEST(SwfActions, ManyRunawayScriptsInOneFrameShareOneAllowance)
{
    SwfBuilder b;
    // Every one of the 40 placed instances of sprite 2 runs a runaway first-frame action.
    b.sprite(2, [](SwfBuilder &s) {
        s.action(Asm().trace(QStringLiteral("runaway")).jump(-5)).showFrame();
    });
    for (int depth = 1; depth <= 40; ++depth)
        b.place(depth, 2);
    b.showFrame();
    b.action(Asm().trace(QStringLiteral("frame 2"))).showFrame();
    Player player(Movie::fromData(b.finish()));
    QStringList traces;
    player.traceSink = [&traces](const QString &l) { traces << l; };
    player.start();
    player.advance();
    ASSERT_FALSE(traces.isEmpty());
    // Between one and five "runaway" traces: some run, most are dropped.
    EXPECT_LE(traces.count(QStringLiteral("runaway")), 5);
    EXPECT_GE(traces.count(QStringLiteral("runaway")), 1);
    EXPECT_EQ(traces.last(), QStringLiteral("frame 2"));
}

TEST(SwfActions, FunctionsWithRegistersAndReturn)
{
    // function2 twice(x /* register 1 */) { return x + x; } trace(twice(21));
    Asm body;
    // Both pushes carry type byte 4 with register 1, the register x is bound to, so the body adds
    // x to itself and returns it.
    body.raw(0x96, QByteArray("\x04\x01", 2))
        .raw(0x96, QByteArray("\x04\x01", 2))
        .op(0x47)
        .op(0x3E);
    const QByteArray code = body.bytes().chopped(1);
    // The definition ends with the body's byte length, and the body is appended straight after it
    // in the same action stream.
    QByteArray def = QByteArray("twice") + '\0' + swftest::u16(1) + char(2) + swftest::u16(0) +
                     char(1) + QByteArray("x") + '\0' + swftest::u16(int(code.size()));
    Asm a;
    a.raw(0x8E, def);
    for (char c : code)
        a.op(uchar(c));
    // Arguments go on the stack before their count and the function name: 21, count 1, "twice";
    // the call's result 42 is traced.
    a.pushInt(21).pushInt(1).push(QStringLiteral("twice")).op(0x3D).op(0x26);
    // An object with a method reading `this`.
    a.push(QStringLiteral("o")).push(QStringLiteral("n")).pushInt(7).pushInt(1).op(0x43).op(0x1D);
    a.push(QStringLiteral("o")).op(0x1C).push(QStringLiteral("n")).op(0x4E).op(0x26);
    const Outcome r = runFirstFrame(a);
    EXPECT_EQ(r.traces, (QStringList{QStringLiteral("42"), QStringLiteral("7")}));
}

TEST(SwfActions, FsCommandUrlsBecomeCommands)
{
    Asm a;
    // The prefix is matched in any case and stripped; the rest is the command and the target is
    // its argument.
    a.getUrl(QStringLiteral("FSCommand:lesson_page"), QStringLiteral("3"));
    a.getUrl(QStringLiteral("fscommand:btnread"), QString());
    // An ordinary URL produces no command.
    a.getUrl(QStringLiteral("http://example.com/"), QStringLiteral("_blank"));
    // The stack form, with URL and target pushed, yields a command as well.
    a.push(QStringLiteral("FSCOMMAND:btnnext"))
        .push(QStringLiteral("arg"))
        .raw(0x9A, QByteArray(1, 0));
    const Outcome r = runFirstFrame(a);
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("lesson_page"), QStringLiteral("3")},
        {QStringLiteral("btnread"), QString()},
        {QStringLiteral("btnnext"), QStringLiteral("arg")}};
    EXPECT_EQ(r.commands, expected);
}

TEST(SwfActions, TruncatedActionsStopQuietly)
{
    const QByteArray full = Asm()
                                .trace(QStringLiteral("whole"))
                                .getUrl(QStringLiteral("FSCommand:x"), QString())
                                .bytes();
    // Every strictly shorter prefix of the action bytes is tried; none may crash or emit a
    // command.
    for (qsizetype n = 0; n < full.size(); ++n) {
        SwfBuilder b;
        // tag is used directly so the cut bytes are stored as they are.
        b.tag(12, full.left(n)).showFrame();
        Player player(Movie::fromData(b.finish()));
        int commands = 0;
        player.commandSink = [&commands](const QString &, const QString &) { ++commands; };
        player.start();
        // Only the prefix that drops just the final byte still runs both actions and emits the one
        // command.
        EXPECT_EQ(commands, n >= full.size() - 1 ? 1 : 0) << n;
    }
}

} // namespace
