/*
 * Translates a made cell into the codes of three level formats by looking its kind, layers and
 * colours up in constant tables. The has... and fitsLayer queries tell what a format can hold; the
 * code methods then read the same rows and do not report a cell that does not fit, so the queries
 * have to come first. Colours run from 1 to 6, and index 0 of the colour arrays is padding.
 * xmlRecord builds its record from the cell and not from the text xmlCode gives, so a change to
 * one has to be matched in the other.
 */
#include "CellTable.h"

#include <algorithm>
#include <array>

namespace {

// Cannot be 0, because 0 is a code in its own right: keywordCode gives it for an empty cell.
constexpr int kNone = -1;
// Length of the per-variant arrays; a kind with a fifth variant needs this raised first.
constexpr int kMaxVariants = 4;

// One kind in every format: its code by variant (kNone where the format has none), and the cell
// record the XML reader makes of its code (the colour and the layers of colour kinds aside).
struct KindRow {
    CellKind kind;
    // How many leading entries of the arrays below count. Shorter initialisers are filled with 0
    // or nullptr, not kNone: Bomb's keyword array is 43, -1, 0, 0, so entries past this number
    // mean nothing.
    int variants;
    std::array<int, kMaxVariants> keyword;
    std::array<int, kMaxVariants> line;
    // nullptr stands for no code here, as kNone does in the number arrays.
    std::array<const char*, kMaxVariants> xml;
    // Stays 0 in the rows whose xml entries are nullptr.
    int xmlType;
    // Goes with the xml entry of the same index: a Worm of variant 1 is written "R2" and gets
    // param 3.
    std::array<int, kMaxVariants> xmlParam;
};

// Plain, two-colour and random bubbles are written from their colours; the rows give the rest.
const KindRow kKinds[] = {
    // kind                  variants keyword               line                       xml                            type params
    {CellKind::Bomb, 1, {43, kNone}, {8, kNone}, {nullptr}, 0, {0}},
    {CellKind::FireBall, 1, {kNone}, {5, kNone}, {"G"}, 4, {0}},
    {CellKind::WaterBall, 1, {47, kNone}, {6, kNone}, {"H"}, 7, {0}},
    {CellKind::GreenBall, 1, {kNone}, {7, kNone}, {nullptr}, 0, {0}},
    {CellKind::RainbowBall, 1, {kNone}, {kNone}, {"Z"}, 6, {0}},
    {CellKind::Bottle, 1, {6, kNone}, {kNone}, {"N"}, 14, {0}},
    {CellKind::Obstacle, 1, {17, kNone}, {10, kNone}, {"P"}, 2, {0}},
    {CellKind::Stone, 1, {18, kNone}, {kNone}, {"O"}, 18, {0}},
    {CellKind::Worm, 2, {19, 20}, {kNone, kNone}, {"R", "R2"}, 20, {0, 3}},
    {CellKind::Counter, 1, {26, kNone}, {kNone}, {"+5"}, 21, {0}},
    {CellKind::Hanger, 2, {25, 27}, {kNone, kNone}, {"+1", "-1"}, 19, {0, 1}},
    {CellKind::Leaf, 1, {33, kNone}, {156, kNone}, {"X"}, 16, {0}},
    {CellKind::Arrow, 4, {34, 35, 36, 37}, {kNone, kNone, kNone, kNone}, {"M2", "M3", "M1", "M4"}, 12, {1, 2, 0, 3}},
    {CellKind::Sprout, 1, {42, kNone}, {201, kNone}, {"L"}, 11, {0}},
    {CellKind::Crown, 1, {59, kNone}, {kNone}, {"K"}, 1, {0}},
    {CellKind::GoalBubble, 1, {96, kNone}, {kNone}, {nullptr}, 0, {0}},
    {CellKind::ObjectHead, 1, {kNone}, {202, kNone}, {nullptr}, 0, {0}},
    {CellKind::ObjectPart, 1, {kNone}, {203, kNone}, {nullptr}, 0, {0}},
    {CellKind::BlackHole, 1, {kNone}, {kNone}, {"Q"}, 58, {0}},
    {CellKind::MonsterHead, 1, {kNone}, {kNone}, {"T"}, 59, {0}},
    {CellKind::Fireworks, 1, {kNone}, {kNone}, {"W"}, 55, {0}},
    {CellKind::Bubblifier, 1, {kNone}, {kNone}, {"Y"}, 56, {0}},
    {CellKind::Centre, 1, {kNone}, {kNone}, {"V"}, 57, {0}},
    // Bamboo that breaks on its third hit, at its three slants.
    {CellKind::Crackable, 3, {kNone, kNone, kNone}, {139, 142, 145}, {nullptr, nullptr, nullptr}, 0, {0}},
    {CellKind::Cloud, 4, {kNone, kNone, kNone, kNone}, {72, 73, 76, 77}, {nullptr, nullptr, nullptr, nullptr}, 0, {0}},
    {CellKind::Rotator, 2, {kNone, kNone}, {134, 135}, {nullptr, nullptr}, 0, {0}},
    {CellKind::PaintPrize, 1, {kNone}, {206, kNone}, {nullptr}, 0, {0}},
};

// Linear search by kind, so the order of the rows in kKinds is free, unlike that of kLayers.
const KindRow* kindRow(CellKind kind)
{
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) {
            return &row;
        }
    }
    // Reached for Empty, Plain, TwoColour and RandomColour, which have no row; callers either
    // handle these beforehand or test for null.
    return nullptr;
}

