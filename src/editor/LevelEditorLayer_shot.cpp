// The shot on the editor's field: firing, the flight along the traced path and the landing.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind5.h"
#include "board/nodes/NodeBubbleKind6.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "board/nodes/NodeBubbleKind9.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/NodeShooterBall.h"

namespace {

// Board units per second, used both for the move itself and for timing what happens along it: a
// 1000 unit segment takes 0.5 s.
constexpr float kFlightSpeed = 2000.0f;
constexpr float kFlightSquash = 0.8f;
constexpr float kBirdTargetX = 360.0f;
constexpr float kBirdTargetBelowTop = 500.0f;
constexpr float kDegreesPerTurn = 360.0f;
constexpr float kRadiansPerTurn = 6.283185f;
constexpr const char* kPlayTimesKey = "level_play_times";
constexpr const char* kBounceSound = "tf_mot_template_id";
constexpr int kModeClear = 0;

// Seconds from firing until the booster is consumed. The second wait is kDisarm minus this value,
// so the booster is disarmed 1.1833333 s after firing whichever of the two pay times applies.
constexpr float kBlueBallPay = 1.1666666f;
constexpr float kOtherPay = 0.016666668f;
constexpr float kDisarm = 1.1833333f;
constexpr float kBlueBallBurst = 0.33333334f;
constexpr int kCrownRowsAfterShot = 24;

constexpr float kSparkleSpacing = 10.0f;
constexpr float kLeafSpacing = 10.0f;

constexpr int kFireEffectEntry = 1457;
constexpr int kMagicEffectEntry = 1459;
constexpr int kRainbowEffectEntry = 2809;
constexpr int kGreenEffectEntry = 1465;
// Colours run from 1 to 9 for the rainbow ball; 1 to 8 are collected with the last flag true and 9
// with it false.
constexpr int kRainbowColors = 9;
constexpr int kLastPlainColor = 8;

// Angle of the line in degrees, counter-clockwise from the positive x axis, so straight up is 90.
// Callers turn it into a node rotation with -degrees + 90, which makes straight up 0 and a shot
// leaning 45 degrees to the right 45.
float degreesFrom(const engine::Vec2& from, const engine::Vec2& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerTurn / kRadiansPerTurn;
}

} // namespace

