// What a landing sets off beside it (touchNeighbours and its result codes), the checks of every
// landing (countdowns, cannons, colour-taking bubbles) and the field searches other effects use.

#include <cstdlib>

#include "board/FieldSearches.h"
#include "board/LayerBubbleBoard.h"
#include "board/ShotReach.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBlackHole.h"
#include "board/nodes/NodeBubbleCannon.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleCounter.h"
#include "board/nodes/NodeBubbleCrackable.h"
#include "board/nodes/NodeBubbleKind33.h"
#include "board/nodes/NodeBubbleKind34.h"
#include "board/nodes/NodeBubbleKind39.h"
#include "board/nodes/NodeBubbleManEater.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "level_data/LevelData.h"
#include "level_flow/NodeShooterBall.h"

namespace {

constexpr int kBurst = AreaEffects::kBurst;
// The blast effect of a full hole starts 0.75 s after the swallow, a little ahead of the 0.8 s
// delay with which the hole itself is marked to burst.
constexpr float kHoleBlastWait = 0.75f;
constexpr float kHoleBlastSeconds = 1.2f;
constexpr float kHoleFullDelay = 0.8f;
constexpr float kManEaterBurst = 0.5f;
// Bounds the search for a different colour. When every draw gives the crystal's own colour, the
// loop ends after these redraws and the crystal keeps it.
constexpr int kCrystalRedraws = 101;
// The row tests compare with `>`, so with usedRows at 20 a value of 8 admits rows from 13 on, not
// from 12.
constexpr int kCountdownRows = 8;
constexpr int kCannonRows = 8;
constexpr int kRecolourChance = 89;
constexpr int kRecolourWave = 5;

// Kinds that pop with the shot when it lands beside them.
bool popsWithTheShot(int kind)
{
    // touchNeighbours asks this before its own switch and moves on to the next neighbour when the
    // answer is true. A kind listed here therefore never reaches a case of that switch.
    switch (kind) {
    case BubbleKind10:
    case BubbleKind17:
    case BubbleKind18:
    case BubbleKind19:
    case BubbleWorm:
    case BubbleCounter:
    case BubbleKind27:
    case BubbleKind28:
    case BubbleKind30:
    case BubbleKind35:
    case BubbleKind38:
    case BubblePaint:
    case BubbleKind50:
    case BubbleFireworks:
    case BubbleBubblifier:
    case BubbleFairyBunch:
    case BubbleCauldron:
    case BubbleBottleElves:
    case BubbleIceBall:
        return true;
    default:
        return false;
    }
}

// The column of the cells above and below that lie to the left.
int diagonalColumn(const PlateIdx& cell)
{
    // Odd rows are shifted against even ones. The cell at column 4 of row 3 has columns 4 and 5
    // above and below it, the one at column 4 of row 2 has 3 and 4; the right-hand column is this
    // result plus one.
    return (cell.row & 1) != 0 ? cell.column : cell.column - 1;
}

// Whether a guard of that angle on `guard` lets a landing in `landing` reach it: along its axis only.
bool guardLetsThrough(int angle, const PlateIdx& guard, const PlateIdx& landing)
{
    const int left = diagonalColumn(guard);
    // Angles 180 degrees apart share one axis and so one pair of cells. A guard of angle 60 at
    // column 4, row 2 has left = 3 and lets through landings at (4, 3) and (3, 1). An angle
    // outside the six listed lets nothing through.
    switch (angle) {
    case 0:
    case 180:
        return landing == PlateIdx{guard.column - 1, guard.row} || landing == PlateIdx{guard.column + 1, guard.row};
    case 60:
    case 240:
        return landing == PlateIdx{left + 1, guard.row + 1} || landing == PlateIdx{left, guard.row - 1};
    case 120:
    case 300:
        return landing == PlateIdx{left, guard.row + 1} || landing == PlateIdx{left + 1, guard.row - 1};
    default:
        return false;
    }
}

} // namespace

