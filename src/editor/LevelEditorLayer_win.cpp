// The level's end on the editor's field, the pre-level boosters and the guides of the first
// levels.

#include <cmath>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "board/LayerBubbleGuide.h"
#include "board/nodes/LayerBubbleLightning.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "common/EffectUtilities.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/FileUtils.h"
#include "hub/LayerGuide.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerPiggyBankFill.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kModeGems = 2;
constexpr int kModeGoalBubbles = 5;
constexpr float kBonusFlyGap = 1.0f / 12.0f;
constexpr int kBonusPoints = 500;
constexpr int kBonusCoins = 10;
constexpr int kBonusBurstEntry = 1498;
constexpr int kWinScreenEntry = 1534;
// Added once to the wait after the bonus shots. It covers the final flight of at most 44/60 s and
// the 0.1 s fade, with time to spare.
constexpr float kBonusTail = 1.1666666f;
// Strikes start 20 frames apart at 60 frames a second, but a strike's pop comes 23 frames after
// its start, so the next target is picked before the previous group has gone.
constexpr float kStrikeGap = 20.0f / 60.0f;
constexpr float kStrikeHit = 23.0f / 60.0f;
constexpr float kStrikeTail = 10.0f / 60.0f;
constexpr const char* kLightningName = "LayerBubbleLightning";

// The hand guides: the level, the sweep's range and speed, and where it starts.
struct HandGuide {
    int level;
    // Angles are in degrees from straight up, positive to the right, so -60 to 60 sweeps evenly to
    // both sides.
    float lowest;
    float highest;
    float degreesPerSecond;
    float startAngle;
    // 1 starts the sweep turning right, -1 turning left.
    int startTurn;
};
constexpr HandGuide kAimGuide{1, -60.0f, 60.0f, 70.0f, 0.0f, 1};
constexpr HandGuide kLevel2Guide{2, 38.0f, 52.0f, 10.0f, 50.0f, -1};
constexpr HandGuide kLevel7Guide{7, 38.0f, 52.0f, 10.0f, 50.0f, -1};
constexpr float kHandRadius = 300.0f;

} // namespace

engine::Node* LevelEditorLayer::playCsbEffect(engine::Node* parent, const std::string& path, const engine::Vec2& position,
                                              int frames)
{
    return LayerBubbleBoard::playCsbEffect(parent, path, position, frames);
}

void LevelEditorLayer::showTargetDisplay()
{
    // The goal depends on the mode: the gem count in mode 2, zero in mode 5 and the coloured total
    // in the rest.
    int goal = coloredTotal;
    if (LevelData::mode == kModeGoalBubbles) {
        goal = 0;
    } else if (LevelData::mode == kModeGems) {
        goal = gemCount;
    }
    hud->setGoalCount(goal);
    hud->addGoalProgress(0);
}

void LevelEditorLayer::onLevelComplete()
{
    // The ring's count is handed over by value, so the bonus shots can lower it one by one without
    // changing how many are launched.
    showTargetDisplay();
    jumpOffRemainingBubbles();
    popRemainingShooterBubbles(bottomRing->count);
}

void LevelEditorLayer::jumpOffRemainingBubbles()
{
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            // A grid slot is expected to hold a node even when the cell is empty, as isEmpty is
            // asked without a null check.
            NodeBubble* node = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (node->isEmpty()) {
                continue;
            }
            // The position is read before the cell is emptied, as it sets both the sideways drift
            // and the jump height.
            const engine::Vec2 at = node->getPosition();
            const int r1 = randomPoolIndex();
            const int r2 = randomPoolIndex();
            const int r3 = std::rand();
            // The field keeps an empty cell where the bubble was: nothing points at a node that
            // has left.
            putEmptyCell({column, row}, false);
            // The replaced node must still be on the board here, because the jump runs on it and
            // RemoveSelf takes it away at the end. The jump lasts 0.8 to 1.05 s, drifts from -150
            // to 149 sideways and ends at y -100. A bubble at y 500 rises by 250 to 349: 150 to
            // 249 at random, plus a fifth of its height.
            node->runAction(engine::Sequence::create(
                engine::JumpTo::create(0.8f + static_cast<float>(r2 % 6) * 0.05f,
                                       engine::Vec2(at.x + static_cast<float>(r1 % 300) - 150.0f, -100.0f),
                                       static_cast<float>(r3 % 100 + 150 + static_cast<int>(at.y / 5.0f)), 1),
                engine::CallFunc::create([] {}), engine::RemoveSelf::create()));
        }
    }
}

