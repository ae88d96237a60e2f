#include "level_data/LevelData.h"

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

bool isCellList(std::string_view name)
{
    if (name == "switchs" || name == "chameleons") {
        return true;
    }
    for (const CellListLetter& entry : kCellListLetters) {
        if (name == entry.list) {
            return true;
        }
    }
    return false;
}

// Entry i of a per-cell list belongs to cell i; only an entry of exactly one known letter acts.
void applyCellList(std::string_view name, std::string_view text)
{
    auto& cells = LevelData::bubbleConfigDatas;
    const auto entries = level_text::split(text, ';');
    for (std::size_t i = 0; i < entries.size() && i < cells.size(); ++i) {
        if (entries[i].size() != 1) {
            continue;
        }
        const char letter = entries[i][0];
        BubbleConfigData& cell = cells[i];
        if (name == "switchs") {
            if (letter >= 'c' && letter <= 'e') {
                cell.addTop(kLayerPanda);
                cell.param = letter - 'c';
            }
        } else if (name == "chameleons") {
            if (letter == 'm') {
                cell.type = kKindChameleon;
            }
        } else {
            for (const CellListLetter& entry : kCellListLetters) {
                if (name == entry.list && letter == entry.letter) {
                    cell.addTop(entry.layer);
                }
            }
        }
    }
}

struct XmlWorking {
    int loopRows = 0;
    int loopCopies = 0;
    long long rescueTarget = 0;
    long long markedCells = 0;
    bool secondBar = false;
    bool thirdBar = false;
};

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
    // Without a width no entry has a column; the field has no cells.
    if (LevelData::cx <= 0) {
        return;
    }
    const auto entries = level_text::split(text, ';');
    const std::size_t columns = static_cast<std::size_t>(LevelData::cx);
    const std::size_t rows = static_cast<std::size_t>(LevelData::kMaxFieldRows);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        BubbleConfigData cell = LevelData::parseXmlCellCode(std::string(entries[i]));
        if (cell.hasTop(kLayerGem)) {
            ++working.markedCells;
        }
        // Entries past the last row no field can have hold no cell of this level.
        if (i / columns >= rows) {
            continue;
        }
        cell.x = static_cast<std::int32_t>(i % columns);
        cell.y = static_cast<std::int32_t>(i / columns);
        LevelData::bubbleConfigDatas.push_back(std::move(cell));
    }
}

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
                const int colour = entry.empty() ? 0 : LevelData::colorFromLetter(entry[0]);
                LevelData::randomColors.push_back(static_cast<BubbleColors>(colour));
            }
        }
    } else if (name == "partner") {
        if (valueText) {
            for (std::string_view entry : level_text::split(valueText, ',')) {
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
        working.loopCopies = copies >= 1 ? copies : kDefaultLoopCopies;
    } else if (name == "bossAvgJumpRows") {
        LevelData::defeatThrowData.bossAvgJumpRows = property.IntAttribute("value", 0);
    } else if (name == "badBubbleCount") {
        LevelData::defeatThrowData.badBubbleCount = property.IntAttribute("value", 0);
    } else if (name == "badBubble") {
        if (valueText) {
            LevelData::defeatThrowData.badBubble = LevelData::parseXmlCellCode(valueText);
        }
    } else if (isCellList(name)) {
        if (elementText) {
            applyCellList(name, elementText);
        }
    }
}

} // namespace

void LevelData::readXmlLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("candle/topic", level));
    parseXmlLevel(level, reinterpret_cast<const char*>(data.data()), data.size());
}

void LevelData::parseXmlLevel(int level, const char* data, std::size_t size)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (size == 0 || document.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        return;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) {
        return;
    }

    cx = level_rules::clampDimension(root->IntAttribute("width", 0), kMaxFieldColumns);
    cy = level_rules::clampDimension(root->IntAttribute("height", 0), kMaxFieldRows);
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
        engine::log("bubbleElement Text= %s", text ? text : "");
    }
    for (; property; property = property->NextSiblingElement()) {
        readProperty(*property, working);
    }

    if (working.loopRows > 1) {
        const int copies = level_rules::boundedCopies(working.loopCopies, cy, bubbleConfigDatas.size());
        cy *= copies;
        level_rules::repeatSection(bubbleConfigDatas, working.loopRows, copies);
    }
    // Only now: rows listed below the height stand inside the field once the section is repeated.
    level_rules::keepConfigCellsInsideField(bubbleConfigDatas, cx, cy);
    if (mode == 2) {
        level_rules::addRescueMarks(bubbleConfigDatas, working.markedCells, working.rescueTarget);
    }

    level_rules::setBoosterFills(level, working.secondBar, working.thirdBar);
}
