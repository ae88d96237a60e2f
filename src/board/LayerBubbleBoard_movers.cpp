// Cells that move or turn by themselves between shots: worms, hoppers, gear and wheel rotators,
// spinners, guards and direction markers; the rotators' arms and every look; the replay easing of
// random colours; and the end of a path-walker step.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/MoverRules.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind48.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "board/nodes/NodeBubbleWorm.h"
#include "common/NodeUtilities.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_data/LevelData.h"

namespace {

using NodeRef = engine::RefPtr<NodeBubble>;

constexpr float kWormShift = 0.5f;
// Longer than kWormShift, so the pushed bubbles have settled before the new one appears.
constexpr float kWormNewBubble = 0.73333f;
constexpr float kHopperJump = 0.39f;
constexpr float kRingTurn = 0.33f;
constexpr float kMarkerCheck = 0.3f;
constexpr int kMarkerPointerEntry = 1472;
constexpr int kMarkerFrom = 120;
constexpr int kMarkerTo = 138;
// Distance in y that the top row may be off its place before finishWalkerMove has the board moved.
constexpr float kSettleSlack = 5.0f;
constexpr float kSettleWait = 1.0f / 6.0f;
constexpr int kPathMode = 1;
constexpr int kLowestColour = 1;
constexpr int kHighestColour = 8;

} // namespace

// The grid is changed at once and only the movement on screen waits for the delay, so callers can
// go on with the new layout straight away. Returns true if at least one worm pushed in a bubble.
bool LayerBubbleBoard::moveWorms(float delay)
{
    bool pushed = false;
    // With 12 used rows and a limit of 9 visible ones, rows 11 down to 3 are searched, unless the
    // start line cuts this shorter.
    const int lowest = std::min(usedRows, rowCount) - 1;
    for (int row = lowest; row >= LevelData::startLine && row > lowest - visibleRowLimit; --row) {
        for (int column = 0; column < columnCount; ++column) {
            auto* worm = dynamic_cast<NodeBubbleWorm*>(nodeAt({column, row}));
            if (worm == nullptr || worm->type != BubbleWorm) {
                continue;
            }
            const std::optional<PlateIdx> empty = MoverRules::wormTarget(field, {column, row}, worm->mirrored);
            if (empty && worm->lives > 0) {
                playSound("tf_tel_deallocate");
                const int way = empty->column > column ? 1 : -1;
                // Every node between the worm and the empty cell moves one cell towards it; the empty
                // node ends beside the worm, where the new bubble comes in.
                for (int at = empty->column; at != column + way; at -= way) {
                    swapCells({at, row}, {at - way, row});
                }
                // The swaps are complete by now, so each cell holds its new bubble, which is sent
                // to that cell's position. The empty node beside the worm is left out because it
                // is about to be replaced.
                for (int at = empty->column; at != column + way; at -= way) {
                    NodeBubble* moved = nodeAt({at, row});
                    moved->runAction(engine::Sequence::create(
                        engine::DelayTime::create(delay), engine::MoveTo::create(kWormShift, cellPosition({at, row}))));
                }
                const PlateIdx beside{column + way, row};
                if (NodeBubble* bubble = NodeBubbleColored::create(randomColor())) {
                    boardRoot->addChild(bubble);
                    placeBubble(beside, bubble, true);
                    // The new bubble travels unseen from the worm and is shown only on arrival.
                    // Its position is set after placeBubble so that the worm is where the move
                    // begins.
                    bubble->setVisible(false);
                    bubble->setPosition(worm->getPosition());
                    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                               engine::MoveTo::create(kWormNewBubble, cellPosition(beside)),
                                                               engine::Show::create()));
                }
                pushed = true;
            }
            if (!empty) {
                // A worm with nowhere to push stays as it is, spent or not.
                continue;
            }
            // The reference keeps the worm alive until the delayed call, even if it leaves the
            // board before then.
            const NodeRef kept(worm);
            const PlateIdx cell{column, row};
            callLater(this, engine::CallFunc::create([this, kept, cell] {
                          static_cast<NodeBubbleWorm*>(kept.get())->shrink(true);
                          // Another bubble may hold the cell by now; the field is refreshed only
                          // while the worm is still there.
                          if (nodeAt(cell) == kept.get()) {
                              syncCell(cell);
                          }
                      }),
                      delay);
        }
    }
    return pushed;
}

