// Colour groups, rings, the pop batch, support from the top and the drop of what no longer hangs.

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind29.h"
#include "board/nodes/NodeBubbleKind3.h"
#include "board/nodes/NodeBubbleKind38.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleRotator.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeShooterBall.h"
#include "stores/ItemLevelQuest.h"
#include "stores/StarProgressBar.h"

namespace {

// Finds groups of equal colour and rings of cells on the editor's grid, pops them wave by wave and
// then drops what has lost its hold. The collectors only write markDelay and markType;
// popMarkedBubbles turns those marks into seconds and hands each marked node to popBubble, which
// clears the mark and changes the cell at once while the visible pop waits for its turn. At the
// end of a move a timed sequence then runs dropUnconnectedBubbles and either advances the shot or
// leaves that to matchAfterColorChange. Support is kept apart from the marks, in visitState.
constexpr int kLastWave = 999;
constexpr int kColourMatchType = 1;
constexpr int kRingsJoinEmptyType = 3;
constexpr float kStepBase = 0.2f;
constexpr float kStepPerLabel = 0.03f;
constexpr float kStepFloor = 0.05f;
// The two tails lengthen only the time the batch is said to last; the pop of the node itself still
// starts at its own delay.
constexpr float kPaintTail = 1.133333f;
constexpr float kWaterRowTail = 1.333333f;
// Both waits sit in one sequence together with half of the longest pop each, so they add up: the
// drop comes at longest / 2 + 0.167 s and the closing step at longest + 0.417 s.
constexpr float kDropAfter = 0.166667f;
constexpr float kEndAfter = 0.25f;
constexpr float kRematchAfter = 0.416667f;
constexpr float kPoppedLinger = 0.416667f;
constexpr int kModeClear = 0;

constexpr int kClingEffectEntry = 1483;
constexpr int kClingHolderEntry = 111;
constexpr int kClingPictureEntry = 1486;
// Ordered by colour: colour 1 takes the first entry and colour 6 the last, so the order must not
// change on its own.
constexpr const char* kClingPictures[] = {
    "nearly/active/user_stairway.png", "nearly/active/user_suppose.png", "nearly/active/user_germans.png",
    "nearly/active/user_aa.png",       "nearly/active/user_august.png",  "nearly/active/user_theatre.png",
};

// Mark types whose delay is in seconds, not in waves.
bool delayInSeconds(int type)
{
    // A type that is not listed counts as waves. A new type that stores seconds has to be added
    // here, or popMarkedBubbles would multiply its delay by the step.
    return type == 2 || type == 5 || type == 6 || type == 8;
}

} // namespace

void LevelEditorLayer::clearMarks()
{
    for (const std::vector<NodeBubble*>& line : grid) {
        for (NodeBubble* node : line) {
            // The collectors take exactly -1 as unmarked. Zero would not do, because it is the
            // first wave and makes a node pop at once.
            node->markDelay = -1.0f;
            node->markType = 0;
        }
    }
}

void LevelEditorLayer::clearMarksWithDelay(float delay)
{
    for (const std::vector<NodeBubble*>& line : grid) {
        for (NodeBubble* node : line) {
            // Wave numbers are small whole numbers, which a float holds exactly, so the plain
            // comparison finds them. A delay in seconds matches only if the caller passes the very
            // same value.
            if (node->markDelay == delay) {
                node->markDelay = -1.0f;
                node->markType = 0;
            }
        }
    }
}

