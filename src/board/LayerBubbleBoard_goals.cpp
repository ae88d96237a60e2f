// The level's goal on the HUD and the collectibles popped bubbles set free: gems, goal-bubble
// rewards, move marks, the rainbow prize; the throws of fireworks and bottles, and fan winds.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "board/FanWinds.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleFireworks.h"
#include "board/nodes/NodeBubbleKind42.h"
#include "board/nodes/NodeBubbleKind6.h"
#include "board/nodes/NodeRegularBottle.h"
#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "level_flow/NodeSpinner.h"
#include "stores/StarProgressBar.h"

namespace {

// These numbers are compared with LevelData::mode, and kModeRotating with field.mode as well, so
// both must use the same numbering. showTargetDisplay() has no case for kModeClear: it takes the
// default branch, which counts the plain bubbles. A new mode without its own case would show that
// count too.
constexpr int kModeClear = 0;
constexpr int kModePath = 1;
constexpr int kModeGems = 2;
constexpr int kModeCaptive = 3;
constexpr int kModeBoss = 4;
constexpr int kModeGoalBubbles = 5;
constexpr int kModeRotating = 6;
constexpr int kModeVillain = 7;

// ---- gems
constexpr int kPandaTokenEntry = 1480;
constexpr int kPandaBannerEntry = 13;
constexpr int kTokenZ = 1;
constexpr int kPandaZ = 11;
constexpr float kPandaWait = 0.8333333f;
constexpr float kPandaFallPerHeight = 3.9f / 1280.0f;
// The gem's token grows, shrinks and rests before it flies, 0.3 + 0.4333 + 0.3 = 1.0333 seconds
// together. checkCollectGoal() adds up the same three values for the trail's wait, so a new step
// in the token's sequence must also go into that sum, or the glow sets off before the gem.
constexpr float kGemGrow = 0.3f;
constexpr float kGemShrink = 0.43333334f;
constexpr float kGemRest = 0.3f;
constexpr float kTokenEndScale = 0.7f;
constexpr float kTrailLinger = 0.7f;
constexpr int kGemPoints = 510;
// The least x for the control points of gem and bottle-drop curves. A Bezier curve stays within
// the hull of its ends and control points, so a flight whose two ends lie right of this value does
// not swing out past it.
constexpr float kGoalIconMinX = 10.0f;

// ---- reward coins and goal-bubble boosters
constexpr int kCoinEntry = 588;
constexpr int kCoinSpinLastFrame = 11;
constexpr int kRewardCoins = 10;
// A goal bubble gives a booster 25 times in 100, a coin otherwise.
constexpr int kBoosterChance = 25;
constexpr float kRewardGrow = 0.33f;
constexpr float kRewardRest = 0.2f;
constexpr float kRewardToShooter = 0.33f;

// ---- move marks
constexpr int kMovesPerMark = 2;
constexpr float kMarkPictureScale = 0.7f;
constexpr float kMarkFlight = 0.7f;
constexpr int kMarkScatter = 120;

// ---- the rainbow prize
constexpr float kPrizeGrow = 0.23f;
constexpr float kPrizeRest = 0.1f;
constexpr float kPrizeFlight = 0.5f;
// Equal to kPrizeGrow + kPrizeRest, 0.23 + 0.1: the trail waits until the ball has grown and
// rested. Change the three together, or ball and trail part.
constexpr float kPrizeTrailAfter = 0.33f;

// ---- throws
constexpr float kRocketLaunch = 0.2f;
constexpr float kRocketFlight = 1.0f;
constexpr const char* kRocketSounds[] = {"tf_age_constrained", "tf_rai_bandwidth", "tf_tb_enter"};
constexpr float kDropSpread = 0.41666666f;
constexpr float kDropScale = 0.15f;

// The pool's numbers as the board draws them, never negative whatever the pool holds.
int poolDraw(int modulo)
{
    // In C++ the remainder takes the sign of the dividend, hence the correction: -7 % 20 is -7 and
    // becomes 13. The result lies in 0 to modulo - 1, and modulo must be above zero.
    const int value = LayerBubbleBoard::randomPoolIndex() % modulo;
    return value < 0 ? value + modulo : value;
}

// A point around `at`, x drawn before y.
engine::Vec2 scatteredAround(const engine::Vec2& at)
{
    // Both offsets run from -60 to 59. They are drawn in two statements because C++ leaves the
    // order in which call arguments are evaluated open, and x could otherwise get the second
    // number.
    const int x = std::rand() % kMarkScatter - kMarkScatter / 2;
    const int y = std::rand() % kMarkScatter - kMarkScatter / 2;
    return at + engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// The glow that follows a flying piece: a streak and two particle systems at `at`, hidden until
// their flight starts.
std::vector<engine::Node*> addGlowTrail(engine::Node* parent, const engine::Vec2& at, float strokeWidth, bool particles)
{
    // A piece that cannot be created is left out, so the list may be short or empty; the streak
    // comes first when it exists. The nodes belong to `parent` afterwards. The caller has to show
    // them and give them an action that ends in their removal, since nothing here does either.
    std::vector<engine::Node*> trail;
    if (engine::MotionStreak* streak =
            engine::MotionStreak::create(0.7f, 5.0f, strokeWidth, engine::Color3B::WHITE, "nearly/arm/user_wait.png")) {
        streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
        trail.push_back(streak);
    }
    // Without particles the trail is the streak alone, as the bottle's drops use it.
    for (const char* file : {"nearly/terrorist/ligh_hold.plist", "nearly/terrorist/ligh_bottom.plist"}) {
        if (!particles) {
            break;
        }
        if (engine::ParticleSystemQuad* glow = engine::ParticleSystemQuad::create(file)) {
            trail.push_back(glow);
        }
    }
    for (engine::Node* node : trail) {
        node->setPosition(at);
        node->setVisible(false);
        parent->addChild(node);
    }
    return trail;
}

// The end comes first in the argument list, before the two control points. The start is not part
// of the path: the curve begins where the node stands when its action starts.
engine::BezierConfig pathTo(const engine::Vec2& end, const engine::Vec2& first, const engine::Vec2& second)
{
    engine::BezierConfig path;
    path.controlPoint_1 = first;
    path.controlPoint_2 = second;
    path.endPosition = end;
    return path;
}

// The path of a piece that flies into the shooter or the move counter: it first draws back from
// its target, then bows to the right of the way.
engine::BezierConfig pathIntoCounter(const engine::Vec2& start, const engine::Vec2& end)
{
    // The first control point lies a seventh of the way behind the start. From (100, 700) to (100,
    // 0) it is (100, 800), so the piece first rises by a little before it comes down.
    return pathTo(end, start + (start - end) / 7.0f, controlPointRight(start, end, 0.15f, 0.7f));
}

// The booster-bar slot of a ball booster's cell kind.
int slotOfBoosterKind(int kind)
{
    // A kind without a slot gives kNoBooster, which openRewardBubble() answers with coins. A new
    // ball booster needs its case here before a goal bubble can hand it out.
    switch (kind) {
    case BubbleKind4:
        return LayerBoosterBar::kFireBall;
    case BubbleKind6:
        return LayerBoosterBar::kRainbowBall;
    case BubbleKind7:
        return LayerBoosterBar::kWaterBall;
    case BubbleGreenProp:
        return LayerBoosterBar::kGreenBall;
    case BubbleKind13:
        return LayerBoosterBar::kBlueBall;
    default:
        return LayerBoosterBar::kNoBooster;
    }
}

} // namespace

// The point goes through world space, so the board's position, scale and rotation at this moment
// are part of the result. A converted point does not follow a board that moves later. Without a
// board root the point comes back unchanged.
engine::Vec2 LayerBubbleBoard::fieldToLayer(const engine::Vec2& point) const
{
    return boardRoot != nullptr ? convertToNodeSpace(boardRoot->convertToWorldSpace(point)) : point;
}

// The pointer is compared with the board's children and is not dereferenced, so the question can
// be asked about a node that may already be gone. The throws rely on this before they read a
// target's position.
bool LayerBubbleBoard::isOnBoard(const NodeBubble* node) const
{
    if (node == nullptr || boardRoot == nullptr) {
        return false;
    }
    const auto& nodes = boardRoot->getChildren();
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

int LayerBubbleBoard::goalMode() const
{
    // A rotating board without its pivot stands still, and a captive level without a head has no
    // captive: both are cleared like any other field.
    if ((LevelData::mode == kModeRotating && field.mode != kModeRotating) || _captiveWithoutHead) {
        return kModeClear;
    }
    return LevelData::mode;
}

void LayerBubbleBoard::showTargetDisplay()
{
    if (hud == nullptr) {
        return;
    }
    switch (goalMode()) {
    // addGoalProgress() takes a change, so the difference from the shown count is passed: row 7
    // with 10 on display gives -3. A negative row counts as 0.
    case kModePath:
        // The walker's row, shown as it is: the path's start is no goal to fill a bar towards.
        hud->addGoalProgress(std::max(parkingCell.row, 0) - hud->goalCount());
        return;
    case kModeGems:
        hud->setGoalCount(gemCount);
        return;
    case kModeCaptive:
        hud->setGoalCount(static_cast<int>(objectHeads.size()));
        return;
    case kModeBoss:
        hud->setGoalCount(LevelData::defeatData.bossLife);
        return;
    case kModeGoalBubbles:
        hud->setGoalCount(0);
        return;
    // The goal here is a single one: 1 stands until the level is won, then 0.
    case kModeRotating:
        hud->setGoalCount(levelWon ? 0 : 1);
        return;
    case kModeVillain:
        hud->setGoalCount(villainState.bossTarget);
        return;
    default:
        hud->setGoalCount(plainBubbleCount);
        return;
    }
}

// Sends the gem of a popped bubble to the goal icon and returns whether there was one. The score
// is added as the gem sets off and the goal count drops when it lands. Both ways out check the
// event tickets once, also for a node without a gem. The token, its trail and the landing effect
// lie on this layer, so their points are converted from the field first.
bool LayerBubbleBoard::checkCollectGoal(NodeBubble* node)
{
    NodeBubbleColored* bubble = node != nullptr && node->hasGem() ? node->asColored() : nullptr;
    if (bubble == nullptr) {
        checkEventTickets(node);
        return false;
    }
    const engine::Vec2 at = fieldToLayer(node->getPosition());
    const std::vector<engine::Node*> trail = addGlowTrail(this, at, 50.0f, true);

    const bool panda = LevelData::isAboveLevelTen();
    engine::Node* token = nullptr;
    float trailWait = 0.0f;
    if (panda) {
        // Draws of 30 to 99 take the first sound, which makes it 70 times in 100.
        playSound(std::rand() % 100 > 29 ? "tf_unh_fishing" : "tf_eva_enclosing");
        const engine::Vec2 cell = node->getPosition();
        // The sideways drift of the falling panda, from -150 to 149.
        const int sideways = poolDraw(300) - 150;
        engine::SkeletonAnimation* rescued =
            boardRoot != nullptr ? engine::SkeletonAnimation::createWithBinaryFile(
                                       "les_checked/les_would/panda_save_1.skel", "les_checked/les_would/panda_save_1.atlas", 1.0f)
                                 : nullptr;
        // The falling panda is decoration on the board root and therefore uses the field point
        // `cell`, not the layer point `at`. If it cannot be made, the token below still flies and
        // counts.
        if (rescued != nullptr) {
            rescued->setPosition(cell);
            rescued->setScale(bubbleScale);
            rescued->setAnimation(0, "landAni", true);
            rescued->setVisible(false);
            boardRoot->addChild(rescued, kPandaZ);
            // The time grows with the height, so pandas from high and low cells fall at a similar
            // pace. A cell below zero would give a negative time, which the maximum turns into 0.
            const float fall = std::max(cell.y, 0.0f) * kPandaFallPerHeight;
            rescued->runAction(engine::Sequence::create(
                engine::DelayTime::create(kPandaWait), engine::Show::create(),
                engine::JumpTo::create(fall, engine::Vec2(cell.x + static_cast<float>(sideways), -100.0f), 0.0f, 1),
                engine::RemoveSelf::create()));
        }
        const std::string file = stringTableEntry(kPandaTokenEntry);
        token = engine::CSLoader::createNode(file);
        token->setPosition(at);
        token->setScale(bubbleScale);
        addChild(token, kTokenZ);
        if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file)) {
            token->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 50, false);
        }
        trailWait = kPandaWait;
    } else {
        playSound("tf_unh_fishing");
        token = bubble->getGemNode();
        // An empty node stands in for a missing gem picture. The goal count is lowered by the
        // callback at the end of the token's sequence, so without a token the gem would not be
        // counted.
        if (token == nullptr) {
            token = engine::Node::create();
        }
        token->setPosition(at);
        token->setScale(bubbleScale);
        addChild(token, kTokenZ);
        trailWait = kGemGrow + kGemShrink + kGemRest;
    }

    const engine::Vec2 icon = convertToNodeSpace(hud != nullptr ? hud->goalIconPosition() : engine::Vec2());
    engine::BezierConfig path = pathTo(icon, controlPointLeft(at, icon, 0.3f, 0.39f), controlPointLeft(at, icon, 0.3f, 0.61f));
    // Both control points are held at kGoalIconMinX or more after the path is built; the end point
    // stays exactly on the icon.
    path.controlPoint_1.x = std::max(path.controlPoint_1.x, kGoalIconMinX);
    path.controlPoint_2.x = std::max(path.controlPoint_2.x, kGoalIconMinX);
    // 40 to 59 sixtieths of a second, so about 0.67 to 0.98. It is drawn once and shared by the
    // token and its trail, which would otherwise arrive at different times.
    const float flight = static_cast<float>(poolDraw(20) + 40) / 60.0f;
    // The points are the level's as the gem sets off: the level-won screen counts the stars as it
    // opens, which may be before the last gem of the winning shot lands.
    if (LevelData::chooseLevelSource() != LevelData::kSourceKeyword) {
        StarProgressBar::addScore(kGemPoints);
    }

    // The actions are created anew for each piece, because an action runs on one node at a time.
    // After the flight the piece creeps up by one unit for 0.7 seconds, which keeps it alive while
    // the streak behind it fades, and then it is removed.
    for (engine::Node* piece : trail) {
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(trailWait), engine::Show::create(),
                                                  engine::BezierTo::create(flight, path),
                                                  engine::MoveBy::create(kTrailLinger, engine::Vec2(0.0f, 1.0f)),
                                                  engine::RemoveSelf::create()));
    }
    // Runs once, when the token reaches the icon. The icon's point was taken at the start, so the
    // effect appears where the flight ends even if the HUD has moved since.
    auto* arrive = engine::CallFunc::create([this, icon] {
        playSound("tf_opi_runtime");
        if (hud != nullptr) {
            hud->addGoalProgress(-1);
        }
        playCsbEffect(this, "nearly/real_context.csb", icon, 60);
    });
    auto* fly = engine::Spawn::create(engine::BezierTo::create(flight, path),
                                      engine::ScaleTo::create(flight, bubbleScale * kTokenEndScale));
    // `fly` and `arrive` are built once, and one of the two branches puts them into a sequence.
    // Using them in both at the same time would share one action between two runs.
    if (panda) {
        // The wait equals trailWait of the panda branch, so token and trail leave together. The
        // banner is looked up by name after the wait, and a token without one flies as it is.
        token->runAction(engine::Sequence::create(engine::DelayTime::create(kPandaWait), engine::CallFunc::create([token] {
                                                      if (engine::Node* banner =
                                                              token->getChildByName(stringTableEntry(kPandaBannerEntry))) {
                                                          banner->removeFromParent();
                                                      }
                                                  }),
                                                  fly, arrive, engine::RemoveSelf::create()));
    } else {
        // The glint plays frames 30 to 61 once while the gem swells and shrinks, then loops from
        // frame 0 to the number carried in the token's tag. The tag is read beforehand and copied
        // into the callback.
        engine::ActionTimeline* glint = bubble->getGemAnimationNode();
        if (glint != nullptr) {
            token->runAction(glint);
            glint->gotoFrameAndPlay(30, 61, false);
        }
        const int lastFrame = token->getTag();
        token->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kGemGrow, bubbleScale * 1.5f), engine::ScaleTo::create(kGemShrink, bubbleScale),
            engine::CallFunc::create([glint, lastFrame] {
                if (glint != nullptr) {
                    glint->gotoFrameAndPlay(0, lastFrame, true);
                }
            }),
            engine::DelayTime::create(kGemRest), fly, arrive, engine::RemoveSelf::create()));
    }
    checkEventTickets(node);
    return true;
}

