#include "board/LayerRewardFly.h"

#include "board/LayerBubbleBoard.h"
#include "common/Placement.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/SkeletonAnimation.h"

namespace {

constexpr int kLayoutEntry = 1973;
constexpr int kStartNodeEntry = 1976;
constexpr int kOpeningFrames = 87;
constexpr float kTallScreenLift = 80.0f;
constexpr float kPatternSoundAfter = 1.0f;

constexpr float kStreakFade = 0.7f;
constexpr float kStreakSegment = 5.0f;
constexpr float kStreakWidth = 30.0f;
constexpr const char* kStreakTexture = "nearly/coach/html/melo_jumper.png";

constexpr const char* kCreatureSkeleton = "les_checked/les_wonderful/elves.skel";
constexpr const char* kCreatureAtlas = "les_checked/les_wonderful/elves.atlas";
constexpr float kCreatureScale = 0.6f;
constexpr float kArrivalScale = 0.2f;
// The path bows sideways by half its length, at 0.3 and 0.7 of the way.
constexpr float kBow = 0.5f;
constexpr float kFirstBend = 0.3f;
constexpr float kSecondBend = 0.7f;
constexpr const char* kBurst = "nearly/real_warn.csb";
constexpr int kBurstFrames = 30;
constexpr float kBurstScale = 1.5f;

engine::BezierTo* bowedFlight(const engine::Vec2& from, const engine::Vec2& to)
{
    const bool right = to.x > from.x;
    engine::BezierConfig path;
    path.controlPoint_1 = right ? controlPointRight(from, to, kBow, kFirstBend) : controlPointLeft(from, to, kBow, kFirstBend);
    path.controlPoint_2 =
        right ? controlPointRight(from, to, kBow, kSecondBend) : controlPointLeft(from, to, kBow, kSecondBend);
    path.endPosition = to;
    return engine::BezierTo::create(LayerRewardFly::kFlightSeconds, path);
}

} // namespace

bool LayerRewardFly::init()
{
    if (!Layer::init()) {
        return false;
    }
    const std::string path = stringTableEntry(kLayoutEntry);
    root = engine::CSLoader::createNode(path);
    root->setPositionY(isTallScreen() ? kTallScreenLift : 0.0f);
    addChild(root);
    timeline = engine::CSLoader::createTimeline(path);
    root->runAction(timeline.get());
    timeline->gotoFrameAndPlay(0, kOpeningFrames, false);
    startNode = root->getChildByName(stringTableEntry(kStartNodeEntry));
    runAction(engine::Sequence::create(engine::DelayTime::create(kPatternSoundAfter),
                                       engine::CallFunc::create([] { playSound("tf_ema_pattern"); })));
    return true;
}

engine::Vec2 LayerRewardFly::startPoint() const
{
    // Without its start node the creatures leave from the overlay's origin.
    if (startNode == nullptr || startNode->getParent() == nullptr) {
        return engine::Vec2();
    }
    return convertToNodeSpace(startNode->getParent()->convertToWorldSpace(startNode->getPosition()));
}

void LayerRewardFly::flyTo(const engine::Vec2& target)
{
    const engine::Vec2 start = startPoint();
    if (engine::MotionStreak* streak =
            engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakWidth, engine::Color3B::WHITE, kStreakTexture)) {
        streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
        streak->setPosition(start);
        addChild(streak);
        streak->runAction(engine::Sequence::create(engine::Show::create(), bowedFlight(start, target),
                                                   engine::RemoveSelf::create()));
    }
    engine::SkeletonAnimation* creature = engine::SkeletonAnimation::createWithBinaryFile(kCreatureSkeleton, kCreatureAtlas);
    creature->setPosition(start);
    creature->setScale(kCreatureScale);
    creature->setAnimation(0, "animation", true);
    addChild(creature, 0, kCreatureName);
    playSound("tf_awa_size");
    creature->runAction(engine::Sequence::create(
        engine::Spawn::create(bowedFlight(start, target), engine::ScaleTo::create(kFlightSeconds, kArrivalScale)),
        engine::CallFunc::create([this, target] {
            playSound("tf_ite_user");
            if (engine::Node* burst = LayerBubbleBoard::playCsbEffect(this, kBurst, target, kBurstFrames)) {
                burst->setScale(kBurstScale);
            }
        }),
        engine::RemoveSelf::create()));
}