// Walks the cells around the landing, marks or changes what reacts, and returns a code for the
// caller. The code is 0 when nothing set it, 1 when something was set off, and negative for
// special answers: -1 and -2 by kind, -3 for a ball taken by a black hole, -4 for a man-eater.
// Each neighbour that sets the code overwrites the one before, so the order of neighbourCells
// decides between them. `ball` may be null; the cases that need it check first.
int LayerBubbleBoard::touchNeighbours(NodeBubble* ball, const PlateIdx& cell, bool landed)
{
    // Aim previews and calls without a landing still write marks and return a code, but the steps
    // guarded by this flag, such as cracking, swallowing and recolouring, are left out so that the
    // nodes keep their state.
    const bool real = landed && !previewingShot;
    int result = 0;
    // Struck segments are gathered here and cracked after the loop, so that crackBamboo does not
    // run while the neighbours are still being examined.
    std::vector<NodeBubble*> bambooHit;
    for (const PlateIdx& next : neighbourCells(cell)) {
        NodeBubble* node = nodeAt(next);
        if (node == nullptr) {
            continue;
        }
        const int index = field.indexOf(next);
        // A negative angle means the neighbour has no guard. A guarded one struck from off its
        // axis is skipped whole: no mark, no change and no effect on the result.
        if (node->guardAngle >= 0 && !guardLetsThrough(node->guardAngle, next, cell)) {
            continue;
        }
        // This test stands ahead of all the kind handling, so a shielded, covered or hard-blocked
        // neighbour ignores the landing whatever its kind.
        if (field.isShielded(next) || node->coverState == 2 || node->isHardBlocked()) {
            continue;
        }
        const int kind = node->type;
        if (popsWithTheShot(kind)) {
            field.setMarkDelay(index, 0.0f);
            result = 1;
            continue;
        }
        switch (kind) {
        case BubbleKind3:
            markBallNeighbours(next, 0.0f);
            result = 1;
            break;
        case BubbleKind4:
            markFireBallArea(next, 0.0f);
            result = 1;
            break;
        case BubbleKind6:
            markRainbowBallArea(next, 0.0f);
            result = 1;
            break;
        case BubbleKind7:
            markWaterBallArea(next, 0.0f);
            result = 1;
            break;
        case BubbleGreenProp:
            markGreenBallColumn(next, 0.0f);
            result = 1;
            break;
        case BubbleKind12:
            markArrowLine(next, 0.0f);
            result = 1;
            break;
        case BubbleRegularBottle:
            // Without a ball there is no colour to hand over, and 0 is passed instead.
            markBottleBubbles(next, 0.0f, ball != nullptr ? ball->matchColor() : 0);
            result = 1;
            break;
        case BubbleKind26:
            field.setMarkDelay(index, 0.0f);
            result = -2;
            break;
        case BubbleKind32:
            // With no colour in the cell the result stays as earlier neighbours left it; a
            // coloured one turns it into -1.
            if (field.at(index).colorValue != 0) {
                result = -1;
            }
            break;
        case BubbleKind23:
        case BubbleKind42:
            result = -1;
            break;
        case BubbleKind51:
            field.setMarkDelay(index, 0.0f);
            result = -1;
            break;
        case BubbleCrackable:
            if (!real) {
                break;
            }
            // A true answer means the segment gives way and is marked. Otherwise it stays, with a
            // sound and no change to the result. Both outcomes are synced and both enter
            // bambooHit.
            if (static_cast<NodeBubbleCrackable*>(node)->crack()) {
                field.setMarkDelay(index, 0.0f);
                result = 1;
            } else {
                playSound("tf_tem_breathe");
            }
            syncCell(next);
            bambooHit.push_back(node);
            break;
        case BubbleKind39: {
            if (ball == nullptr) {
                break;
            }
            auto* crystal = dynamic_cast<NodeBubbleKind39*>(node);
            const int own = field.at(index).colorValue;
            // A ball of another colour does not pop the crystal but makes it change colour, and
            // the result is left alone. Kind 6 counts as a match for every colour.
            if (ball->matchColor() != own && ball->type != BubbleKind6) {
                if (real && crystal != nullptr) {
                    int colour = randomColor();
                    for (int redraw = 0; redraw < kCrystalRedraws && colour == own; ++redraw) {
                        colour = randomColor();
                    }
                    crystal->change(colour);
                    syncCell(next);
                }
                break;
            }
            field.setMarkDelay(index, 0.0f);
            if (real) {
                // The ball is not always the node in the landing cell, so the cell is marked just
                // when it holds the ball, while the ball's own delay is set in either case.
                if (nodeAt(cell) == ball) {
                    field.setMarkDelay(field.indexOf(cell), 0.0f);
                }
                ball->markDelay = 0.0f;
                changeCrystalColors(next, own);
            }
            result = 1;
            break;
        }
        case BubbleKind40:
            markGlassCluster(next, 0);
            result = 1;
            break;
        case BubbleKind43:
            markRocketLine(next, 0.0f);
            result = 1;
            break;
        case BubbleBlackHole: {
            auto* hole = dynamic_cast<NodeBubbleBlackHole*>(node);
            // A preview leaves the result untouched here, unlike the man-eater below, which
            // reports -4 even for a preview.
            if (!real || hole == nullptr || ball == nullptr) {
                break;
            }
            // Taken before the swallow, because afterwards the ball's own column and row are no
            // longer a sure guide to the cell it left.
            const PlateIdx shotCell{ball->column, ball->row};
            if (!hole->swallow(ball)) {
                break;
            }
            // The cell is emptied on condition that it still holds this ball; another node
            // standing there must not be wiped out.
            if (nodeAt(shotCell) == ball) {
                putEmptyCell(shotCell, false);
            }
            syncCell(next);
            if (hole->swallowsLeft == 0) {
                const engine::Vec2 at = hole->getPosition();
                // The wait runs on a helper node of its own instead of on the hole, which is about
                // to burst. The position is captured by value for the same reason, and the helper
                // removes itself at the end.
                engine::Node* blast = engine::Node::create();
                addChild(blast);
                blast->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kHoleBlastWait), engine::CallFunc::create([this, at] {
                        playSkeletonEffect("les_checked/les_care/black_hole.skel", "les_checked/les_care/black_hole.atlas",
                                           "blast", kHoleBlastSeconds, at);
                    }),
                    engine::RemoveSelf::create()));
                field.mark(index, kHoleFullDelay, kBurst);
            }
            result = -3;
            break;
        }
        case BubbleManEater: {
            if (!real) {
                result = -4;
                break;
            }
            auto* eater = dynamic_cast<NodeBubbleManEater*>(node);
            if (eater == nullptr || ball == nullptr) {
                break;
            }
            const PlateIdx shotCell{ball->column, ball->row};
            const int eaten = eater->swallow(ball);
            // Values below kSwallowed mean the ball was not taken, so it keeps its cell and the
            // result does not change. kFull has to rank above them for the branch below to be
            // reached.
            if (eaten < NodeBubbleManEater::kSwallowed) {
                break;
            }
            if (nodeAt(shotCell) == ball) {
                putEmptyCell(shotCell, false);
            }
            // The swallow that fills the eater sets off the fire-ball area around it after half a
            // second and reports 1; an eater with room left reports -4.
            if (eaten == NodeBubbleManEater::kFull) {
                markFireBallArea(next, kManEaterBurst);
                playSound("tf_flo_escape");
                result = 1;
            } else {
                result = -4;
            }
            break;
        }
        case BubbleBee:
            // A preview shows no mark for a bee at all, whereas the broom below marks itself in a
            // preview and leaves out just the bubbles it would sweep.
            if (real) {
                field.mark(index, 0.0f, kBurst);
                markBeeTarget(next, 0.0f);
                result = 1;
            }
            break;
        case BubbleBroom:
            field.mark(index, 0.0f, kBurst);
            if (real) {
                markBroomBubbles(next, 0.0f);
            }
            result = 1;
            break;
        default:
            if (!real) {
                break;
            }
            // Dirt comes first: a node that is dirty and also has hopMark is cleaned by this touch
            // and hops at a later one.
            if (node->dirt) {
                node->dirt = false;
                node->refresh();
                syncCell(next);
            } else if (node->hopMark) {
                hopAlien(node);
            }
            break;
        }
    }
    if (real) {
        for (NodeBubble* segment : bambooHit) {
            crackBamboo(segment);
        }
        updateClams(cell);
    }
    // Runs for previews as well, since the marks set above reach the nodes through this call.
    showMarksOnNodes();
    return result;
}

