// The data folder check: a complete folder passes, and each kind of fault is
// reported at its file.
#include "pack/DataFolderCheck.h"
#include "content/Codec.h"
#include "support/FixtureBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using FB = FixtureBuilder;

// Writes a shell script as the native pad and makes it runnable by its owner only.
// NativePadWithoutTheWindowsOne relies on this file to pass once the Windows pad is gone.
// NativePadThatCannotRun takes away the execute bit to make the check fail.
void nativePad(FixtureBuilder &fb)
{
    fb.file("Data/hand/HandWrite", "#!/bin/sh\n");
    QFile::setPermissions(fb.path("Data/hand/HandWrite"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A complete data folder: every required file, the XML files well-formed, the
// recordings of the character data present.
void completeFolder(FixtureBuilder &fb)
{
    // Each required file is written with the single byte "x", so only its presence is checked. The
    // XML files are written again with real content by the calls below. HandWrite.exe, which
    // several cases remove, is written by no other line here.
    for (const QString &file : requiredDataFiles())
        fb.file(QStringLiteral("Data/") + file, "x");
    // The pad as a native program beside the Windows one, as the pack installs it.
    nativePad(fb);
    // A catalog of one volume holding one unit with one lesson. CatalogWithoutIndex later
    // overwrites xml/unit.xml with a faulty one.
    fb.catalog({FB::volume("一年级上册", {FB::unit("识字（一）", {"天地人"})})});
    // Volumes 1 to 12 each get a character file and a textbook file, so MissingFiles can remove
    // hanzi12.xml and expect it to be reported.
    for (int v = 1; v <= 12; ++v) {
        // Both words share the reading tiān, so the whole folder needs just the one recording
        // tiān.mp3, written below.
        fb.hanzi(v, {FB::word("lesson101", "天", "tiān"), FB::word("lesson101", "添", "tiān")});
        // The ty value is encoded through the codec so that it decodes. item13 stays the plain
        // "5". UndecodableValues shows that such plain values pass the check.
        fb.file(QStringLiteral("Data/xml/人教版%1.xml").arg(v),
                QStringLiteral("<t><c1s1q ty=\"%1\" item13=\"5\"/></t>")
                    .arg(codec::encodeValue("1"))
                    .toUtf8());
    }
    // The only recording the words of all twelve character files ask for.
    fb.file("Data/sound/tiān.mp3", "x");
    // A well-formed test paper, which BrokenPaper replaces with a truncated tag.
    fb.file("Data/ceshi/book2/期末.xml", "<p/>");
}

// One fault: spoil damages a complete folder, and expected lists the start of each reported line
// in the order the check gives them. An empty list means the folder must still pass.
struct FaultCase
{
    const char *name;
    std::function<void(FixtureBuilder &)> spoil;
    QStringList expected; // "path: problem start"
};

class DataCheck : public ::testing::TestWithParam<FaultCase>
{
};

// Each case builds a fresh complete folder in its own temporary directory, so no spoil affects
// another case. Lines are compared by prefix because messages such as "not well-formed: " go on
// with the parser's own detail.
TEST_P(DataCheck, ReportsEachFaultAtItsFile)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    completeFolder(fb);
    GetParam().spoil(fb);
    QStringList got;
    // p.path is relative to the Data folder, as the expected strings show.
    for (const DataProblem &p : checkDataFolder(fb.path("Data")))
        got << p.path + QStringLiteral(": ") + p.problem;
    const QStringList &expected = GetParam().expected;
    // The counts are compared first so that an extra or missing problem prints the whole list
    // instead of failing on a shifted index.
    ASSERT_EQ(got.size(), expected.size()) << got.join('\n').toStdString();
    for (int i = 0; i < got.size(); ++i)
        EXPECT_TRUE(got[i].startsWith(expected[i])) << got[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DataCheck,
    ::testing::Values(
        FaultCase{"None", [](FixtureBuilder &) {}, {}},
        FaultCase{"MissingFiles",
                  [](FixtureBuilder &fb) {
                      // The report order is hanzi12.xml before Res/ddp/20.png, whatever order the
                      // files are removed in.
                      QFile::remove(fb.path("Data/Res/ddp/20.png"));
                      QFile::remove(fb.path("Data/xml/hanzi12.xml"));
                  },
                  {"xml/hanzi12.xml: missing", "Res/ddp/20.png: missing"}},
        FaultCase{"NativePadWithoutTheWindowsOne",
                  [](FixtureBuilder &fb) { QFile::remove(fb.path("Data/hand/HandWrite.exe")); },
                  {}},
        FaultCase{"WindowsPadAlone",
                  [](FixtureBuilder &fb) { QFile::remove(fb.path("Data/hand/HandWrite")); },
                  {"hand/HandWrite.exe: cannot run here"}},
        FaultCase{"NativePadThatCannotRun",
                  [](FixtureBuilder &fb) {
                      // With no Windows pad and a native pad that cannot be executed, the check
                      // reports the .exe as missing, the same as NoPad.
                      QFile::remove(fb.path("Data/hand/HandWrite.exe"));
                      QFile::setPermissions(fb.path("Data/hand/HandWrite"), QFile::ReadOwner);
                  },
                  {"hand/HandWrite.exe: missing"}},
        FaultCase{"NoPad",
                  [](FixtureBuilder &fb) {
                      QFile::remove(fb.path("Data/hand/HandWrite.exe"));
                      QFile::remove(fb.path("Data/hand/HandWrite"));
                  },
                  {"hand/HandWrite.exe: missing"}},
        FaultCase{"BrokenXml",
                  [](FixtureBuilder &fb) { fb.file("Data/xml/hanzi4.xml", "<hanzi><lesson101>"); },
                  {"xml/hanzi4.xml: not well-formed: "}},
        FaultCase{"BrokenPaper",
                  [](FixtureBuilder &fb) { fb.file("Data/ceshi/book2/期末.xml", "<p"); },
                  {"ceshi/book2/期末.xml: not well-formed: "}},
        FaultCase{"UndecodableValues",
                  [](FixtureBuilder &fb) {
                      // Of the three attributes only ty is reported. The empty bt and the plain
                      // item13 pass, and the element is counted from 1.
                      fb.file("Data/xml/人教版3.xml",
                              "<t><q ty=\"abc\" bt=\"\" item13=\"plain\"/></t>");
                  },
                  {"xml/人教版3.xml: undecodable value of ty in element 1 <q>"}},
        FaultCase{
            "MissingRecordingOnce",
            [](FixtureBuilder &fb) {
                // Volume 2 gets two words read dì in different lessons, with no dì.mp3. The
                // missing recording is expected once, not once per word.
                fb.hanzi(2, {FB::word("lesson101", "地", "dì"), FB::word("lesson102", "弟", "dì")});
            },
            {"sound/dì.mp3: missing recording"}},
        FaultCase{
            "RecordingOutsideItsFolder",
            [](FixtureBuilder &fb) { fb.hanzi(2, {FB::word("lesson101", "天", "../Res/ddp/1")}); },
            {"sound/../Res/ddp/1.mp3: missing recording"}},
        FaultCase{"CatalogWithoutIndex",
                  [](FixtureBuilder &fb) {
                      // A catalog element without an ImageIndex attribute.
                      fb.file("Data/xml/unit.xml", "<unit><v text=\"册\"/></unit>");
                  },
                  {"xml/unit.xml: Element <v> \"册\" has no numeric ImageIndex"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A folder that does not exist gives exactly one problem, not one per required file.
TEST(DataCheckFolder, MissingFolderIsOneProblem)
{
    QTemporaryDir dir;
    const QList<DataProblem> problems = checkDataFolder(dir.path() + QStringLiteral("/nothing"));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].problem.startsWith(QStringLiteral("no such folder")));
}

} // namespace
