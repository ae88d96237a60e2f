// Path mode's walker, the top movers and the hopping alien: movers through the field's empty cells.
// The walker climbs after every move to the highest cell it can reach and wins the level in the
// top row; top movers fly up into the highest free cells above them; the alien hops up the field
// on its charge and blasts without it.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "board/FieldSearches.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "common/NodeUtilities.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr int kPathMode = 1;
constexpr int kRotatingMode = 6;

// ---- the walker
constexpr int kWalkerZ = 11;
const engine::Vec2 kWalkerStart{360.0f, 450.0f};
// Empty rows added under the field at the start, so that the walker has cells to fly through below
// the bubbles.
constexpr int kWalkerRowsBelow = 6;
constexpr const char* kWalkerSkeleton = "les_checked/les_constrained/ParkPanda.skel";
constexpr const char* kWalkerAtlas = "les_checked/les_constrained/ParkPanda.atlas";
constexpr float kWalkerSkeletonScale = 2.0f;
constexpr float kFirstWalkAfter = 1.5f;
constexpr float kIdleAfterLanding = 0.366667f;
constexpr float kStepSeconds = 0.1f;
constexpr float kTurnSeconds = 0.05f;
// A walker this many rows above the lowest used row pulls the field down a row with each step.
constexpr int kScrollRowsAbove = 8;
constexpr int kMiddleColumn = 5;
// The negative sign turns atan2's counterclockwise angle into the engine's clockwise rotation.
// With the 90 degrees added in movePathWalker, up is 0, right is 90 and left comes out as 270.
constexpr float kRadiansToDegrees = -360.0f / 6.283185f;
// The walker that reached the top rises out of the field and the top bar's pictures cheer.
constexpr float kWinRiseAfter = 0.2f;
constexpr float kWinRiseSeconds = 0.3f;
constexpr float kWinCheerSeconds = 2.0f;
constexpr float kWinBonusAfter = 0.5f;
constexpr float kRotatingWinY = 5067.0f;
constexpr float kWinRiseLift = 60.0f;
constexpr float kWinRiseDrop = 3.0f + 433.0f;
constexpr int kParkPandaNameEntry = 1487;
constexpr int kParkCloudNameEntry = 1488;

// ---- top movers
constexpr float kMoverSecondsPerCell = 0.08f;
// Shorter than kMoverSecondsPerCell on purpose of the wait: a way of 5 cells has 4 steps and takes
// 0.24 s, while moveTopWings settles the field after 0.4 s, when the mover has landed.
constexpr float kMoverStepSeconds = 0.06f;
constexpr float kMoverIdleAfter = 0.16667f;

// ---- the alien
constexpr const char* kAlienSkeleton = "les_checked/les_keyboard/alien_monster.skel";
constexpr const char* kAlienAtlas = "les_checked/les_keyboard/alien_monster.atlas";
constexpr float kBlastSeconds = 0.53f;
constexpr float kBlastClearsAfter = 0.3f;
constexpr float kDebrisSeconds = 0.6f;
constexpr float kHopDebrisSeconds = 0.53f;
constexpr float kJumpStartSeconds = 0.8333165f;
constexpr float kJumpMidAfter = 0.15f;
constexpr float kJumpEndAfter = 0.26665f;
constexpr float kJumpTimeScale = 2.0f;
constexpr float kJumpSeconds = 0.73331654f;
constexpr float kJumpHeight = 200.0f;
constexpr int kHopTries = 100;
// Farthest hop, in rows upward; a hop of exactly this many rows is still taken.
constexpr int kHopRows = 6;
constexpr float kReserved = -2.0f;

// Rows below a reach's seed row keep what another search left in them: closed, the movers never
// go down into them.
void closeRowsBelow(BoardGrid& field, int seedRow)
{
    // A seed row at or below the last row leaves nothing to close, and the loop does not run.
    for (int row = field.rowCount - 1; row > seedRow; --row) {
        for (int column = 0; column < field.columnCount; ++column) {
            field.setVisitState(field.indexOf({column, row}), 0);
        }
    }
}

} // namespace

