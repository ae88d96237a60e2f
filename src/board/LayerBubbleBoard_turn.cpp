// The turn between two shots: the delayed steps after a shot (colour changes, hoppers, rotators),
// the field's slide to its new place, the villains' and helpers' turns, the end-of-turn effects,
// the shooter's refill, and the end of the move with the combo banner, the clearing modes' win and
// the out-of-moves offer. Each step waits for the one before by a delay on the layer or on a
// small node of its own.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "board/nodes/NodeBubbleColored.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Widget.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr int kModePath = 1;
constexpr int kModeBoss = 4;
constexpr int kModeVillain = 7;

constexpr float kColourChangeWait = 0.41666666f;
constexpr float kHopperWait = 0.85f;
constexpr float kRotatorWait = 0.5f;
constexpr float kHelpersAfter = 0.25f;
constexpr float kVillainTurnStep = 0.15f;
constexpr float kVillainMoveAfter = 0.2f;
constexpr float kWormPushSeconds = 0.73333335f;
constexpr float kShortestTurn = 0.2f;
constexpr float kFlightsBeforeEnd = 0.5f;
constexpr float kRefillAfterFlights = 0.25f;

// The field slides when its first cell stands this far from its place.
constexpr float kSlideSlack = 5.0f;
// Units per second: a shift of 195 units takes 0.5 seconds, while one of 39 would take 0.1 and is
// raised to kShortestSlide.
constexpr float kSlideSpeed = 390.0f;
constexpr float kShortestSlide = 0.3f;
constexpr float kSlideCounts = 0.05f;
constexpr int kSlideRowsBelowUse = 10;
// Open space that slides below this height flies off the bottom of the screen.
constexpr float kOpenSpaceFloor = 521.0f;
constexpr int kOpenSpaceZ = 100;
constexpr float kOpenSpaceFlight = 1.1f;
constexpr float kOpenSpaceGoneY = 1380.0f;
constexpr float kOpenSpaceGoneYTall = 1540.0f;
constexpr int kCoverHidesColour = 2;
const engine::Vec2 kRotatingTopBar{360.0f, 5500.0f};

// More than this many plain bubbles gone in one move shows the combo banner.
constexpr int kComboBannerAbove = 30;
constexpr const char* kComboBanner = "nearly/real_assembly.csb";
constexpr int kComboBannerFrames = 92;
// Equals 92 frames at 60 frames a second, so a change to kComboBannerFrames needs a matching
// change here.
constexpr float kComboBannerSeconds = 1.5333333f;
constexpr int kOutOfMovesNameEntry = 1456;

// The villain of mode 7: how far it may jump and how it moves.
constexpr int kVillainRowSpread = 6;
constexpr int kVillainSearchAbove = 3;
constexpr float kVillainJumpSeconds = 0.5f;
constexpr float kVillainJumpHeight = 350.0f;
constexpr float kVillainLandSeconds = 0.33333f;
constexpr float kVillainSettleSeconds = 1.0f;
constexpr float kVillainJumpLoopAfter = 0.2333333f;
constexpr float kVillainWinLoopAfter = 2.16667f;
constexpr float kVillainWinBonusAfter = 1.5f;
constexpr int kVillainRowsKept = 5;
const PlateIdx kUnplaced{-1, -1};
// Both markers lie outside the grid but lead to different moves: from kUnplaced the villain only
// gets a cell, without a jump, while from kVillainDropped it searches up from the lowest used rows
// and then jumps.
const PlateIdx kVillainDropped{-1, -2};

} // namespace

