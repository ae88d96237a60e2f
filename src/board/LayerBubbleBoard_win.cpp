// The end of a won level on the board: the field's bubbles jump off, every shot left flies out
// for points and coins with confetti, then the piggy bank's fill or the level-won screen.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleRotationCenter.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelWin.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerPiggyBankFill.h"
#include "stores/StarProgressBar.h"

namespace {

// These numbers are indexes for stringTableEntry. The first two yield the names under which the
// end screens are added to the tree and looked up again; the other three yield layout files for
// CSLoader.
constexpr int kWinScreenNameEntry = 1534;
constexpr int kPiggyFillNameEntry = 1533;
constexpr int kNinePointsEntry = 1496;
constexpr int kPointsEntry = 1497;
constexpr int kBurstEntry = 1498;

constexpr float kGoneY = -100.0f;
constexpr float kJumpSeconds = 0.8f;
constexpr int kNinePoints = 9;
constexpr int kPointsPerShot = 500;
constexpr int kCoinsPerShot = 10;
constexpr float kTallLift = 160.0f;
constexpr float kShowAfterShots = 1.1666666f;
constexpr float kShotsApart = 0.1f;
constexpr int kConfettiPieces = 70;
const engine::Color3B kConfettiColours[] = {{158, 234, 63}, {70, 128, 236}, {235, 208, 67},
                                            {244, 68, 115}, {236, 126, 67}, {66, 235, 154}};

// A non-negative pool index gives 0 to modulo - 1, so callers shift the result into their own
// range: poolDraw(5) + 1 is 1 to 5. The result also can't exceed the pool index itself, and modulo
// must not be zero.
int poolDraw(int modulo)
{
    return LayerBubbleBoard::randomPoolIndex() % modulo;
}

// The node removes itself after life seconds, whether or not the file has a timeline, so the
// returned pointer is for immediate setup only and must not be stored. The frame range and the
// lifetime are independent; a life shorter than the animation cuts it off.
engine::Node* runLayoutOnce(engine::Node* parent, const std::string& file, const engine::Vec2& at, int frames, float life)
{
    engine::Node* node = engine::CSLoader::createNode(file);
    node->setPosition(at);
    parent->addChild(node);
    if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file)) {
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, frames, false);
    }
    node->runAction(engine::Sequence::create(engine::DelayTime::create(life), engine::RemoveSelf::create()));
    return node;
}

} // namespace

// Runs before winBonus when the villain is defeated. Empty cells, the boss, skulls and the
// rotation centre keep their places; every other bubble gets a jump that ends in its own removal,
// and its cell is emptied in the same pass.
void LayerBubbleBoard::jumpOffRemainingBubbles()
{
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* node = nodeAt({column, row});
            if (node == nullptr || node->isEmpty() || node->type == BubbleBoss || node->type == BubbleSkull) {
                continue;
            }
            const engine::Vec2 at = node->getPosition();
            // The win animation goes to centreBubble, not to the node found in the grid, and the
            // node stays in its cell. The sound plays even when there is no skeleton to animate.
            if (node->type == BubbleRotationCenter) {
                if (auto* centre = dynamic_cast<NodeBubbleRotationCenter*>(centreBubble)) {
                    if (centre->skeleton != nullptr) {
                        centre->skeleton->setAnimation(0, "win", false);
                    }
                }
                playSound("tf_com_classroom");
                continue;
            }
            // This kind drops straight down with no random part: the same x, a fixed 0.8 seconds,
            // and a height taken from where it stood. At y = 600 that is 600 / 5 + 200 = 320.
            if (node->type == BubbleKind24) {
                node->runAction(engine::Sequence::create(
                    engine::JumpTo::create(kJumpSeconds, engine::Vec2(at.x, kGoneY), std::trunc(at.y / 5.0f + 200.0f), 1),
                    engine::RemoveSelf::create()));
                putEmptyCell({column, row}, false);
                continue;
            }
            // The landing point is scattered from 150 left to 149 right of the cell, and the jump
            // lasts 0.8 to 1.05 seconds. Bubbles standing higher jump higher: at y = 600 the
            // height is between 270 and 369.
            const float x = at.x + static_cast<float>(poolDraw(300)) - 150.0f;
            const float height = std::trunc(static_cast<float>(std::rand() % 100) + 150.0f + at.y / 5.0f);
            const float seconds = static_cast<float>(poolDraw(6)) * 0.05f + kJumpSeconds;
            node->runAction(engine::Sequence::create(engine::JumpTo::create(seconds, engine::Vec2(x, kGoneY), height, 1),
                                                     engine::RemoveSelf::create()));
            // The bubble removes itself when it lands: its slot takes an empty cell now, so that
            // nothing reading the field after the win meets a node that is gone.
            putEmptyCell({column, row}, false);
        }
    }
}