// Turns a popped goal bubble into a free ball booster or into coins. Coins are also the way out
// when a booster is already armed, when the ball's kind has no slot or when there is no effect
// layer, so a bubble that reaches the draw does not end without a reward.
void LayerBubbleBoard::openRewardBubble(NodeBubble* node)
{
    if (node == nullptr) {
        return;
    }
    const engine::Vec2 at = node->getPosition();
    // Draws 0 to 24 go on to the booster, 25 to 99 give coins. The draw stands first in the
    // condition and is made whether or not a booster is armed; swapping the two sides would change
    // how many pool numbers are used.
    if (poolDraw(100) >= kBoosterChance || LayerBoosterBar::isAnyArmed()) {
        addRewardCoins(at);
        return;
    }
    NodeBubble* ball = NodeBubble::createRandomBooster();
    const int slot = ball != nullptr ? slotOfBoosterKind(ball->type) : LayerBoosterBar::kNoBooster;
    if (slot == LayerBoosterBar::kNoBooster || effectLayer == nullptr) {
        addRewardCoins(at);
        return;
    }
    // The slot is taken at once, so that a second goal bubble of the same pop gives a coin; and the
    // ball is the player's for free from then on, also when it is fired before its flight ends.
    LayerBoosterBar::boosterIndex = slot;
    LayerBoosterBar::rewardArmed = true;
    // The field point is used in the effect layer without conversion, as the other effects at a
    // bubble's place do. The shooter's place belongs to this layer instead and has to go through
    // world space to become a target there.
    ball->setPosition(at);
    ball->setScale(0.0f);
    ball->rebuildLook();
    effectLayer->addChild(ball);
    const engine::Vec2 shooterAt = effectLayer->convertToNodeSpace(convertToWorldSpace(bottomBubblePoses[0]));
    // Kept to tell on landing whether a shot was fired meanwhile. With 4 shots before and 5 on
    // landing the callback does nothing, even if the same slot is armed again by then.
    const int shotsBefore = shotsFired;
    ball->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kRewardGrow, bubbleScale), engine::DelayTime::create(kRewardRest),
        engine::MoveTo::create(kRewardToShooter, shooterAt), engine::CallFunc::create([this, slot, shotsBefore] {
            // A ball already fired on its way here was the reward: it is not armed a second time,
            // also while that shot's ball waits for its disarming.
            if (LayerBoosterBar::boosterIndex != slot || shotsFired != shotsBefore) {
                return;
            }
            useBooster(slot, true);
            if (hud != nullptr && hud->cancelButton() != nullptr) {
                hud->cancelButton()->setVisible(false);
            }
        }),
        engine::RemoveSelf::create()));
}

