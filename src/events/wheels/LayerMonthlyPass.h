#pragma once

#include <vector>

#include "events/minigames/LayerEventPopup.h"
#include "stores/GameItem.h"

namespace engine::ui {
class ScrollView;
}

// The monthly level pass: from level 67 on, the levels won in the calendar month fill 30 tiers of
// 10; each tier has a free reward and a VIP reward (the VIP track is bought once a month), each
// claimed by its own button. When the month changes the pass starts over and the month's percent
// perks go. The state is the static members over the settings store; the layer is the pass screen
// (home map screen 3).
class LayerMonthlyPass : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerMonthlyPass)

    static constexpr int kFirstLevelAfter = 66;
    static constexpr int kTiers = 30;
    static constexpr int kLevelsPerTier = 10;
    static const int noramlRewards[kTiers];
    static const int normalCounts[kTiers];
    static const int vipRewards[kTiers];
    static const int vipCounts[kTiers];

    // The claimed flags of the two tracks, loaded from their saved strings (at least 30 each).
    static std::vector<bool> collected;
    static std::vector<bool> collectedVip;

    static bool shouldShow();
    // The month the saved pass belongs to; the first read of a new pass stores the current one.
    static int monthIndex();
    static int finishedLevels();
    static int tiersReached();
    // A won level counts from level 67 on.
    static void addFinishedLevel();
    static bool isVip();
    static void setVip();
    // The month changed: the pass starts over and the month's perks are taken back.
    static void reset();
    // Resets the pass when the saved month is not the current one (run by the map icon).
    static void checkMonthChange();
    static void loadCollected();
    static void saveCollected();
    static int claimableCount();
    // Every tier is done: the pass shows its end text.
    static bool showsEndText();

    // Redraws an open screen.
    void refresh();
    void onButtonReleased(int tag) override;
    // The second close handler: tag 0 closes, others only sound.
    void onCloseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* row(int tier) const;

protected:
    LayerMonthlyPass() = default;
    bool init() override;

private:
    void claim(int tier, bool vip);
    void closeScreen();

    engine::Node* _buyArea = nullptr;
    engine::ui::ScrollView* _rows = nullptr;
    std::vector<engine::Node*> _rowNodes;
};
