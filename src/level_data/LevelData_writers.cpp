/*
 * Turns the static state of LevelData into line-format text and files, and fills that same state
 * from a foreign JSON level. The text functions take little beyond mode, width and bar flags as
 * arguments and read the rest from LevelData, so a level has to be loaded before they are called.
 * In the foreign path, convertForeignJsonLevel reads the two input files, parseForeignJsonLevel
 * rebuilds the state cell by cell through parseForeignCellCode, and the result can go straight out
 * through writeLevelDataToFile12. The small mapping functions at the end translate the different
 * colour numberings into the one set of colour constants.
 */
#include "level_data/LevelData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "level_data/JsonValues.h"
#include "level_data/LevelRules.h"
#include "level_data/LevelScrambler.h"
#include "level_data/LevelText.h"

namespace {

constexpr int kHeaderMode = 2;
constexpr int kHeaderColumns = 12;
constexpr int kNarrowColumns = 10;
// Inclusive bound: the row loop asks for the keys "0" to "150".
constexpr int kForeignLastRow = 150;
constexpr std::size_t kForeignMinRowCodes = 11;

// The cast makes enum values print as their numbers. The separator goes in front of each value but
// the first, which works because std::to_string never gives an empty string: 1, 0, 3 becomes
// "1/0/3", and an empty list gives an empty string.
template <typename List>
std::string joined(const List& values)
{
    std::string text;
    for (const auto& value : values) {
        if (!text.empty()) {
            text += '/';
        }
        text += std::to_string(static_cast<int>(value));
    }
    return text;
}

// Zero stands in for a score the list does not hold, so the ST line has three fields even when
// starScores is shorter.
int starScoreAt(std::size_t index)
{
    return index < LevelData::starScores.size() ? LevelData::starScores[index] : 0;
}

std::string starLine()
{
    return "ST " + std::to_string(starScoreAt(0)) + "/" + std::to_string(starScoreAt(1)) + "/" +
           std::to_string(starScoreAt(2)) + "\n";
}

// An empty list drops the whole line, not just its values, so no bare "RC" tag is written.
std::string randomColourLine()
{
    return LevelData::randomColors.empty() ? std::string() : "RC " + joined(LevelData::randomColors) + "\n";
}

// The size test has to come first, since the fill list may hold fewer than two entries.
bool secondBarOn()
{
    return LevelData::boosterFills.size() > 1 && LevelData::boosterFills[1] > 0.0f;
}

// The column is a parameter and not taken from the cell, because the narrow file shifts it by one
// while the other writers pass gridX unchanged.
std::string cellLine(const BubbleData& cell, int column)
{
    return "B " + std::to_string(column) + "/" + std::to_string(cell.gridY) + "/" + std::to_string(cell.typeID) +
           "/" + std::to_string(cell.normalBubbleSubType) + "/" + std::to_string(cell.dataValue) + "/" +
           std::to_string(cell.overlays) + "/" + std::to_string(cell.randomBubbleId) + "\n";
}

// The header of the editor's file and of the narrow file, which differ only in their mode and width.
std::string header(int mode, int columns)
{
    std::string text = "M " + std::to_string(mode) + "\nS " + std::to_string(columns) + "/" + std::to_string(LevelData::cy) + "\n";
    text += "L 0/" + std::to_string(LevelData::bottomBubbleCounts) + "\n";
    text += starLine();
    text += randomColourLine();
    text += secondBarOn() ? "W 1\n" : "W 0\n";
    if (!LevelData::tmpColors.empty()) {
        text += "OC " + joined(LevelData::tmpColors) + "\n";
    }
    // The tag carries the group's index, not a running count, so skipping an empty group does not
    // renumber the later ones: with groups 0 and 2 filled, the lines are R0 and R2.
    for (std::size_t group = 0; group < LevelData::lumoTapRandomColors.size(); ++group) {
        if (!LevelData::lumoTapRandomColors[group].empty()) {
            text += "R" + std::to_string(group) + " " + joined(LevelData::lumoTapRandomColors[group]) + "\n";
        }
    }
    text += "RG " + joined(LevelData::lumoTapRandomIsGlobal) + "\n";
    return text;
}

bool writeLevelFile(const std::string& text, const std::string& path)
{
    if (engine::FileUtils::getInstance()->writeStringToFile(text, path)) {
        return true;
    }
    engine::log("level file %s could not be written", path.c_str());
    return false;
}

// One piece of a foreign cell code and the line-format number it stands for.
struct ForeignPiece {
    const char* piece;
    std::int32_t number;
};

// Colour pieces, as the cell codes of the line format.
constexpr ForeignPiece kForeignColours[] = {
    {"0", 27}, {"1", 1}, {"2", 2}, {"3", 0}, {"4", 3}, {"5", 69}, {"2001", 6}, {"2002", 5}, {"2003", 7},
};
// Kinds that only set the cell code.
constexpr ForeignPiece kForeignKindTypes[] = {
    {"2", 10}, {"3", 201}, {"4", 11}, {"6", 206}, {"7", 63}, {"9", 207}, {"10", 156}, {"11", 208},
    {"14", 225}, {"2001", 6}, {"2002", 5}, {"2003", 7},
};
// Kinds that only set the sub-type.
constexpr ForeignPiece kForeignKindSubTypes[] = {
    {"1", 200}, {"12", 209}, {"0_0", 87}, {"0_1", 86}, {"1001", 51},
};
// Overlay pieces of three, five and one characters.
constexpr ForeignPiece kForeignOverlays3[] = {{"0_0", 87}, {"0_1", 86}};
// Two pieces may share one number, as "1_2_0" and "1_2_1" both do with 210, so a number cannot be
// turned back into its piece.
constexpr ForeignPiece kForeignOverlays5[] = {
    {"1_2_0", 210}, {"1_2_1", 210}, {"1_1_0", 211}, {"1_0_0", 212}, {"1_1_3", 213}, {"1_0_3", 214},
    {"1_1_2", 215}, {"1_0_2", 216}, {"1_1_1", 217}, {"1_0_1", 218}, {"1_1_5", 219}, {"1_0_5", 220},
    {"1_1_4", 221}, {"1_0_4", 222},
};
constexpr ForeignPiece kForeignOverlays1[] = {{"2", 223}, {"3", 224}};

// Sets `number` from the table's entry for the piece; a piece the table does not name leaves it.
template <std::size_t N>
void applyPiece(const ForeignPiece (&table)[N], std::string_view piece, std::int32_t& number)
{
    for (const ForeignPiece& entry : table) {
        if (piece == entry.piece) {
            number = entry.number;
            return;
        }
    }
}

// The shooter order of a foreign level: its colour numbers as colours.
int foreignOrderColour(int number)
{
    switch (number) {
    case 1: return ColorRed;
    case 2: return ColorYellow;
    case 4: return ColorGreen;
    case 5: return ColorPurple;
    default: return ColorNone;
    }
}

} // namespace