// Grows the model, the node grid and the scene together, one row at a time. Each new cell gets a
// real empty node, so nodeAt finds a node there as well.
void LayerBubbleBoard::appendEmptyRows(int count)
{
    for (int added = 0; added < count; ++added) {
        // The index of the new row is read before the field grows.
        const int row = rowCount;
        field.appendRows(1);
        grid.emplace_back(static_cast<std::size_t>(columnCount), nullptr);
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* empty = NodeBubble::createByCode(0, 0, column, row);
            empty->setScale(bubbleScale);
            empty->setPosition(cellPosition({column, row}));
            boardRoot->addChild(empty);
            grid.back()[static_cast<std::size_t>(column)] = empty;
            // The model takes its facts from the finished node, so the two agree from the start.
            field.setFacts(field.indexOf({column, row}), readCellFacts(*empty));
        }
    }
}

void LayerBubbleBoard::unmarkDelays()
{
    // The list is copied first, so the loop does not depend on what markCell does to the field's
    // own list.
    const std::vector<int> touched = field.touchedCells();
    for (int index : touched) {
        // -1 means unmarked. Just the delay is reset; the mark's type is handed back as it was.
        if (field.at(index).markDelay != -1.0f) {
            markCell(field.cellOf(index), -1.0f, field.at(index).markType);
        }
    }
}

// Meant for callbacks that run after a delay, such as those of hopAlien, when the bubble's cell
// may already hold another node.
void LayerBubbleBoard::refreshIfOnField(NodeBubble* node)
{
    const PlateIdx cell{node->column, node->row};
    // A node that left the field meanwhile keeps no look on the board's layers.
    if (nodeAt(cell) == node) {
        node->refresh();
        syncCell(cell);
    }
}

// ---- the walker -----------------------------------------------------------------------------

void LayerBubbleBoard::setUpPathMode()
{
    // These are reset before the mode is tested, so in other modes the walker stays null and
    // checkPathWalker and movePathWalker return early. Column -1 also tells markWalkerReach that
    // no reach has been worked out yet.
    pathWalker = nullptr;
    walkerSkeleton = nullptr;
    parkingCell = {-1, -1};
    if (LevelData::mode != kPathMode || boardRoot == nullptr || _levelUnreadable) {
        return;
    }
    ensureEmptyBottomRows();
    // The rows must exist before the reach is marked, because the search starts in the lowest of
    // them.
    appendEmptyRows(kWalkerRowsBelow);
    // pathWalker is still null here, so the reach grows from the bottom row alone and not from the
    // walker's cell.
    markWalkerReach(rowCount - 1);

    pathWalker = engine::Node::create();
    pathWalker->setPosition(kWalkerStart);
    pathWalker->setScale(bubbleScale);
    boardRoot->addChild(pathWalker, kWalkerZ);
    // The skeleton hangs under a plain node that carries position and rotation. The scales
    // multiply: the figure is drawn at twice bubbleScale.
    walkerSkeleton = engine::SkeletonAnimation::createWithBinaryFile(kWalkerSkeleton, kWalkerAtlas);
    walkerSkeleton->setScale(kWalkerSkeletonScale);
    walkerSkeleton->setAnimation(0, "idle", true);
    pathWalker->addChild(walkerSkeleton);

    // A start below the field (a short level on a tall screen) is no cell: the walker waits there.
    std::vector<PlateIdx> way = findWalkPath(cellAtPosition(kWalkerStart), parkingCell);
    // The way begins with the cell the walker stands in, which is no step. The list must hold at
    // least that cell; a start outside the field gives just it, and the walker then lands where it
    // is.
    way.erase(way.begin());
    clearMarks();
    pathWalker->runAction(engine::Sequence::create(engine::DelayTime::create(kFirstWalkAfter),
                                                   engine::CallFunc::create([this, way] {
                                                       walkerSkeleton->setAnimation(0, "fly_sart", false);
                                                       movePathWalker(way);
                                                   })));
}

