// The in-level boosters and power-ups: lightning strikes, extra shooter bubbles, the three special
// bubbles, and the charge popped bubbles give the shooter's meters.

#include <cstdlib>
#include <string>

#include "board/LayerBubbleAdd3Boosters.h"
#include "board/LayerBubbleBoard.h"
#include "board/LayerExtraBubblesAdded.h"
#include "board/nodes/CellStrings.h"
#include "board/nodes/LayerBubbleLightning.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "common/NodeUtilities.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Widget.h"
#include "level_flow/NodeShooterBall.h"

namespace {

// Delayed callbacks find their overlays again by these names and test for null, so they hold no
// pointer to an overlay that may be gone.
const char* const kLightningName = "LayerBubbleLightning";
const char* const kAddBubblesName = "LayerBubbleAddBubbles";
const char* const kAdd3BoostersName = "LayerBubbleAdd3Boosters";

// A strike every 20 frames from the 20th; its bubbles pop 23 frames after it, and 10 frames later
// the last one ends the effect.
constexpr float kStrikeGap = 20.0f / 60.0f;
// Strikes overlap: the second falls at frame 40, while the bubbles of the first pop at frame 43.
constexpr float kStrikeHit = 23.0f / 60.0f;
constexpr float kStrikeTail = 10.0f / 60.0f;

// The three flights start at frames 65, 75 and 85, and each later step of a booster follows one
// second after the one before.
constexpr float kSpecialFirstWait = 65.0f / 60.0f;
constexpr float kSpecialGap = 10.0f / 60.0f;
constexpr float kSpecialStep = 1.0f;

// An overlay's piece: a 1 s flight bowed by half its length at 0.3 and 0.7 of the way, a start at
// 0.6 of its size, and a burst at 1.5 times its size for 30 frames where it lands.
constexpr float kPieceFlight = 1.0f;
constexpr float kPieceBow = 0.5f;
constexpr float kPieceFirstBend = 0.3f;
constexpr float kPieceSecondBend = 0.7f;
constexpr float kPieceStartScale = 0.6f;
constexpr int kPieceBurstFrames = 30;
constexpr float kPieceBurstScale = 1.5f;

// A marked bubble gives six times the charge of a plain one of the charging colour.
constexpr float kMarkerCharge = 30.0f;
constexpr float kPlainCharge = 5.0f;
constexpr int kChargingColour = 4;
constexpr int kSplitterFrames = 60;
constexpr float kSplitterScale = 1.5f;
// The part of the full-charge burst each colour shows.
constexpr int kSplitterChildren[] = {1461, 1479, 1462, 1477};

constexpr float kFieldMiddleX = 360.0f;
constexpr float kFlyOffX = 500.0f;
// The random height runs from 0 - 350 = -350 to 699 - 350 = 349 around the bubble's own.
constexpr int kFlyOffSpreadY = 700;
constexpr int kFlyOffCentreY = 350;
constexpr float kFlyOffTurn = 30.0f;
constexpr float kFlyOffWait = 0.2f;
constexpr float kFlyOffLift = 0.2f;
constexpr float kFlyOffGrow = 1.1f;
constexpr float kFlyOffSeconds = 0.9f;
constexpr int kMoverPuffFrames = 60;
constexpr float kMoverPuffSeconds = 1.0f;

} // namespace

// Queues the strikes as actions on this layer and returns at once; the pops come later. For a
// count of 2 the strikes fall at frames 20 and 40, the pops at 43 and 63, and the end step comes
// at 73.
void LayerBubbleBoard::showLightning(int count)
{
    clearMarks();
    addChild(LayerBubbleLightning::create(), 0, kLightningName);
    if (touchBlocker != nullptr) {
        touchBlocker->setEnabled(true);
    }
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kStrikeGap * static_cast<float>(i + 1)), engine::CallFunc::create([this, last] {
                // The bubble is chosen when the strike falls and not when it is queued, because
                // earlier strikes may have changed the board by then.
                const NodeBubble* picked = pickRandomPlainBubble(true);
                if (picked == nullptr) {
                    return;
                }
                // The cell is kept instead of the node, which may be gone when the pop comes 23
                // frames later; the pop looks the node up again.
                const PlateIdx cell{picked->column, picked->row};
                if (auto* lightning = getChildByName<LayerBubbleLightning*>(kLightningName)) {
                    lightning->strikeAt(cellPosition(cell));
                }
                auto pop = engine::CallFunc::create([this, cell, last] {
                    // Marks left by something else would be popped along with this group, so they
                    // are cleared first; the second clearing leaves none for the next strike.
                    clearMarks();
                    collectSameColorGroup(cell, nodeAt(cell), 1, 0, false);
                    popMarkedBubbles(last);
                    clearMarks();
                });
                auto end = engine::CallFunc::create([this, last] {
                    if (!last) {
                        return;
                    }
                    if (engine::Node* lightning = getChildByName(kLightningName)) {
                        lightning->removeFromParent();
                    }
                    // Stopping an action midway leaves the node where it was, so the board is put
                    // back to its origin afterwards. The order matters, since an action still
                    // running could move it again.
                    boardRoot->stopAllActions();
                    boardRoot->setPosition(0.0f, 0.0f);
                });
                // The tail wait lies between pop and end, so the overlay stays for 10 more frames
                // after the last pop.
                callLater(this, engine::Sequence::create(pop, engine::DelayTime::create(kStrikeTail), end), kStrikeHit);
            })));
    }
}

