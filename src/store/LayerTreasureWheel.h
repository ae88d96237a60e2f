#pragma once

#include <array>

#include "hub/ELayers.h"
#include "store/OfferPopup.h"

namespace engine::ui {
class Text;
class Widget;
}

// The treasure wheel sale: for 24 hours each purchase (request 62) buys one spin of a coin wheel
// and a booster wheel. A booster segment a spin lands on is upgraded to pay 100 for the rest of
// the sale, and the fourth spin always lands on an upgraded one. The static functions hold the
// saved state; the popup spins the wheels.
class LayerTreasureWheel : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerTreasureWheel)

    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "treasure_wheel_endtime";
    static constexpr int kRequest = 62;
    static constexpr ELayers kMapLayer = kLayerTreasureWheel;
    static constexpr int kNameEntry = 179;
    static constexpr int kSegments = 8;
    static constexpr int kEliteBoosters = 100;
    static constexpr const char* kClaimedNotice = "treasure_wheel_claimed";

    // End of the current sale; -1 until first read from "treasure_wheel_endtime".
    static int endTime;
    // The coin segment and the booster segment of the last spin (this run only).
    static int rewardIndexLeft;
    static int rewardIndexRight;
    static const std::array<int, kSegments> rewardCoinsCount;
    static const std::array<int, kSegments> rewardBoosterCount;

    static int secondsLeft();
    // The popup opens by itself once per saved game, while a sale runs.
    static bool shouldShow();
    static void markShown();
    // A new 24-hour sale: nothing bought, nothing upgraded.
    static void reset();
    // A bought spin waits (true), or was used; a bought one counts towards the sale's spins.
    static void setBought(bool bought);
    static bool isBought();
    static int boughtTimes();
    // Segment 0 is upgraded from the start; the others once a spin landed on them.
    static bool isSegmentElite(int segment);
    static void markSegmentElite(int segment);
    static int eliteCount();
    static int rewardCoins();
    static int rewardBoosterAmount();
    // The booster segment of the spin bought as the n-th of the sale: the first three land on a
    // plain segment, the fourth on an upgraded one, later ones anywhere.
    static int drawBoosterSegment(int boughtTimes);

    void refresh();
    void spin();
    void onRewardClaimed(engine::Ref* object);

protected:
    LayerTreasureWheel() = default;
    ~LayerTreasureWheel() override;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    struct Wheel {
        engine::Node* winLabel = nullptr;
        engine::Node* wheel = nullptr;
        engine::Node* winFrame = nullptr;
    };
    Wheel bindWheel(engine::Node* panel, int lightTimeline, int otherLightTimeline, const char* lightPrefix);
    void setSpinEnabled(bool enabled);
    void upgradeSegment(int segment);

    bool _leaveOfferShown = false;
    engine::Node* _content = nullptr;
    engine::Node* _buyButton = nullptr;
    engine::Node* _textBefore = nullptr;
    engine::Node* _textAfter = nullptr;
    engine::ui::Text* _status = nullptr;
    engine::Node* _hint = nullptr;
    engine::Node* _counterArea = nullptr;
    engine::ui::Text* _upgradeCount = nullptr;
    engine::Node* _glow = nullptr;
    Wheel _coinWheel;
    Wheel _boosterWheel;
    engine::Node* _boosterPanel = nullptr;
    std::array<engine::Node*, kSegments> _eliteMarks{};
    std::array<engine::ui::Text*, kSegments> _amountLabels{};
    engine::ui::Widget* _spinButton = nullptr;
    engine::Node* _captionBefore = nullptr;
    engine::Node* _captionReady = nullptr;
    engine::Node* _flyingSign = nullptr;
    engine::ui::Widget* _closeButton = nullptr;
};