// Gives only the header lines; callers add cells with toLineFormatCellLine.
std::string LevelData::toLineFormatString()
{
    return header(kHeaderMode, kHeaderColumns);
}

std::string LevelData::toLineFormatString(int mode, int columns)
{
    return header(mode, columns);
}

std::string LevelData::toLineFormatCellLine(const BubbleData& cell)
{
    return cellLine(cell, cell.gridX);
}

// Unlike header(), this takes the bar flag and the shooter order from its arguments, and writes
// mode and cx as loaded. parseForeignJsonLevel depends on that, since it writes the file before it
// sets the booster fills. The group lines R and RG are not part of this text.
std::string LevelData::levelDataFile12Text(bool secondBar, const std::vector<BubbleColors>& order)
{
    std::string text = "M " + std::to_string(mode) + "\n";
    text += "S " + std::to_string(cx) + "/" + std::to_string(cy) + "\n";
    text += "L 0/" + std::to_string(bottomBubbleCounts) + "\n";
    text += starLine();
    text += "SL 0\n";
    text += randomColourLine();
    text += secondBar ? "W 1\n" : "W 0\n";
    if (!order.empty()) {
        text += "OC " + joined(order) + "\n";
    }
    for (const BubbleData& cell : bubbleDatas) {
        text += cellLine(cell, cell.gridX);
    }
    return text;
}

