#include "level_flow/RewardShow.h"

#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "hub/SceneHome.h"

namespace {

constexpr float kFeatureSoundTimes[] = {0.5f, 0.96667f, 1.58333f};
const engine::Vec2 kCounterOffset(-84.0f, 0.0f);
constexpr float kTallLift = 160.0f;
constexpr float kFallbackY = 1230.0f;

} // namespace

void RewardShow::run(engine::Node* popup, int featureSounds, const std::function<void()>& display,
                     const std::function<void()>& claim)
{
    if (popup == nullptr) {
        return;
    }
    for (int i = 0; i < featureSounds && i < 3; ++i) {
        callLater(popup, engine::CallFunc::create([] { playSound("tf_all_feature"); }), kFeatureSoundTimes[i]);
    }
    callLater(popup,
              engine::Sequence::create(engine::CallFunc::create(display), engine::DelayTime::create(kClaimAfterDisplay),
                                       engine::CallFunc::create(claim), nullptr),
              kDisplayAt);
}

engine::Vec2 RewardShow::defaultTarget(const engine::Node* popup)
{
    const auto* home = popup != nullptr ? dynamic_cast<const SceneHome*>(popup->getParent()) : nullptr;
    engine::Node* holder = home != nullptr ? home->coinHolder() : nullptr;
    engine::Vec2 target(50.0f, kFallbackY);
    if (holder != nullptr && holder->getParent() != nullptr) {
        target = holder->getParent()->convertToWorldSpace(holder->getPosition());
    }
    target += kCounterOffset;
    if (isTallScreen()) {
        target.y += kTallLift;
    }
    return target;
}