// Puts away any armed booster and the shooter's balls, launches one bonus ball per shot left, then
// schedules the closing step. With no shots left the flights are skipped and the closing step is
// queued with a delay of zero.
void LayerBubbleBoard::winBonus(int shotsLeft)
{
    bottomLeftBubble = shotsLeft;
    firedBallArmed = false;
    if (LayerBoosterBar::isAnyArmed()) {
        if (boosterBar != nullptr) {
            boosterBar->armBooster(LayerBoosterBar::kNoBooster);
        } else {
            // The index is static and so isn't reset along with a board; without a bar to do it,
            // it is cleared directly.
            LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
        }
        if (shotsCounter != nullptr) {
            shotsCounter->ScrollCount(true);
        }
        if (hud != nullptr) {
            hud->refresh();
        }
        showBottomBubbles(0.0f, false);
    }
    for (NodeBubble* ball : shooterQueue) {
        ball->setVisible(false);
    }
    // The score is not written to a file of the working folder: it is the won screen's to show.
    float show = 0.0f;
    if (shotsLeft >= 1) {
        playSound("tf_ass_rub");
        std::vector<engine::Vec2> points;
        // The layout is never added to the scene; it only supplies target positions. The
        // nine-point one needs at least nine shots and an odd level: level 7 with 9 shots uses it,
        // level 8 or 8 shots does not.
        engine::Node* layout = engine::CSLoader::createNode(
            stringTableEntry(shotsLeft > kNinePoints - 1 && (level & 1) != 0 ? kNinePointsEntry : kPointsEntry));
        if (shotsLeft > kNinePoints - 1 && (level & 1) != 0) {
            for (int i = 0; i < kNinePoints; ++i) {
                if (engine::Node* point = layout->getChildByName("Node_" + std::to_string(i))) {
                    points.push_back(point->getPosition());
                }
            }
        } else {
            for (engine::Node* point : layout->getChildren()) {
                points.push_back(point->getPosition());
            }
        }
        // The target is picked with a modulo by the list's size, so an empty list would divide by
        // zero.
        if (points.empty()) {
            points.push_back(engine::Vec2(360.0f, 640.0f));
        }
        playConfetti();
        const float lift = isTallScreen() ? kTallLift : 0.0f;
        // i is both the launch order and the target index, and it runs backwards: with three shots
        // the balls are made for i = 2, 1, 0 and start after 2/12, 1/12 and 0 seconds, so the last
        // one made leaves first.
        for (int k = 0; k < shotsLeft; ++k) {
            const int i = shotsLeft - 1 - k;
            NodeBubble* ball = NodeBubbleColored::create(static_cast<BubbleColors>(poolDraw(5) + 1));
            ball->setScale(bubbleScale);
            ball->setPosition(bottomBubblePoses[0]);
            ball->rebuildLook();
            addChild(ball);
            // The coins are the level's from now on; the flights only show them.
            LayerBubbleHud::coinsCount += kCoinsPerShot;
            const engine::Vec2 offset(static_cast<float>(poolDraw(80) - 50), static_cast<float>(poolDraw(80) - 80) + lift);
            // Targets repeat when there are more shots than points: with nine points, ball 9 heads
            // for point 0 again. The random offset keeps such balls from regularly bursting on the
            // same spot.
            const engine::Vec2 target = points[static_cast<std::size_t>(i) % points.size()] + offset;
            const float flight = static_cast<float>(poolDraw(10) + 35) / 60.0f;
            // The shot counter drops by one as each ball leaves, not when it is created. The burst
            // callback comes before the fade and removal because it reads the ball's final
            // position.
            ball->runAction(engine::Sequence::create(
                engine::DelayTime::create(static_cast<float>(i) / 12.0f), engine::CallFunc::create([this, ball] {
                    ball->setScale((1.0f + static_cast<float>(poolDraw(20)) / 100.0f) * bubbleScale);
                    if (shotsCounter != nullptr) {
                        shotsCounter->addToCount(-1, true);
                    }
                    playSound("tf_con_mexico");
                }),
                engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(flight, target)),
                                      engine::ScaleTo::create(1.0f / 12.0f, bubbleScale)),
                engine::CallFunc::create([this, ball] { burstBonusBall(ball->getPosition()); }),
                engine::Spawn::create(engine::FadeOut::create(0.1f), engine::ScaleTo::create(0.1f, 0.0f)),
                engine::RemoveSelf::create()));
        }
        // The wait outlasts the last burst. For ten shots it is 10 * 0.1 + 1.17 = 2.17 seconds,
        // while the last ball leaves at 9/12 = 0.75 and flies at most 44/60, bursting by 1.48.
        // Slower launches or longer flights need this value raised too.
        show = static_cast<float>(shotsLeft) * kShotsApart + kShowAfterShots;
    }
    callLater(this, engine::CallFunc::create([this] {
                  showTargetDisplay();
                  touchBlocker->setEnabled(false);
                  checkPiggyBank();
              }),
              show);
}

// The score grows here, burst by burst, while the coins were already added in winBonus; adding
// them here as well would count them twice.
void LayerBubbleBoard::burstBonusBall(const engine::Vec2& at)
{
    StarProgressBar::addScore(kPointsPerShot);
    playSound("tf_ans_savepoint");
    runLayoutOnce(this, stringTableEntry(kBurstEntry), at, 30, 1.0f)->setScale(bubbleScale);

    constexpr float kToIcon = 0.8333333f;
    flyCoinHome(addSpinningCoin(at), kToIcon);
}

