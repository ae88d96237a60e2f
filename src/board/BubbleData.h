#pragma once

#include <cstdint>
#include <string>

// One cell of the text level formats, in the order the line format's "B" line carries the numbers
// that the readers store into it. Copied by value into the cell node made from it.
struct BubbleData {
    std::int32_t gridX = 0;               // column, 0 = leftmost
    std::int32_t gridY = 0;               // row counted from the bottom row of the field
    std::int32_t spare = 0;               // set only by the bubble-list reader ("tId")
    std::int32_t dataValue = 0;           // variant value of the cell (a second colour for coloured cells)
    std::int32_t normalBubbleSubType = 0; // layer or sub-type code
    std::int32_t typeID = 0;              // cell code
    std::int32_t overlays = -1;           // overlay code, -1 none
    std::int32_t randomBubbleId = -1;     // random-colour group, -1 none
    std::string text1;                    // filled only by the bubble-list reader ("d")
    std::string text2;                    // filled only by the bubble-list reader ("o")

    bool operator==(const BubbleData& other) const
    {
        return gridX == other.gridX && gridY == other.gridY && spare == other.spare &&
               dataValue == other.dataValue && normalBubbleSubType == other.normalBubbleSubType &&
               typeID == other.typeID && overlays == other.overlays &&
               randomBubbleId == other.randomBubbleId && text1 == other.text1 && text2 == other.text2;
    }
    bool operator!=(const BubbleData& other) const { return !(*this == other); }
};