// The coin is created at scale 0 and stays unseen until flyCoinHome() grows it. That method also
// removes it, so a coin made here has to be passed on.
engine::Node* LayerBubbleBoard::addSpinningCoin(const engine::Vec2& at)
{
    const std::string file = stringTableEntry(kCoinEntry);
    engine::Node* coin = engine::CSLoader::createNode(file);
    coin->setPosition(at);
    coin->setScale(0.0f);
    addChild(coin, kTokenZ);
    if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file)) {
        coin->runAction(timeline);
        // Speeds from 0.5 to 0.77 in steps of 0.03, so that coins in flight together do not spin
        // in step.
        timeline->setTimeSpeed(0.5f + static_cast<float>(poolDraw(10)) * 0.03f);
        timeline->gotoFrameAndPlay(0, kCoinSpinLastFrame, true);
    }
    return coin;
}

// The coin must be a child of this layer, since the icon's point is in this layer's space. It
// grows while it drops by 100, then speeds up towards the icon and removes itself. The growing and
// the drop run side by side, so the flight starts after the longer of them, about 0.42 seconds.
void LayerBubbleBoard::flyCoinHome(engine::Node* coin, float seconds)
{
    const engine::Vec2 icon = convertToNodeSpace(hud != nullptr ? hud->coinIconPosition() : engine::Vec2(140.0f, 1230.0f));
    coin->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(1.0f / 3.0f, 1.0f),
                                                         engine::MoveBy::create(0.41666666f, engine::Vec2(0.0f, -100.0f)))),
        engine::CallFunc::create([this, coin, icon, seconds] {
            // The trail is made only now because the coin has just dropped by 100 units: made
            // earlier, it would start from the wrong place. It uses the coin's own time and easing
            // and so stays on it.
            const std::vector<engine::Node*> trail = addGlowTrail(this, coin->getPosition(), 50.0f, true);
            for (std::size_t i = 0; i < trail.size(); ++i) {
                trail[i]->setVisible(true);
                trail[i]->runAction(engine::Sequence::create(
                    engine::EaseCubicActionIn::create(engine::MoveTo::create(seconds, icon)),
                    engine::DelayTime::create(i == 0 ? 0.0f : 0.3f), engine::RemoveSelf::create()));
            }
        }),
        engine::EaseCubicActionIn::create(engine::MoveTo::create(seconds, icon)), engine::CallFunc::create([this, icon] {
            playSound("tf_ima_single");
            // The coins were counted as they set off; the counter shows them now.
            if (hud != nullptr) {
                hud->addCoins(0);
            }
            playCsbEffect(this, "nearly/real_ancient.csb", icon, 60);
        }),
        engine::RemoveSelf::create()));
}

