// Writes the game's scrambled text files from their plain sources:
//
//   text_scramble table <source.tsv> <output.csv> [max-rows]
//       A text table. Source lines are "<row>\t<language 0>\t<language 1>..."; lines that do not
//       start with a digit are headings and comments. Languages missing from a row repeat
//       language 0 (English) until translations exist; rows not listed are empty.
//
//   text_scramble strings <output.cpp> <source.txt>...
//       The built-in string table as C++ data. Source lines are "<entry>\t<text>"; lines that do
//       not start with a digit are headings. An entry defined twice with different texts, a
//       number outside the table or a text longer than an entry holds fails the build (the same
//       text twice is one entry: screens of several areas name their shared nodes alike).
//
// The constants come from the game's own headers, so the game and its files cannot disagree.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/Language.h"
#include "common/ScrambleKeys.h"

namespace {

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

struct SourceLine {
    std::string file;
    int line = 0;
    long number = 0;
    std::vector<std::string> cells;
};

std::vector<std::string> splitTabs(const std::string& text)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', start);
        cells.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

bool readSource(const std::string& path, std::vector<SourceLine>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot read\n";
        return false;
    }
    std::string text;
    int lineNumber = 0;
    bool ok = true;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) {
            continue;
        }
        std::vector<std::string> cells = splitTabs(text);
        const std::string& key = cells.front();
        std::size_t used = 0;
        long number = -1;
        try {
            number = std::stol(key, &used);
        } catch (...) {
            used = 0;
        }
        if (used != key.size() || cells.size() < 2) {
            std::cerr << path << ":" << lineNumber << ": expected a number, a tab and a text\n";
            ok = false;
            continue;
        }
        cells.erase(cells.begin());
        out.push_back({path, lineNumber, number, std::move(cells)});
    }
    return ok;
}

// Every number once; reports each clash with both places. `sameTextRepeats` lets a number stand
// twice with the very same text (string-table names that screens of several areas share).
bool indexByNumber(const std::vector<SourceLine>& lines, long limit, std::map<long, const SourceLine*>& byNumber,
                   bool sameTextRepeats = false)
{
    bool ok = true;
    for (const SourceLine& line : lines) {
        if (line.number < 0 || line.number >= limit) {
            std::cerr << line.file << ":" << line.line << ": " << line.number << " is outside 0.." << limit - 1 << "\n";
            ok = false;
            continue;
        }
        const auto [it, inserted] = byNumber.emplace(line.number, &line);
        if (!inserted && !(sameTextRepeats && it->second->cells == line.cells)) {
            std::cerr << line.file << ":" << line.line << ": " << line.number << " is already defined at "
                      << it->second->file << ":" << it->second->line << "\n";
            ok = false;
        }
    }
    return ok;
}

bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << path << ": cannot write\n";
        return false;
    }
    return true;
}

int scrambleTable(const std::string& sourcePath, const std::string& outputPath, long maxRows)
{
    std::vector<SourceLine> lines;
    std::map<long, const SourceLine*> rows;
    if (!readSource(sourcePath, lines) || !indexByNumber(lines, maxRows, rows)) {
        return 1;
    }
    std::string plain(reinterpret_cast<const char*>(kByteOrderMark), sizeof kByteOrderMark);
    const long rowCount = rows.empty() ? 0 : rows.rbegin()->first + 1;
    bool ok = true;
    for (long r = 0; r < rowCount; ++r) {
        const auto it = rows.find(r);
        if (it != rows.end()) {
            const std::vector<std::string>& cells = it->second->cells;
            if (cells.size() > static_cast<std::size_t>(kLanguageCount)) {
                std::cerr << it->second->file << ":" << it->second->line << ": more than " << kLanguageCount << " languages\n";
                ok = false;
            }
            for (int c = 0; c < kLanguageCount; ++c) {
                if (c > 0) {
                    plain += '\t';
                }
                const bool translated = static_cast<std::size_t>(c) < cells.size() && !cells[c].empty();
                plain += translated ? cells[c] : cells[0];
            }
        }
        plain += '\n';
    }
    if (!ok) {
        return 1;
    }
    for (char& c : plain) {
        c = static_cast<char>(static_cast<unsigned char>(c) ^ kTextTableKey);
    }
    return writeFile(outputPath, plain) ? 0 : 1;
}

int scrambleStrings(const std::string& outputPath, const std::vector<std::string>& sourcePaths)
{
    std::vector<SourceLine> lines;
    bool ok = true;
    for (const std::string& path : sourcePaths) {
        ok = readSource(path, lines) && ok;
    }
    std::map<long, const SourceLine*> entries;
    ok = indexByNumber(lines, kStringTableEntries, entries, true) && ok;
    for (const auto& [number, line] : entries) {
        const std::string& text = line->cells.front();
        if (line->cells.size() != 1 || text.size() >= static_cast<std::size_t>(kStringTableEntrySize)
            || text.find('\0') != std::string::npos) {
            std::cerr << line->file << ":" << line->line << ": entry " << number << " must be one text of at most "
                      << kStringTableEntrySize - 1 << " bytes\n";
            ok = false;
        }
    }
    if (!ok) {
        return 1;
    }
    std::ostringstream out;
    out << "// Generated by tools/text_scramble from assets/strings/: do not edit.\n"
        << "#include \"common/ScrambleKeys.h\"\n\n"
        << "unsigned char stringTableData[kStringTableEntries][kStringTableEntrySize] = {\n";
    for (int e = 0; e < kStringTableEntries; ++e) {
        const auto it = entries.find(e);
        const std::string text = it == entries.end() ? std::string() : it->second->cells.front();
        out << "{";
        for (int b = 0; b < kStringTableEntrySize; ++b) {
            const unsigned char plain = static_cast<std::size_t>(b) < text.size() ? static_cast<unsigned char>(text[b]) : 0;
            out << static_cast<unsigned>(static_cast<unsigned char>(plain - kStringTableAddend)) << ",";
        }
        out << "},\n";
    }
    out << "};\n";
    return writeFile(outputPath, out.str()) ? 0 : 1;
}

int usage()
{
    std::cerr << "usage: text_scramble table <source.tsv> <output.csv> [max-rows]\n"
                 "       text_scramble strings <output.cpp> <source.txt>...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "table") {
        long maxRows = 1 << 20;
        if (args.size() >= 4) {
            maxRows = std::stol(args[3]);
        }
        return scrambleTable(args[1], args[2], maxRows);
    }
    if (args.size() >= 3 && args[0] == "strings") {
        return scrambleStrings(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
    return usage();
}
