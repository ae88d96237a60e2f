// Aiming on the editor's field: the traced path, the aim line and its preview, the reachable
// bubbles and the sweep that finds the best shot.

#include <algorithm>
#include <cmath>

#include "board/AimTrace.h"
#include "board/nodes/NodeBubble.h"
#include "common/PlatformBridge.h"
#include "editor/LevelEditorLayer.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"

namespace {

// The trace climbs 3 units a step and moves sideways in proportion to the aim, so an aim of (360,
// 720) gives a step of (1.5, 3). A longer step would save cell lookups but could jump across the
// corner of a bubble.
constexpr float kStep = 3.0f;
constexpr float kMaxStepX = 5.0f;
// A vertical speed near 0 would halve for ever: the step is halved this often at most.
constexpr int kMaxHalvings = 64;
// The ball's centre stays 15 units in from either side edge. The trace and both ray sweeps share
// this inset, so they agree on where a wall turns the ray.
constexpr float kWallInset = 15.0f;
constexpr float kBottomEdge = -60.0f;
constexpr float kDegreesPerTurn = 360.0f;
constexpr float kRadiansPerTurn = 6.283185f;

constexpr float kSweepFrom = -65.0f;
constexpr float kSweepTo = 65.0f;
constexpr float kSweepStep = 0.2f;
// Step count times step length bounds a sweep ray to 2000 units of travel, wall turns included, so
// it ends even when it meets nothing.
constexpr int kRaySteps = 100;
constexpr float kRayStepLength = 20.0f;
constexpr float kScreenTop = 1280.0f;
constexpr float kScreenTopTall = 1440.0f;

// Sideways parts of the aims that autoShoot tries: 360 of them, from -360 to 358 in steps of 2.
constexpr int kAutoAimFrom = -360;
constexpr int kAutoAimTo = 358;
constexpr int kAutoAimStep = 2;

constexpr int kLastPlainColor = 8;
constexpr int kRainbowColors = 9;
// updateAimLine indexes aimMarkers and bounceMarkers up to this count, so both need at least four
// nodes. A longer path is still traced in full; its further segments are just not drawn.
constexpr int kShownSegments = 4;

// Turns a direction into a node rotation where 0 points straight up and positive values turn
// clockwise: (0, 1) gives -90 + 90 = 0, (1, 0) gives 90 and (-1, 0) gives -90.
float aimDegrees(const engine::Vec2& vector)
{
    return std::atan2(vector.y, vector.x) * -kDegreesPerTurn / kRadiansPerTurn + 90.0f;
}

} // namespace

// aimPoints takes the whole path, while passPath stops growing once firstPassCell is set, so it
// holds only the part before the first bubble the ray passed through.
void LevelEditorLayer::addAimPoint(const engine::Vec2& point)
{
    aimPoints.push_back(point);
    if (firstPassCell == PlateIdx{-1, -1}) {
        passPath.push_back(point);
    }
}

// With the blue ball armed a wall ends the path instead of turning it. The point is moved onto the
// inset line and becomes the last aim point; true tells traceAimPath to stop. In the other cases
// nothing is changed and the caller does the wall turn itself.
bool LevelEditorLayer::clampCannonAim(engine::Vec2& point)
{
    if (!LayerBoosterBar::isBlueBallArmed()) {
        return false;
    }
    const float width = visibleSize.width;
    if (point.x < width - kWallInset && point.x > kWallInset) {
        return false;
    }
    point.x = point.x <= kWallInset ? kWallInset : width - kWallInset;
    lastAimPoint = point;
    addAimPoint(point);
    landingCell = cellAtPosition(point);
    return true;
}

