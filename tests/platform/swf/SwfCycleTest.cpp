// Script objects that refer to each other in cycles are freed with their movie.
#include "SwfBuilder.h"
#include "platform/swf/Avm1Value.h"
#include "platform/swf/SwfPlayerWidget.h"

#include <gtest/gtest.h>

using platform::SwfPlayerWidget;
using platform::swf::AsObject;
using swftest::Asm;
using swftest::SwfBuilder;

namespace {

QByteArray code(const Asm &a)
{
    return a.bytes().chopped(1); // without the End action
}

// DefineFunction: a named (or, with an empty name, pushed) function without parameters.
QByteArray defineFunction(const QString &name, const QByteArray &body)
{
    return code(Asm().raw(0x9B, name.toUtf8() + '\0' + swftest::u16(0) +
                                    swftest::u16(int(body.size())))) +
           body;
}

// Frame 1 builds four kinds of cycle, checks them and sets done = "yes":
//   function C() {}  C.prototype.constructor = C;           (prototype <-> constructor)
//   o = new Object();  o.self = o;                          (an object keeping itself)
//   function f() { var g = function() {}; return g; }  keep = f();
//                                                           (a closure in its own scope)
//   _root.me = _root;                                        (a clip's face keeping itself)
//   c1 = C.prototype.constructor === C;  c2 = o.self === o;
QByteArray cycleMovie()
{
    const auto get = [](Asm &a, const char *name) -> Asm & {
        return a.push(QString::fromLatin1(name)).op(0x1C);
    };
    const auto member = [](Asm &a, const char *name) -> Asm & {
        return a.push(QString::fromLatin1(name)).op(0x4E);
    };
    QByteArray program = defineFunction(QStringLiteral("C"), {});
    Asm a;
    get(a, "C");
    member(a, "prototype").push(QStringLiteral("constructor"));
    get(a, "C").op(0x4F);
    a.push(QStringLiteral("o")).pushInt(0).push(QStringLiteral("Object")).op(0x40).op(0x1D);
    get(a, "o").push(QStringLiteral("self"));
    get(a, "o").op(0x4F);
    program += code(a);

    Asm body;
    body.push(QStringLiteral("g"));
    QByteArray inner = code(body) + defineFunction(QString(), {});
    Asm rest;
    rest.op(0x3C); // DefineLocal
    get(rest, "g").op(0x3E);
    program += defineFunction(QStringLiteral("f"), inner + code(rest));

    Asm b;
    b.push(QStringLiteral("keep")).pushInt(0).push(QStringLiteral("f")).op(0x3D).op(0x1D);
    get(b, "_root").push(QStringLiteral("me"));
    get(b, "_root").op(0x4F);
    b.push(QStringLiteral("c1"));
    get(b, "C");
    member(b, "prototype");
    member(b, "constructor");
    get(b, "C").op(0x66).op(0x1D);
    b.push(QStringLiteral("c2"));
    get(b, "o");
    member(b, "self");
    get(b, "o").op(0x66).op(0x1D);
    b.setVar(QStringLiteral("done"), QStringLiteral("yes"));
    program += code(b);

    SwfBuilder movie(6, QSize(50, 50), 12);
    movie.tag(12, program + QByteArray(1, '\0'));
    movie.showFrame();
    movie.showFrame();
    return movie.finish();
}

TEST(SwfCycles, LiveObjectsReturnToZeroAfterEachUnload)
{
    const QByteArray swf = cycleMovie();
    SwfPlayerWidget w;
    for (int round = 0; round < 100; ++round) {
        w.loadMovie(0, swf);
        w.play();
        w.tick();
        if (round == 0) {
            // The cycles were really made.
            ASSERT_EQ(w.variable(QStringLiteral("done")), QStringLiteral("yes"));
            EXPECT_EQ(w.variable(QStringLiteral("c1")), QStringLiteral("true"));
            EXPECT_EQ(w.variable(QStringLiteral("c2")), QStringLiteral("true"));
            EXPECT_FALSE(w.variable(QStringLiteral("keep")).isEmpty());
            EXPECT_EQ(w.variable(QStringLiteral("me.me.done")), QStringLiteral("yes"));
        }
        EXPECT_GT(AsObject::liveCount(), 0);
        if (round % 2 == 0) {
            w.unload();
        } else {
            w.loadMovie(0, QByteArray("not a movie")); // a replacement empties it too
            EXPECT_FALSE(w.hasMovie());
        }
        ASSERT_EQ(AsObject::liveCount(), 0) << "round " << round;
    }
}

} // namespace