void LayerBubbleBoard::addRewardCoins(const engine::Vec2& point)
{
    // One coin in flight stands for all ten. The total is raised before the flight, so the reward
    // does not depend on the animation reaching its end.
    engine::Node* coin = addSpinningCoin(fieldToLayer(point));
    const float seconds = static_cast<float>(poolDraw(20) + 40) / 60.0f;
    LayerBubbleHud::coinsCount += kRewardCoins;
    flyCoinHome(coin, seconds);
}

// Returns whether the bubble carried a bonus. The two forms add up: plusTwo together with a
// plusMinusCount of 3 gives 5 moves. With plusTwo and a count of -3 this method gives 2 moves and
// leaves the 3 to checkMovesPenalty().
bool LayerBubbleBoard::checkMovesBonus(NodeBubble* node)
{
    if (node == nullptr || (!node->plusTwo && node->plusMinusCount < 1)) {
        return false;
    }
    playSound("tf_sme_longest");
    if (engine::Node* effect = playCsbEffect(effectLayer, "nearly/real_mistake.csb", node->getPosition(), 60)) {
        effect->setScale(bubbleScale);
    }
    // A negative amount is the penalty's to take.
    flyMoveMarks(node->getPosition(), std::max(0, node->plusMinusCount) + (node->plusTwo ? kMovesPerMark : 0), true);
    return true;
}

