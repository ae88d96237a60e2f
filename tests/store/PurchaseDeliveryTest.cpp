// Every purchase id of the poll: what one delivery pays, what it opens, and that it is consumed
// once; the groups that deliver one purchase a poll; the popups a delivery closes.

#include <algorithm>
#include <functional>
#include <map>

#include "StoreTestSupport.h"
#include "common/LayerMessage.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoinsComplete.h"
#include "events/dice/LayerAsiaJourneyShopSuperDiceComplete.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamSaleComplete.h"
#include "events/dice/LayerJigsawComplete.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerMonkeyRunBuyComplete.h"
#include "events/wheels/LayerFarmPassVipBought.h"
#include "events/wheels/LayerMonthlyPassVipBought.h"
#include "merge/LayerMergeStoreComplete.h"
#include "store/LayerCoinStore.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerFlowerSaleComplete.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerPiggyBankOpen.h"
#include "store/LayerPurchaseBig.h"
#include "store/LayerSaleType0.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerTreasureWheelLeaveOffer.h"
#include "store/LayerTreasureWheelLeaveOfferElite.h"
#include "store/LayerWonderDeals.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

// What a saved game holds that deliveries pay into.
struct Holdings {
    int coins = 0;
    // Keyed by the GameItem number: 0 to 6 and 15.
    std::map<int, int> items;
    int dreamDice = 0;
    int monkeyTickets = 0;
    int magicPairTickets = 0;
    int chests1 = 0;
    int chests2 = 0;

    // Takes a snapshot of the whole state. Two of them, from before and after a poll, give what
    // the poll paid as plain differences.
    static Holdings now()
    {
        Holdings h;
        h.coins = ItemCoins::coins();
        // Each key gets an entry even when its count is 0, so the tests can use at() on the map
        // without it throwing.
        for (int kind = 0; kind <= 6; ++kind) {
            h.items[kind] = ItemInventory::itemCount(static_cast<GameItem>(kind));
        }
        h.items[15] = ItemInventory::itemCount(kItemLivesRefill);
        h.dreamDice = LayerDreamDash::getDiceCount();
        h.monkeyTickets = LayerMonkeyRun::ticket();
        h.magicPairTickets = LayerMagicPair::ticket();
        h.chests1 = getSavedInt("merge_chest_count1", 0);
        h.chests2 = getSavedInt("merge_chest_count2", 0);
        return h;
    }
};

// One row of the delivery table: the purchase id and the gains expected from a single poll. Gains
// are differences, so the rows don't depend on what earlier rows have paid.
struct DeliveryCase {
    int id;
    int coins;
    // Holds only the kinds that change. A kind left out is still checked, and must not change.
    std::map<int, int> items;
    // The name of the popup the delivery adds to the scene ("" for none looked up by name).
    const char* popupName;
    // Further checks for goods outside coins and items, such as tickets, dice or saved flags. Null
    // means that the row has none.
    std::function<void(const Holdings& before, const Holdings& after)> more;
};

class PurchaseDeliveryTest : public store_test::StoreTest {
protected:
    // The base scene is the one that polls the ledger, so it is started first. The sales' cached
    // lists and the piggy bank are static or saved state and are emptied so that each test begins
    // with a sale nobody has bought from.
    void SetUp() override
    {
        store_test::StoreTest::SetUp();
        base = runBaseScene();
        // Ticket packs are shared by two shops, and this static tells which one sold them: 1 is
        // the monkey run, 0 the magic pair.
        LayerMonkeyRunBuyComplete::type = 1;
        LayerMagicalSale::configs.clear();
        LayerFlowerSale::configs.clear();
        LayerWonderDeals::configs.clear();
        LayerPiggyBank::reset();
    }

    SceneBase* base = nullptr;
};

