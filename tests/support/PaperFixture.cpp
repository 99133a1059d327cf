/*
 * Builds test exam files from plain name and value lists and writes them through the program's own
 * writer. The one question() helper backs every paper, and writePaper creates any missing folders.
 * writeSampleTests puts two lesson test banks, an every-kind paper, its pictures and the mark
 * pictures into a root's Data folder. everyKindAnswers pairs with everyKindPaper, and
 * writeTestPictures draws exactly the picture files that paper names.
 */
#include "support/PaperFixture.h"

#include "pack/PackPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

CharacterRecord question(const QString &element, int kind,
                         std::initializer_list<std::pair<const char *, QString>> attributes)
{
    // The "ty" attribute always comes first and carries the kind; the other attributes follow in
    // the order given.
    CharacterRecord r{element, {{QStringLiteral("ty"), QString::number(kind)}}};
    for (const auto &[name, value] : attributes)
        r.attributes.append({QString::fromLatin1(name), value});
    return r;
}

QString writePaper(const QString &path, const QList<CharacterRecord> &questions)
{
    // The parent folder is created first so that a path in a new folder can still be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeTestFile(path, questions);
    return path;
}

namespace {
// Turns the UTF-8 bytes of the Chinese literals into text.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

// This makes 16 questions, q1 to q16, using each kind from 1 to 16 exactly once. Between them they
// use every picture position: left (twice), right, top and bottom.
QList<CharacterRecord> everyKindPaper()
{
    return {
        question("q1", 14, {{"bt", s("一、基础知识")}, {"item1", s("认真读题，仔细作答。")}}),
        question("q2", 1,
                 {{"bt", s("填一填")},
                  {"item1", s("一年有（　　）个月，一周有（　　）天。")},
                  {"item2", "12"},
                  {"item3", "7"},
                  {"item11", "left"},
                  {"item12", "sun.png"},
                  {"item13", "4"}}),
        question("q3", 2,
                 {{"bt", s("选择正确的读音")},
                  {"item1", s("“长城”的“长”读作：")},
                  {"item2", s("zhǎng")},
                  {"item3", s("cháng")},
                  {"item4", s("chàng")},
                  {"item6", "B"},
                  {"item11", "right"},
                  {"item12", "sun.png"},
                  {"item13", "10"}}),
        question("q4", 3,
                 {{"bt", s("下面哪些是水果？")},
                  {"item1", s("请选出所有的水果：")},
                  {"item2", s("苹果")},
                  {"item3", s("白菜")},
                  {"item4", s("香蕉")},
                  {"item5", s("萝卜")},
                  {"item8", "13"},
                  {"item11", "bottom"},
                  {"item12", "apple.png"},
                  {"item13", "10"}}),
        question("q5", 4,
                 {{"bt", s("“山”字一共有几画？")},
                  {"item1", s("选一选：")},
                  {"item2", s("两画")},
                  {"item3", s("三画")},
                  {"item4", s("四画")},
                  {"item5", s("五画")},
                  {"item6", "B"},
                  {"item13", "10"}}),
        question("q6", 5,
                 {{"bt", s("哪些字是左右结构？")},
                  {"item1", s("选一选：")},
                  {"item2", s("明")},
                  {"item3", s("国")},
                  {"item4", s("林")},
                  {"item5", s("回")},
                  {"item8", "13"},
                  {"item13", "10"}}),
        question("q7", 6,
                 {{"bt", s("连一连")},
                  {"item1", s("太阳")},
                  {"item2", s("白白的")},
                  {"item3", s("雪花")},
                  {"item4", s("红红的")},
                  {"item5", s("小草")},
                  {"item6", s("绿绿的")},
                  {"item9", "142356"},
                  {"item11", "top"},
                  {"item12", "leaf.png"},
                  {"item13", "10"}}),
        question("q8", 7,
                 {{"bt", s("划去括号里用错的字")},
                  {"item1", s("我们（")},
                  {"item2", s("在")},
                  {"item3", s("再")},
                  {"item4", s("）学校里读书，下课后（")},
                  {"item5", s("在")},
                  {"item6", s("再")},
                  {"item7", s("）去玩。")},
                  {"item8", "23"},
                  {"item13", "4"}}),
        question("q9", 8, {{"bt", s("听一听，写一写")}, {"item1", s("大山")}}),
        question("q10", 9,
                 {{"bt", s("照样子，写反义词")},
                  {"item1", s("照样子，写一写。\r\n大（小）　多（　　）　长（　　）")},
                  {"item2", s("少")},
                  {"item3", s("短")},
                  {"item13", "4"}}),
        question("q11", 10,
                 {{"bt", s("判断对错")},
                  {"item1", s("太阳从西边升起。（　　）\r\n一天有二十四小时。（　　）")},
                  {"item2", s("×")},
                  {"item3", s("√")},
                  {"item13", "4"}}),
        question("q12", 12,
                 {{"bt", s("秋天的小树林")},
                  {"item1", s("秋天到了，小树林里的叶子变黄了。一阵风吹过，黄叶像一只只蝴蝶，"
                              "在空中飞舞。小松鼠忙着捡松果，它要为冬天做准备。")},
                  {"item11", "left"},
                  {"item12", "leaf.png"}}),
        question("q13", 13,
                 {{"bt", s("读短文，填一填")},
                  {"item1", s("叶子变成了＿＿色，小松鼠在捡＿＿。")},
                  {"item2", s("黄")},
                  {"item3", s("松果")},
                  {"item13", "9"}}),
        question("q14", 15,
                 {{"bt", s("想一想，填一填")},
                  {"item1", s("秋天，小树林里还有（　　）。")},
                  {"item2", s("小鸟")}}),
        question("q15", 16,
                 {{"bt", s("你喜欢秋天吗？")},
                  {"item1", s("我喜欢秋天，因为＿＿＿＿。")},
                  {"item2", s("果子很甜")}}),
        question("q16", 11,
                 {{"bt", s("写一写")},
                  {"item1", s("用两三句话写一写你眼中的秋天。")},
                  {"item11", "right"},
                  {"item12", "apple.png"}}),
    };
}

QStringList everyKindAnswers()
{
    // There is one action per line. The string has no final newline, so split() gives 26 entries
    // and no empty last one.
    return QString::fromUtf8("1 type 1 12\n1 type 2 7\n2 choose B\n3 tick A\n3 tick C\n"
                             "4 choose B\n5 tick A\n5 tick C\n"
                             "6 click 1\n6 click 4\n6 click 3\n6 click 2\n6 click 5\n6 click 6\n"
                             "7 strike 2\n7 strike 3\n8 type 1 大山\n9 type 1 少\n9 type 2 短\n"
                             "10 mark 1 ×\n10 mark 2 √\n11 type 1 黄\n11 type 2 松果\n"
                             "12 type 1 小鸟\n13 type 1 果子很甜\n14 type 1 秋天的树叶黄了。")
        .split(QLatin1Char('\n'));
}

void writeTestPictures(const QString &folder)
{
    QDir().mkpath(folder);
    // rays selects the sun; for the other two pictures the name decides the shape.
    struct Picture
    {
        const char *name;
        QColor fill;
        bool rays;
    } pictures[] = {{"sun.png", QColor(0xff, 0xc8, 0x20), true},
                    {"apple.png", QColor(0xe0, 0x30, 0x30), false},
                    {"leaf.png", QColor(0xe8, 0x8a, 0x20), false}};
    for (const Picture &p : pictures) {
        // Each picture is 96 × 96 on a transparent ground and outlined in a darker shade of its
        // fill.
        QImage image(96, 96, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(p.fill.darker(130), 3));
        painter.setBrush(p.fill);
        if (p.rays)
            for (int a = 0; a < 360; a += 45) {
                // save() and restore() undo each translate and rotate, so every ray turns a
                // further 45° from the unrotated centre (48, 48). Eight rays run from radius 30 to
                // radius 44.
                painter.save();
                painter.translate(48, 48);
                painter.rotate(a);
                painter.drawLine(0, 30, 0, 44);
                painter.restore();
            }
        // The name is a const char *, so it is compared as bytes; comparing the pointers would
        // only compare addresses.
        if (QByteArray(p.name) == "leaf.png") {
            // A pointed autumn leaf with its stalk and middle vein.
            QPainterPath leaf(QPointF(14, 82));
            // The two curves meet at (14, 82) and (86, 10) and bulge to opposite sides, which
            // gives the pointed outline.
            leaf.cubicTo(QPointF(10, 40), QPointF(50, 12), QPointF(86, 10));
            leaf.cubicTo(QPointF(84, 48), QPointF(56, 84), QPointF(14, 82));
            painter.drawPath(leaf);
            painter.setPen(QPen(p.fill.darker(160), 2));
            // The vein runs from (6, 90), outside the outline, so its lower end shows as the
            // stalk.
            painter.drawLine(QPointF(6, 90), QPointF(76, 20));
        } else if (p.rays) {
            // A 52-pixel disc at (22, 22) is centred on (48, 48), inside the rays' inner radius of
            // 30.
            painter.drawEllipse(QRect(22, 22, 52, 52));
        } else {
            // An apple: a round fruit, a brown stalk and a green leaf.
            painter.drawEllipse(QRect(14, 24, 68, 62));
            painter.setPen(QPen(QColor(0x6b, 0x42, 0x1e), 4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(48, 26), QPointF(52, 10));
            painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 1));
            painter.setBrush(QColor(0x4c, 0xaf, 0x50));
            painter.drawEllipse(QRectF(54, 8, 22, 11));
        }
        // Painting is ended before the image is saved, so the saved file holds every stroke.
        painter.end();
        image.save(QDir(folder).filePath(QString::fromLatin1(p.name)));
    }
}

