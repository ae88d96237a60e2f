// Matching, support and dropping: the marks a landing or an effect makes, one pop batch over
// them, and the fall of what no longer hangs.

#include <algorithm>
#include <cmath>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeSalesgirlRpcKill.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeShooterBall.h"
#include "stores/StarProgressBar.h"

namespace {

// LevelData::mode is compared with these two in dropBubble only; in other modes a fall changes
// neither the clear goal nor the villain.
constexpr int kModeClear = 0;
constexpr int kModeVillain = 7;

// Pop timing: a wave's step shrinks with the batch's depth, and stays fixed with a volcano.
constexpr float kFirstStep = 0.2f;
constexpr float kStepPerWave = 0.03f;
constexpr float kShortestStep = 0.05f;
constexpr float kVolcanoStep = 0.1f;
constexpr float kDropAfterHalf = 0.166667f;
constexpr float kEndAfterHalf = 0.25f;

constexpr int kFallScore = 30;
constexpr int kFallScorePerCombo = 40;

constexpr int kClingEffectEntry = 1483;
constexpr int kClingHolderEntry = 111;
constexpr int kClingPictureEntry = 1486;
// Indexed by colour minus one, so the table covers colours 1 to 6 and dropBubble must check that
// range before reading it.
constexpr const char* kClingPictures[] = {"nearly/active/user_stairway.png", "nearly/active/user_suppose.png",
                                          "nearly/active/user_germans.png", "nearly/active/user_aa.png",
                                          "nearly/active/user_august.png",  "nearly/active/user_theatre.png"};

// Mark types whose markDelay is seconds, not a wave.
bool delayIsSeconds(int markType)
{
    // A mark type missing from this list has its delay multiplied by the wave step in
    // popMarkedBubbles. A type added here must therefore be marked with real seconds.
    switch (markType) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 12:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

// How long after its pop a cell of this kind still plays.
float popTail(int kind, int markType)
{
    // The tail does not postpone the pop itself. It only pushes out the end of the batch, and with
    // it the drop and the end of the shot.
    float tail = 0.0f;
    switch (kind) {
    case BubbleRegularBottle:
        tail = 1.166667f;
        break;
    case BubbleKind17:
    case BubbleBubblifier:
        tail = 1.133333f;
        break;
    case BubbleKind39:
        tail = 1.25f;
        break;
    case BubblePaint:
        tail = 0.83f;
        break;
    case BubbleIceBall:
        tail = 0.66f;
        break;
    default:
        break;
    }
    // Mark type 5 needs at least 1.333333 s, which is longer than every tail above, so for that
    // type the kind makes no difference.
    return markType == 5 ? std::max(tail, 1.333333f) : tail;
}

} // namespace

// The flood writes its marks into the field, and the nodes learn of them only through
// showMarksOnNodes at the end. Volcanoes are looked for only when something was collected and the
// board holds their kind.
int LayerBubbleBoard::collectColorGroup(const PlateIdx& start, int colour, int minimum, int firstWave, bool strict)
{
    const int count = _flood.collectColorGroup(field, start, colour, minimum, firstWave, strict);
    if (count > 0 && kindOnBoard[BubbleKind44]) {
        for (int index : _flood.collected()) {
            triggerVolcanoesAround(nodeAt(field.cellOf(index)));
        }
    }
    showMarksOnNodes();
    return count;
}

// Like collectColorGroup, but the colour to match comes from the facts of a model bubble instead
// of a colour number. A null model marks nothing and returns 0.
int LayerBubbleBoard::collectSameColorGroup(const PlateIdx& start, NodeBubble* model, int minimum, int firstWave,
                                            bool strict)
{
    if (model == nullptr) {
        return 0;
    }
    const int count = _flood.collectSameColorGroup(field, start, readCellFacts(*model), minimum, firstWave, strict);
    for (int index : _flood.collected()) {
        const PlateIdx cell = field.cellOf(index);
        if (NodeBubble* node = nodeAt(cell)) {
            // markBubble, isShielded and dropBubble find a bubble's cell through its own column
            // and row, so these are brought in line with the grid before the node is handed on.
            node->column = cell.column;
            node->row = cell.row;
            if (kindOnBoard[BubbleKind44]) {
                triggerVolcanoesAround(node);
            }
        }
    }
    showMarksOnNodes();
    return count;
}

// Marks the object that the given part belongs to and returns the node at its head, which need not
// be the part passed in. The part's column and row must be current; a null part or a position off
// the grid marks nothing and gives null.
NodeBubble* LayerBubbleBoard::markBubble(NodeBubble* part, float delay, int type)
{
    if (part == nullptr || !field.inGrid({part->column, part->row})) {
        return nullptr;
    }
    const int head = ColorFlood::markObjectHead(field, {part->column, part->row}, delay, type);
    showMarksOnNodes();
    return head >= 0 ? nodeAt(field.cellOf(head)) : nullptr;
}

// The answer comes from the field's cell at the node's stored position, not from the node, so a
// stale column or row asks about another cell. Null counts as not shielded.
bool LayerBubbleBoard::isShielded(NodeBubble* node) const
{
    return node != nullptr && field.isShielded({node->column, node->row});
}

int LayerBubbleBoard::markRings(const PlateIdx& cell, int rings, int type)
{
    const int count = _flood.markRings(field, cell, rings, type);
    showMarksOnNodes();
    return count;
}

int LayerBubbleBoard::markConnectedToTop()
{
    return _support.markConnectedToTop(field);
}

// Works in two stages: the support pass decides in the field which cells hang free, then each of
// those is kept, queued or dropped by kind. It runs after a shot's pops and again at the end of a
// walker step.
void LayerBubbleBoard::dropUnconnectedBubbles()
{
    if (shooter != nullptr) {
        shooter->fillGreenTailor();
    }
    // Goes before the support pass, so that support is worked out on the board as this call leaves
    // it.
    clearIsolatedNets();
    markConnectedToTop();
    moverQueue.clear();
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            if (NodeBubble* node = nodeAt({column, row})) {
                // dropBubble empties the cell named by the node's column and row, so every node
                // gets its true grid position first.
                node->column = column;
                node->row = row;
            }
        }
    }
    // The loop walks a copy, because dropBubble changes the board while the list is still in use.
    _dropScratch.assign(_support.fallingCells(field).begin(), _support.fallingCells(field).end());
    for (int index : _dropScratch) {
        const PlateIdx cell = field.cellOf(index);
        NodeBubble* node = nodeAt(cell);
        const BoardCell& facts = field.at(index);
        if (node == nullptr) {
            continue;
        }
        // An unsupported hopper keeps its cell and only switches to a looping animation;
        // moveHoppers sets it back to idle after its jump.
        if (facts.has(BoardCell::Hopper)) {
            if (node->flyAnim) {
                node->flyAnim->setAnimation(0, "up_go", true);
            }
            continue;
        }
        // Top movers are collected here instead of falling. The queue was emptied above, so it
        // holds only those found by this pass, in the order of the falling list.
        if (facts.has(BoardCell::TopMover)) {
            moverQueue.push_back(node);
            continue;
        }
        // A bee stays on the board even without support.
        if (node->type == BubbleBee) {
            continue;
        }
        markCell(cell, 0.0f, node->markType);
        if (shooter != nullptr) {
            shooter->fillFireParis(node->getPosition());
        }
        dropBubble(node);
    }
}