TEST_F(PurchaseDeliveryTest, EachIdOfThePollPaysItsGoodsOnceAndOpensItsPopup)
{
    const std::vector<DeliveryCase> cases = {
        {1, 15000, {}, "", nullptr},
        {6, 1500000, {}, "", nullptr},
        {26, 20000, {{1, 3}}, "",
         [](const Holdings& b, const Holdings& a) { EXPECT_EQ(a.monkeyTickets - b.monkeyTickets, 75); }},
        {28, 40000, {{0, 6}}, "",
         [](const Holdings& b, const Holdings& a) { EXPECT_EQ(a.monkeyTickets - b.monkeyTickets, 240); }},
        {23, 20000, {}, "LayerMergeStoreComplete",
         [](const Holdings& b, const Holdings& a) {
             // Pack 23 adds a chest of the first kind and pack 25 one of the second; the popup's
             // static type says which to show.
             EXPECT_EQ(a.chests1 - b.chests1, 1);
             EXPECT_EQ(LayerMergeStoreComplete::type, 1);
         }},
        {25, 50000, {}, "LayerMergeStoreComplete",
         [](const Holdings& b, const Holdings& a) {
             EXPECT_EQ(a.chests2 - b.chests2, 1);
             EXPECT_EQ(LayerMergeStoreComplete::type, 2);
         }},
        {29, 0, {}, "", [](const Holdings&, const Holdings&) { EXPECT_EQ(getSavedInt("flower_vip0", 0), 1); }},
        {19, 0, {}, "", [](const Holdings&, const Holdings&) { EXPECT_EQ(getSavedInt("monthly_vip", 0), 1); }},
        {17, 70000, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}}, "LayerPurchaseComplete", nullptr},
        {16, 92000, {{3, 2}, {5, 2}, {4, 2}, {6, 2}}, "LayerPurchaseComplete", nullptr},
        {15, 12000, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}}, "LayerPurchaseComplete", nullptr},
        {14, 96000, {{0, 11}}, "LayerPurchaseComplete", nullptr},
        {13, 135000, {}, "LayerPurchaseComplete",
         [](const Holdings&, const Holdings&) { EXPECT_EQ(LayerPurchaseBig::type, 4); }},
        {12, 0, {}, "",
         [](const Holdings&, const Holdings&) {
             // The spin is recorded as bought and counted, with no goods paid by the poll itself.
             EXPECT_TRUE(LayerTreasureWheel::isBought());
             EXPECT_EQ(LayerTreasureWheel::boughtTimes(), 1);
         }},
        {32, 0, {}, "LayerSaleTreasureExpressComplete", nullptr},
        {33, 0, {}, "LayerSaleTreasureExpressComplete", nullptr},
        {31, 0, {}, "LayerWishWheelComplete",
         [](const Holdings&, const Holdings&) { EXPECT_EQ(getSavedInt("wwt", 0), 10); }},
        {30, 170000, {{1, 3}, {0, 3}, {5, 3}, {4, 3}, {6, 3}}, "LayerMagicalSaleComplete", nullptr},
        {20, 0, {{1, 5}, {2, 9}}, "",
         [](const Holdings& b, const Holdings& a) { EXPECT_EQ(a.dreamDice - b.dreamDice, 6); }},
        {22, 0, {{6, 15}, {1, 11}, {0, 11}}, "",
         [](const Holdings& b, const Holdings& a) { EXPECT_EQ(a.dreamDice - b.dreamDice, 20); }},
        {34, 30000, {{1, 8}, {3, 10}}, "LayerFlowerSaleComplete",
         [](const Holdings&, const Holdings&) {
             // The flower sale's ids start at 34, so id 34 is index 0, and the count of buys is
             // kept per index.
             EXPECT_EQ(LayerFlowerSaleComplete::buyIndex, 0);
             EXPECT_EQ(LayerFlowerSale::buyCount(0), 1);
         }},
        {36, 66000, {{0, 9}, {2, 50}}, "LayerFlowerSaleComplete",
         [](const Holdings& b, const Holdings& a) { EXPECT_EQ(a.coins - b.coins, 66000 + 24000); }},
        {37, 0, {}, "LayerJigsawComplete", [](const Holdings&, const Holdings&) { EXPECT_EQ(LayerJigsawComplete::buyIndex, 87); }},
        {39, 0, {}, "LayerJigsawComplete", [](const Holdings&, const Holdings&) { EXPECT_EQ(LayerJigsawComplete::buyIndex, 89); }},
        {41, 0, {}, "LayerAsiaJourneyShopExtraCoinsComplete",
         [](const Holdings&, const Holdings&) { EXPECT_EQ(LayerAsiaJourneyShopExtraCoinsComplete::buyIndex, 91); }},
        {45, 0, {}, "LayerAsiaJourneyShopSuperDiceComplete",
         [](const Holdings&, const Holdings&) { EXPECT_EQ(LayerAsiaJourneyShopSuperDiceComplete::buyIndex, 95); }},
        // The ladder's step 4 was asked for: its four rewards.
        {46, 10000, {{3, 2}, {4, 2}, {1, 2}}, "LayerWonderDealsComplete", nullptr},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE("purchase " + std::to_string(c.id));
        if (c.id == 46) {
            // Purchase 46 is one id for every step of the ladder, so the step has to be set before
            // the poll for it to know which rewards to pay.
            LayerWonderDeals::setPendingStep(4);
        }
        if (c.id == 36) {
            // Clears the sale's state left by row 34, then makes a choice in each of the three
            // places of pack 2, the one id 36 sells. The picks decide part of the payout, so they
            // are fixed before the first snapshot.
            LayerFlowerSale::reset();
            LayerFlowerSale::setPick(2, 0, 0);
            LayerFlowerSale::setPick(2, 1, 0);
            LayerFlowerSale::setPick(2, 2, 0);
        }
        // Taken after the set-up above, so that only the poll lies between the two snapshots.
        const Holdings before = Holdings::now();
        PurchaseLedger::report(c.id);
        base->grantPurchases();
        const Holdings after = Holdings::now();
        EXPECT_EQ(ledger(c.id), 0);
        // The complete popups of these events pay their packs themselves, as they open.
        const bool popupPays = (c.id >= 31 && c.id <= 33) || (c.id >= 37 && c.id <= 45);
        if (popupPays) {
            EXPECT_NE(childNamed(c.popupName), nullptr) << c.popupName;
            // Several rows open a popup of the same name; without clearing the scene, a later row
            // could find an earlier one's.
            scene->removeAllChildren();
            continue;
        }
        // The coins of 36 include a picked reward: 66000 + 24000 = 90000. Its own check compares
        // the full sum.
        if (c.id != 36) {
            EXPECT_EQ(after.coins - before.coins, c.coins);
        }
        for (int kind : {0, 1, 2, 3, 4, 5, 6}) {
            const auto it = c.items.find(kind);
            // A kind missing from the row's map is compared with 0, so goods paid by mistake fail
            // here too.
            EXPECT_EQ(after.items.at(kind) - before.items.at(kind), it == c.items.end() ? 0 : it->second) << "item " << kind;
        }
        if (*c.popupName != '\0') {
            EXPECT_NE(childNamed(c.popupName), nullptr) << c.popupName;
        }
        if (c.more) {
            c.more(before, after);
        }
        // Nothing more is paid by later polls.
        const Holdings settled = Holdings::now();
        // Polls again with the ledger at 0 for this id. The coins must stay at the snapshot taken
        // just before.
        base->grantPurchases();
        EXPECT_EQ(ItemCoins::coins(), settled.coins);
        scene->removeAllChildren();
    }
}

