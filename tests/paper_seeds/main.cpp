// Writes the seed corpus of fuzz_paper and its dictionary, every value through
// the codec as the program's own files have it:
//
//   paper_seeds OUTDIR DICTIONARY
//
// The seeds: the sample paper with every kind, the sample lesson banks, and
// papers at the edges the engine must survive (a 10,000-character stem, hundreds
// of blank markers, stems of many and empty lines, eight-item matching, kinds out
// of range, points that are not numbers, pictures named but missing).
#include "content/Codec.h"
#include "support/PaperFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Builds the QString from UTF-8, so the non-Latin literals below reach the records unchanged.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Four stems at the length edges: q1 is 5 × 1990 + 4 + 4 = 9,958 characters with a single bracket
// marker near the end, q2 holds 300 bracket markers each followed by a comma, q3 holds 400
// underline runs, and q4 is 8 × 800 = 6,400 characters with no marker at all.
QList<CharacterRecord> longStems()
{
    const QString bracket = s("（　　）");
    QString longStem = s("秋天到了。").repeated(1990) + bracket + s("树叶黄了");
    QString markers = s("读一读").repeated(3);
    for (int i = 0; i < 300; ++i)
        markers += bracket + s("，");
    // q2 supplies only four further items, item2 to item5, against its 300 markers.
    return {
        question("q1", 1, {{"bt", s("很长的题")}, {"item1", longStem}, {"item2", s("黄")}}),
        question("q2", 1,
                 {{"bt", s("很多括号")},
                  {"item1", markers},
                  {"item2", "1"},
                  {"item3", "2"},
                  {"item4", "3"},
                  {"item5", "4"},
                  {"item13", "2"}}),
        question("q3", 13,
                 {{"bt", s("很多横线")},
                  {"item1", s("＿＿，").repeated(400)},
                  {"item2", s("天")},
                  {"item3", s("地")}}),
        question("q4", 12, {{"bt", s("长文")}, {"item1", s("小鸟在树上唱歌。").repeated(800)}})};
}

// Stems split across lines in both forms: CRLF in q1 and q4, and bare LF with runs of empty lines
// in q2, so line handling meets empty lines between markers and after them. q5 has an empty bt and
// an empty item2, and q6 has a one-letter bt.
QList<CharacterRecord> manyLines()
{
    return {
        question("q1", 1,
                 {{"bt", s("四行四空")},
                  {"item1", s("一（　　）\r\n二（　　）\r\n三（　　）\r\n四（　　）")},
                  {"item2", s("一")},
                  {"item3", s("二")},
                  {"item4", s("三")},
                  {"item5", s("四")}}),
        question("q2", 1,
                 {{"bt", s("空行")},
                  {"item1", s("上\n\n下（　　）\n\n\n\n\n\n末（　　）")},
                  {"item2", s("下")},
                  {"item3", s("末")}}),
        question("q3", 9, {{"bt", s("第二行")}, {"item1", s("大（　　）")}, {"item2", s("小")}}),
        question("q4", 10,
                 {{"bt", s("判断")},
                  {"item1", s("（　　）\r\n\r\n（　　）\r\n（　　）\r\n\r\n（　　）")},
                  {"item2", s("√")},
                  {"item3", s("×")},
                  {"item4", s("√")},
                  {"item5", s("×")}}),
        question("q5", 15, {{"bt", ""}, {"item1", s("（　　）")}, {"item2", ""}}),
        question("q6", 16, {{"bt", "x"}, {"item1", s("＿＿＿")}, {"item2", s("一二三四")}})};
}

// q1 fills item1 to item8 with item9 naming all eight positions and item12 naming a picture file.
// q2 has two items while its item9 lists four digits. q3 and q4 give item8 digits with four items
// and then with none, and q5 and q6 place pictures at right and at top.
QList<CharacterRecord> matchingAndStrikes()
{
    return {question("q1", 6,
                     {{"bt", s("连一连")},
                      {"item1", s("春")},
                      {"item2", s("花开")},
                      {"item3", s("夏")},
                      {"item4", s("荷花")},
                      {"item5", s("秋")},
                      {"item6", s("落叶")},
                      {"item7", s("冬")},
                      {"item8", s("下雪")},
                      {"item9", "12345678"},
                      {"item11", "bottom"},
                      {"item12", "missing.png"},
                      {"item13", "8"}}),
            question("q2", 6,
                     {{"bt", s("连一连")},
                      {"item1", s("一")},
                      {"item2", s("二")},
                      {"item9", "4123"},
                      {"item13", "2"}}),
            question("q3", 7,
                     {{"bt", s("划一划")},
                      {"item1", s("（")},
                      {"item2", s("在")},
                      {"item3", s("再")},
                      {"item4", s("）")},
                      {"item8", "14"},
                      {"item13", "3"}}),
            question("q4", 7, {{"bt", s("划一划")}, {"item8", "9"}}),
            question("q5", 3,
                     {{"bt", s("选")},
                      {"item2", "A"},
                      {"item7", "F"},
                      {"item8", "61"},
                      {"item11", "right"},
                      {"item12", "apple.png"}}),
            question("q6", 2,
                     {{"bt", s("选")}, {"item6", "Z"}, {"item11", "top"}, {"item12", "sun.png"}})};
}

