// The editor's shooter: the two (or three) balls that keep their nodes and pass their colours on,
// their refill after a shot, the tap that exchanges them, and the carriers flying to it.

#include <cmath>
#include <string>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "editor/LevelEditorLayer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

// Keeps the shooter's balls, their colours, places and sizes in step with the moves left. In the
// two-ball queue the nodes hold their positions in shooterBalls and only colours pass between
// them, while the flights make it look as if the balls moved; with three balls the nodes
// themselves change places. createShooterQueue has to run first, and after a change
// layoutQueueBalls sets the sizes and updateShooterColors the coloured look. Carriers from the
// board can also bring a colour to the loaded ball.
constexpr int kBallMarkerEntry = 1494;
constexpr int kOutOfMovesEntry = 1456;
constexpr int kBallMarkerLoopEnd = 480;
// Sizes in the queue are factors on bubbleScale, so they follow the size of the board's bubbles.
constexpr float kNextScale = 0.85f;
constexpr float kThirdScale = 0.9f;
constexpr float kHopSeconds = 0.2f;
constexpr float kHopHeight = 50.0f;
constexpr float kArcSeconds = 0.2f;
constexpr float kArcSide = 0.5f;
constexpr int kCrownRows = 2;
constexpr int kGreenLookColor = 3;
// The looks are children named Node01 to Node06, one for each colour from 1 to 6.
constexpr int kLooks = 6;
constexpr float kCarrierSeconds = 0.5f;
constexpr float kCarrierSide = 0.15f;

// The ends are given in flight order; an exchange of two balls calls this twice with the places
// swapped.
engine::BezierConfig arcBetween(const engine::Vec2& from, const engine::Vec2& to)
{
    engine::BezierConfig arc;
    arc.controlPoint_1 = controlPointRight(from, to, kArcSide, 0.3f);
    arc.controlPoint_2 = controlPointRight(from, to, kArcSide, 0.7f);
    arc.endPosition = to;
    return arc;
}

} // namespace

// Appends two balls to shooterBalls without clearing it, so the list has to be empty beforehand:
// the refill and the tap work only with the exact sizes they test for.
void LevelEditorLayer::createShooterQueue()
{
    for (int i = 0; i < 2; ++i) {
        NodeBubble* ball = NodeBubble::createByCode(i + 1, 0, -1, -1);
        if (ball == nullptr) {
            ball = NodeBubbleColored::create(ColorRed);
        }
        // The colour the ball was created with is replaced at once, so refresh is needed to show
        // the new one.
        ball->color = randomColor();
        ball->refresh();
        ball->setPosition(bottomBubblePoses[static_cast<std::size_t>(i)]);
        addChild(ball);
        shooterBalls.push_back(ball);
    }
    currentBallMarker = engine::CSLoader::createNode(stringTableEntry(kBallMarkerEntry));
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(stringTableEntry(kBallMarkerEntry));
    currentBallMarker->runAction(timeline);
    timeline->gotoFrameAndPlay(0, kBallMarkerLoopEnd, true);
    // The marker hangs on the loaded ball and moves with it. A ball that is replaced must hand the
    // marker over first, as refillBottomBubbles does.
    shooterBalls.front()->addChild(currentBallMarker.get());
    layoutQueueBalls();
}

// Shows as many balls as there are moves: none at 0, only the loaded one at 1, both from 2 on.
// Without a ring counter the count is taken as 0 and both shrink away.
void LevelEditorLayer::layoutQueueBalls()
{
    if (shooterBalls.size() > 2 && shooterBalls[2]->isPlainColored()) {
        shooterBalls[2]->setScale(kNextScale * bubbleScale);
    }
    if (shooterBalls.size() < 2) {
        return;
    }
    NodeBubble* loaded = shooterBalls[0];
    NodeBubble* next = shooterBalls[1];
    const int movesLeft = bottomRing != nullptr ? bottomRing->count : 0;
    if (movesLeft <= 0) {
        // Hidden through the scale, not through visibility, because refillBottomBubbles reads an
        // invisible loaded ball as one that has to be refilled.
        loaded->setScale(0.0f);
        next->setScale(0.0f);
    } else if (movesLeft == 1) {
        loaded->setVisible(true);
        loaded->setScale(bubbleScale);
        next->setScale(0.0f);
    } else {
        loaded->setVisible(true);
        next->setVisible(true);
        loaded->setScale(bubbleScale);
        next->setScale(kNextScale * bubbleScale);
    }
}

