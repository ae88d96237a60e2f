/*
 * Loads an XML level into the static state of LevelData. The root's attributes give the size, then
 * the property elements are handled one by one in document order, each chosen by its name.
 * "elements" creates the cells, and the per-cell lists change those cells by index, so they act
 * only on cells that an earlier "elements" has made. Values that depend on the whole document wait
 * in XmlWorking and are applied after the last property: first the row repeat, then the rescue
 * marks, then the booster bars.
 */
#include "level_data/LevelData.h"

#include <array>

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "level_data/LevelRules.h"
#include "level_data/LevelText.h"

namespace {

constexpr int kDefaultLoopCopies = 3;
constexpr std::int32_t kLayerGem = 1;
constexpr std::int32_t kLayerPanda = 14;
constexpr std::int32_t kKindChameleon = 25;

// Per-cell lists: the one letter that applies, and the layer it lays on the cell.
struct CellListLetter {
    const char* list;
    char letter;
    std::int32_t layer;
};
// A list name may stand in several rows, one for each letter it accepts, as "producers" does with
// 'i' and 'j'.
constexpr CellListLetter kCellListLetters[] = {
    {"flyings", 'f', 0},
    {"coverings", 'b', 2},
    {"frozens", 'a', 3},
    {"locks", 'g', 5},
    {"helpers", 'h', 11},
    {"producers", 'i', 15},
    {"producers", 'j', 16},
    {"masks", 'k', 18},
    {"wings", 'l', 19},
    {"unionCoverings", 'n', 21},
    {"unionCoverings", 'o', 20},
    {"dCoverings", 'p', 22},
};

// Shooter order letters of "seqs": here "D" is purple, unlike the cell codes and "chance".
struct SeqLetter {
    char letter;
    BubbleColors colour;
};
constexpr SeqLetter kSeqLetters[] = {
    {'A', ColorRed}, {'B', ColorGreen}, {'C', ColorBlue}, {'D', ColorPurple}, {'E', ColorYellow}};

// What each letter of one per-cell list does: a layer to lay, or for "switchs" the panda with its
// param, or for "chameleons" the kind; resolved once per list rather than once per cell.
struct CellListRule {
    static constexpr std::int32_t kNone = -1;
    std::array<std::int32_t, 256> layer;
    std::array<std::int32_t, 256> param;
    std::array<bool, 256> chameleon{};

    CellListRule()
    {
        layer.fill(kNone);
        param.fill(kNone);
    }
};

// False when the name is no per-cell list.
bool cellListRule(std::string_view name, CellListRule& rule)
{
    bool known = false;
    if (name == "switchs") {
        // Letters 'c', 'd' and 'e' all lay the panda layer and differ only in their param: 0, 1
        // and 2.
        for (char letter = 'c'; letter <= 'e'; ++letter) {
            rule.layer[static_cast<unsigned char>(letter)] = kLayerPanda;
            rule.param[static_cast<unsigned char>(letter)] = letter - 'c';
        }
        known = true;
    } else if (name == "chameleons") {
        rule.chameleon['m'] = true;
        known = true;
    }
    // Scans to the end without stopping at the first match, since a later row can add another
    // letter for the same list.
    for (const CellListLetter& entry : kCellListLetters) {
        if (name == entry.list) {
            rule.layer[static_cast<unsigned char>(entry.letter)] = entry.layer;
            known = true;
        }
    }
    return known;
}

// Entry i of a per-cell list belongs to cell i; only an entry of exactly one known letter acts.
void applyCellList(const CellListRule& rule, std::string_view text)
{
    auto& cells = LevelData::bubbleConfigDatas;
    std::size_t i = 0;
    std::size_t start = 0;
    // Ends at whichever runs out first, cells or text. After the last entry, start becomes
    // text.size() + 1, which ends the loop. Empty entries still advance i, so "b;;b" in
    // "coverings" gives layer 2 to cells 0 and 2.
    while (i < cells.size() && start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end - start == 1) {
            // Without the unsigned cast, a byte above 127 could become a negative index.
            const auto letter = static_cast<unsigned char>(text[start]);
            BubbleConfigData& cell = cells[i];
            if (rule.layer[letter] != CellListRule::kNone) {
                cell.addTop(rule.layer[letter]);
            }
            if (rule.param[letter] != CellListRule::kNone) {
                cell.param = rule.param[letter];
            }
            if (rule.chameleon[letter]) {
                cell.type = kKindChameleon;
            }
        }
        ++i;
        start = end + 1;
    }
}

