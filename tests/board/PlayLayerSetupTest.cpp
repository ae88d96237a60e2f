// Setting up the play layer: the field built from every shipped level, the slide-in, the level
// start with its boosters, levels that give no field, and touches.

#include <algorithm>
#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "board/nodes/LevelCellsSupport.h"
#include "engine/scene/Sprite.h"
#include "stores/GameItem.h"
#include "stores/ItemInventory.h"

namespace {

using PlayLayerSetup = board_test::PlayLayerTest;

// Frames of the level start: a delay started in a frame first runs in the next one.
int frames(double seconds)
{
    // Adding a half before the cut rounds to the nearest frame. 2.1833333 s is 130.999998 frames
    // and must give 131, where a bare cast would give 130.
    return static_cast<int>(seconds * 60.0 + 0.5);
}

// One level to build: the bucket is stored as a user setting before the start, and the format
// picks the factories that make the expected cells.
struct ShippedLevel {
    const char* name;
    int level;
    int bucket;
    level_cells::Format format;
};

TEST_F(PlayLayerSetup, EveryShippedLevelBuildsTheFieldItsFileGives)
{
    const ShippedLevel levels[] = {
        {"keyword 1", 1, 0, level_cells::Format::Keyword},   {"keyword 5", 5, 0, level_cells::Format::Keyword},
        {"keyword 10", 10, 0, level_cells::Format::Keyword}, {"keyword 850", 850, 0, level_cells::Format::Keyword},
        {"line 851", 851, 0, level_cells::Format::Line},     {"line 852", 852, 0, level_cells::Format::Line},
        {"xml 2001", 2001, 0, level_cells::Format::Config},  {"xml 2002", 2002, 0, level_cells::Format::Config},
        {"xml 1 (bucket 2)", 1, 2, level_cells::Format::Config},
        {"xml 3 (bucket 2)", 3, 2, level_cells::Format::Config},
    };
    for (const ShippedLevel& shipped : levels) {
        SCOPED_TRACE(shipped.name);
        // This must be set before the level starts, since it decides which file is read: level 1
        // is expected in the keyword format with bucket 0 and in the config format with bucket 2.
        engine::UserDefault::getInstance()->setIntegerForKey("a_test_bubble", shipped.bucket);
        startLevel(shipped.level);
        // The field's cells as the factories make them from the level just read.
        std::vector<std::pair<int, int>> expected;
        int nonEmpty = 0;
        // Counts every record, also one that gives no cell, so that it stays in step with the
        // level's record list.
        std::size_t record = 0;
        level_cells::buildCells(shipped.format, [&](NodeBubble* cell, int) {
            if (cell != nullptr) {
                // The line formats leave the position to the board: rows count from the bottom.
                if (shipped.format == level_cells::Format::Line) {
                    cell->column = LevelData::bubbleDatas[record].gridX;
                    // With 4 rows, a record at height 3 lands in row 0, the top one.
                    cell->row = LevelData::cy - 1 - LevelData::bubbleDatas[record].gridY;
                }
                // Column and row are packed into one number, so column 4 of row 7 is 7004. This
                // stays unique while a row has fewer than 1000 cells.
                expected.emplace_back(cell->column + 1000 * cell->row, cell->type);
                nonEmpty += cell->isEmpty() ? 0 : 1;
            }
            ++record;
        });
        // The keyword format keeps its cells as a list of rows, so its height is the length of
        // that list; the other formats state theirs.
        const int fileRows = shipped.format == level_cells::Format::Keyword ? static_cast<int>(LevelData::bubbles.size())
                                                                             : LevelData::cy;
        // The board may add rows below or beyond the file's. The loop walks them as well and
        // expects an empty node in each cell the file does not give.
        ASSERT_GE(board->rowCount, fileRows);
        ASSERT_EQ(board->grid.size(), static_cast<std::size_t>(board->rowCount));
        EXPECT_EQ(LayerLevelLose::totalBubbleCount, nonEmpty);
        for (int row = 0; row < board->rowCount; ++row) {
            ASSERT_EQ(board->grid[row].size(), static_cast<std::size_t>(board->columnCount));
            for (int column = 0; column < board->columnCount; ++column) {
                NodeBubble* node = board->grid[row][column];
                ASSERT_NE(node, nullptr) << column << "," << row;
                EXPECT_EQ(node->column, column);
                EXPECT_EQ(node->row, row);
                EXPECT_EQ(node->getParent(), board->boardRoot);
                EXPECT_EQ(node->getPosition(), board->cellPosition({column, row}));
                EXPECT_EQ(board->field.at(PlateIdx{column, row}).kind, node->type) << "the model knows the node";
                const auto made = std::find_if(expected.begin(), expected.end(),
                                               [&](const auto& cell) { return cell.first == column + 1000 * row; });
                // The villain of mode 7 fills the empty cells around where it first stands.
                const auto around = board->neighbourCells(board->villainCell);
                // Such a cell is compared with its own type further down, so whatever the villain
                // put there passes. Cells the file gives are still held to the file, in mode 7
                // too.
                const bool villainFilled = LevelData::mode == 7 && made == expected.end() &&
                                           std::find(around.begin(), around.end(), PlateIdx{column, row}) != around.end();
                EXPECT_EQ(node->type, made == expected.end() ? (villainFilled ? node->type : 0) : made->second)
                    << column << "," << row;
            }
        }
        board->removeFromParent();
        step(1);
    }
}

TEST_F(PlayLayerSetup, ConfigAndSecondLineLevelsBuildThroughTheirReaders)
{
    // Sources 2 and 3 come from no level band; their shipped files build all the same.
    struct Source {
        int source;
        void (*read)(int);
        level_cells::Format format;
    };
    // The reader is called directly and the source set by hand, because no level number leads to
    // these two formats.
    for (const Source& source : {Source{LevelData::kSourceJson, &LevelData::readJsonLevel, level_cells::Format::Config},
                                 Source{LevelData::kSourceLineAlt, &LevelData::readLineFormatLevelAlt,
                                        level_cells::Format::Line}}) {
        SCOPED_TRACE(source.source);
        source.read(1);
        LevelData::levelSource = source.source;
        int expected = 0;
        // Adds 1 for a cell that exists and is not empty. A record that gives no cell adds
        // nothing, as the null check comes first.
        level_cells::buildCells(source.format, [&](NodeBubble* cell, int) { expected += cell != nullptr && !cell->isEmpty(); });
        board = board_test::BareBoard::create();
        scene->addChild(board);
        // Only the field is built here, without starting a level, so the size and the bubble count
        // can be checked straight after the call.
        board->buildGrid();
        EXPECT_EQ(board->columnCount, LevelData::cx);
        EXPECT_EQ(board->rowCount, LevelData::cy);
        EXPECT_EQ(LayerLevelLose::totalBubbleCount, expected);
        for (const auto& row : board->grid) {
            for (const NodeBubble* node : row) {
                ASSERT_NE(node, nullptr);
            }
        }
        board->removeFromParent();
        step(1);
    }
}

TEST_F(PlayLayerSetup, GridGeometryFollowsTheColumnsAndTheScreen)
{
    struct Case {
        const char* size;
        bool tall;
        int shownRows;
        const char* topBar;
    };
    // Ten columns appear on both screens, 9 rows shown on the normal one and 10 on the tall one.
    // The other top bar is expected for twelve columns on the tall screen, not for the tall screen
    // alone.
    for (const Case& c : {Case{"10/4", false, 9, "nearly/deaf/can_drop.png"}, Case{"11/4", false, 11, "nearly/deaf/can_drop.png"},
                          Case{"12/4", true, 12, "nearly/deaf/can_board.png"}, Case{"10/4", true, 10, "nearly/deaf/can_drop.png"}}) {
        SCOPED_TRACE(c.size);
        setTallScreen(c.tall ? 1 : 0);
        const int columns = std::stoi(c.size);
        // The level is written out as text: the mode, the size, the limit, then four rows, each a
        // 1 followed by a 2 for every further column.
        std::string text = std::string("MODE 0\nSIZE ") + c.size + "\nLIMIT 0/20\n";
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < columns; ++column) {
                text += column == 0 ? "1" : " 2";
            }
            text += "\n";
        }
        // The file has to be in place before the start, which reads it.
        writeLevel("worse/litter_700.data", text);
        startLevel(700);
        EXPECT_EQ(board->columnCount, columns);
        EXPECT_EQ(board->visibleRowLimit, c.shownRows);
        auto* bar = dynamic_cast<engine::Sprite*>(board->topBar);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getResourceName(), c.topBar);
        EXPECT_EQ(bar->getPosition(), board->topLinePosition());
        board->removeFromParent();
        step(1);
    }
}