bool LevelData::writeLevelDataToFile12(int level, bool secondBar, const std::vector<BubbleColors>& order)
{
    return writeLevelFile(levelDataFile12Text(secondBar, order), level_rules::levelFileName("levelsMeridelUn/level", level));
}

// Keeps columns 1 to 10 and moves them to 0 to 9, so column 0 and everything past 10 are dropped.
// The header has the fixed mode 2 and width 10, whatever mode and cx hold.
std::string LevelData::narrowLevelFileText()
{
    std::string text = header(kHeaderMode, kNarrowColumns);
    for (const BubbleData& cell : bubbleDatas) {
        if (cell.gridX < 1 || cell.gridX > kNarrowColumns) {
            continue;
        }
        // Column 10 exists only on the rows of the start line's parity.
        const long long boardRow = static_cast<long long>(cy) - 1 - cell.gridY;
        // The subtraction turns gridY back into a row counted from the other end, in long long so
        // that it cannot overflow. With cy 12 and startLine 0, gridY 11 gives row 0 and keeps its
        // column 10, while gridY 10 gives row 1 and loses it.
        if (cell.gridX == kNarrowColumns && boardRow % 2 != startLine) {
            continue;
        }
        text += cellLine(cell, cell.gridX - 1);
    }
    return text;
}

bool LevelData::writeNarrowLevelFile(int level)
{
    return writeLevelFile(narrowLevelFileText(), level_rules::levelFileName("BubbleLevelsPopNew10/level", level));
}

// The third star score comes from a text file of its own, which is why two texts are handed on.
// The final true makes the parser also write the converted level.
void LevelData::convertForeignJsonLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("levels/level", level, ".data"));
    const std::string scores =
        engine::FileUtils::getInstance()->getStringFromFile("MeridelScore/level_" + std::to_string(level) + ".txt");
    parseForeignJsonLevel(level, LevelScrambler::textOf(data), scores, true);
}

