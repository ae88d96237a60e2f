// The end of a move on the editor's field and what the specials do between moves: worms, the
// re-lay, the spreading pass, counters, gears, elves and cannons.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleCannon.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCounter.h"
#include "board/nodes/NodeBubbleKind12.h"
#include "board/nodes/NodeBubbleKind19.h"
#include "board/nodes/NodeBubbleKind25.h"
#include "board/nodes/NodeBubbleKind30.h"
#include "board/nodes/NodeBubbleKind32.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "board/nodes/NodeBubbleKind35.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "board/nodes/NodeBubbleWorm.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Widget.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/NodeShooterBall.h"

namespace {

// Used twice: as the settle time of a turn in which a worm acted, and as the wait before the
// bubble it spat is shown.
constexpr float kWormSettle = 0.73333335f;
constexpr int kRelayRowsBelow = 10;
constexpr float kRelaySpeed = 500.0f;
constexpr float kRelayMinimum = 0.25f;
// Measured in seconds of travel, not in units: at 500 units per second it stands for 25 units, so
// smaller shifts do not set the duration.
constexpr float kRelayMoved = 0.05f;
constexpr float kOffScreenLine = 521.0f;
constexpr float kOffScreenTop = 1380.0f;
constexpr float kOffScreenTopTall = 1540.0f;
constexpr float kOffScreenSeconds = 1.1f;
constexpr int kOpenSpaceZ = 100;
constexpr float kGearStepMinimum = 0.2f;
constexpr float kFlyLead = 0.5f;
constexpr float kRefillAfterFlight = 0.25f;
// Longer than kGearTurn (0.39 against 0.33 s), so the grid writes at the end of a gear's turn come
// before endMove refreshes the cells.
constexpr float kSpreadingWait = 0.39f;
constexpr float kElvesMinimum = 0.25f;
constexpr int kBannerDrop = 30;
constexpr int kOutOfMovesEntry = 1456;
// Limits the search for a different colour, so a field where one colour is left cannot loop
// forever.
constexpr int kColorSwapDraws = 11;
constexpr int kNearRows = 8;
constexpr int kSpreadRowsMore = 2;
constexpr float kCounterShow = 0.48333332f;
constexpr float kGearTurn = 0.33f;
constexpr float kMarkerCheck = 0.1f;
constexpr float kElfFlight = 0.333333f;
constexpr float kElfLinger = 0.46666f;
// The flight of a third of a second plus 0.4 s, so the pop comes while the last animation is
// playing.
constexpr float kElfHit = 0.333333f + 0.4f;
constexpr float kElfWait = 0.25f;

// Colours 1 to 8 may enter the set of colours on the field; 0 and 9 or more are kept out.
bool isShootable(int colour)
{
    return colour >= 1 && colour <= 8;
}

} // namespace

// Runs the end of a move in a fixed order: worms, re-lay, elves, spreading pass, shooter refill,
// then the timed steps that finish in endMove. settle carries the time the field needs to come to
// rest, and the later delays are built on it.
void LevelEditorLayer::advanceAfterShot()
{
    clearMarks();
    countBoardColors();
    float settle = 0.0f;
    bool wormsSpat = false;
    // Worms wait while elves are on the field, because the elves' hits are still to change the
    // board.
    if (elves.empty()) {
        wormsSpat = advanceWorms();
        if (wormsSpat) {
            settle = kWormSettle;
        }
    }
    // The worms shift bubbles in the grid without moving the nodes, so the re-lay is needed even
    // when the line count has stayed the same.
    if (wormsSpat || lineCount != shotStartLineCount) {
        settle = relayField(settle, wormsSpat);
    }
    // The elves cut the turn short: no refill, no gears and no endMove from this call. fireElves
    // empties the list, so a later call can run the remaining steps.
    if (!elves.empty()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(std::max(kElvesMinimum, settle)),
                                           engine::CallFunc::create([this] { fireElves(); })));
        return;
    }
    recolorShooterQueue();
    // The result tells whether a gear is present, and its one use is to lengthen the wait before
    // endMove.
    const bool spreading = checkSpreadingBubbles();
    refreshEmptyCells();
    // With settle 0 the gears turn after 0.2 s and the flyers leave at once. With settle 0.733 the
    // gears turn after 0.733 s and the flyers leave after 0.233 s.
    const float gearStep = std::max(kGearStepMinimum, settle);
    const float flight = std::max(0.0f, gearStep - kFlyLead);
    // Read before flyToShooter runs, so the refill time does not depend on what that call does
    // with the list.
    const bool carriers = !shooterFlyers.empty();
    flyToShooter(flight);
    // With carriers the refill waits at least 0.25 s after they set off: settle 0 gives 0.25 s,
    // while settle 0.733 stays 0.733 s because 0.233 + 0.25 is less. While a booster is armed no
    // refill is made here.
    if (!LayerBoosterBar::isAnyArmed() && !levelDone) {
        refillBottomBubbles(carriers ? std::max(settle, flight + kRefillAfterFlight) : std::max(0.0f, settle));
    }
    runEndOfMoveSteps(gearStep, spreading);
}