// Turns the unused shots into bonus bubbles, then hands over to the piggy bank check. With no
// shots left the loop is skipped and the wait is zero, but the hand-over still goes through the
// same action.
void LevelEditorLayer::popRemainingShooterBubbles(int shotsLeft)
{
    LayerBubbleBoard::bottomLeftBubble = shotsLeft;
    if (LayerBoosterBar::isAnyArmed()) {
        boosterBar->armBooster(LayerBoosterBar::kNoBooster);
        bottomRing->ScrollCount(true);
        hud->addGoalProgress(0);
    }
    // The waiting balls are hidden, not removed; the bonus bubbles below start from the first ball
    // position in their place.
    for (NodeBubble* ball : shooterBalls) {
        ball->setVisible(false);
    }
    // On level 7 with a score of 5000 this writes "STARS 100/200/5000" to level_7.txt. Bonus
    // points are added later, as the bubbles land, and are not part of that number.
    engine::FileUtils::getInstance()->writeStringToFile("STARS 100/200/" + std::to_string(StarProgressBar::score),
                                                        "level_" + std::to_string(levelNumber) + ".txt");
    float total = 0.0f;
    if (shotsLeft >= 1) {
        playSound("tf_ass_rub");
        for (int k = 0; k < shotsLeft; ++k) {
            // Counts down so that the bubble added last leaves first. With 5 shots, k = 0 gives i
            // = 4 and a wait of 4/12 s, while k = 4 leaves at once.
            const int i = shotsLeft - 1 - k;
            NodeBubbleColored* bubble = NodeBubbleColored::create(randomPoolIndex() % 5 + 1);
            bubble->setScale(bubbleScale);
            bubble->setPosition(bottomBubblePoses[0]);
            addChild(bubble);
            // Coins are credited here, at launch set-up, while the score waits for the landing
            // callback.
            LayerBubbleHud::coinsCount += kBonusCoins;
            // On a field 1280 high that is not tall, the target's y lies between 688 and 767: 768
            // less 80, plus 0 to 79. A tall screen moves this band up by 160.
            const engine::Vec2 target(static_cast<float>(randomPoolIndex() % 720),
                                      visibleSize.height * 0.6f + static_cast<float>(randomPoolIndex() % 80) - 80.0f +
                                          (isTallScreen() ? 160.0f : 0.0f));
            const float flight = static_cast<float>(randomPoolIndex() % 10 + 35) / 60.0f;
            bubble->runAction(engine::Sequence::create(
                engine::DelayTime::create(static_cast<float>(i) * kBonusFlyGap), engine::CallFunc::create([this, bubble] {
                    // The bubble leaves at 1 to 1.19 times its normal size, and the ScaleTo beside
                    // the move brings it back within 1/12 s.
                    bubble->setScale((1.0f + static_cast<float>(randomPoolIndex() % 20) / 100.0f) * bubbleScale);
                    bottomRing->addToCount(-1, true);
                    playSound("tf_con_mexico");
                }),
                engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(flight, target)),
                                      engine::ScaleTo::create(kBonusFlyGap, bubbleScale)),
                engine::CallFunc::create([this, bubble] {
                    StarProgressBar::addScore(kBonusPoints);
                    playSound("tf_ans_savepoint");
                    playLayoutEffectOnce(this, stringTableEntry(kBonusBurstEntry), bubble->getPosition(), 30);
                    addCoinsAt(bubble->getPosition());
                }),
                engine::Spawn::create(engine::FadeOut::create(0.1f), engine::ScaleTo::create(0.1f, 0.0f)),
                engine::RemoveSelf::create()));
        }
        // Each shot adds 0.1 s, more than the 1/12 s launch gap, so the wait outlasts the last
        // bubble. With 5 shots it is about 1.67 s, while the last bubble is gone by about 1.17 s.
        total = static_cast<float>(shotsLeft) * 0.1f + kBonusTail;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(total), engine::CallFunc::create([this] {
                                           blockTouches(false);
                                           checkPiggyBank();
                                       })));
}

void LevelEditorLayer::checkPiggyBank()
{
    // Goes straight to the win screen when the bank's time is up, it is full or it has been
    // bought. Otherwise the fill layer is put on the parent, and its name keeps a second call from
    // adding another.
    if (LayerPiggyBank::secondsLeft() < 1 || LayerPiggyBank::coins() >= LayerPiggyBank::fullCoinsCount ||
        LayerPiggyBank::isBought()) {
        showWinScreen();
        return;
    }
    engine::Node* parent = getParent();
    const std::string name = stringTableEntry(LayerPiggyBankFill::kNameEntry);
    if (parent != nullptr && parent->getChildByName(name) == nullptr) {
        parent->addChild(LayerPiggyBankFill::create(), 0, name);
    }
}

