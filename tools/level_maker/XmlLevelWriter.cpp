/*
 * Builds the XML text of one level and, side by side with it, a record in `meant` of the values
 * that text stands for, so a change to one has to be made to the other too. A single pass over the
 * cells, row by row, fills the element codes, the cell records and the layer lists together, which
 * keeps them all in the same cell order. The properties follow from the level's settings, and a
 * layer list is written only if some cell uses it.
 */
#include "XmlLevelWriter.h"

#include <map>

#include "CellTable.h"
#include "LevelMaker.h"

namespace {

constexpr int kFirstBarLevel = 5;
constexpr float kFirstBarFill = 20.0f;
constexpr float kSecondBarFill = 10.0f;
constexpr float kThirdBarFill = 7.0f;
// The XML format has one star ladder for every level.
constexpr int kXmlThreeStars = 10000;
// The villain throws bubbles of a random colour.
constexpr const char* kVillainBubble = "@";

// The letters of the shooter order: "D" is purple there, and pink has none.
char orderLetter(int colour)
{
    // Indexed by colour number; slot 0 is a filler, since colours count from 1. Any colour outside
    // 1 to 5 also gives '\0', which write() takes as "leave it out of the order".
    static const char kLetters[] = {'\0', 'A', 'E', 'B', 'C', 'D'};
    return colour >= 1 && colour <= 5 ? kLetters[colour] : '\0';
}

std::string target(const MadeLevel& level)
{
    switch (level.goal) {
    case LevelGoal::Path:
        return "path:all";
    case LevelGoal::Gems:
        return "baby:all";
    case LevelGoal::Wheel:
        return "wheel:1";
    case LevelGoal::Villain:
        return "boss:" + std::to_string(level.villainHitPoints);
    default:
        return "bubble:all";
    }
}

// Name and value go in just as they are, so both must already be valid attribute text.
std::string property(const std::string& name, const std::string& value)
{
    return "  <property name=\"" + name + "\" value=\"" + value + "\"/>\n";
}

} // namespace

MadeFile XmlLevelWriter::write(const MadeLevel& level)
{
    MadeFile file;
    file.name = LevelMaker::fileName(LevelFormat::Xml, level.number);
    file.meant = MadeDefinition::settingsOf(level);
    MadeDefinition& meant = file.meant;
    // Integer division gives a ladder of 3333, 6666 and 10000.
    meant.starScores = {kXmlThreeStars / 3, 2 * kXmlThreeStars / 3, kXmlThreeStars};
    // A bar the level does not have gets a fill of 0; the fourth slot is 0 for every level.
    meant.boosterFills = {level.number >= kFirstBarLevel ? kFirstBarFill : 0.0f, level.secondBar ? kSecondBarFill : 0.0f,
                          level.thirdBar ? kThirdBarFill : 0.0f, 0.0f};

    std::string elements;
    // One list a property name; "producers" holds two layers.
    std::map<std::string, std::string> lists;
    // The map sorts by name, so this keeps the order of the table for the output.
    std::vector<std::string> listOrder;
    for (const CellTable::XmlList& list : CellTable::xmlLists()) {
        // emplace() reports false for a name already there, so a name with two layers enters the
        // order once.
        if (lists.emplace(list.name, std::string()).second) {
            listOrder.push_back(list.name);
        }
    }
    std::map<std::string, bool> listUsed;
    for (int row = 0; row < level.rows(); ++row) {
        for (int column = 0; column < level.columns; ++column) {
            const MadeCell& cell = level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // Only the very first cell goes without a separator; row ends get the same ';' as any
            // other cell.
            const bool first = row == 0 && column == 0;
            elements += (first ? "" : ";") + CellTable::xmlCode(cell);
            meant.configs.push_back(CellTable::xmlRecord(cell, column, row));
            for (const std::string& name : listOrder) {
                char letter = '0';
                // A cell adds exactly one letter to each list: '0' when it has none of its layers,
                // and the letter of the later table row when it has two.
                for (const CellTable::XmlList& list : CellTable::xmlLists()) {
                    if (list.name == name && cell.has(list.layer)) {
                        letter = list.letter;
                        listUsed[name] = true;
                    }
                }
                lists[name] += std::string(first ? "" : ";") + letter;
            }
        }
    }

    std::string& text = file.text;
    text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<level width=\"" + std::to_string(level.columns) + "\" height=\"" + std::to_string(level.rows()) + "\">\n";
    text += "  <property name=\"elements\">" + elements + "</property>\n";
    text += property("move", std::to_string(level.shots));
    text += property("target", target(level));
    std::string chance;
    // Whole percents, rounded down: three colours get 33 each, six get 16. A level without colours
    // gives 0 instead of dividing by zero.
    const int share = level.colours.empty() ? 0 : 100 / static_cast<int>(level.colours.size());
    for (int colour : level.colours) {
        chance += std::string(chance.empty() ? "" : ",") + CellTable::xmlLetter(colour) + ":" + std::to_string(share);
        meant.randomColours.push_back(colour);
    }
    text += property("chance", chance);
    // Gives "C:1", "D:1" or "C:1,D:1"; the comma is there only when both bars are.
    if (level.secondBar || level.thirdBar) {
        text += property("partner", std::string(level.secondBar ? "C:1" : "") + (level.secondBar && level.thirdBar ? "," : "") +
                                        (level.thirdBar ? "D:1" : ""));
    }
    std::string seqs;
    for (int colour : level.shooterOrder) {
        // Colours without a letter are left out of both the text and the record, so the two stay
        // equally long.
        if (orderLetter(colour) != '\0') {
            seqs += std::string(seqs.empty() ? "" : ";") + orderLetter(colour);
            meant.orderColours.push_back(colour);
        }
    }
    if (!seqs.empty()) {
        text += "  <property name=\"seqs\">" + seqs + "</property>\n";
    }
    if (level.goal == LevelGoal::Villain) {
        text += property("bossAvgJumpRows", std::to_string(level.villainJumpRows));
        text += property("badBubbleCount", std::to_string(level.villainBadBubbles));
        text += property("badBubble", kVillainBubble);
        meant.villain.bossTarget = level.villainHitPoints;
        meant.villain.bossAvgJumpRows = level.villainJumpRows;
        meant.villain.badBubbleCount = level.villainBadBubbles;
        meant.villain.badBubble = CellTable::xmlRecord(MadeCell{CellKind::RandomColour}, 0, 0);
    }
    for (const std::string& name : listOrder) {
        // A name no cell has used is first looked up here, which gives false, and its all-'0' list
        // is dropped.
        if (listUsed[name]) {
            text += "  <property name=\"" + name + "\">" + lists[name] + "</property>\n";
        }
    }
    text += "</level>\n";
    return file;
}
