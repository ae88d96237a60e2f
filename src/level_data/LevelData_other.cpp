/*
 * Fills LevelData from four more formats: a plist map, a card level in JSON, a bubble list in JSON
 * and bubble XML. Each loader is separate from its parser, and the XML parser can also write the
 * level out in another format. The JSON and XML parsers return before touching a field when the
 * text does not parse. The three scrambled loaders build the same file name, so the caller has to
 * know which format a level number holds.
 */
#include "level_data/LevelData.h"

#include <cstdio>
#include <cstdlib>
#include <tinyxml2.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "level_data/JsonValues.h"
#include "level_data/LevelRules.h"
#include "level_data/LevelScrambler.h"
#include "level_data/LevelText.h"

using json_values::isArray;
using json_values::member;
using json_values::memberInt;

namespace {

constexpr int kDefaultLineColumns = 12;
constexpr int kPlistWildCost = 5000;
constexpr int kDefaultRewardCoins = 10;
constexpr int kSpecialUnset = -1;
constexpr int kSpecialAll = 100;
constexpr int kCardTurns = 4;
// A random-chance piece counts for its group from this share on.
constexpr double kGroupChanceStep = 0.0989999994635582;

// Appends without clearing, so the caller empties the list first. Entries that are not numbers are
// left out and later ones move up: [5, "x", 7] adds 5 and 7.
void appendNumbers(const cJSON* array, std::vector<int>& out)
{
    if (!isArray(array)) {
        return;
    }
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, array)
    {
        if (cJSON_IsNumber(item)) {
            out.push_back(json_values::intOf(item));
        }
    }
}

// Null covers a missing array, an empty one and a first entry that is not a number. That lets
// callers keep a default and still accept an explicit 0. The item still belongs to the document.
const cJSON* firstNumber(const cJSON* array)
{
    if (!isArray(array)) {
        return nullptr;
    }
    const cJSON* item = cJSON_GetArrayItem(array, 0);
    return item && cJSON_IsNumber(item) ? item : nullptr;
}

// A member that only counts when it is above 0.
std::int32_t positiveMember(const cJSON* object, const char* key)
{
    const std::int32_t value = memberInt(object, key);
    return value > 0 ? value : 0;
}

CardData readCard(const cJSON* object)
{
    CardData card;
    card.id = memberInt(object, "id");
    const cJSON* special = member(object, "special");
    if (json_values::has(special, "num")) {
        card.special = memberInt(special, "num");
        // -1 in the file is turned into 100. Without a "num" the card keeps the initial value of
        // special.
        if (card.special == kSpecialUnset) {
            card.special = kSpecialAll;
        }
    }
    // A value in the file is taken as it stands; without one the card gets a random value from 0
    // to 3.
    if (json_values::has(object, "t")) {
        card.t = memberInt(object, "t");
    } else {
        std::srand(static_cast<unsigned>(engine::Clock::now()));
        card.t = std::rand() % kCardTurns;
    }
    card.r = memberInt(object, "r");
    card.z = memberInt(object, "z");
    card.i = memberInt(object, "i");
    card.l = memberInt(object, "l");
    card.b = memberInt(object, "b");
    card.s = memberInt(object, "s");
    card.g = memberInt(object, "g");
    card.fl = positiveMember(object, "fl");
    card.st = positiveMember(object, "st");
    card.var = positiveMember(object, "var");
    card.w = positiveMember(object, "w");
    appendNumbers(member(object, "o"), card.o);
    card.position = FieldPoint{static_cast<float>(json_values::memberDouble(object, "x")),
        static_cast<float>(json_values::memberDouble(object, "y"))};
    return card;
}

// An attribute as the bubble-XML converter reads it: `fallback` when absent, 0 when it does not
// read as an integer.
std::int32_t optionalIntAttribute(const tinyxml2::XMLElement& element, const char* name, std::int32_t fallback)
{
    // Presence is tested first because IntAttribute returns the same default for a missing
    // attribute and for an unreadable one.
    if (!element.Attribute(name)) {
        return fallback;
    }
    return element.IntAttribute(name, 0);
}

} // namespace

void LevelData::readPlistLevel(int level)
{
    char name[64];
    std::snprintf(name, sizeof name, "levelData/level_%d.xml", level);
    parsePlistLevel(engine::FileUtils::getInstance()->getValueMapFromFile(name));
}

