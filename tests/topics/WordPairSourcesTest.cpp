// The word-pair sources in content/wordpairs/ feed the built-in antonym and
// synonym tables. Everything downstream addresses an entry by its index, so
// the per-volume counts, the volume order and a few known rows must hold
// exactly.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// One parsed line of a source; the defaulted equality lets a single EXPECT_EQ check the volume and
// both words of a row together.
struct SourceRow
{
    int volume = 0;
    std::string first, second;
    bool operator==(const SourceRow &) const = default;
};

// Show the words as text, not as escaped bytes, when a comparison fails.
void PrintTo(const SourceRow &row, std::ostream *os)
{
    *os << row.volume << " " << row.first << "/" << row.second;
}

struct Source
{
    std::vector<SourceRow> rows;
    std::vector<std::string> errors; // one line each, with its line number
};

// Splits at every tab and keeps empty fields, so "1\t\t小" gives "1", "" and "小", and a line with
// no tab gives the whole line as one field. On the last field find returns npos, and substr with a
// length of npos minus start takes the rest of the line.
std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

Source readSource(const std::string &name)
{
    Source source;
    // Binary mode keeps every byte as it is in the file, so the CR of a CR LF line ending stays at
    // the end of the second word.
    std::ifstream in(std::string(KELVANO_SOURCE_DIR) + "/content/wordpairs/" + name,
                     std::ios::binary);
    if (!in) {
        source.errors.push_back("cannot open " + name);
        return source;
    }
    std::string line;
    // Numbering counts every line, bad ones too, so each error names the line as it stands in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        const auto fields = splitTabs(line);
        const std::string where = name + ":" + std::to_string(number) + ": ";
        // A line needs exactly three fields and two non-empty words; one tab too many or too few
        // fails it.
        if (fields.size() != 3 || fields[1].empty() || fields[2].empty()) {
            source.errors.push_back(where + "expected volume, first word, second word");
            continue;
        }
        const auto &v = fields[0];
        // Only one or two decimal digits reach stoi, so text like "x" cannot make it throw and
        // "3a" is not read as 3.
        const bool digits =
            !v.empty() && v.size() <= 2 && v.find_first_not_of("0123456789") == std::string::npos;
        const int volume = digits ? std::stoi(v) : 0;
        // Accepts 1 to 12 with no leading zero: "0", "07" and "13" fail, "12" passes. An empty
        // field gives volume 0, and the first test short-circuits before v.front() is read.
        if (volume < 1 || volume > 12 || v.front() == '0') {
            source.errors.push_back(where + "bad volume '" + v + "'");
            continue;
        }
        source.rows.push_back({volume, fields[1], fields[2]});
    }
    return source;
}

struct TableCase
{
    const char *file;
    std::array<int, 12> counts; // entries of volumes 1..12
};

void PrintTo(const TableCase &c, std::ostream *os)
{
    *os << c.file;
}

class WordPairSource : public testing::TestWithParam<TableCase>
{
};

TEST_P(WordPairSource, EveryLineIsAPairEntry)
{
    const auto source = readSource(GetParam().file);
    EXPECT_TRUE(source.errors.empty())
        << source.errors.size()
        << " bad lines, first: " << (source.errors.empty() ? "" : source.errors.front());
}

TEST_P(WordPairSource, VolumesRunInOrderWithTheirCounts)
{
    const auto source = readSource(GetParam().file);
    // Stops here on a bad source, since the counts below would then be meaningless.
    ASSERT_TRUE(source.errors.empty());
    std::array<int, 12> counts{};
    // A volume lower than the one before fails, so the volumes must never go down; several rows of
    // one volume in a row are expected.
    int previous = 1;
    for (std::size_t i = 0; i < source.rows.size(); ++i) {
        const int volume = source.rows[i].volume;
        EXPECT_GE(volume, previous) << "row " << i << " goes back to volume " << volume;
        previous = volume;
        // readSource keeps only volumes 1 to 12, so volume - 1 always indexes the 12-element
        // array.
        ++counts[volume - 1];
    }
    for (int v = 1; v <= 12; ++v)
        EXPECT_EQ(counts[v - 1], GetParam().counts[v - 1]) << "volume " << v;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WordPairSource,
    testing::Values(TableCase{"antonyms.tsv", {94, 69, 76, 93, 89, 76, 107, 96, 97, 64, 74, 85}},
                    TableCase{"synonyms.tsv", {34, 77, 66, 93, 98, 84, 93, 87, 98, 110, 79, 78}}),
    [](const auto &info) { return std::string(info.param.file).substr(0, 8); });

// Indices count across the whole file, not within a volume: antonym 935 opens volume 12 because
// volumes 1 to 11 hold 94 + 69 + ... + 74 = 935 rows, and 935 + 85 puts the last row at 1019.
TEST(WordPairSourceRows, KnownRowsSitAtTheirIndices)
{
    struct Case
    {
        const char *file;
        std::size_t index;
        int volume;
        const char *first, *second;
    } cases[] = {
        {"antonyms.tsv", 0, 1, "上", "下"},
        {"antonyms.tsv", 1, 1, "来", "去"},
        {"antonyms.tsv", 416, 5, "快乐", "伤心(痛苦)"},
        {"antonyms.tsv", 935, 12, "空虚", "充实"},
        {"antonyms.tsv", 1019, 12, "斩钉截铁", "优柔寡断"},
        {"synonyms.tsv", 0, 1, "复", "又"},
        {"synonyms.tsv", 33, 1, "笑嘻嘻", "笑眯眯"},
        {"synonyms.tsv", 108, 2, "高兴", "愉快、快乐"},
        {"synonyms.tsv", 996, 12, "司空见惯", "屡见不鲜"},
    };
    for (const auto &c : cases) {
        const auto source = readSource(c.file);
        // Checks the index against the file's length before rows[c.index] is read.
        ASSERT_GT(source.rows.size(), c.index) << c.file;
        EXPECT_EQ(source.rows[c.index], (SourceRow{c.volume, c.first, c.second}))
            << c.file << " row " << c.index;
    }
}

// The lists, the quiz and the game must cope with these on purpose: the same
// pair twice in one volume, a pair in both directions, one pair in two
// volumes, and second words that carry their alternatives in the text.
TEST(WordPairSourceRows, DeliberateRepeatsAndAlternativesArePresent)
{
    struct Case
    {
        const char *file, *first, *second;
        // Each matching row adds its volume, so {4, 4} means the pair appears exactly twice in
        // volume 4, and {2, 3} means once each in volumes 2 and 3.
        std::multiset<int> volumes;
    } cases[] = {
        {"antonyms.tsv", "快", "慢", {4, 4}},        {"antonyms.tsv", "来", "去", {1}},
        {"antonyms.tsv", "去", "来", {1}},           {"antonyms.tsv", "特殊", "普通(一般)", {6}},
        {"antonyms.tsv", "快乐", "伤心(痛苦)", {5}}, {"synonyms.tsv", "高兴", "愉快、快乐", {2, 3}},
        {"synonyms.tsv", "鼓励", "勉励、激励", {6}}, {"synonyms.tsv", "看", "观、望", {2}},
    };
    for (const auto &c : cases) {
        std::multiset<int> volumes;
        // Both words must match exactly and in order, so 来/去 and 去/来 are counted apart.
        for (const auto &row : readSource(c.file).rows)
            if (row.first == c.first && row.second == c.second)
                volumes.insert(row.volume);
        EXPECT_EQ(volumes, c.volumes) << c.file << " " << c.first << "/" << c.second;
    }
}

} // namespace