QString samplePaperName()
{
    // Both writeSampleTests and the tests that look for this paper take its name from here.
    return QStringLiteral("一年级上册期末检测");
}

void writeSampleTests(const QString &root)
{
    // Every file below goes under root/Data.
    const QDir data(root + QStringLiteral("/Data"));
    // These element names belong to lessons c2s1 and c2s2, in one file for volume 1.
    writePaper(data.filePath(QStringLiteral("xml/人教版1.xml")),
               {question("c2s1t1", 1,
                         {{"bt", s("看拼音，写汉字")},
                          {"item1", s("tiān（　　）　dì（　　）")},
                          {"item2", s("天")},
                          {"item3", s("地")}}),
                question("c2s1t2", 2,
                         {{"bt", s("选一选")},
                          {"item1", s("“人”字一共有几画？")},
                          {"item2", s("一画")},
                          {"item3", s("两画")},
                          {"item4", s("三画")},
                          {"item6", "B"}}),
                question("c2s1t3", 10,
                         {{"bt", s("判断对错")},
                          {"item1", s("“天”字的第一笔是横。（　　）")},
                          {"item2", s("√")}}),
                question("c2s1t4", 6,
                         {{"bt", s("连一连")},
                          {"item1", s("天")},
                          {"item2", s("dì")},
                          {"item3", s("地")},
                          {"item4", s("tiān")},
                          {"item9", "1423"}}),
                question("c2s1t5", 7,
                         {{"bt", s("划去括号里用错的字")},
                          {"item1", s("我是中国（")},
                          {"item2", s("人")},
                          {"item3", s("入")},
                          {"item4", s("）。")},
                          {"item8", "2"}}),
                question("c2s1t6", 8, {{"bt", s("听一听，写一写")}, {"item1", s("人")}}),
                question("c2s1t7", 11,
                         {{"bt", s("说一说")}, {"item1", s("用“天”字组一个词，再说一句话。")}}),
                question("c2s2t1", 4,
                         {{"bt", s("“木”字一共有几画？")},
                          {"item1", s("选一选：")},
                          {"item2", s("三画")},
                          {"item3", s("四画")},
                          {"item6", "B"}})});
    // Volume 3: the test of 玲玲的画 (unit 3, lesson 2), the lesson the UI tour visits.
    writePaper(data.filePath(QStringLiteral("xml/人教版3.xml")),
               {question("c3s2t1", 1,
                         {{"bt", s("看拼音，写词语")},
                          {"item1", s("líng líng（　　）　kěn dìng（　　）")},
                          {"item2", s("玲玲")},
                          {"item3", s("肯定")}}),
                question("c3s2t2", 2,
                         {{"bt", s("选一选")},
                          {"item1", s("玲玲在画上添了什么？")},
                          {"item2", s("一只小花猫")},
                          {"item3", s("一只小花狗")},
                          {"item4", s("一只小白兔")},
                          {"item6", "B"}}),
                question("c3s2t3", 10,
                         {{"bt", s("判断对错")},
                          {"item1", s("爸爸说，只要肯动脑筋，坏事也能变成好事。（　　）")},
                          {"item2", s("√")}}),
                question("c3s2t4", 7,
                         {{"bt", s("划去括号里用错的字")},
                          {"item1", s("玲玲（")},
                          {"item2", s("画")},
                          {"item3", s("话")},
                          {"item4", s("）了一幅画。")},
                          {"item8", "2"}}),
                question("c3s2t5", 4,
                         {{"bt", s("“画”字一共有几画？")},
                          {"item1", s("选一选：")},
                          {"item2", s("七画")},
                          {"item3", s("八画")},
                          {"item4", s("九画")},
                          {"item6", "B"}}),
                question("c3s2t6", 6,
                         {{"bt", s("连一连")},
                          {"item1", s("一幅")},
                          {"item2", s("小花狗")},
                          {"item3", s("一只")},
                          {"item4", s("画")},
                          {"item9", "1423"}}),
                question("c3s2t7", 8, {{"bt", s("听一听，写一写")}, {"item1", s("肯定")}})});
    // The every-kind paper is written as Data/ceshi/book1/<samplePaperName()>.xml.
    writePaper(
        data.filePath(QStringLiteral("ceshi/book1/") + samplePaperName() + QStringLiteral(".xml")),
        everyKindPaper());
    writeTestPictures(data.filePath(QStringLiteral("TestPicture")));
    // Each of the seven mark pictures comes from pack::markPicture and is saved as <name>.png
    // directly in Data.
    for (const char *name : {"dui", "cuo", "dsmall", "csmall", "hssmall", "hslarge", "nokey"})
        pack::markPicture(QString::fromLatin1(name))
            .save(data.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}
