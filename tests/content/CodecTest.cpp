// Values of the data files: checked against encodings made by iconv and base64,
// run from the test, never against values written down by hand.
#include "content/Codec.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Output of a shell pipeline fed with input.
QByteArray pipe(const QString &command, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    p.waitForStarted();
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished();
    EXPECT_EQ(p.exitCode(), 0) << command.toStdString();
    return p.readAllStandardOutput();
}

QByteArray gbkBytes(const QString &text)
{
    return pipe(QStringLiteral("iconv -f UTF-8 -t CP936"), text.toUtf8());
}

// base64 -w 76 writes LF after every line, the last included; the program's
// encoder writes CR LF only after full 76-character lines.
QString independentEncoding(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    const QStringList lines = QString::fromLatin1(pipe(QStringLiteral("base64 -w 76"), bytes))
                                  .split('\n', Qt::SkipEmptyParts);
    QString out = lines.join(QStringLiteral("\r\n"));
    if (lines.last().size() == 76)
        out += QStringLiteral("\r\n");
    return out;
}

QString repeat(const QString &s, int n)
{
    return s.repeated(n);
}

struct TextCase
{
    const char *name;
    QString text;
    int gbkBytes; // length of the text in code page 936
    bool lineBreakAtEnd;
};

class CodecText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(CodecText, EncodesAsIconvAndBase64AndDecodesBack)
{
    const TextCase &c = GetParam();
    const QByteArray bytes = gbkBytes(c.text);
    ASSERT_EQ(bytes.size(), c.gbkBytes);
    const QString expected = independentEncoding(bytes);
    const QString encoded = codec::encodeValue(c.text);
    EXPECT_EQ(encoded, expected);
    EXPECT_EQ(encoded.endsWith(QStringLiteral("\r\n")), c.lineBreakAtEnd);
    EXPECT_EQ(codec::decodeValue(expected), c.text);
    EXPECT_EQ(codec::toGbk(c.text), bytes);
}

// A stored value without line breaks (as a data file may hold it) decodes, and
// encoding the result gives it back, with CR LF appended from 55 to 57 bytes.
TEST_P(CodecText, StoredWithoutLineBreaksComesBackAsEncoded)
{
    const TextCase &c = GetParam();
    if (c.text.isEmpty())
        return;
    const QString stored = QString::fromLatin1(gbkBytes(c.text).toBase64());
    const QString again = codec::encodeValue(codec::decodeValue(stored));
    if (c.gbkBytes <= 54)
        EXPECT_EQ(again, stored);
    else if (c.gbkBytes <= 57)
        EXPECT_EQ(again, stored + QStringLiteral("\r\n"));
    else
        EXPECT_NE(again, stored);
}

