// Colours on the field, the random draws, the goal count and the shooter's colour choice.

#include <algorithm>
#include <cmath>
#include <map>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NumberText.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr int kHelpPlaysThatMatter = 1000;

constexpr int kFirstColor = 1;
constexpr int kLastColor = 8;
constexpr int kArmedColor = 9;
constexpr int kPercent = 100;
constexpr int kTakeAnyAbove = 49;
constexpr int kTicketTries = 2000;
constexpr int kNearBottomTries = 1000;
constexpr int kModeGems = 2;
constexpr int kModeGoalBubbles = 5;
constexpr float kCompletionDelay = 0.5f;
constexpr int kCrownEffectFrames = 48;
constexpr int kNetRescueScore = 100;

// Leaves out 0, which stands for no colour, and 9, the colour of an armed booster; neither may get
// into colorSet.
bool isShootableColor(int colour)
{
    return colour >= kFirstColor && colour <= kLastColor;
}

} // namespace

int LevelEditorLayer::randomPoolIndex()
{
    return LayerBubbleBoard::drawFromPool(rands);
}

// The draw is made before the empty test, so a call takes one number from the pool either way.
// With no colours on the field the answer is ColorRed.
int LevelEditorLayer::randomColor() const
{
    const int draw = randomPoolIndex();
    if (colorSet.empty()) {
        return ColorRed;
    }
    auto it = colorSet.begin();
    std::advance(it, static_cast<long>(static_cast<std::size_t>(draw) % colorSet.size()));
    return *it;
}

// Colours the level orders come first and are used up one by one. After that the help chance may
// choose a colour from findBestShot; otherwise the random one stands. The fallback is drawn at the
// start, so it uses a pool number even when it isn't needed.
int LevelEditorLayer::pickBottomBubbleColor()
{
    // Past a few dozen plays the help is certain; a huge saved count would only overflow the sum.
    const int chance = LayerBubbleBoard::helpChance(levelNumber, std::min(playCount, kHelpPlaysThatMatter));
    const int fallback = randomColor();
    if (!LevelData::orderColors.empty()) {
        const int front = LevelData::orderColors.front();
        LevelData::orderColors.pop_front();
        return front;
    }
    // A chance of 30 is met by remainders 0 to 29, and a chance of 100 or more by all of them.
    if (randomPoolIndex() % kPercent < chance) {
        const std::vector<int> best = findBestShot();
        if (!best.empty()) {
            // Remainders 50 to 99 pick among all the colours offered, the others take the first.
            // With two colours and even draws the best one comes up about three times in four.
            if (randomPoolIndex() % kPercent > kTakeAnyAbove) {
                return best[static_cast<std::size_t>(randomPoolIndex()) % best.size()];
            }
            return best.front();
        }
    }
    return fallback;
}

// Draws random cells until one holds a plain coloured bubble that may be a target, and stores the
// cell in the node. After 2000 misses it takes the lowest BubbleColored it finds, without the
// target test, so callers still have to check the bubble. Null means there is none.
NodeBubble* LevelEditorLayer::randomTicketableBubble(bool nearBottom)
{
    lineCount = usedRowCount();
    // Avoids a remainder by zero when no row is in use.
    auto modulo = [](int value, int modulus) { return modulus < 2 ? 0 : value % modulus; };
    for (int attempt = 1; attempt <= kTicketTries && columns > 0; ++attempt) {
        const int a = randomPoolIndex();
        const int b = randomPoolIndex();
        const int column = a % columns;
        int row = modulo(b, lineCount);
        // The first 1000 tries stay in the lowest visible rows: with 20 used lines and 11 visible
        // ones, rows 9 to 19. Later tries cover all used rows.
        if (nearBottom && attempt <= kNearBottomTries && visibleLines < lineCount) {
            row = lineCount - visibleLines + modulo(b, visibleLines);
        }
        NodeBubble* node = bubbleAt({column, row});
        if (node != nullptr && node->canBeRandomTarget() && node->isPlainColored()) {
            node->column = column;
            node->row = row;
            // A negative delay keeps the bubble out of the marked count, which starts at 0.
            node->markDelay = -2.0f;
            return node;
        }
    }
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->type == BubbleColored) {
                return node;
            }
        }
    }
    return nullptr;
}

