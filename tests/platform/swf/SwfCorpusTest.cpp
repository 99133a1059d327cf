// Movies made by other tools, with what a reference player did with them. The
// corpus is not part of the repository: the CMake setting KELVANO_SWF_CORPUS
// names its folder, and without that folder these tests are skipped.
#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfRender.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform::swf;

namespace {

// Builds a corpus path: the folder name in KELVANO_SWF_CORPUS is a string literal joined with "/"
// at compile time, then sub is appended, so "parser/DefineSound.swf" lands inside that folder.
QString corpus(const QString &sub)
{
    return QStringLiteral(KELVANO_SWF_CORPUS "/") + sub;
}

// Skips the test when the corpus folder is absent (a clone without it beside).
#define SKIP_WITHOUT_CORPUS()                                                                      \
    do {                                                                                           \
        if (!QDir(QStringLiteral(KELVANO_SWF_CORPUS)).exists())                                    \
            GTEST_SKIP() << "SWF corpus folder " KELVANO_SWF_CORPUS " is missing (CMake setting "  \
                            "KELVANO_SWF_CORPUS)";                                                 \
    } while (false)

// An unopenable file reads as an empty array rather than failing, so a missing test.toml or
// output.txt shows up later as a default frame count or a trace mismatch.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes the frame count from the case's test.toml, e.g. "num_frames = 5" gives 5; with no file or
// no such line it falls back to 1. The expression is static so it is compiled once for all cases.
int numFrames(const QString &dir)
{
    static const QRegularExpression re(QStringLiteral("num_frames\\s*=\\s*(\\d+)"));
    const auto m = re.match(QString::fromUtf8(readAll(dir + QStringLiteral("/test.toml"))));
    return m.hasMatch() ? m.captured(1).toInt() : 1;
}

// Runs a movie for n frames as the reference player's tests do; returns the traces.
QString runTraces(const std::shared_ptr<Movie> &movie, int frames)
{
    // start() counts as the first frame, so the loop advances frames − 1 times: num_frames = 3
    // gives two advances, and 1 or less gives none.
    Player player(movie);
    QString out;
    // The sink captures out by reference; this is sound because the player is destroyed before out
    // is returned. Each trace becomes one line ending in "\n", the form output.txt is compared in.
    player.traceSink = [&out](const QString &line) { out += line + QLatin1Char('\n'); };
    player.start();
    for (int i = 1; i < frames; ++i)
        player.advance();
    return out;
}

TEST(SwfCorpus, EveryParserMovieIsReadAndPlayedForTenFrames)
{
    SKIP_WITHOUT_CORPUS();
    const QStringList files =
        QDir(corpus(QStringLiteral("parser"))).entryList({QStringLiteral("*.swf")}, QDir::Files);
    // Guards against a wrongly named or nearly empty folder, where the loop would otherwise pass
    // without testing anything.
    ASSERT_GE(files.size(), 20);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const auto movie = Movie::fromFile(corpus(QStringLiteral("parser/") + name));
        ASSERT_TRUE(movie);
        EXPECT_GE(movie->version, 1);
        EXPECT_FALSE(movie->tags.empty());
        Player player(movie);
        player.start();
        for (int i = 0; i < 10; ++i)
            player.advance();
        // The picture is never inspected: this loop only checks that reading, ten advances and
        // rendering complete for every movie.
        QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        renderMovie(p, player, showAllTransform(movie->frameRect, img.size()));
    }
}