// True means the path ends here. A bounce returns false and shows itself only through the changed
// step, which is why traceAimPath compares the step before and after the call.
bool LevelEditorLayer::findBounceHit(NodeBubble* node, const PlateIdx& cell, engine::Vec2& point, engine::Vec2& step)
{
    // A bounce bubble in the cell or touching the point turns the ray back down its face; the
    // blue and bird balls stop at it.
    NodeBubble* bouncer = node != nullptr && node->type == BubbleKind24 ? node : nullptr;
    if (bouncer == nullptr) {
        for (NodeBubble* neighbour : neighbourBubbles(cell)) {
            // Centres of adjoining cells lie about one cell width apart, so three quarters of that
            // lets the ray turn a little before it enters the bouncer's own cell.
            if (neighbour->type == BubbleKind24 && neighbour->getPosition().distance(point) < 0.75f * cellWidth) {
                bouncer = neighbour;
                break;
            }
        }
    }
    if (bouncer == nullptr) {
        return false;
    }
    if (LayerBoosterBar::isBlueBallArmed() || LayerBoosterBar::isBirdBallArmed()) {
        landingCell = cell;
        lastAimPoint = point;
        aimPoints.push_back(point);
        return true;
    }
    // The face the ray meets: the bubble's body turns 0, 60 or -60 degrees.
    const float rotation = bouncer->contentNode != nullptr ? bouncer->contentNode->getRotation() : 0.0f;
    const float radians = rotation * kRadiansPerTurn / kDegreesPerTurn;
    const engine::Vec2 normal(std::sin(radians), std::cos(radians));
    const float along = step.x * normal.x + step.y * normal.y;
    // Only a step running into the face is mirrored; afterwards its part along the normal is
    // negative, so the same bubble does not turn it twice. At rotation 0 the normal is (0, 1) and
    // (1, 3) becomes (1, -3). At 60 degrees the normal is about (0.87, 0.5) and (0, 3) becomes
    // about (-2.6, 1.5).
    if (along > 0.0f) {
        step = step - normal * (2.0f * along);
        addAimPoint(point);
    }
    return false;
}

bool LevelEditorLayer::followArrowCells(NodeBubble* /*node*/, const PlateIdx& /*cell*/)
{
    // The wind marks of arrow cells are kept by the play field's model; the editor's field has
    // none, so no landing slides along them.
    return false;
}