void LevelEditorLayer::updateShooterColors()
{
    if (bottomSlotsNode == nullptr) {
        return;
    }
    // An armed green ball overrides the look of the loaded colour. A value outside 1 to 6 matches
    // no child, and all the looks are hidden.
    int colour = currentBallColor();
    if (LayerBoosterBar::isGreenBallArmed()) {
        colour = kGreenLookColor;
    }
    for (int look = 1; look <= kLooks; ++look) {
        if (engine::Node* child = bottomSlotsNode->getChildByName("Node0" + std::to_string(look))) {
            child->setVisible(look == colour);
        }
    }
}

// Replaces the queue colours that are missing from colorSet; a ball whose colour is still in the
// set keeps it. With an empty set nothing is changed, or every ball would count as missing.
void LevelEditorLayer::recolorShooterQueue()
{
    if (colorSet.empty()) {
        return;
    }
    for (NodeBubble* ball : shooterBalls) {
        if (colorSet.count(ball->color) == 0) {
            ball->color = randomColor();
            ball->refresh();
        }
    }
    checkCrownChange(visibleLines + kCrownRows);
}

// Loads the next shot once the fired ball has been hidden. The loaded node takes the next ball's
// colour, starts from the next ball's place and hops forward, so the next ball seems to move up.
void LevelEditorLayer::refillBottomBubbles(float delay)
{
    if (bottomRing->count <= 0) {
        countBoardColors();
        engine::Node* parent = getParent();
        const std::string name = stringTableEntry(kOutOfMovesEntry);
        // The name lookup keeps a second call from opening the same layer again while the first is
        // still there.
        if (!levelDone && parent != nullptr && parent->getChildByName(name) == nullptr) {
            parent->addChild(LayerOutOfMoves::create(), 0, name);
        }
        return;
    }
    // A visible loaded ball has not been used up, so a repeated call changes nothing. A queue of
    // three is not refilled here.
    if (shooterBalls.size() != 2 || shooterBalls[0]->isVisible()) {
        return;
    }
    NodeBubble* current = shooterBalls[0];
    NodeBubble* next = shooterBalls[1];
    if (current->type != BubbleColored) {
        // A special ball loses its place to a plain one, which then takes the next ball's colour.
        NodeBubbleColored* plain = NodeBubbleColored::create(next->color);
        plain->setScale(bubbleScale);
        plain->setVisible(false);
        addChild(plain);
        if (currentBallMarker) {
            // The marker must leave the old ball before that ball is removed. Passing false keeps
            // its looping timeline running through the change of parent.
            currentBallMarker->removeFromParentAndCleanup(false);
            plain->addChild(currentBallMarker.get());
        }
        current->removeFromParent();
        current = plain;
        shooterBalls[0] = plain;
    }
    // If the loaded ball was 4 and the next one 2, the loaded one becomes 2 now, while the next
    // one keeps showing 2 until the delay is over.
    current->color = next->color;
    current->refresh();
    if (currentBallMarker) {
        currentBallMarker->setVisible(false);
    }
    checkCrownChange(visibleLines + kCrownRows);

    current->stopAllActions();
    // The loaded ball waits unseen exactly over the next one at the same size. When it appears,
    // the next ball shrinks to nothing in the same moment, so the change cannot be noticed.
    current->setPosition(bottomBubblePoses[1]);
    current->setScale(kNextScale * bubbleScale);
    current->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(engine::JumpTo::create(kHopSeconds, bottomBubblePoses[0], kHopHeight, 1),
                              engine::ScaleTo::create(kHopSeconds, bubbleScale)),
        engine::CallFunc::create([this, current] {
            // The level can end during the delay or the hop; the ball is then hidden again instead
            // of being left ready to shoot.
            if (levelDone) {
                current->setVisible(false);
            }
            if (currentBallMarker) {
                currentBallMarker->setVisible(true);
            }
            updateShooterColors();
        })));
    // With one move left there is no further ball to offer, so the next one gets no new colour and
    // is scaled to nothing.
    if (bottomRing->count < 2) {
        next->setScale(0.0f);
        return;
    }
    next->stopAllActions();
    next->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, next] {
                                                 // Picked only when the delay is over, so the choice
                                                 // rests on the state at that moment and not on the
                                                 // one at the time of the shot.
                                                 next->color = pickBottomBubbleColor();
                                                 next->setScale(0.0f);
                                                 next->refresh();
                                             }),
                                             engine::ScaleTo::create(kHopSeconds, kNextScale * bubbleScale)));
}