// Starts one move. It checks that a shot is possible, schedules the booster's cost, builds the
// ball that suits the armed booster and hands it to resolveShot, which flies it and lands it. The
// blue ball has no flying node and bursts a marked line instead. From here until endMove runs,
// shooting stays true and touches stay blocked.
void LevelEditorLayer::fireShot()
{
    // The empty check also protects shooterBalls.front() in the plain case below.
    if (shooting || levelDone || shooterBalls.empty()) {
        return;
    }
    if (aimHolder != nullptr) {
        aimHolder->setVisible(false);
    }
    clearMarks();
    updateGearBubbles();
    const bool blueBall = LayerBoosterBar::isBlueBallArmed();
    // A shot needs a traced path and a cell to stick in (or a way off the field): otherwise
    // nothing flies and nothing is spent.
    if (aimPoints.size() < 2 || (!blueBall && !exitFlag && !isValidCell(landingCell) &&
                                 !LayerBoosterBar::isBirdBallArmed())) {
        return;
    }
    LayerQuitLevel::hasShot = true;
    playSound("tf_con_mexico");
    // These waits run on the hud beside the flight, so the booster index is still set while the
    // first steps of the move read it. The ball's kind is chosen at once in the switch below and
    // does not depend on the later reset.
    if (LayerBoosterBar::isAnyArmed()) {
        const float pay = blueBall ? kBlueBallPay : kOtherPay;
        hud->runAction(engine::Sequence::create(
            engine::DelayTime::create(pay), engine::CallFunc::create([this] {
                boosterBar->consumeBooster();
                boosterBar->setVisible(false);
                bottomRing->ScrollCount(true);
                hud->hideBoosterButtons();
            }),
            engine::DelayTime::create(kDisarm - pay), engine::CallFunc::create([this] {
                LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
                checkCrownChange(visibleLines + kCrownRowsAfterShot);
            })));
    }
    shooting = true;
    // Index of the path point being flown to. Point 0 is where the path starts, so the first
    // target is point 1.
    flightSegment = 1;
    blockTouches(true);
    // The size check above covers this branch too, because the line's angle needs points 0 and 1.
    // The marks are set now and popped a third of a second later, so nothing may clear them in
    // between.
    if (blueBall) {
        boosterBar->playFireEffect();
        markCannonLine(-degreesFrom(aimPoints[0], aimPoints[1]) + 90.0f);
        runAction(engine::Sequence::create(engine::DelayTime::create(kBlueBallBurst), engine::CallFunc::create([this] {
                                               popMarkedBubbles(true);
                                               clearMarks();
                                           })));
        return;
    }
    NodeBubble* ball = nullptr;
    switch (LayerBoosterBar::boosterIndex) {
    case LayerBoosterBar::kRainbowBall:
        ball = NodeBubbleKind6::create();
        break;
    case LayerBoosterBar::kWaterBall:
        ball = NodeBubbleKind7::create();
        break;
    case LayerBoosterBar::kBirdBall:
        ball = NodeBubbleKind9::create();
        break;
    case LayerBoosterBar::kFireBall:
        ball = NodeBubbleKind4::create();
        break;
    case LayerBoosterBar::kMagicBall:
        ball = NodeBubbleKind5::create();
        // The magic ball takes the match colour of the bubble at the landing cell. With the exit
        // flag set, or with no bubble there, it keeps the colour it was created with.
        if (ball != nullptr && !exitFlag) {
            if (const NodeBubble* aimed = bubbleAt(landingCell)) {
                ball->color = aimed->matchColor();
            }
        }
        break;
    case LayerBoosterBar::kGreenBall:
        ball = NodeBubbleGreenProp::create();
        break;
    default: {
        // The plain shot is a new bubble of the loaded ball's colour; the loaded ball stays in the
        // shooter, hidden, until the refill.
        NodeBubble* loaded = shooterBalls.front();
        ball = NodeBubbleColored::create(loaded->color);
        loaded->setVisible(false);
        // The plain ball learns its cell before it flies. The booster balls get none here, since
        // landSpecialBall removes them instead of placing them.
        if (ball != nullptr) {
            ball->column = landingCell.column;
            ball->row = landingCell.row;
        }
        break;
    }
    }
    if (ball == nullptr) {
        shooting = false;
        return;
    }
    ball->refresh();
    ball->setScale(bubbleScale);
    ball->setPosition(bottomBubblePoses[0]);
    boardNode->addChild(ball);
    resolveShot(ball);
}

// Flies one segment and calls itself again from the end of the move, so each call handles one path
// point. With three points it runs for segment 1, then 2, and the call with 3 lands the ball.
void LevelEditorLayer::resolveShot(NodeBubble* ball)
{
    if (ball == nullptr) {
        return;
    }
    const int points = static_cast<int>(aimPoints.size());
    if (flightSegment >= points) {
        landBall(ball);
        return;
    }
    // A later segment begins where the path bends, so the bounce is heard there and not at the
    // start of the shot.
    if (flightSegment != 1) {
        playSound(kBounceSound);
    }
    const engine::Vec2 from = ball->getPosition();
    engine::Vec2 target = aimPoints[static_cast<std::size_t>(flightSegment)];
    const float degrees = degreesFrom(from, target);
    ball->setRotation(-degrees + 90.0f);
    ball->setScaleX(kFlightSquash * bubbleScale);
    // The last segment ends on the centre of the cell instead of the traced point. The tag keeps
    // the flight angle in radians times 100 as a whole number: 90 degrees becomes 157, which
    // shakeAround reads back as 1.57.
    if (flightSegment == points - 1) {
        target = cellPosition(landingCell);
        ball->setTag(static_cast<int>(degrees / kDegreesPerTurn * kRadiansPerTurn * 100.0f));
    }
    // The bird ball heads for a fixed point from the first segment on. Any further segment then
    // has length zero, takes no time and adds no sparkles.
    if (LayerBoosterBar::isBirdBallArmed()) {
        target = {kBirdTargetX, visibleSize.height - kBirdTargetBelowTop};
    }
    const float seconds = from.distance(target) / kFlightSpeed;
    // Both helpers get the same start and end as the move, so what they schedule matches the
    // ball's passing.
    addFlightSparkles(from, target);
    clearLeavesAlongPath(from, target, seconds);
    ball->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, target),
                                             engine::CallFunc::create([this, ball] {
                                                 ++flightSegment;
                                                 resolveShot(ball);
                                             })));
}