void LevelEditorLayer::runEndOfMoveSteps(float gearStep, bool spreading)
{
    runAction(engine::Sequence::create(
        engine::DelayTime::create(gearStep), engine::CallFunc::create([this] { turnGearBubbles(); }),
        engine::DelayTime::create(spreading ? kSpreadingWait : 0.0f), engine::CallFunc::create([this] { endMove(); })));
}

// Slides each bubble to the place its grid cell now has, rebuilds colorSet on the way and returns
// the settle time for the steps that follow. Rows are walked from the bottom up, starting up to
// ten rows below the last line.
float LevelEditorLayer::relayField(float settle, bool /*wormsSpat*/)
{
    colorSet.clear();
    const float top = isTallScreen() ? kOffScreenTopTall : kOffScreenTop;
    for (int row = std::min(lineCount + kRelayRowsBelow, rows - 1); row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->isEmpty()) {
                continue;
            }
            const engine::Vec2 target = cellPosition({column, row});
            const engine::Vec2 at = node->getPosition();
            const float distance = std::fabs(target.y - at.y) / kRelaySpeed;
            const float duration = std::max(kRelayMinimum, distance);
            node->refresh();
            // A bubble that moves replaces the running settle time, and the bubbles after it and
            // the frame use the new value. A drop of 200 units gives 0.4 s; one of 50 units takes
            // 0.1 s and is raised to 0.25 s.
            if (distance > kRelayMoved) {
                settle = duration;
            }
            // A fairy that would come to rest below this line leaves the field: its cell turns
            // empty now and the node flies out over the top.
            if (node->type == BubbleThankFairy && target.y < kOffScreenLine) {
                putEmptyCell({column, row}, false);
                node->setLocalZOrder(kOpenSpaceZ);
                // A cell that does not move leaves at once rather than after a division by zero.
                const float travelled = at.y - target.y;
                const float share = travelled != 0.0f ? (at.y - kOffScreenLine) / travelled : 0.0f;
                // share is the part of the slide done when the fairy crosses the line. Going from
                // y 621 to 421 it is (621 - 521) / 200 = 0.5, so it waits half the settle time
                // plus 0 to 0.2 s. A start below the line gives a negative share, which is cut to
                // 0.
                const float wait = std::max(0.0f, settle * share) + static_cast<float>(std::rand() % 3) * 0.1f;
                const float x = target.x + static_cast<float>(std::rand() % 300) - 150.0f;
                node->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                         engine::MoveTo::create(kOffScreenSeconds, engine::Vec2(x, top)),
                                                         engine::RemoveSelf::create()));
            } else {
                node->runAction(engine::EaseSineOut::create(engine::MoveTo::create(settle, target)));
            }
            if (isShootable(node->color)) {
                colorSet.insert(node->color);
            }
            // A two-coloured bubble adds both of its colours.
            if (const NodeBubbleColored* plain = node->type == BubbleColored ? node->asColored() : nullptr;
                plain != nullptr && isShootable(plain->secondColor)) {
                colorSet.insert(plain->secondColor);
            }
        }
    }
    // The frame uses the final settle time and the same easing as the bubbles, so they slide
    // together.
    if (boardFrame != nullptr) {
        boardFrame->runAction(engine::EaseSineOut::create(engine::MoveTo::create(settle, topLinePosition())));
    }
    return settle;
}