TEST(SwfCorpus, DefinitionsReadFromTheirTags)
{
    SKIP_WITHOUT_CORPUS();
    const auto edit = Movie::fromFile(corpus(QStringLiteral("parser/DefineEditText-MX.swf")));
    ASSERT_TRUE(edit);
    // The loop keeps the last EditText in the dictionary, and the expectations below check that
    // field's variable name and initial text.
    const EditTextCharacter *field = nullptr;
    for (const auto &c : edit->dictionary)
        if (c->kind == CharacterKind::EditText)
            field = static_cast<const EditTextCharacter *>(c.get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->variable, QStringLiteral("foo"));
    EXPECT_EQ(field->initialText, QStringLiteral("-_-"));

    const auto button = Movie::fromFile(corpus(QStringLiteral("parser/DefineButton2-CS6.swf")));
    ASSERT_TRUE(button);
    const ButtonCharacter *b = nullptr;
    for (const auto &c : button->dictionary)
        if (c->kind == CharacterKind::Button)
            b = static_cast<const ButtonCharacter *>(c.get());
    ASSERT_NE(b, nullptr);
    // Both flags are OR-ed over all button actions: one action must fire on release and one,
    // possibly another, must carry a key code.
    bool release = false, key = false;
    for (const auto &a : b->actions) {
        release = release || (a.conditions & ButtonCharacter::OverDownToOverUp);
        key = key || a.keyCode != 0;
    }
    EXPECT_TRUE(release);
    EXPECT_TRUE(key);

    struct Case
    {
        const char *file;
        CharacterKind kind;
    };
    // Each file must yield at least one character of the listed kind, checked with the extra tests
    // below.
    const Case cases[] = {
        {"DefineBits-JpegTables-MX.swf", CharacterKind::Bitmap},
        {"DefineBitsJpeg2-MX.swf", CharacterKind::Bitmap},
        {"DefineBitsJpeg3.swf", CharacterKind::Bitmap},
        {"DefineBitsLossless.swf", CharacterKind::Bitmap},
        {"DefineBitsLossless2.swf", CharacterKind::Bitmap},
        {"DefineMorphShape-MX.swf", CharacterKind::Morph},
        {"DefineFont2-CS6.swf", CharacterKind::Font},
        {"DefineFont3-CS6.swf", CharacterKind::Font},
        {"DefineText2-MX.swf", CharacterKind::Text},
        {"DefineSprite.swf", CharacterKind::Sprite},
        {"DefineShape4.swf", CharacterKind::Shape},
        {"DefineSound.swf", CharacterKind::Sound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const auto movie = Movie::fromFile(corpus(QStringLiteral("parser/") + c.file));
        ASSERT_TRUE(movie);
        int found = 0;
        for (const auto &ch : movie->dictionary) {
            if (ch->kind != c.kind)
                continue;
            ++found;
            // Bitmaps must decode to a non-null image, not just be recognised as bitmap tags.
            if (c.kind == CharacterKind::Bitmap)
                EXPECT_FALSE(static_cast<const BitmapCharacter *>(ch.get())->image.isNull());
            // Fails only when a shape has neither fill paths nor stroke paths; one of the two is
            // enough.
            if (c.kind == CharacterKind::Shape)
                EXPECT_FALSE(
                    static_cast<const ShapeCharacter *>(ch.get())->shape.fillPaths.empty() &&
                    static_cast<const ShapeCharacter *>(ch.get())->shape.strokePaths.empty());
        }
        EXPECT_GT(found, 0);
    }
}

struct TraceCase
{
    const char *name;
    bool supported; // false: uses more of the language than content movies need
};

class SwfAvm1Corpus : public ::testing::TestWithParam<TraceCase>
{
};

TEST_P(SwfAvm1Corpus, TracesMatchTheReferencePlayer)
{
    SKIP_WITHOUT_CORPUS();
    // Each case folder, avm1/<name>, holds test.swf, test.toml with the frame count, and
    // output.txt with the reference traces.
    const QString dir = corpus(QStringLiteral("avm1/")) + QString::fromLatin1(GetParam().name);
    const auto movie = Movie::fromFile(dir + QStringLiteral("/test.swf"));
    ASSERT_TRUE(movie);
    const QString out = runTraces(movie, numFrames(dir));
    // Unsupported cases still load and run for the full frame count; only the trace comparison is
    // skipped.
    if (!GetParam().supported)
        return; // read and run without a fault is all these show
    QString expected = QString::fromUtf8(readAll(dir + QStringLiteral("/output.txt")));
    // Dropping carriage returns lets an output.txt saved with CRLF line ends match traces joined
    // with "\n".
    expected.remove(QLatin1Char('\r'));
    EXPECT_EQ(out.toStdString(), expected.toStdString());
}

// The name generator turns each case's folder name into the test's name suffix, so a failure names
// the movie.
INSTANTIATE_TEST_SUITE_P(
    Corpus, SwfAvm1Corpus,
    ::testing::Values(TraceCase{"trace", true}, TraceCase{"single_frame", true},
                      TraceCase{"goto_frame_number", true}, TraceCase{"goto_label", true},
                      TraceCase{"goto_frame", true}, TraceCase{"goto_frame2", false},
                      TraceCase{"call", true}, TraceCase{"named_shapes", false},
                      TraceCase{"textfield_variable", false}, TraceCase{"swf4_vars", false},
                      TraceCase{"button_goto", false}, TraceCase{"button_v5", false},
                      TraceCase{"root_button_mode", false},
                      TraceCase{"geturl_opcode_target_normalize", false},
                      TraceCase{"sound_start_stop", false}),
    [](const auto &info) { return std::string(info.param.name); });

struct VisualCase
{
    const char *name;
    double maxDiffering; // share of pixels allowed to differ
};

class SwfVisualCorpus : public ::testing::TestWithParam<VisualCase>
{
};

// Share of pixels whose colour differs by more than a small anti-aliasing margin.
double differing(const QImage &a, const QImage &b)
{
    // Counts a pixel as differing when its largest per-channel gap exceeds 40; alpha is ignored.
    // For example (255,0,0) against (200,30,0) gives gaps 55, 30 and 0, so it counts. The caller
    // makes both images the same size.
    qint64 bad = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            bad += d > 40;
        }
    return double(bad) / (qint64(a.width()) * a.height());
}