TEST_F(PurchaseDeliveryTest, APurchaseOfTheTicketShopGoesToTheShopThatSoldIt)
{
    // Overrides the 1 from SetUp, so that the same id 26 is credited to the magic pair.
    LayerMonkeyRunBuyComplete::type = 0;
    const int magicPair = LayerMagicPair::ticket();
    const int monkeyRun = LayerMonkeyRun::ticket();
    PurchaseLedger::report(26);
    base->grantPurchases();
    auto popups = childrenOfType<LayerMonkeyRunBuyComplete>();
    ASSERT_EQ(popups.size(), 1u);
    // Opened through the poll, the popup gets z-order 10, above children added at 0.
    EXPECT_EQ(popups[0]->getLocalZOrder(), 10);
    EXPECT_EQ(LayerMagicPair::ticket() - magicPair, 75);
    EXPECT_EQ(LayerMonkeyRun::ticket(), monkeyRun);
    // The popup shows the contents of pack 26 as the table lists them: 3 boosters, 20000 coins and
    // 75 tickets.
    EXPECT_EQ(popups[0]->boosterCount(), 3);
    EXPECT_EQ(popups[0]->coins(), 20000);
    EXPECT_EQ(popups[0]->tickets(), 75);
}

TEST_F(PurchaseDeliveryTest, GroupedPacksDeliverOneAPollAndTheOthersOneOfEachId)
{
    // 27 is reported before 26 and 24 before 23, so the result shows that the poll goes by id and
    // not by the order of reports. 17 comes twice to show that one poll takes a single unit.
    for (int id : {27, 26, 24, 23, 22, 20, 17, 17}) {
        PurchaseLedger::report(id);
    }
    base->grantPurchases();
    // One ticket pack (the first, 26), one merge pack (23), both dream packs, one unit of 17.
    EXPECT_EQ(ledger(26), 0);
    // The second ticket pack stays in the ledger, unpaid, until the next poll; so do 24 and the
    // second 17.
    EXPECT_EQ(ledger(27), 1);
    EXPECT_EQ(ledger(23), 0);
    EXPECT_EQ(ledger(24), 1);
    EXPECT_EQ(ledger(20), 0);
    EXPECT_EQ(ledger(22), 0);
    EXPECT_EQ(ledger(17), 1);
    // Five popups in all, shown one at a time: the ticket pack's first, the others waiting.
    EXPECT_EQ(childrenOfType<LayerMonkeyRunBuyComplete>().size(), 1u);
    EXPECT_TRUE(childrenOfType<LayerDreamSaleComplete>().empty());
    // The five are 26, 23, 20, 22 and 17: one is on the scene and four wait.
    EXPECT_EQ(base->waitingPurchasePopups(), 4u);
    // The second poll takes what the first left, although popups of the first are still waiting:
    // payment doesn't depend on what is shown.
    base->grantPurchases();
    EXPECT_EQ(ledger(27), 0);
    EXPECT_EQ(ledger(24), 0);
    EXPECT_EQ(ledger(17), 0);
}

