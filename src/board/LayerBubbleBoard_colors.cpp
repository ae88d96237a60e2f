// The shooter's colours and the board scan: which colours the field still holds, the colour of
// every new ball (with the help search), and the levels that are won by clearing something.

#include "board/BoardScan.h"
#include "board/LayerBubbleBoard.h"
#include "board/ShooterColors.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "engine/actions/ActionInstant.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

// Turns a scan of the field into the state the shooter and the win check work from.
// countBoardColors writes scan results back to the nodes, publishes the colours, counts and node
// lists, and starts the win when a clearing goal is met. pickBottomBubbleColor, randomColor and
// recolorQueueToBoard choose from boardColors, so a scan must follow a change of the field before
// their choice fits it.
constexpr int kModeClear = 0;
constexpr int kModeGoalBubbles = 5;
constexpr int kModeRotating = 6;
// A countdown bubble counts down while it lies within this many rows of the last row in use.
constexpr int kCountdownRows = 8;
constexpr int kCoverHidesColour = 2;
constexpr int kCrownRowsBeyondSight = 2;
constexpr float kWinShowDelay = 0.5f;

} // namespace

int LayerBubbleBoard::helpChance(int level, int playTimes)
{
    return ShooterColors::helpChance(level, playTimes);
}

// Draws from the level's own list, whatever the field still holds. Red stands in for an empty
// list, where the remainder would divide by zero.
BubbleColors LayerBubbleBoard::randomLevelColor()
{
    const std::vector<BubbleColors>& pool = LevelData::randomColors;
    if (pool.empty()) {
        return ColorRed;
    }
    return pool[static_cast<std::size_t>(randomPoolIndex()) % pool.size()];
}

BubbleColors LayerBubbleBoard::randomColor()
{
    return static_cast<BubbleColors>(ShooterColors::randomColor(boardColors, randomPoolIndex));
}

// The search is handed over as a callback, so findBestShot runs only if pickBallColor calls it.
BubbleColors LayerBubbleBoard::pickBottomBubbleColor()
{
    return static_cast<BubbleColors>(ShooterColors::pickBallColor(LevelData::orderColors, boardColors,
                                                                   helpChance(level, levelPlayTimes), randomPoolIndex,
                                                                   [this] { return findBestShot(); }));
}

std::vector<int> LayerBubbleBoard::findBestShot()
{
    // Stays empty unless kindOnBoard marks BubbleKind44, so on other boards the search gets no
    // extra step after a flood.
    BestShot::AfterFlood setOff;
    if (kindOnBoard[BubbleKind44]) {
        setOff = [this](BoardGrid&, const std::vector<int>& collected) {
            for (int index : collected) {
                triggerVolcanoesAround(nodeAt(field.cellOf(index)));
            }
        };
    }
    return _bestShot.find(field, bottomBubblePoses[0], isTallScreen(), setOff);
}