// Marks which cells the walker can get to and resets parkingCell. Visit state 0 is closed, 1 is a
// start of the search and -1 is open but not reached yet.
void LayerBubbleBoard::markWalkerReach(int seedRow)
{
    usedRows = countUsedRows();
    int lowest = usedRows - 1;
    // On the first call the search begins up to four rows under the last used one: 12 used rows of
    // 20 give row 16. parkingCell still has column -1 then, so this test must come before
    // parkingCell is set below.
    if (LevelData::mode == kPathMode && parkingCell.column == -1) {
        lowest = std::min(usedRows + 4, rowCount - 1);
    }
    // A caller can move the start of the search down but not above the lowest row found here.
    const int seed = std::max(lowest, seedRow);
    // Column -1 equals no cell of the loops below, so without a walker no extra start is added.
    const PlateIdx walker = LevelData::mode == kPathMode && pathWalker != nullptr
                                ? cellAtPosition(pathWalker->getPosition())
                                : PlateIdx{-1, -1};
    // The fallback goal is the middle column in the first row under the used ones; it holds until
    // a better cell turns up.
    parkingCell = {kMiddleColumn, usedRows};
    closeRowsBelow(field, seed);
    std::vector<PlateIdx> seeds;
    for (int row = std::min(seed, rowCount - 1); row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            const int index = field.indexOf(cell);
            // The HoldsBooster fact is what makes a cell passable for the walker; a cell without
            // it is closed.
            if (!field.isValidCell(cell) || !field.at(index).has(BoardCell::HoldsBooster)) {
                field.setVisitState(index, 0);
            } else if (row == seed) {
                field.setVisitState(index, 1);
                seeds.push_back(cell);
                // When the start row lies above the fallback, the open cell nearest the middle
                // column becomes the goal. With columns 0, 3 and 8 open, 0 is taken first, 3
                // replaces it and 8 does not. A tie keeps the left one, as it was seen first.
                if (seed < parkingCell.row ||
                    (seed == parkingCell.row &&
                     std::abs(column - kMiddleColumn) < std::abs(parkingCell.column - kMiddleColumn))) {
                    parkingCell = cell;
                }
            } else if (cell == walker) {
                // The walker's own cell is a start too, so the reach also grows from where it
                // stands when bubbles cut it off from the rows below.
                field.setVisitState(index, 1);
                seeds.push_back(cell);
            } else {
                field.setVisitState(index, -1);
            }
        }
    }
    // Spreading begins only after every cell has its state. The state is tested again because an
    // earlier spread may have changed that of a later start.
    for (const PlateIdx& cell : seeds) {
        if (field.visitState(field.indexOf(cell)) == 1) {
            spreadParkableReach(cell);
        }
    }
}

std::vector<PlateIdx> LayerBubbleBoard::findWalkPath(const PlateIdx& from, const PlateIdx& to, bool topRowEnds) const
{
    // A walker beside or below the field stands in no cell: it finds no way and stays.
    if (!field.isValidCell(from)) {
        // A way of one cell means no move; checkPathWalker asks for at least two.
        return {from};
    }
    return FieldSearches::findWalkPath(field, from, to, topRowEnds);
}

// Decides after a change of the field whether the walker flies on, and returns true if it has set
// off. The caller then has a flight to wait for, which ends in movePathWalker.
bool LayerBubbleBoard::checkPathWalker()
{
    if (LevelData::mode != kPathMode || pathWalker == nullptr) {
        return false;
    }
    usedRows = countUsedRows();
    // The old goal is saved first, because markWalkerReach overwrites parkingCell.
    const PlateIdx goal = parkingCell;
    // A goal outside the field counts as free.
    const bool blocked = field.inGrid(goal) && !field.at(goal).has(BoardCell::HoldsBooster);
    const PlateIdx here = cellAtPosition(pathWalker->getPosition());
    const bool same = goal == here;
    const int row = same ? goal.row : here.row;
    // The search starts at least one row below the first free row, and lower if the walker is
    // lower: with 10 used rows, a walker in row 6 gives row 11 and one in row 14 gives row 14.
    markWalkerReach(std::max(usedRows + 1, row));

    bool walks = false;
    // Smaller rows are higher. The walker moves if the new goal is higher than its row, or if its
    // old goal is no longer passable, in which case it may also move sideways or down.
    if (parkingCell.row < row || blocked) {
        std::vector<PlateIdx> way = findWalkPath(same ? goal : here, parkingCell);
        if (way.size() >= 2) {
            way.erase(way.begin());
            if (walkerSkeleton != nullptr) {
                walkerSkeleton->setAnimation(0, "fly_sart", false);
            }
            movePathWalker(std::move(way));
            walks = true;
        }
    }
    if (!walks) {
        // No flight begins, so the goal goes back to the cell where the walker stands; otherwise
        // parkingCell would name a cell it never went to.
        parkingCell = same ? goal : here;
    }
    unmarkDelays();
    return walks;
}

