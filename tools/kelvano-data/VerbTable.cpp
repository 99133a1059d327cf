// The one table of verbs: a new verb is its function and one row here.
#include "Verbs.h"

// Each verb function is defined in its own file and declared only here, so rows is the one place
// that names them; verbTable and findVerb reach only the verbs listed in rows.
int runBuild(VerbContext &ctx);
int runCatalog(VerbContext &ctx);
int runCheck(VerbContext &ctx);
int runDecode(VerbContext &ctx);
int runEncode(VerbContext &ctx);
int runFixture(VerbContext &ctx);
int runLessonList(VerbContext &ctx);
int runLookup(VerbContext &ctx);
int runMark(VerbContext &ctx);
int runPairs(VerbContext &ctx);
int runPaper(VerbContext &ctx);
int runRecord(VerbContext &ctx);
int runResource(VerbContext &ctx);
int runResources(VerbContext &ctx);
int runSwfInfo(VerbContext &ctx);
int runSvgRender(VerbContext &ctx);
int runSwfRender(VerbContext &ctx);

namespace {

// One row per verb: the name typed after kelvano-data, its usage, a one-line summary and the
// details that "help NAME" adds, then its function. The order of the rows is the order the help
// lists them. Names must stay unique, because findVerb returns the first match and a later row
// with the same name could never be found. The details must stay in step with the verb's code; for
// example, mark's "exit status 2" is runMark returning 2 when any action fails.
const VerbRow rows[] = {
    {"build", "SOURCES OUTPUT", "compile the demo content sources into a data folder",
     "SOURCES is the content/ folder of the source tree, OUTPUT the data folder to\n"
     "make (\"…/Data\"). Checks the sources first and writes nothing when they fail.\n"
     "Incremental: recordings and stroke-order movies that exist are kept, data files\n"
     "are rewritten only when their bytes change. Prints the pack's figures; exit\n"
     "status 1 when anything failed.",
     runBuild},
    {"check", "DATA_FOLDER | FILE.xml", "list what the program would miss in a data folder",
     "DATA_FOLDER is the folder named Data itself. Reports missing files of the\n"
     "layout, XML that does not parse, values that do not decode, recordings the\n"
     "character data names but the folder lacks, and every problem of its test banks\n"
     "(xml/人教版N.xml) and papers (ceshi/bookN/*.xml), one \"path: problem\" line\n"
     "each, or \"ok\". Given one test file, lints only that file: values that are not\n"
     "stored text, kinds out of range, answers that name no option, blanks without\n"
     "answers, points that do not add up to 100, pictures that are missing.\n"
     "Exit status 1 when there is a problem.",
     runCheck},
    {"fixture", "OUT_FOLDER", "write a small data folder (catalog and character data)",
     "Writes the catalog and the character data of the twelve volumes into\n"
     "OUT_FOLDER/xml: enough to start the program and walk its catalog.",
     runFixture},
    {"catalog", "FILE", "print the catalog tree of unit.xml",
     "One line per node, indented by depth: caption, [ImageIndex/SelectedIndex], and\n"
     "for a lesson its lesson code and element prefix.",
     runCatalog},
    {"lesson-list", "FILE PREFIX ATTRIBUTE", "list one attribute of a lesson's records",
     "FILE is a character data file (hanzi<volume>.xml), PREFIX a lesson element\n"
     "prefix (lesson301), ATTRIBUTE a record attribute (Chinese, PinYin1, ...).\n"
     "Prints the decoded values, then the must-master words and their pinyin.",
     runLessonList},
    {"lookup", "FILE XPATH ATTRIBUTE", "decode one attribute of the record an XPath finds",
     "Evaluates XPATH relative to the document element of FILE, as the program does,\n"
     "and prints the decoded ATTRIBUTE of the first node found (\" \" when none).",
     runLookup},
    {"decode", "TEXT", "decode a stored value (Base64 of code page 936 text)",
     "Exit status 1 when TEXT is not such a value (the program then uses it as it is).", runDecode},
    {"encode", "TEXT", "encode a text as the data files store it",
     "Prints the Base64 of the text in code page 936, with a line break after every\n"
     "76 characters as stored. Exit status 1 when the text holds characters outside\n"
     "code page 936.",
     runEncode},
    {"pairs", "TOPIC VOLUME", "list one volume of a built-in word-pair table as JSON",
     "TOPIC is 反义词, 近义词 or 多音字, VOLUME 1 ... 12. Prints the range of the\n"
     "volume's entries and its pairs as the program lists, asks and deals them:\n"
     "{\"first\": N, \"last\": N, \"pairs\": [[word, word], ...]}.",
     runPairs},
    {"paper", "FILE [--lesson UNIT LESSON] [--pdf OUT.pdf]",
     "build a test paper or a lesson's test and print its key and blanks as JSON",
     "Builds FILE with the program's paper engine and prints {\"key\": [the lines of the\n"
     "answer key], \"questions\": [{\"number\", \"kind\", \"blanks\": [[row, column], ...]}]}.\n"
     "--lesson reads FILE as a lesson test bank (人教版N.xml) for that unit and lesson.\n"
     "--pdf also writes the paper as the print preview prints it.",
     runPaper},
    {"mark", "FILE ACTIONS|--right [--lesson UNIT LESSON]",
     "answer a paper with scripted clicks and mark it",
     "Builds FILE as the paper verb does, applies the actions of the UTF-8 file ACTIONS\n"
     "in order through the controls' own handlers, hands in and prints {\"right\",\n"
     "\"wrong\", \"verify\" (papers only), \"score\", \"verdict\", \"key\"}. One action a\n"
     "line, # lines ignored, N the question number as in the key:\n"
     "  N choose X | N tick X | N type K TEXT | N mark K √ | N mark K × |\n"
     "  N click I | N clear | N strike D\n"
     "--right instead of ACTIONS answers every question as the key gives it.\n"
     "Exit status 2 when an action does not apply.",
     runMark},
    {"record",
     "DB [--profile NAME] [--add CHAR right|wrong --at ISO-TIME --mode NAME [--volume N] "
     "[--lesson CODE] [--millis N] | --due ISO-DATE]",
     "read or add to a child's record (answers, review schedule, mistake book)",
     "DB is a record file (record.sqlite in the user's folder). Alone, prints JSON:\n"
     "{\"profiles\", \"profile\", \"answers\": {mode: count}, \"cards\": [{\"item\",\n"
     "\"volume\", \"lesson\", \"state\", \"stability\", \"difficulty\", \"reviews\",\n"
     "\"last\", \"due\", \"inBook\"}]}. --add records one answer as the program would\n"
     "(making DB and the profile when new) and prints the card after it. --due prints\n"
     "the mistake book's cards due on or before the date, in the order they are asked.\n"
     "--profile reads or writes that child's record (default: the default profile).\n"
     "A damaged or foreign DB is kept aside and a new one started (said on standard\n"
     "error); a record of a newer version is refused with exit status 1.",
     runRecord},
    {"resources", "FILE", "list the resources of a Windows PE file (book.dll)",
     "One line per resource: type, name and size in bytes, tab-separated.", runResources},
    {"resource", "FILE TYPE NAME --out OUT", "write one resource of a PE file to a file",
     "Writes the bytes of resource TYPE/NAME of FILE (as the resources verb lists\n"
     "them) to OUT.",
     runResource},
    {"swf-info", "FILE", "summarise a Flash movie",
     "Prints the header (version, size, frame rate, frames) and the tags of FILE.", runSwfInfo},
    {"swf-render", "FILE --frames N --out PNG [--size WxH] [--play-from FRAME]",
     "render a movie's frame to PNG",
     "Plays FILE headless for N frames and saves the last as a PNG picture, at the\n"
     "movie's own size or at WxH (\"show all\", centred). --play-from goes to FRAME\n"
     "and plays from there, as the program does with a lesson page. Script traces\n"
     "are printed.",
     runSwfRender},
    {"svg-render", "SVG SIZE PNG", "render an SVG picture to a square PNG",
     "Draws SVG into a SIZE x SIZE picture with a transparent background and saves it\n"
     "as PNG (the program's icon at the sizes a desktop asks for).",
     runSvgRender},
};

} // namespace

// A view of the static rows array, so it stays valid for the whole run and needs no copying.
std::span<const VerbRow> verbTable()
{
    return rows;
}

// Linear search by exact, case-sensitive name over the rows in table order. The pointer it returns
// points into the static array, and an unknown or empty name gives null.
const VerbRow *findVerb(const QString &name)
{
    for (const VerbRow &row : rows) {
        // The row names are plain ASCII literals, so comparing them as Latin-1 matches the name as
        // typed.
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}
