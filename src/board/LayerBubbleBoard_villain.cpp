// The villain of mode 7 (its hits and the rows cleared below it) and the captive of mode 3 (the
// object heads it jumps between).

#include <algorithm>
#include <cmath>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeSalesgirlRpcKill.h"
#include "common/NodeUtilities.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr int kModeCaptive = 3;

// The villain's flinch: its holder's timeline, then what the villain plays.
constexpr int kHolderHitFrom = 77;
constexpr int kHolderHitTo = 100;
constexpr float kDefeatAfterHit = 0.8f;
constexpr float kIdleAfterFlinch = 0.3333f;
constexpr float kHitLoopAfterJump = 0.966667f;
// Its own bubble gone, it falls towards the shooter until its next move lifts it again.
constexpr float kFallSeconds = 0.5f;
constexpr float kFallToY = 200.0f;
constexpr float kWinLoopAfter = 2.16667f;
constexpr float kLeavesAfterDefeat = 1.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kLeaveToY = -300.0f;

// The holder's moves go by this tag, its timeline by none.
constexpr int kHolderMoveTag = 7007;

// The rows below the villain that go when it has climbed: from this far under its row.
constexpr int kRowsKeptBelow = 6;
constexpr float kRowsPopDelay = 0.1f;
constexpr int kRowsPopType = 2;

// The captive and the object heads.
constexpr int kCaptiveNameEntry = 2990;
constexpr int kHeadRing = 2;
constexpr int kLeftSideHead = 1;
constexpr float kDizzyToWait = 0.8f;
constexpr float kScareToWait = 2.0f;
constexpr float kLeavesAfterBreak = 0.8f;
constexpr float kHeadBreakToEnd = 0.83333f;
constexpr float kCaptiveFreedScale = 1.3f;
constexpr float kCountAfterFreed = 1.8f;
constexpr int kTargetHeadZ = 13;
constexpr float kJumpLoopAfter = 0.333333f;
constexpr float kCaptiveJumpSeconds = 0.5f;
constexpr float kCaptiveJumpHeight = 250.0f;
constexpr float kSneerAfterLanding = 1.33333f;
constexpr float kWaitAfterSneer = 1.5f;

// A head of the last scan's list that still stands on the field. A broken or fallen head left the
// grid at once and may be gone since, so it is looked for in the grid before it is touched.
bool headStands(const LayerBubbleBoard& board, const NodeBubble* node)
{
    for (const auto& row : board.grid) {
        if (std::find(row.begin(), row.end(), node) != row.end()) {
            const auto* head = dynamic_cast<const NodeSalesgirlRpcKill*>(node);
            return head != nullptr && head->hitsLeft > 0;
        }
    }
    return false;
}

} // namespace

void LayerBubbleBoard::villainHitReaction(float delay, int side)
{
    if (villainSkeleton == nullptr) {
        return;
    }
    // Where it stood when hit: its cell is forgotten at once when its bubble drops.
    const float standingX = std::trunc(cellPosition(villainCell).x);
    auto stepA = [this, side, standingX] {
        if (villainHolderTimeline != nullptr) {
            villainHolderTimeline->gotoFrameAndPlay(kHolderHitFrom, kHolderHitTo, false);
        }
        int& hitPoints = villainState.bossTarget;
        if (side == 2) {
            villainSkeleton->setAnimation(0, "Jump1", false);
            villainSkeleton->addAnimation(0, "hit", true, kHitLoopAfterJump);
            // One hit point a shot, whichever of its pops comes first.
            if (hitPoints > 0 && !villainHitThisTurn) {
                villainHitThisTurn = true;
                --hitPoints;
            }
            if (hitPoints > 0) {
                moveVillainHolder(engine::Sequence::create(
                    engine::MoveTo::create(kFallSeconds, engine::Vec2(standingX, kFallToY)),
                    engine::CallFunc::create([] { playSound("tf_sib_cost"); })));
            }
        } else {
            villainSkeleton->setAnimation(0, side == 1 ? "left1" : "right1", false);
            villainSkeleton->addAnimation(0, "idle_1", true, kIdleAfterFlinch);
            playSound("tf_arm_farther");
            if (hitPoints > 0) {
                --hitPoints;
            }
        }
        if (hud != nullptr) {
            hud->setGoalCount(hitPoints);
        }
    };
    auto stepB = [this, standingX] {
        // A shot that reached the villain twice brings it down once.
        if (villainState.bossTarget > 0 || levelWon) {
            return;
        }
        playSound("tf_ref_song");
        villainSkeleton->setAnimation(0, "win1", false);
        villainSkeleton->addAnimation(0, "win2", true, kWinLoopAfter);
        if (villainHolderTimeline != nullptr) {
            villainHolderTimeline->gotoFrameAndPause(0);
        }
        levelWon = true;
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kLeavesAfterDefeat), engine::CallFunc::create([this, standingX] {
                moveVillainHolder(engine::MoveTo::create(kLeaveSeconds, engine::Vec2(standingX, kLeaveToY)));
            }),
            engine::DelayTime::create(kLeaveSeconds), engine::CallFunc::create([this] {
                jumpOffRemainingBubbles();
                winBonus(shotsCounter != nullptr ? shotsCounter->count : 0);
            })));
    };
    villainSkeleton->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(stepA),
                                                        engine::DelayTime::create(kDefeatAfterHit),
                                                        engine::CallFunc::create(stepB)));
}

void LayerBubbleBoard::moveVillainHolder(engine::Action* move)
{
    if (villainHolder == nullptr || move == nullptr) {
        return;
    }
    villainHolder->stopAllActionsByTag(kHolderMoveTag);
    move->setTag(kHolderMoveTag);
    villainHolder->runAction(move);
}

