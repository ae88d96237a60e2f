/*
 * Decides how many merge orders there are, draws them, and keeps them in datas and the settings
 * store. loadOrders first asks secondsLeft, which starts a period and calls generateOrders when
 * none runs; otherwise it reads the saved text. generateOrders takes the count from orderCount,
 * fills row 1 with copierOrder and the other rows through ordinaryOrderLevel, rewardsOf and
 * setOrderDataByLevel. Held counts come last, from recountHeldItems, which reads
 * MergeBoard::ownedItems as it stands, so that list has to be current before the call. Chance
 * enters only through the Draw argument.
 */
#include "merge/LayerMergeOrders.h"

#include <algorithm>
#include <cstdlib>

#include "common/GameClock.h"
#include "engine/platform/UserDefault.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeCollection.h"
#include "merge/MergeBoard.h"
#include "merge/MergeItemModel.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kOrdersKey = "merge_order_datas";
constexpr const char* kPeriodEndKey = "merge_order_end";
constexpr std::size_t kShortestSavedText = 10;
constexpr std::size_t kFewestSavedFields = 18;
constexpr int kCopierOrder = 1;
constexpr int kDoubleFrom = 80;
constexpr int kLowItemLevels = 5;
constexpr int kFirstOrderLevel = 7;
constexpr int kSkippedOrderLevel = 12;

// How many orders the discoveries open, the first that matches.
struct OrderCountRule {
    MergeItem discovered;
    int orders;
};
// The rules run from most orders to fewest because orderCount stops at the first match: if only
// {7, 9} and {1, 7} are discovered, the answer is 4, not 3.
constexpr OrderCountRule kOrderCounts[] = {{{7, 14}, 7}, {{8, 13}, 5}, {{7, 9}, 4}, {{1, 7}, 3}};

struct RewardRow {
    int level;
    std::vector<std::pair<GameItem, int>> rewards;
};
const std::vector<RewardRow>& rewardRows()
{
    // Level 13 has no row, and the level 7 row must stay first, since rewardsOf falls back to the
    // front row for a level it does not find.
    static const std::vector<RewardRow> rows = {
        {7, {{kItemBlueBall, 5}, {kItemCoins, 4000}, {kItemLightning, 2}, {kItemBoardBoosters, 2}, {kItemGlowworms, 2}, {kItemExtraShots, 2}}},
        {8, {{kItemBlueBall, 8}, {kItemCoins, 6000}, {kItemLightning, 4}, {kItemBoardBoosters, 3}, {kItemGlowworms, 3}, {kItemExtraShots, 4}, {kItemExtraMoves, 1}}},
        {9, {{kItemCoins, 12000}, {kItemLightning, 6}, {kItemBoardBoosters, 5}, {kItemGlowworms, 5}, {kItemExtraShots, 6}, {kItemExtraMoves, 2}}},
        {10, {{kItemCoins, 15000}, {kItemLightning, 8}, {kItemBoardBoosters, 7}, {kItemGlowworms, 7}, {kItemExtraShots, 9}, {kItemLevelBooster, 2}, {kItemExtraMoves, 3}}},
        {11, {{kItemCoins, 26000}, {kItemLightning, 12}, {kItemBoardBoosters, 10}, {kItemGlowworms, 10}, {kItemExtraShots, 12}, {kItemLevelBooster, 3}, {kItemExtraMoves, 4}}},
        {12, {{kItemCoins, 40000}, {kItemLightning, 24}, {kItemBoardBoosters, 20}, {kItemGlowworms, 20}, {kItemExtraShots, 24}, {kItemLevelBooster, 5}, {kItemExtraMoves, 8}}},
        {14, {{kItemCoins, 60000}, {kItemLightning, 30}, {kItemBoardBoosters, 25}, {kItemGlowworms, 25}, {kItemExtraShots, 25}, {kItemLevelBooster, 7}, {kItemExtraMoves, 10}}},
    };
    return rows;
}

// The high item's level by copier reward: kind 29, 30, 31, doubled one level more.
int copierOrderLevel(int kind, bool doubled)
{
    // Reward 30 gives level 11, or 12 when doubled; a kind that is neither 29 nor 30 takes the
    // base of 13.
    const int base = kind == kItemReward29 ? 9 : (kind == kItemReward30 ? 11 : 13);
    return doubled ? base + 1 : base;
}