void LevelData::parseForeignJsonLevel(int level, std::string_view text, std::string_view scoreText, bool writeFile)
{
    const json_values::Document document = json_values::parseObject(text);
    const cJSON* root = document.get();
    // Returning before the first assignment leaves the previously loaded level untouched when the
    // text does not parse.
    if (!root) {
        return;
    }
    // Member "3" picks the mode: 2 gives mode 1, 3 gives mode 3, and every other value keeps the 2
    // set here.
    mode = 2;
    switch (json_values::memberInt(root, "3")) {
    case 2: mode = 1; break;
    case 3: mode = 3; break;
    default: break;
    }
    const cJSON* levelObject = json_values::member(root, "1");
    cx = kHeaderColumns;
    cy = 0;
    bubbleDatas.clear();
    randomColors.clear();

    const cJSON* rows = json_values::member(levelObject, "1");
    std::vector<std::string_view> codes;
    for (int row = 0; row <= kForeignLastRow; ++row) {
        const cJSON* rowText = json_values::member(rows, std::to_string(row).c_str());
        if (!rowText || !cJSON_IsString(rowText)) {
            continue;
        }
        level_text::split(rowText->valuestring, ',', codes);
        // A row with fewer than 11 codes is skipped whole, but later rows keep their own numbers,
        // so the gap stays in the field.
        if (codes.size() < kForeignMinRowCodes) {
            continue;
        }
        for (std::size_t column = 0; column < codes.size(); ++column) {
            if (codes[column].empty()) {
                continue;
            }
            BubbleData cell = parseForeignCellCode(std::string(codes[column]));
            cell.gridX = static_cast<std::int32_t>(column);
            cell.gridY = row;
            // Only rows with at least one non-empty code raise cy, so empty rows at the end do not
            // count.
            cy = std::max(cy, row + 1);
            // Colours are collected in order of first appearance, without duplicates. Cells whose
            // kind replaced the colour code, such as type 202 or 203, map to ColorNone and add
            // nothing.
            const auto colour = static_cast<BubbleColors>(mapFileNumber(cell.typeID));
            if (colour != ColorNone && std::find(randomColors.begin(), randomColors.end(), colour) == randomColors.end()) {
                randomColors.push_back(colour);
            }
            bubbleDatas.push_back(std::move(cell));
        }
    }
    // Rows are flipped in a second pass because cy is final only after the last row. With cy 9,
    // row 0 becomes 8 and row 8 becomes 0.
    for (BubbleData& cell : bubbleDatas) {
        cell.gridY = cy - 1 - cell.gridY;
    }

    const auto scorePieces = level_text::split(scoreText, '/');
    // The first two scores are fixed; the third is the third '/' piece of the score text, or 0
    // when there are fewer pieces.
    starScores = {100, 500, scorePieces.size() >= 3 ? level_text::toInt(scorePieces[2]) : 0};
    bottomBubbleCounts = json_values::memberInt(levelObject, "2");
    orderColors.clear();
    tmpColors.clear();
    const cJSON* order = json_values::member(levelObject, "3");
    if (order && cJSON_IsString(order)) {
        for (std::string_view piece : level_text::split(order->valuestring, ',')) {
            if (const int colour = foreignOrderColour(level_text::toInt(piece)); colour != ColorNone) {
                // Both lists get the same colours: tmpColors is the one header() prints as OC and
                // the one passed to the file writer below.
                orderColors.push_back(static_cast<BubbleColors>(colour));
                tmpColors.push_back(static_cast<BubbleColors>(colour));
            }
        }
    }

    // Has to follow all the assignments above, because the writer reads the static state and not
    // the JSON.
    if (writeFile) {
        writeLevelDataToFile12(level, false, tmpColors);
    }
    level_rules::setBoosterFills(level, false, level >= 11);
}

