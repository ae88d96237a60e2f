/*
 * Turns a level in the keyword or XML format into line-format text by running it through the
 * game's own reader and translating cell by cell. The way back from file codes to cells is not
 * written out by hand: lookup tables are built once, on first use, by listing the makeable cells
 * and encoding each with CellTable, so they follow any change made there. lineText drives it all,
 * and LevelData's static fields carry the level between steps: clear, parse, collect the cells,
 * adjust the settings, then print. Each call therefore overwrites whatever level LevelData held
 * before.
 */
#include "EditorTwin.h"

#include <map>
#include <tuple>

#include "CellTable.h"
#include "MadeDefinition.h"
#include "level_data/LevelData.h"

namespace {

// What a cell the line format cannot say becomes: a plain obstacle in its place.
constexpr int kStandInType = 10;
// With fewer random colours than this, lineText leaves all the colour groups empty.
constexpr std::size_t kGroupMinColours = 3;

// Only these two layers are tried as part of a plain cell's own code. The others are found through
// the separate layer tables and added afterwards.
constexpr CellLayer kCodeLayers[] = {CellLayer::Gem, CellLayer::Elves};

// Every cell the maker can make, without the layers of the lists and layer codes: its kind,
// variant and colours, with or without a gem or elves.
std::vector<MadeCell> everyCell()
{
    std::vector<MadeCell> cells;
    for (int k = 0; k < static_cast<int>(CellKind::Count); ++k) {
        const auto kind = static_cast<CellKind>(k);
        for (int variant = 0; variant < CellTable::variantCount(kind); ++variant) {
            const bool coloured = kind == CellKind::Plain || kind == CellKind::ObjectHead || kind == CellKind::ObjectPart;
            // For a kind without colours both bounds are 0, so the body still runs once, with
            // colour 0.
            for (int colour = coloured || kind == CellKind::TwoColour ? 1 : 0; colour <= (coloured || kind == CellKind::TwoColour ? 6 : 0);
                 ++colour) {
                for (int colour2 = kind == CellKind::TwoColour ? 1 : 0; colour2 <= (kind == CellKind::TwoColour ? 6 : 0); ++colour2) {
                    MadeCell cell{kind, colour, colour2, variant, 0};
                    cells.push_back(cell);
                    if (kind == CellKind::Plain) {
                        for (CellLayer layer : kCodeLayers) {
                            MadeCell marked = cell;
                            marked.add(layer);
                            cells.push_back(marked);
                        }
                    }
                }
            }
        }
    }
    return cells;
}

// Inverts CellTable::keywordCode. Kinds and colour pairs the keyword format lacks are filtered out
// before encoding, so no entry stands for a cell that such a file cannot hold.
const std::map<int, MadeCell>& keywordCells()
{
    static const std::map<int, MadeCell> cells = [] {
        std::map<int, MadeCell> byCode;
        for (const MadeCell& cell : everyCell()) {
            if (CellTable::hasKind(LevelFormat::Keyword, cell.kind) && (cell.kind != CellKind::TwoColour ||
                                                                        CellTable::hasColourPair(LevelFormat::Keyword, cell.colour, cell.colour2))) {
                byCode.emplace(CellTable::keywordCode(cell), cell);
            }
        }
        return byCode;
    }();
    return cells;
}

// Finds each layer's code by putting that layer alone on a plain cell of colour 1 and encoding it.
// A result of 0 means no layer code, so such layers are skipped and 0 never becomes a key.
const std::map<int, CellLayer>& keywordLayers()
{
    static const std::map<int, CellLayer> layers = [] {
        std::map<int, CellLayer> byCode;
        for (int l = 0; l < static_cast<int>(CellLayer::Count); ++l) {
            MadeCell cell{CellKind::Plain, 1};
            cell.add(static_cast<CellLayer>(l));
            if (const int code = CellTable::keywordLayer(cell); code != 0) {
                byCode.emplace(code, static_cast<CellLayer>(l));
            }
        }
        return byCode;
    }();
    return layers;
}

using XmlKey = std::tuple<int, int, int, int, std::vector<std::int32_t>>;

// The position is left out of the key, so a record matches wherever it stands in the field. The
// kinds of the tops are compared in order: the same tops in another order make a different key.
XmlKey xmlKey(const BubbleConfigData& record)
{
    std::vector<std::int32_t> tops;
    for (const BubbleTopData& top : record.tops) {
        tops.push_back(top.kind);
    }
    return {record.type, record.param, record.colour, record.colour2, tops};
}

const std::map<XmlKey, MadeCell>& xmlCells()
{
    static const std::map<XmlKey, MadeCell> cells = [] {
        std::map<XmlKey, MadeCell> byRecord;
        for (const MadeCell& cell : everyCell()) {
            // Encoding is tried only for cells the XML format can hold: elves, unsupported kinds,
            // plain colours without a letter and unsupported pairs are passed over.
            if (cell.has(CellLayer::Elves) || !CellTable::hasKind(LevelFormat::Xml, cell.kind) ||
                (cell.kind == CellKind::Plain && CellTable::xmlLetter(cell.colour) == '\0') ||
                (cell.kind == CellKind::TwoColour && !CellTable::hasColourPair(LevelFormat::Xml, cell.colour, cell.colour2))) {
                continue;
            }
            byRecord.emplace(xmlKey(CellTable::xmlRecord(cell, 0, 0)), cell);
        }
        return byRecord;
    }();
    return cells;
}

// The mark of each list layer of the XML format.
const std::map<int, CellLayer>& xmlListLayers()
{
    // Each listed layer is encoded alone on a plain cell, and the kind of the record's last top is
    // taken as its mark. This relies on xmlRecord giving such a cell at least one top.
    static const std::map<int, CellLayer> layers = [] {
        std::map<int, CellLayer> byTop;
        for (const CellTable::XmlList& list : CellTable::xmlLists()) {
            MadeCell cell{CellKind::Plain, 1};
            cell.add(list.layer);
            byTop.emplace(CellTable::xmlRecord(cell, 0, 0).tops.back().kind, list.layer);
        }
        return byTop;
    }();
    return layers;
}

// Splits a record into a base cell and its list layers, since the table of cells holds no
// combinations with those layers. The tops that mark a list layer are set aside, the rest is
// looked up, and the layers are put back on the cell found.
MadeCell fromXml(const BubbleConfigData& record)
{
    BubbleConfigData code = record;
    code.x = 0;
    code.y = 0;
    code.tops.clear();
    std::vector<CellLayer> layers;
    for (const BubbleTopData& top : record.tops) {
        const auto layer = xmlListLayers().find(top.kind);
        // Tops of kind 1, 12 and 17 stay in the lookup key even if a list layer has the same mark.
        if (layer != xmlListLayers().end() && top.kind != 1 && top.kind != 12 && top.kind != 17) {
            layers.push_back(layer->second);
            // Under a panda the record's param takes no part in finding the base cell.
            if (layer->second == CellLayer::Panda) {
                code.param = 0;
            }
        } else {
            code.tops.push_back(top);
        }
    }
    const auto found = xmlCells().find(xmlKey(code));
    // CellKind::Count is never in the table, so it marks a record that is occupied but unknown,
    // while type 0 is an empty place. Layers already collected are dropped in both cases.
    if (found == xmlCells().end()) {
        return MadeCell{record.type == 0 ? CellKind::Empty : CellKind::Count};
    }
    MadeCell cell = found->second;
    for (CellLayer layer : layers) {
        cell.add(layer);
    }
    return cell;
}

BubbleData lineRecord(const MadeCell& cell, int column, int gridY)
{
    BubbleData record;
    record.gridX = column;
    record.gridY = gridY;
    if (!CellTable::hasKind(LevelFormat::Line, cell.kind)) {
        record.typeID = kStandInType;
        record.dataValue = -1;
        return record;
    }
    const CellTable::LineCodes codes = CellTable::lineCodes(cell);
    record.typeID = codes.typeId;
    record.normalBubbleSubType = codes.subType;
    record.dataValue = codes.dataValue;
    record.overlays = codes.overlay;
    record.randomBubbleId = codes.randomGroup;
    return record;
}

} // namespace

