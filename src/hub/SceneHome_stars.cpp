/*
 * Flies each star won in a level into the star chest and then lets the map go on. The stars are
 * looked up by name, and each won star gets one action sequence: wait, rise, hold, curved flight,
 * landing. Waits and holds grow towards star 0, so its landing comes last and starts the closing
 * steps: count reset, new label, popup chain. Those steps hang on that landing alone, so they need
 * star 0 to have a node and at least one star to be won.
 */
#include "hub/SceneHome.h"

#include <string>

#include "common/Placement.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "stores/ItemStarChest.h"
#include "stores/LayoutLookup.h"
#include "stores/NodePieceBurst.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kStarNameEntry = 157;
constexpr int kStarChestEntry = 144;
constexpr int kStars = 3;
// Every star rises from the play button's place to a start point of its own.
const engine::Vec2 kStarRise(360.0f, 270.0f);
const engine::Vec2 kStarStarts[kStars] = {{182.0f, 472.0f}, {360.0f, 495.0f}, {520.0f, 474.0f}};
constexpr float kCurveSide = 0.15f;
constexpr float kFirstControlAt = 0.2f;
constexpr float kSecondControlAt = 0.7f;

// The last star waits least: the stars leave from the right, and the first lands last.
constexpr float kLeaveStep = 0.2f;
// Used by the move and by both scale steps in turn, so the whole rise lasts 1/3 s and the star
// reaches its place half way through it.
constexpr float kRiseTime = 1.0f / 6.0f;
constexpr float kRiseScale = 1.3f;
constexpr float kHoldStep = 0.25f;
constexpr float kFlightTime = 0.7f;
constexpr float kArrivalScale = 0.25f;
constexpr float kTurn = 360.0f;
constexpr float kTrailLinger = 0.5f;

constexpr float kStreakFade = 0.3f;
constexpr float kStreakSegment = 5.0f;
constexpr float kStreakStroke = 50.0f;
constexpr const char* kStreakTexture = "nearly/arm/user_wait.png";
constexpr const char* kTrailParticles[] = {"nearly/terrorist/ligh_hold.plist", "nearly/terrorist/ligh_bottom.plist"};

constexpr float kLabelDelay = 0.25f;
constexpr float kChainAfterLabel = 5.0f / 12.0f;
constexpr const char* kBurstLayout = "tftf_batt_wait.csb";
const engine::Vec2 kBurstPosition(142.0f, 53.0f);
constexpr int kPlayPulseFrom = 10;
constexpr int kPlayPulseTo = 41;

// Shared by the star and its trail pieces so that they stay together. The cubic ease starts
// slowly: at half the time the curve parameter is at 0.5^3 = 0.125.
engine::FiniteTimeAction* starFlight(const engine::BezierConfig& path)
{
    return engine::EaseCubicActionIn::create(engine::BezierTo::create(kFlightTime, path));
}

} // namespace

// The index is not checked: star must be 0 to 2.
engine::Vec2 SceneHome::starStartPoint(int star)
{
    return kStarStarts[star];
}

void SceneHome::showStarsAggregation()
{
    const int won = StarProgressBar::starsReached();
    for (int i = 0; i < kStars; ++i) {
        // Names count from 1 and indices from 0, so star 0 is the node whose name ends in 1.
        _starNodes[static_cast<std::size_t>(i)] =
            _rightGroup != nullptr ? _rightGroup->getChildByName(stringTableEntry(kStarNameEntry) + std::to_string(i + 1))
                                   : nullptr;
        flyStar(i, won);
    }
}