// Lets each worm in the visible rows act towards the side it faces. It changes grid cells and
// column numbers but leaves the shifted nodes where they are on screen; relayField moves them
// afterwards. The result is true if at least one worm found room.
bool LevelEditorLayer::advanceWorms()
{
    bool anySpat = false;
    const int lowest = std::min(lineCount, rows) - 1;
    // The window ends at the last line: with lineCount 20 and visibleLines 12, and a start line of
    // 8 or less, it covers rows 19 down to 8.
    for (int row = lowest; row > lowest - visibleLines && row >= std::max(0, LevelData::startLine); --row) {
        // Odd rows hold one cell fewer.
        const int last = (row & 1) == 0 ? columns : columns - 1;
        for (int column = 0; column < last; ++column) {
            auto* worm = dynamic_cast<NodeBubbleWorm*>(grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            if (worm == nullptr || worm->type != BubbleWorm) {
                continue;
            }
            const int step = worm->wormFacesRight ? 1 : -1;
            int empty = -1;
            // Looks for the first empty cell ahead. Another worm blocks the way, so a shift cannot
            // push one worm with another's bubble.
            for (int at = column + step; at >= 0 && at < last; at += step) {
                const NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(at)];
                if (node->type == BubbleWorm) {
                    break;
                }
                if (node->isEmpty()) {
                    empty = at;
                    break;
                }
            }
            bool spat = false;
            // Having room counts as acting even with no charges left: shrink is told so and the
            // field is re-laid, but no new bubble is made.
            if (empty >= 0) {
                spat = true;
                if (worm->wormCharges >= 1) {
                    // The bubbles between move one cell away from the worm; the empty cell comes
                    // to lie beside it and takes the new bubble.
                    std::vector<NodeBubble*>& line = grid[static_cast<std::size_t>(row)];
                    // Kept aside because the loop overwrites its cell. For a worm at 2 facing
                    // right with the gap at 5, cell 5 takes the bubble from 4 and 4 the one from
                    // 3, and the empty node goes to 3. With the gap at 3 the loop does not run.
                    NodeBubble* hole = line[static_cast<std::size_t>(empty)];
                    for (int at = empty; at != column + step; at -= step) {
                        line[static_cast<std::size_t>(at)] = line[static_cast<std::size_t>(at - step)];
                        line[static_cast<std::size_t>(at)]->column = at;
                    }
                    const int beside = column + step;
                    line[static_cast<std::size_t>(beside)] = hole;
                    hole->column = beside;
                    NodeBubbleColored* bubble = NodeBubbleColored::create(randomColor());
                    boardNode->addChild(bubble);
                    placeBubble({beside, row}, bubble, true);
                    // Set after placeBubble so that the slide starts at the worm. The bubble stays
                    // hidden until the settle time has passed.
                    bubble->setPosition(worm->getPosition());
                    bubble->setVisible(false);
                    bubble->runAction(
                        engine::Sequence::create(engine::DelayTime::create(kWormSettle), engine::Show::create()));
                }
            }
            worm->shrink(spat);
            anySpat = anySpat || spat;
        }
    }
    return anySpat;
}