// Looks up to two cells away along the six directions of the hex grid for a NodeBubbleKind38 whose
// angle lies on that line. The walk starts from the node's own column and row, so these must agree
// with its place in the grid.
bool LevelEditorLayer::isShieldedCell(const NodeBubble* node) const
{
    // Nothing shields a cell that holds no node (a cell outside the grid).
    if (node == nullptr) {
        return false;
    }
    struct Line {
        int firstDirection;
        int secondDirection;
        int evenColumn;
        int oddColumn;
        int rowStep;
    };
    // Each axis appears twice, once per direction, and is named by both of its opposite angles.
    // Odd rows sit half a cell to the right, so a diagonal step changes the column differently
    // from an even and from an odd row.
    static constexpr Line kLines[] = {
        {0, 180, -1, -1, 0},  {0, 180, 1, 1, 0},
        {60, 240, -1, 0, -1}, {60, 240, 0, 1, 1},
        {120, 300, 0, 1, -1}, {120, 300, -1, 0, 1},
    };
    for (const Line& line : kLines) {
        PlateIdx at{node->column, node->row};
        for (int steps = 0; steps < 2; ++steps) {
            // The offset is chosen again for each step from the row just reached. From column 4,
            // row 2 on the 60 degree line the first step gives column 3, row 1, and the second,
            // now from an odd row, column 3, row 0.
            at = {at.column + ((at.row & 1) != 0 ? line.oddColumn : line.evenColumn), at.row + line.rowStep};
            const auto* spinner = dynamic_cast<const NodeBubbleKind38*>(bubbleAt(at));
            if (spinner == nullptr) {
                if (!inGrid(at)) {
                    break;
                }
                // Another kind of node in between does not stop the look: a spinner two cells away
                // shields past it. Only the edge of the grid ends the line early.
                continue;
            }
            if (spinner->angle == line.firstDirection || spinner->angle == line.secondDirection) {
                return true;
            }
        }
    }
    return false;
}

// Spreads from the start cell one wave per pass over the grid and returns the size of the group,
// start included, or 0 when it stays under the minimum. On success the marks stay set for
// popMarkedBubbles; on failure the collected nodes are free again.
int LevelEditorLayer::collectSameColorGroup(const PlateIdx& start, NodeBubble* model, int minimum, int firstWave,
                                            bool strict)
{
    NodeBubble* first = bubbleAt(start);
    if (model == nullptr) {
        model = first;
    }
    std::vector<NodeBubble*> collected;
    // The start joins without a colour test. If the cell is outside the grid or already marked
    // nothing is collected, the wave loop does not run and the result is 0.
    if (first != nullptr && first->markDelay == -1.0f) {
        first->markType = kColourMatchType;
        first->markDelay = static_cast<float>(firstWave);
        collected.push_back(first);
    }
    for (int wave = firstWave; wave + 1 <= kLastWave && !collected.empty(); ++wave) {
        bool joined = false;
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                // The order of the tests matters: copyColorFrom is reached only by unmarked,
                // unshielded nodes that may be targets, and only with a model present.
                if (node->markDelay != -1.0f || !node->canBeRandomTarget() || isShieldedCell(node) || model == nullptr ||
                    !node->copyColorFrom(model, strict)) {
                    continue;
                }
                for (const NodeBubble* neighbour : neighbourBubbles({column, row})) {
                    // Only the wave of this pass spreads. A node marked during the pass carries
                    // wave + 1 and has to wait for the next one, so the number is the distance
                    // from the start through the group.
                    if (neighbour->markDelay == static_cast<float>(wave)) {
                        node->markType = kColourMatchType;
                        node->markDelay = static_cast<float>(wave + 1);
                        // popBubble finds the cell through these two fields, so they are set to
                        // the true grid place along with the mark.
                        node->column = column;
                        node->row = row;
                        collected.push_back(node);
                        joined = true;
                        break;
                    }
                }
            }
        }
        if (!joined) {
            break;
        }
    }
    const int count = static_cast<int>(collected.size());
    // With a minimum of 3, a start with one matching neighbour collects 2 nodes; both get their
    // delay back to -1 and the caller sees 0, not 2.
    if (count < minimum) {
        if (first != nullptr && !collected.empty() && collected.front() == first) {
            first->markType = 0;
        }
        for (NodeBubble* node : collected) {
            node->markDelay = -1.0f;
        }
        return 0;
    }
    return count;
}