// Exchanges two balls or turns a queue of three by one place. The offset must lie strictly inside
// the window: x = 99, y = 0 counts, x = 100 or y = 30 does not.
void LevelEditorLayer::tapBottomBubble(const engine::Vec2& offset)
{
    if (!(offset.y > -160.0f && offset.y < 30.0f && std::fabs(offset.x) < 100.0f)) {
        return;
    }
    if (shooterBalls.size() == 2) {
        // With a booster armed, or with just one move left and the next ball hidden, there is
        // nothing to exchange.
        if (LayerBoosterBar::isAnyArmed() || bottomRing->count < 2) {
            return;
        }
        playSound("tf_rea_develop");
        NodeBubble* current = shooterBalls[0];
        NodeBubble* next = shooterBalls[1];
        // The balls keep their nodes and places; only their colours change sides.
        std::swap(current->color, next->color);
        current->refresh();
        next->refresh();
        checkCrownChange(visibleLines + kCrownRows);
        if (currentBallMarker) {
            currentBallMarker->setVisible(false);
        }
        current->stopAllActions();
        // Having taken the other colour, each ball starts from the other's place and flies home.
        // With colours 2 and 5, the 5 is seen leaving the next place and arriving at the loaded
        // one.
        current->setPosition(bottomBubblePoses[1]);
        current->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::BezierTo::create(kArcSeconds, arcBetween(bottomBubblePoses[1], bottomBubblePoses[0])),
                                  engine::ScaleTo::create(kArcSeconds, bubbleScale)),
            engine::CallFunc::create([this] {
                if (currentBallMarker) {
                    currentBallMarker->setVisible(true);
                }
                // Run on landing, so that the sizes and the look fit the exchanged colours and the
                // moves left at that time.
                layoutQueueBalls();
                updateShooterColors();
            })));
        next->stopAllActions();
        next->setPosition(bottomBubblePoses[0]);
        next->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::BezierTo::create(kArcSeconds, arcBetween(bottomBubblePoses[0], bottomBubblePoses[1])),
                                  engine::ScaleTo::create(kArcSeconds, kNextScale * bubbleScale)),
            engine::CallFunc::create([] {})));
        return;
    }
    if (shooterBalls.size() == 3) {
        struct Move {
            std::size_t ball;
            std::size_t from;
            std::size_t to;
            float scale;
        };
        // Here the nodes really travel: the loaded ball goes to the last place and the other two
        // move up by one. bottomBubblePoses therefore needs three entries.
        const Move moves[] = {{0, 0, 2, kThirdScale}, {1, 1, 0, 1.0f}, {2, 2, 1, 1.0f}};
        for (const Move& move : moves) {
            NodeBubble* ball = shooterBalls[move.ball];
            // A tap during a flight stops the running actions, including the callback that would
            // turn the list, and starts again from the unchanged order.
            ball->stopAllActions();
            ball->setPosition(bottomBubblePoses[move.from]);
            const bool first = move.ball == 0;
            ball->runAction(engine::Sequence::create(
                engine::Spawn::create(
                    engine::BezierTo::create(kArcSeconds, arcBetween(bottomBubblePoses[move.from], bottomBubblePoses[move.to])),
                    engine::ScaleTo::create(kArcSeconds, move.scale * bubbleScale)),
                engine::CallFunc::create([this, first] {
                    // All three flights take the same time, and just the first ball's landing
                    // turns the list; three callbacks would turn it right back to where it began.
                    if (first) {
                        rotateThreeBalls();
                    }
                })));
        }
    }
}

