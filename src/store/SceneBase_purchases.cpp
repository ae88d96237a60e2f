/*
 * Turns pending purchases into goods. grantPurchases folds new reports and then runs the delivery
 * steps in a fixed order; a step asks pending about its ids and, on a hit, hands deliver a closure
 * that runs in the same settings batch as the consumption. The closure pays or sets what was
 * bought, updates the related screen if it is open, and in most steps queues a popup through
 * showPurchasePopup. Several popup classes get their input through a static member, which has to
 * be set before create is called.
 */
#include "store/SceneBase.h"

#include <initializer_list>
#include <string>

#include "common/LayerMessage.h"
#include "common/StringTable.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoinsComplete.h"
#include "events/dice/LayerAsiaJourneyShopSuperDiceComplete.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamSaleComplete.h"
#include "events/dice/LayerJigsawComplete.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/minigames/LayerMonkeyRunBuyComplete.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/LayerTreasureExpressComplete.h"
#include "events/wheels/LayerFarmPass.h"
#include "events/wheels/LayerFarmPassVipBought.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "events/wheels/LayerMonthlyPassVipBought.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/LayerWishWheelComplete.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/NodeMergeChest.h"
#include "store/LayerCoinStore.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerFlowerSaleComplete.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerMagicalSaleComplete.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerPiggyBankOpen.h"
#include "store/LayerPurchaseBig.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerTreasureWheelLeaveOfferElite.h"
#include "store/LayerWonderDeals.h"
#include "store/LayerWonderDealsComplete.h"
#include "store/PurchaseLedger.h"
#include "store/SalesOffer.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

constexpr const char* kCoinMessageLayout = "tftf_batt_winter.csb";
constexpr int kCoinMessageTitle = 17;
constexpr int kCoinMessageBody = 0;
constexpr int kCoinMessageButton = 3;
constexpr int kMessageZOrder = 10;
constexpr int kVipPopupZOrder = 3;

// The screens the deliveries look for, by the names the map adds them under.
constexpr int kSeasonPassEntry = 168;
constexpr int kMonthlyPassEntry = 171;
constexpr int kJigsawEntry = 182;
constexpr int kAsiaJourneyEntry = 183;
constexpr int kTreasureExpressEntry = 2730;
constexpr int kSeasonVipOfferEntry = 3433;
constexpr int kMonthlyVipOfferEntry = 3435;
constexpr int kWishWheelEntry = 3446;
constexpr int kAsiaCoinsShopEntry = 3451;

// One entry of a pack: payItems adds count units of kind to the inventory.
struct Goods {
    GameItem kind;
    int count;
};

// The sale packs of types 0..4 (ids 17 down to 13): their items, two of each but type 3's.
struct SalePack {
    int id;
    int coins;
    std::initializer_list<Goods> items;
};
// The position is the sale type, and deliverSalePacks uses it for the offer's name and for
// LayerPurchaseBig::type as well. Row t therefore has to carry id 17 - t; swapping two rows would
// close the wrong offer and show the wrong type. A type added to the enum without a row here would
// get a zeroed entry with id 0.
const SalePack kSalePacks[kSaleTypeCount] = {
    {17, 70000, {{kItemExtraMoves, 2}, {kItemLevelBooster, 2}, {kItemBlueBall, 2}, {kItemLightning, 2},
                 {kItemGlowworms, 2}, {kItemExtraShots, 2}, {kItemBoardBoosters, 2}}},
    {16, 92000, {{kItemLightning, 2}, {kItemGlowworms, 2}, {kItemExtraShots, 2}, {kItemBoardBoosters, 2}}},
    {15, 12000, {{kItemExtraMoves, 2}, {kItemLevelBooster, 2}, {kItemBlueBall, 2}, {kItemLightning, 2},
                 {kItemGlowworms, 2}, {kItemExtraShots, 2}, {kItemBoardBoosters, 2}}},
    {14, 96000, {{kItemLevelBooster, 11}}},
    {13, 135000, {}},
};