// Works like collectSameColorGroup but compares with a given colour instead of a model node. The
// wave loop also runs when the start could not be collected, so marks that already carry firstWave
// can seed the spread.
int LevelEditorLayer::collectColorGroup(const PlateIdx& start, int colour, int minimum, int firstWave, bool strict)
{
    NodeBubble* first = bubbleAt(start);
    std::vector<NodeBubble*> collected;
    if (first != nullptr && first->markDelay == -1.0f) {
        first->markType = kColourMatchType;
        first->markDelay = static_cast<float>(firstWave);
        collected.push_back(first);
    }
    for (int wave = firstWave; wave + 1 <= kLastWave; ++wave) {
        bool joined = false;
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                // An object part does not join a colour group on the editor's field.
                if (node->markDelay != -1.0f || node->type == BubbleCoreSurround || isShieldedCell(node) ||
                    !node->matchesColor(colour, strict, true)) {
                    continue;
                }
                for (const NodeBubble* neighbour : neighbourBubbles({column, row})) {
                    // At wave 0 the neighbour need not have the colour itself, so a start of
                    // another kind can still set off the group. From wave 1 on the chain passes
                    // only through nodes that match.
                    if (neighbour->markDelay != static_cast<float>(wave) ||
                        (wave != 0 && !neighbour->matchesColor(colour, strict, true))) {
                        continue;
                    }
                    node->markType = kColourMatchType;
                    node->markDelay = static_cast<float>(wave + 1);
                    // Only nodes that join get the tag; the start keeps the one it has.
                    node->setTag(colour);
                    collected.push_back(node);
                    joined = true;
                    break;
                }
            }
        }
        if (!joined) {
            break;
        }
    }
    // A start with fadeState 2 is taken out of the pop batch but still counts. With two joined
    // neighbours the result is 3, which meets a minimum of 3, while only two nodes stay marked.
    if (first != nullptr && first->fadeState == 2 && !collected.empty() && collected.front() == first) {
        first->markDelay = -1.0f;
    }
    const int count = static_cast<int>(collected.size());
    if (count < minimum) {
        if (first != nullptr && !collected.empty() && collected.front() == first) {
            first->markType = 0;
        }
        for (NodeBubble* node : collected) {
            node->markDelay = -1.0f;
        }
        return 0;
    }
    return count;
}

// Marks the centre with 0 and each ring with its distance, and returns the number of cells marked.
// On a full, unmarked field two rings away from the edges give 1 + 6 + 12 = 19.
int LevelEditorLayer::markRings(const PlateIdx& cell, int rings, int type)
{
    int count = 0;
    // The centre takes the ring's first mark even when something marked it before.
    if (NodeBubble* centre = bubbleAt(cell); centre != nullptr && centre->canBeRandomTarget()) {
        centre->markDelay = 0.0f;
        centre->markType = type;
        ++count;
    }
    for (int ring = 0; ring < rings; ++ring) {
        bool marked = false;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                // Empty cells take no mark unless the type is kRingsJoinEmptyType, so for other
                // types a ring cannot spread across a gap. Cells marked earlier keep their mark
                // and are not counted.
                if (node->markDelay != -1.0f || (node->isEmpty() && type != kRingsJoinEmptyType)) {
                    continue;
                }
                for (const NodeBubble* neighbour : neighbourBubbles({column, row})) {
                    if (neighbour->markDelay == static_cast<float>(ring)) {
                        node->markDelay = static_cast<float>(ring + 1);
                        node->markType = type;
                        ++count;
                        marked = true;
                        break;
                    }
                }
            }
        }
        // If no cell joined, the next ring has nothing to start from, so the remaining passes
        // would find nothing new.
        if (!marked) {
            break;
        }
    }
    return count;
}

// Returns true whenever there were changed cells, even if no group of three came of them. In that
// case the drop and advanceAfterShot are scheduled here, so the caller must not advance as well.
bool LevelEditorLayer::matchAfterColorChange()
{
    if (changedCells.empty()) {
        return false;
    }
    float longest = 0.0f;
    // The list is taken over before the loop, so cells added while the groups pop do not disturb
    // the iteration. The clear is needed because a moved-from vector is not promised to be empty.
    const std::vector<PlateIdx> cells = std::move(changedCells);
    changedCells.clear();
    for (const PlateIdx& cell : cells) {
        // Looked up afresh for each cell, since an earlier group of this loop may have popped the
        // node that was there.
        NodeBubble* node = bubbleAt(cell);
        if (node == nullptr || node->matchColor() == 0) {
            continue;
        }
        if (collectSameColorGroup(cell, node, 3, 0, false) >= 3) {
            // Each group pops before the next is collected. Popping resets its marks to -1; left
            // in place, they could feed the waves of the next group, which start from 0 too.
            longest = std::max(longest, popMarkedBubbles(false));
        }
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(longest / 2.0f + kDropAfter), engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
        engine::DelayTime::create(longest / 2.0f + kEndAfter), engine::CallFunc::create([this] { advanceAfterShot(); })));
    return true;
}