// Where a layer goes in each format. The keyword format has one layer code a cell, and the gem
// and the elves are cell codes of their own; the line format has one sub-type and one overlay.
enum class Slot { None, KeywordCode, KeywordLayer, LineSubType, LineOverlay, XmlCode, XmlList };

// The slot fields decide whether the number beside them counts. A 0 next to Slot::None is filler,
// while the 0 that Fly has as its xmlTop is a real mark, so test the slot and not the number.
struct LayerRow {
    CellLayer layer;
    Slot keywordSlot;
    int keywordLayer;
    Slot lineSlot;
    int lineCode;
    Slot xmlSlot;
    // The XML reader's mark of the layer.
    int xmlTop;
    // Whether the layer needs a plain bubble under it (else any bubble but an empty cell).
    bool plainOnly;
};

// Marks and a colour that xmlRecord sets directly, without going through the XML lists.
constexpr int kTopGem = 1;
constexpr int kTopRandom = 12;
constexpr int kTopCrown = 17;
constexpr int kCrownColour = 9;

// The rows must stand in the order of the CellLayer enumerators, because layerRow uses the
// enumerator's value as the index. A layer added to the enum needs its row at the same position,
// or the layers after it take on the wrong codes.
const LayerRow kLayers[] = {
    {CellLayer::Gem, Slot::KeywordCode, 0, Slot::LineSubType, 51, Slot::XmlCode, kTopGem, true},
    {CellLayer::Elves, Slot::KeywordCode, 0, Slot::LineSubType, 200, Slot::XmlList, 11, true},
    {CellLayer::Coat, Slot::KeywordLayer, 1, Slot::None, 0, Slot::XmlList, 2, true},
    {CellLayer::Net, Slot::KeywordLayer, 5, Slot::None, 0, Slot::XmlList, 5, true},
    {CellLayer::Ice, Slot::KeywordLayer, 6, Slot::None, 0, Slot::XmlList, 3, true},
    {CellLayer::Octopus, Slot::KeywordLayer, 8, Slot::None, 0, Slot::XmlList, 16, true},
    {CellLayer::Chained, Slot::KeywordLayer, 10, Slot::LineOverlay, 224, Slot::None, 0, true},
    {CellLayer::Panda, Slot::None, 0, Slot::None, 0, Slot::XmlList, 14, true},
    {CellLayer::Fly, Slot::None, 0, Slot::LineOverlay, 223, Slot::XmlList, 0, true},
    {CellLayer::Helmet, Slot::None, 0, Slot::None, 0, Slot::XmlList, 18, true},
    {CellLayer::Beetles, Slot::None, 0, Slot::None, 0, Slot::XmlList, 19, true},
    {CellLayer::SnowMonster, Slot::None, 0, Slot::None, 0, Slot::XmlList, 15, true},
    {CellLayer::PlusTwo, Slot::None, 0, Slot::LineSubType, 15, Slot::None, 0, true},
    {CellLayer::MinusTwo, Slot::None, 0, Slot::LineSubType, 14, Slot::None, 0, true},
    {CellLayer::Lock, Slot::None, 0, Slot::LineSubType, 88, Slot::None, 0, true},
    {CellLayer::Dirt, Slot::None, 0, Slot::LineSubType, 123, Slot::None, 0, true},
    {CellLayer::Lantern, Slot::None, 0, Slot::LineSubType, 133, Slot::None, 0, true},
    {CellLayer::Rope, Slot::None, 0, Slot::LineOverlay, 159, Slot::None, 0, true},
    // The coloured links of the iron chain (the other links take the bubble's colour away).
    {CellLayer::IronChain, Slot::None, 0, Slot::LineOverlay, 19, Slot::None, 0, true},
};