// Settles the field one effect at a time: each branch starts one effect, returns, and comes back
// here after a delay, so later effects see the result of earlier ones. Only a pass that finds
// nothing to do goes on to advanceAfterShot.
void LayerBubbleBoard::finishShot(bool afterShot)
{
    if (!changedCells.empty()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kColourChangeWait), engine::CallFunc::create([this] {
                                               // When the new colours make a match, this chain
                                               // stops here. Calling finishShot as well would run a
                                               // second chain beside the one for the match.
                                               if (!matchAfterColorChange()) {
                                                   finishShot(true);
                                               }
                                           })));
        return;
    }
    if (moveHoppers()) {
        callLater(this, engine::CallFunc::create([this] { finishShot(true); }), kHopperWait);
        return;
    }
    // Turning can cut bubbles off from the field, so the loose ones are dropped before the next
    // pass. That pass gets false, which keeps it from turning the rotators again straight away.
    if (afterShot && popBatches == 1 && turnRotators()) {
        callLater(this, engine::CallFunc::create([this] {
                      dropUnconnectedBubbles();
                      finishShot(false);
                  }),
                  kRotatorWait);
        return;
    }
    advanceAfterShot();
}

// Picks one of four ways to go on, in this order: released helpers, the boss's turn, a villain
// that was hit, or the ordinary end of the move. Each of the first three returns, so the refill
// and onMoveEnd at the bottom belong to the ordinary case alone.
void LayerBubbleBoard::advanceAfterShot()
{
    ensureEmptyBottomRows();
    clearMarks();
    countBoardColors();
    float settle = 0.0f;
    const NodeBubble* first = nodeAt({0, 0});
    // The first cell stands for the whole field: 4 units off its place counts as settled, 6 units
    // starts a slide. Without a slide settle stays 0.
    if (first != nullptr && std::fabs(first->getPositionY() - cellPosition({0, 0}).y) > kSlideSlack) {
        settle = moveBubblesToWaitPositions();
    }
    const bool bossNeedsBubbles = LevelData::mode == kModeBoss && villainNeedsBubbles();
    // The ball is made only when no helpers are waiting. The answer in bossNeedsBubbles was taken
    // before it, so the new ball does not cancel the villain's turn below.
    if (bossNeedsBubbles && releasedHelpers.empty()) {
        if (auto* boss = dynamic_cast<NodeBubbleBoss*>(nodeAt(bossCell()))) {
            boss->generateBall();
        }
    }
    if (!releasedHelpers.empty()) {
        // Waits for the slide to finish, so that the helpers do not fire at bubbles still moving.
        runAction(engine::Sequence::create(engine::DelayTime::create(std::max(settle, kHelpersAfter)),
                                           engine::CallFunc::create([this] { fireGlowworms(); })));
        return;
    }
    if (bossNeedsBubbles) {
        villainTurn(kVillainTurnStep, true);
        return;
    }
    if (LevelData::mode == kModeVillain && villainHitThisTurn) {
        moveVillain(settle + kVillainMoveAfter);
        return;
    }
    recolorQueueToBoard();
    const bool wormsPushed = moveWorms(settle);
    checkSpreadingBubbles();
    updateFanWinds();
    // With a slide of 0.3 seconds and pushed worms, turnTime and moveEnd are about 1.03, the
    // flights start at 0.53 and the refill waits until 1.03. With neither, moveEnd is 0.2 and
    // flights 0; the refill comes at 0.25 if bubbles fly to the shooter, otherwise at once.
    const float turnTime = wormsPushed ? settle + kWormPushSeconds : settle;
    const float moveEnd = std::max(turnTime, kShortestTurn);
    const float flights = std::max(moveEnd - kFlightsBeforeEnd, 0.0f);
    flyToShooter(flights);
    if (!LayerBoosterBar::isAnyArmed() && !levelWon) {
        refillBottomBubbles(shooterFlights.empty() ? std::max(turnTime, 0.0f)
                                                   : std::max(turnTime, flights + kRefillAfterFlights));
    }
    callLater(this, engine::CallFunc::create([this] { onMoveEnd(true); }), moveEnd);
}