// Zeros are meaningful defaults: loopRows 0 means no repeat, and rescueTarget 0 is also what
// "baby:all" leaves.
struct XmlWorking {
    int loopRows = 0;
    int loopCopies = 0;
    long long rescueTarget = 0;
    long long markedCells = 0;
    bool secondBar = false;
    bool thirdBar = false;
};

// "baby" and "boss" are recognised by their first piece and may carry a number: "baby:5" sets mode
// 2 and a rescue target of 5. The other targets must match as a whole, so "bubble:3" does not
// change the mode.
void readTarget(std::string_view target, XmlWorking& working)
{
    const auto pieces = level_text::split(target, ':');
    if (pieces[0] == "baby") {
        LevelData::mode = 2;
        if (pieces.size() >= 2 && pieces[1] != "all") {
            working.rescueTarget = level_text::toInt(pieces[1]);
        }
    } else if (pieces[0] == "boss") {
        LevelData::mode = 7;
        if (pieces.size() >= 2) {
            LevelData::defeatThrowData.bossTarget = level_text::toInt(pieces[1]);
        }
    } else if (target == "bubble:all") {
        LevelData::mode = 0;
    } else if (target == "wheel:1") {
        LevelData::mode = 6;
    } else if (target == "path:all") {
        LevelData::mode = 1;
    }
}

void readElements(std::string_view text, XmlWorking& working)
{
    // Without a positive width no entry has a column; the field has no cells.
    if (LevelData::cx <= 0) {
        return;
    }
    const auto entries = level_text::split(text, ';');
    const std::size_t columns = static_cast<std::size_t>(LevelData::cx);
    LevelData::bubbleConfigDatas.reserve(LevelData::bubbleConfigDatas.size() + entries.size());
    // Every entry makes a cell, whatever its code, because the per-cell lists count entries the
    // same way. Cells run row by row: with cx 11, entry 14 gets x 3 and y 1.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        BubbleConfigData cell = LevelData::xmlCellFromCode(entries[i]);
        if (cell.hasTop(kLayerGem)) {
            ++working.markedCells;
        }
        cell.x = static_cast<std::int32_t>(i % columns);
        cell.y = static_cast<std::int32_t>(i / columns);
        LevelData::bubbleConfigDatas.push_back(std::move(cell));
    }
}