const LayerRow& layerRow(CellLayer layer)
{
    // No range check: CellLayer::Count is a loop bound and must not be passed in.
    return kLayers[static_cast<std::size_t>(layer)];
}

// Picks the column of the row that belongs to the format; Slot::None means that the format cannot
// store the layer.
Slot slotOf(LevelFormat format, const LayerRow& row)
{
    switch (format) {
    case LevelFormat::Keyword:
        return row.keywordSlot;
    case LevelFormat::Line:
        return row.lineSlot;
    case LevelFormat::Xml:
        return row.xmlSlot;
    }
    return Slot::None;
}

// Keyword cell codes of the colours 1 to 6: plain, with a gem and with elves.
constexpr std::array<int, 7> kKeywordPlain = {0, 1, 2, 3, 4, 5, 62};
// Same indexing as the plain codes: a bubble of colour 6 is 62 plain, 93 with a gem and 90 with
// elves.
constexpr std::array<int, 7> kKeywordGem = {0, 11, 12, 13, 14, 15, 93};
constexpr std::array<int, 7> kKeywordElves = {0, 23, 41, 40, 39, 89, 90};

// The order of the two colours matters: 4 with 5 is code 66, but 5 with 4 is code 52.
struct ColourPair {
    int colour;
    int colour2;
    int code;
};
// Most pairs exist in one order: {1, 4} has code 30, while {4, 1} has none.
constexpr ColourPair kKeywordPairs[] = {
    {1, 4, 30}, {1, 3, 31}, {2, 1, 32}, {4, 3, 44}, {2, 4, 45}, {2, 3, 46},
    {5, 1, 49}, {5, 2, 50}, {5, 3, 51}, {5, 4, 52}, {4, 5, 66}, {2, 5, 78},
};

// XML colour letters; purple has none.
constexpr std::array<char, 7> kXmlLetters = {'0', 'A', 'E', 'B', 'C', '\0', 'D'};

constexpr int kKeywordRandom = 7;
constexpr int kLineRandom = 27;

} // namespace

bool CellTable::hasKind(LevelFormat format, CellKind kind)
{
    // These kinds have no row in kKinds, so they must be answered before the lookup, which would
    // report them as absent.
    if (kind == CellKind::Empty || kind == CellKind::Plain || kind == CellKind::RandomColour) {
        return true;
    }
    if (kind == CellKind::TwoColour) {
        return true;
    }
    const KindRow* row = kindRow(kind);
    if (row == nullptr) {
        return false;
    }
    // The first variant speaks for the whole row, so a format must have codes for all variants of
    // a kind or for none.
    switch (format) {
    case LevelFormat::Keyword:
        return row->keyword[0] != kNone;
    case LevelFormat::Line:
        return row->line[0] != kNone;
    case LevelFormat::Xml:
        return row->xml[0] != nullptr;
    }
    return false;
}