// Turns the end of the flight into a result on the board: off the field, a plain ball that stays,
// or a special ball that acts and vanishes.
void LevelEditorLayer::landBall(NodeBubble* ball)
{
    if (getSavedInt(kPlayTimesKey, 0) != playCount) {
        setSavedInt(kPlayTimesKey, playCount);
    }
    // Taken before the ball changes the board. advanceAfterShot compares lineCount with
    // shotStartLineCount to decide on a re-lay, and endMove uses the coloured total to measure how
    // much the shot removed.
    countBoardColors();
    shotStartColoredTotal = coloredTotal;
    shotStartLineCount = lineCount;

    // A ball that left the field sticks nowhere.
    if (exitFlag && ball->type != BubbleKind9) {
        ball->removeFromParent();
        dropUnconnectedBubbles();
        advanceAfterShot();
        recolorShooterQueue();
        countBoardColors();
        return;
    }
    // Undoes the turn and the narrowing given by resolveShot.
    ball->setRotation(0.0f);
    ball->setScale(bubbleScale);
    uncoverNeighbours(landingCell);
    playSound(kBounceSound);
    if (ball->type == BubbleColored) {
        landPlainBall(ball);
    } else {
        landSpecialBall(ball);
    }
}

// Places the ball and decides between a pop, a special reaction and a miss. A pop returns early;
// the other outcomes go on to drop loose bubbles and refresh the shooter's colours.
void LevelEditorLayer::landPlainBall(NodeBubble* ball)
{
    bottomRing->addToCount(-1, false);
    if (LevelData::mode == kModeClear) {
        hud->addGoalProgress(1);
    }
    // Placing comes before the shake, which looks the ball up by cell. The shake comes before the
    // group is collected, because it clears the marks that popMarkedBubbles needs.
    placeBubble(landingCell, ball, true);
    shakeAround(landingCell);
    const int colour = ball->matchColor();
    const int group = collectColorGroup(landingCell, colour, 3, 0, false);
    const int reaction = reactNeighbours(ball, landingCell, true);
    const bool recoloured = recolorKind34Neighbours(landingCell, colour);
    // A group of three is enough, and so is a reaction of 1 or a recoloured neighbour with a
    // smaller group.
    if (group > 2 || reaction == 1 || recoloured) {
        popMarkedBubbles(true);
        clearMarks();
        return;
    }
    // Reaction 1 has returned above. For -2 the group is collected again with a minimum of 1, so a
    // ball without partners can be popped.
    switch (reaction) {
    case -2:
        playSound("tf_reg_stub");
        collectColorGroup(landingCell, colour, 1, 0, false);
        popMarkedBubbles(true);
        break;
    case -1:
        playSound("tf_nic_checkin");
        // A delay of 0 or more counts as marked, so this puts the landed ball itself among the
        // bubbles to pop.
        ball->markDelay = 0.0f;
        popMarkedBubbles(true);
        break;
    case 0:
        playSound("tf_sma_single_threaded");
        if (ball->contentNode != nullptr) {
            // 43 frames: the miss goes after 0.716667 s.
            playCsbEffect(ball->contentNode, "nearly/real_none.csb", engine::Vec2(), 43);
        }
        break;
    default:
        break;
    }
    shooterDisplay->clearKeyboardBall();
    dropCounter = 0;
    dropUnconnectedBubbles();
    // After -1 the turn is not advanced from here; the cases -2 and 0 do advance it.
    if (reaction != -1) {
        advanceAfterShot();
    }
    recolorShooterQueue();
    countBoardColors();
    clearMarks();
}

