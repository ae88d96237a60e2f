// Landing: the ball's flight along its traced path, snapping into its cell and what the landing
// starts.

#include <cmath>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Widget.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/NodeShooterBall.h"

namespace {

// Points per second: a leg of 1000 points takes 0.5 s.
constexpr float kFlightSpeed = 2000.0f;
constexpr float kFlightSquash = 0.8f;
// The fixed point an armed bird ball flies to. The ribbon in landPowerUpBall is placed at the same
// point, so change both values with that effect in mind.
constexpr float kBirdTargetX = 360.0f;
constexpr float kBirdTargetBelowTop = 500.0f;
constexpr float kTurnDelay = 0.2f;
constexpr const char* kPlayTimesKey = "level_play_times";
constexpr const char* kBounceSound = "tf_mot_template_id";

constexpr int kModeClear = 0;
constexpr int kModeBoss = 4;
constexpr int kModeRotating = 6;
constexpr int kModeVillain = 7;

// Indices into the string table. The effect entries give scene paths for playTimedEffect, while
// the blocker entry gives the name of a child of playLayout.
constexpr int kFireEffectEntry = 1457;
constexpr int kMagicEffectEntry = 1459;
constexpr int kRainbowEffectEntry = 2809;
constexpr int kGreenEffectEntry = 1465;
constexpr int kVillainBlockerEntry = 11;

// Ring amplitudes of the landing shake, from the landing cell out.
constexpr float kShakeAmplitude[] = {14.0f, 27.0f, 21.0f, 24.0f, 7.0f};
// The highest ring number, not a count. It must stay one below the length of kShakeAmplitude,
// because shakeAround uses the ring as an index into it.
constexpr int kShakeRings = 4;

// The result is counter-clockwise from the positive x axis, between -180 and 180, so the
// difference of two results can lie near 360 either way and needs wrapping.
float degreesFrom(const engine::Vec2& from, const engine::Vec2& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 360.0f / 6.283185f;
}

} // namespace

// Flies one leg of shotPath per call. When the leg ends, its callback raises shotPathIndex and
// calls this again, until the index has passed the last point and landBall takes over. A path with
// no points left lands the ball at once.
void LayerBubbleBoard::resolveShot(NodeBubble* ball)
{
    if (ball == nullptr) {
        return;
    }
    const int points = static_cast<int>(shotPath.size());
    if (shotPathIndex >= points) {
        landBall(ball);
        return;
    }
    // Point 1 ends the first leg, which follows no bounce. Every later leg starts at a bend of the
    // path and gets the sound.
    if (shotPathIndex != 1) {
        playSound(kBounceSound);
    }
    const engine::Vec2 from = ball->getPosition();
    engine::Vec2 target = shotPath[static_cast<std::size_t>(shotPathIndex)];
    // Turns the math angle into a rotation clockwise from straight up: a leg going up has 90
    // degrees and gives 0, a leg going right has 0 and gives 90. The narrowed x scale then
    // squeezes the ball across its flight. landBall undoes both.
    ball->setRotation(std::atan2(target.y - from.y, target.x - from.x) * -360.0f / 6.283185f + 90.0f);
    ball->setScaleX(bubbleScale * kFlightSquash);
    // The last leg ends at the centre of the landing cell instead of the traced point, so the ball
    // comes to rest exactly in its place.
    if (shotPathIndex == points - 1) {
        target = cellPosition(landingCell);
        if (field.mode == kModeRotating && centreBubble != nullptr && points >= 2) {
            const engine::Vec2 last = shotPath[static_cast<std::size_t>(points - 1)];
            const engine::Vec2 before = shotPath[static_cast<std::size_t>(points - 2)];
            // The angle between the direction to the board's centre and the direction of flight.
            // With 170 degrees for the flight and -170 for the centre, the difference is -340,
            // which the wrap turns into 20.
            float turn = degreesFrom(last, centreBubble->getPosition()) - degreesFrom(before, last);
            if (turn < -200.0f) {
                turn += 360.0f;
            }
            boardTargetAngle = turn;
        }
    }
    // This overrides both the path point and the landing cell, but leaves the rotation computed
    // above. It must come before the time, the sparkles and the pass-through cells, which all use
    // the final target.
    if (LayerBoosterBar::isBirdBallArmed()) {
        target = {kBirdTargetX, visibleSize.height - kBirdTargetBelowTop};
    }
    const float seconds = from.distance(target) / kFlightSpeed;
    addPathSparkles(from, target);
    breakPassThroughCells(from, target, seconds);
    ball->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, target),
                                             engine::CallFunc::create([this, ball] {
                                                 ++shotPathIndex;
                                                 resolveShot(ball);
                                             })));
}