// The mirror of checkMovesBonus(): minusTwo together with a plusMinusCount of -3 takes 2 + 3 = 5
// moves. The amount is handed on as a positive number, and the last argument gives the direction.
bool LayerBubbleBoard::checkMovesPenalty(NodeBubble* node)
{
    if (node == nullptr || (!node->minusTwo && node->plusMinusCount >= 0)) {
        return false;
    }
    if (engine::Node* effect = playCsbEffect(effectLayer, "nearly/real_earthquake.csb", node->getPosition(), 60)) {
        effect->setScale(bubbleScale);
    }
    flyMoveMarks(node->getPosition(), (node->minusTwo ? kMovesPerMark : 0) + std::max(0, -node->plusMinusCount), false);
    return true;
}

// Changes the shot counter by `moves` and shows one mark in flight for each. The counter is
// changed here at once, in steps of one, not when the marks land. Zero or negative amounts do
// nothing, so the callers can pass a computed sum as it is.
void LayerBubbleBoard::flyMoveMarks(const engine::Vec2& cell, int moves, bool bonus)
{
    if (moves <= 0 || shotsCounter == nullptr) {
        return;
    }
    const engine::Vec2 at = fieldToLayer(cell);
    // The marks fly to the origin of the counter's layout, or to the first ball's place at the
    // shooter while there is no layout.
    const engine::Vec2 target = convertToNodeSpace(
        shotsCounter->layoutRoot() != nullptr ? shotsCounter->layoutRoot()->convertToWorldSpaceAR(engine::Vec2())
                                              : convertToWorldSpace(bottomBubblePoses[0]));
    // Taken moves leave further apart, and each shows only as it sets off.
    const float spacing = bonus ? 0.1f : 0.2f;
    const char* arrival = bonus ? "nearly/real_reflection.csb" : "nearly/real_height.csb";
    for (int i = 0; i < moves; ++i) {
        // Stands before the picture is created, so a missing picture costs the animation but not
        // the move. The landing callback passes 0 and therefore does not count the move a second
        // time.
        shotsCounter->addToCount(bonus ? 1 : -1, true);
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(
            bonus ? "nearly/active/rub/asso_improve.png" : "nearly/active/rub/asso_necessary.png");
        if (picture == nullptr) {
            continue;
        }
        const engine::Vec2 start = scatteredAround(at);
        picture->setScale(kMarkPictureScale);
        picture->setPosition(start);
        picture->setVisible(bonus);
        addChild(picture);
        const engine::BezierConfig path = pathIntoCounter(start, target);
        // For the fourth mark, i = 3, the wait is 0.3 + 0.3 = 0.6 seconds for a bonus and 0.3 +
        // 0.6 = 0.9 for a penalty.
        const float wait = 0.3f + spacing * static_cast<float>(i);
        picture->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::Show::create(),
            engine::EaseCubicActionIn::create(engine::BezierTo::create(kMarkFlight, path)),
            engine::CallFunc::create([this, target, arrival] {
                playSound("tf_lat_pooling");
                shotsCounter->addToCount(0, false);
                updateBottomBubblePositions();
                playCsbEffect(this, arrival, target, 29);
            }),
            engine::RemoveSelf::create()));
        // The trail is a node of its own with the same start, wait, curve and easing as the
        // picture. A change to one sequence must be made in the other, or they drift apart.
        addFlightTrail(this, start,
                       engine::Sequence::create(engine::DelayTime::create(wait),
                                                engine::EaseCubicActionIn::create(engine::BezierTo::create(kMarkFlight, path)),
                                                engine::RemoveSelf::create()));
    }
}