// Flies one cell per call and calls itself with the rest of the way when that step ends. The call
// with an empty queue is the landing: row 0 wins the level, and any other row ends the move
// through finishWalkerMove.
void LayerBubbleBoard::movePathWalker(std::vector<PlateIdx> queue)
{
    if (pathWalker == nullptr) {
        return;
    }
    if (queue.empty()) {
        pathWalker->setRotation(0.0f);
        if (walkerSkeleton != nullptr) {
            walkerSkeleton->setAnimation(0, "fly_end", false);
            walkerSkeleton->addAnimation(0, "idle", true, kIdleAfterLanding);
        }
        if (hud != nullptr) {
            // The display shows the row index itself, so it counts down to 0 at the top.
            hud->setGoalCount(parkingCell.row);
        }
        if (parkingCell.row != 0) {
            finishWalkerMove(0.0f, false);
            return;
        }
        // Set at the landing and not after the show, so the win is already known while the walker
        // still rises.
        levelWon = true;
        const float y = LevelData::mode == kRotatingMode
                            ? kRotatingWinY
                            : std::trunc(cellPosition({0, field.startLine}).y + bubbleScale * kWinRiseLift -
                                         kWinRiseDrop);
        auto cheer = [this] {
            playSound("tf_anc_battery");
            if (topBar == nullptr) {
                return;
            }
            // The pictures are found by name; the cast gives null for a missing child as well as
            // for one that is no skeleton.
            if (auto* panda = dynamic_cast<engine::SkeletonAnimation*>(
                    topBar->getChildByName(stringTableEntry(kParkPandaNameEntry)))) {
                panda->setAnimation(0, "pass_ani", false);
            }
            if (auto* cloud = dynamic_cast<engine::SkeletonAnimation*>(
                    topBar->getChildByName(stringTableEntry(kParkCloudNameEntry)))) {
                cloud->setAnimation(0, "cloud_end", false);
            }
        };
        // The rise starts after 0.2 s and takes 0.3 s, the cheer gets 2 s and callLater adds 0.5
        // s, so the remaining bubbles jump off 3 s after the landing.
        pathWalker->runAction(engine::Sequence::create(
            engine::DelayTime::create(kWinRiseAfter),
            engine::MoveTo::create(kWinRiseSeconds, engine::Vec2(kWalkerStart.x, y)), engine::Hide::create(),
            engine::CallFunc::create(cheer), engine::DelayTime::create(kWinCheerSeconds),
            engine::CallFunc::create([this] {
                callLater(this, engine::CallFunc::create([this] {
                              jumpOffRemainingBubbles();
                              // The shots are counted when the bonus starts, not when the walker
                              // lands.
                              winBonus(shotsCounter != nullptr ? shotsCounter->count : 0);
                          }),
                          kWinBonusAfter);
            })));
        return;
    }

    // Copied, because erasing the front would leave a reference to it invalid.
    const PlateIdx step = queue.front();
    queue.erase(queue.begin());
    const engine::Vec2 target = cellPosition(step);
    const engine::Vec2 from = pathWalker->getPosition();
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * kRadiansToDegrees + 90.0f;
    playSound("tf_cup_postfix");
    // The angle lies between -90 and 270, so adding 360 before the remainder keeps the result from
    // 0 to 359. A target straight to the left gives -90 and becomes 270.
    int facing = (static_cast<int>(std::trunc(angle)) + 360) % 360;
    // The walker never shows its side: straight right and left lean up a little.
    if (facing == 270) {
        facing = 300;
    } else if (facing == 90) {
        facing = 60;
    }
    engine::Vec2 walkTo = target;
    // With 20 used rows, a step into row 12 is the first that scrolls, as the difference is then
    // 8.
    if (usedRows - step.row >= kScrollRowsAbove) {
        // High above the bubbles' bottom: the lowest row falls and the field slides down one row.
        bool fell = false;
        // An empty field gives -1 here, and the loop condition then keeps it from running.
        const int lowest = std::min(usedRows, rowCount) - 1;
        for (int column = 0; lowest >= 0 && column < columnCount; ++column) {
            NodeBubble* node = nodeAt({column, lowest});
            if (node != nullptr && !node->isEmpty()) {
                // dropBubble gets only the node, so its position is set to the cell it is found
                // in.
                node->column = column;
                node->row = lowest;
                dropBubble(node);
                fell = true;
            }
        }
        if (fell) {
            playSound("tf_evi_wide");
        }
        // The count goes down before the positions are asked for, and it does so even when the row
        // was empty. The loop then moves the bubbles to what cellPosition gives for the shorter
        // field.
        --usedRows;
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < columnCount; ++column) {
                NodeBubble* node = nodeAt({column, row});
                if (node != nullptr && !node->isEmpty()) {
                    // Steps follow each other closely, so the slide of the last step may still be
                    // running; two moves at once would pull the bubble to different places. Other
                    // running actions of the bubble end here too.
                    node->stopAllActions();
                    node->runAction(engine::MoveTo::create(kStepSeconds, cellPosition({column, row})));
                }
            }
        }
        if (topBar != nullptr) {
            // The top bar takes the same time as the bubbles, so it stays in line with the field.
            topBar->runAction(engine::MoveTo::create(kStepSeconds, topLinePosition()));
        }
        // The field comes down to the walker: it keeps its height.
        walkTo = {target.x, from.y};
    }
    pathWalker->stopAllActions();
    // The turn takes half the time of the move, so the callback comes when the move is done. That
    // callback starts the next step, which stops this very sequence; the rest of the way is
    // therefore handed on as a copy.
    pathWalker->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kStepSeconds, walkTo),
                              engine::RotateTo::create(kTurnSeconds, static_cast<float>(facing))),
        engine::CallFunc::create([this, step, queue] {
            if (hud != nullptr) {
                hud->setGoalCount(step.row);
            }
            movePathWalker(queue);
        })));
}

