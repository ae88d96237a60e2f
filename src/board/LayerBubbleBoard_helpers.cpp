// Helper creatures: seated by the pre-level booster, released by pops, fired at the turn's end.
// A released creature hovers where it came out until the turn ends; then each flies to a target
// at once, and after their flights the hit step pops what they reached (or wounds the boss).

#include <algorithm>
#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/LayerRewardFly.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleBoss.h"
#include "common/NodeUtilities.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr int kModeBoss = 4;

constexpr const char* kCreatureSkeleton = "les_checked/les_wonderful/elves.skel";
constexpr const char* kCreatureAtlas = "les_checked/les_wonderful/elves.atlas";

// Seating: creature i leaves the overlay after (10 i + 30) / 60 s; it sits on its bubble 1 s
// after it set off, and the overlay goes 1 s after the last one sat down.
constexpr float kSeatFirst = 30.0f / 60.0f;
constexpr float kSeatEach = 10.0f / 60.0f;
constexpr float kSeatSettle = 1.0f;
constexpr float kSeatOverlayStays = 1.0f;

// Release: the creature comes out at double pace and drifts up to 120 points each way.
constexpr float kReleasePace = 2.0f;
constexpr float kReleaseScale = 0.8f;
constexpr int kDriftSpread = 240;
constexpr int kDriftReach = 120;
constexpr float kDriftSeconds = 0.25f;

// Firing: a flight of 15 to 24 frames, the creature's end, and the hit after 1/3 s and 0.2 s.
constexpr int kFlightFramesBase = 15;
constexpr int kFlightFramesSpread = 10;
constexpr float kFramesPerSecond = 60.0f;
constexpr float kCreatureEnds = 0.46666f;
constexpr float kHitAfter = 1.0f / 3.0f;
constexpr float kHitAfterMore = 0.2f;
constexpr float kBossWinAfter = 0.5f;

} // namespace

void LayerBubbleBoard::showAddGlowworms(int count)
{
    LayerRewardFly* overlay = LayerRewardFly::create();
    addChild(overlay, 0, LayerRewardFly::kName);
    playSound("tf_eas_active");
    // Every pick reserves its bubble, so the creatures sit on different ones.
    std::vector<NodeBubble*> seats;
    for (int i = 0; i < std::max(count, 0); ++i) {
        seats.push_back(pickRandomPlainBubble(true));
    }
    // The overlay goes 1 s after the last creature that flies sat down, on its own clock: a seat
    // that pops meanwhile takes its creature, not the overlay's end. When no creature finds a
    // bubble (or none is asked for) the overlay has nothing to show and goes at once.
    int last = -1;
    for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
        last = seats[static_cast<std::size_t>(i)] != nullptr ? i : last;
    }
    if (last < 0) {
        overlay->removeFromParent();
        return;
    }
    const auto departure = [](int i) { return kSeatFirst + kSeatEach * static_cast<float>(i); };
    overlay->runAction(engine::Sequence::create(
        engine::DelayTime::create(departure(last) + kSeatSettle + kSeatOverlayStays), engine::RemoveSelf::create()));
    for (int i = 0; i <= last; ++i) {
        NodeBubble* seat = seats[static_cast<std::size_t>(i)];
        if (seat == nullptr) {
            continue;
        }
        const engine::Vec2 target =
            overlay->convertToNodeSpace(seat->getParent()->convertToWorldSpace(seat->getPosition()));
        seat->runAction(engine::Sequence::create(
            engine::DelayTime::create(departure(i)),
            engine::CallFunc::create(holding(overlay, [target](LayerRewardFly* fly) {
                if (fly->getParent() != nullptr) {
                    fly->flyTo(target);
                }
            })),
            engine::DelayTime::create(kSeatSettle), engine::CallFunc::create([this, seat] {
                seat->setLayer(BubbleLayer::Elves, true);
                seat->refresh();
                syncCell({seat->column, seat->row});
            })));
    }
}

void LayerBubbleBoard::releaseHelper(const engine::Vec2& point)
{
    playSound("tf_cur_europe");
    if (effectLayer == nullptr) {
        return;
    }
    engine::SkeletonAnimation* creature = engine::SkeletonAnimation::createWithBinaryFile(kCreatureSkeleton, kCreatureAtlas);
    effectLayer->addChild(creature);
    releasedHelpers.emplace_back(creature);
    creature->setTimeScale(kReleasePace);
    creature->setPosition(point);
    creature->setScale(bubbleScale * kReleaseScale);
    creature->setAnimation(0, "3_hit", false);
    // Across first, then up: the two draws in this order.
    const int across = randomPoolIndex();
    const int up = randomPoolIndex();
    const engine::Vec2 drift{static_cast<float>(kDriftReach - across % kDriftSpread),
                             static_cast<float>(kDriftReach - up % kDriftSpread)};
    creature->runAction(engine::Sequence::create(engine::MoveBy::create(kDriftSeconds, drift),
                                                 engine::CallFunc::create([this, creature] {
                                                     creature->setTimeScale(1.0f);
                                                     creature->setAnimation(0, "animation", true);
                                                     if (LevelData::mode != kModeBoss) {
                                                         return;
                                                     }
                                                     if (auto* boss = dynamic_cast<NodeBubbleBoss*>(nodeAt(bossCell()))) {
                                                         boss->showHint();
                                                     }
                                                 })));
}