// Starts all marked pops and returns the seconds until the last one ends. With endMove it also
// schedules the drop, the quest count and the end of the shot; without it the caller has to do so.
float LevelEditorLayer::popMarkedBubbles(bool endMove)
{
    float highest = 0.0f;
    const int questColour = ItemLevelQuest::questColor();
    int questCount = 0;
    // A pass of its own is needed first: the step depends on the highest mark of the whole grid,
    // and the quest colour must be counted before popBubble replaces nodes. A quest colour of 0
    // counts nothing.
    for (const std::vector<NodeBubble*>& line : grid) {
        for (const NodeBubble* node : line) {
            if (node->markDelay >= 0.0f) {
                highest = std::max(highest, node->markDelay);
                questCount += questColour != 0 && node->matchColor() == questColour ? 1 : 0;
            }
        }
    }
    const float step = std::max(kStepBase - kStepPerLabel * static_cast<float>(static_cast<int>(highest)), kStepFloor);
    if (endMove) {
        // Emptied before the pops, so that whatever the callbacks below find in the list was added
        // after this point.
        changedCells.clear();
    }
    float longest = 0.0f;
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->markDelay < 0.0f) {
                continue;
            }
            // With a highest wave of 3 the step is 0.11 s, so wave 3 pops at 0.33 s, while a type
            // 5 mark of 0.4 stays 0.4 s.
            const float delay = delayInSeconds(node->markType) ? node->markDelay : node->markDelay * step;
            float end = delay;
            if (node->type == BubbleKind17) {
                end = delay + kPaintTail;
            }
            if (node->markType == 5) {
                end = delay + kWaterRowTail;
            }
            longest = std::max(longest, end);
            node->column = column;
            node->row = row;
            popBubble(node, delay);
        }
    }
    if (endMove) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(longest / 2.0f + kDropAfter),
            engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
            engine::DelayTime::create(longest / 2.0f + kEndAfter), engine::CallFunc::create([this, questCount] {
                // The level may have ended while the sequence was waiting; the quest count and the
                // advance are then skipped.
                if (levelDone) {
                    return;
                }
                if (questCount > 0) {
                    addQuestCount(questCount);
                }
                // Changed cells may form new groups, so the advance is left to
                // matchAfterColorChange, which runs 0.417 s later and returns at once when the
                // list is empty.
                if (changedCells.empty()) {
                    advanceAfterShot();
                }
            }),
            engine::DelayTime::create(kRematchAfter), engine::CallFunc::create([this] { matchAfterColorChange(); })));
    }
    return longest;
}

// Takes a node out of play. The node's column and row must be set beforehand, because the cell to
// change is read from them.
void LevelEditorLayer::popBubble(NodeBubble* node, float delay)
{
    if (node == nullptr) {
        return;
    }
    const PlateIdx cell{node->column, node->row};
    // The node may no longer be the one in its cell. Then the cell belongs to another node and is
    // left alone, though the pop itself still plays.
    const bool inItsCell = bubbleAt(cell) == node;
    node->markDelay = -1.0f;
    // This kind leaves a special bubble in its cell instead of an empty one, and does so at once
    // without using the delay. Draws 0-24, 25-49, 50-74 and 75-99 choose among the four.
    if (node->type == BubbleKind29) {
        playSound("tf_can_video");
        playEffect("nearly/corr_arm.csb", node->getPosition(), 40, 0.666667f);
        const int draw = randomPoolIndex() % 100;
        NodeBubble* special = nullptr;
        if (draw < 25) {
            special = NodeBubbleKind3::create();
        } else if (draw < 50) {
            special = NodeBubbleKind7::create();
        } else if (draw < 75) {
            special = NodeBubbleGreenProp::create();
        } else {
            special = NodeBubbleKind4::create();
        }
        if (special != nullptr && inItsCell) {
            boardNode->addChild(special);
            placeBubble(cell, special, true);
        }
        return;
    }
    if (inItsCell) {
        // The grid changes now, not after the delay, so support and later groups already see the
        // cell as empty while the node is still on screen.
        putEmptyCell(cell, false);
    }
    // The sequence runs on the node itself, which therefore must stay a child until the end. With
    // a delay of 0.22 s it hides and runs its pop step at 0.22 s and is removed at about 0.64 s.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Hide::create(),
                                             engine::CallFunc::create([this, node, cell] { runPopStep(node, cell); }),
                                             engine::DelayTime::create(kPoppedLinger), engine::RemoveSelf::create()));
}