TEST_F(PurchaseDeliveryTest, PurchasesReportedTogetherArePaidAtOnceAndShowTheirPopupsOneAtATime)
{
    const int coins = ItemCoins::coins();
    for (int id : {17, 2, 16}) {
        PurchaseLedger::report(id);
    }
    base->grantPurchases();
    // Id 2 is a coin store pack, whose coins are at index id - 1. The other two sums are those of
    // the sale packs 17 and 16.
    EXPECT_EQ(ItemCoins::coins(), coins + 70000 + LayerCoinStore::productCoins[1] + 92000) << "all paid in one poll";
    // What the player sees: one popup's dim, never a stack of them.
    auto shown = [this] { return childrenOfType<LayerPurchaseBig>().size() + childrenOfType<LayerMessage>().size(); };
    std::vector<engine::Node*> seen;
    for (int popup = 0; popup < 3; ++popup) {
        // Gives the scene a frame in which to bring up the next waiting popup after the last one
        // was removed.
        step();
        ASSERT_EQ(shown(), 1u) << "popup " << popup;
        engine::Node* current = !childrenOfType<LayerPurchaseBig>().empty()
                                    ? static_cast<engine::Node*>(childrenOfType<LayerPurchaseBig>()[0])
                                    : childrenOfType<LayerMessage>()[0];
        EXPECT_TRUE(std::find(seen.begin(), seen.end(), current) == seen.end());
        seen.push_back(current);
        // Closing the popup is what makes room for the next.
        current->removeFromParent();
    }
    step();
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(base->waitingPurchasePopups(), 0u);
}