void LevelData::parsePlistLevel(const engine::ValueMap& values)
{
    // A missing key becomes an empty string, so the caller needs no separate check before
    // splitting.
    const auto text = [&](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second.asString();
    };
    const auto remain = values.find("remainCount");
    bottomBubbleCounts = remain == values.end() ? 0 : remain->second.asInt();

    constexpr std::string_view kSeparators = ", \t\r\n";
    starScores.clear();
    // Kept in a named string because the pieces are views and the text must live as long as the
    // loop.
    const std::string stars = text("star");
    for (std::string_view piece : level_text::splitRuns(stars, kSeparators)) {
        // Takes three scores at most; a shorter list is kept short rather than filled up.
        if (starScores.size() == 3) {
            break;
        }
        starScores.push_back(level_text::toInt(piece));
    }

    boosterFills.clear();
    const std::string fills = text("bombFill");
    for (std::string_view piece : level_text::splitRuns(fills, kSeparators)) {
        if (boosterFills.size() == 4) {
            break;
        }
        boosterFills.push_back(static_cast<float>(level_text::toDouble(piece)));
    }

    // A fixed price, not one from the map, which replaces whatever an earlier level left here.
    wildCost = kPlistWildCost;
}

void LevelData::readCardLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("levels/level", level, ".data"));
    parseCardLevel(LevelScrambler::textOf(data));
}

void LevelData::parseCardLevel(std::string_view text)
{
    const json_values::Document document = json_values::parseObject(text);
    const cJSON* root = document.get();
    if (!root) {
        return;
    }
    // Emptied only after the text has parsed, and needed because appendNumbers adds to what is
    // there.
    cards.clear();
    bottomCardCost.clear();
    cancelCost.clear();
    boosterCost.clear();
    continuousRewardScores.clear();
    continuousRewardCoins.clear();
    bottomCardRewardScores.clear();
    boosterType.clear();
    starScores.clear();

    bottomNum = memberInt(root, "bottomNum");
    bottomCardRewardCoins = kDefaultRewardCoins;
    // The file holds an array, of which only the first number counts. An explicit 0 replaces the
    // default of 10.
    if (const cJSON* coins = firstNumber(member(root, "bottomCardRewardCoins"))) {
        bottomCardRewardCoins = json_values::intOf(coins);
    }
    appendNumbers(member(root, "continuousRewardScores"), continuousRewardScores);
    appendNumbers(member(root, "bottomCardCost"), bottomCardCost);
    cardSendInterval = memberInt(root, "cardSendInterval");
    cardFlyInterval = memberInt(root, "cardFlyInterval");
    appendNumbers(member(root, "cancelCost"), cancelCost);
    appendNumbers(member(root, "boosterCost"), boosterCost);
    appendNumbers(member(root, "continuousRewardCoins"), continuousRewardCoins);
    passRate = static_cast<float>(memberInt(root, "passRate"));
    sendCardPosY = memberInt(root, "sendCardPosY");
    appendNumbers(member(root, "bottomCardRewardScores"), bottomCardRewardScores);
    // A file without a wild price keeps the one before rather than making the booster free.
    if (const cJSON* price = firstNumber(member(root, "wildCost"))) {
        wildCost = json_values::intOf(price);
    }
    appendNumbers(member(root, "boosterType"), boosterType);
    appendNumbers(member(root, "starScores"), starScores);

    const cJSON* desk = member(root, "desk");
    if (isArray(desk)) {
        const cJSON* object = nullptr;
        cJSON_ArrayForEach(object, desk)
        {
            cards.push_back(readCard(object));
        }
    }
}

void LevelData::readBubbleListJson(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("levels/level", level, ".data"));
    parseBubbleListJson(level, LevelScrambler::textOf(data));
}