NodeBubble* LayerBubbleBoard::helperTarget()
{
    // The lowest water ball on screen, left first, draws every creature while it is unmarked.
    const int lastRow = std::min(usedRows, rowCount) - 1;
    for (int row = lastRow; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            if (field.at(cell).kind != BubbleKind7) {
                continue;
            }
            if (usedRows - row <= visibleRowLimit && field.at(cell).markDelay == -1.0f) {
                return nodeAt(cell);
            }
            return pickRandomPlainBubble(true);
        }
    }
    return pickRandomPlainBubble(true);
}

void LayerBubbleBoard::fireGlowworms()
{
    if (releasedHelpers.empty()) {
        advanceAfterShot();
        return;
    }
    clearMarks();
    usedRows = countUsedRows();
    const bool bossMode = LevelData::mode == kModeBoss;
    const PlateIdx bossAt = bossCell();
    NodeBubble* bossNode = bossMode && field.inGrid(bossAt) ? nodeAt(bossAt) : nullptr;
    std::vector<PlateIdx> targets;
    for (const engine::RefPtr<engine::SkeletonAnimation>& held : releasedHelpers) {
        engine::SkeletonAnimation* creature = held.get();
        if (creature->getParent() == nullptr) {
            continue;
        }
        NodeBubble* target = bossMode ? bossNode : helperTarget();
        if (target == nullptr) {
            creature->removeFromParent();
            continue;
        }
        targets.push_back({target->column, target->row});
        const float flight =
            static_cast<float>(std::rand() % kFlightFramesSpread + kFlightFramesBase) / kFramesPerSecond;
        creature->stopAllActions();
        creature->runAction(engine::Sequence::create(
            engine::MoveTo::create(flight, target->getPosition()), engine::CallFunc::create([this, creature, bossMode] {
                creature->setAnimation(0, "4_last", true);
                playSound("tf_for_bird");
                if (!bossMode) {
                    return;
                }
                playSound("tf_arm_farther");
                int& hitPoints = LevelData::defeatData.bossLife;
                if (hitPoints >= 1) {
                    --hitPoints;
                    if (hud != nullptr) {
                        hud->setGoalCount(hitPoints);
                    }
                    if (auto* boss = dynamic_cast<NodeBubbleBoss*>(nodeAt(bossCell()))) {
                        boss->stopIdle();
                    }
                }
            }),
            engine::DelayTime::create(kCreatureEnds), engine::RemoveSelf::create()));
    }
    clearMarks();
    releasedHelpers.clear();
    if (targets.empty()) {
        advanceAfterShot();
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kHitAfter), engine::DelayTime::create(kHitAfterMore),
                                       engine::CallFunc::create([this, targets] { helpersHit(targets); })));
}

void LayerBubbleBoard::helpersHit(const std::vector<PlateIdx>& targets)
{
    if (levelWon) {
        return;
    }
    if (LevelData::mode == kModeBoss) {
        // Hit points a level file gives below 0 count as none left.
        if (LevelData::defeatData.bossLife > 0) {
            advanceAfterShot();
            return;
        }
        if (auto* boss = dynamic_cast<NodeBubbleBoss*>(nodeAt(bossCell()))) {
            boss->playLose();
        }
        playSound("tf_ref_song");
        levelWon = true;
        callLater(this, engine::CallFunc::create([this] {
                      jumpOffRemainingBubbles();
                      winBonus(shotsCounter != nullptr ? shotsCounter->count : 0);
                  }),
                  kBossWinAfter);
        return;
    }
    for (const PlateIdx& cell : targets) {
        NodeBubble* node = nodeAt(cell);
        // A target the field has slid below the screen's foot is left alone; so is one that went.
        if (node == nullptr || node->isEmpty() || cellPosition(cell).y < 1.0f) {
            continue;
        }
        if (node->type == BubbleKind7) {
            markWaterBallArea(cell, 0.0f);
        } else {
            markColorBubbles(cell, node->color);
        }
    }
    popMarkedBubbles(true);
    clearMarks();
}
