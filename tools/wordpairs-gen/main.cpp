// kelvano-wordpairs-gen: compiles the two word-pair sources into the program.
//
//   kelvano-wordpairs-gen ANTONYMS.tsv SYNONYMS.tsv OUTPUT.cpp
//
// Each source line is "volume<TAB>first word<TAB>second word" (UTF-8, bare LF).
// The program addresses entries by index, so the build stops, naming the file and
// line, on a malformed row, a volume out of order or a volume whose number of
// entries is not the one the program's ranges are made of. Nothing is written
// then. Only the standard library: the generator runs before anything else.
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Entries of volumes 1 ... 12.
constexpr std::array<int, 12> kAntonymCounts{94, 69, 76, 93, 89, 76, 107, 96, 97, 64, 74, 85};
constexpr std::array<int, 12> kSynonymCounts{34, 77, 66, 93, 98, 84, 93, 87, 98, 110, 79, 78};

struct Row
{
    std::string volume, first, second;
};

struct Table
{
    const char *name; // the C++ name
    std::array<int, 12> counts;
    std::vector<Row> rows;
    std::array<int, 12> firstIndex{};
};

bool validUtf8(const std::string &s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80             ? 0
                          : (c & 0xE0) == 0xC0 ? 1
                          : (c & 0xF0) == 0xE0 ? 2
                          : (c & 0xF8) == 0xF0 ? 3
                                               : -1;
        if (extra < 0)
            return false;
        for (int k = 1; k <= extra; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// The problem of a word field, or empty.
std::string wordProblem(const std::string &word, const char *what)
{
    if (word.empty())
        return std::string("empty ") + what;
    if (word.front() == ' ' || word.back() == ' ')
        return std::string(what) + " has blanks around it";
    if (!validUtf8(word))
        return std::string(what) + " is not UTF-8 text";
    return {};
}

// Reads and checks one source; every problem goes to errors as "file:line: error: ...".
void readTable(const std::string &path, Table &table, std::vector<std::string> &errors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": error: cannot open the file");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const auto fail = [&](int line, const std::string &message) {
        errors.push_back(path + ":" + std::to_string(line) + ": error: " + message);
    };
    std::array<int, 12> counts{};
    int previous = 1;
    int number = 0;
    std::string::size_type start = 0;
    while (start < text.size()) {
        ++number;
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos)
            fail(number, "the last line does not end in a line break");
        if (!line.empty() && line.back() == '\r') {
            fail(number, "line ends in CR LF, not a bare LF");
            line.pop_back();
        }
        const auto fields = splitTabs(line);
        if (fields.size() != 3) {
            fail(number, std::to_string(fields.size()) +
                             " fields; expected volume, first word, second word separated by tabs");
            continue;
        }
        const std::string &v = fields[0];
        const bool digits = !v.empty() && v.size() <= 2 && v.front() != '0' &&
                            v.find_first_not_of("0123456789") == std::string::npos;
        const int volume = digits ? std::stoi(v) : 0;
        if (volume < 1 || volume > 12) {
            fail(number, "bad volume '" + v + "'; expected 1 ... 12");
            continue;
        }
        std::string problem = wordProblem(fields[1], "first word");
        if (problem.empty())
            problem = wordProblem(fields[2], "second word");
        if (!problem.empty()) {
            fail(number, problem);
            continue;
        }
        if (volume < previous) {
            fail(number, "volume " + v + " after volume " + std::to_string(previous) +
                             "; entries must be ordered by volume");
            continue;
        }
        previous = volume;
        ++counts[volume - 1];
        table.rows.push_back({v, fields[1], fields[2]});
    }
    int index = 0;
    for (int v = 0; v < 12; ++v) {
        table.firstIndex[v] = index;
        index += counts[v];
        if (counts[v] != table.counts[v])
            errors.push_back(path + ":" + std::to_string(number) + ": error: volume " +
                             std::to_string(v + 1) + " has " + std::to_string(counts[v]) +
                             " entries; the program's ranges need " +
                             std::to_string(table.counts[v]));
    }
}

// A C++ string literal of UTF-8 bytes, every byte outside ASCII as an octal escape.
std::string literal(const std::string &s)
{
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || c == '"' || c == '\\' || c == '?' || c < 0x20) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void writeTable(std::ostream &out, const Table &table)
{
    out << "const PairEntry " << table.name << "[" << table.rows.size() << "] = {\n";
    for (const Row &row : table.rows)
        out << "    {" << literal(row.volume) << ", " << literal(row.first) << ", "
            << literal(row.second) << "},\n";
    out << "};\nconst int " << table.name << "Size = " << table.rows.size() << ";\n";
    out << "const int " << table.name << "VolumeStart[13] = {";
    for (int v = 0; v < 12; ++v)
        out << table.firstIndex[v] << ", ";
    out << table.rows.size() << "};\n\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: kelvano-wordpairs-gen ANTONYMS.tsv SYNONYMS.tsv OUTPUT.cpp\n");
        return 2;
    }
    Table antonyms{"antonymTable", kAntonymCounts, {}};
    Table synonyms{"synonymTable", kSynonymCounts, {}};
    std::vector<std::string> errors;
    readTable(argv[1], antonyms, errors);
    readTable(argv[2], synonyms, errors);
    if (!errors.empty()) {
        for (const std::string &e : errors)
            std::fprintf(stderr, "%s\n", e.c_str());
        std::remove(argv[3]);
        return 1;
    }
    std::ostringstream out;
    out << "// Generated by kelvano-wordpairs-gen from the word-pair sources; do not edit.\n"
           "#include \"topics/WordPairData.h\"\n\nnamespace wordpairs {\n\n";
    writeTable(out, antonyms);
    writeTable(out, synonyms);
    out << "} // namespace wordpairs\n";
    const std::string temporary = std::string(argv[3]) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file.good()) {
            std::fprintf(stderr, "%s: error: cannot write\n", argv[3]);
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[3]) != 0) {
        std::fprintf(stderr, "%s: error: cannot write\n", argv[3]);
        return 1;
    }
    return 0;
}