// Takes back the out-of-moves state and starts the overlay. The count goes to the animation; the
// shooter queue is not touched here.
void LayerBubbleBoard::showAddBubbles(int count)
{
    outOfMoves = false;
    playSound("tf_eas_active");
    LayerExtraBubblesAdded* overlay = LayerExtraBubblesAdded::create();
    overlay->playAddAnimation(count);
    addChild(overlay, 0, kAddBubblesName);
}

// Runs three staggered sequences: fly a booster to its cell, place the special bubble there a
// second later, and take the overlay away a second after the last placing. The last flight starts
// at 85 / 60 = 1.42 s, its bubble appears at 2.42 s and the overlay goes at 3.42 s.
void LayerBubbleBoard::addThreeSpecialBubbles()
{
    addChild(LayerBubbleAdd3Boosters::create(), 0, kAdd3BoostersName);
    playSound("tf_eas_active");
    for (int i = 0; i < LayerBubbleAdd3Boosters::kBoosters; ++i) {
        // The targets are picked up front, before a special bubble is placed, unlike the
        // lightning's, which are picked strike by strike.
        const NodeBubble* picked = pickRandomPlainBubble(true);
        if (picked == nullptr) {
            continue;
        }
        const PlateIdx cell{picked->column, picked->row};
        const bool last = i == LayerBubbleAdd3Boosters::kBoosters - 1;
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kSpecialFirstWait + kSpecialGap * static_cast<float>(i)),
            engine::CallFunc::create([this, i, cell] {
                auto* overlay = getChildByName<LayerBubbleAdd3Boosters*>(kAdd3BoostersName);
                // Looked up again at take-off, since the picked bubble may have moved or gone in
                // the meantime; without it the flight is left out.
                const NodeBubble* target = nodeAt(cell);
                if (overlay != nullptr && target != nullptr) {
                    overlay->flyBooster(i, target->getPosition());
                }
            }),
            engine::DelayTime::create(kSpecialStep), engine::CallFunc::create([this, i, cell] {
                NodeBubble* special = LayerBubbleAdd3Boosters::createSpecial(i);
                // More than two seconds have passed since the cell was picked, so it is checked
                // again before it is filled.
                if (special == nullptr || !isValidCell(cell)) {
                    return;
                }
                // The bubble joins boardRoot before placeBubble gives it the cell.
                boardRoot->addChild(special);
                placeBubble(cell, special, true);
            }),
            engine::DelayTime::create(kSpecialStep), engine::CallFunc::create([this, last] {
                if (!last) {
                    return;
                }
                if (engine::Node* overlay = getChildByName(kAdd3BoostersName)) {
                    overlay->removeFromParent();
                }
            })));
    }
}