void SceneHome::flyStar(int star, int starsWon)
{
    engine::Node* node = _starNodes[static_cast<std::size_t>(star)];
    if (node == nullptr) {
        return;
    }
    if (star >= starsWon) {
        node->setVisible(false);
        return;
    }
    const engine::Vec2 start = kStarStarts[star];
    engine::Node* chest = layoutNode(kStarChestEntry);
    // Without a chest the star ends where it started, but its sequence still runs through and
    // reports the landing. The position is not converted, so the chest must share the coordinates
    // of the stars' parent.
    const engine::Vec2 target = chest != nullptr ? chest->getPosition() : start;
    engine::BezierConfig path;
    path.controlPoint_1 = controlPointLeft(start, target, kCurveSide, kFirstControlAt);
    path.controlPoint_2 = controlPointLeft(start, target, kCurveSide, kSecondControlAt);
    path.endPosition = target;

    node->setVisible(true);
    // A flight leaves its star hidden at scale 0.25. Scale 0 also keeps the star unseen through
    // its wait.
    node->setScale(0.0f);
    // Keeps the star above the trail pieces, which join the same group at the default order 0.
    node->setLocalZOrder(1);
    node->setPosition(kStarRise);

    engine::Node* group = _rightGroup;
    // Runs after flyStar has returned, hence the captures by value. The pieces are siblings of the
    // star, so its shrinking, turning and hiding do not touch them.
    auto startTrail = [group, start, path] {
        auto* streak = engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakStroke,
                                                    engine::Color3B::WHITE, kStreakTexture);
        streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
        std::vector<engine::Node*> trail = {streak};
        for (const char* file : kTrailParticles) {
            trail.push_back(engine::ParticleSystemQuad::create(file));
        }
        for (engine::Node* piece : trail) {
            // BezierTo curves from where the node stands when the action starts, so this has to
            // come before runAction.
            piece->setPosition(start);
            group->addChild(piece);
            piece->runAction(engine::Sequence::create(starFlight(path), engine::DelayTime::create(kTrailLinger),
                                                      engine::RemoveSelf::create(), nullptr));
        }
    };
    // With 3 stars won, star 0 lands after 0.6 + 1/3 + 0.75 + 0.7 = about 2.38 s, star 1 after
    // 1.93 s and star 2 after 1.48 s: each step down in index adds 0.2 s of wait and 0.25 s of
    // hold.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(starsWon - star) * kLeaveStep),
        engine::CallFunc::create([] { playSound("tf_bot_judge"); }),
        engine::Spawn::create(engine::MoveTo::create(kRiseTime, start),
                              engine::Sequence::create(engine::ScaleTo::create(kRiseTime, kRiseScale),
                                                       engine::ScaleTo::create(kRiseTime, 1.0f), nullptr),
                              nullptr),
        engine::DelayTime::create(static_cast<float>(kStars - star) * kHoldStep), engine::CallFunc::create(startTrail),
        engine::Spawn::create(starFlight(path),
                              engine::EaseCubicActionIn::create(engine::ScaleTo::create(kFlightTime, kArrivalScale)),
                              engine::EaseSineOut::create(engine::RotateBy::create(kFlightTime, kTurn)), nullptr),
        engine::Hide::create(), engine::CallFunc::create([this, star] { onStarArrived(star); }), nullptr));
}

void SceneHome::onStarArrived(int star)
{
    playSound("tf_com_deaf");
    if (_starChest != nullptr) {
        _starChest->addOneStar();
    }
    if (star != 0) {
        return;
    }
    // Star 0 lands last: the level is done with, the label moves on and the map settles.
    StarProgressBar::starsCount = 0;
    // On the label, as the label's change is what the player watches; on the scene without one.
    engine::Node* runner = _levelLabel != nullptr ? static_cast<engine::Node*>(_levelLabel) : this;
    // The map is released 0.25 + 5/12 = 2/3 s after star 0 lands.
    runner->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLabelDelay), engine::CallFunc::create([this] {
            refreshLevelLabel();
            NodePieceBurst* burst = NodePieceBurst::create();
            burst->play(kBurstLayout, _playButton);
            burst->setPosition(kBurstPosition);
            playSound("tf_tha_minus");
        }),
        engine::DelayTime::create(kChainAfterLabel), engine::CallFunc::create([this] { releaseMapAfterStars(); }),
        nullptr));
    // Outside the sequence above: the pulse starts at once, 0.25 s before the label changes.
    playRange(_playTimeline.get(), kPlayPulseFrom, kPlayPulseTo, false);
}

void SceneHome::releaseMapAfterStars()
{
    runPopupChain();
    engine::NotificationCenter::getInstance()->postNotification("msg_item_bought");
    setPlayEnabled(true);
}