// The dice go to the Dream Dash count and the items to the inventory.
struct DreamPack {
    int id;
    int dice;
    std::initializer_list<Goods> items;
};
// The position is what the popup's show receives, and deliverDreamPacks loops over exactly three
// rows, so a further row also needs a new loop bound.
const DreamPack kDreamPacks[] = {
    {20, 6, {{kItemExtraMoves, 5}, {kItemBlueBall, 9}}},
    {21, 12, {{kItemLightning, 9}, {kItemLevelBooster, 9}}},
    {22, 20, {{kItemBoardBoosters, 15}, {kItemExtraMoves, 11}, {kItemLevelBooster, 11}}},
};

const Goods kMagicalSaleItems[] = {{kItemExtraMoves, 3}, {kItemLevelBooster, 3}, {kItemGlowworms, 3},
                                   {kItemExtraShots, 3}, {kItemBoardBoosters, 3}};
constexpr int kMagicalSaleId = 30;
constexpr int kMagicalSaleCoins = 170000;

// deliver does not check the count itself, so a step has to ask here first; otherwise goods would
// be paid for a purchase nobody reported.
bool pending(int id)
{
    return LayerCoinStore::hasPendingPurchase(id);
}

// One unit of `id` is consumed and `pay` runs in one saved step, popups and all: a kill of the
// app in the middle leaves the purchase pending with nothing paid, never paid twice or consumed
// without its goods.
template <typename Pay>
void deliver(int id, Pay pay)
{
    // The batch object lives until the function ends, so the consumption and whatever pay saves
    // both fall inside it. pay has to do its saving before it returns: a payment put off to a
    // later frame would land outside the batch. Since pay runs at once, closures may also capture
    // table rows by reference.
    engine::UserDefault::Batch batch;
    LayerCoinStore::recordPurchase(id, false);
    pay();
}

void payItems(std::initializer_list<Goods> items)
{
    for (const Goods& goods : items) {
        ItemInventory::addItem(goods.kind, goods.count);
    }
}

} // namespace

engine::Node* SceneBase::childNamed(int entry) const
{
    // An entry the string table leaves empty names nothing: it must not find an unnamed child.
    const std::string name = stringTableEntry(entry);
    // Popups that wait in the queue are not children yet, so they cannot be found by name until
    // they are shown.
    return name.empty() ? nullptr : getChildByName(name);
}

void SceneBase::removeChildNamed(int entry)
{
    // A screen that is not open is simply skipped, so deliveries can ask for a removal without
    // checking first.
    if (engine::Node* child = childNamed(entry)) {
        child->removeFromParent();
    }
}

void SceneBase::grantPurchases()
{
    // Folding here happens before a deliver batch is open, which lets the journal drop what it has
    // handed over; a fold inside a batch would leave the reports in it.
    PurchaseLedger::foldReports();
    deliverCoinPack();
    deliverTicketPack();
    deliverMergePack();
    deliverPasses();
    deliverPiggyBank();
    deliverSalePacks();
    deliverTreasureWheel();
    deliverEventPacks();
    deliverMagicalSale();
    deliverDreamPacks();
    deliverFlowerBundles();
    deliverEventShops();
    deliverDealsStep();
}

void SceneBase::deliverCoinPack()
{
    // The lowest pending id goes first and the return below ends the poll's turn. With packs 2 and
    // 5 pending, this poll pays 2 and the next pays 5; a second unit of pack 2 would also go ahead
    // of 5.
    for (int pack = 1; pack <= LayerCoinStore::kPackCount; ++pack) {
        if (!pending(pack)) {
            continue;
        }
        // Pack ids start at 1 and the array at 0, so pack 3 reads productCoins[2].
        const int coins = LayerCoinStore::productCoins[pack - 1];
        deliver(pack, [this, coins] {
            ItemCoins::addCoins(coins);
            // The refresh follows addCoins so that an open store shows the new balance.
            if (auto* store = dynamic_cast<LayerCoinStore*>(childNamed(kCoinsStoreNameEntry))) {
                store->refreshCoins();
            }
            LayerMessage* message = LayerMessage::create();
            message->init(kCoinMessageLayout, kCoinMessageTitle, kCoinMessageBody, kCoinMessageButton, 1);
            // Without a label the message still appears, and the coins are paid either way.
            if (engine::ui::Text* body = message->getMessageLabel()) {
                body->setString(std::to_string(coins));
                body->setScale(1.0f);
            }
            showPurchasePopup(message, kMessageZOrder);
        });
        return;
    }
}