// First splits the code into views, then looks each view up. The views point into the by-value
// parameter, so they must not outlive this call; the returned cell holds only numbers. Examples:
// "2_1" is kind 2 with colour 1, "8_3_1" adds variant 3 in the middle, and "1|1_2_0" is colour 1
// with overlay 210.
BubbleData LevelData::parseForeignCellCode(std::string code)
{
    std::string_view kind;
    std::string_view variant;
    std::string_view colour;
    std::string_view overlay3;
    std::string_view overlay5;
    std::string_view overlay1;
    const std::string_view whole = code;

    const std::size_t bar = whole.find('|');
    // Only a code with exactly one bar is split at it; with none or several, the whole text is
    // split at '_' instead.
    if (bar != std::string_view::npos && whole.find('|', bar + 1) == std::string_view::npos) {
        const std::string_view a = whole.substr(0, bar);
        const std::string_view b = whole.substr(bar + 1);
        const auto aPieces = level_text::split(a, '_');
        const std::size_t bCount = level_text::split(b, '_').size();
        if (aPieces.size() == 1) {
            colour = a;
            if (bCount == 3) {
                overlay5 = b;
            } else if (bCount == 1) {
                overlay1 = b;
            } else {
                // A two-part right side behind a plain colour is a kind, not an overlay: "1|0_0"
                // sets sub-type 87, whereas in "2_1|0_0" the same text sets overlay 87.
                kind = b;
            }
        } else if (aPieces.size() == 2 || aPieces.size() == 3) {
            kind = aPieces[0];
            if (aPieces.size() == 2) {
                colour = aPieces[1];
            } else {
                variant = aPieces[1];
                colour = aPieces[2];
            }
            if (bCount == 3) {
                overlay5 = b;
            } else {
                overlay3 = b;
            }
        } else {
            colour = a;
            kind = b;
        }
    } else {
        const auto pieces = level_text::split(whole, '_');
        if (pieces.size() == 3) {
            kind = pieces[0];
            variant = pieces[1];
            colour = pieces[2];
            // Kind 13 has its last two parts in the other order: "13_1_0" means colour 1 and
            // variant 0, giving type 1 and sub-type 130.
            if (kind == "13") {
                std::swap(variant, colour);
            }
        } else if (pieces.size() == 2) {
            kind = pieces[0];
            colour = pieces[1];
        } else {
            colour = whole;
        }
    }

    BubbleData cell;
    // A colour piece no table names leaves the cell without a code.
    cell.typeID = -1;
    applyPiece(kForeignColours, colour, cell.typeID);
    cell.dataValue = -1;
    cell.normalBubbleSubType = -1;
    cell.overlays = -1;
    cell.randomBubbleId = -1;

    // Runs after the colour lookup so that the kind wins: "2_1" first gets type 1 from its colour,
    // then 10 from its kind.
    applyPiece(kForeignKindTypes, kind, cell.typeID);
    applyPiece(kForeignKindSubTypes, kind, cell.normalBubbleSubType);
    if (kind == "5") {
        if (colour == "1") {
            cell.typeID = 204;
        } else if (colour == "0") {
            cell.typeID = 205;
        }
    } else if (kind == "8") {
        // The colour table also names longer pieces such as "2001"; this test lets only the single
        // digits 0 to 5 through. "8_3_1" ends with type 1 and data value 0.
        if (variant.size() == 1 && variant[0] >= '0' && variant[0] <= '5') {
            applyPiece(kForeignColours, variant, cell.dataValue);
        }
    } else if (kind == "13") {
        cell.normalBubbleSubType = variant == "0" ? 130 : 131;
    } else if (kind == "1004") {
        // The colour code must be saved before the type is overwritten: "1004_1_2" gives data
        // value 2 and type 203. With a variant other than 0 or 1, the type keeps the colour code
        // too.
        cell.dataValue = cell.typeID;
        if (variant == "1") {
            cell.typeID = 203;
        } else if (variant == "0") {
            cell.typeID = 202;
        }
    }

    // The split fills at most one of the three overlay views, so these calls cannot overwrite each
    // other's result.
    applyPiece(kForeignOverlays3, overlay3, cell.overlays);
    applyPiece(kForeignOverlays5, overlay5, cell.overlays);
    applyPiece(kForeignOverlays1, overlay1, cell.overlays);
    return cell;
}

// Zero is a real code here, blue, so "no code" has to be another value, such as the -1 a cell
// starts with.
int LevelData::mapFileNumber(int code)
{
    switch (code) {
    case 0: return ColorBlue;
    case 1: return ColorRed;
    case 2: return ColorYellow;
    case 3: return ColorGreen;
    case 69: return ColorPurple;
    case 70: return ColorPink;
    default: return ColorNone;
    }
}

// Serves the XML "chance" list, where 'D' is pink.
int LevelData::colorFromLetter(char letter)
{
    switch (letter) {
    case 'A': return ColorRed;
    case 'B': return ColorGreen;
    case 'C': return ColorBlue;
    case 'D': return ColorPink;
    case 'E': return ColorYellow;
    default: return ColorNone;
    }
}

int LevelData::colorFromJsonIndex(int index)
{
    switch (index) {
    case 1: return ColorRed;
    case 2: return ColorBlue;
    case 3: return ColorYellow;
    case 4: return ColorGreen;
    case 5: return ColorPurple;
    default: return ColorNone;
    }
}