void LevelEditorLayer::showWinScreen()
{
    // The level-won screen comes with the level flow; the editor records that it was asked for,
    // once.
    if (getChildByName(stringTableEntry(kWinScreenEntry)) == nullptr) {
        winScreenShown = true;
    }
}

void LevelEditorLayer::showAddBubbles(int count)
{
    outOfMoves = false;
    playSound("tf_eas_active");
    bottomRing->addToCount(count, false);
    layoutQueueBalls();
}

// Runs the strikes as overlapping timed steps. With a count of 3 they begin at frames 20, 40 and
// 60, pop at 43, 63 and 83, and the clean-up comes at 93.
void LevelEditorLayer::showLightning(int count)
{
    clearMarks();
    LayerBubbleLightning* lightning = LayerBubbleLightning::create();
    addChild(lightning, 0, kLightningName);
    blockTouches(true);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i + 1) * kStrikeGap), engine::CallFunc::create([this, lightning, last] {
                // The target is picked when the strike begins, not when it is scheduled, so it
                // reflects the board as it is by then.
                NodeBubble* target = randomTicketableBubble(true);
                if (target == nullptr) {
                    return;
                }
                // The cell is kept instead of the node, since an earlier strike may pop that
                // bubble before this one hits. The hit looks the cell up again and collects
                // nothing if no bubble is found.
                const PlateIdx cell{target->column, target->row};
                // The strike point from the cell's place on the editor's field.
                lightning->strikeAt(cellPosition(cell));
                // A throwaway node carries the second half of the strike and removes itself when
                // done.
                engine::Node* step = engine::Node::create();
                addChild(step);
                step->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kStrikeHit), engine::CallFunc::create([this, cell, last] {
                        // Marks are cleared before collecting so that leftovers don't join this
                        // group, and again after the pop so that none remain for the next strike.
                        clearMarks();
                        if (NodeBubble* struck = bubbleAt(cell)) {
                            collectSameColorGroup(cell, struck, 1, 0, false);
                        }
                        popMarkedBubbles(last);
                        clearMarks();
                    }),
                    engine::DelayTime::create(kStrikeTail), engine::CallFunc::create([this, lightning, last] {
                        if (last) {
                            lightning->removeFromParent();
                            // Running actions are stopped before the position is reset; otherwise
                            // one still moving the board could shift it off the origin again.
                            boardNode->stopAllActions();
                            boardNode->setPosition(0.0f, 0.0f);
                        }
                    }),
                    engine::RemoveSelf::create()));
            })));
    }
}

void LevelEditorLayer::addThreeBoosters()
{
    playSound("tf_eas_active");
    for (int i = 0; i < 3; ++i) {
        // The three cells are chosen now, but the specials arrive about 2.08, 2.25 and 2.42 s
        // later, so the callback keeps the cell and not the bubble's pointer. If no bubble is
        // found, that turn is skipped and the other two keep their own kinds.
        NodeBubble* picked = randomTicketableBubble(true);
        if (picked == nullptr) {
            continue;
        }
        const PlateIdx cell{picked->column, picked->row};
        runAction(engine::Sequence::create(
            engine::DelayTime::create((65.0f + 10.0f * static_cast<float>(i)) / 60.0f + 1.0f),
            engine::CallFunc::create([this, cell, i] {
                NodeBubble* special = nullptr;
                if (i == 0) {
                    special = NodeBubbleKind4::create();
                } else if (i == 1) {
                    special = NodeBubbleKind7::create();
                } else {
                    special = NodeBubbleGreenProp::create();
                }
                boardNode->addChild(special);
                placeBubble(cell, special, true);
            })));
    }
}

// Uses up the booster won from a video and tells whether there was one; -1 stands for none.
bool LevelEditorLayer::applyVideoBooster()
{
    const int won = LayerLevelStart::videoBooster;
    if (won == -1) {
        return false;
    }
    const int pick = won - LayerLevelStart::kFirstPickedKind;
    // A value outside the pickable range marks no pick, yet it is still consumed and reported as
    // applied.
    if (pick >= 0 && pick < LayerLevelStart::kPickedCount) {
        LayerLevelStart::boosterPicked[pick] = true;
    }
    checkPlayState(0.0f);
    // Reset after checkPlayState, so the won value is still set while that call runs.
    LayerLevelStart::videoBooster = -1;
    return true;
}