// Closes the move. Touch is given back before the check for a win, and the out-of-moves offer
// comes last because the count just before it can still turn the move into a win.
void LayerBubbleBoard::onMoveEnd(bool fromTurn)
{
    refreshRotatorsAndLooks();
    // Going from 50 plain bubbles to 19 is a loss of 31 and shows the banner; a loss of exactly 30
    // does not.
    if (lastBoardCount - plainBubbleCount > kComboBannerAbove && effectLayer != nullptr) {
        engine::Node* banner = engine::CSLoader::createNode(kComboBanner);
        effectLayer->addChild(banner);
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kComboBanner);
        banner->runAction(timeline);
        timeline->gotoFrameAndPlay(0, kComboBannerFrames, false);
        banner->runAction(engine::Sequence::create(engine::DelayTime::create(kComboBannerSeconds),
                                                   engine::RemoveSelf::create()));
        playSound("tf_oth_prefer");
    }
    // When the walker check returns true this call ends with touch still blocked and no offer
    // made. A caller passing false skips the check.
    if (LevelData::mode == kModePath && fromTurn && checkPathWalker()) {
        return;
    }
    touchBlocker->setEnabled(false);
    if (levelWon) {
        return;
    }
    refillLeftPlaceholder();
    if (shotsCounter->count <= 0) {
        outOfMoves = true;
    }
    countBoardColors();
    // The scan may have found the goal met with the last shot: then there is nothing to offer.
    if (levelWon || !outOfMoves) {
        return;
    }
    engine::Node* parent = getParent();
    const std::string name = stringTableEntry(kOutOfMovesNameEntry);
    // The layer is added under the same name that is looked up here, so a repeated end of move
    // does not stack a second offer.
    if (parent != nullptr && parent->getChildByName(name) == nullptr) {
        parent->addChild(LayerOutOfMoves::create(), 0, name);
    }
}

// Appends as many empty rows as there are occupied rows among the last two: none, one or two. A
// field without rows gets one.
void LayerBubbleBoard::ensureEmptyBottomRows()
{
    auto holdsCell = [this](int row) {
        for (int column = 0; column < columnCount; ++column) {
            if (field.at(PlateIdx{column, row}).kind != BubbleEmpty) {
                return true;
            }
        }
        return false;
    };
    int rows = 1;
    if (rowCount > 0) {
        rows = (holdsCell(rowCount - 1) ? 1 : 0) + (rowCount > 1 && holdsCell(rowCount - 2) ? 1 : 0);
    }
    appendEmptyRows(rows);
}