std::string EditorTwin::lineText(LevelFormat format, int number, const std::string& text)
{
    // The reader fills static fields, so what an earlier level left there has to go first.
    LevelData::clearDefinition();
    if (format == LevelFormat::Keyword) {
        LevelData::parseKeywordFormat(number, text);
    } else {
        LevelData::parseXmlLevel(number, text.data(), text.size());
    }
    const bool keyword = format == LevelFormat::Keyword;
    const int rows = keyword ? static_cast<int>(LevelData::bubbles.size()) : LevelData::cy;
    const int columns = keyword ? (LevelData::bubbles.empty() ? 0 : static_cast<int>(LevelData::bubbles.front().size()))
                                : LevelData::cx;
    std::vector<BubbleData> records;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            MadeCell cell;
            if (keyword) {
                const auto& codes = LevelData::bubbles[static_cast<std::size_t>(row)];
                const auto& layerCodes = LevelData::bubbleExtras[static_cast<std::size_t>(row)];
                // Rows may be shorter than the first one; a place past the end of its row counts
                // as empty, like code 0. The layer row is read at the same column, so it must be
                // at least as long as the code row.
                if (static_cast<std::size_t>(column) >= codes.size() || codes[static_cast<std::size_t>(column)] == 0) {
                    continue;
                }
                const auto found = keywordCells().find(codes[static_cast<std::size_t>(column)]);
                cell = found != keywordCells().end() ? found->second : MadeCell{CellKind::Count};
                const auto layer = keywordLayers().find(layerCodes[static_cast<std::size_t>(column)]);
                if (layer != keywordLayers().end()) {
                    cell.add(layer->second);
                }
            } else {
                // XML records lie row after row: with 11 columns, row 2, column 3 is record 25.
                // Places past the last record are empty.
                const std::size_t index = static_cast<std::size_t>(row * columns + column);
                if (index >= LevelData::bubbleConfigDatas.size()) {
                    continue;
                }
                cell = fromXml(LevelData::bubbleConfigDatas[index]);
            }
            if (!cell.isEmpty()) {
                // gridY counts from the bottom while the rows are read from the top: in a field of
                // 10 rows, row 0 gets gridY 9 and row 9 gets 0.
                records.push_back(lineRecord(cell, column, rows - 1 - row));
            }
        }
    }
    std::vector<int> colours;
    for (BubbleColors colour : LevelData::randomColors) {
        if (colour >= 1 && colour <= 6) {
            colours.push_back(colour);
        }
    }
    // The settings are put into LevelData before toLineFormatString is called, because the header
    // is made from its static state. They stay there after the return.
    LevelData::cy = rows;
    LevelData::randomColors = MadeDefinition::asColours(colours);
    LevelData::tmpColors.assign(LevelData::orderColors.begin(), LevelData::orderColors.end());
    // Old groups are emptied first, then only group 0 is filled: colours 1, 2 and 4 go into it,
    // while colours 1 and 4 alone leave every group empty.
    for (std::vector<int>& group : LevelData::lumoTapRandomColors) {
        group.clear();
    }
    if (colours.size() >= kGroupMinColours) {
        LevelData::lumoTapRandomColors[0] = colours;
    }
    std::string twin = LevelData::toLineFormatString(LevelData::mode, columns) + "SL 0\n";
    for (const BubbleData& record : records) {
        twin += LevelData::toLineFormatCellLine(record);
    }
    return twin;
}