const QString kHan = QStringLiteral("山");
INSTANTIATE_TEST_SUITE_P(
    Values, CodecText,
    ::testing::Values(TextCase{"Empty", QString(), 0, false},
                      TextCase{"OneCharacter", kHan, 2, false},
                      TextCase{"Ascii", QStringLiteral("10"), 2, false},
                      TextCase{"Bytes54", repeat(kHan, 27), 54, false},
                      TextCase{"Bytes55", repeat(kHan, 27) + 'a', 55, true},
                      TextCase{"Bytes56", repeat(kHan, 28), 56, true},
                      TextCase{"Bytes57", repeat(kHan, 28) + 'a', 57, true},
                      TextCase{"Bytes58", repeat(kHan, 29), 58, false},
                      TextCase{"Bytes114", repeat(kHan, 57), 114, true},
                      TextCase{"LineBreaksInside", QStringLiteral("春天来了。\r\n小草绿了。"), 22,
                               false},
                      TextCase{"PinyinToneMarks", QStringLiteral("shān lǜ"), 9, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct DecodeCase
{
    const char *name;
    QByteArray stored; // UTF-8 text as it stands in the file
    bool decodes;      // false: used unchanged
};

class CodecDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(CodecDecode, DecodesOrKeepsTheValue)
{
    const DecodeCase &c = GetParam();
    const QString stored = QString::fromUtf8(c.stored);
    QString text;
    EXPECT_EQ(codec::tryDecodeValue(stored, &text), c.decodes);
    if (c.decodes)
        EXPECT_EQ(codec::decodeValue(stored), text);
    else
        EXPECT_EQ(codec::decodeValue(stored), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CodecDecode,
    ::testing::Values(DecodeCase{"PlainNumber", "10", false},
                      DecodeCase{"PlainWord", "left", false},
                      DecodeCase{"PlainChinese", "一年级上册", false},
                      DecodeCase{"OnlyLineBreaks", "\r\n", false},
                      DecodeCase{"NotGbk", QByteArray("\x81\x20", 2).toBase64(), false},
                      DecodeCase{"CutGbk", QByteArray("\xC9", 1).toBase64(), false},
                      DecodeCase{"NulByte", QByteArray("a\0b", 3).toBase64(), false},
                      DecodeCase{"DataAfterFill", "yb0=yb0=", false},
                      DecodeCase{"LoneCharacter", "yb0Ay", false},
                      DecodeCase{"Ascii", QByteArray("ok").toBase64(), true}),
    [](const auto &info) { return std::string(info.param.name); });

// Byte pairs Windows maps in code page 936 but glibc's CP936 table lacks (the
// user-defined areas, the row FE50 ...): decoded as GB18030 reads them, never
// left as Base64 for the child to see. Four-byte GB18030 is no code page 936.
struct PairCase
{
    const char *name;
    QByteArray bytes;
    bool decodes;
    bool euroFirst = false; // a lone 80, code page 936's euro sign, leads the bytes
};

class CodecPairs : public ::testing::TestWithParam<PairCase>
{
};

TEST_P(CodecPairs, DecodesEveryPairOfTheWindowsCodePage)
{
    const PairCase &c = GetParam();
    const QString stored = QString::fromLatin1(c.bytes.toBase64());
    QString text;
    ASSERT_EQ(codec::tryDecodeValue(stored, &text), c.decodes);
    if (!c.decodes) {
        EXPECT_EQ(codec::decodeValue(stored), stored);
        return;
    }
    // What iconv's GB18030 makes of the pairs.
    const QString expected = (c.euroFirst ? QStringLiteral("€") : QString()) +
                             QString::fromUtf8(pipe(QStringLiteral("iconv -f GB18030 -t UTF-8"),
                                                    c.euroFirst ? c.bytes.mid(1) : c.bytes));
    EXPECT_EQ(text, expected);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    // Encoding stays glibc's CP936: a text it can write comes back as stored.
    bool writable = false;
    const QByteArray again = codec::toGbk(text, &writable);
    if (writable) {
        EXPECT_EQ(again, c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, CodecPairs,
                         ::testing::Values(PairCase{"A140", QByteArray("\xA1\x40", 2), true},
                                           PairCase{"AAA1", QByteArray("\xAA\xA1", 2), true},
                                           PairCase{"FE50", QByteArray("\xFE\x50", 2), true},
                                           PairCase{"F8A1AmidText", "\xD3\xEF\xF8\xA1\xCE\xC4",
                                                    true},
                                           PairCase{"EuroAndA7A0", "\x80\xA7\xA0", true, true},
                                           PairCase{"TrailEighty", "\x81\x80\xA1\x40", true},
                                           PairCase{"FourByteGb18030", "\x81\x30\x81\x30", false},
                                           PairCase{"LoneLead", "\xA1\x40\xA1", false},
                                           PairCase{"FF", "\xA1\x40\xFF", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Codec, DecodeSkipsCharactersOutsideTheAlphabet)
{
    const QString text = QStringLiteral("我们的学校真美丽，到处都是花和树。");
    const QString plain = QString::fromLatin1(gbkBytes(text).toBase64());
    QString noisy;
    for (int i = 0; i < plain.size(); ++i)
        noisy += plain[i] + QString(i % 3 == 0   ? QStringLiteral("\r\n")
                                    : i % 5 == 0 ? QStringLiteral(" *")
                                                 : QString());
    EXPECT_EQ(codec::decodeValue(noisy), text);
    EXPECT_TRUE(codec::decodeValue(QString()).isEmpty());
}

TEST(Codec, CharacterOutsideTheCodePageBecomesQuestionMark)
{
    bool ok = true;
    const QByteArray bytes = codec::toGbk(QStringLiteral("山😀水"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(bytes, gbkBytes(QStringLiteral("山?水")));
    EXPECT_EQ(codec::decodeValue(codec::encodeValue(QStringLiteral("山😀水"))),
              QStringLiteral("山?水"));
}

TEST(Codec, FromGbkReportsBytesThatDoNotConvert)
{
    bool ok = false;
    EXPECT_EQ(codec::fromGbk(gbkBytes(QStringLiteral("语文")), &ok), QStringLiteral("语文"));
    EXPECT_TRUE(ok);
    const QString lossy =
        codec::fromGbk(gbkBytes(QStringLiteral("语")) + QByteArray("\xFF", 1), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(lossy.startsWith(QStringLiteral("语")));
}

} // namespace