// Runs the landing in a fixed order: bookkeeping, the reactions of the board, then the ball's own
// effect through landPlainBall or landPowerUpBall, and last the counters and the villain. The
// board's marks are shared scratch state between these steps, so moving a step across a clearMarks
// or a shake can wipe marks that a later pop needs.
void LayerBubbleBoard::landBall(NodeBubble* ball)
{
    // Cleared before anything can react, because throwAtVillain reads it at the end of this same
    // landing.
    if (LevelData::mode == kModeVillain) {
        villainHitThisTurn = false;
    }
    // The turn waits 0.2 s on a throwaway node that removes itself. boardTargetAngle is read when
    // the wait ends, not when it starts.
    if (field.mode == kModeRotating && aimEndPoint.y > 0.0f) {
        engine::Node* turn = engine::Node::create();
        addChild(turn);
        turn->runAction(engine::Sequence::create(engine::DelayTime::create(kTurnDelay),
                                                 engine::CallFunc::create([this] { boardTurnLeft = boardTargetAngle; }),
                                                 engine::RemoveSelf::create()));
    }
    if (getSavedInt(kPlayTimesKey, 0) != levelPlayTimes) {
        setSavedInt(kPlayTimesKey, levelPlayTimes);
    }
    countBoardColors();
    popBatches = 0;
    // Taken before the ball gets its cell, so it holds the count from before this landing changed
    // the board.
    lastBoardCount = plainBubbleCount;

    // A ball that left the board below is thrown away: it costs no shot.
    if (shotOffBoard && ball->type != BubbleKind9) {
        // This path returns early, so no countdown ticks, no cannon fires and no missed shot is
        // counted for the villain.
        ball->removeFromParent();
        dropUnconnectedBubbles();
        advanceAfterShot();
        recolorQueueToBoard();
        countBoardColors();
        return;
    }
    ball->setRotation(0.0f);
    ball->setScale(bubbleScale);
    uncoverNeighbours(landingCell);
    playSound(kBounceSound);
    const bool countdownRanOut = tickCountdownBubbles();
    fireCannons();
    clearMarks();
    if (ball->isPlainColored()) {
        shakeAround(landingCell);
    }
    // Comes after the shake because shakeAround ends by clearing all marks; any mark set by the
    // pouring has to last until the pop.
    const bool poured = pourCauldrons();
    if (ball->isPlainColored()) {
        landPlainBall(ball, countdownRanOut, poured);
    } else {
        landPowerUpBall(ball);
    }
    countDownCounterBubbles();
    if (LevelData::mode == kModeVillain) {
        throwAtVillain();
    }
}