bool CellTable::hasLayer(LevelFormat format, CellLayer layer)
{
    return slotOf(format, layerRow(layer)) != Slot::None;
}

// Compares the place the new layer needs with the places taken by the layers already on the cell.
// In the line format a gem uses the sub-type, so Lock is refused beside it, but Chained still fits
// because it uses the overlay.
bool CellTable::fitsLayer(LevelFormat format, const MadeCell& cell, CellLayer layer)
{
    const LayerRow& row = layerRow(layer);
    const Slot slot = slotOf(format, row);
    // A layer cannot be put on the same cell twice.
    if (slot == Slot::None || cell.has(layer)) {
        return false;
    }
    if (row.plainOnly && cell.kind != CellKind::Plain) {
        return false;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(CellLayer::Count); ++i) {
        const auto other = static_cast<CellLayer>(i);
        if (!cell.has(other)) {
            continue;
        }
        // A layer the format cannot store gives Slot::None here and so blocks nothing.
        const Slot taken = slotOf(format, layerRow(other));
        // XML has a list for every layer, but a cell wears one at a time besides its gem or
        // elves, so that what covers it stays readable.
        if (taken == slot || (slot == Slot::XmlList && taken == Slot::XmlList) ||
            (slot == Slot::XmlCode && taken == Slot::XmlList && other != CellLayer::Elves)) {
            return false;
        }
        // The keyword and line formats already keep these two apart, since both need the same
        // slot. In XML the gem is in the cell code and the elves are in a list, so this test is
        // what excludes the pair there.
        if ((layer == CellLayer::Gem && other == CellLayer::Elves) ||
            (layer == CellLayer::Elves && other == CellLayer::Gem)) {
            return false;
        }
    }
    // A plain bubble carries a gem in the keyword format only in the colours that have a code.
    if (format == LevelFormat::Keyword && slot == Slot::KeywordCode) {
        // The same range keeps keywordCode inside its gem and elves arrays.
        return cell.colour >= 1 && cell.colour <= 6;
    }
    return true;
}

// Returns a reference to a static vector, so it stays valid after the call. XML leaves out 5, the
// colour without a letter in kXmlLetters.
const std::vector<int>& CellTable::plainColours(LevelFormat format)
{
    static const std::vector<int> keyword = {1, 2, 3, 4, 5, 6};
    static const std::vector<int> line = {1, 2, 3, 4, 5, 6};
    static const std::vector<int> xml = {1, 2, 3, 4, 6};
    switch (format) {
    case LevelFormat::Keyword:
        return keyword;
    case LevelFormat::Line:
        return line;
    case LevelFormat::Xml:
        return xml;
    }
    return keyword;
}

// Not the same set as plainColours: in XML colour 5 can be ordered but not placed as a plain
// bubble, and colour 6 the other way round.
bool CellTable::isOrderColour(LevelFormat format, int colour)
{
    switch (format) {
    case LevelFormat::Keyword:
        return colour >= 1 && colour <= 4; // "r", "y", "g" and "b"
    case LevelFormat::Line:
        return colour >= 1 && colour <= 6;
    case LevelFormat::Xml:
        return colour >= 1 && colour <= 5; // pink has no letter of the order
    }
    return false;
}

// The keyword format looks for the pair in the given order, so 1 with 4 passes and 4 with 1 fails.
// The line format takes two different colours from 1 to 6, and XML two different colours that both
// have a letter.
bool CellTable::hasColourPair(LevelFormat format, int colour, int colour2)
{
    if (colour == colour2) {
        return false;
    }
    switch (format) {
    case LevelFormat::Keyword:
        return std::any_of(std::begin(kKeywordPairs), std::end(kKeywordPairs), [&](const ColourPair& pair) {
            return pair.colour == colour && pair.colour2 == colour2;
        });
    case LevelFormat::Line:
        return colour >= 1 && colour <= 6 && colour2 >= 1 && colour2 <= 6;
    case LevelFormat::Xml:
        return xmlLetter(colour) != '\0' && xmlLetter(colour2) != '\0';
    }
    return false;
}

