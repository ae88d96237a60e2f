// Firing: turning the aim into a shot, and the trails of flying things.

#include <algorithm>
#include <cstdint>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind5.h"
#include "board/nodes/NodeBubbleKind6.h"
#include "board/nodes/NodeBubbleKind65.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "board/nodes/NodeBubbleKind9.h"
#include "common/NodeUtilities.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "stores/GameItem.h"
#include "stores/ItemInventory.h"

namespace {

// The booster is paid just after the shot leaves (the blue ball's line bursts first) and
// disarmed a moment later.
constexpr float kPayDelay = 0.016666668f;
constexpr float kBluePayDelay = 1.1666666f;
constexpr float kDisarmDelay = 1.1833333f;
constexpr float kBlueBurstDelay = 0.33333334f;
constexpr int kCrownRowsAfterBooster = 24;

constexpr float kSparkleSpacing = 10.0f;
constexpr float kSparkleMinSpread = 0.3f;
constexpr float kFlightSpeed = 2000.0f;

// Boosters whose unlimited period makes them free: rainbow, magic, blue and bird ball.
GameItem unlimitedItemOfArmedBooster()
{
    switch (LayerBoosterBar::boosterIndex) {
    case LayerBoosterBar::kRainbowBall:
        return static_cast<GameItem>(0);
    case LayerBoosterBar::kMagicBall:
        return static_cast<GameItem>(42);
    case LayerBoosterBar::kBlueBall:
        return static_cast<GameItem>(2);
    case LayerBoosterBar::kBirdBall:
        return static_cast<GameItem>(11);
    default:
        return kItemNone;
    }
}

NodeBubble* createPowerUpBall(int armed)
{
    switch (armed) {
    case LayerBoosterBar::kRainbowBall:
        return NodeBubbleKind6::create();
    case LayerBoosterBar::kWaterBall:
        return NodeBubbleKind7::create();
    case LayerBoosterBar::kBirdBall:
        return NodeBubbleKind9::create();
    case LayerBoosterBar::kFireBall:
        return NodeBubbleKind4::create();
    case LayerBoosterBar::kMagicBall:
        return NodeBubbleKind5::create();
    case LayerBoosterBar::kGreenBall:
        return NodeBubbleGreenProp::create();
    default:
        return nullptr;
    }
}

} // namespace

void LayerBubbleBoard::hideAim()
{
    aimRoot->setVisible(false);
    clearMarks();
    updateGearBubbles();
}

void LayerBubbleBoard::fireShot()
{
    const int loadedKind = loadedBallKind();
    hideAim();
    if (shotPath.size() < 2 || levelWon) {
        return;
    }
    // A shot needs one left on the counter: the shots a continue gives count in one by one as they
    // fly to the shooter, and a shot fired before the first lands would take the loaded ball
    // without a shot and leave the launcher empty once they are all in.
    if (shotsCounter != nullptr && shotsCounter->count <= 0) {
        return;
    }
    // A fired booster stays armed for a moment after its shot (it is paid for and disarmed on a
    // timer); a turn over before that must not fire it again: the launcher gets its own ball
    // back once it is disarmed.
    if (firedBallArmed && LayerBoosterBar::isAnyArmed()) {
        return;
    }
    const int armed = LayerBoosterBar::boosterIndex;
    const bool blueBall = armed == LayerBoosterBar::kBlueBall;
    const bool powerUp = armed >= LayerBoosterBar::kRainbowBall && armed <= LayerBoosterBar::kGreenBall;
    // A ball that stays on the field needs a cell to stick in, and the shooter a ball to give; a
    // shot without them is not fired (nothing is spent). Only the bird ball flies to its own place.
    if (!blueBall && armed != LayerBoosterBar::kBirdBall && !shotOffBoard && !isValidCell(landingCell)) {
        return;
    }
    if (!blueBall && !powerUp && (loadedKind == BubbleEmpty || shooterQueue.empty())) {
        return;
    }
    NodeBubble* loaded = shooterQueue.empty() ? nullptr : shooterQueue.front();
    NodeBubble* ball = nullptr;
    if (!blueBall) {
        if (powerUp) {
            ball = createPowerUpBall(armed);
            if (ball != nullptr && armed == LayerBoosterBar::kMagicBall && !shotOffBoard) {
                const NodeBubble* target = nodeAt(landingCell);
                ball->color = target != nullptr ? target->matchColor() : 0;
            }
        } else if (loadedKind == BubbleKind65) {
            ball = NodeBubbleKind65::create();
        } else {
            ball = NodeBubbleColored::create(loaded->color);
        }
        if (ball == nullptr) {
            return;
        }
    }

    const GameItem unlimitedItem = unlimitedItemOfArmedBooster();
    // A ball the field gave is fired once, whatever the period of the booster it looks like: it
    // could not be handed back, and the launcher's own ball would never return.
    const bool unlimited = !LayerBoosterBar::rewardArmed && unlimitedItem != kItemNone &&
                           ItemInventory::isUnlimited(unlimitedItem);
    // A ball bought from the HUD is paid for as it leaves: when the stock and the coins no longer
    // cover it, it is not fired but handed back, and the coin store opens.
    if (LayerBoosterBar::isAnyArmed() && !unlimited && !LayerBoosterBar::canPayArmed()) {
        useHudBooster();
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
        return;
    }
    LayerQuitLevel::hasShot = true;
    ++shotsFired;
    playSound("tf_con_mexico");
    if (LayerBoosterBar::isAnyArmed() && !unlimited) {
        firedBallArmed = true;
        const float pay = blueBall ? kBluePayDelay : kPayDelay;
        hud->runAction(engine::Sequence::create(engine::DelayTime::create(pay), engine::CallFunc::create([this] {
                                                    boosterBar->consumeBooster();
                                                    boosterBar->setVisible(false);
                                                    shotsCounter->ScrollCount(true);
                                                    showBottomBubbles(0.0f, false);
                                                    hud->hideBoosterButtons();
                                                }),
                                                engine::DelayTime::create(kDisarmDelay - pay),
                                                engine::CallFunc::create([this] {
                                                    LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
                                                    LayerBoosterBar::rewardArmed = false;
                                                    firedBallArmed = false;
                                                    checkCrownChange(visibleRowLimit + kCrownRowsAfterBooster);
                                                    refillLeftPlaceholder();
                                                })));
    }

    if (blueBall) {
        boosterBar->playFireEffect();
        markCannonLine(AimTrace::aimDegrees(shotPath[1] - shotPath[0]));
        shotPathIndex = 1;
        runAction(engine::Sequence::create(engine::DelayTime::create(kBlueBurstDelay), engine::CallFunc::create([this] {
                                               popMarkedBubbles(true);
                                               clearMarks();
                                           })));
    } else if (powerUp) {
        ball->setScale(bubbleScale);
        boardRoot->addChild(ball);
        ball->setPosition(bottomBubblePoses[0]);
        shotPathIndex = 1;
        resolveShot(ball);
    } else {
        lastShotWasKind65 = loadedKind == BubbleKind65;
        ball->setScale(bubbleScale);
        ball->column = landingCell.column;
        ball->row = landingCell.row;
        ball->setLayer(BubbleLayer::Elves, loaded->hasOverlayB());
        ball->elfCount = loaded->elfCount;
        ball->refresh();
        boardRoot->addChild(ball);
        ball->setPosition(bottomBubblePoses[0]);
        // The launcher holds a hidden empty placeholder until the turn refills it.
        NodeBubble* placeholder = NodeBubbleEmpty::create();
        placeholder->setScale(bubbleScale);
        placeholder->setPosition(bottomBubblePoses[0]);
        placeholder->setVisible(false);
        addChild(placeholder);
        if (shooterAttachment != nullptr) {
            reparentNode(shooterAttachment, placeholder);
        }
        loaded->removeFromParent();
        shooterQueue.front() = placeholder;
        shotPathIndex = 1;
        resolveShot(ball);
    }
    touchBlocker->setEnabled(true);
}

