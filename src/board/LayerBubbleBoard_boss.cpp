// The boss's throws (mode 4): each turn pushes the bubbles of every route with a gap one point on
// and throws a new one in at the route's start, until every route is full again.

#include <cstdlib>

#include "board/BossRoutes.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleSkull.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "level_data/LevelData.h"

namespace {

// Refills the boss's routes as a chain of timed steps. villainTurn gets a plan from BossRoutes,
// shifts the nodes of each route with a gap, seats a bubble from createRouteBubble and calls
// itself again after `step` seconds. The chain ends when the plan's result is no longer above
// zero. Each plan is made from `field`, so the grid, each node's row and column and the synced
// cell must agree before the next step.
constexpr int kWeightDraw = 100;
// Where the skull's sparks come from, in the boss node's own space.
const engine::Vec2 kBossMouth{-80.0f, 100.0f};

} // namespace

bool LayerBubbleBoard::villainNeedsBubbles() const
{
    return BossRoutes::shouldRefill(field, LevelData::defeatData.routes);
}

NodeBubble* LayerBubbleBoard::createRouteBubble()
{
    const DefeatData& data = LevelData::defeatData;
    // The draw is 0 to 99, and the pick is an index into spawnTemplates.
    const int pick = BossRoutes::pickThrowable(data.spawnWeights, std::rand() % kWeightDraw);
    NodeBubble* made = nullptr;
    if (pick >= 0 && static_cast<std::size_t>(pick) < data.spawnTemplates.size()) {
        made = NodeBubble::createFromConfig(data.spawnTemplates[static_cast<std::size_t>(pick)]);
    }
    // Catches a pick out of range as well as a template that gives no node, because villainTurn
    // uses the result without checking it.
    if (made == nullptr) {
        const std::vector<BubbleColors>& colours = LevelData::randomColors;
        int colour = 1;
        if (!colours.empty()) {
            const int count = static_cast<int>(colours.size());
            // Folds a negative draw into range too: with 5 colours, -3 gives -3 + 5 = 2, and 7
            // also gives 2.
            const int index = ((randomPoolIndex() % count) + count) % count;
            colour = colours[static_cast<std::size_t>(index)];
        }
        made = NodeBubbleColored::create(colour);
    }
    return made;
}

// Returns the plan's result while another step is due and 0 once the chain has ended; the repeated
// calls drop this value.
int LayerBubbleBoard::villainTurn(float step, bool fromTurn)
{
    const BossRoutes::Turn turn = BossRoutes::turn(field, LevelData::defeatData.routes);
    const PlateIdx bossAt = bossCell();
    auto* boss = field.inGrid(bossAt) ? dynamic_cast<NodeBubbleBoss*>(nodeAt(bossAt)) : nullptr;
    for (const BossRoutes::Push& push : turn.routes) {
        if (push.cells.empty()) {
            continue;
        }
        auto* skull = dynamic_cast<NodeBubbleSkull*>(nodeAt(push.cells.front()));
        if (push.firstEmpty == 0) {
            if (skull != nullptr) {
                skull->tryOpen();
            }
            continue;
        }
        const auto point = [&push](int k) { return push.cells[static_cast<std::size_t>(k)]; };
        const int gap = push.firstEmpty;
        nodeAt(point(gap))->removeFromParent();
        NodeBubble* thrown = createRouteBubble();
        boardRoot->addChild(thrown);
        // Goes from the gap back to the start so that each slot is read before it is overwritten.
        // With the gap at 3, the bubble at 2 moves to 3, then 1 to 2, and point 1 is left for the
        // new one.
        for (int k = gap; k >= 2; --k) {
            NodeBubble* mover = nodeAt(point(k - 1));
            const PlateIdx to = point(k);
            grid[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.column)] = mover;
            mover->column = to.column;
            mover->row = to.row;
            syncCell(to);
            mover->stopAllActions();
            // A bubble stopped while still growing from its own throw would otherwise stay too
            // small.
            mover->setScale(bubbleScale);
            mover->runAction(engine::MoveTo::create(step, cellPosition(to)));
        }
        // The board holds the bubble at point 1 at once; on screen it starts at point 0 with no
        // size and grows on the way.
        placeBubble(point(1), thrown, false);
        thrown->setScale(0.0f);
        thrown->setPosition(cellPosition(point(0)));
        thrown->runAction(engine::Spawn::create(engine::MoveTo::create(step, cellPosition(point(1))),
                                                engine::ScaleTo::create(step, bubbleScale)));
        if (skull != nullptr) {
            const engine::Vec2 from = boss != nullptr ? skull->convertToNodeSpace(boss->convertToWorldSpace(kBossMouth))
                                                      : engine::Vec2{};
            skull->openToward(from);
        }
    }
    if (turn.result > 0) {
        // A throwaway node carries the wait, which lasts as long as the moves, and removes itself
        // after the callback.
        engine::Node* next = engine::Node::create();
        addChild(next);
        next->runAction(engine::Sequence::create(engine::DelayTime::create(step),
                                                 engine::CallFunc::create([this, step, fromTurn] {
                                                     villainTurn(step, fromTurn);
                                                 }),
                                                 engine::RemoveSelf::create()));
        return turn.result;
    }
    if (boss != nullptr) {
        boss->stopGenerating();
    }
    if (fromTurn) {
        advanceAfterShot();
    }
    return 0;
}