void LevelData::parseBubbleListJson(int level, std::string_view text)
{
    const json_values::Document document = json_values::parseObject(text);
    const cJSON* root = document.get();
    if (!root) {
        return;
    }
    cx = kDefaultLineColumns;
    cy = 0;
    bubbleDatas.clear();

    const cJSON* list = member(root, "bubbles");
    if (isArray(list)) {
        bubbleDatas.reserve(static_cast<std::size_t>(cJSON_GetArraySize(list)));
        // Each bubble's members found in one pass over it.
        constexpr const char* kKeys[] = {"x", "y", "tId", "dV", "nBST", "rBId", "d", "o"};
        // values[i] belongs to kKeys[i], and the code below uses fixed indexes. A new key belongs
        // at the end; one put in between would shift the fields after it.
        constexpr std::size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);
        const cJSON* values[kKeyCount];
        const cJSON* object = nullptr;
        cJSON_ArrayForEach(object, list)
        {
            json_values::members(object, kKeys, kKeyCount, values);
            BubbleData cell;
            cell.gridX = json_values::intOf(values[0]);
            cell.gridY = json_values::intOf(values[1]);
            // "tId" goes into spare, while typeID is filled from "rBId" a few lines down. The key
            // names are no guide to the fields here.
            cell.spare = json_values::intOf(values[2]);
            cell.dataValue = json_values::intOf(values[3]);
            cell.normalBubbleSubType = json_values::intOf(values[4]);
            cell.typeID = json_values::intOf(values[5]);
            const cJSON* d = values[6];
            const cJSON* o = values[7];
            // valuestring is meaningful only for string items, so a number under "d" or "o" leaves
            // the text at its initial value.
            if (d && cJSON_IsString(d)) {
                cell.text1 = d->valuestring;
            }
            if (o && cJSON_IsString(o)) {
                cell.text2 = o->valuestring;
            }
            cy = level_rules::heightHolding(cell.gridY, cy);
            bubbleDatas.push_back(std::move(cell));
        }
    }

    starScores.clear();
    appendNumbers(member(root, "stars"), starScores);
    bottomBubbleCounts = memberInt(root, "rB");

    struct ColourSwitch {
        const char* key;
        BubbleColors colour;
    };
    constexpr ColourSwitch kSwitches[] = {{"rSC", ColorRed}, {"bSC", ColorBlue}, {"ySC", ColorYellow},
        {"gSC", ColorGreen}, {"puSC", ColorPurple}, {"piSC", ColorPink}};
    randomColors.clear();
    for (const ColourSwitch& entry : kSwitches) {
        // Compared as a double, so a fraction such as 0.5 switches the colour on. The table order
        // is the order in randomColors.
        if (json_values::memberDouble(root, entry.key) > 0.0) {
            randomColors.push_back(entry.colour);
        }
    }

    level_rules::setBoosterFills(level, false, level >= 11);
}

void LevelData::convertBubbleXmlLevel(int level)
{
    const std::vector<unsigned char> data = readScrambledFile(level_rules::levelFileName("levels/level", level, ".data"));
    const std::string_view text = LevelScrambler::textOf(data);
    // Passes the length along, so the text need not end in a zero byte. The last argument asks for
    // the converted file as well.
    parseBubbleXmlLevel(level, text.data(), text.size(), true);
}