int drawModulo(const LayerMergeOrders::Draw& draw, int modulus)
{
    // In C++ the result of % takes the sign of the dividend, so a negative draw is moved up into
    // 0..modulus-1: -3 with modulus 8 gives 5. The modulus must be above zero.
    const int value = draw() % modulus;
    return value < 0 ? value + modulus : value;
}

MergeOrderData copierOrder(int orders, const LayerMergeOrders::Draw& draw)
{
    const int kinds = orders > 4 ? 3 : 2;
    MergeOrderData order;
    // Three orders allow only kItemReward29 and skip this draw, four allow two kinds, five or
    // seven allow three. The addition relies on the kinds having consecutive values.
    const int kind = orders == 3 ? kItemReward29 : kItemReward29 + drawModulo(draw, kinds);
    // Results 80 to 99 out of 0 to 99 double the reward; in return copierOrderLevel asks for an
    // item one level higher.
    const bool doubled = drawModulo(draw, 100) >= kDoubleFrom;
    order.rewardItem = kind;
    order.rewardCount = doubled ? 2 : 1;
    order.itemType1 = drawModulo(draw, 2) + kMergeVacation;
    order.itemLevel1 = copierOrderLevel(kind, doubled);
    order.itemType2 = drawModulo(draw, 8) + 1;
    order.itemLevel2 = drawModulo(draw, kLowItemLevels) + 1;
    return order;
}

int ordinaryOrderLevel(int orders, const LayerMergeOrders::Draw& draw)
{
    // Four orders give levels 7 to 9, five give 7 to 12, and seven give 7 to 14 without 12.
    switch (orders) {
    case 4:
        return kFirstOrderLevel + drawModulo(draw, 3);
    case 5:
        return kFirstOrderLevel + drawModulo(draw, 6);
    case 7: {
        int level = kFirstOrderLevel + drawModulo(draw, 8);
        // Draws again until the level is not 12, so the Draw function has to vary: one that kept
        // returning 5 would stay in this loop.
        while (level == kSkippedOrderLevel) {
            level = kFirstOrderLevel + drawModulo(draw, 8);
        }
        return level;
    }
    default:
        return kFirstOrderLevel;
    }
}

} // namespace

std::vector<MergeOrderData> LayerMergeOrders::datas;

int LayerMergeOrders::orderCount()
{
    for (const OrderCountRule& rule : kOrderCounts) {
        if (LayerMergeCollection::isDiscovered(rule.discovered.type, rule.discovered.level)) {
            return rule.orders;
        }
    }
    return 0;
}

int LayerMergeOrders::secondsLeft()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const long long end = store->getIntegerForKey(kPeriodEndKey, 0);
    const long long now = gameClockSeconds();
    // An end more than 14400 seconds ahead, as after the clock is set back, counts as no period.
    // With now at 1000, an end of 1600 leaves 600 seconds, while an end of 1000 or 20000 starts a
    // new period.
    if (end != 0 && end - now > 0 && end - now <= kPeriodSeconds) {
        return static_cast<int>(end - now);
    }
    store->setIntegerForKey(kPeriodEndKey, static_cast<int>(now + kPeriodSeconds));
    generateOrders();
    return kPeriodSeconds;
}

void LayerMergeOrders::loadOrders()
{
    const int before = engine::UserDefault::getInstance()->getIntegerForKey(kPeriodEndKey, 0);
    secondsLeft();
    // A changed end time means secondsLeft has just started a period and run generateOrders, so
    // there is nothing to read back.
    if (engine::UserDefault::getInstance()->getIntegerForKey(kPeriodEndKey, 0) != before) {
        return;
    }
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kOrdersKey, "");
    const std::vector<int> fields = parseIntList(text);
    // Shorter text or fewer numbers are not taken as saved orders. datas then keeps what it held,
    // and new orders are drawn below only if it is empty.
    if (text.size() > kShortestSavedText && fields.size() >= kFewestSavedFields) {
        datas = MergeOrderData::fromFields(fields);
        if (datas.size() > static_cast<std::size_t>(kRows)) {
            datas.resize(kRows);
        }
    }
    if (datas.empty()) {
        generateOrders();
    } else {
        recountHeldItems();
    }
}