// Kinds 0 and 17 with nothing but bt, item13 as a non-digit character in q3 and as -5 in q7, an
// item2 of two spaces, and empty bt and item8 values.
QList<CharacterRecord> oddValues()
{
    return {question("q1", 0, {{"bt", s("零")}}),
            question("q2", 17, {{"bt", s("十七")}}),
            question("q3", 4, {{"bt", s("四")}, {"item13", s("十")}, {"item6", "B"}}),
            question("q4", 8, {{"bt", s("听")}, {"item1", ""}, {"item2", s("  ")}}),
            question("q5", 11, {{"bt", s("写")}, {"item11", "left"}, {"item12", "leaf.png"}}),
            question("q6", 14, {{"bt", s("二、阅读")}, {"item1", s("读短文，回答问题。")}}),
            question("q7", 5, {{"bt", ""}, {"item8", ""}, {"item13", "-5"}})};
}

// The lambda yields one identical kind-2 question, so the three element names that differ only in
// their digits are the sole variation; a kind-12 passage under a fourth name follows.
QList<CharacterRecord> lessonKeys()
{
    auto one = [](const char *element) {
        return question(element, 2,
                        {{"bt", s("选一选")},
                         {"item1", s("哪一个对？")},
                         {"item2", s("对")},
                         {"item3", s("错")},
                         {"item6", "A"}});
    };
    return {one("c1s1t1"), one("c1s10t1"), one("c11s1t1"),
            question("c1s1t2", 12, {{"bt", s("短文")}, {"item1", s("不在每课测验里。")}})};
}

// Tokens the mutator may insert: names as written, values as the codec writes them.
QStringList dictionary()
{
    QStringList lines;
    // Each name becomes a quoted dictionary token in which the escaped quote follows the equals
    // sign, so item1 yields space, item1, =, quote: the opening of an XML attribute.
    for (const char *name :
         {"ty", "bt", "topicsnd", "item1", "item2", "item3", "item4", "item5", "item6", "item7",
          "item8", "item9", "item10", "item11", "item12", "item13"})
        lines << QStringLiteral("\" %1=\\\"\"").arg(QString::fromLatin1(name));
    // Values pass through codec::encodeValue before they are quoted, so the tokens match the bytes
    // the codec writes, not the raw text.
    QStringList values{s("（　　）"), s("＿＿"), s("\r\n"),   s("√"),       s("×"),    s("left"),
                       s("right"),    s("top"),  s("bottom"), s("sun.png"), s("1423"), s("13")};
    // Kinds 1 to 17 as decimal text, encoded like the other values.
    for (int kind = 1; kind <= 17; ++kind)
        values << QString::number(kind);
    for (const QString &v : values)
        lines << QStringLiteral("\"%1\"").arg(codec::encodeValue(v));
    return lines;
}

} // namespace

// Exits 2 on wrong arguments, 1 if any seed or the dictionary could not be written, and 0
// otherwise.
int main(int argc, char **argv)
{
    // The sample folder's pictures are drawn: a GUI application, offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before the application is built because it is read at
    // construction, and only when unset, so a caller's choice stands; arguments() needs the
    // application to exist.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: paper_seeds OUTDIR DICTIONARY\n");
        return 2;
    }
    const QDir out(args.at(1));
    // The sample tree lives in a temporary directory that is removed when main returns, so only
    // the copies in OUTDIR remain.
    QTemporaryDir sample;
    writeSampleTests(sample.path());
    const QDir data(sample.filePath(QStringLiteral("Data")));
    // ok starts from mkpath. Each later step is evaluated before '&& ok', so one failure does not
    // skip the remaining files.
    bool ok = QDir().mkpath(out.path());
    const struct
    {
        const char *name;
        QString from;
    } copies[] = {
        {"bank_volume1.xml", data.filePath(QStringLiteral("xml/人教版1.xml"))},
        {"bank_volume3.xml", data.filePath(QStringLiteral("xml/人教版3.xml"))},
        {"every_kind.xml", data.filePath(QStringLiteral("ceshi/book1/") + samplePaperName() +
                                         QStringLiteral(".xml"))},
    };
    for (const auto &c : copies) {
        const QString to = out.filePath(QString::fromLatin1(c.name));
        // QFile::copy does not overwrite an existing file, so the old seed is removed first and a
        // rerun into the same OUTDIR refreshes it.
        QFile::remove(to);
        ok = QFile::copy(c.from, to) && ok;
    }
    const struct
    {
        const char *name;
        QList<CharacterRecord> questions;
    } papers[] = {{"long_stems.xml", longStems()},
                  {"many_lines.xml", manyLines()},
                  {"matching_strikes.xml", matchingAndStrikes()},
                  {"odd_values.xml", oddValues()},
                  {"lesson_keys.xml", lessonKeys()}};
    // A paper counts as written when writePaper returns a non-empty value.
    for (const auto &p : papers)
        ok = !writePaper(out.filePath(QString::fromLatin1(p.name)), p.questions).isEmpty() && ok;
    QFile dict(args.at(2));
    // Truncate replaces an older dictionary. The lines are joined with newlines and the file ends
    // in one, and a write of no bytes counts as a failure.
    ok = dict.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         dict.write(dictionary().join(QLatin1Char('\n')).toUtf8() + '\n') > 0 && ok;
    if (!ok)
        std::fprintf(stderr, "paper_seeds: could not write every file\n");
    return ok ? 0 : 1;
}