TEST_P(SwfVisualCorpus, RendersCloseToTheReferencePicture)
{
    SKIP_WITHOUT_CORPUS();
    const QString dir = corpus(QStringLiteral("visual/")) + QString::fromLatin1(GetParam().name);
    const auto movie = Movie::fromFile(dir + QStringLiteral("/test.swf"));
    ASSERT_TRUE(movie);
    // Converting to RGB32 drops alpha, matching the opaque image the movie is rendered into, so
    // colours compare channel for channel.
    const QImage expected =
        QImage(dir + QStringLiteral("/output.expected.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    Player player(movie);
    player.start();
    for (int i = 1; i < numFrames(dir); ++i)
        player.advance();
    // The image starts filled with the movie's background, so any area the render does not paint,
    // such as a band outside the stage, holds that colour rather than undefined data.
    QImage img(expected.size(), QImage::Format_RGB32);
    img.fill(movie->background);
    {
        QPainter p(&img);
        renderMovie(p, player, showAllTransform(movie->frameRect, img.size()));
    }
    const double share = differing(img, expected);
    // Stored in the test report as a whole permille, e.g. a share of 0.0123 becomes 12; the printf
    // shows the exact share in the console.
    RecordProperty("differing_permille", int(share * 1000));
    std::printf("[ visual ] %s differing %.4f\n", GetParam().name, share);
    // Each case's threshold is a share of all pixels, e.g. 0.02 lets 2% of the picture differ.
    EXPECT_LE(share, GetParam().maxDiffering);
}

// Thresholds sit near twice the share measured, which comes from anti-aliasing
// along edges. scroll_rect_mask and text_field_mask are left out: their masks are
// set by script (scrollRect, setMask), which content movies do not use.
INSTANTIATE_TEST_SUITE_P(
    Corpus, SwfVisualCorpus,
    ::testing::Values(VisualCase{"gradients_focal_radial", 0.02},
                      VisualCase{"gradients_gradients", 0.02},
                      VisualCase{"gradients_reflect", 0.02}, VisualCase{"gradients_repeat", 0.025},
                      VisualCase{"heavy_tesselation", 0.04}, VisualCase{"layers", 0.005},
                      VisualCase{"masks_equal_clipdepth", 0.04}, VisualCase{"overlaps", 0.015},
                      VisualCase{"strokes_scale", 0.04}, VisualCase{"winding_rule", 0.005}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