// Counts every unheld countdown in the lower rows down by one and replaces those that ran out with
// empty cells. The return value is true when at least one ran out, not when one merely counted.
bool LayerBubbleBoard::tickCountdownBubbles()
{
    if (!kindOnBoard[BubbleKind33]) {
        return false;
    }
    bool counted = false;
    bool ranOut = false;
    for (int row = 0; row < rowCount; ++row) {
        if (row <= usedRows - kCountdownRows) {
            continue;
        }
        for (int column = 0; column < columnCount; ++column) {
            auto* countdown = dynamic_cast<NodeBubbleKind33*>(nodeAt({column, row}));
            // A standing rim holds its countdown still until it is struck.
            if (countdown == nullptr || countdown->rimState == NodeBubble::kRimStanding) {
                continue;
            }
            counted = true;
            if (!countdown->countDown(true)) {
                continue;
            }
            ranOut = true;
            // Read before putEmptyCell takes the node out of its cell, since the effect is played
            // at this spot afterwards.
            const engine::Vec2 at = countdown->getPosition();
            putEmptyCell({column, row}, true);
            playTimedEffect("nearly/corr_functor.csb", at, 60, 1.0f, bubbleScale);
        }
    }
    if (counted) {
        playSound("tf_bri_fast");
    }
    if (!ranOut) {
        return false;
    }
    playSound("tf_ins_sick");
    // Done once after the whole scan, so that bubbles losing their hold do not fall while
    // countdowns in later cells still wait for their turn.
    dropUnconnectedBubbles();
    if (shooter != nullptr) {
        shooter->clearAllDisplay();
    }
    return true;
}