// Gives the player a free rainbow ball that flies from the bubble to the shooter. Unlike
// openRewardBubble() it draws no chance and does not ask whether a booster is armed: the prize
// overwrites the slot.
void LayerBubbleBoard::openRainbowPrize(NodeBubble* node)
{
    if (node == nullptr || effectLayer == nullptr) {
        return;
    }
    const engine::Vec2 at = node->getPosition();
    // The paint splash is optional; the prize goes on without it.
    if (engine::SkeletonAnimation* paint = playSkeletonEffect("les_checked/les_subobject/PaintEffect.skel",
                                                              "les_checked/les_subobject/PaintEffect.atlas", "Bomb", 1.0f, at)) {
        paint->setLocalZOrder(2);
        paint->setTimeScale(0.5f);
    }
    NodeBubble* ball = NodeBubbleKind6::create();
    // Taken at once and free from then on, as the goal bubble's booster.
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kRainbowBall;
    LayerBoosterBar::rewardArmed = true;
    ball->setPosition(at);
    ball->setScale(0.0f);
    ball->rebuildLook();
    effectLayer->addChild(ball, 1);
    if (hud != nullptr) {
        // A fired booster's disarming goes with them: the prize takes its place.
        hud->stopAllActions();
        firedBallArmed = false;
    }
    const engine::Vec2 shooterAt = effectLayer->convertToNodeSpace(convertToWorldSpace(bottomBubblePoses[0]));
    // Start and end are both points of the effect layer, where the ball and its trail lie, so the
    // two can share this path.
    const engine::BezierConfig path = pathIntoCounter(at, shooterAt);
    const int shotsBefore = shotsFired;
    ball->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPrizeGrow, bubbleScale), engine::DelayTime::create(kPrizeRest),
        engine::EaseCubicActionIn::create(engine::BezierTo::create(kPrizeFlight, path)),
        engine::CallFunc::create([this, shotsBefore] {
            // The same guard as in openRewardBubble(): another slot, or a shot fired since the
            // start, means that the prize was used or replaced, and arming it here would give a
            // second ball.
            if (LayerBoosterBar::boosterIndex != LayerBoosterBar::kRainbowBall || shotsFired != shotsBefore) {
                return;
            }
            useBooster(LayerBoosterBar::kRainbowBall, true);
            if (hud != nullptr && hud->cancelButton() != nullptr) {
                hud->cancelButton()->setVisible(false);
            }
        }),
        engine::RemoveSelf::create()));
    addFlightTrail(effectLayer, at,
                   engine::Sequence::create(engine::DelayTime::create(kPrizeTrailAfter),
                                            engine::EaseCubicActionIn::create(engine::BezierTo::create(kPrizeFlight, path)),
                                            engine::RemoveSelf::create()));
}