// Starts the slide of every node in the visited rows and returns how long the caller should wait.
// The set of board colours is rebuilt in the same pass.
float LayerBubbleBoard::moveBubblesToWaitPositions()
{
    boardColors.clear();
    float seconds = 0.0f;
    const float offScreen = isTallScreen() ? kOpenSpaceGoneYTall : kOpenSpaceGoneY;
    // Rows more than ten past the used ones are left out, which bounds the work on a long field;
    // the cap keeps the index inside the grid.
    for (int row = std::min(usedRows + kSlideRowsBelowUse, rowCount - 1); row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            NodeBubble* node = nodeAt(cell);
            if (node == nullptr) {
                continue;
            }
            const engine::Vec2 target = cellPosition(cell);
            const engine::Vec2 from = node->getPosition();
            // This is a time, not a length. A shift of 10 units gives about 0.026, so the node
            // still glides for 0.3 seconds, but the shift is too small to count towards the
            // returned wait.
            const float distance = std::fabs(target.y - from.y) / kSlideSpeed;
            const float duration = std::max(distance, kShortestSlide);
            if (distance > kSlideCounts) {
                seconds = duration;
            }
            node->rebuildLook();
            if (target.y < kOpenSpaceFloor && node->type == BubbleThankFairy && node->coverState != kCoverHidesColour) {
                // Open space that would slide too low leaves the field: an empty cell takes its place.
                NodeBubble* empty = NodeBubble::createByCode(0, 0, column, row);
                boardRoot->addChild(empty);
                placeBubble(cell, empty, false);
                node->setLocalZOrder(kOpenSpaceZ);
                // The node stays where it is for as long as a sliding one would need to reach the
                // floor. From 600 to 442 the floor at 521 is half way, so it waits half of the
                // duration plus 0, 0.1 or 0.2 seconds, which spreads the departures.
                const float wait = duration * (from.y - kOpenSpaceFloor) / (from.y - target.y) +
                                   static_cast<float>(std::rand() % 3) * 0.1f;
                const float awayX = from.x + static_cast<float>(std::rand() % 300) - 150.0f;
                node->runAction(engine::Sequence::create(
                    engine::DelayTime::create(wait),
                    engine::MoveTo::create(kOpenSpaceFlight, engine::Vec2(awayX, offScreen)),
                    engine::RemoveSelf::create()));
            } else {
                node->runAction(engine::EaseSineOut::create(engine::MoveTo::create(duration, target)));
            }
            // Read after the branch above, so that a cell whose node has just left is judged by
            // its replacement.
            const BoardCell& facts = field.at(cell);
            boardColors.insert(facts.matchColor);
            if (facts.kind == BubbleColored) {
                boardColors.insert(facts.colorValue);
            }
        }
    }
    auto slideTo = [seconds](engine::Node* node, const engine::Vec2& target) {
        if (node != nullptr) {
            node->runAction(engine::EaseSineOut::create(engine::MoveTo::create(seconds, target)));
        }
    };
    if (LevelData::mode == kModePath && field.isValidCell(parkingCell)) {
        slideTo(pathWalker, cellPosition(parkingCell));
    }
    // The villain and the path walker are not cell nodes, so the loop does not move them. A
    // villain that was hit is left out because moveVillain gives it a jump instead.
    if (LevelData::mode == kModeVillain && !villainHitThisTurn && field.isValidCell(villainCell)) {
        moveVillainHolder(engine::EaseSineOut::create(engine::MoveTo::create(seconds, cellPosition(villainCell))));
    }
    slideTo(topBar, field.mode == BoardGrid::kRotatingMode ? kRotatingTopBar : topLinePosition());
    return seconds;
}