TEST_F(PlayLayerSetup, OtherLevelsSlideInAndStartAfterOneAndAHalfSeconds)
{
    startLevel(5);
    const float height = board->visibleSize.height;
    // Both values are negative, so the larger is the one nearer the screen. The field starts its
    // own height plus one screen below its place, but at most two screens: with a height of 1280
    // it is no lower than -2560.
    const float start = std::max(-2.0f * height, -(board->cellPitch * static_cast<float>(LevelData::bubbles.size())) - height);
    EXPECT_FLOAT_EQ(board->boardRoot->getPositionY(), start);
    NodeBubble* loaded = board->shooterQueue.at(0);
    step(frames(0.3));
    EXPECT_FLOAT_EQ(board->boardRoot->getPositionY(), start) << "still waiting 0.3 s";
    step(1);
    EXPECT_GT(board->boardRoot->getPositionY(), start);
    // 18 frames of waiting, 1 of movement and these 70 make 89, one short of the 90 that 1.5 s
    // take. The field must still be on its way here and in place after the next step.
    step(frames(1.2) - 2);
    EXPECT_LT(board->boardRoot->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(loaded->getScale(), 0.0f) << "the balls pop in after 1.5 s";
    step(1);
    EXPECT_EQ(board->boardRoot->getPosition(), engine::Vec2(0.0f, 0.0f)) << "in place after 1.5 s";
    EXPECT_TRUE(board->touchBlocker->isEnabled());
    step(1);
    EXPECT_GT(loaded->getScale(), 0.0f);
    // 91 frames have run by now, and 1.6 s are 96, so 5 are left.
    EXPECT_EQ(stepUntilPlayable(), frames(1.6) - frames(1.5) - 1) << "touches from 1.6 s on";
}

TEST_F(PlayLayerSetup, LevelOneNeitherSlidesNorWaits)
{
    startLevel(1);
    EXPECT_EQ(board->boardRoot->getPosition(), engine::Vec2(0.0f, 0.0f));
    // Touches open after 36 frames here, against 96 for a level that slides in.
    EXPECT_EQ(stepUntilPlayable(), frames(0.6));
}

TEST_F(PlayLayerSetup, TheTouchBlockerDimsNothingAndTheLightningsCopyFadesIn)
{
    // The blocker's layout is also the lightning's backdrop: at rest it must not shade the field.
    startLevel(5);
    ASSERT_GT(stepUntilPlayable(), 0);
    EXPECT_EQ(board->touchBlocker->getDisplayedOpacity(), 0);
    board->showLightning(1);
    engine::Node* lightning = board->getChildByName("LayerBubbleLightning");
    ASSERT_NE(lightning, nullptr);
    // One frame more than the fade takes, so the backdrop must have reached its full 255.
    step(21);
    // The check for children comes first because taking the front of an empty list is undefined. A
    // lightning without any then fails the assert below instead.
    engine::Node* shade = lightning->getChildren().empty() ? nullptr
                                                           : lightning->getChildren().front()->getChildByName("Dim");
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getDisplayedOpacity(), 255) << "the strikes' backdrop fades in over 20 frames";
    EXPECT_EQ(board->touchBlocker->getDisplayedOpacity(), 0);
}