void LayerBubbleBoard::removeRowsBelowVillain()
{
    clearMarks();
    for (int row = std::min(usedRows, rowCount) - 1; row >= villainCell.row + kRowsKeptBelow && row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const PlateIdx cell{column, row};
            if (field.at(cell).kind != BubbleEmpty) {
                markCell(cell, kRowsPopDelay, kRowsPopType);
            }
        }
    }
    villainHitThisTurn = false;
    popMarkedBubbles(true);
}

void LayerBubbleBoard::hitObjectHead(NodeBubble* node, float delay)
{
    auto* head = dynamic_cast<NodeSalesgirlRpcKill*>(node);
    if (head == nullptr || head->hitsLeft <= 0) {
        return;
    }
    --head->hitsLeft;
    const PlateIdx cell{head->column, head->row};
    // The new colour comes from the ring beyond the head's own parts.
    for (const NodeBubble* around : nodesAtDistance(cell, kHeadRing)) {
        const int colour = around->matchColor();
        if (colour == 0 || colour == head->color) {
            continue;
        }
        head->color = colour;
        for (NodeBubble* part : neighbourNodes(cell)) {
            if (part->type == BubbleCoreSurround) {
                part->color = colour;
                syncCell({part->column, part->row});
            }
        }
        break;
    }
    const bool inItsCell = nodeAt(cell) == head;
    if (inItsCell) {
        syncCell(cell);
    }
    auto dizzy = [this, head] {
        if (captiveSkeleton != nullptr) {
            captiveSkeleton->setAnimation(0, head->getTag() == kLeftSideHead ? "DizzyLeft" : "DizzyRight", false);
        }
    };
    if (head->hitsLeft > 0) {
        dizzy();
        if (captiveSkeleton != nullptr && head->hitsLeft == 1) {
            captiveSkeleton->addAnimation(0, "Scare", false, kDizzyToWait);
            captiveSkeleton->addAnimation(0, "Wait", true, kScareToWait);
        } else if (captiveSkeleton != nullptr) {
            captiveSkeleton->addAnimation(0, "Wait", true, kDizzyToWait);
        }
        playSound("tf_arm_farther");
    } else {
        // The head plays its break where it stood; its cell and parts are free at once.
        if (inItsCell) {
            NodeBubble* empty = NodeBubble::createByCode(0, 0, cell.column, cell.row);
            boardRoot->addChild(empty);
            placeBubble(cell, empty, false);
        }
        for (NodeBubble* part : neighbourNodes(cell)) {
            if (part->type == BubbleCoreSurround) {
                putEmptyCell({part->column, part->row}, true);
            }
        }
        dizzy();
        captiveLeaves(kLeavesAfterBreak);
        playSound("tf_exc_throw");
    }
    head->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFunc::create([head] { head->playBreak(); }),
                                             engine::DelayTime::create(kHeadBreakToEnd), engine::CallFunc::create([head] {
                                                 if (head->hitsLeft > 0) {
                                                     head->refresh();
                                                 } else {
                                                     head->removeFromParent();
                                                 }
                                             })));
}

void LayerBubbleBoard::captiveLeaves(float delay)
{
    if (captiveSkeleton == nullptr) {
        return;
    }
    // The head it goes to is the list's second. When that one is leaving the field too (several
    // heads broke at once, or it is the broken one), the first head still standing takes it, so
    // the captive never goes down with a head.
    NodeBubble* target = nullptr;
    if (objectHeads.size() >= 2) {
        target = objectHeads[1];
        if (!headStands(*this, target)) {
            target = nullptr;
            for (NodeBubble* head : objectHeads) {
                if (headStands(*this, head)) {
                    target = head;
                    break;
                }
            }
        }
    }
    engine::SkeletonAnimation* captive = captiveSkeleton;
    engine::Node* parent = captive->getParent();
    const engine::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(captive->getPosition()) : captive->getPosition();
    captive->stopAllActions();
    const std::string name = stringTableEntry(kCaptiveNameEntry);
    if (target == nullptr) {
        if (effectLayer != nullptr) {
            reparentNode(captive, effectLayer);
            captive->setPosition(effectLayer->convertToNodeSpace(world));
        }
        captive->setScale(bubbleScale * kCaptiveFreedScale);
        captive->setName(name);
        playSound("tf_ref_song");
        captive->setAnimation(0, "Over", false);
        callLater(this, engine::CallFunc::create([this] {
                      countBoardColors();
                      if (hud != nullptr) {
                          hud->addGoalProgress(-1);
                      }
                  }),
                  delay + kCountAfterFreed);
        return;
    }
    auto* head = static_cast<NodeSalesgirlRpcKill*>(target);
    engine::Node* holder = head->holderNode != nullptr ? head->holderNode : head;
    head->setLocalZOrder(kTargetHeadZ);
    reparentNode(captive, holder);
    captive->setPosition(holder->convertToNodeSpace(world));
    captive->setName(name);
    head->refresh();
    captive->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([captive] {
            playSound("tf_exe_spend");
            captive->setAnimation(0, "Jump1", false);
            captive->addAnimation(0, "Jump2", true, kJumpLoopAfter);
        }),
        engine::JumpTo::create(kCaptiveJumpSeconds, engine::Vec2(0.0f, 0.0f), kCaptiveJumpHeight, 1),
        engine::CallFunc::create([captive] { captive->setAnimation(0, "Jump3", false); }),
        engine::DelayTime::create(kSneerAfterLanding), engine::CallFunc::create([captive] {
            playSound("tf_top_operand");
            captive->setAnimation(0, "Sneer", false);
            captive->addAnimation(0, "Wait", true, kWaitAfterSneer);
        })));
    if (LevelData::mode == kModeCaptive && hud != nullptr) {
        hud->addGoalProgress(-1);
    }
}