// Makes one pass from the bottom up over the bubbles that change between moves. Flags collect what
// happened, so each sound is played once however many bubbles took part. The returned flag says
// whether there is a gear in the scanned rows.
bool LevelEditorLayer::checkSpreadingBubbles()
{
    bool colourSwap = false;
    bool toggle = false;
    bool cannonFired = false;
    bool thorn = false;
    bool countdownNear = false;
    bool countdownDone = false;
    bool fade = false;
    bool vine = false;
    bool rotator = false;
    // Starts on the row just below the last line when the grid has one, so visited is 0 there and
    // 1 on the last line.
    const int first = lineCount < rows ? lineCount : lineCount - 1;
    for (int row = first, visited = 0; row >= 0; --row, ++visited) {
        const bool near = visited < visibleLines + kSpreadRowsMore;
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            rotator = rotator || node->type == BubbleRotator;
            if (near) {
                if (auto* arrow = dynamic_cast<NodeBubbleKind12*>(node)) {
                    arrow->switchState();
                }
                if (auto* hanging = dynamic_cast<NodeBubbleKind19*>(node)) {
                    hanging->switchHang();
                }
                if (auto* swap = dynamic_cast<NodeBubbleKind25*>(node)) {
                    int colour = swap->color;
                    // Stops at the first colour that differs. If every draw gives the old colour,
                    // the bubble keeps it.
                    for (int draw = 0; draw < kColorSwapDraws; ++draw) {
                        colour = randomColor();
                        if (colour != swap->color) {
                            break;
                        }
                    }
                    swap->setColor(colour);
                    colourSwap = true;
                }
                if (auto* cannon = dynamic_cast<NodeBubbleCannon*>(node)) {
                    // The call stands first on purpose: with cannonFired on the left, the || would
                    // skip every cannon after the first one that fired.
                    cannonFired = cannonPlaceBubble(cannon) || cannonFired;
                }
                if (auto* thornBubble = dynamic_cast<NodeBubbleKind32*>(node)) {
                    thornBubble->change();
                    thorn = true;
                }
                if (auto* countdown = dynamic_cast<NodeBubbleKind33*>(node)) {
                    // Just the eight lowest rows of the pass make the sound, and the same test is
                    // handed to countDown.
                    countdownNear = countdownNear || visited < kNearRows;
                    if (countdown->countDown(visited < kNearRows)) {
                        const engine::Vec2 at = cellPosition({column, row});
                        putEmptyCell({column, row}, true);
                        playEffect("nearly/corr_functor.csb", at, 60, 1.0f);
                        countdownDone = true;
                        // The countdown bubble has left the cell, so node is read again. Otherwise
                        // the checks below would work on the removed bubble.
                        node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                    }
                }
                if (node->fadeState > 0) {
                    node->toggleFade();
                    fade = true;
                }
                if (auto* fan = dynamic_cast<NodeBubbleKind42*>(node)) {
                    fan->change();
                }
                // A living vine changes at most one plain neighbour in a move. One already at lock
                // state 1 goes to 2 first; when there is none, a free neighbour starts at 1.
                if (auto* vineBubble = dynamic_cast<NodeBubbleKind35*>(node)) {
                    const bool alive = visited < kNearRows;
                    vineBubble->setLive(alive);
                    if (alive) {
                        NodeBubble* locked = nullptr;
                        NodeBubble* free = nullptr;
                        for (NodeBubble* neighbour : neighbourBubbles({column, row})) {
                            if (!neighbour->isPlainColored()) {
                                continue;
                            }
                            if (locked == nullptr && neighbour->lockState == 1) {
                                locked = neighbour;
                            }
                            if (free == nullptr && neighbour->asColored() != nullptr &&
                                neighbour->asColored()->canTakeTicket()) {
                                free = neighbour;
                            }
                        }
                        if (locked != nullptr) {
                            locked->setLockState(2);
                            vine = true;
                        } else if (free != nullptr) {
                            free->setLockState(1);
                            vine = true;
                        }
                    }
                }
            }
            // Outside the near test, so these change in every scanned row and keep step with each
            // other even above the visible part.
            if (auto* toggleBubble = dynamic_cast<NodeBubbleKind30*>(node)) {
                toggleBubble->changeState();
                toggle = true;
            }
        }
    }
    if (colourSwap) {
        playSound("tf_lif_safe");
    }
    if (toggle) {
        playSound("tf_car_dbms");
    }
    if (cannonFired) {
        playSound("tf_ont_functor");
    }
    if (thorn) {
        playSound("tf_los_address_of");
    }
    if (countdownNear) {
        playSound("tf_bri_fast");
    }
    // Loose bubbles are dropped after the pass, so the grid is not changed by a drop while it is
    // being walked.
    if (countdownDone) {
        playSound("tf_ins_sick");
        dropUnconnectedBubbles();
        shooterDisplay->clearAllDisplay();
    }
    if (fade) {
        playSound("tf_cas_identifier");
    }
    if (vine) {
        playSound("tf_mos_africa");
    }
    return rotator;
}

// Steps the covers and counters in the visible rows and puts a new bubble in the cell of each
// counter that has run out. landSpecialBall calls it once the ball has been removed.
bool LevelEditorLayer::spawnFromCounters()
{
    bool spawned = false;
    const int lowest = std::min(lineCount, rows) - 1;
    for (int row = lowest; row >= 0 && row > lowest - visibleLines; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->coverState > 0) {
                node->toggleCover();
            }
            auto* counter = dynamic_cast<NodeBubbleCounter*>(node);
            // A true result from decrement means the counter stays, so the code below runs for one
            // that has finished.
            if (counter == nullptr || counter->decrement()) {
                continue;
            }
            NodeBubbleColored* bubble = NodeBubbleColored::create(randomColor());
            bubble->setVisible(false);
            boardNode->addChild(bubble);
            // The new bubble owns the cell at once, hidden, while the old counter node plays on
            // for 0.483 s. Then the bubble is shown and the counter removes itself.
            placeBubble({column, row}, bubble, false);
            counter->runAction(engine::Sequence::create(engine::DelayTime::create(kCounterShow),
                                                        engine::CallFunc::create([bubble] { bubble->setVisible(true); }),
                                                        engine::RemoveSelf::create()));
            spawned = true;
        }
    }
    return spawned;
}