// Shows one rocket for each target still on the board. It reads the targets and their places but
// pops nothing and changes no cell. A node of another kind or an empty list is passed over.
void LayerBubbleBoard::throwFireworks(NodeBubble* node)
{
    auto* fireworks = dynamic_cast<NodeBubbleFireworks*>(node);
    if (fireworks == nullptr || fireworks->targets.empty()) {
        return;
    }
    const engine::Vec2 from = fireworks->getPosition();
    const std::vector<NodeBubble*>& targets = fireworks->targets;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        NodeBubble* target = targets[static_cast<std::size_t>(i)];
        // The list holds no reference: a target whose pop is already over is not flown at.
        if (!isOnBoard(target)) {
            continue;
        }
        const engine::Vec2 to = target->getPosition();
        const BowedPoints bow = bowedControlPoints(from, to, 0.5f, 0.3f, 0.7f);
        // The curve is needed twice: in field points for the trail on the effect layer, and in
        // layer points for the rocket on this layer. Converting the end and the two control points
        // is enough, because moving, turning or scaling a Bezier curve's points moves, turns or
        // scales the whole curve.
        const engine::BezierConfig fieldPath = pathTo(to, bow.first, bow.second);
        const engine::Vec2 start = fieldToLayer(from);
        const engine::Vec2 end = fieldToLayer(to);
        const engine::BezierConfig path = pathTo(end, fieldToLayer(bow.first), fieldToLayer(bow.second));

        NodeSpinner* rocket = NodeSpinner::create();
        rocket->setPosition(start);
        rocket->setScale(0.0f);
        addChild(rocket);
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("nearly/active/evid_paris.png")) {
            picture->setRotation(90.0f);
            rocket->addChild(picture, 1);
        }
        playSound("tf_wai_maintaining");
        // Offsets from -50 to 49, so that rockets from the same bubble fan out before they part.
        const int jitterX = std::rand() % 100 - 50;
        const int jitterY = std::rand() % 100 - 50;
        const engine::Vec2 jitter(static_cast<float>(jitterX), static_cast<float>(jitterY));
        // The rocket takes 0.2 seconds to grow and reach its scattered place, then 1 second along
        // the curve from there. The trail waits the same 0.2 seconds at the unscattered start; the
        // two begin slightly apart and meet at the target.
        rocket->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kRocketLaunch, start + jitter),
                                  engine::ScaleTo::create(kRocketLaunch, bubbleScale)),
            engine::Spawn::create(engine::EaseSineOut::create(engine::BezierTo::create(kRocketFlight, path)),
                                  engine::ScaleTo::create(kRocketFlight, bubbleScale)),
            engine::CallFunc::create([this, i, to] {
                // The first three entries of the target list have a landing sound of their own,
                // later ones land without. The index counts skipped targets too, so a sound is
                // left out if its target was gone.
                if (i < static_cast<int>(std::size(kRocketSounds))) {
                    playSound(kRocketSounds[i]);
                }
                // Uses the place noted at the throw and does not touch the target, which may have
                // been removed during the flight.
                if (engine::Node* burst = playCsbEffect(effectLayer, "nearly/corr_start.csb", to, 60)) {
                    burst->setScale(bubbleScale);
                }
            }),
            engine::RemoveSelf::create()));
        addFlightTrail(effectLayer, from,
                       engine::Sequence::create(engine::DelayTime::create(kRocketLaunch),
                                                engine::EaseSineOut::create(engine::BezierTo::create(kRocketFlight, fieldPath)),
                                                engine::RemoveSelf::create()));
    }
}