void SceneBase::deliverTicketPack()
{
    for (int id = LayerMonkeyRunBuyComplete::kFirstProduct; id <= LayerMonkeyRunBuyComplete::kLastProduct; ++id) {
        if (!pending(id)) {
            continue;
        }
        // The event's own delivery: the popup, the booster, the coins and the tickets.
        deliver(id, [this, id] {
            if (LayerMonkeyRunBuyComplete* popup = LayerMonkeyRunBuyComplete::deliverBundle(id, nullptr)) {
                // The queue adds a popup with the z order it is given, so the popup's own value is
                // passed on to keep it.
                showPurchasePopup(popup, popup->getLocalZOrder());
            }
        });
        return;
    }
}

void SceneBase::deliverMergePack()
{
    for (int id : {23, 24, 25}) {
        if (!pending(id)) {
            continue;
        }
        // Id 23 gives a chest of kind 1 and 20000 coins; 24 and 25 both give kind 2 and 50000.
        const int kind = id == 23 ? 1 : 2;
        const int coins = id == 23 ? 20000 : 50000;
        deliver(id, [this, kind, coins] {
            // create takes no argument, so the kind travels in the static and is set before the
            // popup is built below.
            LayerMergeStoreComplete::type = kind;
            NodeMergeChest::addChests(1, kind);
            showPurchasePopup(LayerMergeStoreComplete::create(), kVipPopupZOrder, LayerMergeStoreComplete::kNodeName);
            ItemCoins::addCoins(coins);
        });
        return;
    }
}

void SceneBase::deliverPasses()
{
    // The two passes are independent: with both pending, both are delivered in one poll and their
    // popups follow each other through the queue.
    if (pending(29)) {
        deliver(29, [this] {
            // The VIP state is set before the labels are updated, so that an open pass screen can
            // draw it. The offer to buy VIP, if open, is then closed because it has been taken up.
            LayerFarmPass::setVip();
            if (auto* pass = dynamic_cast<LayerFarmPass*>(childNamed(kSeasonPassEntry))) {
                pass->updateLabels();
            }
            removeChildNamed(kSeasonVipOfferEntry);
            showPurchasePopup(LayerFarmPassVipBought::create(), kVipPopupZOrder);
        });
    }
    if (pending(19)) {
        deliver(19, [this] {
            LayerMonthlyPass::setVip();
            if (auto* pass = dynamic_cast<LayerMonthlyPass*>(childNamed(kMonthlyPassEntry))) {
                pass->refresh();
            }
            removeChildNamed(kMonthlyVipOfferEntry);
            showPurchasePopup(LayerMonthlyPassVipBought::create(), kVipPopupZOrder);
        });
    }
}

void SceneBase::deliverPiggyBank()
{
    // One unit is opened a poll; a second pending unit would wait for the next one.
    if (!pending(18)) {
        return;
    }
    deliver(18, [this] {
        LayerPiggyBank::markBought();
        // The bank's coins are paid with the purchase; the opening popup only shows them fly.
        ItemCoins::addCoins(LayerPiggyBank::coins());
        removeChildNamed(LayerPiggyBank::kNameEntry);
        showPurchasePopup(LayerPiggyBankOpen::create(), 0, LayerPiggyBankOpen::kNodeName);
    });
}

void SceneBase::deliverSalePacks()
{
    // The id decides what is paid, not SalesOffer::currentType, so a purchase reported after the
    // sale has moved on to another type still gets its own goods. There is no return in the loop:
    // different packs pending together are all paid in one poll, one unit of each.
    for (int type = kSaleType0; type < kSaleTypeCount; ++type) {
        const SalePack& pack = kSalePacks[type];
        if (!pending(pack.id)) {
            continue;
        }
        deliver(pack.id, [this, type, &pack] {
            // For type 2 (id 15) this closes the offer under entry 176, then seven item kinds are
            // paid by two, and 12000 coins.
            removeChildNamed(SalesOffer::kFirstNameEntry + type);
            payItems(pack.items);
            ItemCoins::addCoins(pack.coins);
            LayerPurchaseBig::type = type;
            showPurchasePopup(LayerPurchaseBig::create(), 0, LayerPurchaseBig::kNodeName);
        });
    }
}