int CellTable::variantCount(CellKind kind)
{
    const KindRow* row = kindRow(kind);
    return row != nullptr ? row->variants : 1;
}

// Gem and elves change the cell code itself here, while the other keyword layers come from
// keywordLayer. Colour and variant are used as indexes unchecked, so a plain cell needs a colour
// of at most 6.
int CellTable::keywordCode(const MadeCell& cell)
{
    switch (cell.kind) {
    case CellKind::Empty:
        return 0;
    case CellKind::Plain:
        if (cell.has(CellLayer::Gem)) {
            return kKeywordGem[static_cast<std::size_t>(cell.colour)];
        }
        if (cell.has(CellLayer::Elves)) {
            return kKeywordElves[static_cast<std::size_t>(cell.colour)];
        }
        return kKeywordPlain[static_cast<std::size_t>(cell.colour)];
    case CellKind::TwoColour:
        for (const ColourPair& pair : kKeywordPairs) {
            if (pair.colour == cell.colour && pair.colour2 == cell.colour2) {
                return pair.code;
            }
        }
        // A pair without a code turns into the code of an empty cell; hasColourPair tells
        // beforehand.
        return 0;
    case CellKind::RandomColour:
        return kKeywordRandom;
    default:
        break;
    }
    const KindRow* row = kindRow(cell.kind);
    // Gives kNone for a kind the format lacks, such as FireBall; an Arrow of variant 2 gives 36.
    return row != nullptr ? row->keyword[static_cast<std::size_t>(cell.variant)] : 0;
}

// Returns the first match in table order, as a cell word has room for one layer code; fitsLayer
// refuses a second layer of this slot. 0 means no layer.
int CellTable::keywordLayer(const MadeCell& cell)
{
    for (const LayerRow& row : kLayers) {
        if (row.keywordSlot == Slot::KeywordLayer && cell.has(row.layer)) {
            return row.keywordLayer;
        }
    }
    return 0;
}

int CellTable::lineColourCode(int colour)
{
    // The inverse of the line format's file colours: 0 blue, 69 purple, 70 pink.
    constexpr std::array<int, 7> kCodes = {-1, 1, 2, 3, 0, 69, 70};
    // Colour 4 maps to 0, so a result of 0 is a valid colour and failure has to be tested as -1.
    return colour >= 1 && colour <= 6 ? kCodes[static_cast<std::size_t>(colour)] : -1;
}

// The kind settles typeId and dataValue first, then the layers fill subType and overlay. A plain
// bubble of colour 4 with Gem and Chained gives typeId 0, subType 51 and overlay 224.
CellTable::LineCodes CellTable::lineCodes(const MadeCell& cell)
{
    LineCodes codes;
    switch (cell.kind) {
    case CellKind::Plain:
        codes.typeId = lineColourCode(cell.colour);
        break;
    case CellKind::TwoColour:
        // The second colour travels in dataValue: colours 1 and 4 give typeId 1 and dataValue 0.
        codes.typeId = lineColourCode(cell.colour);
        codes.dataValue = lineColourCode(cell.colour2);
        break;
    case CellKind::RandomColour:
        codes.typeId = kLineRandom;
        break;
    case CellKind::ObjectHead:
    case CellKind::ObjectPart:
        // Not tested for null, so both kinds must keep their rows in kKinds.
        codes.typeId = kindRow(cell.kind)->line[0];
        codes.dataValue = lineColourCode(cell.colour);
        break;
    default:
        if (const KindRow* row = kindRow(cell.kind)) {
            codes.typeId = row->line[static_cast<std::size_t>(cell.variant)];
        }
        break;
    }
    // Sub-type and overlay are independent, so one of each can be set. Two layers of the same slot
    // would leave the later row's code, which fitsLayer prevents by refusing the second.
    for (const LayerRow& row : kLayers) {
        if (!cell.has(row.layer)) {
            continue;
        }
        if (row.lineSlot == Slot::LineSubType) {
            codes.subType = row.lineCode;
        } else if (row.lineSlot == Slot::LineOverlay) {
            codes.overlay = row.lineCode;
        }
    }
    return codes;
}

