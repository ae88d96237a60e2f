/*
 * Adds the screens of the coin store, the sales, the offers and the piggy bank. The open steps
 * take three ways in: a layer asked for by id or by notification, a popup class put on the scene,
 * or purchases reported as if just made. The prepare step decides what is on: saleRunning for the
 * numbered sales and bundles, running for those tied to an event, and quietMap where an entry
 * gives none.
 */
#include "GalleryScreens.h"

#include "GallerySupport.h"
#include "HostApp.h"
#include "common/StringTable.h"
#include "hub/SceneHome.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerFreeCoins.h"
#include "store/LayerFreeCoinsReward.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerPiggyBankHelp.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerTreasureWheelComplete.h"
#include "store/LayerTreasureWheelHelp.h"
#include "store/LayerTreasureWheelLeaveOffer.h"
#include "store/LayerTreasureWheelLeaveOfferElite.h"
#include "store/SalesOffer.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "store";
// A purchase reported now is delivered by the next poll, within a second.
constexpr int kDeliveryFrames = 150;

void saleRunning()
{
    quietMap();
    // Reset after quietMap, so the sale's own state is the last thing this step writes before the
    // game starts.
    SalesOffer::reset();
}

} // namespace

void addStoreScreens(std::vector<GalleryScreen>& screens)
{
    auto screen = [&](const char* name, const char* title, Prepare prepare, Open open, int frames = 90) {
        // A null prepare becomes quietMap here: coin_store gets it, while sale_type0 keeps
        // saleRunning. A step given by an entry replaces it rather than adding to it, which is why
        // saleRunning calls quietMap itself.
        screens.push_back({kGroup, name, title, 500, prepare ? prepare : &quietMap, open, frames});
    };
    // Opened by notification, as its counterpart over a level is, so no popup class is named.
    screen("coin_store", "Coin store", nullptr, [](HostApp&) { post("show_coins_store"); });
    screen("coin_pack_bought", "Coin pack bought", nullptr, bought({2}), kDeliveryFrames);
    // All five numbers go in one call, with the same 150 frames as a single purchase.
    screen("many_purchases", "Five purchases reported at once", nullptr, bought({17, 2, 16, 18, 13}), kDeliveryFrames);
    screen("sale_type0", "Sale of type 0", &saleRunning, request(kLayerSaleType0));
    screen("sale_type1", "Sale of type 1", &saleRunning, request(kLayerSaleType1));
    screen("offer_bundle65", "Offer bundle of type 2", &saleRunning, request(kLayerOfferBundle65));
    screen("offer_bundle64", "Offer bundle of type 3", &saleRunning, request(kLayerOfferBundle64));
    // Purchase 17 is in the list of five above too; here it comes alone, with the sale running.
    screen("sale_bought", "Sale bought: its goods", &saleRunning, bought({17}), kDeliveryFrames);
    screen("treasure_wheel", "Treasure wheel sale", running(kActivityTreasureWheel), request(kLayerTreasureWheel));
    screen("treasure_wheel_help", "Treasure wheel help", running(kActivityTreasureWheel),
           onScene<LayerTreasureWheelHelp>("LayerSaleTreasureWheelHelp"));
    screen("treasure_wheel_complete", "Treasure wheel won", running(kActivityTreasureWheel),
           onScene<LayerTreasureWheelComplete>(LayerTreasureWheelComplete::kNodeName));
    screen("treasure_wheel_leave", "Treasure wheel: before you go", running(kActivityTreasureWheel),
           onScene<LayerTreasureWheelLeaveOffer>(stringTableEntry(LayerTreasureWheelLeaveOffer::kNameEntry)));
    screen("treasure_wheel_leave_elite", "Treasure wheel: the elite offer", running(kActivityTreasureWheel),
           onScene<LayerTreasureWheelLeaveOfferElite>(stringTableEntry(LayerTreasureWheelLeaveOfferElite::kNameEntry)));
    screen("magical_sale", "Magical sale", running(kActivityMagicalSale), request(kLayerMagicalSale));
    screen("magical_sale_bought", "Magical sale bought", running(kActivityMagicalSale), bought({30}), kDeliveryFrames);
    // A player back at the sale with some flowers picked: on a first opening the picker comes up
    // by itself (the next screen).
    screen("flower_sale", "Flower sale", both(running(kActivityFlowerSale), [] {
               // The picks are made in the prepare step, so they are there before the sale is
               // first opened.
               LayerFlowerSale::setPick(0, 0, 0);
               LayerFlowerSale::setPick(0, 1, 2);
               LayerFlowerSale::setPick(2, 0, 1);
           }),
           request(kLayerFlowerSale));
    // With nothing picked yet the sale opens its picker on the first slot by itself.
    screen("flower_sale_select", "Flower sale: pick a flower", running(kActivityFlowerSale), request(kLayerFlowerSale),
           180);
    screen("flower_sale_bought", "Flower sale bought", running(kActivityFlowerSale), bought({34}), kDeliveryFrames);
    screen("wonder_deals", "Deals ladder", running(kActivityWonderDeals), request(kLayerWonderDeals));
    screen("wonder_deals_bought", "Deals ladder step bought", running(kActivityWonderDeals), bought({46}),
           kDeliveryFrames);
    screen("free_coins", "Free coins for videos", nullptr,
           onScene<LayerFreeCoins>(stringTableEntry(LayerFreeCoins::kNameEntry)));
    screen("free_coins_reward", "Free coins won", nullptr,
           onScene<LayerFreeCoinsReward>(LayerFreeCoinsReward::kNodeName, 1));
    screen("piggy_bank", "Piggy bank", nullptr, request(kLayerPiggyBank));
    screen("piggy_bank_help", "Piggy bank help", nullptr, onScene<LayerPiggyBankHelp>("LayerPiggyBankHelp"));
    // Nothing opens the bank in this step; the delivery of purchase 18 has to bring it up within
    // the 150 frames.
    screen("piggy_bank_bought", "Piggy bank bought: it opens", nullptr, bought({18}), kDeliveryFrames);
}