bool LevelEditorLayer::removeNet(NodeBubble* node)
{
    if (node == nullptr || !node->hasNet) {
        return false;
    }
    node->hasNet = false;
    node->refresh();
    return true;
}

void LevelEditorLayer::removeLooseNets()
{
    for (int row = 0; row < std::min(lineCount, rows); ++row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const std::vector<NodeBubble*> around = neighbourBubbles({column, row});
            // A cell without any neighbours also counts as alone, because all_of is true for an
            // empty list.
            const bool alone = std::all_of(around.begin(), around.end(), [](const NodeBubble* n) { return n->isEmpty(); });
            if (node->hasNet && alone) {
                removeNet(node);
            } else if (node->type == BubbleKind27 && alone) {
                popBubble(node, 0.0f);
            }
        }
    }
}

// Labels the rows with visitState 1 for held and -1 for hanging, spreads the 1s through
// floodConnected and returns how many non-empty nodes are left at -1. It only labels;
// dropUnconnectedBubbles does the removal.
int LevelEditorLayer::markConnectedToTop()
{
    lineCount = usedRowCount();
    const int lowest = std::min(lineCount, rows - 1);
    // Rows below the seeded ones hold nothing that could fall.
    for (int row = lowest + 1; row < rows; ++row) {
        for (NodeBubble* node : grid[static_cast<std::size_t>(row)]) {
            node->visitState = 1;
        }
    }
    auto anyNeighbour = [this](const PlateIdx& cell, auto test) {
        for (const NodeBubble* neighbour : neighbourBubbles(cell)) {
            if (test(neighbour)) {
                return true;
            }
        }
        return false;
    };
    // The order from the bottom up matters for BubbleKind44, which sets cells of the row below to
    // 1. From the top down, that row's own labelling would come later and overwrite them.
    for (int row = lowest; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const PlateIdx cell{column, row};
            int label = -1;
            if (node->isEmpty()) {
                label = -1;
            } else if (row == LevelData::startLine || node->hasNet) {
                label = 1;
            } else if (node->lantern) {
                // Lanterns cannot seed one another: one starts as held only beside a non-empty
                // neighbour that is not a lantern itself.
                label = anyNeighbour(cell, [](const NodeBubble* n) { return !n->isEmpty() && !n->lantern; }) ? 1 : -1;
            } else if (node->type == BubbleKind44) {
                label = 1;
                if (node->colorValue == 3) {
                    // The two cells below depend on the row's shift: from column 4 they are
                    // columns 3 and 4 when the row is even, 4 and 5 when it is odd. Near the edge
                    // one may lie outside the grid.
                    const int left = column + (row & 1) - 1;
                    for (const PlateIdx& below : {PlateIdx{left, row + 1}, PlateIdx{left + 1, row + 1}}) {
                        if (NodeBubble* base = bubbleAt(below)) {
                            base->visitState = 1;
                        }
                    }
                }
            } else if (node->type == BubbleRotator) {
                label = anyNeighbour(cell, [](const NodeBubble* n) {
                            return !n->isEmpty() && n->canBeRandomTarget() && n->type != BubbleRotator;
                        })
                            ? 1
                            : -1;
            } else if (node->type == BubbleKind27) {
                label = anyNeighbour(cell, [](const NodeBubble* n) { return !n->isEmpty() && n->type != BubbleKind27; })
                            ? 1
                            : -1;
            } else if (node->type == BubbleThankFairy) {
                label = 1;
            }
            node->visitState = label;
        }
    }
    // The walks start from the seeded cells only: a bubble the walk reached through a marked one
    // holds nothing further up.
    std::vector<PlateIdx> seeds;
    for (int row = 0; row < std::min(lineCount, rows); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->visitState == 1) {
                seeds.push_back({column, row});
            }
        }
    }
    for (const PlateIdx& seed : seeds) {
        floodConnected(seed);
    }
    int falling = 0;
    for (int row = lowest; row >= 0; --row) {
        for (const NodeBubble* node : grid[static_cast<std::size_t>(row)]) {
            falling += !node->isEmpty() && node->visitState == -1 ? 1 : 0;
        }
    }
    return falling;
}