// Each kind marks its own area, pops it and plays its effect at the spot where the ball stopped.
// The ball itself is removed at the end and is not written to the grid.
void LevelEditorLayer::landSpecialBall(NodeBubble* ball)
{
    const engine::Vec2 at = ball->getPosition();
    const int kind = ball->type;
    auto popAndClear = [this] {
        popMarkedBubbles(true);
        clearMarks();
    };
    // Marks left from before would be popped too, and would be counted by the grid scan of
    // BubbleKind6.
    clearMarks();
    switch (kind) {
    case BubbleKind4:
        markAdultBallNeighbours(landingCell, 0.0f);
        popAndClear();
        playSound("tf_big_hamburger");
        playEffect(stringTableEntry(kFireEffectEntry), at, 81, 1.62f);
        break;
    case BubbleKind5:
        markCellColor(landingCell);
        popAndClear();
        playSound("tf_not_aggregation");
        playEffect(stringTableEntry(kMagicEffectEntry), at, 81, 1.35f);
        break;
    case BubbleKind6: {
        int marked = 0;
        for (int colour = 1; colour <= kRainbowColors; ++colour) {
            marked += collectColorGroup(landingCell, colour, 1, 0, colour <= kLastPlainColor);
        }
        const int reaction = reactNeighbours(ball, landingCell, true);
        // This adds marked bubbles to the group sizes gathered above, so one bubble can be counted
        // twice. That is harmless to the test below, which asks just whether the sum is zero.
        for (const std::vector<NodeBubble*>& line : grid) {
            for (const NodeBubble* node : line) {
                marked += node->markDelay >= 0.0f ? 1 : 0;
            }
        }
        // With nothing to pop the turn is advanced directly.
        if (marked == 0 && reaction != 1) {
            advanceAfterShot();
            recolorShooterQueue();
        } else {
            popAndClear();
        }
        playSound("tf_not_aggregation");
        playEffect(stringTableEntry(kRainbowEffectEntry), at, 33, 0.55f);
        break;
    }
    case BubbleKind7:
        markWaterBallArea(landingCell, 0.0f);
        popAndClear();
        playSound("tf_her_metadata");
        playEffect("nearly/real_realize.csb", at, 136, 2.266667f);
        break;
    case BubbleGreenProp: {
        markGreenBallArea(landingCell, 0.0f);
        reactNeighbours(ball, landingCell, true);
        popAndClear();
        playSound("tf_dro_board");
        engine::Node* effect = playEffect(stringTableEntry(kGreenEffectEntry), at, 78, 1.3f);
        if ((landingCell.row & 1) != 0) {
            // The column's effect faces the way the odd rows lean.
            effect->setScaleX(-bubbleScale);
        }
        break;
    }
    case BubbleKind9: {
        markBirdBallRows();
        popAndClear();
        playSound("tf_hi_control");
        engine::SkeletonAnimation* ribbon = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_champion/ribbon.skel", "les_checked/les_champion/ribbon.atlas");
        ribbon->setAnimation(0, "animation", false);
        ribbon->setPosition(kBirdTargetX, visibleSize.height - kBirdTargetBelowTop);
        addChild(ribbon);
        ribbon->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                                   engine::CallFunc::create([] { playSound("tf_pla_programmer"); }),
                                                   engine::DelayTime::create(0.8f), engine::RemoveSelf::create()));
        break;
    }
    default:
        break;
    }
    // Covers the branch above that skipped popAndClear.
    clearMarks();
    // A special ball never takes a cell.
    ball->removeFromParent();
    spawnFromCounters();
}

