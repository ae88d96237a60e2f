#pragma once

// The kinds of inventory items. Rewards, prices, drops and shop bundles are a kind and a count;
// ItemInventory knows where each kind is counted. The values are saved (they end the names of the
// "booster_count" and "unlimitied_booster_end_time" keys) and must not be renumbered.
enum GameItem : int {
    kItemNone = -1,
    kItemLevelBooster = 0,        // booster bar slots 1 and 2
    kItemExtraMoves = 1,          // spent by the out-of-moves popup instead of coins
    kItemBlueBall = 2,            // booster bar slot 0
    kItemLightning = 3,           // pre-level boosters 3..6
    kItemExtraShots = 4,
    kItemGlowworms = 5,
    kItemBoardBoosters = 6,
    kItemLightningTimed = 7,      // unlimited use of 3..6, in minutes
    kItemExtraShotsTimed = 8,
    kItemGlowwormsTimed = 9,
    kItemBoardBoostersTimed = 10,
    kItemBarBooster3 = 11,        // booster bar slot 3
    kItemBarBooster4 = 12,        // booster bar slot 4
    kItemUnused13 = 13,
    kItemCoins = 14,
    kItemLivesRefill = 15,
    kItemUnlimitedLives = 16,     // minutes
    kItemMonopolyDice = 17,
    kItemDoubleCoins = 18,        // minutes
    kItemMonkeyTicket = 19,
    kItemMagicPairTicket = 20,
    kItemDreamDice = 21,
    kItemDreamStars = 22,
    kItemJackpotDrops = 23,
    kItemDreamReward = 24,
    kItemDreamMoneySmall = 25,
    kItemDreamMoneyLarge = 26,
    kItemDreamGift = 27,
    kItemDreamSpecial = 28,
    kItemReward29 = 29,
    kItemReward30 = 30,
    kItemReward31 = 31,
    kItemReward32 = 32,
    kItemPerkCoins = 33,          // perks 33..37 are percents
    kItemPerkLives = 34,
    kItemPerkLevelChest = 35,
    kItemPerkStarChest = 36,
    kItemPerkAll = 37,
    kItemJigsawPiece = 38,
    kItemAsiaDice = 39,
    kItemAsiaCoins = 40,
    kItemAsiaChest = 41,
    kItemBarBooster5 = 42,        // booster bar slot 5
    kItemBarBooster6 = 43,        // booster bar slot 6
};

constexpr int kGameItemKinds = 44;

// One reward or price: a kind and a count, passed by value.
struct Item {
    GameItem kind = kItemNone;
    int count = 0;
};