TEST_F(PurchaseDeliveryTest, IdsNoPollDeliversAreNeverConsumed)
{
    for (int id : {7, 8, 9, 10, 11, 47, 60}) {
        // Writes the count straight into the settings. With 3 units, a single one taken by either
        // poll would show.
        setSavedInt(PurchaseLedger::ledgerKey(id).c_str(), 3);
    }
    base->grantPurchases();
    base->grantPurchases();
    for (int id : {7, 8, 9, 10, 11, 47, 60}) {
        EXPECT_EQ(ledger(id), 3) << id;
    }
    // 5000 is the starting balance, so nothing was paid either.
    EXPECT_EQ(ItemCoins::coins(), 5000);
}

TEST_F(PurchaseDeliveryTest, ASalePackClosesTheOpenPopupOfItsType)
{
    scene->addChild(LayerSaleType0::create(), 0, stringTableEntry(174));
    // A bare node under the name of the type 4 popup is enough, because the delivery finds the
    // popup to close by name and not by class.
    scene->addChild(engine::Node::create(), 0, stringTableEntry(178));
    // Id 13 is a pack of type 4, as the delivery table checks.
    PurchaseLedger::report(13);
    base->grantPurchases();
    EXPECT_EQ(childNamed(178), nullptr) << "the type 4 popup";
    EXPECT_NE(childNamed(174), nullptr) << "another type's popup stays";
}

TEST_F(PurchaseDeliveryTest, ABoughtPiggyBankIsPaidWithItsDeliveryEvenWithoutItsPopupsTap)
{
    // 67500 are stored, above the capacity of 65000, to show that the payout uses the capped
    // value.
    setSavedInt("piggy_coins", 64000 + 3500);
    scene->addChild(LayerPiggyBank::create(), 0, stringTableEntry(LayerPiggyBank::kNameEntry));
    PurchaseLedger::report(18);
    base->grantPurchases();
    EXPECT_TRUE(LayerPiggyBank::isBought());
    EXPECT_EQ(ItemCoins::coins(), 5000 + 65000) << "the capped bank, once";
    // The delivery closes the bank's popup and puts the opening popup in its place.
    EXPECT_EQ(childNamed(LayerPiggyBank::kNameEntry), nullptr);
    engine::Node* open = childNamed(LayerPiggyBankOpen::kNodeName);
    ASSERT_NE(open, nullptr);

    // The popup's button only shows the coins fly; a kill before it loses nothing either.
    restartApp();
    // 5000 + 65000, still there after the restart and before any tap on the popup.
    EXPECT_EQ(ItemCoins::coins(), 70000);
    tapNode(childByEntries(static_cast<LayerPiggyBankOpen*>(open)->layoutNode(), {2, 2287}));
    stepSeconds(3.0f);
    // The balance is the same after the tap and the flight, so the button adds nothing to what the
    // poll paid.
    EXPECT_EQ(ItemCoins::coins(), 70000);
    EXPECT_EQ(childNamed(LayerPiggyBankOpen::kNodeName), nullptr);
}

TEST_F(PurchaseDeliveryTest, AWheelSpinIsMarkedBoughtWithNoWheelOpen)
{
    PurchaseLedger::report(12);
    base->grantPurchases();
    // The purchase is kept as state of the wheel and not handed to an open popup, so it isn't lost
    // when no wheel is on the scene.
    EXPECT_TRUE(LayerTreasureWheel::isBought());
    EXPECT_TRUE(childrenOfType<OfferPopup>().empty()) << "no complete popup: the spin button pulses instead";
}

TEST_F(PurchaseDeliveryTest, AWheelSpinClosesTheOpenLeaveOffers)
{
    // Both offers are added under the names by which the delivery looks them up.
    scene->addChild(LayerTreasureWheelLeaveOffer::create(), 0, stringTableEntry(3443));
    scene->addChild(LayerTreasureWheelLeaveOfferElite::create(), 0, stringTableEntry(3444));
    PurchaseLedger::report(12);
    base->grantPurchases();
    EXPECT_EQ(childNamed(3443), nullptr);
    ASSERT_NE(childNamed(3444), nullptr) << "the elite offer closes as its own close button does";
    // The plain offer is gone within the poll; the elite one needs time to close and has to be
    // gone after half a second.
    stepSeconds(0.5f);
    EXPECT_EQ(childNamed(3444), nullptr);
}

} // namespace