void LayerBubbleBoard::countBoardColors()
{
    BoardScan::scan(field, _scan);
    // An object part takes the colour of the head beside it; the colours are counted again with
    // the parts that changed.
    bool partChanged = false;
    for (int index : _scan.objectHeads) {
        const PlateIdx cell = field.cellOf(index);
        const NodeBubble* head = nodeAt(cell);
        for (NodeBubble* part : neighbourNodes(cell)) {
            if (part->type == BubbleCoreSurround && part->color != head->color) {
                part->color = head->color;
                part->refresh();
                // The second scan reads `field`, not the nodes, so the new colour has to be synced
                // first.
                syncCell({part->column, part->row});
                partChanged = true;
            }
        }
    }
    for (const BoardScanResult::KindChange& change : _scan.kindChanges) {
        NodeBubble* node = nodeAt(field.cellOf(change.index));
        if (node != nullptr && node->type != change.kind) {
            node->type = static_cast<BubbleTypes>(change.kind);
            node->refresh();
            syncCell(field.cellOf(change.index));
        }
    }
    // Waits until both loops are done, because the scan writes into the same _scan they walk
    // through. A kind change alone does not lead to a second scan.
    if (partChanged) {
        BoardScan::scan(field, _scan);
    }
    boardColors = _scan.colors;
    plainBubbleCount = _scan.plainBubbles;
    gemCount = _scan.gems;
    hoppersPresent = _scan.hoppers;
    hasTopMovers = _scan.topMovers;
    // Both node lists are rebuilt on each scan, so they keep no pointers from an earlier state of
    // the field.
    objectHeads.clear();
    for (int index : _scan.objectHeads) {
        objectHeads.push_back(nodeAt(field.cellOf(index)));
    }
    countdownBubbles.clear();
    for (int index : _scan.countdowns) {
        NodeBubble* node = nodeAt(field.cellOf(index));
        countdownBubbles.push_back(node);
        if (auto* countdown = dynamic_cast<NodeBubbleKind33*>(node)) {
            // The division turns the field index into a row. With 11 columns and 20 used rows,
            // index 143 is row 13, and 13 > 12 holds; row 12 is still too far up.
            const bool nearBottom =
                index / columnCount > usedRows - kCountdownRows && countdown->coverState != kCoverHidesColour;
            // The look is rebuilt only when the state flips, not on each scan.
            if (countdown->active != nearBottom) {
                countdown->active = nearBottom;
                countdown->refresh();
            }
        }
    }
    // A level without a field is left at once, never won by its empty field.
    if (levelWon || _levelUnreadable) {
        // Leaving here once levelWon is set also keeps a later scan from scheduling the win twice;
        // the colours and lists above are up to date by then.
        return;
    }
    const int mode = goalMode();
    if (hud != nullptr && mode == kModeClear) {
        hud->setGoalCount(plainBubbleCount);
    } else if (hud != nullptr && mode == kModeGoalBubbles) {
        hud->setGoalCount(0);
    }
    ClearingGoal goal;
    goal.mode = mode;
    goal.shotsLeft = shotsCounter != nullptr ? shotsCounter->count : 0;
    // The centre is looked at only in the rotating mode; in other modes the flag stays false.
    goal.centreFree = mode == kModeRotating && BoardScan::centreIsFree(field, centreCell);
    if (!BoardScan::clearingModeWon(_scan, goal)) {
        return;
    }
    if (hud != nullptr && mode == kModeRotating) {
        hud->setGoalCount(0);
    }
    // Set before the delay starts, so fireShot refuses further shots while the win is pending.
    levelWon = true;
    callLater(this, engine::CallFunc::create([this] {
                  jumpOffRemainingBubbles();
                  // The counter is read when the callback runs, not when the win is found.
                  winBonus(shotsCounter != nullptr ? shotsCounter->count : 0);
              }),
              kWinShowDelay);
}

void LayerBubbleBoard::recolorQueueToBoard()
{
    // With no colour left on the field there is nothing to change to, so the queue keeps its
    // balls.
    if (boardColors.empty()) {
        return;
    }
    for (std::size_t i = 0; i < shooterQueue.size(); ++i) {
        NodeBubble* ball = shooterQueue[i];
        // Only plain coloured balls whose colour has left the field are changed; empty slots,
        // placeholders and special balls stay as they are.
        if (ball == nullptr || ball->type != BubbleColored || boardColors.contains(ball->color)) {
            continue;
        }
        ball->color = randomColor();
        ball->refresh();
        // Index 0 is the loaded ball, the one fireShot takes, so only its change calls for the
        // crown check and new shooter colours.
        if (i == 0) {
            checkCrownChange(visibleRowLimit + kCrownRowsBeyondSight);
            updateShooterColors();
        }
    }
}

int LayerBubbleBoard::majorityColor(const std::vector<PlateIdx>& cells) const
{
    return BoardScan::majorityColor(field, cells);
}

int LayerBubbleBoard::countColorGroups()
{
    return BoardScan::countColorGroups(field, _flood);
}