TEST_F(PlayLayerSetup, StartBoostersApplyInTurnAndCostOneEach)
{
    // The picks are made before the level starts, as the start screen would leave them. The level
    // start must use them up and clear them again, which the end of the test checks.
    for (bool& picked : LayerLevelStart::boosterPicked) {
        picked = true;
    }
    startLevel(5);
    const int shots = board->shotsCounter->count;
    // Item 6 first, then 5, 4 and 3, each after the one before has had its time.
    const int expectedFrames[] = {
        frames(1.6),
        frames(1.6) + frames(2.1833333),
        frames(1.6) + frames(2.1833333) + frames(1.6),
        frames(1.6) + frames(2.1833333) + frames(1.6) + frames(2.7666667),
    };
    // Same order as the frames above, so one index serves both: the items are spent at frames 96,
    // 227, 323 and 489.
    const GameItem items[] = {kItemBoardBoosters, kItemGlowworms, kItemExtraShots, kItemLightning};
    int frame = 0;
    for (int i = 0; i < 4; ++i) {
        const int owned = ItemInventory::itemCount(items[i]);
        // Stops one frame before the item is due, then makes that frame on its own, which pins the
        // moment exactly. For the second item that is 227 - 96 - 1 = 130 frames, then 1.
        step(expectedFrames[i] - frame - 1);
        EXPECT_EQ(ItemInventory::itemCount(items[i]), owned) << i << " not yet";
        step(1);
        EXPECT_EQ(ItemInventory::itemCount(items[i]), owned - 1) << i;
        frame = expectedFrames[i];
    }
    EXPECT_EQ(board->shotsCounter->count, shots + 3) << "the extra bubbles";
    // The last strike's pop ends a turn, which may let touches through before the last check.
    const int playable = stepUntilPlayable();
    EXPECT_GT(playable, 0);
    // At most 139 frames after the last item was spent.
    EXPECT_LE(playable, frames(2.3166667));
    for (bool picked : LayerLevelStart::boosterPicked) {
        EXPECT_FALSE(picked);
    }
}

