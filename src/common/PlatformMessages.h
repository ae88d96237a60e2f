#pragma once

// The numbered requests the game sends to the host app. The host app interprets them; purchases
// are answered later through the purchase entry point with the bought item's number, rewarded
// videos through the video entry points.
enum PlatformMessage : int {
    kMessageInterstitialAd = 3,   // dropped below level 10 and when ads are switched off
    kMessageRewardedVideo = 8,    // every video request of VideoAdBridge
    kMessageRating = 30,          // the rate-us popup
    kMessageCoinPackBase = 50,    // + the coin store's pack tag 1..6: 51..56
    kMessageTreasureWheelSale = 62,
    kMessageLobbyOffer = 63,
    kMessageOfferBundle64 = 64,
    kMessageOfferBundle65 = 65,
    kMessageSaleType1 = 66,
    kMessageSaleType0 = 67,
    kMessagePiggyBank = 68,
    kMessageMonthlyPassVip = 69,
    kMessageDreamDashSaleBase = 70,      // + button tag 0..2: 70..72
    kMessageMergeStoreFirst = 73,        // 73, 74, 75
    kMessageEventShopBase = 75,          // + button tag 1..3: 76..78 (magic pair and monkey run shops)
    kMessageSeasonPassVip = 79,
    kMessageMagicalSale = 80,
    kMessageWishWheel = 81,
    kMessageTreasureExpress = 82,
    kMessageTreasureExpressFlagged = 83, // instead of 82 when the event's saved flag is set
    kMessageFlowerSaleBase = 83,         // + bundle tag 1..3: 84..86
    kMessageJigsawShopBase = 86,         // + button tag 1..3: 87..89
    kMessageAsiaJourneyCoinsBase = 89,   // + button tag 1..3: 90..92
    kMessageAsiaJourneyDiceBase = 92,    // + button tag 1..3: 93..95
    kMessageWonderDeal = 96,
};

// The numbered device values the game asks the host app for.
enum PlatformValue : int {
    kValueTallScreen = 1, // 1: the screen is tall, the design height is 1440 instead of 1280
    kValueLanguage = 3,   // the device's language as a language index
};