// Walks the ray step by step and leaves its result in members: the points, landingCell,
// firstPassCell, lastAimPoint and exitFlag. True is returned only where the blue or bird ball is
// stopped by a wall or a bouncer; an ordinary hit returns false. Callers judge the shot by
// landingCell, which stays at (-1, -1) when no cell can take the ball.
bool LevelEditorLayer::traceAimPath(const engine::Vec2& aim)
{
    const engine::Vec2 origin = bottomBubblePoses[0];
    aimPoints.clear();
    passPath.clear();
    landingCell = {-1, -1};
    firstPassCell = {-1, -1};
    exitFlag = false;
    aimPoints.push_back(origin);
    passPath.push_back(origin);
    // stepFor divides by the vertical part, so a level aim must leave before it. The path is then
    // just the origin.
    if (!(aim.y != 0.0f)) {
        lastAimPoint = origin;
        return false;
    }

    const float width = visibleSize.width;
    const float topLine = topLinePosition().y;
    // These boosters act on the bubble they hit, so their landing cell is the occupied one. Other
    // balls land in the last open cell the ray crossed.
    const bool landsOnBubble = LayerBoosterBar::isWaterBallArmed() || LayerBoosterBar::isFireBallArmed() ||
                               LayerBoosterBar::isMagicBallArmed() || LayerBoosterBar::isGreenBallArmed();
    auto stepFor = [](float vx, float vy, float side) {
        // Halving both parts keeps the direction and shortens the step: an aim of (300, 100) gives
        // (9, 3), which becomes (4.5, 1.5).
        engine::Vec2 step(kStep * vx / vy * side, kStep);
        for (int halvings = 0; step.x > kMaxStepX && halvings < kMaxHalvings; ++halvings) {
            step = step * 0.5f;
        }
        return step;
    };
    float side = 1.0f;
    engine::Vec2 step = stepFor(aim.x, aim.y, side);
    engine::Vec2 point = origin;
    for (int i = 0; i < AimTrace::kMaxSteps; ++i) {
        point = point + step;
        if (point.x >= width - kWallInset || point.x <= kWallInset) {
            if (clampCannonAim(point)) {
                return true;
            }
            point.x = point.x <= kWallInset ? kWallInset : width - kWallInset;
            side = -side;
            step = stepFor(aim.x, aim.y, side);
            addAimPoint(point);
            continue;
        }
        // The step starts out upward, so the ray gets down here only after a bouncer has turned
        // it.
        if (point.y < kBottomEdge) {
            exitFlag = true;
            lastAimPoint = point;
            addAimPoint(point);
            landingCell = cellAtPosition(point);
            return false;
        }
        PlateIdx cell = cellAtPosition(point);
        // Beside the last bubble of an odd row lies a gap no cell owns: a ball there touches that
        // bubble, so the row's last valid cell answers for it.
        if (inGrid(cell) && (cell.row & 1) != 0 && cell.column == columns - 1 && cell.column > 0) {
            cell.column -= 1;
        }
        // Each slot of the grid holds a node, also the slots that are not valid cells, so bubbleAt
        // alone would let the ray hit a bubble that is not on the field.
        NodeBubble* node = isValidCell(cell) ? bubbleAt(cell) : nullptr;
        // The ray ends at the top line even without a bubble there. If the cell at that point is
        // taken or shielded, the landing cell found earlier on the way is kept.
        if (point.y >= topLine) {
            point.y = topLine;
            lastAimPoint = point;
            addAimPoint(point);
            // Only a shown cell can take the ball: the rows above the start line never can.
            if (node != nullptr && node->isEmpty() && !isShieldedCell(node)) {
                landingCell = cell;
            }
            return false;
        }
        if (node == nullptr) {
            continue;
        }
        // countBoardColors sets this flag. Without a bouncer on the field the neighbour search,
        // which would run at each step, is skipped.
        if (kindFlags[BubbleKind24]) {
            const engine::Vec2 before = step;
            if (findBounceHit(node, cell, point, step)) {
                return true;
            }
            if (!(before == step)) {
                continue;
            }
        }
        if (followArrowCells(node, cell)) {
            return true;
        }
        // Remembered but not final: each further open cell overwrites it, so when a bubble stops
        // the ray this is the cell just before it.
        if (node->isEmpty() && !isShieldedCell(node)) {
            landingCell = cell;
            continue;
        }
        // These kinds let the ball through. The first one met closes passPath, and its cell is
        // kept in firstPassCell; later ones only move the landing cell on.
        if (node->type == BubbleLeaf || node->type == BubbleThankFairy) {
            landingCell = cell;
            if (firstPassCell == PlateIdx{-1, -1}) {
                passPath.push_back(point);
                firstPassCell = cell;
            }
            continue;
        }
        if (node->fadeState == 2) {
            landingCell = cell;
            continue;
        }
        lastAimPoint = point;
        aimPoints.push_back(point);
        if (landsOnBubble) {
            landingCell = cell;
        }
        return false;
    }
    // The step limit ran out, so the path ends in mid-field with the last landing cell it found.
    lastAimPoint = point;
    addAimPoint(point);
    return false;
}