// Lets each cannon in the lowest rows shoot and tells whether any did. With usedRows at 20 in a
// grid of 30 rows, it visits rows 20 down to 13.
bool LayerBubbleBoard::fireCannons()
{
    if (!kindOnBoard[BubbleCannon]) {
        return false;
    }
    bool fired = false;
    // The rows from usedRows up; usedRows itself holds no cannon and may lie beyond the grid.
    for (int row = std::min(usedRows, rowCount - 1); row >= 0 && row > usedRows - kCannonRows; --row) {
        for (int column = 0; column < columnCount; ++column) {
            if (auto* cannon = dynamic_cast<NodeBubbleCannon*>(nodeAt({column, row}))) {
                // The call stands to the left of `||` on purpose: the other way round, the first
                // successful shot would keep all later cannons from firing.
                fired = fireCannon(cannon) || fired;
            }
        }
    }
    if (fired) {
        playSound("tf_ont_functor");
    }
    return fired;
}

// Chooses an empty cell, first beside the cannon and then in widening rings, and puts a new
// coloured bubble there. Returns false, with no bubble placed, when no cell is free, the cannon
// refuses, or the bubble cannot be created.
bool LayerBubbleBoard::fireCannon(NodeBubbleCannon* cannon)
{
    if (cannon == nullptr) {
        return false;
    }
    const PlateIdx at{cannon->column, cannon->row};
    PlateIdx target{-1, -1};
    const NeighbourCells around = neighbourCells(at);
    if (!around.empty()) {
        // The walk starts at a random neighbour and wraps round. With six neighbours and a start
        // of 4 the order is 4, 5, 0, 1, 2, 3, and the first empty cell is taken.
        const int start = std::rand() % around.size();
        for (int i = 0; i < around.size() && target.column < 0; ++i) {
            const PlateIdx next = around[(start + i) % around.size()];
            if (field.at(next).isEmpty()) {
                target = next;
            }
        }
    }
    if (target.column < 0) {
        // No room beside it: the nearest ring of empty cells around it within four cells.
        constexpr float kRingFrom[] = {1.6320509f, 2.4980764f, 3.364102f};
        constexpr float kRingTo[] = {2.1f, 3.1f, 4.1f};
        std::vector<PlateIdx> rings[3];
        const engine::Vec2 centre = cellPosition(at);
        for (int column = at.column - 6; column <= at.column + 5; ++column) {
            for (int row = at.row - 6; row <= at.row + 5; ++row) {
                const PlateIdx cell{column, row};
                // isValidCell has to come first: the square searched reaches past the grid near
                // its edges, and field.at is then not called for such cells.
                if (!isValidCell(cell) || !field.at(cell).isEmpty()) {
                    continue;
                }
                const float distance = cellPosition(cell).distance(centre) / cellPitch;
                for (int ring = 0; ring < 3; ++ring) {
                    // Distances are in cell pitches with both limits excluded. A cell at 2.0 falls
                    // into the first ring, one at 2.3 into none.
                    if (kRingFrom[ring] < distance && distance < kRingTo[ring]) {
                        rings[ring].push_back(cell);
                    }
                }
            }
        }
        for (const std::vector<PlateIdx>& ring : rings) {
            if (!ring.empty()) {
                target = ring[static_cast<std::size_t>(std::rand()) % ring.size()];
                break;
            }
        }
    }
    if (target.column < 0 || !cannon->fire(cellPosition(target))) {
        return false;
    }
    // The drawn colour is written back to the cannon, not just used for this bubble, so a later
    // shot finds it unless it has been reset to 0.
    if (cannon->shotColor == 0) {
        cannon->shotColor = randomColor();
    }
    NodeBubble* bubble = NodeBubbleColored::create(cannon->shotColor);
    if (bubble == nullptr) {
        return false;
    }
    bubble->column = target.column;
    bubble->row = target.row;
    bubble->setVisible(false);
    bubble->refresh();
    // The bubble occupies its target at once but stays hidden for 44/60, about 0.73 s, while the
    // shot is on its way.
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(44.0f / 60.0f), engine::Show::create()));
    boardRoot->addChild(bubble);
    placeBubble(target, bubble, true);
    return true;
}