// Lays hidden sparkles every 10 units and shows each one as the ball reaches it. A length of 95
// gives a count of 9.5 and so ten sparkles, n from 0 to 9. A length of zero skips the loop, so the
// division by count is not reached.
void LevelEditorLayer::addFlightSparkles(const engine::Vec2& from, const engine::Vec2& to)
{
    const float length = from.distance(to);
    const float count = length / kSparkleSpacing;
    for (int n = 0; static_cast<float>(n) < count; ++n) {
        const float t = static_cast<float>(n) / count;
        // The scatter grows with the distance flown but starts at 30 percent, so the first
        // sparkles are not all on the line.
        const float share = std::max(t, 0.3f);
        const int r1 = randomPoolIndex();
        const int r2 = randomPoolIndex();
        const int r3 = randomPoolIndex();
        const int r4 = randomPoolIndex();
        const int r5 = randomPoolIndex();
        engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName("nearly/arm/user_model.png");
        sparkle->setScale(static_cast<float>(r1 % 10) * -0.005f + 0.08f);
        sparkle->setRotation(static_cast<float>(r2 % 360));
        sparkle->setVisible(false);
        // In 64 bits: -20 x a large draw does not fit 32.
        const auto across = static_cast<float>((std::int64_t{-20} * r3) % 40);
        // For draws of zero or more, the sideways offset is 0 or -20 and the upright one lies
        // between -19 and 20. Both are scaled by share.
        sparkle->setPosition(from.x + (to.x - from.x) * t + share * across,
                             from.y + (to.y - from.y) * t + share * static_cast<float>(20 - r4 % 40));
        boardNode->addChild(sparkle);
        sparkle->runAction(engine::Sequence::create(engine::DelayTime::create(length / kFlightSpeed * t),
                                                    engine::Show::create(),
                                                    engine::FadeOut::create(static_cast<float>(r5 % 10) * 0.02f + 0.2f),
                                                    engine::RemoveSelf::create()));
    }
}

// Walks the segment in steps of 10 units and clears leaves and frees fairies within one cell width
// of the line. The grid changes at once, while the visible part waits until the ball gets there.
void LevelEditorLayer::clearLeavesAlongPath(const engine::Vec2& from, const engine::Vec2& to, float duration)
{
    const float count = from.distance(to) / kLeafSpacing;
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        const float share = static_cast<float>(i) / count;
        const engine::Vec2 sample = from + (to - from) * share;
        const float delay = duration * share;
        const PlateIdx cell = cellAtPosition(sample);
        std::vector<PlateIdx> cells{cell};
        for (const PlateIdx& next : neighbourCells(cell)) {
            cells.push_back(next);
        }
        for (const PlateIdx& at : cells) {
            NodeBubble* node = bubbleAt(at);
            // Neighbouring samples look at the same cells, so a bubble already handled must be
            // skipped. -1 means unmarked and -2 means taken by this pass; both stay below 0, so
            // neither counts as marked for popping.
            if (node == nullptr || node->markDelay != -1.0f || node->getPosition().distance(sample) >= cellWidth) {
                continue;
            }
            if (node->type == BubbleLeaf) {
                node->markDelay = -2.0f;
                putEmptyCell(at, false);
                node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, node] {
                                                             playSound("tf_pda_crosstab");
                                                             playEffect("nearly/real_library.csb", node->getPosition(), 60, 1.0f);
                                                             node->refresh();
                                                         }),
                                                         engine::RemoveSelf::create()));
            } else if (node->type == BubbleThankFairy && node->ropeState != 2) {
                // A fairy with rope state 2 stays where it is; state 1 is reset to 0 as the fairy
                // leaves.
                node->markDelay = -2.0f;
                if (node->ropeState == 1) {
                    node->ropeState = 0;
                }
                putEmptyCell(at, false);
                node->setLocalZOrder(100);
                node->runAction(engine::Sequence::create(
                    engine::DelayTime::create(delay), engine::CallFunc::create([this, node] {
                        playSound("tf_asp_flight");
                        // The delay is shorter than the segment, because share stays below 1, so
                        // the fairy is due in this list before the segment ends. advanceAfterShot
                        // later tests the list to time the refill.
                        shooterFlyers.push_back(node);
                        const engine::Vec2 here = node->getPosition();
                        // A short hop aside: -60 to 59 units across and 60 to 179 units up.
                        node->runAction(engine::MoveTo::create(
                            0.2f, engine::Vec2(here.x + static_cast<float>(std::rand() % 120 - 60),
                                               here.y + static_cast<float>(std::rand() % 120 + 60))));
                    })));
            }
        }
    }
}