// Traces the aim, draws its first segments, marks the bubbles the shot would affect and returns
// how many are marked. autoShoot uses that number as the score of an aim, so a change to the
// marking also changes which shot it picks.
int LevelEditorLayer::updateAimLine(const engine::Vec2& aimVector)
{
    engine::Vec2 aim = aimVector;
    // The bird ball flies straight up whatever the aim, so the sideways part is dropped before the
    // aim is checked.
    if (LayerBoosterBar::isBirdBallArmed()) {
        aim.x = 0.0f;
    }
    // A refused aim must also wipe the last path and marks, or a shot could still use the old
    // landing cell. The last aim point is put far off the field.
    if (!AimTrace::isValidAim(aim)) {
        aimPoints.clear();
        passPath.clear();
        landingCell = {-1, -1};
        firstPassCell = {-1, -1};
        lastAimPoint = {-1000.0f, -100.0f};
        clearMarks();
        updateGearBubbles();
        if (aimHolder != nullptr) {
            aimHolder->setVisible(false);
        }
        return 0;
    }
    const float degrees = aimDegrees(aim);
    if (boosterBar != nullptr) {
        boosterBar->setRotation(static_cast<int>(degrees));
    }
    traceAimPath(aim);

    if (aimHolder != nullptr) {
        aimHolder->setVisible(true);
        // Three points make two segments: markers 0 and 1 show, the bounce marker shows only at
        // the joint between them, and the remaining markers are hidden.
        const int segments = static_cast<int>(aimPoints.size()) - 1;
        for (int i = 0; i < kShownSegments; ++i) {
            const bool shown = i < segments;
            aimMarkers[static_cast<std::size_t>(i)]->setVisible(shown);
            bounceMarkers[static_cast<std::size_t>(i)]->setVisible(shown && i + 1 < segments);
            if (!shown) {
                continue;
            }
            const engine::Vec2 from = aimPoints[static_cast<std::size_t>(i)];
            const engine::Vec2 to = aimPoints[static_cast<std::size_t>(i) + 1];
            aimMarkers[static_cast<std::size_t>(i)]->setPosition(from);
            aimMarkers[static_cast<std::size_t>(i)]->setRotation(aimDegrees(to - from));
            bounceMarkers[static_cast<std::size_t>(i)]->setPosition(to);
        }
    }

    // Marks of the aim before this one have to go first, since the count below takes in each node
    // with a markDelay of 0 or more.
    clearMarks();
    int marked = 0;
    if (isValidCell(landingCell)) {
        if (LayerBoosterBar::isRainbowArmed()) {
            for (int colour = 1; colour <= kRainbowColors; ++colour) {
                collectColorGroup(landingCell, colour, 1, 0, colour <= kLastPlainColor);
            }
            reactNeighbours(nullptr, landingCell, false);
        } else if (LayerBoosterBar::isWaterBallArmed()) {
            markWaterBallArea(landingCell, 0.0f);
        } else if (LayerBoosterBar::isFireBallArmed()) {
            markAdultBallNeighbours(landingCell, 0.0f);
        } else if (LayerBoosterBar::isGreenBallArmed()) {
            markGreenBallArea(landingCell, 0.0f);
        } else if (LayerBoosterBar::isMagicBallArmed()) {
            markCellColor(landingCell);
        } else if (LayerBoosterBar::isBirdBallArmed()) {
            markBirdBallRows();
        } else if (!LayerBoosterBar::isBlueBallArmed() && !shooterBalls.empty()) {
            collectColorGroup(landingCell, currentBallColor(), 3, 0, false);
        }
    }
    // The blue ball marks along its angle, not around a cell, so it stands outside the landing
    // cell test and works without a valid one.
    if (LayerBoosterBar::isBlueBallArmed()) {
        markCannonLine(degrees);
    }
    for (const std::vector<NodeBubble*>& line : grid) {
        for (const NodeBubble* node : line) {
            marked += node->markDelay >= 0.0f ? 1 : 0;
        }
    }
    // Aiming calls this for each small move and autoShoot hundreds of times in a row; the rotators
    // are checked again only when the landing cell really changes.
    if (landingCell != previousLandingCell) {
        previousLandingCell = landingCell;
        updateGearBubbles();
    }
    return marked;
}

void LevelEditorLayer::hideAimLine()
{
    if (aimHolder != nullptr) {
        aimHolder->setVisible(false);
    }
    clearMarks();
    updateGearBubbles();
}