// ---- top movers -------------------------------------------------------------------------------

float LayerBubbleBoard::moveTopWings()
{
    std::size_t longest = 0;
    if (hasTopMovers) {
        const int lowest = usedRows;
        // Marks left by earlier searches are cleared first, so the states read below come from
        // this reach.
        clearMarks();
        markTopMoverReach(lowest);
        std::vector<PlateIdx> empties;
        std::vector<NodeBubble*> movers;
        for (int row = 0; row < std::min(lowest, rowCount); ++row) {
            for (int column = 0; column < columnCount; ++column) {
                const PlateIdx cell{column, row};
                const int index = field.indexOf(cell);
                if (field.visitState(index) != 1) {
                    continue;
                }
                if (field.at(index).isEmpty()) {
                    empties.push_back(cell);
                } else if (field.at(index).has(BoardCell::TopMover)) {
                    if (NodeBubble* node = nodeAt(cell)) {
                        // The mover's own position is set from the grid, as the flight loop reads
                        // its start from the node.
                        node->column = column;
                        node->row = row;
                        // The scan goes from the top down and each find is put in front, so the
                        // lowest movers fly first and, within a row, the rightmost.
                        movers.insert(movers.begin(), node);
                    }
                }
            }
        }
        // A mover that hangs no more and that the reach found as well flies once.
        for (NodeBubble* node : moverQueue) {
            // Movers queued elsewhere go behind those the reach found, and one that is in both
            // lists is not added again.
            if (std::find(movers.begin(), movers.end(), node) == movers.end()) {
                movers.push_back(node);
            }
        }
        moverQueue.clear();
        // As many movers try as there were free cells when the flights began: a mover that finds no
        // way still takes its cell off the list, and the movers after it keep their turns.
        const std::size_t tries = std::min(movers.size(), empties.size());
        for (std::size_t k = 0; k < tries && !empties.empty(); ++k) {
            NodeBubble* mover = movers[k];
            // The first cell of the highest row wins, so at the start that is the leftmost free
            // one.
            auto highest = std::min_element(empties.begin(), empties.end(),
                                            [](const PlateIdx& a, const PlateIdx& b) { return a.row < b.row; });
            const PlateIdx from{mover->column, mover->row};
            // Passed over if the best free cell is not higher than the mover, or if the mover is
            // no longer in its cell. The free cell then stays on the list for the next one.
            if (highest->row >= from.row || nodeAt(from) != mover) {
                continue;
            }
            // Copied before the erase, which makes the iterator invalid.
            const PlateIdx to = *highest;
            empties.erase(highest);
            // The way ends in the cell given to this mover and nowhere else: another top-row cell
            // may be another mover's.
            std::vector<PlateIdx> way = findWalkPath(from, to, false);
            if (way.size() < 2) {
                continue;
            }
            // The old cell is emptied before flyTopMover enters the mover at its goal, so the grid
            // does not hold it twice.
            putEmptyCell(from, false);
            mover->markDelay = -1.0f;
            if (mover->flyAnim) {
                mover->flyAnim->setAnimation(0, "fly_go", true);
            }
            // The length is taken with the start cell still in it, which makes the wait a little
            // longer than the flight.
            longest = std::max(longest, way.size());
            way.erase(way.begin());
            flyTopMover(mover, way);
            // The cell just left is free for a later mover, though the number of tries stays as it
            // was.
            empties.push_back(from);
        }
        unmarkDelays();
    }
    const float delay = static_cast<float>(longest) * kMoverSecondsPerCell;
    // This is scheduled even if nothing flew or there are no movers; the delay is then 0 and the
    // turn still goes on.
    auto settle = engine::CallFunc::create([this] {
        dropUnconnectedBubbles();
        advanceAfterShot();
    });
    callLater(this, settle, delay);
    return delay;
}