// Places the ball, lets the neighbours react and then decides between a hit, which pops and
// returns early, and a miss, which resets the combo. Zero means that no neighbour reacted, 1
// counts as a hit at any group size, and the negative codes are misses that still pop something.
void LayerBubbleBoard::landPlainBall(NodeBubble* ball, bool countdownRanOut, bool poured)
{
    shotsCounter->addToCount(-1, false);
    if (LevelData::mode == kModeClear) {
        hud->addGoalProgress(1);
    }
    // The ball must be in its cell before the neighbours are touched and the group is collected,
    // since both start from there.
    placeBubble(landingCell, ball, true);
    const int colour = ball->matchColor();
    const int reaction = touchNeighbours(ball, landingCell, true);
    const bool swallowed = reaction == -3 || reaction == -4;
    // A swallowed ball counts as a group of 0, so it cannot score as a match even beside two
    // bubbles of its colour.
    const int group = swallowed ? 0 : collectColorGroup(landingCell, colour, 3, 0, false);
    // Called outside the condition below on purpose of order: inside it, a group of 3 would end
    // the test early and the touched bubbles would keep their colour.
    const bool recoloured = recolourTouchBubbles(landingCell, colour);
    // A group of 2 is a miss by itself, but becomes a hit when a countdown ran out or a cauldron
    // poured in this landing.
    if (group >= 3 || reaction == 1 || recoloured || countdownRanOut || poured) {
        popMarkedBubbles(true);
        clearMarks();
        return;
    }
    // A miss is a miss whatever its landing set off: it counts for no combo and pays no coin. When
    // the landing still pops something (the shot bursts, takes its group at any size, or is
    // swallowed or absorbed), that batch drops what no longer hangs and ends the shot, as a
    // match's does; only a miss that pops nothing ends the shot at once.
    bool popping = true;
    switch (reaction) {
    case 0:
        popping = false;
        playSound("tf_sma_single_threaded");
        if (ball->contentNode != nullptr) {
            engine::Node* miss = engine::CSLoader::createNode("nearly/real_none.csb");
            ball->contentNode->addChild(miss);
            engine::ActionTimeline* timeline = engine::CSLoader::createTimeline("nearly/real_none.csb");
            miss->runAction(timeline);
            // 43 frames at 60 a second last 0.716667 s, the delay after which the node is removed.
            timeline->gotoFrameAndPlay(0, 43, false);
            miss->runAction(engine::Sequence::create(engine::DelayTime::create(0.716667f), engine::RemoveSelf::create()));
        }
        break;
    case -4:
        popMarkedBubbles(true, false);
        clearMarks();
        break;
    case -3:
        playSound("tf_alm_boolean");
        popMarkedBubbles(true, false);
        break;
    case -2:
        playSound("tf_reg_stub");
        // Collects again with 1 in place of 3, so a pair or the lone ball goes too.
        collectColorGroup(landingCell, colour, 1, 0, false);
        popMarkedBubbles(true, false);
        break;
    case -1:
        playSound("tf_nic_checkin");
        // Marks the landing cell alone, with no delay.
        field.setMarkDelay(field.indexOf(landingCell), 0.0f);
        popMarkedBubbles(true, false);
        break;
    default:
        popping = false;
        break;
    }
    if (shooter != nullptr) {
        shooter->clearKeyboardBall();
    }
    comboCount = 0;
    if (!popping) {
        dropUnconnectedBubbles();
        finishShot(true);
    }
    recolorQueueToBoard();
    countBoardColors();
    // The random draw happens in boss mode only, and about half of the misses there make the boss
    // react.
    if (LevelData::mode == kModeBoss && std::rand() % 2 == 1) {
        if (auto* boss = dynamic_cast<NodeBubbleBoss*>(nodeAt(bossCell()))) {
            boss->playHit();
            playSound("tf_top_operand");
        }
    }
    clearMarks();
}