// Passes support on from one held cell. A node goes from -1 to 1 once and is pushed at most at
// that moment, so the walk ends even where paths form loops.
void LevelEditorLayer::floodConnected(const PlateIdx& cell)
{
    // A deep field would be a deep recursion: the walk keeps its own stack.
    std::vector<PlateIdx> pending{cell};
    while (!pending.empty()) {
        const PlateIdx at = pending.back();
        pending.pop_back();
        for (const PlateIdx& next : neighbourCells(at)) {
            NodeBubble* neighbour = bubbleAt(next);
            if (neighbour == nullptr) {
                continue;
            }
            if (neighbour->isEmpty()) {
                neighbour->visitState = 0;
            } else if (neighbour->visitState == -1) {
                neighbour->visitState = 1;
                // A node still marked for popping is reached but does not carry support further,
                // since it is about to go.
                if (neighbour->markDelay == -1.0f) {
                    pending.push_back(next);
                }
            }
        }
    }
}

// Lets everything without support fall. The counter rises on each call, also when nothing falls,
// and raises the score per bubble.
void LevelEditorLayer::dropUnconnectedBubbles()
{
    shooterDisplay->fillGreenTailor();
    dropCounter += 1;
    hud->addCoins(dropCounter);
    // Must come before the support pass: a net makes its bubble a seed, so a lone netted bubble
    // would otherwise hold itself up.
    removeLooseNets();
    markConnectedToTop();
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->isEmpty() || node->visitState == 1) {
                continue;
            }
            node->column = column;
            node->row = row;
            // With the counter at 1 each falling bubble scores 70, at 2 it scores 110.
            StarProgressBar::addScore(dropCounter * 40 + 30);
            if (LevelData::mode == kModeClear && node->isPlainColored()) {
                hud->addGoalProgress(-1);
            }
            shooterDisplay->fillFireParis(node->getPosition());
            // The cell is emptied first; the node then falls as a mere picture, no longer part of
            // the grid.
            putEmptyCell({column, row}, false);
            dropFallingBubble(node);
        }
    }
}

// Chooses one way out for a node already taken from the grid: collected for the goal, the lantern
// effect, the rotator effect or a plain jump off the field. Each branch also sees to the node's
// removal.
void LevelEditorLayer::dropFallingBubble(NodeBubble* node)
{
    const engine::Vec2 at = node->getPosition();
    if (checkCollectGoal(node)) {
        node->removeFromParent();
        return;
    }
    if (node->lantern) {
        const std::string path = stringTableEntry(kClingEffectEntry);
        engine::Node* effect = engine::CSLoader::createNode(path);
        effect->setPosition(at);
        effect->setScale(bubbleScale);
        effectHolder->addChild(effect);
        const int colour = node->color;
        if (engine::Node* holder = effect->getChildByName(stringTableEntry(kClingHolderEntry))) {
            if (auto* picture = dynamic_cast<engine::Sprite*>(holder->getChildByName(stringTableEntry(kClingPictureEntry)));
                picture != nullptr && colour >= 1 && colour <= 6) {
                picture->setSpriteFrame(kClingPictures[colour - 1]);
            }
        }
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
        effect->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        // A random wait of 0 to 0.5 s in steps of 0.1 keeps several lanterns from playing in step.
        // The timeline runs on the same effect node, so it is there when the callback starts it.
        effect->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(std::rand() % 6) * 0.1f),
            engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(0, 60, false); }),
            engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
        node->removeFromParent();
        return;
    }
    if (auto* rotator = dynamic_cast<NodeBubbleRotator*>(node)) {
        playEffect("nearly/corr_comment.csb", at, 60, 1.0f);
        rotator->cleanup();
        rotator->unscheduleUpdate();
        node->removeFromParent();
        return;
    }
    const int r1 = randomPoolIndex();
    const int r2 = randomPoolIndex();
    const int r3 = randomPoolIndex();
    // The landing point is shifted sideways by the draw: 200 gives 50 to the right, 0 gives 150 to
    // the left. The height of the jump grows with a fifth of the bubble's own height, so at y =
    // 500 it gains 100.
    const engine::Vec2 target(at.x + static_cast<float>(r1 % 300) - 150.0f, -100.0f);
    const float height = static_cast<float>(r2 % 100 + 150 + static_cast<int>(at.y / 5.0f));
    node->runAction(engine::Sequence::create(
        engine::JumpTo::create(0.8f + static_cast<float>(r3 % 6) * 0.05f, target, height, 1),
        engine::CallFunc::create([] {}), engine::RemoveSelf::create()));
}
