// The level editor reads every level from the line format: the editor opens every level of every
// band with the level's own field, cell for cell in the same places.

#include <set>

#include "EditorTwin.h"
#include "MadeLevelsTestSupport.h"
#include "editor/EditorTestSupport.h"

namespace {

using made_test::Band;

// The occupied cells of the level as its own band's reader reads it, (column, row from the top).
std::set<std::pair<int, int>> occupiedByItsReader(LevelFormat format, int number)
{
    std::set<std::pair<int, int>> cells;
    LevelData::clearDefinition();
    switch (format) {
    case LevelFormat::Keyword:
        LevelData::readKeywordFormatLevel(number);
        for (std::size_t row = 0; row < LevelData::bubbles.size(); ++row) {
            for (std::size_t column = 0; column < LevelData::bubbles[row].size(); ++column) {
                if (LevelData::bubbles[row][column] != 0) {
                    cells.emplace(static_cast<int>(column), static_cast<int>(row));
                }
            }
        }
        break;
    case LevelFormat::Line:
        LevelData::readLineFormatLevel(number);
        for (const BubbleData& record : LevelData::bubbleDatas) {
            cells.emplace(record.gridX, LevelData::cy - 1 - record.gridY);
        }
        break;
    case LevelFormat::Xml:
        LevelData::readXmlLevel(number);
        for (const BubbleConfigData& cell : LevelData::bubbleConfigDatas) {
            if (cell.type != 0) {
                cells.emplace(cell.x, cell.y);
            }
        }
        break;
    }
    return cells;
}

class EditorOpensEveryLevel : public editor_test::EditorTest, public ::testing::WithParamInterface<Band> {};

TEST_P(EditorOpensEveryLevel, WithItsOwnFieldCellForCell)
{
    const Band& band = GetParam();
    int opened = 0;
    for (const LevelCatalogue::Entry& entry : made_test::filesOf(band)) {
        // Hand-made levels of the line band are the editor's own files, whatever they hold.
        const std::set<std::pair<int, int>> expected = occupiedByItsReader(entry.format, entry.number);
        openEditor(entry.number);
        std::set<std::pair<int, int>> shown;
        for (int row = 0; row < editor->rows; ++row) {
            for (int column = 0; column < editor->columns; ++column) {
                const NodeBubble* node = editor->bubbleAt({column, row});
                if (node != nullptr && !node->isEmpty()) {
                    shown.emplace(column, row);
                }
            }
        }
        ASSERT_FALSE(shown.empty()) << entry.file;
        ASSERT_EQ(shown, expected) << entry.file;
        editor->removeFromParent();
        editor = nullptr;
        step(1);
        ++opened;
    }
    EXPECT_EQ(opened, band.last - band.first + 1);
}

// The editor opens a level number once, as the band of bucket 1 has it.
INSTANTIATE_TEST_SUITE_P(Bands, EditorOpensEveryLevel,
                         ::testing::Values(made_test::kBands[0], made_test::kBands[1], made_test::kBands[2]),
                         made_test::bandName);

} // namespace