namespace {

// The colours 1..8 on the field, ascending.
std::vector<int> coloursOnField(const BoardGrid& field)
{
    // One slot more than the highest colour lets the colour be the index; slot 0 stays unused, and
    // values outside 1 to 8 are skipped.
    std::vector<bool> seen(kHighestColour + 1, false);
    for (int index = 0; index < field.cellCount(); ++index) {
        const int colour = field.at(index).matchColor;
        if (colour >= kLowestColour && colour <= kHighestColour) {
            seen[static_cast<std::size_t>(colour)] = true;
        }
    }
    std::vector<int> colours;
    for (int colour = kLowestColour; colour <= kHighestColour; ++colour) {
        if (seen[static_cast<std::size_t>(colour)]) {
            colours.push_back(colour);
        }
    }
    return colours;
}

} // namespace

// Lets each hopper jump once to a random allowed cell. The result is true when at least one was
// handled, even if it had nowhere to go.
bool LayerBubbleBoard::moveHoppers()
{
    hoppersPresent = false;
    for (int index = 0; index < field.cellCount() && !hoppersPresent; ++index) {
        hoppersPresent = field.at(index).has(BoardCell::Hopper);
    }
    if (!hoppersPresent) {
        return false;
    }
    bool handled = false;
    // Taken once for the whole pass, as jumps only make bubbles change places and leave the set of
    // colours alone.
    const std::vector<int> colours = coloursOnField(field);
    for (int row = std::min(usedRows, rowCount - 1); row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            const int index = field.indexOf(cell);
            // A hopper may land in a cell that the scan has yet to reach; the visit state of 1 set
            // after its jump keeps it from jumping twice.
            if (!field.at(index).has(BoardCell::Hopper) || field.visitState(index) == 1) {
                continue;
            }
            NodeBubble* hopper = nodeAt(cell);
            // Worked out anew for each hopper, because the jump before it has changed the layout.
            markReachableCells();
            std::vector<PlateIdx> candidates =
                MoverRules::hopperCandidates(field, field.at(index).matchColor, colours, parkingCell);
            if (candidates.empty()) {
                // With no other choice the hopper jumps to its own cell, so it still goes back to
                // its idle animation.
                candidates.push_back(cell);
            }
            const PlateIdx target = candidates[static_cast<std::size_t>(std::rand()) % candidates.size()];
            // A negative delay is no pop mark, so popMarkedBubbles passes over this cell.
            field.setMarkDelay(field.indexOf(target), -2.0f);
            swapCells(cell, target);
            // Set after the swap, when the hopper already stands in the target cell; field and
            // node must both carry it.
            field.setVisitState(field.indexOf(target), 1);
            hopper->visitState = 1;
            const NodeRef kept(hopper);
            hopper->runAction(engine::Sequence::create(engine::MoveTo::create(kHopperJump, cellPosition(target)),
                                                       engine::CallFunc::create([kept] {
                                                           if (kept->flyAnim) {
                                                               kept->flyAnim->setAnimation(0, "idle", true);
                                                           }
                                                       })));
            handled = true;
        }
    }
    showMarksOnNodes();
    return handled;
}