void LevelEditorLayer::showLevel1Guide()
{
    runHandGuide(kAimGuide.level, kAimGuide.lowest, kAimGuide.highest, kAimGuide.degreesPerSecond,
                 kAimGuide.startAngle, kAimGuide.startTurn);
}

void LevelEditorLayer::showLevel2Guide()
{
    runHandGuide(kLevel2Guide.level, kLevel2Guide.lowest, kLevel2Guide.highest, kLevel2Guide.degreesPerSecond,
                 kLevel2Guide.startAngle, kLevel2Guide.startTurn);
}

void LevelEditorLayer::showLevelGuide()
{
    runHandGuide(kLevel7Guide.level, kLevel7Guide.lowest, kLevel7Guide.highest, kLevel7Guide.degreesPerSecond,
                 kLevel7Guide.startAngle, kLevel7Guide.startTurn);
}

// Takes one step of the sweep and schedules the next by calling itself from the action's callback,
// about once a frame. The start angle and start turn matter just on the call that creates the
// sweep node; later calls carry on from its current rotation.
void LevelEditorLayer::runHandGuide(int level, float lowest, float highest, float degreesPerSecond, float startAngle,
                                    int startTurn)
{
    if (levelNumber != level) {
        return;
    }
    if (_guideSweep == nullptr) {
        _guideSweep = engine::Node::create();
        _guideSweep->setPosition(bottomBubblePoses[0]);
        // The node's tag holds the direction of the turn, 1 or -1, between steps.
        _guideSweep->setTag(startTurn);
        _guideSweep->setRotation(startAngle);
        addChild(_guideSweep);
        guideLayer->setVisible(true);
    }
    const engine::Vec2 hand = _guideSweep->convertToWorldSpace({0.0f, kHandRadius});
    // A world point less a layer position gives the true direction only while this layer sits
    // unscaled at the world origin.
    const engine::Vec2 aim = hand - bottomBubblePoses[0];
    _guideSweep->runAction(engine::Sequence::create(
        engine::RotateBy::create(1.0f / 60.0f, static_cast<float>(_guideSweep->getTag()) * degreesPerSecond / 60.0f),
        engine::CallFunc::create([this, aim, level, lowest, highest, degreesPerSecond, startAngle, startTurn] {
            // Turns the aim vector into degrees from straight up: (0, 300) gives 90 - 90 = 0, and
            // (300, 0) gives 90. The aim was taken before this step's rotation, so the sweep
            // passes a limit slightly before it turns back.
            const float angle = -360.0f * std::atan2(aim.y, aim.x) / 6.283185f + 90.0f;
            if (angle > highest) {
                _guideSweep->setTag(-1);
            } else if (angle < lowest) {
                _guideSweep->setTag(1);
            }
            runHandGuide(level, lowest, highest, degreesPerSecond, startAngle, startTurn);
        })));
    updateAimLine(aim);
}

void LevelEditorLayer::endHandGuide(int level)
{
    if (levelNumber != level || _guideSweep == nullptr) {
        return;
    }
    // The repeating step runs on this node and uses the pointer, so it is stopped before the
    // pointer is cleared. A null pointer lets a later show call build a new sweep. On another
    // level, or with no sweep running, the call does nothing.
    _guideSweep->stopAllActions();
    _guideSweep->removeFromParent();
    _guideSweep = nullptr;
    guideLayer->setVisible(false);
}

void LevelEditorLayer::hidePartGuide()
{
    endHandGuide(kAimGuide.level);
}

void LevelEditorLayer::closeLevelGuide()
{
    endHandGuide(kLevel7Guide.level);
}

void LevelEditorLayer::showLevel4Guide()
{
    constexpr int kHelperGuideLevel = 4;
    if (levelNumber != kHelperGuideLevel || LayerGuide::instance == nullptr) {
        return;
    }
    // Gathers the bubbles with overlay B from the highest row index down, and by column within a
    // row. With none on the field the guide is not asked to show.
    std::vector<engine::Node*> helpers;
    for (int row = rows - 1; row >= 0; --row) {
        for (NodeBubble* node : grid[static_cast<std::size_t>(row)]) {
            if (node->hasOverlayB()) {
                helpers.push_back(node);
            }
        }
    }
    if (!helpers.empty()) {
        LayerGuide::instance->tryShowBubbleGlowwornGuide(helpers);
    }
}