// Turns the six bubbles around each gear by one or more places, turns spinners and guards, and
// passes direction markers on. The movements are scheduled here and end later, so the grid still
// shows the old order when this returns.
void LevelEditorLayer::turnGearBubbles()
{
    bool gearTurned = false;
    bool spun = false;
    bool markerMoved = false;
    for (int row = std::min(lineCount, rows - 1); row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (auto* gear = dynamic_cast<NodeBubbleRotator*>(node)) {
                gear->rotate();
                // Odd rows sit half a cell to the right, so the left diagonal is the same column
                // there and one less on even rows. For a gear at column 3, row 4, the upper
                // neighbours are columns 2 and 3 of row 3.
                const int diagonal = (row & 1) != 0 ? column : column - 1;
                // Ring order: up-left, left, down-left, down-right, right, up-right.
                const PlateIdx ring[6] = {{diagonal, row - 1},     {column - 1, row}, {diagonal, row + 1},
                                          {diagonal + 1, row + 1}, {column + 1, row}, {diagonal + 1, row - 1}};
                NodeBubble* moving[6] = {};
                for (int i = 0; i < 6; ++i) {
                    moving[i] = inGrid(ring[i]) ? bubbleAt(ring[i]) : nullptr;
                }
                for (int i = 0; i < 6; ++i) {
                    // The ring is listed counter-clockwise, so a direction of 1 turns clockwise:
                    // up-left (0) goes to (0 - 1), a remainder of -1, which + 6 makes 5, up-right.
                    // Without the + 6 the index would be negative.
                    const PlateIdx to = ring[((i - gear->direction) % 6 + 6) % 6];
                    NodeBubble* mover = moving[i];
                    const NodeBubble* there = inGrid(to) ? bubbleAt(to) : nullptr;
                    // A bubble stays put when its place or its goal is outside the grid or holds
                    // another gear.
                    if (mover == nullptr || there == nullptr || mover->type == BubbleRotator ||
                        there->type == BubbleRotator) {
                        continue;
                    }
                    // A slide from the re-lay may still be running and would compete with this
                    // move for the position.
                    mover->stopAllActions();
                    // The grid is written at the end of the move. Until then the other neighbours
                    // of this gear are still found in their old cells.
                    mover->runAction(engine::Sequence::create(
                        engine::MoveTo::create(kGearTurn, cellPosition(to)), engine::CallFunc::create([this, mover, to] {
                            grid[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.column)] = mover;
                            mover->column = to.column;
                            mover->row = to.row;
                        })));
                }
                gearTurned = true;
            } else if (auto* spinner = dynamic_cast<NodeBubbleKind38*>(node)) {
                spinner->rotate();
                spun = true;
            }
            if (node->guardAngle >= 0) {
                node->rotateGuard();
                spun = true;
            }
            // The marker moves to a plain neighbour after 0.1 s, which is before a gear's bubbles
            // change cells at 0.33 s.
            if (node->directionMarker >= 0 && node->isPlainColored()) {
                markerMoved = true;
                const int direction = node->directionMarker;
                // Pairs each direction with its reverse, for example 2 (down-left) with 3
                // (up-right).
                static constexpr int kOpposite[] = {1, 0, 3, 2, 5, 4};
                const PlateIdx cell{column, row};
                runAction(engine::Sequence::create(
                    engine::DelayTime::create(kMarkerCheck), engine::CallFunc::create([this, node, cell, direction] {
                        const int diagonal = (cell.row & 1) != 0 ? cell.column : cell.column - 1;
                        // Directions: 0 left, 1 right, 2 down-left, 3 up-right, 4 down-right, 5 up-left.
                        const PlateIdx steps[6] = {{cell.column - 1, cell.row},   {cell.column + 1, cell.row},
                                                   {diagonal, cell.row + 1},      {diagonal + 1, cell.row - 1},
                                                   {diagonal + 1, cell.row + 1}, {diagonal, cell.row - 1}};
                        NodeBubble* primary = bubbleAt(steps[direction]);
                        NodeBubble* fallback = bubbleAt(steps[kOpposite[direction]]);
                        NodeBubble* target = nullptr;
                        int carried = direction;
                        // The marker goes on in its direction if it can. If not, it turns back and
                        // carries the reversed direction with it; with neither neighbour plain it
                        // stays.
                        if (primary != nullptr && primary->isPlainColored()) {
                            target = primary;
                        } else if (fallback != nullptr && fallback->isPlainColored()) {
                            target = fallback;
                            carried = kOpposite[direction];
                        }
                        // Several markers are handled at the same moment, and an earlier one may
                        // have changed this bubble's marker. The move is then dropped.
                        if (target == nullptr || node->directionMarker != direction) {
                            return;
                        }
                        target->directionMarker = carried;
                        node->directionMarker = -1;
                        target->refresh();
                        node->refresh();
                    })));
            }
        }
    }
    if (markerMoved) {
        playSound("tf_was_tell");
    }
    if (gearTurned) {
        playSound("tf_bas_painter");
    }
    if (spun) {
        playSound("tf_onl_support");
    }
}

