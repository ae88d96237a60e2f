#pragma once

#include <array>
#include <vector>

#include "merge/MergePopupLayer.h"

namespace engine::ui {
class ScrollView;
}

class ItemMergeCollectionChest;

// The collection of the merge event: which items the player has produced this season
// ("merge_item_unlock") and which of their rewards were claimed ("merge_item_claim"), one bit
// per item at 17 x type + level, saved as 272 pieces "1" or "0" joined by "*". Level 3 and the
// levels from 5 up pay a reward once.
//
// The popup shows every chain in play as a row of its levels, locked until discovered, with the
// reward chests of the rewarded levels.
class LayerMergeCollection : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeCollection)

    static constexpr int kBitCount = 272;
    static constexpr int kLevelsPerType = 17;

    static std::vector<bool> unlocks;
    static std::vector<bool> claims;
    // Coins for levels 5..16; level 5 pays a chest instead (its entry is unused).
    static const std::array<int, 12> rewardAmounts;

    static int bitOf(int type, int level) { return kLevelsPerType * type + level; }
    static bool isDiscovered(int type, int level);
    static bool isClaimed(int type, int level);
    // Posts "merge_chest_count_change" when the bit changes; nothing when it stands already.
    static void setDiscovered(int type, int level, bool on);
    static void setClaimed(int type, int level, bool on);
    static void loadDiscoveries();
    static void loadClaims();
    static void saveDiscoveries();
    static void saveClaims();
    // The cell of 0-based level index i carries a reward: level 3 and levels 5 to 17.
    static bool hasReward(int levelIndex);
    // The coins of a rewarded level; level 5 gives a merge chest instead.
    static int rewardCoins(int level);
    static int countClaimableRewards();
    // The height of the collection's scroll content by build stage.
    static int contentHeight();
    static void reset();

    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    engine::Node* row(int type) const;
    // The cell of a level of a row, and its reward chest when it carries one.
    engine::Node* cell(int type, int level) const;
    ItemMergeCollectionChest* chest(int type, int level) const;
    engine::ui::ScrollView* scrollView() const { return _scrollView; }
    engine::Node* contentNode() const { return _content; }

protected:
    LayerMergeCollection() = default;
    ~LayerMergeCollection() override;
    bool init() override;

private:
    engine::Node* _closeButton = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Node* _content = nullptr;
    std::array<engine::Node*, 15> _rows{};
};
