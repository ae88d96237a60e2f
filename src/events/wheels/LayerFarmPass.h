#pragma once

#include "events/minigames/LayerEventPopup.h"

namespace engine {
class Sprite;
namespace ui {
class ScrollView;
class Widget;
} // namespace ui
} // namespace engine

// The season pass: a season is a block of 200 levels in 20 tiers of 10; every completed tier
// unlocks one item on the normal track and one on the VIP track, which is claimable once the
// season's VIP upgrade was bought. Open from level 36. The pass's state is the static functions
// over the settings store; the layer is the pass screen (home map screen 0).
class LayerFarmPass : public LayerEventPopup {
public:
    ENGINE_CREATE_FUNC(LayerFarmPass)

    static constexpr int kTiers = 20;
    static constexpr int kLevelsPerTier = 10;
    static constexpr int kLevelsPerSeason = 200;
    static constexpr int kFirstLevelAfter = 35;
    // By tier: the item kind of each track, -1 for none; one unit each.
    static const int noramlRewards[kTiers];
    static const int vipRewards[kTiers];

    // Level 36 and above.
    static bool shouldShow();
    static int seasonIndex();
    static void setSeasonIndex(int season);
    static int claimedTiers();
    static void setClaimedTiers(int tiers);
    // -1 until the first VIP claim of the season.
    static int vipClaimedTiers();
    static void setVipClaimedTiers(int tiers);
    static bool isResetPending();
    static void setResetPending(bool pending);
    // Tiers of the current season completed by the current level (not capped at 20).
    static int tiersCompleted();
    static bool isVip();
    // The VIP track of the current season is bought.
    static void setVip();
    // The season is over: the new-season popup is due.
    static bool checkShowSeasonEnd();
    static bool hasUnclaimedReward(bool anyVip);
    // What the map icon's red dot counts.
    static int claimableCount();
    // The levels of the current tier won: 0..10 (a full tier shows 10 until the next begins).
    static int tierLevels();

    // Redraws an open screen.
    void updateLabels();
    void onButtonReleased(int tag) override;
    // The second close handler: tag 0 closes, others only sound.
    void onCloseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* claimButton() const { return _claimButton; }
    engine::Node* row(int tier) const;

protected:
    LayerFarmPass() = default;
    bool init() override;

private:
    void claim();
    void closeScreen();
    void buildRows();

    engine::ui::Widget* _claimButton = nullptr;
    engine::ui::Widget* _offerButton = nullptr;
    engine::ui::Widget* _buyButton = nullptr;
    engine::ui::Widget* _vipPanel = nullptr;
    engine::Node* _vipPrice = nullptr;
    engine::Node* _vipBadge = nullptr;
    engine::ui::ScrollView* _rows = nullptr;
    engine::Sprite* _marker = nullptr;
};