// The last step of a move: refresh the cells, reward a big clearance, offer the out-of-moves
// window and give control back to the player.
void LevelEditorLayer::endMove()
{
    refreshAllCells();
    // Needs more than 30: from 50 coloured bubbles down to 19 shows the banner, down to 20 does
    // not.
    if (shotStartColoredTotal - coloredTotal > kBannerDrop) {
        playEffect("nearly/real_assembly.csb", {visibleSize.width / 2.0f, visibleSize.height / 2.0f}, 92, 1.5333333f);
        playSound("tf_oth_prefer");
    }
    if (outOfMoves) {
        countBoardColors();
        engine::Node* parent = getParent();
        const std::string name = stringTableEntry(kOutOfMovesEntry);
        // The window is added under this name, so finding a child with it means the window is
        // already open and a second one is not stacked on top.
        if (!levelDone && parent != nullptr && parent->getChildByName(name) == nullptr) {
            parent->addChild(LayerOutOfMoves::create(), 0, name);
        }
    }
    // Ends the lock that fireShot set; both parts are needed before the next shot can start.
    blockTouches(false);
    shooting = false;
}

void LevelEditorLayer::refreshEmptyCells()
{
    for (int row = std::min(lineCount, rows) - 1; row >= 0; --row) {
        for (NodeBubble* node : grid[static_cast<std::size_t>(row)]) {
            if (node->isEmpty()) {
                node->reachMark = -1;
            } else if (auto* fan = dynamic_cast<NodeBubbleKind42*>(node)) {
                fan->refresh();
            }
        }
    }
}

// Takes the coat off the bubbles around the landing cell. landBall calls it before groups are
// collected, so the landing works with the uncovered neighbours.
void LevelEditorLayer::uncoverNeighbours(const PlateIdx& cell)
{
    // The editor lifts the ink quietly.
    for (NodeBubble* node : neighbourBubbles(cell)) {
        if (node->hasLayer(BubbleLayer::Coat)) {
            node->setLayer(BubbleLayer::Coat, false);
            node->refresh();
        }
    }
}

