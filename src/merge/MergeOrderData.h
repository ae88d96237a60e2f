#pragma once

#include <string>
#include <vector>

// One merge order: two items asked for, a high one (level 7 to 14) and a low one (1 to 5), and
// the reward paid for them. The held counts are worked out, never saved.
struct MergeOrderData {
    int rewardItem = 0;
    int rewardCount = 0;
    int itemType1 = 0;
    int itemType2 = 0;
    int itemLevel1 = 0;
    int itemLevel2 = 0;
    int heldCount1 = 0;
    int heldCount2 = 0;

    // Asks for real items and pays a reward the orders know: anything else read from a damaged
    // save can never be fulfilled.
    bool isUsable() const;
    bool isHeld() const { return heldCount1 >= 1 && heldCount2 >= 1; }
    bool paysCopiers() const;
    bool operator==(const MergeOrderData& other) const;

    // Six fields an order: reward item, reward count, type 1, level 1, type 2, level 2.
    static std::string toSavedText(const std::vector<MergeOrderData>& orders);
    static std::vector<MergeOrderData> fromFields(const std::vector<int>& fields);
};
