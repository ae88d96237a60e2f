// The shooter's two balls: the loaded ball on the launcher and the next one beside it, the hop of
// the next ball into the launcher after a shot, the swap by a tap, the special balls put in front,
// and arming a ball booster in their place.

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "common/NodeUtilities.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "hub/LayerGuide.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr int kShooterBaseEntry = 1492;
constexpr int kLoadedMarkerEntry = 1494;
constexpr int kBaseRestFrame = 52;
constexpr int kMarkerLoopEnd = 480;

constexpr float kNextBallScale = 0.85f;
constexpr float kPopInSeconds = 0.33333334f;
// The loaded ball pops in to 1.0 - 0.15 * 0 = 1.0 and the next one to 1.0 - 0.15 * 1 = 0.85, so
// this value has to agree with kNextBallScale.
constexpr float kPopInShrinkPerBall = 0.15f;
constexpr float kHopSeconds = 0.2f;
constexpr float kHopHeight = 50.0f;
constexpr float kSwapSeconds = 0.2f;
constexpr float kSwapBend = 0.5f;
constexpr float kSwapFirstBend = 0.3f;
constexpr float kSwapSecondBend = 0.7f;
constexpr int kCrownRowsBeyondSight = 2;

// A tap on the launcher swaps the balls: this far to either side, and from this far below it to a
// little above.
constexpr float kSwapReachX = 100.0f;
constexpr float kSwapReachBelow = -160.0f;
constexpr float kSwapReachAbove = 30.0f;

// The swap guide is offered on the second level (the third of the levels that come from the fourth
// source).
constexpr int kSwapGuideLevel = 2;
constexpr int kSwapGuideLevelOfSource4 = 3;

engine::BezierTo* swapPath(const engine::Vec2& from, const engine::Vec2& to)
{
    engine::BezierConfig path;
    path.controlPoint_1 = controlPointRight(from, to, kSwapBend, kSwapFirstBend);
    path.controlPoint_2 = controlPointRight(from, to, kSwapBend, kSwapSecondBend);
    path.endPosition = to;
    return engine::BezierTo::create(kSwapSeconds, path);
}

} // namespace

// Builds the base, the two balls and the marker without showing the balls: they stay at scale 0
// until showBottomBubbles or updateBottomBubblePositions sizes them. Index 0 of shooterQueue is
// the loaded ball and index 1 the next one, matching the indices of bottomBubblePoses.
void LayerBubbleBoard::initShooterBalls()
{
    const std::string basePath = stringTableEntry(kShooterBaseEntry);
    shooterBase = engine::CSLoader::createNode(basePath);
    shooterBase->setPosition(bottomBubblePoses[0]);
    addChild(shooterBase);
    shooterBaseTimeline = engine::CSLoader::createTimeline(basePath);
    shooterBase->runAction(shooterBaseTimeline);
    shooterBaseTimeline->gotoFrameAndPause(kBaseRestFrame);

    shooterQueue.clear();
    for (std::size_t i = 0; i < 2; ++i) {
        NodeBubble* ball = NodeBubbleColored::create(randomColor());
        // Hiding by scale instead of setVisible(false) matters: refillBottomBubbles takes an
        // invisible front ball for a fired one and removes it.
        ball->setScale(0.0f);
        ball->setPosition(bottomBubblePoses[i]);
        ball->rebuildLook();
        addChild(ball);
        shooterQueue.push_back(ball);
    }

    const std::string markerPath = stringTableEntry(kLoadedMarkerEntry);
    loadedBallMarker = engine::CSLoader::createNode(markerPath);
    loadedBallMarker->setPosition(0.0f, 0.0f);
    // As a child of the loaded ball the marker moves and scales with it, so code that changes the
    // front of the queue has to move the marker over too.
    shooterQueue.front()->addChild(loadedBallMarker);
    engine::ActionTimeline* markerTimeline = engine::CSLoader::createTimeline(markerPath);
    loadedBallMarker->runAction(markerTimeline);
    markerTimeline->gotoFrameAndPlay(0, kMarkerLoopEnd, true);
}