TEST_F(PlayLayerSetup, ABoosterAVideoWonCostsNoOwnedOne)
{
    LayerLevelStart::videoBooster = kItemExtraShots;
    // Read before the start, so that an item spent at any time during it would show.
    const int owned = ItemInventory::itemCount(kItemExtraShots);
    startLevel(5);
    const int shots = board->shotsCounter->count;
    // 96 frames of level start, 6 of delay and 166 for the extra bubbles make 268.
    EXPECT_EQ(stepUntilPlayable(), frames(1.6) + frames(0.1) + frames(2.7666667));
    EXPECT_EQ(board->shotsCounter->count, shots + 3);
    EXPECT_EQ(ItemInventory::itemCount(kItemExtraShots), owned);
    // The won booster is good for one level: -1 stands for none.
    EXPECT_EQ(LayerLevelStart::videoBooster, -1);
}

TEST_F(PlayLayerSetup, EntryEventsStopAtLevelFiveHundred)
{
    // Three plays are on record, so this start is the fourth. The event then carries the level
    // padded to three digits and the count, 005@4.
    engine::UserDefault::getInstance()->setIntegerForKey("level_play_times", 3);
    startLevel(5);
    EXPECT_EQ(LayerBubbleBoard::levelPlayTimes, 4);
    EXPECT_EQ(host->events(), (std::vector<std::pair<std::string, std::string>>{{"a_enter_play_times0", "005@4"}}));
    board->removeFromParent();
    // Forgets the event of level 5, so the empty list below speaks for level 850 alone.
    host->clear();
    startLevel(850);
    EXPECT_TRUE(host->events().empty());
}

TEST_F(PlayLayerSetup, ALevelThatGivesNoFieldDoesNotStart)
{
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        int level;
    };
    // The three fail at different points: nothing to read, a size without any row of cells, and a
    // size of 0 columns by 14 rows.
    const Case cases[] = {
        // Every level from 1 to 3000 ships: an empty file reads as a missing one does.
        {"missing file", "worse/litter_700.data", "", 700},
        {"no grid rows", "worse/litter_700.data", "MODE 0\nSIZE 11/6\nLIMIT 0/20\n", 700},
        {"no columns", "airport/import851", "M 0\nS 0/14\nL 0/30\nB 0/0/1/0/-1/-1/-1\n", 851},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file != nullptr) {
            writeLevel(c.file, c.text);
        }
        // A booster is picked so the test can tell that a level which does not start neither
        // spends it nor drops the pick.
        LayerLevelStart::boosterPicked[0] = true;
        const int owned = ItemInventory::itemCount(kItemLightning);
        int left = 0;
        // Registered before the start so the message cannot be missed. The handler holds a
        // reference to the local counter, so it must be removed before this round of the loop
        // ends.
        engine::NotificationCenter::getInstance()->addObserver(this, "go_to_level", [&left](engine::Ref*) { ++left; });
        host->clear();
        startLevel(c.level);
        // The won flag doubles as the mark of a level that is not to be played. The board still
        // gets a size of at least two columns and one row.
        EXPECT_TRUE(board->levelWon);
        EXPECT_GE(board->columnCount, 2);
        EXPECT_GE(board->rowCount, 1);
        step(1);
        EXPECT_EQ(left, 1) << "back to the map";
        EXPECT_EQ(SceneHome::fromType, kEnterAfterLeavingLevel);
        // 200 frames are more than twice the 96 after which a normal level takes touches, so a
        // blocker still on is not just late.
        step(200);
        EXPECT_TRUE(board->touchBlocker->isEnabled());
        EXPECT_TRUE(LayerLevelStart::boosterPicked[0]) << "nothing spent";
        EXPECT_EQ(ItemInventory::itemCount(kItemLightning), owned);
        EXPECT_TRUE(host->events().empty());
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        board->removeFromParent();
        step(1);
    }
}

