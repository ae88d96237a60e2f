#pragma once

// The feature screens the home map opens by number on "show_layer" (SceneHome::requestLayer). The
// numbers travel between features and must not be renumbered; numbers above the last open nothing.
enum ELayers : int {
    kLayerFarmPass = 0,
    kLayerDreamDash = 1,
    kLayerDreamDashMap = 2,
    kLayerMonthlyPass = 3,
    kLayerTournament = 4,
    kLayerLevelStart = 5,
    kLayerPiggyBank = 6,
    kLayerSaleType0 = 7,
    kLayerSaleType1 = 8,
    kLayerOfferBundle65 = 9,
    kLayerOfferBundle64 = 10,
    kLayerSaleType4 = 11,
    kLayerTreasureWheel = 12,
    kLayerMagicalSale = 13,
    kLayerFlowerSale = 14,
    kLayerJigsawEvent = 15,
    kLayerAsiaJourney = 16,
    kLayerWonderDeals = 17,
};

constexpr int kLayerCount = 18;