// Puts the queue into its resting state at once, without animation. The shot count decides what
// shows: with 1 shot the loaded ball alone, with 2 or more both. Without a counter the count is
// taken as 0 and both stay hidden.
void LayerBubbleBoard::updateBottomBubblePositions()
{
    const int shots = shotsCounter != nullptr ? shotsCounter->count : 0;
    for (std::size_t i = 0; i < shooterQueue.size(); ++i) {
        NodeBubble* ball = shooterQueue[i];
        if (i >= 2) {
            ball->setScale(0.0f);
            continue;
        }
        ball->setPosition(bottomBubblePoses[i]);
        // The launcher's empty placeholder for a ball in flight stays hidden whatever the count
        // (shots a continue gives land during the flight): the turn's refill knows it by that.
        const bool shown = (i == 0 ? shots >= 1 : shots >= 2) && ball->type != BubbleEmpty;
        ball->setVisible(shown);
        ball->setScale(shown ? (i == 0 ? 1.0f : kNextBallScale) * bubbleScale : 0.0f);
    }
}

// Grows the first two balls from scale 0 after the delay, with new colours first if asked. Their
// positions are not touched, so they must already stand at their places.
void LayerBubbleBoard::showBottomBubbles(float delay, bool recolour)
{
    const int shots = shotsCounter != nullptr ? shotsCounter->count : 0;
    for (std::size_t i = 0; i < shooterQueue.size() && i < 2; ++i) {
        NodeBubble* ball = shooterQueue[i];
        if (recolour && ball->type == BubbleColored) {
            ball->color = pickBottomBubbleColor();
        }
        ball->refresh();
        ball->setScale(0.0f);
        // The placeholder of a ball in flight stays hidden: the turn's refill knows it by that.
        if ((i == 1 && shots <= 1) || ball->type == BubbleEmpty) {
            continue;
        }
        ball->setVisible(true);
        const float scale = (1.0f - kPopInShrinkPerBall * static_cast<float>(i)) * bubbleScale;
        auto* arrival = engine::CallFunc::create([this, i] {
            if (i != 0) {
                return;
            }
            updateShooterColors();
            checkCrownChange(visibleRowLimit + kCrownRowsBeyondSight);
            const int guideLevel =
                LevelData::chooseLevelSource() == LevelData::kSourceXml ? kSwapGuideLevelOfSource4 : kSwapGuideLevel;
            // The queue is tested when the ball has arrived, not when the action was built,
            // because it can change during the delay.
            if (level == guideLevel && LayerGuide::instance != nullptr && shooterQueue.size() >= 2) {
                LayerGuide::instance->tryShowEighteenthSwitchBlouse(shotsCounter->layoutRoot(), shooterQueue[0],
                                                                    shooterQueue[1]);
            }
        });
        auto* start = engine::CallFunc::create([this, i] {
            if (i != 0) {
                return;
            }
            if (shotsCounter != nullptr && shotsCounter->layoutRoot() != nullptr) {
                shotsCounter->layoutRoot()->setVisible(true);
            }
            if (shooterBaseTimeline != nullptr) {
                shooterBaseTimeline->gotoFrameAndPlay(0, kBaseRestFrame, false);
            }
        });
        // EaseBackOut carries the scale a little past its target before it settles. The start
        // callback sits behind the delay so that the base begins to play just as the balls begin
        // to grow.
        ball->runAction(engine::Sequence::create(engine::DelayTime::create(delay), start,
                                                 engine::EaseBackOut::create(engine::ScaleTo::create(kPopInSeconds, scale)),
                                                 arrival));
    }
}