// Scores the bubble, empties its cell, then picks one way for the node to leave. The branches are
// tried in order and each ends the call, and each sees to the removal of the node, at once or
// after its animation.
void LayerBubbleBoard::dropBubble(NodeBubble* node)
{
    if (node == nullptr) {
        return;
    }
    // Cell and facts are copied up front, since the slot is given an empty bubble below while the
    // facts are still needed for the cling branch.
    const PlateIdx cell{node->column, node->row};
    const BoardCell facts = readCellFacts(*node);
    // With a combo of 3 a falling bubble earns 30 + 40 * 3 = 150; levels from the keyword source
    // always pay the flat 30.
    StarProgressBar::addScore(LevelData::chooseLevelSource() == LevelData::kSourceKeyword
                                  ? kFallScore
                                  : kFallScore + kFallScorePerCombo * comboCount);
    if (LevelData::mode == kModeClear && node->isPlainColored()) {
        hud->addGoalProgress(-1);
    }
    if (LevelData::mode == kModeVillain && cell == villainCell) {
        villainHitReaction(0.0f, 2);
        // No grid cell has these coordinates, so later drops cannot match the villain's cell until
        // it is set again.
        villainCell = {-1, -2};
    }
    // The cell is emptied only while this node still occupies it; otherwise a bubble that has
    // taken the place would be overwritten.
    if (nodeAt(cell) == node) {
        if (NodeBubble* empty = NodeBubble::createByCode(0, 0, cell.column, cell.row)) {
            boardRoot->addChild(empty);
            placeBubble(cell, empty, false);
        }
        // Surround cells next to the dropped bubble are emptied along with it.
        for (const PlateIdx& next : neighbourCells(cell)) {
            const NodeBubble* neighbour = nodeAt(next);
            if (neighbour != nullptr && neighbour->type == BubbleCoreSurround) {
                putEmptyCell(next, true);
            }
        }
    }
    // A bubble taken by a collect goal disappears from the board at once and plays no fall.
    if (checkCollectGoal(node)) {
        node->removeFromParent();
        return;
    }
    const engine::Vec2 at = node->getPosition();
    if (facts.has(BoardCell::Cling)) {
        const std::string path = stringTableEntry(kClingEffectEntry);
        engine::Node* effect = engine::CSLoader::createNode(path);
        effect->setPosition(at);
        effect->setScale(bubbleScale);
        effectLayer->addChild(effect);
        engine::Node* holder = effect->getChildByName(stringTableEntry(kClingHolderEntry));
        auto* picture = holder != nullptr
                            ? dynamic_cast<engine::Sprite*>(holder->getChildByName(stringTableEntry(kClingPictureEntry)))
                            : nullptr;
        // Colours outside 1 to 6 keep the picture that came with the layout.
        if (picture != nullptr && node->color >= 1 && node->color <= 6) {
            picture->setSpriteFrame(kClingPictures[node->color - 1]);
        }
        // A random wait of 0 to 0.5 s in steps of 0.1 keeps several of these effects from starting
        // together. The bubble goes at once, while the effect removes itself one second after it
        // starts playing.
        const float wait = static_cast<float>(std::rand() % 6) * 0.1f;
        effect->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([effect, path] {
                                                       playSound("tf_per_parentparents");
                                                       engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
                                                       effect->runAction(timeline);
                                                       timeline->gotoFrameAndPlay(0, 60, false);
                                                   }),
                                                   engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
        node->removeFromParent();
        return;
    }
    if (node->type == BubbleRotator) {
        playTimedEffect("nearly/corr_comment.csb", at, 60, 1.0f, bubbleScale);
        node->unscheduleUpdate();
        node->removeFromParent();
        return;
    }
    // The field's random numbers decide where it falls.
    const int r1 = randomPoolIndex();
    // The sideways shift runs up to 150 units: a draw of 420 gives 420 % 300 - 150 = -30. The
    // target lies at y = -100.
    const engine::Vec2 target(at.x + static_cast<float>(r1 % 300 - 150), -100.0f);
    // Drawn before the branches although only the ordinary fall uses it, so the number of draws up
    // to here is the same for each bubble that gets this far.
    const int r2 = randomPoolIndex();
    if (node->type == BubbleKind24) {
        // This kind drops straight down, with a jump height that depends on its position alone: y
        // = 500 gives 500 / 5 + 200 = 300.
        node->runAction(engine::Sequence::create(
            engine::JumpTo::create(0.8f, engine::Vec2(at.x, -100.0f), static_cast<float>(static_cast<int>(at.y / 5.0f + 200.0f)), 1),
            engine::RemoveSelf::create()));
        return;
    }
    if (auto* head = dynamic_cast<NodeSalesgirlRpcKill*>(node)) {
        captiveLeaves(0.5f);
        // Must come before the new sequence is started, or it would cancel the removal as well.
        // The head shatters where it is and is removed 1.703 s later.
        head->stopAllActions();
        head->playShatter();
        head->runAction(engine::Sequence::create(engine::DelayTime::create(1.703f), engine::RemoveSelf::create()));
        return;
    }
    const int r3 = randomPoolIndex();
    // Falls last from 0.8 to 1.05 s. For the height, y = 500 and r2 = 250 give 100 + 50 + 150 =
    // 300.
    const float seconds = static_cast<float>(r3 % 6) * 0.05f + 0.8f;
    const auto height = static_cast<float>(static_cast<int>(at.y / 5.0f + static_cast<float>(r2 % 100) + 150.0f));
    node->runAction(engine::Sequence::create(engine::JumpTo::create(seconds, target, height, 1), engine::RemoveSelf::create()));
}