// One pass turns rings, spins single cells and starts marker moves. The result reports ring turns
// only, since these are what put bubbles into other cells.
bool LayerBubbleBoard::turnRotators()
{
    bool ringTurned = false;
    bool spun = false;
    bool markerMoved = false;
    for (int row = std::min(usedRows, rowCount - 1); row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            // The field's model says which cells turn: the others' nodes are left untouched.
            const BoardCell& facts = field.at(cell);
            if (facts.kind != BubbleRotator && facts.kind != BubbleKind48 && facts.kind != BubbleKind38 &&
                facts.guardAngle < 0 && facts.directionMarker < 0) {
                continue;
            }
            NodeBubble* node = nodeAt(cell);
            if (node == nullptr) {
                continue;
            }
            int step = 0;
            if (auto* gear = dynamic_cast<NodeBubbleRotator*>(node)) {
                gear->rotate();
                // Read after rotate(), so the ring follows the direction the piece has then. A
                // step of 0 leaves the ring as it is.
                step = gear->direction;
            } else if (auto* wheel = dynamic_cast<NodeBubbleKind48*>(node)) {
                wheel->rotate();
                step = wheel->turn;
            }
            if (step != 0) {
                const std::vector<MoverRules::Move> moves = MoverRules::rotatorTurn(field, cell, step);
                // The ring's nodes change places at once; on screen they turn into their cells.
                std::vector<NodeBubble*> moving;
                // All nodes are picked up before any is written back. If A goes to B's cell and B
                // to C's, writing A first would lose B.
                for (const MoverRules::Move& move : moves) {
                    moving.push_back(nodeAt(move.from));
                }
                // Noted before the ring moves, because the walker is found by its position on
                // screen. Without a walker the value matches no cell.
                const PlateIdx walkerCell =
                    pathWalker != nullptr ? cellAtPosition(pathWalker->getPosition()) : PlateIdx{-1, -1};
                for (std::size_t i = 0; i < moves.size(); ++i) {
                    NodeBubble* mover = moving[i];
                    const PlateIdx to = moves[i].to;
                    grid[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.column)] = mover;
                    mover->column = to.column;
                    mover->row = to.row;
                    syncCell(to);
                    mover->runAction(engine::MoveTo::create(kRingTurn, cellPosition(to)));
                    // In path mode a walker standing on a ring turned by this kind rides along
                    // with its bubble, and the parking cell follows it, so later reads of that
                    // cell find the new place.
                    if (LevelData::mode == kPathMode && node->type == BubbleKind48 && moves[i].from == walkerCell &&
                        pathWalker != nullptr) {
                        pathWalker->runAction(engine::MoveTo::create(kRingTurn, cellPosition(to)));
                        parkingCell = to;
                    }
                }
                ringTurned = true;
            }
            if (auto* spinner = dynamic_cast<NodeBubbleKind38*>(node)) {
                spinner->rotate();
                syncCell(cell);
                spun = true;
            }
            if (node->guardAngle >= 0) {
                node->rotateGuard();
                syncCell(cell);
                spun = true;
            }
            if (node->directionMarker >= 0) {
                const auto target = MoverRules::markerTarget(field, cell, node->directionMarker);
                if (!target) {
                    continue;
                }
                NodeBubble* bubble = nodeAt(target->first);
                // Raised above the target bubble, so that the marker is not hidden behind it as it
                // plays.
                node->setLocalZOrder(bubble->getLocalZOrder() + 1);
                if (node->boosterMarkTimeline) {
                    node->boosterMarkTimeline->gotoFrameAndPlay(kMarkerFrom, kMarkerTo, false);
                }
                if (node->boosterMarkNode) {
                    if (engine::Node* pointer = node->boosterMarkNode->getChildByName(stringTableEntry(kMarkerPointerEntry))) {
                        const engine::Vec2 d = bubble->getPosition() - node->getPosition();
                        // The angle is turned into degrees, negated and cut to a whole number: an
                        // offset of (30, 52) is about 60 degrees and gives -60.
                        pointer->setRotation(
                            static_cast<float>(static_cast<int>(-360.0f * std::atan2(d.y, d.x) / 6.2831853f)));
                    }
                }
                const NodeRef from(node);
                const int direction = node->directionMarker;
                // The handover waits 0.3 s, and rings turned later in this pass can change both
                // cells by then. The target is therefore looked up again, and nothing is handed
                // over if it is gone or if the marker's bubble has left its cell.
                callLater(this, engine::CallFunc::create([this, from, cell, direction] {
                              const auto now = MoverRules::markerTarget(field, cell, direction);
                              if (!now || nodeAt(cell) != from.get()) {
                                  return;
                              }
                              NodeBubble* to = nodeAt(now->first);
                              // The new owner takes the direction that comes with the target,
                              // which may differ from the old one. The old owner gets -1, meaning
                              // no marker, and both nodes and both field cells are brought up to
                              // date together.
                              to->directionMarker = now->second;
                              from->directionMarker = -1;
                              from->refresh();
                              to->refresh();
                              syncCell(cell);
                              syncCell(now->first);
                          }),
                          kMarkerCheck);
                markerMoved = true;
            }
        }
    }
    // Sounds are played once per pass, however many cells moved.
    if (markerMoved) {
        playSound("tf_was_tell");
    }
    if (ringTurned) {
        playSound("tf_bas_painter");
    }
    if (spun) {
        playSound("tf_onl_support");
    }
    return ringTurned;
}