TEST_F(PlayLayerSetup, ALevelThatFailsToReadNeverPlaysTheLevelBefore)
{
    startLevel(2001);
    // Without bubbles from this level, the zero expected after the next one would prove nothing.
    ASSERT_GT(LayerLevelLose::totalBubbleCount, 0);
    board->removeFromParent();
    step(1);
    // Level 2003 reads as if it had no file (an empty one reads the same): the XML reader leaves
    // what it had; the board must not build it.
    writeLevel("candle/topic2003", "");
    startLevel(2003);
    // The level data and the bubble count are static and outlive the board, so the failed start
    // has to empty them itself.
    EXPECT_TRUE(LevelData::bubbleConfigDatas.empty());
    EXPECT_EQ(LayerLevelLose::totalBubbleCount, 0);
    EXPECT_TRUE(board->levelWon) << "no field: the level does not start";
}

TEST_F(PlayLayerSetup, StrangeNumbersOfALevelStayInsideTheField)
{
    // Replaces the board with a fresh one and builds its field from whatever the level data holds.
    // No reader runs in between, so the numbers set by hand below reach the board as they are.
    auto build = [this] {
        if (board != nullptr) {
            board->removeFromParent();
            step(1);
        }
        board = board_test::BareBoard::create();
        scene->addChild(board);
        board->buildGrid();
    };
    // A start line outside the field shows its first or its last row.
    LevelData::levelSource = LevelData::kSourceKeyword;
    LevelData::bubbles = {{1, 2, 3, 1, 2, 3}, {2, 3}, {3, 1, 2, 3, 1, 2, 9}};
    LevelData::bubbleExtras = {{0, 0, 0, 0, 0, 0}};
    for (const auto& [line, shown] : {std::pair{9, 2}, std::pair{-4, 0}, std::pair{1, 1}}) {
        LevelData::startLine = line;
        build();
        EXPECT_EQ(board->field.startLine, shown) << line;
    }
    // A short row gives the cells it has; a long one no more than the first row's.
    EXPECT_EQ(board->columnCount, 6);
    EXPECT_EQ(board->nodeAt({1, 1})->type, BubbleColored);
    EXPECT_EQ(board->nodeAt({2, 1})->type, BubbleEmpty);
    // 6 + 2 + 6: the seventh cell of the last row, the 9, falls outside the six columns and is not
    // counted.
    EXPECT_EQ(LayerLevelLose::totalBubbleCount, 14);

    // Records outside the field are left out; of two records for one cell the later stands.
    LevelData::startLine = 0;
    LevelData::levelSource = LevelData::kSourceLine;
    LevelData::cx = 11;
    LevelData::cy = 4;
    BubbleData first;
    first.gridX = 0;
    first.gridY = 3;
    first.typeID = 1;
    BubbleData second = first;
    second.typeID = 2;
    BubbleData outside = first;
    outside.gridX = 15;
    BubbleData below = first;
    below.gridY = -3;
    BubbleData above = first;
    above.gridY = 9;
    // In a field of 11 by 4, the first two share column 0 of row 0. Column 15 is too far right,
    // height -3 would be row 6 and height 9 row -6.
    LevelData::bubbleDatas = {first, second, outside, below, above};
    build();
    // A node made from the later record's type alone serves as the pattern for what the cell must
    // hold.
    const NodeBubble* later = NodeBubble::createFromFields(2, 0, 0, -1, -1, 0, 0);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(board->nodeAt({0, 0})->type, later->type);
    EXPECT_EQ(board->nodeAt({0, 0})->color, later->color);
    // The record that was replaced must not be counted along with the one that stands.
    EXPECT_EQ(LayerLevelLose::totalBubbleCount, 1);

    // A rotating level without its centre bubble stands still; sizes the board cannot hold give no
    // field.
    LevelData::levelSource = LevelData::kSourceXml;
    LevelData::mode = 6;
    LevelData::cx = 12;
    LevelData::cy = 5;
    BubbleConfigData cell;
    cell.x = 40;
    cell.y = 2;
    cell.type = 1;
    cell.colour = 1;
    // The one record lies at column 40 of 12, so the field gets no bubble at all and with it no
    // centre to turn around.
    LevelData::bubbleConfigDatas = {cell};
    build();
    EXPECT_EQ(board->field.mode, 0);
    EXPECT_EQ(LayerLevelLose::totalBubbleCount, 0);
    // Too few columns, too many, no rows, and both negative. Each falls back to an empty field of
    // 11 columns and 1 row, whose cell pitch must still be above zero.
    for (const auto& [columns, rows] : {std::pair{0, 5}, std::pair{1, 5}, std::pair{65, 5}, std::pair{11, 0},
                                        std::pair{-3, -3}}) {
        LevelData::cx = columns;
        LevelData::cy = rows;
        build();
        EXPECT_EQ(board->columnCount, 11) << columns << "x" << rows;
        EXPECT_EQ(board->rowCount, 1);
        EXPECT_GT(board->cellPitch, 0.0f);
    }
}