// Gives the shooter its charge from one bubble and sends off a mover that sits on it. Returns true
// only when a ball was filled completely by a fill booster; the smaller charges count as false.
bool LayerBubbleBoard::checkTopFillBooster(NodeBubble* node)
{
    if (node == nullptr) {
        return false;
    }
    // Taken once at the start, so the charge, the burst and the mover share one starting point.
    const engine::Vec2 at = node->getPosition();
    bool filled = false;
    if (node->type == BubbleColored && shooter != nullptr) {
        const NodeBubbleColored* plain = node->asColored();
        const int colour = node->color;
        // The three sources of charge exclude each other: fill booster, then direction marker,
        // then the charging colour. A fill booster that the shooter refuses does not fall back to
        // a smaller charge.
        if (plain != nullptr && plain->fillBooster) {
            if (shooter->fillBallFull(colour, at)) {
                playSound("tf_cry_deploy");
                if (engine::Node* burst = playCsbEffect(effectLayer, "nearly/real_splitter.csb", at, kSplitterFrames)) {
                    burst->setScale(bubbleScale * kSplitterScale);
                    // Colours count from 1 and the table from 0, so colour 3 takes element 2.
                    // Another colour still gets the burst, but without a coloured part.
                    if (colour >= 1 && colour <= 4) {
                        if (engine::Node* part = burst->getChildByName(CellStrings::entry(kSplitterChildren[colour - 1]))) {
                            part->setVisible(true);
                        }
                    }
                }
                filled = true;
            }
        } else if (node->directionMarker >= 0) {
            // The sound depends on the shooter accepting the charge; the plain charge below is
            // silent either way.
            if (shooter->fillBall(colour, at, kMarkerCharge)) {
                playSound("tf_dol_sure");
            }
        } else if (node->matchesColor(kChargingColour, false, true)) {
            shooter->fillBall(colour, at, kPlainCharge);
        }
    }
    // Independent of the charge above: a bubble of another type, or a level without a shooter,
    // still lets its mover go.
    if (node->topMover && effectLayer != nullptr) {
        playSound("tf_one_mrs");
        // The mover leaves towards its own half: from x = 200 it heads for -300, and from x = 500
        // for 1000.
        const bool left = at.x < kFieldMiddleX;
        const engine::Vec2 target(left ? at.x - kFlyOffX : at.x + kFlyOffX,
                                  at.y + static_cast<float>(std::rand() % kFlyOffSpreadY - kFlyOffCentreY));
        engine::SkeletonAnimation* mover = engine::SkeletonAnimation::createWithBinaryFile(
            "les_checked/les_europe/TopFly.skel", "les_checked/les_europe/TopFly.atlas", 1.0f);
        mover->setScale(bubbleScale);
        mover->setAnimation(0, "fly_away", true);
        mover->setPosition(at);
        effectLayer->addChild(mover);
        // It waits 0.2 s, turns and grows together for 0.2 s, flies for 0.9 s and then removes
        // itself, 1.3 s in all.
        mover->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFlyOffWait),
            engine::Spawn::create(engine::RotateTo::create(kFlyOffLift, left ? -kFlyOffTurn : kFlyOffTurn),
                                  engine::ScaleTo::create(kFlyOffLift, bubbleScale * kFlyOffGrow)),
            engine::EaseSineIn::create(engine::MoveTo::create(kFlyOffSeconds, target)), engine::RemoveSelf::create()));
        playTimedEffect("nearly/real_iterate.csb", at, kMoverPuffFrames, kMoverPuffSeconds, bubbleScale);
    }
    return filled;
}

// Sends a light streak and the piece along the same curve in the same time, so that the streak
// trails the piece. Without a piece the streak flies alone and there is no burst; without an
// overlay nothing happens.
void LayerBubbleBoard::flyOverlayPiece(engine::Node* overlay, engine::Node* piece, const engine::Vec2& start,
                                       const engine::Vec2& target, float endScale)
{
    if (overlay == nullptr) {
        return;
    }
    playSound("tf_awa_size");
    // The curve is worked out once, since two separate results could part the streak from its
    // piece.
    const BowedPoints bow = bowedControlPoints(start, target, kPieceBow, kPieceFirstBend, kPieceSecondBend);
    engine::BezierConfig path;
    path.controlPoint_1 = bow.first;
    path.controlPoint_2 = bow.second;
    path.endPosition = target;

    if (engine::MotionStreak* streak = engine::MotionStreak::create(0.7f, 5.0f, 30.0f, engine::Color3B::WHITE,
                                                                     "nearly/coach/html/melo_jumper.png")) {
        streak->setBlendFunc(engine::GL_ONE, engine::GL_ONE);
        // Set before the streak flies, so that its trail begins at the start point.
        streak->setPosition(start);
        overlay->addChild(streak);
        streak->runAction(engine::Sequence::create(engine::Show::create(), engine::BezierTo::create(kPieceFlight, path),
                                                   engine::RemoveSelf::create()));
    }
    if (piece == nullptr) {
        return;
    }
    piece->setScale(kPieceStartScale);
    piece->setPosition(start);
    // A piece that already has a parent stays there, so start and target must fit that parent's
    // coordinates as well as the overlay's.
    if (piece->getParent() == nullptr) {
        overlay->addChild(piece);
    }
    // Flight and scaling both last 1 s, so the piece reaches endScale just as it lands.
    piece->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::BezierTo::create(kPieceFlight, path), engine::ScaleTo::create(kPieceFlight, endScale)),
        engine::CallFunc::create([overlay, target] {
            playSound("tf_ite_user");
            if (engine::Node* burst = playCsbEffect(overlay, "nearly/real_warn.csb", target, kPieceBurstFrames)) {
                burst->setScale(kPieceBurstScale);
            }
        }),
        engine::RemoveSelf::create()));
}