// Sends a fan of rays from the shooter and collects the first bubble each one meets, if it is a
// random target of colour 1 to 8. findBestShot scores the result.
std::vector<NodeBubble*> LevelEditorLayer::findTouchableBubbles()
{
    std::vector<NodeBubble*> touchable;
    const engine::Vec2 origin = bottomBubblePoses[0];
    const float top = isTallScreen() ? kScreenTopTall : kScreenTop;
    const float width = visibleSize.width;
    // 130 degrees in steps of 0.2 make 650 steps, so with both ends 651 rays. Counting in whole
    // numbers keeps float error from adding up or losing the last ray.
    const int rays = static_cast<int>(std::lround((kSweepTo - kSweepFrom) / kSweepStep));
    for (int ray = 0; ray <= rays; ++ray) {
        const float degrees = kSweepFrom + static_cast<float>(ray) * kSweepStep;
        const float radians = degrees * kRadiansPerTurn / kDegreesPerTurn;
        engine::Vec2 direction(std::sin(radians) * kRayStepLength, std::cos(radians) * kRayStepLength);
        engine::Vec2 point = origin;
        for (int i = 0; i < kRaySteps; ++i) {
            point = point + direction;
            if (point.x <= kWallInset || point.x >= width - kWallInset) {
                point.x = point.x <= kWallInset ? kWallInset : width - kWallInset;
                direction.x = -direction.x;
            }
            if (point.y > top) {
                break;
            }
            const PlateIdx cell = cellAtPosition(point);
            // Rows above the start line are not in play, so the ray stops there before it can pick
            // up one of their bubbles.
            if (cell.row < LevelData::startLine && cell.row < rows) {
                break;
            }
            NodeBubble* node = isValidCell(cell) ? bubbleAt(cell) : nullptr;
            if (node == nullptr || node->isEmpty()) {
                continue;
            }
            const int colour = node->matchColor();
            if (node->canBeRandomTarget() && colour >= 1 && colour <= kLastPlainColor &&
                std::find(touchable.begin(), touchable.end(), node) == touchable.end()) {
                // The cell is written into the node because findBestShot reads it from there. A
                // bubble hit by several rays is listed once.
                node->column = cell.column;
                node->row = cell.row;
                touchable.push_back(node);
            }
            // The first occupied cell blocks the ray even if its bubble was not taken into the
            // list.
            break;
        }
    }
    return touchable;
}

// Sets reachMark to 1 on the open cells the rays cross and on the first bubble each ray meets; the
// rest of the grid keeps -1. It runs the same fan as findTouchableBubbles.
void LevelEditorLayer::markReachableCells()
{
    for (const std::vector<NodeBubble*>& line : grid) {
        for (NodeBubble* node : line) {
            node->reachMark = -1;
        }
    }
    const engine::Vec2 origin = bottomBubblePoses[0];
    const float width = visibleSize.width;
    const int rays = static_cast<int>(std::lround((kSweepTo - kSweepFrom) / kSweepStep));
    for (int ray = 0; ray <= rays; ++ray) {
        const float radians = (kSweepFrom + static_cast<float>(ray) * kSweepStep) * kRadiansPerTurn / kDegreesPerTurn;
        engine::Vec2 direction(std::sin(radians) * kRayStepLength, std::cos(radians) * kRayStepLength);
        engine::Vec2 point = origin;
        for (int i = 0; i < kRaySteps; ++i) {
            point = point + direction;
            if (point.x <= kWallInset || point.x >= width - kWallInset) {
                direction.x = -direction.x;
            }
            NodeBubble* node = bubbleAt(cellAtPosition(point));
            if (node == nullptr) {
                continue;
            }
            node->reachMark = 1;
            if (!node->isEmpty()) {
                break;
            }
        }
    }
}

// Tries the whole range of aims through updateAimLine, takes the one that marks most and fires it.
// It returns false without firing during a shot, after the end of the level, with no ball, or when
// no aim lands.
bool LevelEditorLayer::autoShoot()
{
    if (shooting || levelDone || shooterBalls.empty()) {
        return false;
    }
    // The floor of 1 keeps the aim pointing upward even if the shooter stands at or above the
    // visible height.
    const float height = std::max(1.0f, visibleSize.height - bottomBubblePoses[0].y);
    int best = -1;
    engine::Vec2 bestAim;
    for (int x = kAutoAimFrom; x <= kAutoAimTo; x += kAutoAimStep) {
        const engine::Vec2 aim(static_cast<float>(x), height);
        const int marked = updateAimLine(aim);
        const bool lands = isValidCell(landingCell) || LayerBoosterBar::isBlueBallArmed();
        // Starting from -1, a shot that marks nothing still counts, so some landing shot is fired.
        // On a tie the earlier, more leftward aim stays.
        if (lands && marked > best) {
            best = marked;
            bestAim = aim;
        }
    }
    if (best < 0) {
        hideAimLine();
        return false;
    }
    // The sweep left the path and landing cell of the last aim tried, so the best one has to be
    // traced again before the shot.
    updateAimLine(bestAim);
    fireShot();
    return true;
}