// Pushes the bubbles around the landing away from it and lets them swing back. It borrows
// markDelay to hold the ring number and clears the marks before and after, so a caller must not
// have marks it still needs.
void LevelEditorLayer::shakeAround(const PlateIdx& cell)
{
    static constexpr float kAmplitude[] = {14.0f, 27.0f, 21.0f, 24.0f, 7.0f};
    constexpr int kRings = 4;
    clearMarks();
    markRings(cell, kRings, 0);
    const NodeBubble* landed = bubbleAt(cell);
    const engine::Vec2 centre = landed != nullptr ? landed->getPosition() : cellPosition(cell);
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const int ring = static_cast<int>(node->markDelay);
            // Unmarked bubbles have a negative delay. The upper limit also keeps the index inside
            // the five amplitudes, rings 0 to 4.
            if (node->markDelay < 0.0f || ring > kRings) {
                continue;
            }
            // The landed ball itself is pushed along its flight (its tag holds the angle x 100).
            const float direction = node->markDelay == 0.0f
                                        ? static_cast<float>(node->getTag()) / 100.0f
                                        : std::atan2(node->getPosition().y - centre.y, node->getPosition().x - centre.x);
            // A ball that flew straight up has the tag 157, so its angle is 1.57 and its push is
            // about 0 across and 14 up.
            const float amplitude = kAmplitude[ring];
            const engine::Vec2 offset(amplitude * std::cos(direction), amplitude * std::sin(direction));
            if (node->isPlainColored()) {
                // Inner rings are drawn above outer ones: 5 for the landed ball down to 1 for ring
                // 4.
                node->setLocalZOrder(5 - ring);
            }
            // The editor shakes object heads and vine pieces as well.
            const bool fixed = node->type == BubbleKind24 || node->type == BubbleRotator ||
                               node->type == BubbleCrackable || node->chainCode >= 0;
            if (fixed || node->contentNode == nullptr) {
                continue;
            }
            // The four moves add up to nothing (1 - 1.15 + 0.2 - 0.05 = 0), so the content ends
            // where it began after about 0.88 s. Moving contentNode leaves the bubble's own
            // position free for slides and gear turns.
            node->contentNode->runAction(engine::Sequence::create(
                engine::EaseSineOut::create(engine::MoveBy::create(1.0f / 6.0f, offset)),
                engine::EaseSineIn::create(engine::MoveBy::create(0.31666666f, offset * -1.15f)),
                engine::EaseSineOut::create(engine::MoveBy::create(0.26666668f, offset * 0.2f)),
                engine::EaseSineIn::create(engine::MoveBy::create(0.13333334f, offset * -0.05f)),
                engine::CallFunc::create([node] { node->refresh(); })));
        }
    }
    clearMarks();
}

// Adds an elf at the point and records it in elves, which makes the next advanceAfterShot hand the
// turn to fireElves. The opening animation runs at double speed for 0.25 s before the normal loop
// starts.
void LevelEditorLayer::placeElf(const engine::Vec2& point)
{
    playSound("tf_cur_europe");
    engine::SkeletonAnimation* elf = engine::SkeletonAnimation::createWithBinaryFile(
        "les_checked/les_wonderful/elves.skel", "les_checked/les_wonderful/elves.atlas");
    elf->setTimeScale(2.0f);
    elf->setPosition(point);
    elf->setScale(0.8f * bubbleScale);
    elf->setAnimation(0, "3_hit", false);
    effectHolder->addChild(elf);
    elves.push_back(elf);
    elf->runAction(engine::Sequence::create(engine::DelayTime::create(kElfWait), engine::CallFunc::create([elf] {
                                                elf->setTimeScale(1.0f);
                                                elf->setAnimation(0, "animation", true);
                                            })));
}

void LevelEditorLayer::showAddElves(int count)
{
    playSound("tf_eas_active");
    for (int i = 0; i < count; ++i) {
        NodeBubble* bubble = randomTicketableBubble(true);
        if (bubble == nullptr) {
            continue;
        }
        // The bubble is chosen now and gets its layer later, one after another: 1.5 s for the
        // first, then a sixth of a second more for each.
        bubble->runAction(engine::Sequence::create(
            engine::DelayTime::create((10.0f * static_cast<float>(i) + 30.0f) / 60.0f + 1.0f),
            engine::CallFunc::create([bubble] {
                bubble->setLayer(BubbleLayer::Elves, true);
                bubble->refresh();
            })));
    }
}

