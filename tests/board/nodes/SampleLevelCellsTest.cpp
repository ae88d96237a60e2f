// Every cell of every shipped sample level becomes its node, lives on a board through a few
// seconds of play time and refreshes.

#include "board/nodes/CellFactoryTestSupport.h"
#include "board/nodes/LevelCellsSupport.h"
#include "board/nodes/NodeBubbleColored.h"

namespace {

using level_cells::Format;

// Gives the cells a real board in a running scene, since they are stepped through frames and
// refreshed there, not just created.
class SampleLevelCells : public board_test::CellFactoryTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use the scene it provides.
        CellFactoryTest::SetUp();
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        board = board_test::BareBoard::create();
        scene->addChild(board);
        // A static of the cell class, so it has to be set before the first cell is built.
        NodeBubble::nodeBottomRoot = addNode();
    }

    // The two counts part where a record gives no cell, as the empty records of the config format
    // do.
    struct Built {
        int records = 0;
        int cells = 0;
    };

    // The cells of the level just read, on the board, refreshed, again after two seconds of frames.
    Built buildAndPlay(Format format, const std::string& name)
    {
        Built built;
        level_cells::buildCells(format, [&](NodeBubble* cell, int code) {
            ++built.records;
            // Counted as a record but not as a cell. Leaving here also keeps the null pointer away
            // from the checks and the board below.
            if (format == Format::Config && code == BubbleEmpty) {
                EXPECT_EQ(cell, nullptr) << name << ": the board fills empty cells itself";
                return;
            }
            // A failed ASSERT_NE leaves the lambda alone, not buildAndPlay or the test; the record
            // then stays missing from the cell count.
            ASSERT_NE(cell, nullptr) << name << " code " << code;
            ++built.cells;
            EXPECT_TRUE(labels(cell).empty()) << name << " code " << code;
            if (format == Format::Config) {
                EXPECT_EQ(cell->type, code) << name;
            }
            // In keyword levels the codes 1 to 5 are plain colours: code 3 must give a coloured
            // bubble whose color is 3.
            if (format == Format::Keyword && code >= 1 && code <= 5) {
                EXPECT_EQ(cell->type, BubbleColored) << name;
                EXPECT_EQ(cell->color, code) << name;
            }
            // The cell joins the layer before its first refresh, so the refresh runs with a parent
            // and a scene around it.
            board->cellLayer->addChild(cell);
            cell->refresh();
        });
        step(120);
        // The layer also holds children that are not cells, such as the under layer; the cast
        // skips them.
        for (engine::Node* child : board->cellLayer->getChildren()) {
            if (auto* cell = dynamic_cast<NodeBubble*>(child)) {
                cell->refresh();
            }
        }
        return built;
    }

    // Run between levels so that the next one does not play among the cells of the last.
    void clearBoard()
    {
        // Works on a copy of the list, because removeFromParent changes the original while it
        // would be walked. The under layer stays, as it belongs to the board.
        for (engine::Node* child : std::vector<engine::Node*>(board->cellLayer->getChildren())) {
            if (child != board->underLayer) {
                child->removeFromParent();
            }
        }
    }

    // Set in SetUp and added to the scene there.
    LayerBubbleBoard* board = nullptr;
};

TEST_F(SampleLevelCells, KeywordLevels)
{
    for (int level = 1; level <= 10; ++level) {
        LevelData::readKeywordFormatLevel(level);
        ASSERT_FALSE(LevelData::bubbles.empty()) << level;
        const Built built = buildAndPlay(Format::Keyword, "keyword level " + std::to_string(level));
        // Equal counts mean that no keyword record was left without a cell; the lower bound
        // catches a level that was read almost empty.
        EXPECT_EQ(built.cells, built.records) << level;
        EXPECT_GT(built.cells, 50) << level;
        clearBoard();
    }
}

TEST_F(SampleLevelCells, LineLevels)
{
    for (int level : {851, 852}) {
        LevelData::readLineFormatLevel(level);
        const Built built = buildAndPlay(Format::Line, "line level " + std::to_string(level));
        // The number of cells is compared with the reader's own list, so a record skipped on the
        // way also fails.
        EXPECT_EQ(built.cells, static_cast<int>(LevelData::bubbleDatas.size())) << level;
        EXPECT_GT(built.cells, 50) << level;
        clearBoard();
    }
    LevelData::readLineFormatLevelAlt(1);
    EXPECT_GT(buildAndPlay(Format::Line, "alternate line level 1").cells, 0);
    clearBoard();

    // The other readers of line records: the bubble list and the two converters.
    LevelData::readBubbleListJson(2);
    EXPECT_GT(buildAndPlay(Format::Line, "bubble list 2").cells, 0);
    clearBoard();
    LevelData::convertBubbleXmlLevel(3);
    EXPECT_GT(buildAndPlay(Format::Line, "converted XML 3").cells, 0);
    clearBoard();
    LevelData::convertForeignJsonLevel(4);
    EXPECT_GT(buildAndPlay(Format::Line, "converted JSON 4").cells, 0);
}

TEST_F(SampleLevelCells, ConfigLevels)
{
    // Only a minimum is asked for here, since config levels contain empty records that build no
    // cell.
    for (int level : {1, 2, 3, 2001, 2002}) {
        LevelData::readXmlLevel(level);
        const Built built = buildAndPlay(Format::Config, "XML level " + std::to_string(level));
        EXPECT_GT(built.cells, 20) << level;
        clearBoard();
    }
    LevelData::readJsonLevel(1);
    EXPECT_GT(buildAndPlay(Format::Config, "JSON level 1").cells, 20);
    // The villain's templates are cells too.
    for (const BubbleConfigData& spawn : LevelData::defeatData.spawnTemplates) {
        NodeBubble* cell = keep(NodeBubble::createFromConfig(spawn));
        // An empty template may give no cell, so the null check applies to the other types.
        if (spawn.type != BubbleEmpty) {
            ASSERT_NE(cell, nullptr) << spawn.type;
            EXPECT_EQ(cell->type, spawn.type);
        }
    }
}

} // namespace