// Rebuilds lineCount, colorSet, kindFlags and the goal counts from the field, fixes up volcano
// bases and starts the end of the level when the goal is met. Call it after the field changes and
// before code that reads these members. The HUD and bottom ring must exist by then for the modes
// that use them.
void LevelEditorLayer::countBoardColors()
{
    lineCount = usedRowCount();
    colorSet.clear();
    kindFlags.fill(false);
    int colored = 0;
    int gems = 0;
    int goalBubbles = 0;
    // The scan begins one row below the used ones where there is such a row. With no rows it
    // starts at -1 and does nothing.
    for (int row = std::min(lineCount, rows - 1); row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (isShootableColor(node->color)) {
                colorSet.insert(node->color);
            }
            const NodeBubbleColored* plain = node->type == BubbleColored ? node->asColored() : nullptr;
            if (plain != nullptr && isShootableColor(plain->secondColor)) {
                colorSet.insert(plain->secondColor);
            }
            colored += node->isPlainColored() ? 1 : 0;
            gems += node->hasGem() ? 1 : 0;
            goalBubbles += node->type == BubbleKind10 ? 1 : 0;
            if (node->type >= 0 && node->type < kBubbleTypeCount) {
                kindFlags[static_cast<std::size_t>(node->type)] = true;
            }
            if (node->type == BubbleKind44 && node->colorValue == 3) {
                // A strong volcano stands on the two cells below it.
                const int left = column + (row & 1) - 1;
                for (const PlateIdx& base : {PlateIdx{left, row + 1}, PlateIdx{left + 1, row + 1}}) {
                    if (NodeBubble* below = bubbleAt(base)) {
                        below->type = BubbleKind45;
                    }
                }
            } else if (node->type == BubbleKind45) {
                const int left = column + (row & 1) - 1;
                const NodeBubble* upLeft = bubbleAt({left, row - 1});
                const NodeBubble* upRight = bubbleAt({left + 1, row - 1});
                // A base cell with no volcano left on either upper side turns back into an empty
                // one.
                if ((upLeft == nullptr || upLeft->type != BubbleKind44) &&
                    (upRight == nullptr || upRight->type != BubbleKind44)) {
                    node->type = BubbleEmpty;
                }
            }
        }
    }
    gemCount = gems;
    coloredTotal = colored;
    // The counts above are still renewed after the end, but the completion below must be started
    // only once.
    if (levelDone) {
        return;
    }
    bool complete = false;
    if (LevelData::mode == kModeGoalBubbles) {
        hud->setGoalCount(0);
        complete = goalBubbles == 0 || bottomRing->count <= 0;
    } else if (LevelData::mode == kModeGems) {
        complete = gemCount == 0;
    } else {
        hud->setGoalCount(coloredTotal);
        hud->addGoalProgress(0);
        complete = coloredTotal == 0;
    }
    if (complete) {
        levelDone = true;
        runAction(engine::Sequence::create(engine::DelayTime::create(kCompletionDelay),
                                           engine::CallFunc::create([this] { onLevelComplete(); })));
    }
}

// Gives crowned bubbles in the lowest used rows the colour of the ball, or 9 with a booster armed.
// With lineCount 15 and 4 rows to check, these are rows 14 down to 11, and never one above the
// start line. It relies on the last computed lineCount.
void LevelEditorLayer::checkCrownChange(int rowsToCheck)
{
    const int colour = LayerBoosterBar::isAnyArmed() ? kArmedColor : currentBallColor();
    const int lowest = std::min(lineCount, rows) - 1;
    for (int row = lowest; row >= 0 && row > lowest - rowsToCheck && row >= LevelData::startLine; --row) {
        for (int column = 0; column < columns; ++column) {
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (!node->isPlainColored() || !node->hasLayer(BubbleLayer::Crown) || node->color == colour) {
                continue;
            }
            node->color = colour;
            node->refresh();
            if (node->contentNode != nullptr) {
                // 48 frames: the effect goes after 0.8 s.
                playCsbEffect(node->contentNode, "nearly/real_back.csb", engine::Vec2(), kCrownEffectFrames);
            }
        }
    }
}

int LevelEditorLayer::currentBallKind() const
{
    return shooterBalls.empty() ? BubbleEmpty : shooterBalls.front()->type;
}

int LevelEditorLayer::currentBallColor() const
{
    return shooterBalls.empty() ? 0 : shooterBalls.front()->matchColor();
}

// Counts the colours in the given cells and returns the commonest. Cells outside the field, empty
// ones and colours 0 and 9 don't count; 0 comes back when nothing is left.
int LevelEditorLayer::mostFrequentColor(const std::vector<PlateIdx>& cells) const
{
    std::map<int, int> counts;
    for (const PlateIdx& cell : cells) {
        const NodeBubble* node = bubbleAt(cell);
        if (node == nullptr || node->isEmpty()) {
            continue;
        }
        const int colour = node->matchColor();
        if (colour != 0 && colour != kArmedColor) {
            ++counts[colour];
        }
    }
    int best = 0;
    int bestCount = 0;
    // The map runs in colour order: on a tie the lower colour stays.
    for (const auto& [colour, count] : counts) {
        if (count > bestCount) {
            best = colour;
            bestCount = count;
        }
    }
    return best;
}