// Sends each elf to a random bubble and pops the groups of all targets together once the elves
// have arrived. An elf without a target is removed at once.
void LevelEditorLayer::fireElves()
{
    if (elves.empty()) {
        return;
    }
    clearMarks();
    std::vector<PlateIdx> hit;
    for (engine::SkeletonAnimation* elf : elves) {
        NodeBubble* target = randomTicketableBubble(true);
        if (target == nullptr) {
            elf->removeFromParent();
            continue;
        }
        // The cell is stored instead of the node, so the hit looks up whatever is there 0.73 s
        // later and skips a cell without a bubble.
        hit.push_back({target->column, target->row});
        elf->runAction(engine::Sequence::create(engine::MoveTo::create(kElfFlight, target->getPosition()),
                                                engine::CallFunc::create([elf] {
                                                    elf->setAnimation(0, "4_last", false);
                                                    playSound("tf_for_bird");
                                                }),
                                                engine::DelayTime::create(kElfLinger), engine::RemoveSelf::create()));
    }
    // The marks are cleared so that the hits start from a clean state, with nothing left over to
    // be popped along with them.
    clearMarks();
    if (!hit.empty()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kElfHit), engine::CallFunc::create([this, hit] {
                                               // The level may have ended during the wait.
                                               if (levelDone) {
                                                   return;
                                               }
                                               for (const PlateIdx& cell : hit) {
                                                   if (NodeBubble* node = bubbleAt(cell)) {
                                                       collectSameColorGroup(cell, node, 1, 0, false);
                                                   }
                                               }
                                               popMarkedBubbles(true);
                                               clearMarks();
                                           })));
    }
    // The nodes live on until their own actions remove them. Emptying the list here lets the next
    // advanceAfterShot get past its elves branch.
    elves.clear();
}

// Looks for an empty cell for the cannon's bubble, first beside it and then in wider rings. It
// returns true if a bubble was placed, which checkSpreadingBubbles uses for the sound.
bool LevelEditorLayer::cannonPlaceBubble(NodeBubble* cannon)
{
    auto* gun = dynamic_cast<NodeBubbleCannon*>(cannon);
    if (gun == nullptr) {
        return false;
    }
    const PlateIdx home{cannon->column, cannon->row};
    const NeighbourCells around = neighbourCells(home);
    PlateIdx target{-1, -1};
    if (around.size() > 0) {
        // Starts at a random neighbour and goes round once, so the choice varies and each one is
        // tried: with six neighbours and a start of 4 the order is 4, 5, 0, 1, 2, 3.
        const int start = std::rand() % around.size();
        for (int i = 0; i < around.size() && target.column < 0; ++i) {
            const PlateIdx next = around[(start + i) % around.size()];
            if (const NodeBubble* node = bubbleAt(next); node != nullptr && node->isEmpty()) {
                target = next;
            }
        }
    }
    if (target.column < 0) {
        // Rings of empty cells farther out, the nearest first.
        static constexpr float kBands[3][2] = {{1.6320509f, 2.1f}, {2.4980764f, 3.1f}, {3.364102f, 4.1f}};
        std::vector<PlateIdx> bands[3];
        const engine::Vec2 from = cellPosition(home);
        for (int row = home.row - 6; row <= home.row + 5; ++row) {
            for (int column = home.column - 6; column <= home.column + 5; ++column) {
                const PlateIdx cell{column, row};
                const NodeBubble* node = isValidCell(cell) ? bubbleAt(cell) : nullptr;
                if (node == nullptr || !node->isEmpty()) {
                    continue;
                }
                // Measured in cell widths to fit the limits above: an empty cell 2.0 away falls in
                // the first band, 3.0 in the second and 4.0 in the third. Values between the bands
                // are left out.
                const float distance = from.distance(cellPosition(cell)) / cellWidth;
                for (int band = 0; band < 3; ++band) {
                    if (distance > kBands[band][0] && distance < kBands[band][1]) {
                        bands[band].push_back(cell);
                    }
                }
            }
        }
        for (const std::vector<PlateIdx>& band : bands) {
            if (!band.empty()) {
                // A random cell of the nearest band that has one; the farther bands are not looked
                // at after that.
                target = band[static_cast<std::size_t>(std::rand()) % band.size()];
                break;
            }
        }
        if (target.column < 0) {
            return false;
        }
    }
    // If the cannon does not fire, the grid is left as it was.
    if (!gun->fire(cellPosition(target))) {
        return false;
    }
    // Colour 0 means that none is set yet. The drawn colour is stored on the cannon before the
    // bubble is made from it.
    if (gun->shotColor == 0) {
        gun->shotColor = randomColor();
    }
    NodeBubbleColored* bubble = NodeBubbleColored::create(gun->shotColor);
    bubble->setVisible(false);
    // The bubble stays hidden for 0.733 s, but it takes its cell now, so another cannon in the
    // same pass finds that cell occupied.
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(44.0f / 60.0f), engine::Show::create()));
    boardNode->addChild(bubble);
    placeBubble(target, bubble, true);
    return true;
}
