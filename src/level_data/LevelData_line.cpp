/*
 * Reads a level made of lines with a short prefix and a slash-separated field. The two readers
 * differ only in the file they load and share parseLineFormat, which resets the lists and the
 * board size before going through the lines. Start line and row shift are settled after the loop
 * because they depend on the final cy and on a possible SL line. An S line replaces cy outright,
 * so its place among the B lines matters.
 */
#include "level_data/LevelData.h"

#include "level_data/LevelRules.h"
#include "level_data/LevelScrambler.h"
#include "level_data/LevelText.h"

namespace {

constexpr int kDefaultLineColumns = 12;
constexpr int kNoStartRow = -1;
constexpr std::size_t kCellNumbers = 7;

// "R0" to "R12" exactly: the group number in decimal without leading zeros.
int randomGroupOf(std::string_view prefix)
{
    // Checking the length first makes prefix[0] and substr(1) valid and limits the number to two
    // digits, so group cannot overflow.
    if (prefix.size() < 2 || prefix.size() > 3 || prefix[0] != 'R') {
        return -1;
    }
    const std::string_view digits = prefix.substr(1);
    // "R0" is accepted but "R05" is not, which leaves a single spelling for each group.
    if (digits.size() == 2 && digits[0] == '0') {
        return -1;
    }
    int group = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return -1;
        }
        group = group * 10 + (c - '0');
    }
    return group < LevelData::kRandomGroupCount ? group : -1;
}

// Adds to what the list already holds, so several lines with the same prefix build up one list.
void appendColours(std::string_view field, std::vector<BubbleColors>& colours)
{
    for (std::string_view piece : level_text::split(field, '/')) {
        colours.push_back(static_cast<BubbleColors>(level_text::toInt(piece)));
    }
}

} // namespace

void LevelData::readLineFormatLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("airport/import", level));
    parseLineFormat(level, std::string(LevelScrambler::textOf(data)));
}

void LevelData::readLineFormatLevelAlt(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("scroll/into", level));
    parseLineFormat(level, std::string(LevelScrambler::textOf(data)));
}

// Takes the text by value: the views in lines, words and numbers all point into this copy.
void LevelData::parseLineFormat(int level, std::string text)
{
    clearVillainData();
    orderColors.clear();
    randomColors.clear();
    tmpColors.clear();
    difficulty = 0;
    level_rules::clearRandomGroups();
    bubbleDatas.clear();
    cx = kDefaultLineColumns;
    cy = 0;
    startLine = 0;
    randomIds.clear();
    // -1 stands for no SL line. A line giving -1 has the same effect as none.
    int startRow = kNoStartRow;
    bool secondBar = false;

    std::vector<std::string_view> lines;
    std::vector<std::string_view> words;
    std::vector<std::string_view> numbers;
    level_text::split(text, '\n', lines);
    for (std::string_view line : lines) {
        level_text::split(line, ' ', words);
        if (words.size() < 2) {
            continue;
        }
        const std::string_view prefix = words[0];
        const std::string_view field = words[1];
        if (prefix == "M") {
            mode = level_text::toInt(field);
        } else if (prefix == "L") {
            level_text::split(field, '/', numbers);
            if (numbers.size() >= 2) {
                bottomBubbleCounts = level_text::toInt(numbers[1]);
            }
        } else if (prefix == "W") {
            // Only switches the flag on; a later W line with another number does not take it back.
            if (level_text::toInt(field) == 1) {
                secondBar = true;
            }
        } else if (prefix == "S") {
            level_text::split(field, '/', numbers);
            if (numbers.size() >= 2) {
                cx = level_text::toInt(numbers[0]);
                cy = level_text::toInt(numbers[1]);
            }
        } else if (prefix == "B") {
            level_text::split(field, '/', numbers);
            // A cell with fewer than seven numbers is dropped whole, before it can affect cy.
            // Numbers after the seventh are ignored.
            if (numbers.size() < kCellNumbers) {
                continue;
            }
            BubbleData cell;
            cell.gridX = level_text::toInt(numbers[0]);
            cell.gridY = level_text::toInt(numbers[1]);
            cell.typeID = level_text::toInt(numbers[2]);
            cell.normalBubbleSubType = level_text::toInt(numbers[3]);
            cell.dataValue = level_text::toInt(numbers[4]);
            cell.overlays = level_text::toInt(numbers[5]);
            cell.randomBubbleId = level_text::toInt(numbers[6]);
            // Takes the row as written in the file. The shift to row - 1 comes after the loop and
            // does not change cy.
            cy = level_rules::heightHolding(cell.gridY, cy);
            bubbleDatas.push_back(std::move(cell));
        } else if (prefix == "SL") {
            startRow = level_text::toInt(field);
        } else if (prefix == "ST") {
            level_text::split(field, '/', numbers);
            if (numbers.size() >= 3) {
                level_rules::setStarScoresFromThird(level_text::toInt(numbers[2]));
            }
        } else if (prefix == "OC") {
            // Marks where this line's colours begin, so that only they are copied. After "OC 1/2",
            // a line "OC 3" starts at 2 and copies just 3; copying from the start would put 1 and
            // 2 into orderColors twice.
            const std::size_t first = tmpColors.size();
            appendColours(field, tmpColors);
            orderColors.insert(orderColors.end(), tmpColors.begin() + static_cast<std::ptrdiff_t>(first), tmpColors.end());
        } else if (prefix == "RC") {
            appendColours(field, randomColors);
        } else if (prefix == "RG") {
            level_text::split(field, '/', numbers);
            for (std::size_t k = 0; k < numbers.size() && k < lumoTapRandomIsGlobal.size(); ++k) {
                // Only the number 1 sets a flag. Groups beyond the end of the line keep their
                // value, and surplus numbers are ignored.
                lumoTapRandomIsGlobal[k] = level_text::toInt(numbers[k]) == 1;
            }
        } else if (const int group = randomGroupOf(prefix); group >= 0) {
            // "R3 1/4" appends 1 and 4 to group 3, and a second R3 line adds to the same group.
            for (std::string_view piece : level_text::split(field, '/')) {
                lumoTapRandomColors[static_cast<std::size_t>(group)].push_back(level_text::toInt(piece));
            }
        }
    }

    if (startRow != kNoStartRow) {
        startLine = startRow;
    } else if (cy % 2 == 0) {
        startLine = 1;
    }
    if (startLine == 1) {
        // Cells of row 0 move to row -1 and stay in the list: the board has no row for them, but a
        // writer still writes them back.
        for (BubbleData& cell : bubbleDatas) {
            // Subtracts in 64 bits, so the lowest int cannot wrap round to a large row number.
            cell.gridY = level_rules::saturated(static_cast<long long>(cell.gridY) - 1);
        }
    }

    level_rules::setBoosterFills(level, secondBar, level >= 8);
}