// Closes a turn. The looks come last, so they are built on the filled-up bottom rows and the new
// colour count.
void LayerBubbleBoard::refreshRotatorsAndLooks()
{
    ++turnEnds;
    ensureEmptyBottomRows();
    countBoardColors();
    updateGearBubbles();
}

void LayerBubbleBoard::updateGearBubbles()
{
    // A gear rotator shows the arms towards its rotator neighbours and puts its overlay on the
    // board once; every cell then rebuilds its look.
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            auto* rotator = dynamic_cast<NodeBubbleRotator*>(nodeAt({column, row}));
            if (rotator == nullptr) {
                continue;
            }
            // Rows are staggered, so the diagonal neighbours depend on the row: column 4 touches
            // columns 3 and 4 of the adjoining rows when its row is even, and columns 4 and 5 when
            // it is odd.
            const int diagonal = (row & 1) != 0 ? column : column - 1;
            auto isRotator = [this](const PlateIdx& cell) {
                const NodeBubble* node = nodeAt(cell);
                return node != nullptr && node->type == BubbleRotator;
            };
            // The order is left, right, the two neighbours in row - 1, then the two in row + 1;
            // swapping arguments would draw arms towards the wrong side.
            rotator->refreshParts(isRotator({column - 1, row}), isRotator({column + 1, row}),
                                  isRotator({diagonal, row - 1}), isRotator({diagonal + 1, row - 1}),
                                  isRotator({diagonal, row + 1}), isRotator({diagonal + 1, row + 1}));
            rotator->checkNeighbour(effectLayer);
        }
    }
    // Runs once every rotator knows its neighbours.
    rebuildAllLooks();
}

// Recolours some randomly coloured bubbles to match their surroundings, which makes groups more
// likely. On a first play with difficulty below 1 nothing is changed.
void LayerBubbleBoard::easeRandomColours()
{
    if (levelPlayTimes <= 1 && LevelData::difficulty < 1) {
        return;
    }
    const int chance = MoverRules::easeChance(level, levelPlayTimes, LevelData::difficulty);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* node = nodeAt({column, row});
            if (node == nullptr || !node->colorWasRandom) {
                continue;
            }
            const int draw = randomPoolIndex() % 100;
            // With a chance of 40, a draw of 37 goes on and a draw of 40 leaves the bubble alone.
            // Only randomly coloured bubbles use up a draw.
            if (draw >= chance) {
                continue;
            }
            const NeighbourCells around = neighbourCells({column, row});
            // The majority is read from the field, and each change is synced at once, so a
            // recoloured bubble already counts for the neighbours visited after it.
            const int colour = MoverRules::majorityColour(field, std::vector<PlateIdx>(around.begin(), around.end()));
            const NodeBubbleColored* plain = node->asColored();
            const int second = plain != nullptr ? plain->secondColor : 0;
            // Colour 0 means there is nothing to adopt. The second colour is refused because a
            // two-coloured bubble would otherwise have the same colour twice; for other bubbles it
            // is 0 and never gets in the way.
            if (colour != 0 && colour != second) {
                node->color = colour;
                node->refresh();
                syncCell({column, row});
            }
        }
    }
}

// Ends a walker step either at once or after the board has moved into place. The used rows are
// counted before the drop.
void LayerBubbleBoard::finishWalkerMove(float delay, bool fromTurn)
{
    usedRows = countUsedRows();
    dropUnconnectedBubbles();
    const NodeBubble* top = nodeAt({0, 0});
    // The bubble in the top left cell stands for the whole board. If it is missing or within 5
    // units of its place, the move ends right here and the caller's flag is passed on.
    if (top == nullptr || !(std::fabs(top->getPositionY() - cellPosition({0, 0}).y) > kSettleSlack)) {
        onMoveEnd(fromTurn);
        return;
    }
    // The inner call waits for the time that the board movement reports, so onMoveEnd runs when
    // the bubbles have arrived. On this path it gets true whatever fromTurn was.
    callLater(this, engine::CallFunc::create([this] {
                  const float settle = moveBubblesToWaitPositions();
                  callLater(this, engine::CallFunc::create([this] { onMoveEnd(true); }), settle);
              }),
              delay + kSettleWait);
}