void SceneBase::deliverTreasureWheel()
{
    if (!pending(12)) {
        return;
    }
    deliver(12, [this] {
        // The purchase is a saved flag here, with no popup to queue. The flag is set before the
        // wheel is refreshed, and the offers tied to the wheel are closed last.
        LayerTreasureWheel::setBought(true);
        if (auto* wheel = dynamic_cast<LayerTreasureWheel*>(childNamed(LayerTreasureWheel::kNameEntry))) {
            wheel->refresh();
        }
        removeChildNamed(3443);
        if (auto* offer = dynamic_cast<LayerTreasureWheelLeaveOfferElite*>(childNamed(LayerTreasureWheelLeaveOfferElite::kNameEntry))) {
            offer->hide();
        }
    });
}

void SceneBase::deliverEventPacks()
{
    // Both ids run the same closure, which pays nothing directly. What the popup pays it pays
    // while being built, so create has to stay inside deliver, and the event screen is refreshed
    // after it.
    for (int id : {32, 33}) {
        if (!pending(id)) {
            continue;
        }
        deliver(id, [this] {
            showPurchasePopup(LayerTreasureExpressComplete::create(), 0, LayerTreasureExpressComplete::kNodeName);
            if (auto* event = dynamic_cast<LayerTreasureExpress*>(childNamed(kTreasureExpressEntry))) {
                event->refreshView();
            }
        });
    }
    if (pending(31)) {
        deliver(31, [this] {
            // The order matters: the popup is built while the wheel's state is still the one that
            // was bought, reset then clears it, and the refresh comes last so that an open wheel
            // draws the state after the reset.
            auto* wheel = dynamic_cast<LayerWishWheel*>(childNamed(kWishWheelEntry));
            showPurchasePopup(LayerWishWheelComplete::create(), 0, LayerWishWheelComplete::kNodeName);
            LayerWishWheel::reset();
            if (wheel != nullptr) {
                wheel->refresh();
            }
        });
    }
}

void SceneBase::deliverMagicalSale()
{
    if (!pending(kMagicalSaleId)) {
        return;
    }
    deliver(kMagicalSaleId, [this] {
        auto* sale = dynamic_cast<LayerMagicalSale*>(childNamed(LayerMagicalSale::kNameEntry));
        // payItems takes an initializer_list, which a plain array does not convert to, so the
        // items are added in a loop of their own.
        for (const Goods& goods : kMagicalSaleItems) {
            ItemInventory::addItem(goods.kind, goods.count);
        }
        ItemCoins::addCoins(kMagicalSaleCoins);
        showPurchasePopup(LayerMagicalSaleComplete::create(), 0, LayerMagicalSaleComplete::kNodeName);
        // As with the wish wheel, the reset waits until the popup is built, and an open sale
        // screen is refreshed only after it.
        LayerMagicalSale::reset();
        if (sale != nullptr) {
            sale->refresh();
        }
    });
}

void SceneBase::deliverDreamPacks()
{
    // Packs pending together are all paid in one poll, and their popups then wait their turn.
    for (int pack = 0; pack < 3; ++pack) {
        const DreamPack& dream = kDreamPacks[pack];
        if (!pending(dream.id)) {
            continue;
        }
        deliver(dream.id, [this, pack, &dream] {
            LayerDreamSaleComplete* popup = LayerDreamSaleComplete::create();
            showPurchasePopup(popup, kVipPopupZOrder);
            // The dice are added to what the player holds: 8 dice and pack 21 make 20.
            LayerDreamDash::setDiceCount(LayerDreamDash::getDiceCount() + dream.dice);
            payItems(dream.items);
            // show gets the row's position, so id 22 passes 2. The call comes even if the popup
            // still waits behind another; the queue's reference keeps it alive until it is added.
            popup->show(pack);
        });
    }
}