// Finds a new cell for the villain and then takes one of three ways: a silent first placement, a
// win when no cell qualifies, or a jump that ends the move on landing.
void LayerBubbleBoard::moveVillain(float delay)
{
    if (villainState.bossTarget <= 0) {
        return;
    }
    // Must be read before the search, which overwrites villainCell.
    const bool firstPlacement = villainCell == kUnplaced;
    int start = 0;
    if (firstPlacement || villainCell == kVillainDropped) {
        start = usedRows - std::rand() % kVillainRowSpread;
    } else {
        // From row 20 with an average jump of 8 the start is row 12 to 17, and the search begins
        // three rows above that, at 9 to 14.
        start = villainCell.row + std::rand() % kVillainRowSpread - villainState.bossAvgJumpRows;
    }
    // A jump that would start below the last row searches from the last row.
    const int firstRow = std::min(std::max(start - kVillainSearchAbove, 1), rowCount - 1);
    // Held in 64 bits because a large random number plus j could overflow an int.
    const std::int64_t turn = std::rand();
    bool found = false;
    // Goes up row by row and stops before row 0, which is never chosen. With fewer than three
    // columns the inner loops would have nothing to visit.
    for (int row = firstRow; row >= 1 && !found && columnCount >= 3; --row) {
        // A random start that wraps round and leaves out two neighbouring columns. With 11 columns
        // and a remainder of 4, j from 1 to 9 visits 5 to 10 and then 0 to 2, skipping 3 and 4.
        auto columnAt = [this, turn](int j) { return static_cast<int>((turn + j) % columnCount); };
        for (int j = 1; j <= columnCount - 2; ++j) {
            const NodeBubble* node = nodeAt({columnAt(j), row});
            // One plain coloured bubble makes the row qualify. The cell finally taken may be
            // another one in that row, which need only be filled.
            if (node != nullptr && node->isPlainColored()) {
                villainCell = {columnAt(j), row};
                found = true;
            }
        }
        if (!found) {
            continue;
        }
        // Of the row's filled cells the last in the same order is where the villain lands.
        for (int j = 1; j <= columnCount - 2; ++j) {
            const NodeBubble* node = nodeAt({columnAt(j), row});
            if (node != nullptr && !node->isEmpty()) {
                villainCell = {columnAt(j), row};
            }
        }
    }
    // Reads villainCell when it is called, so it must run after the search. Only empty neighbours
    // are replaced; filled ones stay.
    auto fillAroundVillain = [this] {
        for (NodeBubble* next : neighbourNodes(villainCell)) {
            if (next->isEmpty()) {
                const PlateIdx cell{next->column, next->row};
                NodeBubble* bubble = NodeBubbleColored::create(randomColor());
                bubble->column = cell.column;
                bubble->row = cell.row;
                boardRoot->addChild(bubble);
                placeBubble(cell, bubble, true);
            }
        }
    };
    if (firstPlacement) {
        if (found) {
            fillAroundVillain();
        }
        return;
    }
    if (!found) {
        // No bubble left to stand on: the villain is beaten.
        villainState.bossTarget = 0;
        if (hud != nullptr) {
            hud->setGoalCount(0);
        }
        levelWon = true;
        playSound("tf_ref_song");
        if (villainSkeleton != nullptr) {
            villainSkeleton->setAnimation(0, "win1", false);
            villainSkeleton->addAnimation(0, "win2", true, kVillainWinLoopAfter);
        }
        if (villainHolderTimeline != nullptr) {
            villainHolderTimeline->gotoFrameAndPause(0);
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(kVillainWinBonusAfter),
                                           engine::CallFunc::create([this] {
                                               jumpOffRemainingBubbles();
                                               winBonus(shotsCounter->count);
                                           })));
        return;
    }
    // Kept by value for the landing step, so that the row test there uses the row chosen now.
    const int targetRow = villainCell.row;
    engine::Node* steps = engine::Node::create();
    addChild(steps);
    steps->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([this] {
            if (villainHolderTimeline != nullptr) {
                villainHolderTimeline->gotoFrameAndPause(0);
            }
            if (villainSkeleton != nullptr) {
                villainSkeleton->setAnimation(0, "Jump1", false);
                villainSkeleton->addAnimation(0, "Jump2", true, kVillainJumpLoopAfter);
            }
            // The position is worked out when the jump starts, after the delay that lets the
            // field's slide finish.
            moveVillainHolder(
                engine::JumpTo::create(kVillainJumpSeconds, cellPosition(villainCell), kVillainJumpHeight, 1));
        }),
        engine::DelayTime::create(kVillainJumpSeconds), engine::CallFunc::create([this, targetRow, fillAroundVillain] {
            playSound("tf_bea_face");
            if (villainHolderTimeline != nullptr) {
                villainHolderTimeline->gotoFrameAndPlay(0, 20, false);
            }
            if (villainSkeleton != nullptr) {
                villainSkeleton->setAnimation(0, "idle_1", true);
            }
            fillAroundVillain();
            // With the villain in row 10, 17 used rows lead to a removal (15 < 16) and 16 do not.
            // The removal branch neither frees touch nor ends the move at this point.
            if (targetRow + kVillainRowsKept < usedRows - 1) {
                removeRowsBelowVillain();
            } else {
                touchBlocker->setEnabled(false);
                refillBottomBubbles(0.0f);
                // The move ends here as every other move does, so that a last shot that hit the
                // villain still leads to the out-of-moves offer.
                onMoveEnd(true);
            }
        }),
        engine::DelayTime::create(kVillainLandSeconds), engine::CallFunc::create([this] {
            if (villainHolderTimeline != nullptr) {
                villainHolderTimeline->gotoFrameAndPlay(23, 77, true);
            }
        }),
        engine::DelayTime::create(kVillainSettleSeconds), engine::RemoveSelf::create()));
}