// Reads the attributes of the root, then the bubbles, and finishes with start line, optional
// output and row shift. The order of those last three matters.
void LevelData::parseBubbleXmlLevel(int level, const char* data, std::size_t size, bool writeNarrowFile)
{
    // Entities are decoded and white space in text is kept. The document owns all elements and
    // attribute strings, so the pointers taken below must not outlive it.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // Leaving here keeps the previous level and writes no file.
    if (size == 0 || document.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        return;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) {
        return;
    }

    mode = 2;
    bottomBubbleCounts = root->IntAttribute("remainingBubble", 0);
    level_rules::setStarScoresFromThird(root->IntAttribute("star3", 0));

    struct ColourAttribute {
        const char* name;
        BubbleColors colour;
    };
    constexpr ColourAttribute kStartChances[] = {{"redStartChance", ColorRed}, {"blueStartChance", ColorBlue},
        {"yellowStartChance", ColorYellow}, {"greenStartChance", ColorGreen},
        {"purpleStartChance", ColorPurple}, {"pinkStartChance", ColorPink}};
    randomColors.clear();
    for (const ColourAttribute& chance : kStartChances) {
        if (root->Attribute(chance.name) && root->DoubleAttribute(chance.name, 0.0) > 0.0) {
            randomColors.push_back(chance.colour);
        }
    }
    const double horizontalFill = root->DoubleAttribute("horzFill", 0.0);

    // The groups are appended to below, so colours of an earlier level would otherwise remain in
    // them.
    level_rules::clearRandomGroups();
    constexpr ColourAttribute kGroupChances[] = {{"randomRedChance", ColorRed}, {"randomYellowChance", ColorYellow},
        {"randomGreenChance", ColorGreen}, {"randomBlueChance", ColorBlue},
        {"randomPurpleChance", ColorPurple}, {"randomPinkChance", ColorPink}};
    for (const ColourAttribute& chance : kGroupChances) {
        const char* pieces = root->Attribute(chance.name);
        if (!pieces) {
            continue;
        }
        const auto shares = level_text::split(pieces, ',');
        for (std::size_t k = 0; k < shares.size() && k < lumoTapRandomColors.size(); ++k) {
            // The position in the list is the group: "0.5,0,0.2" for red adds red to groups 0 and
            // 2. A share of 0.1 divided by the step is about 1.01 and counts, while 0.09 gives
            // about 0.91, truncates to 0 and does not.
            if (level_text::truncToInt(level_text::toDouble(shares[k]) / kGroupChanceStep) >= 1) {
                lumoTapRandomColors[k].push_back(chance.colour);
            }
        }
    }
    if (const char* flags = root->Attribute("randomIsGlobal")) {
        const auto pieces = level_text::split(flags, ',');
        for (std::size_t j = 0; j < pieces.size() && j < lumoTapRandomIsGlobal.size(); ++j) {
            // Any number except 0 sets the flag here, unlike the RG line of the line format, where
            // only 1 does.
            lumoTapRandomIsGlobal[j] = level_text::toInt(pieces[j]) != 0;
        }
    }

    orderColors.clear();
    tmpColors.clear();
    // The forced bubbles take file colour numbers; any other value forces nothing.
    for (const char* name : {"forcedFirstBubble", "forcedSecondBubble"}) {
        // The first forced bubble goes in before the second. If only the second has a colour, it
        // becomes the first entry.
        if (const int colour = mapFileNumber(root->IntAttribute(name, 0)); colour != ColorNone) {
            orderColors.push_back(static_cast<BubbleColors>(colour));
            tmpColors.push_back(static_cast<BubbleColors>(colour));
        }
    }

    const tinyxml2::XMLElement* bubble = root->FirstChildElement("Bubble");
    if (bubble) {
        const char* text = bubble->GetText();
        // GetText returns null for an element without leading text, and null must not reach %s.
        engine::log("bubbleElement Text= %s", text ? text : "");
    }

    bubbleDatas.clear();
    randomIds.clear();
    cx = kDefaultLineColumns;
    cy = 0;
    startLine = 0;
    // The search by name finds only the first element. From there on each following sibling
    // element is read as a bubble, whatever its name.
    for (; bubble; bubble = bubble->NextSiblingElement()) {
        BubbleData cell;
        cell.gridX = bubble->IntAttribute("grid_x", 0);
        cell.gridY = bubble->IntAttribute("grid_y", 0);
        cell.typeID = bubble->IntAttribute("typeID", 0);
        cell.normalBubbleSubType = bubble->IntAttribute("normalBubbleSubType", 0);
        cell.dataValue = bubble->IntAttribute("dataValue", 0);
        // Tells three cases apart: no attribute gives -1, an unreadable one 0, and "3" gives 3.
        cell.overlays = optionalIntAttribute(*bubble, "overlays", -1);
        cy = level_rules::heightHolding(cell.gridY, cy);
        // Only bubbles that carry the attribute add to randomIds; the others keep the field's
        // initial value.
        if (bubble->Attribute("randomBubbleId")) {
            cell.randomBubbleId = bubble->IntAttribute("randomBubbleId", 0);
            randomIds.insert(cell.randomBubbleId);
        }
        bubbleDatas.push_back(std::move(cell));
    }
    if (cy % 2 == 0) {
        startLine = 1;
    }

    // Must come before the shift below, so that the writer sees the rows as the XML has them, with
    // startLine already decided.
    if (writeNarrowFile) {
        writeNarrowLevelFile(level);
    }
    if (startLine == 1) {
        // The same move as in parseLineFormat: row 0 becomes -1 and its cells stay in the list,
        // while cy keeps its value.
        for (BubbleData& cell : bubbleDatas) {
            cell.gridY = level_rules::saturated(static_cast<long long>(cell.gridY) - 1);
        }
    }

    // A positive "horzFill" plays the part that the W line has in the line format, and the level
    // limit is 8 as there, not the 11 of the JSON formats.
    level_rules::setBoosterFills(level, horizontalFill > 0.0, level >= 8);
}
