/*
 * Builds generated level texts in five formats and puts them on disk where the file search finds
 * them. The text functions keep no state: they walk the cells row by row and take each cell's
 * contents from its index through pick, so repeated calls return identical text. installLevels
 * sends the texts through writeLevelFile on its first call in the process and renews the search
 * paths on every call.
 */
#include "BenchLevels.h"

#include <cstdio>

#include "BenchSupport.h"
#include "engine/platform/FileUtils.h"
#include "level_data/LevelScrambler.h"

namespace bench {

namespace {

// A repeating but uneven choice, the same on every run.
int pick(int cell, int modulo)
{
    // The product wraps modulo 2^32, which is defined only for unsigned values. Without the shift,
    // modulo 8 would see just the low three bits, which repeat every 8 cells. Cell 0 gives 0 for
    // every modulo, so the first cell takes every "== 0" branch below; cell 1 gives 2654435761 >>
    // 7 = 20737779, which is 4 modulo 5. The modulo must be above zero.
    return static_cast<int>((static_cast<unsigned>(cell) * 2654435761u >> 7) % static_cast<unsigned>(modulo));
}

void writeLevelFile(const std::string& name, const std::string& plain)
{
    const std::string path = scratchFolder() + name;
    // The names carry a subfolder, which must exist before fopen can create the file; cutting at
    // the last slash leaves just the folder.
    engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
    const std::string scrambled = LevelScrambler::applied(plain);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        // Binary mode and an explicit size keep the scrambled bytes exact, zero bytes and newlines
        // included.
        std::fwrite(scrambled.data(), 1, scrambled.size(), file);
        std::fclose(file);
    }
}

} // namespace

std::string keywordLevelText()
{
    std::string text = "MODE 0\nSIZE 12/100\nLIMIT 0/60\nSTARS 0/0/9000\nDIFFICULT 1\nOrderColor rgby\n"
                       "RANDOMCOLOR 1/1/1/1/1/0\n";
    for (int row = 0; row < kLevelRows; ++row) {
        for (int column = 0; column < kLevelColumns; ++column) {
            const int cell = row * kLevelColumns + column;
            // The space goes before every cell but a row's first, so no row ends in an empty word.
            // Row 0 starts "1/6 5": cell 0 picks 0 twice, cell 1 picks 4 and then 3.
            text += (column ? " " : "") + std::to_string(1 + pick(cell, 5));
            if (pick(cell, 8) == 0) {
                text += "/6";
            }
        }
        text += '\n';
    }
    return text;
}

std::string lineLevelText()
{
    std::string text = "M 0\nS 12/100\nL 0/60\nST 0/0/9000\nRC 1/2/3/4/5\nOC 1/2\nRG 1/0/1\nR1 1/2/3\nW 1\n";
    for (int row = 0; row < kLevelRows; ++row) {
        for (int column = 0; column < kLevelColumns; ++column) {
            const int cell = row * kLevelColumns + column;
            // Cell 0 becomes "B 0/0/0/87/0/212/-1" and cell 1 "B 1/0/3/0/0/-1/-1". Each line
            // carries its own position, unlike the keyword rows.
            text += "B " + std::to_string(column) + "/" + std::to_string(row) + "/" + std::to_string(pick(cell, 4)) + "/" +
                    std::to_string(pick(cell, 9) == 0 ? 87 : 0) + "/0/" + std::to_string(pick(cell, 11) == 0 ? 212 : -1) +
                    "/-1\n";
        }
    }
    return text;
}

std::string xmlLevelText()
{
    static const char* const kCodes[] = {"A", "B", "C", "D", "E", "AB", "@", "A2", "G", "M3", "+-", "K"};
    std::string elements;
    std::string coverings;
    std::string frozens;
    for (int cell = 0; cell < kLevelCells; ++cell) {
        // The three lists run in parallel, one entry per cell, so they must stay equally long: a
        // plain cell still writes "0". They start "A;D", "b;0" and "a;0".
        const char* sep = cell ? ";" : "";
        elements += sep + std::string(kCodes[pick(cell, 12)]);
        coverings += sep + std::string(pick(cell, 7) == 0 ? "b" : "0");
        frozens += sep + std::string(pick(cell, 9) == 0 ? "a" : "0");
    }
    return "<level width=\"12\" height=\"100\"><property name=\"move\" value=\"40\"/>"
           "<property name=\"target\" value=\"baby:30\"/><property name=\"chance\" value=\"A:30,B:30,C:40\"/>"
           "<property name=\"seqs\">A;B;C</property><property name=\"elements\">" +
           elements + "</property><property name=\"coverings\">" + coverings +
           "</property><property name=\"frozens\">" + frozens + "</property></level>";
}

std::string jsonLevelText()
{
    std::string cells;
    for (int cell = 0; cell < kLevelCells; ++cell) {
        const int column = cell % kLevelColumns;
        const int row = cell / kLevelColumns;
        std::string components = "{\"id\":0,\"p\":{\"c\":" + std::to_string(1 + pick(cell, 5)) + "}}";
        if (pick(cell, 6) == 0) {
            components += ",{\"id\":4}";
        }
        // The position is written out, column first: cell 13 gives [1,1].
        cells += (cell ? "," : "") + std::string("{\"p\":[") + std::to_string(column) + "," + std::to_string(row) +
                 "],\"b\":[" + components + "]}";
    }
    return "{\"q\":40,\"gm\":0,\"gl\":0,\"c\":4,\"pq\":[1,2,3],\"sl\":[0,0,9000],\"g\":[" + cells + "]}";
}

std::string bubbleListLevelText()
{
    std::string bubbles;
    for (int cell = 0; cell < kLevelCells; ++cell) {
        bubbles += (cell ? "," : "") + std::string("{\"x\":") + std::to_string(cell % kLevelColumns) +
                   ",\"y\":" + std::to_string(cell / kLevelColumns) + ",\"tId\":" + std::to_string(pick(cell, 8)) +
                   ",\"dV\":0,\"nBST\":0,\"rBId\":" + std::to_string(pick(cell, 4)) + ",\"d\":\"\",\"o\":\"\"}";
    }
    return "{\"bubbles\":[" + bubbles + "],\"stars\":[100,200,300],\"rB\":30,\"rSC\":0.5,\"bSC\":0.5,\"ySC\":0,"
                                        "\"gSC\":0.2,\"puSC\":0,\"piSC\":0}";
}

void installLevels()
{
    // The static's initializer runs once per process, so later calls skip the generating and
    // writing.
    static const bool written = [] {
        writeLevelFile("worse/litter_" + std::to_string(kKeywordLevel) + ".data", keywordLevelText());
        writeLevelFile("airport/import" + std::to_string(kLineLevel), lineLevelText());
        writeLevelFile("candle/topic" + std::to_string(kXmlLevel), xmlLevelText());
        writeLevelFile("waitingroom/maintaining" + std::to_string(kJsonLevel), jsonLevelText());
        writeLevelFile("levels/level" + std::to_string(kBubbleListLevel) + ".data", bubbleListLevelText());
        return true;
    }();
    (void)written;
    // Kept outside the static because useShippedResources sets the paths to the built resources
    // alone; call this after it.
    engine::FileUtils::getInstance()->setSearchPaths({scratchFolder(), std::string(GAME_RES_DIR) + "/"});
}

} // namespace bench