// Works like markWalkerReach, but passes through empty cells and sets no goal. moveTopWings reads
// the result as visit state 1.
void LayerBubbleBoard::markTopMoverReach(int seedRow)
{
    // A start above the used rows' end is moved to the last used row: with 12 used rows, 5 becomes
    // 11, while 12 stays 12.
    const int seed = seedRow < usedRows ? usedRows - 1 : seedRow;
    closeRowsBelow(field, seed);
    std::vector<PlateIdx> seeds;
    for (int row = std::min(seed, rowCount - 1); row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            const int index = field.indexOf(cell);
            const BoardCell& facts = field.at(index);
            // A delay of 0 or more means the bubble is already marked, so its cell is closed to
            // the movers.
            if (!field.isValidCell(cell) || facts.markDelay >= 0.0f) {
                field.setVisitState(index, 0);
            } else if (row == seed) {
                const bool open = facts.isEmpty() || facts.has(BoardCell::TopMover);
                field.setVisitState(index, open ? 1 : 0);
                if (open) {
                    seeds.push_back(cell);
                }
            } else {
                field.setVisitState(index, -1);
            }
        }
    }
    for (const PlateIdx& cell : seeds) {
        const int index = field.indexOf(cell);
        // A mover in the start row counts as reached, but the spread does not start from it, only
        // from empty cells.
        if (field.visitState(index) == 1 && !field.at(index).has(BoardCell::TopMover)) {
            spreadTopReach(cell);
        }
    }
}

// Expects the way without its start cell; the last entry is the goal.
void LayerBubbleBoard::flyTopMover(NodeBubble* node, const std::vector<PlateIdx>& queue)
{
    if (node == nullptr || queue.empty()) {
        return;
    }
    // The grid has the mover at its goal at once; on screen it flies there cell by cell.
    const engine::Vec2 at = node->getPosition();
    placeBubble(queue.back(), node, true);
    // Placing the node comes with its new cell, so the position read before is set again and the
    // flight starts where the mover was seen.
    node->setPosition(at);
    std::vector<engine::FiniteTimeAction*> flight;
    for (const PlateIdx& cell : queue) {
        flight.push_back(engine::MoveTo::create(kMoverStepSeconds, cellPosition(cell)));
    }
    flight.push_back(engine::CallFunc::create([node] {
        node->setRotation(0.0f);
        if (node->flyAnim) {
            node->flyAnim->setAnimation(0, "fly_end", false);
            node->flyAnim->addAnimation(0, "idle", true, kMoverIdleAfter);
        }
    }));
    node->runAction(engine::Sequence::create(flight));
}

// ---- the hopping alien ------------------------------------------------------------------------

