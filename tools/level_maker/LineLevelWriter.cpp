#include "LineLevelWriter.h"

#include "CellTable.h"
#include "LevelMaker.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kFirstBarLevel = 5;
constexpr int kThirdBarLevel = 8;
constexpr float kFirstBarFill = 20.0f;
constexpr float kSecondBarFill = 10.0f;
constexpr float kThirdBarFill = 7.0f;
// A random cell of the line format takes its colour from group 0 when that group has three
// colours or more.
constexpr std::size_t kGroupMinColours = 3;

} // namespace

MadeFile LineLevelWriter::write(const MadeLevel& level)
{
    MadeFile file;
    file.name = LevelMaker::fileName(LevelFormat::Line, level.number);
    file.meant = MadeDefinition::settingsOf(level);
    MadeDefinition& meant = file.meant;
    meant.boosterFills = {level.number >= kFirstBarLevel ? kFirstBarFill : 0.0f, level.secondBar ? kSecondBarFill : 0.0f,
                          level.number >= kThirdBarLevel ? kThirdBarFill : 0.0f, 0.0f};
    meant.randomColours = level.colours;
    for (int colour : level.shooterOrder) {
        if (CellTable::isOrderColour(LevelFormat::Line, colour)) {
            meant.orderColours.push_back(colour);
        }
    }
    if (level.colours.size() >= kGroupMinColours) {
        meant.groupColours[0] = level.colours;
    }

    // The level data's own header writer reads the level from its statics.
    LevelData::cy = level.rows();
    LevelData::moveLimit = level.shots;
    LevelData::starScores = meant.starScores;
    LevelData::randomColors = MadeDefinition::asColours(meant.randomColours);
    LevelData::boosterFills = meant.boosterFills;
    LevelData::tmpColors = MadeDefinition::asColours(meant.orderColours);
    LevelData::lumoTapRandomColors = meant.groupColours;
    LevelData::lumoTapRandomIsGlobal.fill(false);
    file.text = LevelData::toLineFormatString(meant.mode, level.columns);
    // The field's top row is row 0 of the board, whether its height is odd or even.
    file.text += "SL 0\n";
    for (int row = 0; row < level.rows(); ++row) {
        for (int column = 0; column < level.columns; ++column) {
            const MadeCell& cell = level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (cell.isEmpty()) {
                continue;
            }
            const CellTable::LineCodes codes = CellTable::lineCodes(cell);
            BubbleData record;
            record.gridX = column;
            record.gridY = level.rows() - 1 - row; // rows count from the bottom in this format
            record.typeID = codes.typeId;
            record.normalBubbleSubType = codes.subType;
            record.dataValue = codes.dataValue;
            record.overlays = codes.overlay;
            record.randomBubbleId = codes.randomGroup;
            file.text += LevelData::toLineFormatCellLine(record);
            meant.records.push_back(record);
        }
    }
    return file;
}
