/*
 * Serves texts from scrambled table files and groups digits for display. getString picks a cell by
 * row and current language from allLines, which holds the file named by lastLangFile; on a miss it
 * reads the file and has parse rebuild all rows. The rows keep every language, so a change of
 * language needs no reread.
 */
#include "common/TextTable.h"

#include <utility>

#include "common/Language.h"
#include "common/ScrambleKeys.h"

std::string TextTable::lastLangFile;
std::vector<TextTable::Row> TextTable::allLines;

namespace {

constexpr std::size_t kByteOrderMarkSize = 3;
constexpr const char* kTableFolder = "cursor/";

} // namespace

void TextTable::scramble(engine::Data& bytes)
{
    for (unsigned char& b : bytes) {
        b ^= kTextTableKey;
    }
}

std::vector<TextTable::Row> TextTable::parse(const engine::Data& scrambled)
{
    std::vector<Row> rows;
    Row row;
    std::string cell;
    // The first three bytes are skipped without being checked; a buffer of three bytes or fewer
    // gives no rows.
    for (std::size_t i = kByteOrderMarkSize; i < scrambled.size(); ++i) {
        const char c = static_cast<char>(scrambled[i] ^ kTextTableKey);
        // Cells end only at the file's own TAB and LF bytes; a '#' inside one is a line break.
        if (c != '\t' && c != '\n') {
            cell += c == '#' ? '\n' : c;
            continue;
        }
        // Empty cells are kept, since a cell's position is its language: "a", TAB, TAB, "b", LF
        // gives the three cells "a", "" and "b".
        row.push_back(std::move(cell));
        // A moved-from string has unspecified content, so it must be cleared before it is reused.
        cell.clear();
        if (c == '\n') {
            rows.push_back(std::move(row));
            row.clear();
        }
    }
    // What follows the last LF belongs to no row.
    return rows;
}

std::string TextTable::getString(const std::string& file, int row)
{
    if (row < 0) {
        return {};
    }
    const int language = getLanguage();
    // A row past the cached ones also rereads the file, so asking for a row that does not exist
    // costs a full read and parse each time.
    if (lastLangFile != file || static_cast<std::size_t>(row) >= allLines.size()) {
        lastLangFile = file;
        allLines = parse(engine::FileUtils::getInstance()->getDataFromFile(kTableFolder + file));
    }
    if (static_cast<std::size_t>(row) >= allLines.size()) {
        return {};
    }
    const Row& cells = allLines[static_cast<std::size_t>(row)];
    // A negative language turns into a huge unsigned index and so gives "" as well.
    return static_cast<std::size_t>(language) < cells.size() ? cells[static_cast<std::size_t>(language)] : std::string();
}

std::string TextTable::formatThousandsText(const std::string& digits)
{
    // A sign is not a digit: "-123" must not become "-,123".
    const std::size_t first = !digits.empty() && (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    int counted = 0;
    for (std::size_t i = digits.size(); i > first; --i) {
        out += digits[i - 1];
        // The text is built back to front: "-123456" collects "654,321", then the sign, and is
        // reversed to "-123,456". The second condition stops a comma after the leading digit
        // group.
        if (++counted % 3 == 0 && i - 1 > first) {
            out += ',';
        }
    }
    out.append(digits, 0, first);
    return std::string(out.rbegin(), out.rend());
}

std::string TextTable::formatThousands(int value)
{
    return formatThousandsText(std::to_string(value));
}

void TextTable::clearCache()
{
    lastLangFile.clear();
    allLines.clear();
}