void LayerBubbleBoard::addPathSparkles(const engine::Vec2& from, const engine::Vec2& to)
{
    const float length = from.distance(to);
    const float count = length / kSparkleSpacing;
    if (!(count > 0.0f) || playLayout == nullptr) {
        return;
    }
    for (int n = 0; static_cast<float>(n) < count; ++n) {
        const float t = static_cast<float>(n) / count;
        const float spread = std::max(t, kSparkleMinSpread);
        const int r1 = randomPoolIndex();
        const int r2 = randomPoolIndex();
        const int r3 = randomPoolIndex();
        const int r4 = randomPoolIndex();
        const int r5 = randomPoolIndex();
        engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName("nearly/arm/user_model.png");
        sparkle->setScale(static_cast<float>(r1 % 10) * -0.005f + 0.08f);
        sparkle->setRotation(static_cast<float>(r2 % 360));
        sparkle->setVisible(false);
        playLayout->addChild(sparkle);
        // In 64 bits: -20 x a large draw does not fit 32. The remainder takes the sign of the
        // dividend, so the sideways offset is 0 or -20.
        const auto across = static_cast<float>((std::int64_t{-20} * r3) % 40);
        const auto up = static_cast<float>(20 - (r4 % 40));
        sparkle->setPosition(from.x + (to.x - from.x) * t + spread * across, from.y + (to.y - from.y) * t + spread * up);
        sparkle->runAction(engine::Sequence::create(
            engine::DelayTime::create(length / kFlightSpeed * t), engine::Show::create(),
            engine::FadeOut::create(static_cast<float>(r5 % 10) * 0.02f + 0.2f), engine::RemoveSelf::create()));
    }
}

void LayerBubbleBoard::addFlightTrail(engine::Node* parent, const engine::Vec2& position,
                                      engine::FiniteTimeAction* action)
{
    if (parent == nullptr || action == nullptr) {
        return;
    }
    engine::MotionStreak* streak =
        engine::MotionStreak::create(0.3f, 5.0f, 50.0f, engine::Color3B::WHITE, "nearly/arm/user_wait.png");
    parent->addChild(streak);
    streak->setPosition(position);
    streak->setBlendFunc(engine::GL_ONE, engine::GL_ONE);
    streak->runAction(action);
    for (const char* file : {"nearly/terrorist/ligh_hold.plist", "nearly/terrorist/ligh_bottom.plist"}) {
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(file);
        particles->setPosition(position);
        parent->addChild(particles);
        particles->runAction(action->clone());
    }
}