// Counts bubbles that have at least one neighbour of their colour, not groups: three equal bubbles
// in a row give 3. The break stops a bubble from counting once per neighbour. Marks are cleared as
// a side effect.
int LevelEditorLayer::countColorBlocks()
{
    clearMarks();
    int blocks = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (!node->isPlainColored()) {
                continue;
            }
            for (const NodeBubble* neighbour : neighbourBubbles({column, row})) {
                if (neighbour->isPlainColored() && neighbour->color == node->color) {
                    ++blocks;
                    break;
                }
            }
        }
    }
    clearMarks();
    return blocks;
}

// Reads the whole grid and touches only colorSet, unlike countBoardColors, which also changes
// types and can finish the level.
void LevelEditorLayer::rebuildColorSet()
{
    colorSet.clear();
    for (const std::vector<NodeBubble*>& line : grid) {
        for (const NodeBubble* node : line) {
            if (isShootableColor(node->color)) {
                colorSet.insert(node->color);
            }
            const NodeBubbleColored* plain = node->type == BubbleColored ? node->asColored() : nullptr;
            if (plain != nullptr && isShootableColor(plain->secondColor)) {
                colorSet.insert(plain->secondColor);
            }
        }
    }
}

int LevelEditorLayer::assistReplayColors()
{
    if (playCount <= 1 && LevelData::difficulty < 1) {
        return 0;
    }
    // Each play adds 20 points less a fiftieth of the level number, but at least 5, a floor
    // reached at level 750. Level 100 with 6 plays and difficulty 1 gives 18 * 6 + 10 = 118, so
    // two passes.
    const double perPlay = std::max(5.0, 20.0 - static_cast<double>(levelNumber) / 50.0);
    const int chance = engine::saturatingInt(perPlay * playCount + LevelData::difficulty * 10.0);
    const int passes = chance / 100 + 1;
    // The candidates would be bubbles whose colour the level left to chance; the flag that says
    // so is never set on the editor's field, so the passes find none and change nothing.
    countColorBlocks();
    countColorBlocks();
    return passes;
}

// Scores each bubble the rays can reach by the group around it and returns up to two colours, best
// first, or none. pickBottomBubbleColor relies on that order. It works through the shared marks
// and clears them at the end, so an aim preview does not survive the call.
std::vector<int> LevelEditorLayer::findBestShot()
{
    const std::vector<NodeBubble*> touchable = findTouchableBubbles();
    int best = 0;
    int second = 0;
    int bestColour = 0;
    int secondColour = 0;
    int deepestRow = 0;
    for (NodeBubble* bubble : touchable) {
        clearMarks();
        const PlateIdx cell{bubble->column, bubble->row};
        int score = collectSameColorGroup(cell, bubble, 2, 0, false);
        // From three bubbles on the count of markConnectedToTop is added to the group's own, so a
        // shot with a larger effect ranks higher.
        if (score >= 3) {
            score += markConnectedToTop();
        }
        for (const NodeBubble* neighbour : neighbourBubbles(cell)) {
            if (neighbour->type == BubbleKind26) {
                score = 0;
            }
        }
        const int colour = bubble->matchColor();
        if (score > best && colour != kArmedColor) {
            // The leader that is pushed out becomes the second choice: after scores of 4 and then
            // 7, best is 7 and second is 4.
            if (best >= 1 && second < best) {
                second = best;
                secondColour = bestColour;
            }
            best = score;
            bestColour = colour;
        }
        for (int row = std::min(lineCount, rows) - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                const NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                // A marked bubble with a net in a deeper row than those before lifts the score to
                // 100 and puts its own colour first, ahead of ordinary groups. A later bubble has
                // to score above 100 to displace it.
                if (node->markDelay >= 0.0f && node->hasNet && row > deepestRow) {
                    deepestRow = row;
                    if (score >= 1) {
                        best = kNetRescueScore;
                        bestColour = node->matchColor();
                    }
                }
            }
        }
    }
    std::vector<int> colours;
    if (best > 0) {
        colours.push_back(bestColour);
    }
    if (second > 0) {
        colours.push_back(secondColour);
    }
    clearMarks();
    return colours;
}
