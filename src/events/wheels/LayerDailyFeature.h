#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "stores/GameItem.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Text;
}
} // namespace engine

// The seven-day login reward of the home map, from level 5, at most once a day and once an app
// run. Claiming on consecutive days walks through seven rewards (coins growing by 500 a day,
// boosters from day 4); a missed day starts again at day 1. The claim rains on a flower that grows
// one stage a day, throws the reward icons out and flies them to the counters, then closes.
//
// Days are counted as calendar days, not days of the year, so the turn of the year keeps a streak
// going; the claim and its rewards are saved together, before the rain stops.
class LayerDailyFeature : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerDailyFeature)

    static constexpr int kDays = 7;
    static constexpr int kFirstLevelAfter = 4;

    static bool hasShow;
    static const char* const idleNames[8];
    static const char* const growNames[7];
    static const float growTime[7];
    // The boosters of the reward claimed last: kinds 3 or 4.
    static GameItem boosters[2];

    // The calendar day of today (days since 1 January 1970, local time).
    static int today();
    // The calendar day of the last claim, -1 for none.
    static int lastClaimDay();
    static int todayIndex();
    static bool shouldShow();
    static bool claimedToday();
    static void markClaimed();
    // The coins of day index `index` (0..6).
    static int rewardCoins(int index);

    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void closeAnimated();
    void playRewards();

    engine::ui::Widget* claimButton() const { return _claimButton; }
    engine::ui::Widget* closeButton() const { return _closeButton; }
    engine::Node* day(int index) const;
    engine::SkeletonAnimation* flower() const { return _flower; }

protected:
    LayerDailyFeature() = default;
    bool init() override;

private:
    void claim();
    void saveClaim(int index);
    void throwIcon(engine::Node* icon, float showAfter, float landingX, const std::function<void()>& fly, bool closes);
    engine::Vec2 counterPoint() const;

    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _dim = nullptr;
    engine::ui::Widget* _claimButton = nullptr;
    engine::ui::Widget* _closeButton = nullptr;
    engine::Node* _dayRow = nullptr;
    engine::Node* _flowerHolder = nullptr;
    engine::Node* _message = nullptr;
    engine::ui::Text* _messageLabel = nullptr;
    engine::SkeletonAnimation* _flower = nullptr;
    bool _closing = false;
};