// Turns the list from a, b, c into b, c, a to match the places the flights have reached.
void LevelEditorLayer::rotateThreeBalls()
{
    if (shooterBalls.size() != 3) {
        return;
    }
    NodeBubble* oldCurrent = shooterBalls[0];
    shooterBalls.erase(shooterBalls.begin());
    shooterBalls.push_back(oldCurrent);
    layoutQueueBalls();
    updateShooterColors();
}

void LevelEditorLayer::useHudBooster()
{
    boosterBar->armBooster(LayerBoosterBar::kNoBooster);
    bottomRing->ScrollCount(true);
    hud->addGoalProgress(0);
}

void LevelEditorLayer::useBooster(int booster)
{
    if (levelDone) {
        return;
    }
    playSound("tf_cli_difficult");
    boosterBar->armBooster(booster);
    // Has to follow armBooster, because the look depends on whether the green ball is armed.
    updateShooterColors();
}

// Sends the waiting carriers to the loaded ball, which takes their colour on landing. If several
// arrive, each one overwrites the colour, so the last callback decides.
void LevelEditorLayer::flyToShooter(float delay)
{
    const engine::Vec2 shooter = bottomBubblePoses[0];
    for (NodeBubble* carrier : shooterFlyers) {
        const engine::Vec2 at = carrier->getPosition();
        engine::BezierConfig path;
        // The first control point lies beyond the start, a seventh of the distance away from the
        // shooter, so the carrier draws back before it flies. From (350, 800) to a shooter at
        // (210, 100) it is (370, 900).
        path.controlPoint_1 = {at.x + (at.x - shooter.x) / 7.0f, at.y + (at.y - shooter.y) / 7.0f};
        path.controlPoint_2 = controlPointRight(at, shooter, kCarrierSide, 0.7f);
        path.endPosition = shooter;
        const int colour = carrier->color;
        carrier->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::EaseCubicActionIn::create(engine::BezierTo::create(kCarrierSeconds, path)),
            engine::CallFunc::create([this, colour] {
                playSound("tf_lat_pooling");
                // The carried colour goes to the loaded ball whatever it is.
                if (!shooterBalls.empty()) {
                    shooterBalls.front()->color = colour;
                    shooterBalls.front()->refresh();
                }
                playCsbEffect(this, "nearly/corr_sentence.csb", bottomBubblePoses[0], 29);
            }),
            engine::RemoveSelf::create()));
        addFlightTrail(boardNode, at,
                       engine::Sequence::create(engine::EaseCubicActionIn::create(engine::BezierTo::create(kCarrierSeconds, path)),
                                                engine::RemoveSelf::create()));
    }
    // Each carrier removes itself after landing. Emptying the list now keeps a later call from
    // sending it twice or using a pointer to a removed node.
    shooterFlyers.clear();
}

void LevelEditorLayer::playBottomWaveParticles()
{
    playSound("tf_dat_light");
    engine::Sprite* wave = engine::Sprite::create("table/smar_wave.png");
    wave->setPosition(bottomBubblePoses[0]);
    addChild(wave);
    // The sprite fades for half a second and then removes itself, so nothing has to keep track of
    // it.
    wave->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
}