// Plays a scene once on effectLayer and removes it after the given seconds. The position is used
// as it is, so it must already be in that layer's coordinates. The x scale is set after the
// uniform scale, which would overwrite it; a negative value mirrors the effect.
void LayerBubbleBoard::playTimedEffect(const std::string& path, const engine::Vec2& position, int frames,
                                       float seconds, float scaleX)
{
    engine::Node* effect = engine::CSLoader::createNode(path);
    effect->setPosition(position);
    effect->setScale(bubbleScale);
    effect->setScaleX(scaleX);
    effectLayer->addChild(effect);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(path);
    effect->runAction(timeline);
    timeline->gotoFrameAndPlay(0, frames, false);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

// Each known kind marks its cells, pops them and plays its effect at the landing point. Only
// BubbleKind65 takes a shot from the counter here.
void LayerBubbleBoard::landPowerUpBall(NodeBubble* ball)
{
    const engine::Vec2 at = ball->getPosition();
    const int kind = ball->type;
    auto popAndClear = [this] {
        popMarkedBubbles(true);
        clearMarks();
    };
    switch (kind) {
    case BubbleKind4:
        // Here the neighbours react before the area is marked. The other kinds that touch
        // neighbours mark first, so their marks are taken from the board as it stood before the
        // touch.
        touchNeighbours(ball, landingCell, true);
        markFireBallArea(landingCell, 0.0f);
        popAndClear();
        playSound("tf_big_hamburger");
        playTimedEffect(stringTableEntry(kFireEffectEntry), at, 81, 1.62f, bubbleScale);
        break;
    case BubbleKind5:
        markMagicBallColor(landingCell);
        touchNeighbours(ball, landingCell, true);
        popAndClear();
        playSound("tf_not_aggregation");
        playTimedEffect(stringTableEntry(kMagicEffectEntry), at, 81, 1.35f, bubbleScale);
        break;
    case BubbleKind6:
        markRainbowBallArea(landingCell, 0.0f);
        touchNeighbours(ball, landingCell, true);
        popAndClear();
        playSound("tf_not_aggregation");
        playTimedEffect(stringTableEntry(kRainbowEffectEntry), at, 33, 0.55f, bubbleScale);
        break;
    case BubbleKind7:
        markWaterBallArea(landingCell, 0.0f);
        touchNeighbours(ball, landingCell, true);
        popAndClear();
        playSound("tf_her_metadata");
        playTimedEffect("nearly/real_realize.csb", at, 136, 2.266667f, bubbleScale);
        break;
    case BubbleGreenProp:
        markGreenBallColumn(landingCell, 0.0f);
        touchNeighbours(ball, landingCell, true);
        popAndClear();
        playSound("tf_dro_board");
        // The column's effect faces the way the odd rows lean.
        playTimedEffect(stringTableEntry(kGreenEffectEntry), at, 78, 1.3f,
                        (landingCell.row & 1) != 0 ? -bubbleScale : bubbleScale);
        break;
    case BubbleKind9: {
        // Works on rows and not on the landing cell, so no neighbours are touched. That is also
        // why landBall lets this kind through when the shot left the board.
        markBirdBallRows();
        popAndClear();
        playSound("tf_hi_control");
        engine::SkeletonAnimation* ribbon = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_champion/ribbon.skel", "les_checked/les_champion/ribbon.atlas");
        ribbon->setAnimation(0, "animation", false);
        // On the play layer itself, not on the field's layers that slide and shake with the
        // cells, and at its own size.
        ribbon->setPosition(kBirdTargetX, visibleSize.height - kBirdTargetBelowTop);
        addChild(ribbon);
        ribbon->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                                   engine::CallFunc::create([] { playSound("tf_pla_programmer"); }),
                                                   engine::DelayTime::create(0.8f), engine::RemoveSelf::create()));
        break;
    }
    case BubbleKind65:
        shotsCounter->addToCount(-1, false);
        markRemoveThree(landingCell, 0.0f);
        touchNeighbours(ball, landingCell, true);
        popAndClear();
        playSound("tf_gra_combo");
        playSkeletonEffect("les_checked/les_afraid/ice_ball.skel", "les_checked/les_afraid/ice_ball.atlas", "change",
                           2.0f, at);
        break;
    default:
        break;
    }
    // A power-up ball never takes a cell.
    ball->removeFromParent();
}