bool LayerBubbleBoard::recolourTouchBubbles(const PlateIdx& cell, int colour)
{
    std::vector<NodeBubble*> takers;
    for (NodeBubble* node : neighbourNodes(cell)) {
        if (node->type == BubbleKind34) {
            takers.push_back(node);
        }
    }
    for (NodeBubble* node : takers) {
        auto* taker = dynamic_cast<NodeBubbleKind34*>(node);
        // A taker that already has the colour is not changed, yet it stays in `takers` and still
        // leads to a group search below.
        if (taker == nullptr || taker->matchColor() == colour) {
            continue;
        }
        // rand() % 100 gives 0 to 99, so the ten values 90 to 99 lead to a random colour and the
        // other ninety to the shot's colour.
        if (std::rand() % 100 > kRecolourChance) {
            taker->change(randomColor());
        } else {
            taker->change(colour);
            if (taker->contentNode != nullptr) {
                playCsbEffect(taker->contentNode, "nearly/real_rainfall.csb", engine::Vec2(0.0f, 0.0f), 48);
            }
        }
        syncCell({taker->column, taker->row});
    }
    bool marked = false;
    for (std::size_t i = 0; i < takers.size(); ++i) {
        // Searches from the landing cell once per taker, after all of them have their new colours.
        // The call is on the left of `||` so that it runs even when a group is already marked;
        // with no takers the method returns false.
        marked = collectColorGroup(cell, colour, 3, kRecolourWave, false) > 0 || marked;
    }
    return marked;
}