void SceneBase::deliverFlowerBundles()
{
    for (int bundle = 0; bundle < LayerFlowerSale::kBundles; ++bundle) {
        // Request numbers lie 50 above purchase ids, so the bundle's request number is brought
        // down to the id the ledger counts. The shops further down go the other way with id + 50.
        const int id = LayerFlowerSale::kFirstRequest - 50 + bundle;
        if (!pending(id)) {
            continue;
        }
        deliver(id, [this, bundle] {
            for (int k = 0; k <= LayerFlowerSale::slotCount(bundle); ++k) {
                const Item item = LayerFlowerSale::bundleItem(bundle, k);
                ItemInventory::addItem(item.kind, item.count);
            }
            // The bought count goes up before the refresh, so an open sale screen can show it.
            LayerFlowerSale::addBuyCount(bundle);
            // The bundle's index from 0 is stored here, not a request number as in the event
            // shops.
            LayerFlowerSaleComplete::buyIndex = bundle;
            if (auto* sale = dynamic_cast<LayerFlowerSale*>(childNamed(LayerFlowerSale::kNameEntry))) {
                sale->refresh();
            }
            showPurchasePopup(LayerFlowerSaleComplete::create(), 0, LayerFlowerSaleComplete::kNodeName);
        });
    }
}

void SceneBase::deliverEventShops()
{
    // The three groups are handled separately and none of them ends the poll, so a jigsaw pack, a
    // coin pack and a dice pack reported together are all delivered at once.
    for (int id : {37, 38, 39}) {
        if (!pending(id)) {
            continue;
        }
        deliver(id, [this, id] {
            // The popup is told the request number: id 37 becomes 87. It is set before create, and
            // the labels are updated after the popup is built.
            LayerJigsawComplete::buyIndex = id + 50;
            showPurchasePopup(LayerJigsawComplete::create(), 0, LayerJigsawComplete::kNodeName);
            if (auto* jigsaw = dynamic_cast<LayerJigsawEvent*>(childNamed(kJigsawEntry))) {
                jigsaw->updateLabels();
            }
        });
    }
    for (int id : {40, 41, 42}) {
        if (!pending(id)) {
            continue;
        }
        deliver(id, [this, id] {
            // Id 40 becomes 90 in the same way.
            LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = id + 50;
            showPurchasePopup(LayerAsiaJourneyShopExtraCoinsComplete::create(), 0, "LayerAsiaJourneyShopExtraCoinsComplete");
            if (auto* journey = dynamic_cast<LayerAsiaJourney*>(childNamed(kAsiaJourneyEntry))) {
                journey->showCoinCells();
            }
            // The coin shop is closed after its purchase, so the player is back on the journey;
            // the dice group below leaves the screens as they are.
            removeChildNamed(kAsiaCoinsShopEntry);
        });
    }
    for (int id : {43, 44, 45}) {
        if (!pending(id)) {
            continue;
        }
        deliver(id, [this, id] {
            // Id 43 becomes 93. This static belongs to the dice popup, apart from the one the coin
            // popup uses.
            LayerAsiaJourneyShopSuperDiceComplete::buyIndex = id + 50;
            showPurchasePopup(LayerAsiaJourneyShopSuperDiceComplete::create(), 0, "LayerAsiaJourneyShopSuperDiceComplete");
            if (auto* journey = dynamic_cast<LayerAsiaJourney*>(childNamed(kAsiaJourneyEntry))) {
                journey->updateLabels();
            }
        });
    }
}

void SceneBase::deliverDealsStep()
{
    if (!pending(46)) {
        return;
    }
    // No goods are paid directly: the popup is created inside the batch so that anything it saves
    // is kept together with the consumption. The open ladder is refreshed after that. Two pending
    // units take two polls, one step each.
    deliver(46, [this] {
        auto* ladder = dynamic_cast<LayerWonderDeals*>(childNamed(LayerWonderDeals::kNameEntry));
        showPurchasePopup(LayerWonderDealsComplete::create(), 0, LayerWonderDealsComplete::kNodeName);
        if (ladder != nullptr) {
            ladder->refresh();
        }
    });
}