// Pops everything marked so far and returns the seconds until the last pop has played out. With
// afterShot it also schedules the drop and the end of the shot; without it the caller has to wait
// and go on by itself.
float LayerBubbleBoard::popMarkedBubbles(bool afterShot, bool countsForCombo)
{
    showMarksOnNodes();
    // The marked cells in the order of a pass over the grid: rows from the last to the first,
    // columns left to right.
    auto markedInPassOrder = [this](std::vector<int>& cells) {
        cells.clear();
        for (int index : field.touchedCells()) {
            // Negative delays mean no pop, which also leaves out the -2 that moveHoppers writes.
            if (field.at(index).markDelay >= 0.0f) {
                cells.push_back(index);
            }
        }
        const int columns = columnCount;
        // With 11 columns, index 25 (row 2) sorts before index 12 (row 1), and within a row the
        // smaller index comes first.
        std::sort(cells.begin(), cells.end(), [columns](int a, int b) {
            const int rowA = a / columns;
            const int rowB = b / columns;
            return rowA != rowB ? rowA > rowB : a < b;
        });
    };
    std::vector<int> marked;
    markedInPassOrder(marked);
    // Fireworks mark further cells, so they are handled before any timing is worked out. The loop
    // runs over the gathered list, not over the touched cells that grow meanwhile.
    for (int index : marked) {
        const BoardCell& cell = field.at(index);
        if (cell.kind == BubbleFireworks && cell.isMarked()) {
            markFireworksTargets(field.cellOf(index), cell.markDelay);
        }
    }
    // Gathered again to take in the targets the fireworks have just marked.
    markedInPassOrder(marked);
    float deepest = 0.0f;
    for (int index : marked) {
        deepest = std::max(deepest, field.at(index).markDelay);
    }
    const int depth = std::max(0, static_cast<int>(deepest));
    // A depth of 3 gives 0.2 - 0.09 = 0.11 s per wave; from depth 5 on the step stays at 0.05 s.
    float step = std::max(kFirstStep - kStepPerWave * static_cast<float>(depth), kShortestStep);
    if (kindOnBoard[BubbleKind44]) {
        step = kVolcanoStep;
    }
    if (afterShot) {
        changedCells.clear();
    }
    float end = 0.0f;
    std::vector<NodeBubble*> popping;
    std::vector<float> delays;
    // Nodes and delays are all collected before the first pop, so no delay is read from the field
    // once popBubble has begun to work on the board.
    for (int index : marked) {
        const BoardCell& cell = field.at(index);
        NodeBubble* node = nodeAt(field.cellOf(index));
        if (node == nullptr) {
            continue;
        }
        // At a step of 0.11, wave 3 pops after 0.33 s, while a delay of 0.4 under a seconds type
        // stays 0.4 s.
        const float delay = delayIsSeconds(cell.markType) ? cell.markDelay : step * cell.markDelay;
        end = std::max(end, delay + popTail(cell.kind, cell.markType));
        node->column = field.cellOf(index).column;
        node->row = field.cellOf(index).row;
        popping.push_back(node);
        delays.push_back(delay);
    }
    for (std::size_t i = 0; i < popping.size(); ++i) {
        popBubble(popping[i], delays[i]);
    }
    if (afterShot) {
        // For an end of 1.0 s the unsupported bubbles fall after 0.667 s, while the last pops
        // still play, and the shot finishes 0.75 s later. The drop has to come first, since it
        // fills the queue of top movers.
        runAction(engine::Sequence::create(engine::DelayTime::create(end / 2.0f + kDropAfterHalf),
                                           engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
                                           engine::DelayTime::create(end / 2.0f + kEndAfterHalf),
                                           engine::CallFunc::create([this] {
                                               // A level won in the meantime starts no further
                                               // move.
                                               if (levelWon) {
                                                   return;
                                               }
                                               if (hasTopMovers) {
                                                   moveTopWings();
                                               } else {
                                                   finishShot(true);
                                               }
                                           })));
        // Every batch after a shot raises the counter, but coins are paid only if the first one
        // also counts for the combo.
        const bool firstBatch = popBatches++ == 0;
        if (countsForCombo) {
            ++comboCount;
            if (firstBatch) {
                hud->addCoins(comboCount);
            }
        }
    }
    return end;
}