// Short settings come from the "value" attribute, long lists from the element's text. Either
// pointer is null when the property has no such part, so each branch tests it before use;
// IntAttribute falls back to 0 by itself. A name that no branch knows is ignored.
void readProperty(const tinyxml2::XMLElement& property, XmlWorking& working)
{
    const char* nameText = property.Attribute("name");
    if (!nameText) {
        return;
    }
    const std::string_view name = nameText;
    const char* valueText = property.Attribute("value");
    const char* elementText = property.GetText();
    if (name == "move") {
        LevelData::bottomBubbleCounts = property.IntAttribute("value", 0);
    } else if (name == "target") {
        if (valueText) {
            readTarget(valueText, working);
        }
    } else if (name == "chance") {
        if (valueText) {
            for (std::string_view entry : level_text::split(valueText, ',')) {
                // Only the first letter counts, and each entry adds a colour: repeats are kept, an
                // empty entry adds number 0, and an unknown letter adds ColorNone.
                const int colour = entry.empty() ? 0 : LevelData::colorFromLetter(entry[0]);
                LevelData::randomColors.push_back(static_cast<BubbleColors>(colour));
            }
        }
    } else if (name == "partner") {
        if (valueText) {
            for (std::string_view entry : level_text::split(valueText, ',')) {
                // Works with or without a colon: for "C:3" the part before it is taken, and for
                // "C" find gives npos, so substr returns the whole entry. The flags are only ever
                // switched on, so the order of entries does not matter.
                const std::string_view partner = entry.substr(0, entry.find(':'));
                working.secondBar = working.secondBar || partner == "C";
                working.thirdBar = working.thirdBar || partner == "D";
            }
        }
    } else if (name == "seqs") {
        if (elementText) {
            for (std::string_view entry : level_text::split(elementText, ';')) {
                if (entry.size() != 1) {
                    continue;
                }
                for (const SeqLetter& seq : kSeqLetters) {
                    if (seq.letter == entry[0]) {
                        LevelData::orderColors.push_back(seq.colour);
                        LevelData::tmpColors.push_back(seq.colour);
                    }
                }
            }
        }
    } else if (name == "elements") {
        if (elementText) {
            readElements(elementText, working);
        }
    } else if (name == "loop") {
        working.loopRows = property.IntAttribute("value", 0);
        const int copies = property.IntAttribute("times", 0);
        // A "times" that is absent, unreadable or below 1 means three copies.
        working.loopCopies = copies >= 1 ? copies : kDefaultLoopCopies;
    } else if (name == "bossAvgJumpRows") {
        LevelData::defeatThrowData.bossAvgJumpRows = property.IntAttribute("value", 0);
    } else if (name == "badBubbleCount") {
        LevelData::defeatThrowData.badBubbleCount = property.IntAttribute("value", 0);
    } else if (name == "badBubble") {
        if (valueText) {
            LevelData::defeatThrowData.badBubble = LevelData::parseXmlCellCode(valueText);
        }
    } else if (CellListRule rule; cellListRule(name, rule)) {
        if (elementText) {
            applyCellList(rule, elementText);
        }
    }
}

} // namespace

// The buffer stays alive in this function for the whole parse. An empty one reaches the parser as
// size 0 and is turned away there.
void LevelData::readXmlLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("candle/topic", level));
    parseXmlLevel(level, reinterpret_cast<const char*>(data.data()), data.size());
}

void LevelData::parseXmlLevel(int level, const char* data, std::size_t size)
{
    // Whitespace in text is preserved, so it counts in list entries: " b" has two characters and
    // is skipped by the one-letter test.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // Nothing in LevelData has changed yet, so a document that fails to parse leaves the previous
    // level in place.
    if (size == 0 || document.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        return;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) {
        return;
    }

    clearVillainData();
    // Must be set before the properties are read, because readElements divides by cx to place each
    // cell.
    cx = root->IntAttribute("width", 0);
    cy = root->IntAttribute("height", 0);
    startLine = 0;
    bubbleConfigDatas.clear();
    level_rules::setStarScoresFromThird(10000);
    orderColors.clear();
    randomColors.clear();
    tmpColors.clear();
    XmlWorking working;

    const tinyxml2::XMLElement* property = root->FirstChildElement("property");
    if (property) {
        const char* text = property->GetText();
        // GetText gives null for an element without leading text, and "%s" needs a real string.
        engine::log("bubbleElement Text= %s", text ? text : "");
    }
    // The walk starts at the first "property" but then steps to siblings of any tag; from there
    // on, the name attribute alone decides.
    for (; property; property = property->NextSiblingElement()) {
        readProperty(*property, working);
    }

    // Waits until all properties are read, since "loop" may stand before "elements". Values of 0
    // and 1 repeat nothing. The new cy is multiplied in long long so that the product cannot
    // overflow an int: cy 10 with a result of 3 gives 30.
    if (working.loopRows > 1) {
        const int copies = level_rules::repeatSection(bubbleConfigDatas, working.loopRows, working.loopCopies);
        cy = level_rules::saturated(static_cast<long long>(cy) * copies);
    }
    // Comes after the repeat, so the marks are placed on the field at its full length.
    if (mode == 2) {
        level_rules::addRescueMarks(bubbleConfigDatas, working.markedCells, working.rescueTarget);
    }

    level_rules::setBoosterFills(level, working.secondBar, working.thirdBar);
}
