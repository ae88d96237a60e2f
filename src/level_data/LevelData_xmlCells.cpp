/*
 * Turns one short cell code of an XML level into a BubbleConfigData, looking at no more than its
 * first two characters. The first character picks the meaning in a fixed order: a colour letter,
 * then the table of plain kinds, then the switch for codes whose second character matters. A code
 * that matches nowhere becomes an empty cell, so reading never fails.
 */
#include "level_data/LevelData.h"

#include <cstdlib>

namespace {

// Layers a cell code can lay on its cell.
constexpr std::int32_t kLayerGem = 1;
constexpr std::int32_t kLayerRandomColor = 12;
constexpr std::int32_t kLayerRandomSecondColor = 13;
constexpr std::int32_t kLayerCrown = 17;

// Codes whose second character does not matter and that give a kind alone.
struct PlainKindCode {
    char first;
    std::int32_t type;
};
constexpr PlainKindCode kPlainKindCodes[] = {
    {'G', 4}, {'H', 7}, {'J', 17}, {'L', 11}, {'N', 14}, {'O', 18}, {'P', 2},
    {'Q', 58}, {'T', 59}, {'V', 57}, {'W', 55}, {'X', 16}, {'Y', 56},
};

// "Z1" to "Z8".
constexpr std::int32_t kZKinds[8] = {60, 61, 62, 63, 64, 66, 67, 15};

constexpr std::int32_t kKindEmpty = 0;
constexpr std::int32_t kKindPlain = 1;
constexpr std::int32_t kKindNeedle = 12;
constexpr std::int32_t kKindHang = 19;
constexpr std::int32_t kKindWorm = 20;
constexpr std::int32_t kKindCounter = 21;
constexpr std::int32_t kKindZDefault = 6;

} // namespace

BubbleConfigData LevelData::parseXmlCellCode(std::string code)
{
    return xmlCellFromCode(code);
}

BubbleConfigData LevelData::xmlCellFromCode(std::string_view code)
{
    BubbleConfigData cell;
    if (code.empty()) {
        return cell; // no file holds one; an empty cell is the harmless reading
    }
    const char first = code[0];
    // A one-character code gets '\0' here, which equals none of the characters compared below: a
    // bare "M" takes param 4 and a bare "Z" kind 6.
    const char second = code.size() >= 2 ? code[1] : '\0';

    // Colours go first, so a letter that colorFromLetter knows never reaches the table or the
    // switch; 0 means it is no colour.
    if (const int colour = colorFromLetter(first); colour != 0) {
        cell.type = kKindPlain;
        cell.colour = colour;
        // The second character is either the gem digit or a second colour. Anything else is
        // ignored and leaves a bubble of one colour.
        if (second == '2') {
            cell.addTop(kLayerGem);
        } else if (const int colour2 = colorFromLetter(second); colour2 != 0) {
            cell.colour2 = colour2;
        }
        return cell;
    }
    for (const PlainKindCode& entry : kPlainKindCodes) {
        if (entry.first == first) {
            cell.type = entry.type;
            return cell;
        }
    }
    switch (first) {
    case '@':
        if (second == 'D') {
            cell.type = kKindPlain;
            cell.addTop(kLayerRandomSecondColor);
            cell.addTop(kLayerRandomColor);
        } else if (second == 'M') {
            cell.type = kKindNeedle;
            // Drawn while reading, so the same file can give another param next time. The range 0
            // to 3 is the one "M1" to "M4" set directly.
            cell.param = std::rand() % 4;
        } else if (second == 'R') {
            cell.type = kKindWorm;
            cell.param = 2;
        } else if (second == '2') {
            cell.type = kKindPlain;
            cell.addTop(kLayerRandomColor);
            cell.addTop(kLayerGem);
        } else {
            cell.type = kKindPlain;
            cell.addTop(kLayerRandomColor);
        }
        break;
    case '+':
        // Kind 19 takes its param from the whole code: "+1" gives 0, "-1" gives 1 and "+-" gives
        // 2. Other second characters, '5' aside, leave the cell as it was constructed.
        if (second == '-') {
            cell.type = kKindHang;
            cell.param = 2;
        } else if (second == '1') {
            cell.type = kKindHang;
            cell.param = 0;
        } else if (second == '5') {
            cell.type = kKindCounter;
        }
        break;
    case '-':
        if (second == '1') {
            cell.type = kKindHang;
            cell.param = 1;
        }
        break;
    case 'K':
        cell.type = kKindPlain;
        cell.colour = ColorCrown;
        cell.addTop(kLayerCrown);
        break;
    case 'M':
        cell.type = kKindNeedle;
        // "M3" gives 2; a missing or other second character gives 4.
        cell.param = (second >= '1' && second <= '4') ? second - '1' : 4;
        break;
    case 'R':
        cell.type = kKindWorm;
        cell.param = second == '2' ? 3 : 0;
        break;
    case 'Z':
        // The range test keeps the index within the eight entries: "Z6" reads index 5 and gives
        // 66, while "Z9" gives 6.
        cell.type = (second >= '1' && second <= '8') ? kZKinds[second - '1'] : kKindZDefault;
        break;
    default:
        // "0" and every code no table names: an empty cell.
        cell.type = kKindEmpty;
        break;
    }
    return cell;
}