// Counts a turn without a hit and throws on every third one: from 0, the counts 1 and 2 change the
// villain's pose and 3 throws. The count goes up and the blocker is enabled even when there is no
// skeleton to animate.
void LayerBubbleBoard::throwAtVillain()
{
    if (villainHitThisTurn) {
        return;
    }
    villainState.missedShots += 1;
    if (auto* blocker = dynamic_cast<engine::ui::Widget*>(
            playLayout->getChildByName(stringTableEntry(kVillainBlockerEntry)))) {
        blocker->setEnabled(true);
    }
    if (villainSkeleton == nullptr) {
        return;
    }
    switch (villainState.missedShots % 3) {
    case 2:
        villainSkeleton->setAnimation(0, "idle_3", false);
        villainSkeleton->addAnimation(0, "idle_3xh", true, 3.3333f);
        break;
    case 1:
        villainSkeleton->setAnimation(0, "idle_2", false);
        villainSkeleton->addAnimation(0, "idle_2xh", true, 3.3333f);
        break;
    default:
        villainSkeleton->setAnimation(0, "idle_throw_ball", false);
        villainSkeleton->addAnimation(0, "idle_1", true, 1.0f);
        throwVillainBubbles();
        break;
    }
}

// Pushes the bubbles near the cell outwards and lets them swing back. It borrows the board's marks
// to hold ring numbers, so it wipes them before and after; a caller must not have marks pending.
void LayerBubbleBoard::shakeAround(const PlateIdx& cell)
{
    clearMarks();
    markRings(cell, kShakeRings, 0);
    NodeBubble* landed = nodeAt(cell);
    // landBall calls this before the ball is placed, so the cell's own position serves as the
    // centre when no bubble is there.
    const engine::Vec2 centre = landed != nullptr ? landed->getPosition() : cellPosition(cell);
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const BoardCell& mark = field.at(PlateIdx{column, row});
            const int ring = static_cast<int>(mark.markDelay);
            if (!mark.isMarked() || ring < 0 || ring > kShakeRings) {
                continue;
            }
            NodeBubble* node = nodeAt({column, row});
            const float direction = std::atan2(node->getPosition().y - centre.y, node->getPosition().x - centre.x);
            const float amplitude = kShakeAmplitude[ring];
            // The push points away from the centre: a ring 1 bubble straight to the right moves by
            // (27, 0).
            const engine::Vec2 offset(amplitude * std::cos(direction), amplitude * std::sin(direction));
            const bool fixed = node->type == BubbleKind24 || node->type == BubbleRotator ||
                               node->type == BubbleCrackable || node->type == BubbleSalesgirlRpcKill ||
                               node->chainCode >= 0 || node->chainCodeB >= 0;
            const bool shakes = !fixed && node->contentNode != nullptr;
            if (node->isPlainColored()) {
                // Inner rings are drawn above outer ones, 5 for ring 0 down to 1 for ring 4, and a
                // bubble with a net above them all.
                node->setLocalZOrder(node->hasNet ? 6 : 5 - ring);
                // The order holds against the refreshes of the turn until the shake has settled;
                // a bubble that does not move keeps it only until its next refresh.
                node->shaking = shakes;
            }
            if (!shakes) {
                continue;
            }
            // Only the content moves, so the node keeps its position in the grid. The factors 1,
            // -1.15, 0.2 and -0.05 add up to 0, which brings the content back to its start: a push
            // of 27 goes to 27, -4.05, 1.35 and 0. Changing one factor without the others leaves
            // the bubble off its place.
            node->contentNode->runAction(engine::Sequence::create(
                engine::EaseSineOut::create(engine::MoveBy::create(0.166667f, offset)),
                engine::EaseSineIn::create(engine::MoveBy::create(0.316667f, offset * -1.15f)),
                engine::EaseSineOut::create(engine::MoveBy::create(0.266667f, offset * 0.2f)),
                engine::EaseSineIn::create(engine::MoveBy::create(0.133333f, offset * -0.05f)),
                engine::CallFunc::create([node] {
                    // The flag must drop before the refresh, since it holds the shake's drawing
                    // order against refreshes.
                    node->shaking = false;
                    node->refresh();
                })));
        }
    }
    clearMarks();
}