void LayerBubbleBoard::playConfetti()
{
    // Scaled by -1 around x = 720, a child at local x appears at 720 - x. Pieces starting at 0
    // therefore start at 720 and fly left with the same actions as their twins.
    engine::Node* mirrored = engine::Node::create();
    mirrored->setPosition(720.0f, 0.0f);
    mirrored->setScaleX(-1.0f);
    addChild(mirrored);
    playSound("tf_dat_light");
    for (int i = 0; i < kConfettiPieces; ++i) {
        const float y = static_cast<float>(poolDraw(500) + 360);
        const float scaleX = static_cast<float>(std::rand() % 20) / 100.0f + 0.3f;
        const float scaleY = static_cast<float>(std::rand() % 20) / 100.0f + 0.3f;
        const float rotation = static_cast<float>(std::rand() % 360);
        float speed = static_cast<float>(poolDraw(250));
        const int burst = poolDraw(100);
        // Draws 0 to 4 quadruple the speed, 5 to 14 double it, 15 to 29 triple it, and the rest
        // leave it alone.
        speed *= burst <= 4 ? 4.0f : burst <= 14 ? 2.0f : burst <= 29 ? 3.0f : 1.0f;
        float degrees = static_cast<float>(poolDraw(40) + 50);
        if (poolDraw(100) <= 9) {
            degrees = static_cast<float>(poolDraw(50) + 45);
        }
        // The angle is measured from straight up, since the sine drives x and the cosine y. At 50
        // to 89 degrees pieces fly sideways and up; the rarer 45 to 94 range lets a few start
        // slightly downwards.
        const float radians = degrees * 3.14159265f / 180.0f;
        // speed is also the distance of the first move, so this makes pieces cover about 500 units
        // a second: a speed of 250 takes 0.5 seconds, plus up to 0.09.
        const float seconds = speed * 0.5f / 250.0f + static_cast<float>(poolDraw(10)) * 0.01f;
        const float spin = static_cast<float>(poolDraw(720) - 360);
        const float drift = speed / 250.0f * static_cast<float>(poolDraw(500) - 250);
        const engine::Vec3 tumble(static_cast<float>(poolDraw(3600) - 1800), static_cast<float>(poolDraw(3600) - 1800),
                                  static_cast<float>(poolDraw(3600) - 1800));
        // All random values are drawn before this loop so that both twins share them; drawing
        // inside it would break the symmetry.
        for (engine::Node* parent : {static_cast<engine::Node*>(this), mirrored}) {
            engine::Sprite* piece = engine::Sprite::create("table/smar_wave.png");
            piece->setVisible(false);
            piece->setPosition(0.0f, y);
            piece->setScaleX(scaleX);
            piece->setScaleY(scaleY);
            piece->setRotation(rotation);
            // The 6 must match the length of kConfettiColours.
            piece->setColor(kConfettiColours[i % 6]);
            parent->addChild(piece);
            piece->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.05f), engine::Show::create(),
                engine::Spawn::create(engine::EaseCubicActionOut::create(engine::MoveBy::create(
                                          seconds, engine::Vec2(speed * std::sin(radians), speed * std::cos(radians)))),
                                      engine::RotateBy::create(seconds, spin)),
                engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(3.0f, engine::Vec2(drift, -1000.0f))),
                                      engine::RotateBy::create(3.0f, tumble), engine::FadeOut::create(3.0f)),
                engine::RemoveSelf::create()));
        }
    }
}

// The fill screen opens only while time remains, the bank is below full and it has not been
// bought; otherwise the win screen opens directly.
void LayerBubbleBoard::checkPiggyBank()
{
    if (LayerPiggyBank::secondsLeft() < 1 || LayerPiggyBank::coins() >= LayerPiggyBank::fullCoinsCount ||
        LayerPiggyBank::isBought()) {
        showWinScreen();
        return;
    }
    engine::Node* parent = getParent();
    const std::string name = stringTableEntry(kPiggyFillNameEntry);
    // The fill screen is added beside the board, under its parent, and the name check stops a
    // repeated call from adding a second one.
    if (parent != nullptr && parent->getChildByName(name) == nullptr) {
        parent->addChild(LayerPiggyBankFill::create(), 0, name);
    }
}

void LayerBubbleBoard::showWinScreen()
{
    // One screen for the win: it books the level and pays its coins.
    if (winScreenShown || getChildByName(stringTableEntry(kWinScreenNameEntry)) != nullptr) {
        return;
    }
    // Set before the screen is created and not cleared here, so later calls return early even once
    // the screen has left the tree and the name lookup finds nothing.
    winScreenShown = true;
    LayerLevelWin* screen = LayerLevelWin::create();
    addChild(screen, 0, stringTableEntry(kWinScreenNameEntry));
    screen->refresh();
}