TEST_F(PlayLayerSetup, NodesByRingAndSwappedCellsFollowTheField)
{
    startLevel(10);
    step(120);
    const PlateIdx centre{5, 5};
    // On a hexagonal field a ring has six cells per step of distance: 1, 6, 12. The centre is far
    // enough from the edges for the second ring to lie wholly inside.
    for (const auto& [ring, count] : {std::pair{0, 1u}, std::pair{1, 6u}, std::pair{2, 12u}}) {
        EXPECT_EQ(board->nodesAtDistance(centre, ring).size(), count) << ring;
    }
    EXPECT_EQ(board->nodesAtDistance(centre, 0).front(), board->nodeAt(centre));
    // Swapping two cells swaps their nodes and what the model knows of them.
    NodeBubble* a = board->nodeAt({1, 2});
    NodeBubble* b = board->nodeAt({4, 7});
    // The kinds are copied out before the swap, as the model's cells change with it.
    const int kindA = board->field.at(PlateIdx{1, 2}).kind;
    const int kindB = board->field.at(PlateIdx{4, 7}).kind;
    board->swapCells({1, 2}, {4, 7});
    EXPECT_EQ(board->nodeAt({1, 2}), b);
    EXPECT_EQ(board->nodeAt({4, 7}), a);
    EXPECT_EQ(a->column, 4);
    EXPECT_EQ(a->row, 7);
    EXPECT_EQ(board->field.at(PlateIdx{1, 2}).kind, kindB);
    EXPECT_EQ(board->field.at(PlateIdx{4, 7}).kind, kindA);
    // An empty cell put in place of a node.
    NodeBubble* empty = board->putEmptyCell({1, 2}, true);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(board->nodeAt({1, 2}), empty);
    EXPECT_EQ(b->getParent(), nullptr) << "the old node left the field";
    EXPECT_TRUE(board->field.at(PlateIdx{1, 2}).isEmpty());
}

TEST_F(PlayLayerSetup, AWonLevelTakesNoTouch)
{
    // Not level 1: its hand guide draws the aim line itself.
    startLevel(3);
    // Waits until touches are open, so that the shot is refused for the won level and not by the
    // touch blocker.
    ASSERT_GT(stepUntilPlayable(), 0);
    board->levelWon = true;
    const int shots = board->shotsCounter->count;
    shoot({0.0f, 300.0f});
    EXPECT_TRUE(board->shotPath.empty());
    EXPECT_FALSE(board->aimRoot->isVisible());
    // Two seconds give a shot that was wrongly taken the time to show in the counter.
    step(120);
    EXPECT_EQ(board->shotsCounter->count, shots);
    EXPECT_FALSE(LayerQuitLevel::hasShot);
}

} // namespace
