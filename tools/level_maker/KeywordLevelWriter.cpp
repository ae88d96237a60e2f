/*
 * Writes a level's settings and cells as keyword text and, in the same pass, fills in the
 * definition that this text stands for. Both come from the same values side by side, so a change
 * to a written line needs the matching change to `meant`. The settings come first and the rows of
 * cells last.
 */
#include "KeywordLevelWriter.h"

#include <algorithm>

#include "CellTable.h"
#include "LevelMaker.h"

namespace {

// The charge bars of the keyword format follow the level alone.
constexpr int kFirstBarLevel = 5;
constexpr int kThirdBarLevel = 11;
constexpr float kFirstBarFill = 20.0f;
constexpr float kThirdBarFill = 7.0f;
constexpr int kColourSwitches = 6;

} // namespace

MadeFile KeywordLevelWriter::write(const MadeLevel& level)
{
    MadeFile file;
    file.name = LevelMaker::fileName(LevelFormat::Keyword, level.number);
    file.meant = MadeDefinition::settingsOf(level);
    MadeDefinition& meant = file.meant;
    // Levels 1 to 4 have no fill, levels 5 to 10 have 20 in the first bar, and from level 11 on
    // the third bar has 7 as well.
    meant.boosterFills = {level.number >= kFirstBarLevel ? kFirstBarFill : 0.0f, 0.0f,
                          level.number >= kThirdBarLevel ? kThirdBarFill : 0.0f, 0.0f};

    std::string& text = file.text;
    text += "MODE " + std::to_string(meant.mode) + "\n";
    text += "SIZE " + std::to_string(level.columns) + "/" + std::to_string(level.rows()) + "\n";
    text += "LIMIT 0/" + std::to_string(level.shots) + "\n";
    text += "STARS " + std::to_string(meant.starScores[0]) + "/" + std::to_string(meant.starScores[1]) + "/" +
            std::to_string(level.threeStars) + "\n";
    text += "RANDOMCOLOR ";
    // Colours 1, 3 and 4 give "1/0/1/1/0/0". Walking the switches puts randomColours in rising
    // order, without repeats, however level.colours is ordered.
    for (int colour = 1; colour <= kColourSwitches; ++colour) {
        const bool inPlay = std::find(level.colours.begin(), level.colours.end(), colour) != level.colours.end();
        text += std::string(colour == 1 ? "" : "/") + (inPlay ? "1" : "0");
        if (inPlay) {
            meant.randomColours.push_back(colour);
        }
    }
    text += "\n";
    // "r", "y", "g" and "b" are the shooter colours 1 to 4.
    static const char kOrderLetters[] = {'\0', 'r', 'y', 'g', 'b'};
    std::string order;
    for (int colour : level.shooterOrder) {
        // A colour the format cannot order is left out of both text and definition, and the later
        // ones move up. The check also guards the letter table, which has entries only up to 4.
        if (CellTable::isOrderColour(LevelFormat::Keyword, colour)) {
            order += kOrderLetters[colour];
            meant.orderColours.push_back(colour);
        }
    }
    if (!order.empty()) {
        text += "OrderColor " + order + "\n";
    }
    for (const std::vector<MadeCell>& row : level.cells) {
        std::vector<int> codes;
        std::vector<int> layers;
        std::string line;
        for (const MadeCell& cell : row) {
            const int code = CellTable::keywordCode(cell);
            const int layer = CellTable::keywordLayer(cell);
            codes.push_back(code);
            layers.push_back(layer);
            // Code 12 with layer 3 is written "12/3", and without a layer just "12".
            line += (line.empty() ? "" : " ") + std::to_string(code) + (layer != 0 ? "/" + std::to_string(layer) : "");
        }
        text += line + "\n";
        meant.codes.push_back(codes);
        meant.layerCodes.push_back(layers);
    }
    return file;
}