bool LayerMergeOrders::generateOrders()
{
    return generateOrders([] { return std::rand(); });
}

bool LayerMergeOrders::generateOrders(const Draw& draw)
{
    const int orders = orderCount();
    // With no matching discovery the count is 0 and datas is left alone, so orders already there
    // are saved again and recounted.
    if (orders >= 3) {
        datas.clear();
        for (int i = 0; i < orders; ++i) {
            if (i == kCopierOrder) {
                datas.push_back(copierOrder(orders, draw));
                continue;
            }
            const int level = ordinaryOrderLevel(orders, draw);
            std::vector<GameItem> kinds;
            std::vector<int> amounts;
            rewardsOf(level, kinds, amounts);
            MergeOrderData order;
            // The asked item drops from level 13 to 7 as well, to match the level 7 rewards that
            // rewardsOf returns for 13.
            setOrderDataByLevel(level == 13 ? kFirstOrderLevel : level, order, kinds, amounts, draw);
            datas.push_back(order);
        }
    }
    if (!datas.empty()) {
        engine::UserDefault::getInstance()->setStringForKey(kOrdersKey, MergeOrderData::toSavedText(datas));
    }
    return recountHeldItems();
}

void LayerMergeOrders::rewardsOf(int level, std::vector<GameItem>& kinds, std::vector<int>& amounts)
{
    kinds.clear();
    amounts.clear();
    const auto& rows = rewardRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [level](const RewardRow& r) { return r.level == level; });
    const RewardRow& found = row != rows.end() ? *row : rows.front();
    for (const auto& [kind, amount] : found.rewards) {
        kinds.push_back(kind);
        amounts.push_back(amount);
    }
}

void LayerMergeOrders::setOrderDataByLevel(int level, MergeOrderData& order, const std::vector<GameItem>& kinds,
                                           const std::vector<int>& amounts, const Draw& draw)
{
    const int chains = LayerMergeBuild::typesInPlay();
    if (!kinds.empty()) {
        const std::size_t j = static_cast<std::size_t>(drawModulo(draw, static_cast<int>(kinds.size())));
        order.rewardItem = kinds[j];
        order.rewardCount = j < amounts.size() ? amounts[j] : 0;
    }
    // The search for the high item's type starts at a drawn chain and goes round once: with 8
    // chains and a start of 6 it tries 7, 8, then 1 to 6. The first type discovered at this level
    // wins; failing that, the first whose maximum level reaches it. If there is neither, itemType1
    // becomes 0.
    const int start = drawModulo(draw, chains);
    int discovered = 0;
    int reaching = 0;
    for (int k = 0; k < chains; ++k) {
        const int type = (start + k) % chains + 1;
        if (discovered == 0 && LayerMergeCollection::isDiscovered(type, level)) {
            discovered = type;
        }
        if (reaching == 0 && MergeItemModel::maxLevel(type) >= level) {
            reaching = type;
        }
    }
    order.itemType1 = discovered != 0 ? discovered : reaching;
    order.itemLevel1 = level;
    order.itemType2 = drawModulo(draw, chains) + 1;
    order.itemLevel2 = drawModulo(draw, kLowItemLevels) + 1;
}

bool LayerMergeOrders::recountHeldItems()
{
    bool anyHeld = false;
    for (MergeOrderData& order : datas) {
        // Cleared before counting so that repeated calls do not add up; an order that is not
        // usable stays at zero.
        order.heldCount1 = 0;
        order.heldCount2 = 0;
        if (order.isUsable()) {
            for (const MergeItemCount& held : MergeBoard::ownedItems) {
                if (held.type == order.itemType1 && held.level == order.itemLevel1) {
                    ++order.heldCount1;
                }
                if (held.type == order.itemType2 && held.level == order.itemLevel2) {
                    ++order.heldCount2;
                }
            }
        }
        anyHeld = anyHeld || order.isHeld();
    }
    return anyHeld;
}

void LayerMergeOrders::reset()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kOrdersKey, "");
    // An end of 0 makes the next secondsLeft call start a period and draw orders.
    store->setIntegerForKey(kPeriodEndKey, 0);
    datas.clear();
}