// Moves the next ball into the launcher and tops the queue up to two. An empty queue or a visible
// front ball means that no fired ball is waiting to be replaced, and the call does nothing.
void LayerBubbleBoard::refillBottomBubbles(float delay)
{
    if (shooterQueue.empty() || shooterQueue.front()->isVisible()) {
        return;
    }
    NodeBubble* fired = shooterQueue.front();
    shooterQueue.erase(shooterQueue.begin());
    // The marker still hangs on the fired ball and would leave the scene with it, so it changes
    // parent before the removal below.
    if (!shooterQueue.empty()) {
        reparentNode(loadedBallMarker, shooterQueue.front());
    }
    fired->removeFromParent();
    // After an ordinary shot 2 - 1 = 1 ball is left and a new one is made. After a special ball
    // that stood before two others, 3 - 1 = 2 are left and none is added.
    if (shooterQueue.size() < 2) {
        NodeBubble* ball = NodeBubbleColored::create(pickBottomBubbleColor());
        ball->setScale(0.0f);
        ball->setPosition(bottomBubblePoses[0]);
        ball->rebuildLook();
        addChild(ball);
        shooterQueue.push_back(ball);
    }
    if (loadedBallMarker->getParent() != shooterQueue.front()) {
        reparentNode(loadedBallMarker, shooterQueue.front());
    }
    loadedBallMarker->setVisible(false);
    checkCrownChange(visibleRowLimit + kCrownRowsBeyondSight);

    NodeBubble* loaded = shooterQueue.front();
    // A pop-in or swap still running would write scale and position against the hop, so it is
    // stopped before the start pose is set.
    loaded->stopAllActions();
    loaded->setPosition(bottomBubblePoses[1]);
    loaded->setScale(kNextBallScale * bubbleScale);
    // Show is needed because updateBottomBubblePositions may have hidden this ball while it was
    // the next one and fewer than 2 shots were left. The jump and the growth both take
    // kHopSeconds, so they end together.
    loaded->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(engine::JumpTo::create(kHopSeconds, bottomBubblePoses[0], kHopHeight, 1),
                              engine::ScaleTo::create(kHopSeconds, bubbleScale)),
        engine::CallFunc::create([this, loaded] {
            // The level can be won during the delay or the hop; the ball then disappears instead
            // of standing ready.
            if (levelWon) {
                loaded->setVisible(false);
            }
            loadedBallMarker->setVisible(true);
            updateShooterColors();
        })));

    if (shooterQueue.size() < 2) {
        return;
    }
    NodeBubble* next = shooterQueue[1];
    next->setScale(0.0f);
    if (shotsCounter == nullptr || shotsCounter->count < 2) {
        return;
    }
    next->setPosition(bottomBubblePoses[1]);
    next->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([] {}),
                                             engine::ScaleTo::create(kHopSeconds, kNextBallScale * bubbleScale)));
}

// The offset is measured from the launcher: (50, -100) is a hit, (50, 40) is too high. The queue
// must hold exactly two balls, so there is no swap while a special ball stands before two others,
// and none while a booster is armed or fewer than 2 shots are left.
void LayerBubbleBoard::tapBottomBubble(const engine::Vec2& offset)
{
    const bool onLauncher = offset.y > kSwapReachBelow && offset.y < kSwapReachAbove && offset.x < kSwapReachX &&
                            offset.x > -kSwapReachX;
    if (!onLauncher || shooterQueue.size() != 2 || LayerBoosterBar::isAnyArmed() || shotsCounter == nullptr ||
        shotsCounter->count < 2) {
        return;
    }
    playSound("tf_rea_develop");
    std::swap(shooterQueue[0], shooterQueue[1]);
    checkCrownChange(visibleRowLimit + kCrownRowsBeyondSight);

    NodeBubble* loaded = shooterQueue[0];
    NodeBubble* next = shooterQueue[1];
    reparentNode(loadedBallMarker, loaded);
    loadedBallMarker->setVisible(false);
    loaded->stopAllActions();
    loaded->rebuildLook();
    loaded->setPosition(bottomBubblePoses[1]);
    loaded->setScale(kNextBallScale * bubbleScale);
    // On landing, updateBottomBubblePositions writes the exact resting places, scales and
    // visibility over whatever the animation ended with.
    loaded->runAction(engine::Sequence::create(
        engine::Spawn::create(swapPath(bottomBubblePoses[1], bottomBubblePoses[0]),
                              engine::ScaleTo::create(kSwapSeconds, bubbleScale)),
        engine::CallFunc::create([this] {
            loadedBallMarker->setVisible(true);
            updateBottomBubblePositions();
            updateShooterColors();
        })));
    next->stopAllActions();
    next->rebuildLook();
    next->setPosition(bottomBubblePoses[0]);
    next->runAction(engine::Spawn::create(swapPath(bottomBubblePoses[0], bottomBubblePoses[1]),
                                          engine::ScaleTo::create(kSwapSeconds, kNextBallScale * bubbleScale)));
}