int LayerBubbleBoard::hopAlien(NodeBubble* node)
{
    if (node == nullptr) {
        return 1;
    }
    if (node->alienAnim) {
        node->alienAnim->setVisible(false);
    }
    const engine::Vec2 at = node->getPosition();
    // The alien leaves the cell: its mark goes from the node and the model.
    auto leave = [this](NodeBubble* alien) {
        alien->alienVariant = 0;
        alien->hopMark = false;
        refreshIfOnField(alien);
    };
    if (node->alienVariant < 1) {
        playSound("tf_dia_practice");
        playSkeletonEffect(kAlienSkeleton, kAlienAtlas, "blast", kBlastSeconds, at);
        // The blast effect is on its way for 0.3 s before the alien's look is cleared from the
        // bubble.
        node->runAction(engine::Sequence::create(engine::DelayTime::create(kBlastClearsAfter),
                                                 engine::CallFunc::create([node, leave] { leave(node); })));
        return 1;
    }
    playSkeletonEffect(kAlienSkeleton, kAlienAtlas, "jump_debris", kDebrisSeconds, at);

    // The tries draw from one sequence seeded by a single draw: an empty pool would reseed the
    // generator from the clock at every draw, and tries in one microsecond would all be one try.
    std::minstd_rand tries(static_cast<std::minstd_rand::result_type>(rands.empty() ? std::rand()
                                                                                     : randomPoolIndex()));
    // The generator is held by reference, so the draws continue one sequence. It is a local, and
    // draw must not be kept beyond this call. The mask keeps the number from being negative.
    const std::function<int()> draw = [&tries] { return static_cast<int>(tries() & 0x7FFFFFFF); };
    // What others reserved before (the level's tickets, a helper's pick) stays theirs.
    std::vector<char> reservedBefore(static_cast<std::size_t>(field.cellCount()), 0);
    // Just touched cells are looked at; the others keep the 0 they were filled with.
    for (int index : field.touchedCells()) {
        reservedBefore[static_cast<std::size_t>(index)] = field.at(index).markDelay == kReserved ? 1 : 0;
    }
    NodeBubble* target = nullptr;
    std::vector<int> refused;
    for (int attempt = 0; attempt < kHopTries && target == nullptr; ++attempt) {
        const int index = FieldSearches::pickRandomPlainBubble(field, false, draw);
        // A negative index means there was nothing to pick, so further tries would be useless.
        if (index < 0) {
            break;
        }
        NodeBubble* picked = nodeAt(field.cellOf(index));
        // Positive is upward. From row 9, a pick in row 3 rises 6 and is taken, row 2 rises 7 and
        // is refused, and row 9 itself gives 0 and is refused.
        const int rise = node->row - field.cellOf(index).row;
        if (picked != nullptr && rise > 0 && rise <= kHopRows && !picked->hopMark) {
            target = picked;
        } else if (reservedBefore[static_cast<std::size_t>(index)] == 0) {
            // A cell that was reserved before the tries is left off this list, or the loop below
            // would free it.
            refused.push_back(index);
        }
    }
    // What the tries reserved and did not take is free for the other picks of the turn.
    for (int index : refused) {
        field.setMarkDelay(index, -1.0f);
    }
    if (target == nullptr) {
        leave(node);
        return 1;
    }
    // Called after the refused cells are freed, so their marks are no longer set.
    showMarksOnNodes();
    playSound("tf_int_yourselves");
    playSkeletonEffect(kAlienSkeleton, kAlienAtlas, "jump_debris", kHopDebrisSeconds, at);
    if (engine::SkeletonAnimation* jump =
            playSkeletonEffect(kAlienSkeleton, kAlienAtlas, "jump_start", kJumpStartSeconds, at)) {
        jump->addAnimation(0, "jump_mid", false, kJumpMidAfter);
        jump->addAnimation(0, "jump_end", false, kJumpEndAfter);
        jump->setTimeScale(kJumpTimeScale);
        // Copied at take-off, because the member may have changed by the time the callback runs at
        // the end of the jump.
        const bool removeThree = lastShotWasKind65;
        // Both bubbles may leave the board during the jump; the references keep them alive until
        // the landing callback has used them.
        const engine::RefPtr<NodeBubble> alien(node);
        const engine::RefPtr<NodeBubble> landing(target);
        jump->runAction(engine::Sequence::create(
            engine::JumpTo::create(kJumpSeconds, target->getPosition(), kJumpHeight, 1),
            engine::CallFunc::create([this, alien, landing, removeThree, leave] {
                if (!removeThree) {
                    leave(alien.get());
                }
                refreshIfOnField(landing.get());
            })));
    } else if (!lastShotWasKind65) {
        // Without an effect there is no landing callback, so the alien leaves its cell right away.
        leave(node);
    }
    // The target is marked at take-off, so another alien hopping before the landing refuses it.
    // Its look is refreshed only on landing.
    target->hopMark = true;
    target->alienVariant = 0;
    syncCell({target->column, target->row});
    return 1;
}