// '\0' means no letter, both for colour 5 and for a number outside 1 to 6.
char CellTable::xmlLetter(int colour)
{
    return colour >= 1 && colour <= 6 ? kXmlLetters[static_cast<std::size_t>(colour)] : '\0';
}

std::string CellTable::xmlCode(const MadeCell& cell)
{
    switch (cell.kind) {
    case CellKind::Empty:
        return "0";
    case CellKind::Plain:
        // Colour 1 with a gem becomes "A2". The colour needs a letter, or the string would hold a
        // null character.
        return std::string(1, xmlLetter(cell.colour)) + (cell.has(CellLayer::Gem) ? "2" : "");
    case CellKind::TwoColour:
        return std::string(1, xmlLetter(cell.colour)) + std::string(1, xmlLetter(cell.colour2));
    case CellKind::RandomColour:
        return "@";
    default:
        break;
    }
    const KindRow* row = kindRow(cell.kind);
    const char* code = row != nullptr ? row->xml[static_cast<std::size_t>(cell.variant)] : nullptr;
    // A kind without an XML code is written like an empty cell.
    return code != nullptr ? code : "0";
}

// Holds the layers whose xmlSlot is XmlList. A new one needs an entry here as well as its row in
// kLayers, since xmlRecord finds the marks by walking this list. Two entries may share a name:
// "producers" holds 'i' for SnowMonster and 'j' for Octopus.
const std::vector<CellTable::XmlList>& CellTable::xmlLists()
{
    // In the order the writer puts them after the cells, which is the order their marks join a
    // cell's list.
    static const std::vector<XmlList> lists = {
        {"flyings", CellLayer::Fly, 'f'},        {"coverings", CellLayer::Coat, 'b'},
        {"frozens", CellLayer::Ice, 'a'},        {"locks", CellLayer::Net, 'g'},
        {"helpers", CellLayer::Elves, 'h'},      {"switchs", CellLayer::Panda, 'c'},
        {"producers", CellLayer::SnowMonster, 'i'}, {"producers", CellLayer::Octopus, 'j'},
        {"masks", CellLayer::Helmet, 'k'},       {"wings", CellLayer::Beetles, 'l'},
    };
    return lists;
}

// Sets type, colours and param from the kind, then adds the marks of the layers. A plain bubble of
// colour 1 with Gem and Coat gets type 1, colour 1, mark 1 for the gem and then mark 2 for the
// coat.
BubbleConfigData CellTable::xmlRecord(const MadeCell& cell, int column, int row)
{
    BubbleConfigData record;
    record.x = column;
    record.y = row;
    switch (cell.kind) {
    case CellKind::Empty:
        break;
    case CellKind::Plain:
    case CellKind::TwoColour:
        record.type = 1;
        record.colour = cell.colour;
        record.colour2 = cell.kind == CellKind::TwoColour ? cell.colour2 : 0;
        if (cell.has(CellLayer::Gem)) {
            record.addTop(kTopGem);
        }
        break;
    case CellKind::RandomColour:
        record.type = 1;
        record.addTop(kTopRandom);
        break;
    // Handled apart from the other table kinds because it also needs a colour and a mark, which a
    // KindRow cannot hold.
    case CellKind::Crown:
        record.type = 1;
        record.colour = kCrownColour;
        record.addTop(kTopCrown);
        break;
    default:
        if (const KindRow* kind = kindRow(cell.kind)) {
            record.type = kind->xmlType;
            record.param = kind->xmlParam[static_cast<std::size_t>(cell.variant)];
        }
        break;
    }
    // The lists follow the cells in the document, so their marks come after the code's.
    for (const XmlList& list : xmlLists()) {
        if (cell.has(list.layer)) {
            record.addTop(layerRow(list.layer).xmlTop);
            if (list.layer == CellLayer::Panda) {
                record.param = 0; // "c": the panda ball starts closed
            }
        }
    }
    return record;
}