// Puts a special ball in front and raises the shot count with it, so the balls behind keep their
// visibility. With 1 shot the loaded ball alone was shown; the count becomes 2, and now the
// special ball and that same ball are shown while the third stays hidden.
void LayerBubbleBoard::addBottomBubble(NodeBubble* node)
{
    if (node == nullptr) {
        return;
    }
    if (shotsCounter != nullptr) {
        shotsCounter->addToCount(1, false);
    }
    if (node->getParent() == nullptr) {
        addChild(node);
    }
    reparentNode(loadedBallMarker, node);
    node->setPosition(bottomBubblePoses[0]);
    // A ball added during a flight takes over the placeholder's place. The front ball is then
    // visible again, so the turn's refill leaves it alone.
    if (!shooterQueue.empty() && shooterQueue.front()->type == BubbleEmpty) {
        shooterQueue.front()->removeFromParent();
        shooterQueue.erase(shooterQueue.begin());
    }
    shooterQueue.insert(shooterQueue.begin(), node);
    updateBottomBubblePositions();
}

void LayerBubbleBoard::useBooster(int slot, bool reward)
{
    if (levelWon) {
        return;
    }
    playSound("tf_cli_difficult");
    firedBallArmed = false;
    if (boosterBar != nullptr) {
        boosterBar->armBooster(slot);
    } else {
        LayerBoosterBar::boosterIndex = slot;
    }
    LayerBoosterBar::rewardArmed = reward;
    // The balls stay in the queue at scale 0, so showBottomBubbles can bring the same ones back
    // once the booster is put away.
    for (NodeBubble* ball : shooterQueue) {
        ball->setScale(0.0f);
    }
    if (shotsCounter != nullptr) {
        shotsCounter->ScrollCount(false);
    }
    if (hud != nullptr) {
        hud->refresh();
    }
    // This has to follow the arming, because checkCrownChange picks its booster colour on the
    // strength of isAnyArmed.
    checkCrownChange(visibleRowLimit + kCrownRowsBeyondSight);
    updateShooterColors();
}

// Puts the booster away and brings the balls back in their old colours. The order counts:
// refillLeftPlaceholder does nothing while a booster is armed, so that state is cleared first, and
// showBottomBubbles leaves a placeholder hidden, which is the sign the refill looks for.
void LayerBubbleBoard::useHudBooster()
{
    firedBallArmed = false;
    if (boosterBar != nullptr) {
        boosterBar->armBooster(LayerBoosterBar::kNoBooster);
    } else {
        LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
        LayerBoosterBar::rewardArmed = false;
    }
    if (shotsCounter != nullptr) {
        shotsCounter->ScrollCount(true);
    }
    if (hud != nullptr) {
        hud->refresh();
    }
    showBottomBubbles(0.0f, false);
    refillLeftPlaceholder();
}

void LayerBubbleBoard::refillLeftPlaceholder()
{
    // A turn that ended while a ball was armed did not refill the launcher (the armed ball stood
    // in for it): once the ball is gone, the placeholder its last shot left gets its ball. While a
    // move runs, its own end refills it.
    if (!shooterQueue.empty() && shooterQueue.front()->type == BubbleEmpty && !touchBlocker->isEnabled() &&
        !LayerBoosterBar::isAnyArmed()) {
        refillBottomBubbles(0.0f);
    }
}
