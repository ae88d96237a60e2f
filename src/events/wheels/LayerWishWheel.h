#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "stores/GameItem.h"

namespace engine::ui {
class Text;
}

// The wish wheel: a timed event of a day played with tickets from bubble levels. A spin costs 10
// tickets and turns a wheel of eight bonus percentages (the higher ones only after enough spins);
// a stop above the current bonus raises it, and the five rewards of the bundle grow with it. The
// rewards are bought as a bundle (purchase request 81), which starts the wheel afresh.
class LayerWishWheel : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerWishWheel)

    static constexpr int kRunSeconds = 86400;
    static constexpr const char* kEndTimeKey = "wish_wheel_endtime";
    static constexpr int kSpinPrice = 10;
    static constexpr int kSegments = 8;
    static constexpr int kBundleSize = 5;
    static constexpr int kLowestBonus = 30;
    static constexpr const char* kSalesTable = "europe_sales.csv";

    // By segment (at 45 degrees each): the bonus, and the spins that must come before.
    static const int wheelPercent[kSegments];
    static const int allowedAfterSpins[kSegments];
    static const GameItem rewardItems[kBundleSize];
    static const int rewardCount[kBundleSize];

    // End of the current run; -1 until first read from "wish_wheel_endtime".
    static int endTime;

    static int secondsLeft();
    // A new wheel: no spins yet, the first bonus and ticket counts.
    static void reset();
    static int ticket();
    static void addTickets(int n);
    static int multiplier();
    static void setMultiplier(int bonus);
    // The wheel's resting angle for the saved bonus.
    static float wheelRotation();
    // What bundle entry `index` pays at `bonus`.
    static int bundleAmount(int index, int bonus);
    // The segment a spin stops on after `spinsBefore` spins: drawn until the segment is allowed.
    static int drawSegment(int spinsBefore);

    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void spin();
    void showStarsEffect();

    bool isSpinning() const { return _spinning; }
    engine::ui::Widget* spinButton() const { return _spinButton; }
    engine::ui::Widget* buyButton() const { return _buyButton; }
    engine::ui::Widget* closeButton() const { return _closeButton; }
    engine::Node* wheel() const { return _wheel; }
    engine::ui::Text* bonusLabel() const { return _bonusLabel; }
    engine::ui::Text* ticketLabel() const { return _ticketLabel; }
    engine::ui::Text* amountLabel(int index) const;

protected:
    LayerWishWheel() = default;
    bool init() override;

private:
    void setButtonsEnabled(bool enabled);
    void finishSpin(bool raised);
    void pop(engine::Node* node, float high, float low, const std::function<void()>& atLow,
             const std::function<void()>& done);

    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _wheel = nullptr;
    engine::Node* _pointer = nullptr;
    engine::Node* _highlight = nullptr;
    engine::Node* _rewardPanel = nullptr;
    engine::Node* _bonusBox = nullptr;
    engine::ui::Text* _bonusLabel = nullptr;
    engine::Node* _bonusCaption = nullptr;
    engine::RefPtr<engine::ActionTimeline> _glowTimeline;
    engine::ui::Text* _amountLabels[kBundleSize] = {};
    engine::ui::Text* _ticketLabel = nullptr;
    engine::ui::Widget* _spinButton = nullptr;
    engine::Node* _spinActive = nullptr;
    engine::Node* _spinInactive = nullptr;
    engine::ui::Widget* _buyButton = nullptr;
    engine::ui::Widget* _closeButton = nullptr;
    engine::Node* _effectAnchor = nullptr;
    bool _spinning = false;
    bool _closing = false;
    // What the labels show while a spin's result is still to be shown (-1: the saved counts).
    int _shownTickets = -1;
    int _shownBonus = -1;
};
