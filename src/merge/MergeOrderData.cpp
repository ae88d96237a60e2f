/*
 * Checks merge orders and converts them to and from the flat list of ints in which they are saved.
 * toSavedText and fromFields must keep the same field order and stride, since nothing in the list
 * marks where an order begins. fromFields does not judge the values it reads; isUsable is the
 * separate test for that.
 */
#include "merge/MergeOrderData.h"

#include "merge/MergeItemModel.h"
#include "stores/GameItem.h"
#include "stores/SavedIntList.h"

namespace {

constexpr std::size_t kFieldsPerOrder = 6;

bool knownReward(int item)
{
    // The ranges rely on the numeric order of the item constants, so renumbering those changes
    // which rewards pass.
    return (item >= kItemLevelBooster && item <= kItemBoardBoosters) || item == kItemCoins ||
           (item >= kItemReward29 && item <= kItemReward31);
}

} // namespace

bool MergeOrderData::isUsable() const
{
    return rewardCount >= 1 && knownReward(rewardItem) && MergeItemModel::isValid(itemType1, itemLevel1) &&
           MergeItemModel::isValid(itemType2, itemLevel2);
}

bool MergeOrderData::paysCopiers() const
{
    return rewardItem >= kItemReward29 && rewardItem <= kItemReward31;
}

bool MergeOrderData::operator==(const MergeOrderData& other) const
{
    // The held counts are left out, so a recount does not make an order unequal to its saved copy.
    return rewardItem == other.rewardItem && rewardCount == other.rewardCount && itemType1 == other.itemType1 &&
           itemType2 == other.itemType2 && itemLevel1 == other.itemLevel1 && itemLevel2 == other.itemLevel2;
}

std::string MergeOrderData::toSavedText(const std::vector<MergeOrderData>& orders)
{
    std::vector<int> fields;
    fields.reserve(orders.size() * kFieldsPerOrder);
    for (const MergeOrderData& order : orders) {
        fields.insert(fields.end(), {order.rewardItem, order.rewardCount, order.itemType1, order.itemLevel1,
                                     order.itemType2, order.itemLevel2});
    }
    return joinIntList(fields);
}

std::vector<MergeOrderData> MergeOrderData::fromFields(const std::vector<int>& fields)
{
    std::vector<MergeOrderData> orders;
    // A trailing partial order is dropped: 13 fields give orders at 0 and 6, then 12 + 6 > 13 ends
    // the loop.
    for (std::size_t i = 0; i + kFieldsPerOrder <= fields.size(); i += kFieldsPerOrder) {
        MergeOrderData order;
        order.rewardItem = fields[i];
        order.rewardCount = fields[i + 1];
        order.itemType1 = fields[i + 2];
        order.itemLevel1 = fields[i + 3];
        order.itemType2 = fields[i + 4];
        order.itemLevel2 = fields[i + 5];
        orders.push_back(order);
    }
    return orders;
}