// The bottle's counterpart to throwFireworks(), also for show alone. Drops and streaks both lie on
// this layer here, so one path in layer points serves both.
void LayerBubbleBoard::throwBottleDrops(NodeBubble* node)
{
    auto* bottle = dynamic_cast<NodeRegularBottle*>(node);
    if (bottle == nullptr || bottle->targets.empty()) {
        return;
    }
    const engine::Vec2 from = fieldToLayer(bottle->getPosition());
    const std::vector<NodeBubble*>& targets = bottle->targets;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        NodeBubble* target = targets[static_cast<std::size_t>(i)];
        if (!isOnBoard(target)) {
            continue;
        }
        const engine::Vec2 to = fieldToLayer(target->getPosition());
        const std::vector<engine::Node*> streak = addGlowTrail(this, from, 15.0f, false);
        engine::Sprite* drop = engine::Sprite::create("nearly/easterbunny/user_plus.png");
        if (drop == nullptr) {
            continue;
        }
        drop->setScale(kDropScale);
        drop->setPosition(from);
        addChild(drop, kTokenZ);

        // Even entries bow to the left and odd ones to the right, which spreads neighbouring drops
        // to both sides.
        const engine::Vec2 bow = (i & 1) != 0 ? controlPointRight(from, to, 0.5f, 0.3f) : controlPointLeft(from, to, 0.5f, 0.3f);
        // The first control point is the bow lowered by 151 to 200 units, so the drop dips before
        // it turns to its target.
        engine::BezierConfig path = pathTo(to, bow + engine::Vec2(0.0f, static_cast<float>(poolDraw(50) - 200)), bow);
        path.controlPoint_1.x = std::max(path.controlPoint_1.x, kGoalIconMinX);
        path.controlPoint_2.x = std::max(path.controlPoint_2.x, kGoalIconMinX);
        // The target's tag sets the time: a tag of 15 gives (15 + 45) / 60 = 1 second, and a
        // higher tag lands later. showMarksOnNodes() copies such tags from the field to the nodes,
        // so it has to run before the throw for a newly set tag to count.
        const float flight = static_cast<float>(target->getTag() + 45) / 60.0f;
        const int spreadX = poolDraw(100) - 50;
        const int spreadY = poolDraw(100) - 50;
        const engine::Vec2 spread(static_cast<float>(spreadX), static_cast<float>(spreadY));
        // The streak stays hidden at the bottle while the drop moves up to 50 units aside, then
        // runs the same curve in the same time. Both reach the target together.
        for (engine::Node* piece : streak) {
            piece->runAction(engine::Sequence::create(engine::DelayTime::create(kDropSpread), engine::Show::create(),
                                                      engine::BezierTo::create(flight, path), engine::RemoveSelf::create()));
        }
        drop->runAction(engine::Sequence::create(engine::MoveBy::create(kDropSpread, spread),
                                                 engine::BezierTo::create(flight, path), engine::RemoveSelf::create()));
    }
}

// The winds are worked out on the field's facts, not on the nodes, so changed fans must be synced
// to their cells first. A reported cell whose node is missing or of another kind is passed over,
// as the cast gives null for both.
void LayerBubbleBoard::updateFanWinds()
{
    const std::vector<FanWinds::Fan> fans = FanWinds::blow(field);
    for (const FanWinds::Fan& blown : fans) {
        if (auto* fan = dynamic_cast<NodeBubbleKind42*>(nodeAt(blown.cell))) {
            // Set before refresh(), so that the refreshed look can go by the new reach.
            fan->reach = blown.reach;
            fan->refresh();
        }
    }
}