bool LayerBubbleBoard::countDownCounterBubbles()
{
    bool replaced = false;
    // Clamped to the grid because usedRows can exceed it. With lowest at 19 and a limit of 12,
    // rows 19 down to 8 are counted.
    const int lowest = std::min(usedRows, rowCount) - 1;
    for (int row = lowest; row >= 0 && row > lowest - visibleRowLimit; --row) {
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* counter = nodeAt({column, row});
            auto* counting = dynamic_cast<NodeBubbleCounter*>(counter);
            if (counting == nullptr) {
                continue;
            }
            // A counter counts down to 0 and shows it; the next count after that turns it into a bubble.
            if (counting->count > 0) {
                counting->decrement();
                continue;
            }
            NodeBubble* bubble = NodeBubbleColored::create(randomColor());
            if (bubble == nullptr) {
                continue;
            }
            bubble->setVisible(false);
            boardRoot->addChild(bubble);
            // The new bubble takes over the cell here, while the old counter remains on screen as
            // a plain child until its action ends.
            placeBubble({column, row}, bubble, false);
            bubble->setPosition(counter->getPosition());
            replaced = true;
            // The swap on screen comes about 0.48 s after the swap on the board. The lambda holds
            // plain pointers, so the new bubble has to exist until then; the counter carries the
            // action itself.
            counter->runAction(engine::Sequence::create(engine::DelayTime::create(0.48333332f),
                                                        engine::CallFunc::create([counter, bubble] {
                                                            bubble->setVisible(true);
                                                            counter->removeFromParent();
                                                        })));
        }
    }
    return replaced;
}

// Takes the coat off each coated neighbour. However many there are, the sound plays once, and it
// stays silent when there were none.
void LayerBubbleBoard::uncoverNeighbours(const PlateIdx& cell)
{
    bool uncovered = false;
    for (NodeBubble* node : neighbourNodes(cell)) {
        if (!node->hasLayer(BubbleLayer::Coat)) {
            continue;
        }
        node->setLayer(BubbleLayer::Coat, false);
        node->refresh();
        syncCell({node->column, node->row});
        uncovered = true;
    }
    if (uncovered) {
        playSound("tf_ear_can");
    }
}

// The search works on field indexes alone. This turns them into nodes, drops cells without one,
// and then brings the new marks onto the nodes.
std::vector<NodeBubble*> LayerBubbleBoard::markColorBubbles(const PlateIdx& cell, int colour)
{
    std::vector<NodeBubble*> nodes;
    for (int index : FieldSearches::markColorBubbles(field, cell, colour)) {
        if (NodeBubble* node = nodeAt(field.cellOf(index))) {
            nodes.push_back(node);
        }
    }
    showMarksOnNodes();
    return nodes;
}

NodeBubble* LayerBubbleBoard::pickRandomTarget(bool nearBottom)
{
    const int index = FieldSearches::pickRandomTarget(field, nearBottom, &LayerBubbleBoard::randomPoolIndex);
    return index >= 0 ? nodeAt(field.cellOf(index)) : nullptr;
}

// Unlike pickRandomTarget, this also refreshes the marks shown on the nodes, and it does so even
// when no bubble was found and null is returned.
NodeBubble* LayerBubbleBoard::pickRandomPlainBubble(bool nearBottom)
{
    const int index = FieldSearches::pickRandomPlainBubble(field, nearBottom, &LayerBubbleBoard::randomPoolIndex);
    showMarksOnNodes();
    return index >= 0 ? nodeAt(field.cellOf(index)) : nullptr;
}

// Works out the reachable cells anew before searching, so the answer fits the board as it stands
// at the call.
std::vector<NodeBubble*> LayerBubbleBoard::emptyCellsNextToColor(int colour)
{
    markReachableCells();
    std::vector<NodeBubble*> nodes;
    for (const PlateIdx& cell : FieldSearches::emptyCellsNextToColor(field, colour, parkingCell)) {
        if (NodeBubble* node = nodeAt(cell)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

void LayerBubbleBoard::spreadParkableReach(const PlateIdx& cell)
{
    FieldSearches::spreadParkableReach(field, cell, parkingCell);
}

void LayerBubbleBoard::spreadTopReach(const PlateIdx& cell)
{
    FieldSearches::spreadTopReach(field, cell);
}
